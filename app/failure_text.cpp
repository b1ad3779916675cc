/*
 * Turns a save-state failure or warning into the library's words, translated through QtTranslation
 * and converted to QString.
 */
#include "app/failure_text.h"

#include "app/qt_translation.h"
#include "state/words/failure_words.h"

QString FailureText::Of(const Process::StateFailure& failure) {
    return QString::fromStdString(Process::FailureWords(failure, QtTranslation));
}

QString FailureText::OfWarning(const Process::StateFailure& warning) {
    return QString::fromStdString(Process::WarningWords(warning, QtTranslation));
}
