/*
 * Passes each CommandWords call on to the library's Process::CommandWords, built with
 * QtTranslation. QString names are turned into std::string bytes on the way in, and the library's
 * std::string answers are turned back into QString.
 */
#include "app/command_words.h"

#include <string>

#include "app/qt_translation.h"
#include "state/words/command_words.h"

namespace {

// A new object is made for each call, so no state is kept between calls.
[[nodiscard]] Process::CommandWords Words() {
    return Process::CommandWords(QtTranslation);
}

// fromStdString and toStdString both use UTF-8, so names reach the library as UTF-8 bytes and its
// texts are read back the same way.
[[nodiscard]] QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

[[nodiscard]] std::string Bytes(const QString& text) {
    return text.toStdString();
}

}  // namespace

namespace CommandWords {

QString ReadAsOtherQuestion(const std::vector<Process::ReadAsOther>& texts) {
    return Text(Words().ReadAsOtherQuestion(texts));
}

QString ChangedOnDiskQuestion(const QString& file, Process::LastCommand since) {
    return Text(Words().ChangedOnDiskQuestion(Bytes(file), since));
}

QString Loaded(const QString& file, const Process::EditorValues& texts) {
    return Text(Words().Loaded(Bytes(file), texts));
}

QString Saved(const QString& file, const Process::EditorValues& stored) {
    return Text(Words().Saved(Bytes(file), stored));
}

QString Undone(const QString& file) {
    return Text(Words().Undone(Bytes(file)));
}

// Unlike the others, this takes the name that was being opened, since nothing loaded means there
// is no title file.
QString NothingLoaded(const QString& open) {
    return Text(Words().NothingLoaded(Bytes(open)));
}

QString NothingSaved(const QString& file) {
    return Text(Words().NothingSaved(Bytes(file)));
}

QString NothingSavedGone(const QString& file) {
    return Text(Words().NothingSavedGone(Bytes(file)));
}

QString NothingUndone(const QString& file) {
    return Text(Words().NothingUndone(Bytes(file)));
}

QString SaveStopped(const QString& file) {
    return Text(Words().SaveStopped(Bytes(file)));
}

QString UndoStopped(const QString& file) {
    return Text(Words().UndoStopped(Bytes(file)));
}

}  // namespace CommandWords
