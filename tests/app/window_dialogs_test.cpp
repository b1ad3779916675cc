/*
 * Checks the real dialogs of QtDialogs in two ways. First, message boxes must show their texts as
 * plain text, never as markup. Second, the item and spell choosers must offer the right entries
 * and return what Enter or Return selects, or nothing on Escape. An application-wide event filter
 * answers each message box. The choosers are driven by a queued call that runs once the dialog's
 * modal loop is spinning. That call finds the active modal dialog, reads its combo boxes, picks an
 * entry and presses a key.
 */
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>

#include "app/qt_dialogs.h"

namespace {

// The captions of a chooser's rows, in order.
[[nodiscard]] QStringList Captions(const QDialog& dialog) {
    QStringList captions;
    const auto* const form = qobject_cast<const QFormLayout*>(dialog.layout());
    // A dialog without a form layout yields no captions. Rows without a label are skipped.
    for (int row = 0; form != nullptr && row < form->rowCount(); ++row) {
        if (const QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole)) {
            captions << qobject_cast<const QLabel*>(label->widget())->text();
        }
    }
    return captions;
}

// Closes each message box with Escape as soon as it shows, once it has noted how the box shows
// its text.
class BoxCloser final : public QObject {
public:
    // Records a box's text and the format it used to show that text.
    struct Seen {
        QString text;
        Qt::TextFormat format = Qt::AutoText;
    };

    QList<Seen> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* const box = qobject_cast<QMessageBox*>(watched);
        // The Escape key press is queued, so it arrives from inside the box's own modal loop after
        // the show finishes. Returning false lets the show go ahead as usual.
        if (box != nullptr && event->type() == QEvent::Show) {
            seen.push_back({box->text(), box->textFormat()});
            QMetaObject::invokeMethod(
                box, [box] { QTest::keyClick(box, Qt::Key_Escape); }, Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

// The real message boxes show their texts as they are: a typed text or a file name that looks
// like markup is not taken for it.
class WindowDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt's offscreen platform says it cannot pass a box's fixed size on, which does not matter
    // here.
    void init() {
        // The negative lookahead makes every warning fail the test except that one exact message.
        QTest::failOnWarning(
            QRegularExpression("^(?!This plugin does not support propagateSizeHints\\(\\)$)"));
    }

    void textsThatLookLikeMarkupAreShownAsTyped_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        // Each text holds something that looks like a tag (<b>, <i> or <a href=x>). As plain text,
        // it must come back unchanged.
        QTest::newRow("question") << "question"
                                  << "The left hit points \"1<b>\" will be saved as 1.\nSave "
                                     "anyway?";
        QTest::newRow("error") << "error"
                               << "Left hit points must be a number from -32768 to 65535, and "
                                  "\"7e4<i>\" is not.";
        QTest::newRow("warning") << "warning"
                                 << "Could not close \"<a href=x>.zst\": Input/output error.";
    }
    void textsThatLookLikeMarkupAreShownAsTyped() {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QtDialogs dialogs;
        QWidget window;
        window.setWindowTitle("slot1.zst");
        BoxCloser closer;
        // The filter is installed on the application, so it sees boxes that are created and shown
        // inside the dialog calls.
        qApp->installEventFilter(&closer);

        if (kind == "question") {
            // Escape selects the box's escape button, Cancel, so Ask returns Cancel.
            QCOMPARE(dialogs.Ask(&window, text, QMessageBox::Save | QMessageBox::Cancel,
                                 QMessageBox::Cancel, QMessageBox::Cancel),
                     QMessageBox::Cancel);
        } else if (kind == "error") {
            dialogs.ShowError(&window, text);
        } else {
            dialogs.ShowWarning(&window, text);
        }

        qApp->removeEventFilter(&closer);
        // Exactly one box must have shown, with the text unchanged and in plain format.
        QCOMPARE(closer.seen.size(), 1);
        QCOMPARE(closer.seen[0].text, text);
        QCOMPARE(closer.seen[0].format, Qt::PlainText);
    }

    // The item chooser shows the kinds, then the items of the kind chosen and the choice of every
    // missing one; Enter takes what is chosen, Escape nothing.
    void theItemChooserOffersEachKindsItems_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("item");  // -1: every missing one
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("the first kind's first item") << 0 << 0 << Qt::Key_Return << true;
        QTest::newRow("another kind's last item") << 2 << 2 << Qt::Key_Enter << true;
        QTest::newRow("every missing one") << 1 << -1 << Qt::Key_Return << true;
        QTest::newRow("cancelled") << 2 << 1 << Qt::Key_Escape << false;
    }
    void theItemChooserOffersEachKindsItems() {
        QFETCH(int, kind);
        QFETCH(int, item);
        QFETCH(Qt::Key, key);
        QFETCH(bool, chosen);
        const QStringList kinds{"Weapons", "Helms", "Keys"};
        // Each kind's items are its name without the last letter, followed by 1 to 3: "Weapons"
        // gives "Weapon 1" to "Weapon 3".
        const auto itemsOf = [&](std::size_t index) {
            QStringList items;
            for (int id = 1; id <= 3; ++id) {
                items << kinds.at(static_cast<qsizetype>(index)).chopped(1) + ' ' +
                             QString::number(id);
            }
            return items;
        };
        QtDialogs dialogs;
        QWidget window;
        QStringList seen;
        // The queued call runs once ChooseItem's modal loop is running. A failed QVERIFY inside it
        // only leaves the lambda, and the comparison of seen afterwards then fails.
        QMetaObject::invokeMethod(
            &window,
            [&] {
                auto* const dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog != nullptr);
                auto* const kindBox = dialog->findChild<QComboBox*>("cboKind");
                auto* const itemBox = dialog->findChild<QComboBox*>("cboItem");
                QVERIFY(kindBox != nullptr && itemBox != nullptr);
                seen << dialog->windowTitle() << Captions(*dialog);
                for (int i = 0; i < kindBox->count(); ++i) {
                    seen << kindBox->itemText(i);
                }
                // Choosing the kind refills the item box, so the items read next belong to that
                // kind.
                kindBox->setCurrentIndex(kind);
                for (int i = 0; i < itemBox->count(); ++i) {
                    seen << itemBox->itemText(i);
                }
                // An item of -1 selects the last entry, "Every missing one", which follows the
                // three items.
                itemBox->setCurrentIndex(item < 0 ? itemBox->count() - 1 : item);
                // Return and Enter accept the dialog with the current choice. Escape rejects it.
                QTest::keyClick(itemBox, key);
            },
            Qt::QueuedConnection);

