#include "app/failure_text.h"

#include <string>

#include <QCoreApplication>

#include "state/failure_words.h"

namespace {

// Through the translators installed into the application; Qt gives the source back when it has
// no translation, and puts n in place of %n.
[[nodiscard]] std::string Translated(const char* context, const char* source, int n) {
    return QCoreApplication::translate(context, source, nullptr, n).toStdString();
}

}  // namespace

QString FailureText::Of(const Process::StateFailure& failure) {
    return QString::fromStdString(Process::FailureWords(failure, Translated));
}

QString FailureText::OfWarning(const Process::StateFailure& warning) {
    return QString::fromStdString(Process::WarningWords(warning, Translated));
}
