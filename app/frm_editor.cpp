#include "app/frm_editor.h"

#include <optional>
#include <utility>

#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>

#include "app/app_info.h"
#include "app/busy_cursor.h"
#include "app/caption_fit.h"
#include "app/check_box_style.h"
#include "app/failure_text.h"
#include "app/file_drop.h"
#include "app/fill_tool_tips.h"
#include "app/open_dialog.h"
#include "app/qt_dialogs.h"
#include "app/signal_guard.h"
#include "app/twips.h"
#include "app/typing_limit.h"
#include "state/process.h"
#include "state/state_error.h"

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

[[nodiscard]] QString ShownName(const QString& fileName) {
    return QFileInfo(fileName).fileName();
}

}  // namespace

frmEditor::frmEditor(QWidget* parent)
    : frmEditor(std::make_unique<QtDialogs>(), Process::SystemFileSystem(), parent) {}

frmEditor::frmEditor(std::unique_ptr<EditorDialogs> dialogs, Process::FileSystem& files,
                     QWidget* parent)
    : QMainWindow(parent), dialogs_(std::move(dialogs)), files_(files) {
    setWindowTitle(tr("Tolvrane Save State Editor"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setAcceptDrops(true);
    CreateControls();
    CreateMenus();
    WatchEdits();
    setFixedSize(sizeHint());
}

frmEditor::~frmEditor() = default;

void frmEditor::LoadFile(const QString& fileName) {
    if (MaybeSave()) {
        Load(fileName);
    }
}

void frmEditor::CreateControls() {
    auto* const clientArea = new QWidget(this);
    clientArea->setObjectName(QStringLiteral("clientArea"));
    clientArea->setFixedSize(Pixels(kClientArea).size());
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    clientArea->setFont(font);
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
    if (const std::optional<QString> chosen = OSdlg->ShowOpen(*dialogs_, this)) {
        Load(*chosen);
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

void frmEditor::mnuEditUndoSave_Click() {
    if (lastSave_) {
        static_cast<void>(RunBusy([this] { PutBackLastSave(); }));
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

void frmEditor::dropEvent(QDropEvent* event) {
    if (const std::optional<QString> file = DroppedFile(*event->mimeData())) {
        event->acceptProposedAction();
        LoadFile(*file);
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
    if (!isWindowModified() || OSdlg->fileName().isEmpty()) {
        return true;
    }
    switch (dialogs_->Ask(this, tr("Save changes to %1?").arg(ShownName(OSdlg->fileName())),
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

bool frmEditor::Save() {
    const QString fileName = OSdlg->fileName();
    if (fileName.isEmpty()) {
        return false;
    }
    if (!UnchangedOnDisk(fileName) &&
        dialogs_->Ask(this,
                      tr("%1 has changed on disk since it was loaded. Save your values over it "
                         "anyway?")
                          .arg(ShownName(fileName)),
                      QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel,
                      QMessageBox::Cancel) != QMessageBox::Save) {
        return false;
    }
    const bool saved = RunOnFile(fileName, [this](const std::string& name) { Write(name); });
    if (saved) {
        setWindowModified(false);
    }
    return saved;
}

// A save that wrote nothing leaves the last save's record as it was; one that wrote anything
// changed the bytes that record would put back.
void frmEditor::Write(const std::string& fileName) {
    const SignalGuard held;
    try {
        std::optional<Process::SaveRecord> saved =
            Process::WriteState(fileName, CurrentValues(), UserNumberFormat(), files_);
        stamp_ = saved ? std::optional(saved->stamp) : std::nullopt;
        KeepForUndo(std::move(saved));
    } catch (const Process::StateError& error) {
        if (!error.written.empty()) {
            KeepStampAfterPartialWrite(error, fileName);
            KeepForUndo(std::nullopt);
        }
        throw;
    }
}

// The boxes keep their texts, which no longer match the file. An undo refused before it put
// anything back can be tried again; one that put anything back has used its record up.
void frmEditor::PutBackLastSave() {
    const SignalGuard held;
    try {
        stamp_ = Process::UndoSave(*lastSave_, files_);
    } catch (const Process::StateError& error) {
        if (!error.written.empty()) {
            KeepStampAfterPartialWrite(error, lastSave_->file);
            KeepForUndo(std::nullopt);
            setWindowModified(true);
        }
        throw;
    }
    KeepForUndo(std::nullopt);
    setWindowModified(true);
}

// After a save or an undo that failed part-way, the file holds this window's own writes; only
// when another program replaced or resized it meanwhile does the next save ask.
void frmEditor::KeepStampAfterPartialWrite(const Process::StateError& error,
                                           const std::string& fileName) {
    const bool anotherProgram =
        error.kind == Process::Failure::Replaced || error.kind == Process::Failure::SizeChanged;
    if (!anotherProgram) {
        stamp_ = Process::CurrentStamp(fileName, files_);
    }
}

void frmEditor::KeepForUndo(std::optional<Process::SaveRecord> record) {
    lastSave_ = std::move(record);
    mnuEditUndoSave->setEnabled(lastSave_.has_value());
}

bool frmEditor::UnchangedOnDisk(const QString& fileName) {
    return stamp_ &&
           Process::CurrentStamp(QFile::encodeName(fileName).toStdString(), files_) == stamp_;
}

// A refused file changes nothing but the folder the Open dialog starts in.
void frmEditor::Load(const QString& fileName) {
    Process::EditorValues values;
    std::optional<Process::FileStamp> stamp;
    const bool loaded = RunOnFile(fileName, [&](const std::string& name) {
        stamp = Process::ReadState(name, values, files_);
    });
    if (!loaded) {
        if (!fileName.isEmpty()) {
            OSdlg->Refused(fileName);
        }
        return;
    }
    ShowTexts(values);
    stamp_ = stamp;
    KeepForUndo(std::nullopt);
    OSdlg->Loaded(fileName);
    ShowFileInTitle(fileName);
    mnuFileSave->setEnabled(true);
}

void frmEditor::ShowFileInTitle(const QString& fileName) {
    setWindowFilePath(fileName);
    setWindowTitle(tr("%1[*] — %2").arg(ShownName(fileName), tr("Tolvrane Save State Editor")));
    setWindowModified(false);
}

void frmEditor::MarkEdited() {
    if (!OSdlg->fileName().isEmpty()) {
        setWindowModified(true);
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

void frmEditor::ShowTexts(const Process::EditorValues& values) {
    txtGold->setText(QString::fromStdString(values.gold));
    txtHPL->setText(QString::fromStdString(values.hitPointsLeft));
    txtHPR->setText(QString::fromStdString(values.hitPointsRight));
}

bool frmEditor::RunOnFile(const QString& fileName,
                          const std::function<void(const std::string& fileName)>& command) {
    return !fileName.isEmpty() &&
           RunBusy([&] { command(QFile::encodeName(fileName).toStdString()); });
}

// The busy pointer is back before a failure is shown, so the message box gets the normal one.
bool frmEditor::RunBusy(const std::function<void()>& command) {
    std::optional<QString> failure;
    {
        const BusyCursor busy;
        try {
            command();
        } catch (const Process::StateError& error) {
            failure = FailureText::Of(error);
        }
    }
    if (failure) {
        dialogs_->ShowError(this, *failure);
    }
    return !failure;
}