        const std::optional<EditorDialogs::ItemChoice> choice =
            dialogs.ChooseItem(&window, kinds, itemsOf, "Every missing one");

        const QString name = kinds.at(kind).chopped(1);
        // The entries must appear in this order: the title, the two captions, the three kinds, the
        // chosen kind's items, and then the entry for every missing one.
        QCOMPARE(seen, (QStringList{"Add an item", "Kind:", "Item:", "Weapons", "Helms", "Keys",
                                    name + " 1", name + " 2", name + " 3", "Every missing one"}));
        if (!chosen) {
            QCOMPARE(choice, std::nullopt);
            return;
        }
        QVERIFY(choice.has_value());
        QCOMPARE(choice->kind, static_cast<std::size_t>(kind));
        // Choosing "Every missing one" gives a kind with no item.
        QCOMPARE(choice->item,
                 item < 0 ? std::nullopt : std::optional(static_cast<std::size_t>(item)));
    }

    void theSpellChooserOffersTheSpells() {
        QtDialogs dialogs;
        QWidget window;
        QStringList seen;
        QMetaObject::invokeMethod(
            &window,
            [&] {
                auto* const dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog != nullptr);
                auto* const spellBox = dialog->findChild<QComboBox*>("cboSpell");
                QVERIFY(spellBox != nullptr);
                seen << dialog->windowTitle() << Captions(*dialog);
                for (int i = 0; i < spellBox->count(); ++i) {
                    seen << spellBox->itemText(i);
                }
                // Selecting the second entry, "Spell 9", makes ChooseSpell return its index, 1.
                spellBox->setCurrentIndex(1);
                QTest::keyClick(spellBox, Qt::Key_Return);
            },
            Qt::QueuedConnection);

        QCOMPARE(dialogs.ChooseSpell(&window, {"Spell 4", "Spell 9"}),
                 std::optional<std::size_t>(1));
        QCOMPARE(seen, (QStringList{"Learn a spell", "Spell:", "Spell 4", "Spell 9"}));
    }
};

QTEST_MAIN(WindowDialogsTest)
#include "window_dialogs_test.moc"
