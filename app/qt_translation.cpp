/*
 * Passes a library text through Qt's translators and returns it as UTF-8 bytes.
 */
#include "app/qt_translation.h"

#include <QCoreApplication>

std::string QtTranslation(const char* context, const char* source, int n) {
    return QCoreApplication::translate(context, source, nullptr, n).toStdString();
}
