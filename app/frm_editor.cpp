#include "app/frm_editor.h"

#include <filesystem>
#include <optional>
#include <utility>

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app/busy_cursor.h"
#include "app/caption_fit.h"
#include "app/check_box_style.h"
#include "app/chosen_name.h"
#include "app/file_drop.h"
#include "app/fill_tool_tips.h"
#include "app/open_dialog.h"
#include "app/qt_dialogs.h"
#include "app/qt_translation.h"
#include "app/status_line.h"
#include "app/twips.h"
#include "app/typing_limit.h"
#include "state/words/window_words.h"

namespace {

constexpr Twips kClientArea{0, 0, 4815, 2655};
constexpr Twips kCheckBoxLabelSpacing{0, 0, 45, 0};  // caption to tick box, as the boxes are sized
constexpr Twips kFrameMargin{0, 0, 120, 0};          // left of the frame and right of it
constexpr int kGoldTypingLimit = 7;
constexpr int kHitPointsTypingLimit = 4;

struct CheckBoxPlace {
    const char* caption;
    Twips place;  // within Frame1
};

// Indexed like chkItem: the index is the box's row in the save's fill order, not its place.
constexpr std::array<CheckBoxPlace, Process::kItemBoxCount> kItemBoxes{{
    {QT_TRANSLATE_NOOP("frmEditor", "Have all N. Items"), {240, 360, 1575, 255}},
    {QT_TRANSLATE_NOOP("frmEditor", "Have all Weapons"), {240, 720, 1695, 255}},
    {QT_TRANSLATE_NOOP("frmEditor", "Have all Helms"), {240, 1080, 1695, 255}},
    {QT_TRANSLATE_NOOP("frmEditor", "Have all Armors"), {240, 1440, 1695, 255}},
    {QT_TRANSLATE_NOOP("frmEditor", "Have all Shields"), {2400, 360, 1455, 255}},
    {QT_TRANSLATE_NOOP("frmEditor", "Have all Misc. && Jades"), {2400, 720, 1935, 255}},
    {QT_TRANSLATE_NOOP("frmEditor", "Have all Keys"), {2400, 1080, 1335, 255}},
}};
constexpr CheckBoxPlace kSpellBox{QT_TRANSLATE_NOOP("frmEditor", "Have all Spells"),
                                  {2400, 1440, 1455, 255}};

// A caption as it reads on screen: "&&" shows one "&", a single "&" only marks the access key.
[[nodiscard]] QString WithoutAccessKeys(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;
        }
        plain += caption[i];
    }
    return plain;
}

// The font the window's controls were laid out in.
[[nodiscard]] QFont FormFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    return font;
}

template <typename Control>
Control* Place(Control* control, const QString& objectName, const QString& accessibleName,
               const QRect& geometry) {
    control->setObjectName(objectName);
    control->setAccessibleName(accessibleName);
    control->setGeometry(geometry);
    return control;
}

void SetToolTip(QWidget& control, const QString& text) {
    control.setToolTip(text);
    control.setAccessibleDescription(text);
}

[[nodiscard]] Process::NumberFormat UserNumberFormat() {
    const QLocale locale;
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

// The desktop's keys for Quit, and Ctrl+Q also where its key scheme has none (Windows keys).
[[nodiscard]] QList<QKeySequence> QuitKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
    const QKeySequence ctrlQ(Qt::CTRL | Qt::Key_Q);
    if (!keys.contains(ctrlQ)) {
        keys.prepend(ctrlQ);
    }
    return keys;
}

}  // namespace

frmEditor::frmEditor(QWidget* parent)
    : frmEditor(std::make_unique<QtDialogs>(), Process::SystemFileSystem(), parent) {}

frmEditor::frmEditor(std::unique_ptr<EditorDialogs> dialogs, Process::FileSystem& files,
                     QWidget* parent)
    : QMainWindow(parent), dialogs_(std::move(dialogs)), session_(files, QtTranslation) {
    setWindowTitle(QString::fromStdString(session_.Doc().Title()));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setAcceptDrops(true);
    CreateControls();
    CreateMenus();
    CreateStatusLine();
    WatchEdits();
    setFixedSize(sizeHint());
}

