// The library's failure words reach the user through the window's translations: the facts pass
// through whole, and each language has its own plural forms.

#include <cstdint>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <QLocale>
#include <QTest>

#include "app/qt_translation.h"
#include "app/translations.h"
#include "state/format/state_error.h"
#include "state/words/failure_words.h"

namespace {

using Process::Failure;
using Process::PartlyWritten;
using Process::SavePart;
using Process::StateFailure;

// A reason that reads the same in every locale, unlike the system's.
class FixedReason : public std::error_category {
public:
    // The category's name; its message ignores the error value, so expected texts never depend on
    // the system's locale.
    [[nodiscard]] const char* name() const noexcept override { return "fixed"; }
    [[nodiscard]] std::string message(int) const override { return "the disk is on fire"; }
};

// A function-local static gives one category for the whole run. An error_code keeps only a pointer
// to its category, and value 1 is non-zero, so the code counts as an error.
[[nodiscard]] std::error_code OnFire() {
    static const FixedReason reason;
    return {1, reason};
}

// Permission denied, in words that read the same in every locale.
class FixedDenial : public FixedReason {
public:
    // Keeps the fixed name while changing the words to a denial.
    [[nodiscard]] std::string message(int) const override { return "no writing here"; }
    // Maps every value to permission_denied, so comparisons of the code with
    // std::errc::permission_denied match while the message stays fixed.
    [[nodiscard]] std::error_condition default_error_condition(int) const noexcept override {
        return std::errc::permission_denied;
    }
};

// Its own static instance, separate from OnFire's category.
[[nodiscard]] std::error_code Denied() {
    static const FixedDenial reason;
    return {1, reason};
}

// The space inside the name checks that the name passes into the quotes whole.
const std::string kFile = "/saves/slot 1.zst";

// Turns a failure of any kind into a save failure on kFile. flushed counts how many parts of
// `written`, from the front, were flushed: with Gold and ItemList written and flushed 1, the
// English row reports Gold as flushed and the item list as possibly not in the file.
[[nodiscard]] StateFailure Saving(StateFailure failure, std::vector<SavePart> written,
                                  std::size_t flushed, std::vector<SavePart> unwritten,
                                  std::optional<PartlyWritten> partly = std::nullopt) {
    failure.file = kFile;
    failure.saving = true;
    failure.written = std::move(written);
    failure.flushed = flushed;
    failure.partly = partly;
    failure.unwritten = std::move(unwritten);
    return failure;
}

// Only the size varies, so rows can pick each language's plural form.
[[nodiscard]] StateFailure TooShort(std::uint64_t size) {
    return {.kind = Failure::TooShort, .file = kFile, .size = size};
}

// A refused gold entry carries no file, only the text typed and the locale's separators.
[[nodiscard]] StateFailure GoldRefused(const char* text, const char* decimal,
                                       std::vector<std::string> groups) {
    return {.kind = Failure::GoldRefused,
            .text = text,
            .decimalSeparator = decimal,
            .groupSeparators = std::move(groups)};
}

}  // namespace

// Lets StateFailure serve as a QTest column and be read back with QFETCH.
Q_DECLARE_METATYPE(Process::StateFailure)

class FailureTextTest : public QObject {
    Q_OBJECT

private slots:
    void inTheUserLanguage_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<StateFailure>("failure");
        QTest::addColumn<QString>("words");
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale french(QLocale::French, QLocale::France);
        const QLocale english(QLocale::English, QLocale::UnitedKingdom);
        // Gold is written and flushed, the item list is written but not flushed, and the left hit
        // points have 1 byte written. The expected "of 2" comes from the part's size, which
        // PartlyWritten doesn't carry. The right hit points are unwritten.
        const StateFailure partly =
            Saving({.kind = Failure::Write, .code = OnFire()}, {SavePart::Gold, SavePart::ItemList},
                   1, {SavePart::RightHitPoints}, PartlyWritten{SavePart::LeftHitPoints, 1});

