#pragma once

#include <QtGlobal>

// Texts of Qt's own that Qt's translations as Debian ships them (qt6-translations-l10n 6.4) lack
// in French: lines of the command line's help, and the type the file dialog shows for a folder, a
// drive, a link that leads nowhere and a FIFO or device. The editor's translation supplies them
// under Qt's contexts. Qt looks a text up in every installed translator, so Qt's own translation
// keeps its wording wherever it has one, and the editor's fills in the rest.
// Nothing reads this list but lupdate and the tests: lupdate keeps in the .ts files only the
// texts it finds in a source (-no-obsolete), and this is where it finds these.
namespace QtTexts {

struct Text {
    const char* context;
    struct {
        const char* source;
        const char* comment;  // Qt's disambiguation; empty for none
    } text;
};

inline constexpr Text kSupplied[] = {
    {"QCommandLineParser",
     QT_TRANSLATE_NOOP3("QCommandLineParser", "Displays help on commandline options.", "")},
    {"QCommandLineParser",
     QT_TRANSLATE_NOOP3("QCommandLineParser", "Displays help including Qt specific options.", "")},
    // The same option's help as Qt 6.5 and later word it.
    {"QCommandLineParser",
     QT_TRANSLATE_NOOP3("QCommandLineParser", "Displays help, including generic Qt options.", "")},
    {"QAbstractFileIconProvider",
     QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms")},
    {"QAbstractFileIconProvider",
     QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Shortcut", "All other platforms")},
    {"QAbstractFileIconProvider", QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Drive", "")},
    {"QAbstractFileIconProvider", QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Unknown", "")},
};

}  // namespace QtTexts