frmEditor::~frmEditor() = default;

void frmEditor::LoadFile(const std::string& fileName) {
    if (MaybeSave()) {
        Load(fileName);
    }
}

// The client area keeps its controls where they stand; what the file holds is shown below it.
void frmEditor::CreateControls() {
    auto* const editorArea = new QWidget(this);
    editorArea->setObjectName(QStringLiteral("editorArea"));
    auto* const layout = new QVBoxLayout(editorArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(editorArea);

    auto* const clientArea = new QWidget(editorArea);
    clientArea->setObjectName(QStringLiteral("clientArea"));
    clientArea->setFixedSize(Pixels(kClientArea).size());
    clientArea->setFont(FormFont());
    layout->addWidget(clientArea);

    CreateValueBoxes(*clientArea);
    CreateItemBoxes(*clientArea);
    CreateInventoryView(*editorArea);
    layout->addWidget(txtInventory);
    SetFocusOrder();
    OSdlg = new OpenDialog(this);
    OSdlg->setObjectName(QStringLiteral("OSdlg"));
}

void frmEditor::CreateValueBoxes(QWidget& clientArea) {
    const auto addLabel = [&](const QString& caption, const QString& name, const Twips& place) {
        WidenToCaption(*Place(new QLabel(caption, &clientArea), name, WithoutAccessKeys(caption),
                              Pixels(place)));
    };
    const auto addTextBox = [&](const QString& name, const QString& accessibleName,
                                const Twips& place, int typingLimit) {
        auto* const box = Place(new QLineEdit(&clientArea), name, accessibleName, Pixels(place));
        SetTypingLimit(*box, typingLimit);
        box->installEventFilter(this);
        return box;
    };

    addLabel(tr("Gold:"), QStringLiteral("Label1_0"), {120, 120, 375, 210});
    txtGold =
        addTextBox(QStringLiteral("txtGold"), tr("Gold"), {600, 120, 1935, 315}, kGoldTypingLimit);
    addLabel(tr("HP:"), QStringLiteral("Label1_1"), {2760, 120, 240, 210});
    txtHPL = addTextBox(QStringLiteral("txtHPL"), tr("Left hit points"), {3120, 120, 735, 315},
                        kHitPointsTypingLimit);
    txtHPR = addTextBox(QStringLiteral("txtHPR"), tr("Right hit points"), {3960, 120, 735, 315},
                        kHitPointsTypingLimit);
}

// A caption wider than its box in the user's font widens the box, then the frame and the window.
void frmEditor::CreateItemBoxes(QWidget& clientArea) {
    const QString frameCaption = tr("Items");
    auto* const frame = Place(new QGroupBox(frameCaption, &clientArea), QStringLiteral("Frame1"),
                              frameCaption, Pixels({120, 600, 4575, 1935}));
    auto* const checkBoxStyle = new CheckBoxStyle(Pixels(kCheckBoxLabelSpacing).width());
    checkBoxStyle->setParent(this);
    const auto addCheckBox = [&](const CheckBoxPlace& box, const QString& name) {
        const QString caption = tr(box.caption);
        auto* const checkBox = new QCheckBox(caption, frame);
        checkBox->setStyle(checkBoxStyle);
        Place(checkBox, name, WithoutAccessKeys(caption), Pixels(box.place));
        WidenToCaption(*checkBox);
        return checkBox;
    };

    for (std::size_t i = 0; i < chkItem.size(); ++i) {
        chkItem[i] = addCheckBox(kItemBoxes[i], QStringLiteral("chkItem_%1").arg(i));
        SetToolTip(*chkItem[i], FillToolTips::ItemBox(i));
    }
    chkSpell = addCheckBox(kSpellBox, QStringLiteral("chkSpell"));
    SetToolTip(*chkSpell, FillToolTips::SpellBox());

    const int margin = Pixels(kFrameMargin).width();
    const int frameGrowth = WidenAroundChildren(*frame, margin);
    WidenToCaption(*frame);
    if (frameGrowth > 0 || frame->geometry().right() + 1 + margin > clientArea.width()) {
        WidenAroundChildren(clientArea, margin);
    }
}

// Read-only, and a stop of the focus order, so that the keyboard and a screen reader reach it.
// The ten counts stand in two columns, a tab between the two of a row.
void frmEditor::CreateInventoryView(QWidget& editorArea) {
    txtInventory = new QPlainTextEdit(&editorArea);
    txtInventory->setObjectName(QStringLiteral("txtInventory"));
    txtInventory->setAccessibleName(tr("Inventory in the file"));
    txtInventory->setReadOnly(true);
    txtInventory->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    txtInventory->setFocusPolicy(Qt::StrongFocus);
    txtInventory->setTabChangesFocus(true);
    txtInventory->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtInventory->setFont(FormFont());
    txtInventory->setFrameShape(QFrame::NoFrame);
    const int margin = Pixels(kFrameMargin).width();
    txtInventory->document()->setDocumentMargin(margin);
    txtInventory->setTabStopDistance(Pixels(kClientArea).width() / 2.0 - margin);
    const int lines = 8;
    txtInventory->setFixedHeight(lines * QFontMetrics(FormFont()).lineSpacing() +
                                 2 * static_cast<int>(txtInventory->document()->documentMargin()));
    ShowInventory();
}

void frmEditor::ShowInventory() {
    const Process::Document& document = session_.Doc();
    const std::vector<std::string> counts = document.InventoryLines();
    QStringList rows;
    for (std::size_t i = 0; i < counts.size(); i += 2) {
        QString row = QString::fromStdString(counts[i]);
        if (i + 1 < counts.size()) {
            row += u'\t' + QString::fromStdString(counts[i + 1]);
        }
        rows << row;
    }
    for (const std::string& line : document.NextSaveLines()) {
        rows << QString::fromStdString(line);
    }
    if (const QString text = rows.join(u'\n'); txtInventory->toPlainText() != text) {
        txtInventory->setPlainText(text);
    }
}

// The Shields box comes last although it heads the right column.
void frmEditor::SetFocusOrder() {
    const std::array<QWidget*, 12> order{
        txtGold,    txtHPL,   txtHPR,     chkItem[0], chkItem[1], chkItem[2],
        chkItem[3], chkSpell, chkItem[5], chkItem[6], chkItem[4], txtInventory,
    };
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

QRect frmEditor::Pixels(const Twips& twips) const {
    return PixelRect(twips, *this);
}

void frmEditor::CreateMenus() {
    const auto addCommand = [this](QWidget& menu, const QString& caption, const QString& name,
                                   void (frmEditor::*handler)()) {
        auto* const action = new QAction(caption, this);
        action->setObjectName(name);
        menu.addAction(action);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    QMenu* const mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    addCommand(*mnuFile, tr("&Load"), QStringLiteral("mnuFileLoad"), &frmEditor::mnuFileLoad_Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFileSave = addCommand(*mnuFile, tr("&Save"), QStringLiteral("mnuFileSave"),
                             &frmEditor::mnuFileSave_Click);
    mnuFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSave->setEnabled(false);
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileSep"));
    addCommand(*mnuFile, tr("&Exit"), QStringLiteral("mnuFileExit"), &frmEditor::mnuFileExit_Click)
        ->setShortcuts(QuitKeys());

    // No shortcut: every key a text box takes for its own undo stays the box's.
    QMenu* const mnuEdit = menuBar()->addMenu(tr("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuEdit->setToolTipsVisible(true);
    mnuEditUndoSave = addCommand(*mnuEdit, tr("Undo &Save"), QStringLiteral("mnuEditUndoSave"),
                                 &frmEditor::mnuEditUndoSave_Click);
    mnuEditUndoSave->setToolTip(
        tr("Puts back the bytes the last save replaced in the file. Works once, for the last save "
           "only, and only while no other program has changed those bytes."));
    mnuEditUndoSave->setEnabled(false);

    addCommand(*menuBar(), tr("&About"), QStringLiteral("mnuFileAbout"),
               &frmEditor::mnuFileAbout_Click);
}

// A line of its own rather than the status bar's message, which any menu command's hover clears.
void frmEditor::CreateStatusLine() {
    QStatusBar* const bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    bar->setSizeGripEnabled(false);
    bar->setFont(FormFont());
    lblStatus = new StatusLine(bar);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    bar->addWidget(lblStatus, 1);
}

void frmEditor::WatchEdits() {
    for (QLineEdit* const box : {txtGold, txtHPL, txtHPR}) {
        connect(box, &QLineEdit::textChanged, this, &frmEditor::MarkEdited);
    }
    for (QCheckBox* const box : chkItem) {
        connect(box, &QCheckBox::toggled, this, &frmEditor::MarkEdited);
    }
    connect(chkSpell, &QCheckBox::toggled, this, &frmEditor::MarkEdited);
}

void frmEditor::mnuFileLoad_Click() {
    if (!MaybeSave()) {
        return;
    }
    if (const std::optional<ChosenName> chosen = OSdlg->ShowOpen(*dialogs_, this)) {
        LoadChosen(*chosen);
    } else {
        SayNothingLoaded();
    }
}

void frmEditor::mnuFileSave_Click() {
    static_cast<void>(Save());
}

void frmEditor::mnuFileExit_Click() {
    close();
}

void frmEditor::mnuFileAbout_Click() {
    const Process::WindowWords words(QtTranslation);
    dialogs_->ShowAbout(this, QString::fromStdString(words.AboutTitle()),
                        QString::fromStdString(words.AboutText()));
}

void frmEditor::mnuEditUndoSave_Click() {
    Finish(RunBusy([&] { return session_.Undo(); }));
}

void frmEditor::closeEvent(QCloseEvent* event) {
    if (MaybeSave()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void frmEditor::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedFile(*event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

// A name that would be refused asks nothing about unsaved edits first.
void frmEditor::dropEvent(QDropEvent* event) {
    if (const std::optional<ChosenName> file = DroppedFile(*event->mimeData())) {
        event->acceptProposedAction();
        if (!file->Bytes() || MaybeSave()) {
            LoadChosen(*file);
        }
    } else {
        event->ignore();
    }
}

// A file dropped on a value box loads like one dropped anywhere else; other links are refused
// there too, and only plain text reaches the box.
bool frmEditor::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            auto* const drop = static_cast<QDropEvent*>(event);
            if (!drop->mimeData()->hasUrls()) {
                break;
            }
            if (event->type() == QEvent::Drop) {
                dropEvent(drop);
            } else if (DroppedFile(*drop->mimeData())) {
                drop->acceptProposedAction();
            } else {
                drop->ignore();
            }
            return true;
        }
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// True when the window may go on: nothing unsaved, the edits saved, or the user let them go.
bool frmEditor::MaybeSave() {
    const Process::Step question = session_.Doc().BeforeEditsAreLost();
    if (question.kind != Process::Step::Kind::Ask) {
        return true;
    }
    switch (Ask(question)) {
        case QMessageBox::Save:
            return Save();
        case QMessageBox::Discard:
            return true;
        default:
            return false;
    }
}

QMessageBox::StandardButton frmEditor::Ask(const Process::Step& question) {
    const QString words = QString::fromStdString(question.words);
    if (question.discard) {
        return dialogs_->Ask(this, words,
                             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                             QMessageBox::Save, QMessageBox::Cancel);
    }
    return dialogs_->Ask(this, words, QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel,
                         QMessageBox::Cancel);
}

// The document decides what is asked and in which order; the window asks and shows the outcome.
bool frmEditor::Save() {
    if (!session_.Doc().CanSave()) {
        return false;
    }
    const Process::EditorValues values = CurrentValues();
    const Process::NumberFormat format = UserNumberFormat();
    Process::Step step = RunBusy([&] { return session_.Save(values, format); });
    while (step.kind == Process::Step::Kind::Ask) {
        const bool save = Ask(step) == QMessageBox::Save;
        step = RunBusy([&] { return session_.Answer(save); });
    }
    Finish(step);
    return step.done;
}

void frmEditor::LoadChosen(const ChosenName& chosen) {
    if (const std::optional<std::string>& fileName = chosen.Bytes()) {
        Load(*fileName);
        return;
    }
    const Process::WindowWords words(QtTranslation);
    dialogs_->ShowError(this, QString::fromStdString(words.RefusedName(
                                  QDir::toNativeSeparators(chosen.Shown()).toStdString())));
    OSdlg->Refused(chosen.Shown());
    SayNothingLoaded();
}

// A refused file changes nothing but the folder the Open dialog starts in.
void frmEditor::Load(const std::string& fileName) {
    const Process::Step step = RunBusy([&] { return session_.Load(fileName, CurrentValues()); });
    if (!step.done) {
        OSdlg->Refused(QFile::decodeName(QByteArray::fromStdString(fileName)));
        Finish(step);
        return;
    }
    OSdlg->Loaded(fileName);
    Finish(step);
    SelectForTyping();
}

void frmEditor::SayNothingLoaded() {
    session_.LoadCancelled();
    ShowDocument();
}

// Shows what the document now says: the texts, the title and its marker, the status line and
// the commands that can act.
void frmEditor::ShowDocument() {
    const Process::Document& document = session_.Doc();
    ShowTexts(document.Shown());
    setWindowTitle(QString::fromStdString(document.Title()));
    setWindowModified(document.Modified());
    lblStatus->Say(QString::fromStdString(document.Status()));
    mnuFileSave->setEnabled(document.CanSave());
    mnuEditUndoSave->setEnabled(document.CanUndo());
    ShowInventory();
}

// Edits back to what the file holds clear the marker again.
void frmEditor::MarkEdited() {
    if (showing_) {
        return;
    }
    session_.Show(CurrentValues());
    setWindowModified(session_.Doc().Modified());
    ShowInventory();
}

// Typing into the box with the focus replaces its text; before the window is first shown, that is
// the first box, which gets the focus then.
void frmEditor::SelectForTyping() {
    QWidget* const focused = focusWidget() != nullptr ? focusWidget() : txtGold;
    for (QLineEdit* const box : {txtGold, txtHPL, txtHPR}) {
        if (box == focused) {
            box->selectAll();
        }
    }
}

Process::EditorValues frmEditor::CurrentValues() const {
    Process::EditorValues values{txtGold->text().toStdString(), txtHPL->text().toStdString(),
                                 txtHPR->text().toStdString()};
    for (std::size_t i = 0; i < chkItem.size(); ++i) {
        values.items[i] = chkItem[i]->isChecked();
    }
    values.spells = chkSpell->isChecked();
    return values;
}

// A box that already shows its text keeps it, and with it the undo of the typing.
void frmEditor::ShowTexts(const Process::EditorValues& values) {
    const QScopedValueRollback<bool> showing(showing_, true);
    const auto show = [](QLineEdit& box, const std::string& text) {
        if (const QString shown = QString::fromStdString(text); box.text() != shown) {
            box.setText(shown);
        }
    };
    show(*txtGold, values.gold);
    show(*txtHPL, values.hitPointsLeft);
    show(*txtHPR, values.hitPointsRight);
}

// Runs a command of the session under the busy pointer, which is back before any message box.
Process::Step frmEditor::RunBusy(const std::function<Process::Step()>& command) {
    const BusyCursor busy;
    return command();
}

// A command has ended: the message it left, then what the document says.
void frmEditor::Finish(const Process::Step& step) {
    ShowDocument();
    const QString words = QString::fromStdString(step.words);
    switch (step.message) {
        case Process::Step::Message::Error:
            dialogs_->ShowError(this, words);
            break;
        case Process::Step::Message::Warning:
            dialogs_->ShowWarning(this, words);
            break;
        case Process::Step::Message::None:
            break;
    }
}