        // German singular: 1 gives "Byte", where 100 in the next row gives "Bytes".
        QTest::newRow("German, 1 byte")
            << german << TooShort(1)
            << QString(
                   "„/saves/slot 1.zst“ ist zu kurz für einen Speicherstand: Die Datei hat 1 "
                   "Byte, ein Speicherstand hat mindestens 5523.");
        QTest::newRow("German, 100 bytes")
            << german << TooShort(100)
            << QString(
                   "„/saves/slot 1.zst“ ist zu kurz für einen Speicherstand: Die Datei hat 100 "
                   "Bytes, ein Speicherstand hat mindestens 5523.");
        QTest::newRow("German, partly written")
            << german << partly
            << QString(
                   "In „/saves/slot 1.zst“ konnte nicht geschrieben werden: the disk is on "
                   "fire. Geschrieben und auf den Datenträger übertragen: das Gold. "
                   "Geschrieben, aber möglicherweise nicht in der Datei: die Gegenstandsliste. "
                   "Teilweise geschrieben: die linken Trefferpunkte (1 Byte von 2). Nicht "
                   "geschrieben: die rechten Trefferpunkte.");
        // 3'000'000'000 is past the int maximum of 2,147,483,647, so the expected text checks that
        // the 64-bit size is printed whole and without grouping.
        QTest::newRow("German, a size past an int")
            << german
            << Saving({.kind = Failure::SizeChanged, .size = 6000, .newSize = 3'000'000'000}, {}, 0,
                      {SavePart::LeftHitPoints, SavePart::RightHitPoints},
                      PartlyWritten{SavePart::Gold, 2})
            << QString(
                   "Die Größe von „/saves/slot 1.zst“ hat sich während des Speicherns von "
                   "6000 auf 3000000000 Bytes geändert: Ein anderes Programm schreibt in die "
                   "Datei. Teilweise geschrieben: das Gold (2 Bytes von 4). Nicht geschrieben: "
                   "die linken Trefferpunkte und die rechten Trefferpunkte.");
        // folder picks the folder wording, on a file other than kFile.
        QTest::newRow("German, a folder")
            << german
            << StateFailure{.kind = Failure::NotRegularFile, .file = "/saves", .folder = true}
            << QString("„/saves“ ist ein Ordner und kann daher kein Speicherstand sein.");
        // Denied() compares equal to permission_denied, so the read-only wording is used and the
        // category's message follows in parentheses. With nothing in `written` the text says
        // nothing was written.
        QTest::newRow("German, read-only")
            << german
            << Saving({.kind = Failure::Open, .code = Denied(), .forWriting = true}, {}, 0,
                      {SavePart::Gold})
            << QString(
                   "„/saves/slot 1.zst“ kann nicht zum Schreiben geöffnet werden: Die Datei ist "
                   "schreibgeschützt (no writing here). Es wurde nichts geschrieben.");
        // The range is grouped with the row's first group separator, here ".".
        QTest::newRow("German, gold")
            << german
            << StateFailure{.kind = Failure::GoldRefused,
                            .text = "abc",
                            .decimalSeparator = ",",
                            .groupSeparators = {"."}}
            << QString(
                   "Gold muss eine Zahl von -2.147.483.648 bis 2.147.483.647 sein (Zahlen mit "
                   "Nachkommastellen werden gerundet), und „abc“ ist keine. Vor "
                   "Nachkommastellen steht „,“, zwischen Zifferngruppen „.“.");
        // The first separator groups the range. An invisible separator is named in words rather
        // than quoted.
        QTest::newRow("German, gold with a no-break space")
            << german << GoldRefused("abc", ",", {"\u00A0", " "})
            << QString(
                   "Gold muss eine Zahl von -2\u00A0147\u00A0483\u00A0648 bis "
                   "2\u00A0147\u00A0483\u00A0647 sein (Zahlen mit Nachkommastellen werden "
                   "gerundet), und „abc“ ist keine. Vor Nachkommastellen steht „,“, zwischen "
                   "Zifferngruppen ein geschütztes Leerzeichen oder ein Leerzeichen.");
        // The narrow no-break space gets a name of its own, distinct from the plain no-break
        // space.
        QTest::newRow("German, gold with a narrow no-break space")
            << german << GoldRefused("abc", ",", {"\u202F", " "})
            << QString(
                   "Gold muss eine Zahl von -2\u202F147\u202F483\u202F648 bis "
                   "2\u202F147\u202F483\u202F647 sein (Zahlen mit Nachkommastellen werden "
                   "gerundet), und „abc“ ist keine. Vor Nachkommastellen steht „,“, zwischen "
                   "Zifferngruppen ein schmales geschütztes Leerzeichen oder ein Leerzeichen.");
        // Visible separators are quoted rather than named.
        QTest::newRow("German, gold with apostrophes")
            << german << GoldRefused("abc", ".", {"\u2019", "'"})
            << QString(
                   "Gold muss eine Zahl von -2\u2019147\u2019483\u2019648 bis "
                   "2\u2019147\u2019483\u2019647 sein (Zahlen mit Nachkommastellen werden "
                   "gerundet), und „abc“ ist keine. Vor Nachkommastellen steht „.“, zwischen "
                   "Zifferngruppen „\u2019“ oder „'“.");
        QTest::newRow("German, being written")
            << german << StateFailure{.kind = Failure::BeingWritten, .file = kFile}
            << QString(
                   "„/saves/slot 1.zst“ wird gerade von einem anderen Programm geschrieben: Bei "
                   "jedem von drei Lesevorgängen enthielt die Datei andere Werte. Versuchen Sie es "
                   "erneut, sobald das Programm fertig ist.");
        QTest::newRow("German, no /proc")
            << german << StateFailure{.kind = Failure::NoProc, .file = kFile}
            << QString(
                   "„/saves/slot 1.zst“ konnte nicht geöffnet werden: /proc ist nicht eingehängt, "
                   "und der Editor öffnet eine Datei, die er sich angesehen hat, nur über /proc, "
                   "damit nichts geöffnet wird, was inzwischen unter diesem Namen abgelegt "
                   "wurde.");
        // The right box has its own range, -32768 to 65535, and its own wording.
        QTest::newRow("German, right hit points")
            << german
            << StateFailure{.kind = Failure::HitPointsRefused,
                            .text = "7e4",
                            .box = Process::HitPointBox::Right}
            << QString(
                   "Die rechten Trefferpunkte müssen zwischen -32768 und 65535 liegen, und „7e4“ "
                   "ist keine Zahl in diesem Bereich.");
        // French treats 0 as singular, so 0 gives "octet".
        QTest::newRow("French, 0 bytes")
            << french << TooShort(0)
            << QString(
                   "«\u00A0/saves/slot 1.zst\u00A0» est trop court pour être une sauvegarde "
                   "d’état\u00A0: il fait 0 octet, et une sauvegarde d’état en fait au moins "
                   "5523.");
        QTest::newRow("French, 2 bytes")
            << french << TooShort(2)
            << QString(
                   "«\u00A0/saves/slot 1.zst\u00A0» est trop court pour être une sauvegarde "
                   "d’état\u00A0: il fait 2 octets, et une sauvegarde d’état en fait au moins "
                   "5523.");
        // The file shrank from 6000 to 5335, and the save itself last wrote up to there while
        // writing the left hit points. flushed 2 of 3 written parts leaves the left hit points
        // possibly absent.
        QTest::newRow("French, lengthened by the save")
            << french
            << Saving({.kind = Failure::SizeChanged,
                       .size = 6000,
                       .newSize = 5335,
                       .lengthenedBy = SavePart::LeftHitPoints},
                      {SavePart::Gold, SavePart::ItemList, SavePart::LeftHitPoints}, 2,
                      {SavePart::RightHitPoints})
            << QString(
                   "La taille de «\u00A0/saves/slot 1.zst\u00A0» est passée de 6000 à 5335 octets "
                   "pendant l’enregistrement\u00A0: un autre programme a raccourci le fichier, "
                   "puis cet enregistrement l’a lui-même rallongé jusque-là en écrivant les "
                   "points de vie de gauche, une partie qui se termine précisément à cet "
                   "endroit. Écrit et enregistré sur le disque\u00A0: l’or et la liste d’objets. "
                   "Écrit, mais peut-être absent du fichier\u00A0: les points de vie de "
                   "gauche. Non écrit\u00A0: les points de vie de droite.");
        // Not a save, and a read-only file system gets its own sentence with no system message
        // appended.
        QTest::newRow("French, a read-only file system")
            << french
            << StateFailure{.kind = Failure::Open,
                            .file = kFile,
                            .code = std::make_error_code(std::errc::read_only_file_system),
                            .forWriting = true}
            << QString(
                   "Impossible d’ouvrir «\u00A0/saves/slot 1.zst\u00A0» en écriture\u00A0: le "
                   "fichier se trouve sur un système de fichiers en lecture seule.");
        // French names the narrow no-break space "espace fine insécable" and puts no-break spaces
        // inside the guillemets.
        QTest::newRow("French, gold")
            << french << GoldRefused("12x", ",", {"\u202F", " "})
            << QString(
                   "L’or doit être un nombre compris entre -2\u202F147\u202F483\u202F648 et "
                   "2\u202F147\u202F483\u202F647 (un nombre décimal est arrondi à l’entier le "
                   "plus proche), et «\u00A012x\u00A0» n’en est pas un. La partie décimale suit "
                   "«\u00A0,\u00A0», et les groupes de chiffres sont séparés par une espace fine "
                   "insécable ou une espace.");
        QTest::newRow("French, gold with a no-break space")
            << french << GoldRefused("12x", ",", {"\u00A0", " "})
            << QString(
                   "L’or doit être un nombre compris entre -2\u00A0147\u00A0483\u00A0648 et "
                   "2\u00A0147\u00A0483\u00A0647 (un nombre décimal est arrondi à l’entier le "
                   "plus proche), et «\u00A012x\u00A0» n’en est pas un. La partie décimale suit "
                   "«\u00A0,\u00A0», et les groupes de chiffres sont séparés par une espace "
                   "insécable ou une espace.");
        QTest::newRow("French, gold with apostrophes")
            << french << GoldRefused("12x", ".", {"\u2019", "'"})
            << QString(
                   "L’or doit être un nombre compris entre -2\u2019147\u2019483\u2019648 et "
                   "2\u2019147\u2019483\u2019647 (un nombre décimal est arrondi à l’entier le "
                   "plus proche), et «\u00A012x\u00A0» n’en est pas un. La partie décimale suit "
                   "«\u00A0.\u00A0», et les groupes de chiffres sont séparés par "
                   "«\u00A0\u2019\u00A0» "
                   "ou «\u00A0'\u00A0».");
        QTest::newRow("French, being written")
            << french << StateFailure{.kind = Failure::BeingWritten, .file = kFile}
            << QString(
                   "«\u00A0/saves/slot 1.zst\u00A0» est en cours d’écriture par un autre "
                   "programme\u00A0: il contenait d’autres valeurs à chacune de trois lectures. "
                   "Réessayez une fois qu’il aura terminé.");
        QTest::newRow("French, no /proc")
            << french << StateFailure{.kind = Failure::NoProc, .file = kFile}
            << QString(
                   "Impossible d’ouvrir «\u00A0/saves/slot 1.zst\u00A0»\u00A0: /proc n’est pas "
                   "monté, et l’éditeur n’ouvre un fichier qu’il a examiné qu’en passant par "
                   "/proc, afin de ne rien ouvrir qui aurait été placé sous ce nom entre-temps.");
        // English singular for 1: "byte".
        QTest::newRow("English, 1 byte")
            << english << TooShort(1)
            << QString(
                   "\"/saves/slot 1.zst\" is too short to be a save state: it has 1 byte, and a "
                   "save state has at least 5523.");
        // The same `partly` failure as the German row, each part reported in its own English
        // sentence.
        QTest::newRow("English, partly written")
            << english << partly
            << QString(
                   "Could not write \"/saves/slot 1.zst\": the disk is on fire. Gold had been "
                   "written and flushed to disk. The item list had been written, but may not "
                   "be in the file. The left hit points were partly written: 1 of their 2 "
                   "bytes. The right hit points had not been written.");
        QTest::newRow("English, gold with a no-break space")
            << english << GoldRefused("12x", ",", {"\u00A0", " "})
            << QString(
                   "Gold must be a number from -2\u00A0147\u00A0483\u00A0648 to "
                   "2\u00A0147\u00A0483\u00A0647 (a fraction is rounded to a whole number), and "
                   "\"12x\" is not one. Use \",\" before a fraction and a no-break space or a "
                   "space between groups of digits.");
        // "%2" in the name must not be replaced as a placeholder. The byte 0xFF is not valid
        // UTF-8, and the raw string expects it written out as the four characters \xFF.
        QTest::newRow("English, a name with %2 and a byte that is not text")
            << english
            << StateFailure{.kind = Failure::Open, .file = "/saves/%2 \xFF.zst", .code = OnFire()}
            << QString(R"(Could not open "/saves/%2 \xFF.zst": the disk is on fire.)");
    }
    void inTheUserLanguage() {
        QFETCH(QLocale, locale);
        QFETCH(StateFailure, failure);
        QFETCH(QString, words);
        // Built for the row's locale and kept as a named local, so it lives through the
        // FailureWords call below.
        const Translations translations(locale);
        // FailureWords returns a std::string; fromStdString reads it as UTF-8.
        QCOMPARE(QString::fromStdString(Process::FailureWords(failure, QtTranslation)), words);
    }

