/*
 * Checks that a Translations object installs the editor's and Qt's translators for a locale and
 * removes them when it is destroyed. Each test creates the Translations first and only then a
 * WindowFixture, so the window is built from the installed translations. The window's texts are
 * compared with an English set gathered before any translator is installed. The other tests check
 * access keys, caption widths, the file dialog's type names, the Qt texts the editor supplies, and
 * the English case.
 */
#include "app/translations.h"

#include <sys/stat.h>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "app/qt_texts.h"
#include "window_fixture.h"

namespace {

// Every text a user sees or hears in the window.
[[nodiscard]] QStringList WindowTexts(frmEditor& window) {
    // The title is read from the window itself, because the loop below reads only its children.
    QStringList texts{window.windowTitle()};
    for (const QObject* part : window.findChildren<QObject*>()) {
        for (const char* property : {"text", "title", "toolTip", "accessibleName",
                                     "accessibleDescription", "placeholderText", "statusTip"}) {
            // A property the object lacks gives an invalid QVariant and is skipped, so every child
            // object can be asked for every name.
            if (const QVariant value = part->property(property); value.isValid()) {
                texts.append(value.toString());
            }
        }
    }
    return texts;
}

// The access key of each caption on the menu bar, or of each command of one menu.
[[nodiscard]] QStringList AccessKeys(const QList<QAction*>& actions) {
    QStringList keys;
    for (const QAction* action : actions) {
        if (!action->isSeparator()) {
            // A caption without an ampersand gives an empty sequence, and so an empty string,
            // which the tests reject.
            keys << QKeySequence::mnemonic(action->text()).toString();
        }
    }
    return keys;
}

[[nodiscard]] QStringList EnglishWindowTexts() {
    // No Translations exists here, so these are the source-language texts; the fixture is
    // destroyed on return, but the copied list remains.
    WindowFixture editor;
    return WindowTexts(editor.window());
}

// The editor's translated languages, and with `english` its source language too, as the rows of a
// test's data.
void Languages(bool english) {
    QTest::addColumn<QLocale>("locale");
    // Only the access-key test asks for the English row, since English loads no editor translation
    // to compare with.
    if (english) {
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    }
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France);
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void windowAndQtSpeakTheUserLanguage_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<QStringList>("qtButtons");  // Save, Discard, Cancel
        // Texts that may stay the same as in English; for German, "Gold:" and "Gold" are spelled
        // the same.
        QTest::addColumn<QStringList>("sameInEnglish");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                                << QStringLiteral("&Datei")
                                << QStringList{"Speichern", "Verwerfen", "Abbrechen"}
                                << QStringList{"Gold:", "Gold"};
        QTest::newRow("Swiss German")
            << QLocale(QLocale::German, QLocale::Switzerland) << QStringLiteral("&Datei")
            << QStringList{"Speichern", "Verwerfen", "Abbrechen"} << QStringList{"Gold:", "Gold"};
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France)
                                << QStringLiteral("&Fichier")
                                << QStringList{"Enregistrer", "Ne pas tenir compte", "Annuler"}
                                << QStringList{};
    }
    void windowAndQtSpeakTheUserLanguage() {
        QFETCH(QLocale, locale);
        QFETCH(QString, fileMenu);
        QFETCH(QStringList, qtButtons);
        QFETCH(QStringList, sameInEnglish);
        // Gathered before this row's translators are installed, while the texts are still English.
        const QStringList english = EnglishWindowTexts();

        // Both translators must load, or the checks below would pass or fail for the wrong reason.
        const Translations translations(locale);
        QVERIFY(translations.EditorLoaded());
        QVERIFY(translations.QtLoaded());

        WindowFixture editor;
        QCOMPARE(editor.window().menuBar()->actions().value(0)->text(), fileMenu);
        for (const QString& text : WindowTexts(editor.window())) {
            // Empty texts are skipped because they match in every language.
            if (!text.isEmpty() && english.contains(text)) {
                QVERIFY2(sameInEnglish.contains(text), qPrintable("not translated: " + text));
            }
        }

        // The captions of a message box's standard buttons come from Qt's translation, not the
        // editor's, so this row checks what QtLoaded reported.
        QMessageBox question;
        question.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        QCOMPARE((QStringList{question.button(QMessageBox::Save)->text(),
                              question.button(QMessageBox::Discard)->text(),
                              question.button(QMessageBox::Cancel)->text()}),
                 qtButtons);
    }

    // A key shared by two captions would open one or the other, in turn.
    void accessKeysAreDistinctInEveryLanguage_data() { Languages(true); }
    void accessKeysAreDistinctInEveryLanguage() {
        QFETCH(QLocale, locale);
        const Translations translations(locale);
        WindowFixture editor;
        // The menu-bar captions form one group, and each menu's commands form another, because
        // keys only clash within one group.
        QList<QList<QAction*>> groups{editor.window().menuBar()->actions()};
        for (const QMenu* menu : editor.window().findChildren<QMenu*>()) {
            groups << menu->actions();
        }
        for (const QList<QAction*>& group : groups) {
            const QStringList keys = AccessKeys(group);
            // An empty entry means a caption with no access key.
            QVERIFY2(!keys.contains(QString()), qPrintable(keys.join(' ')));
            // The set drops duplicates, so a smaller size means two captions share a key.
            QVERIFY2(keys.size() == QSet<QString>(keys.begin(), keys.end()).size(),
                     qPrintable(keys.join(' ')));
        }

        // Alt and a letter reaches a menu of the menu bar, a list through its caption or a
        // button alike.
        QStringList windowKeys = AccessKeys(editor.window().menuBar()->actions());
        for (const char* name : {"lblItems", "lblSpells", "cmdAddItem", "cmdRemoveItem",
                                 "cmdItemUp", "cmdItemDown", "cmdLearnSpell", "cmdForgetSpell"}) {
            windowKeys
                << QKeySequence::mnemonic(editor.Find(name).property("text").toString()).toString();
        }
        // Three menu-bar captions plus the eight named controls; another number means the menu bar
        // changed and the list must be revised.
        QCOMPARE(windowKeys.size(), 3 + 8);
        QVERIFY2(!windowKeys.contains(QString()), qPrintable(windowKeys.join(' ')));
        QVERIFY2(windowKeys.size() == QSet<QString>(windowKeys.begin(), windowKeys.end()).size(),
                 qPrintable(windowKeys.join(' ')));
    }

    // A caption that a translation made longer widens its box, and the window with it
    // (window_captions_test checks the English ones in two fonts).
    void everyTranslatedCaptionIsWhole_data() { Languages(false); }
    void everyTranslatedCaptionIsWhole() {
        QFETCH(QLocale, locale);
        const Translations translations(locale);
        WindowFixture editor;
        editor.window().show();
        // The window must be shown and exposed before the layout has given the controls their real
        // sizes.
        QVERIFY(QTest::qWaitForWindowExposed(&editor.window()));
        QList<QWidget*> captioned{&editor.Find(QStringLiteral("Frame1"))};
        for (QLabel* label : editor.window().findChildren<QLabel*>()) {
            captioned << label;
        }
        for (QCheckBox* box : editor.window().findChildren<QCheckBox*>()) {
            captioned << box;
        }
        for (const QWidget* control : captioned) {
            // A group box's sizeHint includes its contents, so only its minimumSizeHint is
            // compared with its width.
            const QSize needed = qobject_cast<const QGroupBox*>(control) != nullptr
                                     ? control->minimumSizeHint()
                                     : control->sizeHint();
            QVERIFY2(control->width() >= needed.width(), qPrintable(control->objectName()));
            // A control reaching past its parent's rectangle would be cut off even if it were wide
            // enough.
            QVERIFY2(control->parentWidget()->rect().contains(control->geometry()),
                     qPrintable(control->objectName()));
        }
    }

    // Where Qt's own translation lacks a text of the file dialog, the editor's supplies it; where
    // it has one, Qt's stays.
    void fileTypesSpeakTheUserLanguage_data() {
        QTest::addColumn<QLocale>("locale");
        // The root row gives "/", which filePath returns unchanged because it is already absolute.
        QTest::addColumn<QString>("name");  // in a fresh folder
        QTest::addColumn<QString>("type");
        const QLocale french(QLocale::French, QLocale::France);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("French, a folder") << french << "folder"
                                          << "Dossier";
        QTest::newRow("French, a link to nothing") << french << "link"
                                                   << "Lien symbolique";
        QTest::newRow("French, a FIFO") << french << "fifo"
                                        << "Inconnu";
        QTest::newRow("French, the root") << french << "/"
                                          << "Disque";
        QTest::newRow("German, a folder, in Qt's words") << german << "folder"
                                                         << "Verzeichnis";
    }
    void fileTypesSpeakTheUserLanguage() {
        QFETCH(QLocale, locale);
        QFETCH(QString, name);
        QFETCH(QString, type);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDir here(folder.path());
        QVERIFY(here.mkdir(QStringLiteral("folder")));
        // The link points to a name that is never created, so it dangles.
        QVERIFY(QFile::link(here.filePath(QStringLiteral("nothing")),
                            here.filePath(QStringLiteral("link"))));
        // A FIFO is neither a file, a folder nor a link, so it gets the icon provider's unknown
        // type.
        QCOMPARE(
            ::mkfifo(QFile::encodeName(here.filePath(QStringLiteral("fifo"))).constData(), 0600),
            0);

        const Translations translations(locale);
        // The provider's type names go through QCoreApplication::translate, so whichever installed
        // translator has the text decides the result.
        QCOMPARE(QFileIconProvider().type(QFileInfo(here.filePath(name))), type);
    }

    // Every text of Qt's that the editor supplies is there in each language, whoever's it is.
    void suppliedQtTextsAreTranslated_data() { Languages(false); }
    void suppliedQtTextsAreTranslated() {
        QFETCH(QLocale, locale);
        const Translations translations(locale);
        for (const QtTexts::Text& text : QtTexts::kSupplied) {
            // An empty comment is passed as null, so the lookup matches entries without a
            // disambiguation.
            const char* const comment = *text.text.comment != 0 ? text.text.comment : nullptr;
            // A result still equal to the source means no installed translator had the text; the
            // source is printed to name the missing one.
            QVERIFY2(QCoreApplication::translate(text.context, text.text.source, comment) !=
                         QString::fromUtf8(text.text.source),
                     text.text.source);
        }
    }

    // English is the source language: nothing of the editor's own is loaded for it.
    void englishLoadsNoEditorTranslation() {
        const Translations translations(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(!translations.EditorLoaded());
        WindowFixture editor;
        // Without an editor translator, the menu caption stays as written in the source.
        QCOMPARE(editor.window().menuBar()->actions().value(0)->text(), QStringLiteral("&File"));
    }

    // The translators are removed with the object that installed them.
    void translationsEndWithTheirObject() {
        {
            const Translations translations(QLocale(QLocale::German, QLocale::Germany));
            QCOMPARE(QCoreApplication::translate("frmEditor", "&File"), QStringLiteral("&Datei"));
        }
        // Once the object is gone, the lookup falls back to the source text for the editor's
        // context and for Qt's own.
        QCOMPARE(QCoreApplication::translate("frmEditor", "&File"), QStringLiteral("&File"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Save"), QStringLiteral("Save"));
    }
};

// Unlike the held-signals test, this one needs an application object, since it builds windows and
// message boxes.
QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
