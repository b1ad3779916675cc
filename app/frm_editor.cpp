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
#include <QStatusBar>

#include "app/app_info.h"
#include "app/busy_cursor.h"
#include "app/caption_fit.h"
#include "app/check_box_style.h"
#include "app/chosen_name.h"
#include "app/command_words.h"
#include "app/failure_text.h"
#include "app/file_drop.h"
#include "app/fill_tool_tips.h"
#include "app/open_dialog.h"
#include "app/qt_dialogs.h"
#include "app/status_line.h"
#include "app/twips.h"
#include "app/typing_limit.h"
#include "state/format/display_name.h"
#include "state/format/save_texts.h"
#include "state/format/state_error.h"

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
    : QMainWindow(parent), dialogs_(std::move(dialogs)), session_(files) {
    setWindowTitle(tr("Tolvrane Save State Editor"));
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

void frmEditor::CreateControls() {
    auto* const clientArea = new QWidget(this);
    clientArea->setObjectName(QStringLiteral("clientArea"));
    clientArea->setFixedSize(Pixels(kClientArea).size());
    clientArea->setFont(FormFont());
    setCentralWidget(clientArea);

    CreateValueBoxes(*clientArea);
    CreateItemBoxes(*clientArea);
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

// The Shields box comes last although it heads the right column.
void frmEditor::SetFocusOrder() {
    const std::array<QWidget*, 11> order{
        txtGold,    txtHPL,   txtHPR,     chkItem[0], chkItem[1], chkItem[2],
        chkItem[3], chkSpell, chkItem[5], chkItem[6], chkItem[4],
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
    const QString team = QString::fromUtf8(AppInfo::kTeam);
    const QStringList lines{
        tr("Programmed by: ") + team,
        tr("Offsets by: ") + team,
        tr("Bugtestor: ") + team,
        QString(),
        QString::fromUtf8(AppInfo::kWebAddress),
        QString::fromUtf8(AppInfo::kEmailAddress),
    };
    dialogs_->ShowAbout(this, tr("About Tolvrane Editor"), lines.join(u'\n'));
}

// The boxes keep their texts, which no longer match the file once the undo put anything back:
// then, and only then, the session has no save left to undo.
void frmEditor::mnuEditUndoSave_Click() {
    if (!session_.CanUndo()) {
        return;
    }
    std::optional<Process::StateFailure> warning;
    const std::optional<Process::StateFailure> failure =
        RunBusy([&] { warning = session_.Undo(); });
    if (!session_.CanUndo()) {
        inFile_.reset();
        setWindowModified(true);
    }
    lblStatus->Say(!failure                    ? CommandWords::Undone(ShownName())
                   : failure->ChangedTheFile() ? CommandWords::UndoStopped(ShownName())
                                               : CommandWords::NothingUndone(ShownName()));
    if (warning) {
        ShowWarning(*warning);
    }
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
    if (!isWindowModified() || !session_.HasFile()) {
        return true;
    }
    switch (dialogs_->Ask(this, tr("Save changes to %1?").arg(ShownName()),
                          QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                          QMessageBox::Save, QMessageBox::Cancel)) {
        case QMessageBox::Save:
            return Save();
        case QMessageBox::Discard:
            return true;
        default:
            return false;
    }
}

// Nothing is written before every text can be stored as the user agreed: a text stored as
// another number only when the user says so, and so with another program's change. A file that is
// gone is not made again. Once saved, the boxes show what the file now holds.
bool frmEditor::Save() {
    if (!session_.HasFile()) {
        return false;
    }
    const Process::EditorValues values = CurrentValues();
    const Process::NumberFormat format = UserNumberFormat();
    if (!AgreeToTexts(values, format)) {
        lblStatus->Say(CommandWords::NothingSaved(ShownName()));
        return false;
    }
    const Process::DiskChange change = session_.ChangeOnDisk();
    if (change == Process::DiskChange::Gone) {
        dialogs_->ShowError(this, tr("%1 no longer exists.").arg(ShownName()));
        lblStatus->Say(CommandWords::NothingSavedGone(ShownName()));
        return false;
    }
    const bool overwriteChange = change == Process::DiskChange::Changed;
    if (overwriteChange && !AskToSaveOverChange()) {
        lblStatus->Say(CommandWords::NothingSaved(ShownName()));
        return false;
    }
    std::optional<Process::SaveOutcome> outcome;
    if (const std::optional<Process::StateFailure> failure =
            RunBusy([&] { outcome = session_.Save(values, format, overwriteChange); })) {
        if (failure->ChangedTheFile()) {
            inFile_.reset();
            lblStatus->Say(CommandWords::SaveStopped(ShownName()));
        } else {
            lblStatus->Say(CommandWords::NothingSaved(ShownName()));
        }
        return false;
    }
    ShowTexts(outcome->stored);
    KeepAsInFile();
    lblStatus->Say(CommandWords::Saved(ShownName(), *inFile_));
    if (outcome->warning) {
        ShowWarning(*outcome->warning);
    }
    return true;
}

// A refused text is shown as a failure; texts a save reads as another number are asked about
// once, together.
bool frmEditor::AgreeToTexts(const Process::EditorValues& values,
                             const Process::NumberFormat& format) {
    std::vector<Process::ReadAsOther> others;
    try {
        others = Process::TextsReadAsOther(values, format);
    } catch (const Process::StateError& error) {
        dialogs_->ShowError(this, FailureText::Of(error));
        return false;
    }
    return others.empty() ||
           dialogs_->Ask(this, CommandWords::ReadAsOtherQuestion(others),
                         QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel,
                         QMessageBox::Cancel) == QMessageBox::Save;
}

bool frmEditor::AskToSaveOverChange() {
    return dialogs_->Ask(this, CommandWords::ChangedOnDiskQuestion(ShownName(), session_.Since()),
                         QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel,
                         QMessageBox::Cancel) == QMessageBox::Save;
}

void frmEditor::LoadChosen(const ChosenName& chosen) {
    if (const std::optional<std::string>& fileName = chosen.Bytes()) {
        Load(*fileName);
        return;
    }
    dialogs_->ShowError(this, tr("The name of \"%1\" may have bytes that are not text (shown as "
                                 "�), so the editor cannot be sure that it would open that "
                                 "very file. Nothing was loaded. Rename the file, or give its "
                                 "name on the command line.")
                                  .arg(QDir::toNativeSeparators(chosen.Shown())));
    OSdlg->Refused(chosen.Shown());
    SayNothingLoaded();
}

// A refused file changes nothing but the folder the Open dialog starts in.
void frmEditor::Load(const std::string& fileName) {
    Process::EditorValues values;
    if (RunBusy([&] { values = session_.Load(fileName); })) {
        OSdlg->Refused(QFile::decodeName(QByteArray::fromStdString(fileName)));
        SayNothingLoaded();
        return;
    }
    OSdlg->Loaded(fileName);
    ShowFileInTitle();
    ShowTexts(values);
    KeepAsInFile();
    SelectForTyping();
    mnuFileSave->setEnabled(true);
    lblStatus->Say(CommandWords::Loaded(ShownName(), values));
}

void frmEditor::SayNothingLoaded() {
    lblStatus->Say(CommandWords::NothingLoaded(session_.HasFile() ? ShownName() : QString()));
}

void frmEditor::ShowFileInTitle() {
    setWindowTitle(tr("%1[*] — %2").arg(ShownName(), tr("Tolvrane Save State Editor")));
}

// The file's own name, without its folder, with any byte that is not text shown as \xHH.
QString frmEditor::ShownName() const {
    const std::string name = std::filesystem::path(session_.FileName()).filename().native();
    return QString::fromStdString(Process::DisplayName(name));
}

// Edits back to what the file holds clear the marker again.
void frmEditor::MarkEdited() {
    if (session_.HasFile()) {
        setWindowModified(!inFile_ || CurrentValues() != *inFile_);
    }
}

// The texts and ticks now shown are the file's.
void frmEditor::KeepAsInFile() {
    inFile_ = CurrentValues();
    setWindowModified(false);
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
    const auto show = [](QLineEdit& box, const std::string& text) {
        if (const QString shown = QString::fromStdString(text); box.text() != shown) {
            box.setText(shown);
        }
    };
    show(*txtGold, values.gold);
    show(*txtHPL, values.hitPointsLeft);
    show(*txtHPR, values.hitPointsRight);
}

// Runs a command of the session; returns its failure, once shown. The busy pointer is back, and
// Undo Save shows whether the session can undo, before a failure is shown, so the message box gets
// the normal pointer.
std::optional<Process::StateFailure> frmEditor::RunBusy(const std::function<void()>& command) {
    std::optional<Process::StateFailure> failure;
    {
        const BusyCursor busy;
        try {
            command();
        } catch (const Process::StateError& error) {
            failure = static_cast<const Process::StateFailure&>(error);
        }
    }
    mnuEditUndoSave->setEnabled(session_.CanUndo());
    if (failure) {
        dialogs_->ShowError(this, FailureText::Of(*failure));
    }
    return failure;
}

// A command that was done all the same: a save or an undo whose last close failed once every
// part was written and flushed.
void frmEditor::ShowWarning(const Process::StateFailure& warning) {
    dialogs_->ShowWarning(this, FailureText::OfWarning(warning));
}