    // A successful save whose close failed is reported as a warning, in each language.
    void warningInTheUserLanguage_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("words");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                                << QString(
                                       "„/saves/slot 1.zst“ ist gespeichert: Alle Teile wurden "
                                       "geschrieben und auf den Datenträger übertragen, aber "
                                       "das anschließende Schließen der Datei ist "
                                       "fehlgeschlagen: the disk is on fire.");
        QTest::newRow("French")
            << QLocale(QLocale::French, QLocale::France)
            << QString(
                   "«\u00A0/saves/slot 1.zst\u00A0» est enregistré\u00A0: toutes les parties ont "
                   "été "
                   "écrites et enregistrées sur le disque, mais sa fermeture a ensuite "
                   "échoué\u00A0: the disk is on fire.");
        // United States English here, where the failure rows use United Kingdom English.
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                                 << QString(
                                        "\"/saves/slot 1.zst\" is saved: every part was "
                                        "written and flushed to disk, but closing it "
                                        "afterwards failed: the disk is on fire.");
    }
    void warningInTheUserLanguage() {
        QFETCH(QLocale, locale);
        QFETCH(QString, words);
        const Translations translations(locale);
        // All three parts were written and all three flushed, and none is left unwritten, which
        // makes the close failure a warning rather than a failure.
        const StateFailure warning =
            Saving({.kind = Failure::Close, .code = OnFire()},
                   {SavePart::Gold, SavePart::LeftHitPoints, SavePart::RightHitPoints}, 3, {});
        // WarningWords, not FailureWords, words a save that succeeded but could not be closed.
        QCOMPARE(QString::fromStdString(Process::WarningWords(warning, QtTranslation)), words);
    }
};

// A QCoreApplication without a GUI is enough to load translations.
QTEST_GUILESS_MAIN(FailureTextTest)
#include "failure_text_test.moc"
