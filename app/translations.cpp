#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

// Loads the best match for the locale's languages and installs it; a language without a file
// leaves the translator empty and uninstalled.
[[nodiscard]] bool Install(QTranslator& translator, const QLocale& locale, const QString& name,
                           const QString& folder) {
    return translator.load(locale, name, QStringLiteral("_"), folder) &&
           QCoreApplication::installTranslator(&translator);
}

}  // namespace

// The editor's .qm files are built into the program (qt_add_translations); Qt's come with Qt.
Translations::Translations(const QLocale& locale)
    : editorLoaded_(Install(editor_, locale, QStringLiteral("tolvrane"), QStringLiteral(":/i18n"))),
      qtLoaded_(Install(qt_, locale, QStringLiteral("qtbase"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {}
