#pragma once

#include <string>

// The library's texts through the translators installed into the application: Qt gives the
// source back when it has no translation, and puts n in place of %n.
[[nodiscard]] std::string QtTranslation(const char* context, const char* source, int n);
