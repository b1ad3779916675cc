#include "app/frm_editor.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app/app_info.h"
#include "app/busy_cursor.h"
#include "app/caption_fit.h"
#include "app/check_box_style.h"
#include "app/chosen_name.h"
#include "app/disk_bar.h"
#include "app/file_drop.h"
#include "app/file_watch.h"
#include "app/fill_tool_tips.h"
#include "app/open_dialog.h"
#include "app/qt_dialogs.h"
#include "app/qt_translation.h"
#include "app/status_line.h"
#include "app/twips.h"
#include "app/typing_limit.h"
#include "state/format/entries.h"
#include "state/words/window_words.h"

namespace {

constexpr Twips kClientArea{0, 0, 4815, 2655};
// Room for the lists' rows, their buttons and notes in German and French, within 800 x 600.
constexpr Twips kDefaultWindow{0, 0, 10800, 8400};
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

[[nodiscard]] QStringList Texts(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) {
        list << QString::fromStdString(text);
    }
    return list;
}

// Rows already shown keep their items, and with them the selection and the current row.
void ShowRows(QListWidget& list, const QStringList& rows, const QStringList& names) {
    while (list.count() > rows.size()) {
        delete list.takeItem(list.count() - 1);
    }
    for (int i = 0; i < rows.size(); ++i) {
        QListWidgetItem* const item = i < list.count() ? list.item(i) : new QListWidgetItem(&list);
        if (item->text() != rows[i]) {
            item->setText(rows[i]);
        }
        if (i < names.size()) {
            item->setData(Qt::AccessibleTextRole, names[i]);
        }
    }
}

// A list with its caption above it, which names it and whose access key gives it the focus.
QListWidget* AddList(QVBoxLayout& column, QWidget& parent, const QString& caption,
                     const QString& name, const QString& labelName) {
    auto* const label = new QLabel(caption, &parent);
    auto* const list = new QListWidget(&parent);
    label->setObjectName(labelName);
    label->setBuddy(list);
    list->setObjectName(name);
    list->setAccessibleName(WithoutAccessKeys(caption));
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setUniformItemSizes(true);
    column.addWidget(label);
    column.addWidget(list, 1);
    return list;
}

// Under a list: why it cannot be edited, or how the file holds it; hidden while there is nothing
// to say.
QLabel* AddNote(QVBoxLayout& column, QWidget& parent, const QString& name) {
    auto* const note = new QLabel(&parent);
    note->setObjectName(name);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->hide();
    column.addWidget(note);
    return note;
}

void ShowNote(QLabel& note, const std::string& text) {
    note.setText(QString::fromStdString(text));
    note.setVisible(!text.empty());
}

[[nodiscard]] std::vector<std::size_t> SelectedRows(const QListWidget& list) {
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : list.selectionModel()->selectedIndexes()) {
        rows.push_back(static_cast<std::size_t>(index.row()));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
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
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setAcceptDrops(true);
    CreateControls();
    CreateMenus();
    CreateStatusLine();
    WatchEdits();
    WatchDisk();
    ShowDocument();
    resize(Pixels(kDefaultWindow).size().expandedTo(minimumSizeHint()));
}

frmEditor::~frmEditor() = default;

void frmEditor::LoadFile(const std::string& fileName) {
    if (MaybeSave()) {
        Load(fileName);
    }
}

// The client area keeps its controls where they stand, a block of fixed size under the bar that
// comes and goes; the lists below it take what the window has to spare.
void frmEditor::CreateControls() {
    auto* const editorArea = new QWidget(this);
    editorArea->setObjectName(QStringLiteral("editorArea"));
    auto* const layout = new QVBoxLayout(editorArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(editorArea);
    CreateDiskBar(*editorArea);

    auto* const clientArea = new QWidget(editorArea);
    clientArea->setObjectName(QStringLiteral("clientArea"));
    clientArea->setFixedSize(Pixels(kClientArea).size());
    clientArea->setFont(FormFont());
    layout->addWidget(clientArea, 0, Qt::AlignLeft);

    CreateValueBoxes(*clientArea);
    CreateItemBoxes(*clientArea);
    layout->addWidget(CreateLists(*editorArea), 1);
    SetFocusOrder();
    OSdlg = new OpenDialog(this);
    OSdlg->setObjectName(QStringLiteral("OSdlg"));
}

// Created first, so that Tab reaches its buttons before the value boxes.
void frmEditor::CreateDiskBar(QWidget& editorArea) {
    diskBar = new DiskBar(tr("Reload"), tr("Keep my values"), &editorArea);
    diskBar->setFont(FormFont());
    editorArea.layout()->addWidget(diskBar);
    connect(diskBar, &DiskBar::ReloadClicked, this, &frmEditor::mnuFileReload_Click);
    connect(diskBar, &DiskBar::KeepClicked, this, &frmEditor::cmdKeepMyValues_Click);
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

// The item list takes the larger share: its rows are longer and it has four buttons. What the
// next save leaves in the lists stands under both.
QWidget* frmEditor::CreateLists(QWidget& editorArea) {
    auto* const listsArea = new QWidget(&editorArea);
    listsArea->setObjectName(QStringLiteral("listsArea"));
    listsArea->setFont(FormFont());
    auto* const layout = new QGridLayout(listsArea);
    const int margin = Pixels(kFrameMargin).width();
    layout->setContentsMargins(margin, 0, margin, margin / 2);
    layout->addLayout(CreateItemList(*listsArea), 0, 0);
    layout->addLayout(CreateSpellList(*listsArea), 0, 1);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    layout->setRowStretch(0, 1);

    lblNextSave = new QLabel(listsArea);
    lblNextSave->setObjectName(QStringLiteral("lblNextSave"));
    lblNextSave->setTextFormat(Qt::PlainText);
    lblNextSave->setWordWrap(true);
    layout->addWidget(lblNextSave, 1, 0, 1, 2);
    CreateListKeys();
    return listsArea;
}

QLayout* frmEditor::CreateItemList(QWidget& listsArea) {
    auto* const column = new QVBoxLayout;
    lstItems = AddList(*column, listsArea, tr("&Item list"), QStringLiteral("lstItems"),
                       QStringLiteral("lblItems"));
    auto* const buttons = new QHBoxLayout;
    const auto addButton = [&](const QString& caption, const QString& name,
                               void (frmEditor::*handler)()) {
        auto* const button = new QPushButton(caption, &listsArea);
        button->setObjectName(name);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    cmdAddItem = addButton(tr("A&dd…"), QStringLiteral("cmdAddItem"), &frmEditor::cmdAddItem_Click);
    cmdRemoveItem =
        addButton(tr("&Remove"), QStringLiteral("cmdRemoveItem"), &frmEditor::cmdRemoveItem_Click);
    cmdItemUp = addButton(tr("Move &Up"), QStringLiteral("cmdItemUp"), &frmEditor::cmdItemUp_Click);
    cmdItemDown =
        addButton(tr("Move Do&wn"), QStringLiteral("cmdItemDown"), &frmEditor::cmdItemDown_Click);
    buttons->addStretch();
    column->addLayout(buttons);
    lblItemsNote = AddNote(*column, listsArea, QStringLiteral("lblItemsNote"));
    connect(lstItems, &QListWidget::itemSelectionChanged, this, &frmEditor::EnableListButtons);
    connect(lstItems, &QListWidget::currentRowChanged, this, &frmEditor::EnableListButtons);
    return column;
}

QLayout* frmEditor::CreateSpellList(QWidget& listsArea) {
    auto* const column = new QVBoxLayout;
    lstSpells = AddList(*column, listsArea, tr("S&pell list"), QStringLiteral("lstSpells"),
                        QStringLiteral("lblSpells"));
    auto* const buttons = new QHBoxLayout;
    cmdLearnSpell = new QPushButton(tr("Lear&n…"), &listsArea);
    cmdLearnSpell->setObjectName(QStringLiteral("cmdLearnSpell"));
    connect(cmdLearnSpell, &QPushButton::clicked, this, &frmEditor::cmdLearnSpell_Click);
    cmdForgetSpell = new QPushButton(tr("F&orget"), &listsArea);
    cmdForgetSpell->setObjectName(QStringLiteral("cmdForgetSpell"));
    connect(cmdForgetSpell, &QPushButton::clicked, this, &frmEditor::cmdForgetSpell_Click);
    buttons->addWidget(cmdLearnSpell);
    buttons->addWidget(cmdForgetSpell);
    buttons->addStretch();
    column->addLayout(buttons);
    lblSpellsNote = AddNote(*column, listsArea, QStringLiteral("lblSpellsNote"));
    connect(lstSpells, &QListWidget::itemSelectionChanged, this, &frmEditor::EnableListButtons);
    return column;
}

// The keys ask the document even while it refuses to edit the list, so that the status line
// says why.
void frmEditor::CreateListKeys() {
    const auto addKey = [this](QListWidget* list, const QKeySequence& key,
                               void (frmEditor::*handler)()) {
        auto* const shortcut = new QShortcut(key, list);
        shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, handler);
    };
    addKey(lstItems, QKeySequence(Qt::Key_Delete), &frmEditor::cmdRemoveItem_Click);
    addKey(lstItems, QKeySequence(Qt::Key_Insert), &frmEditor::cmdAddItem_Click);
    addKey(lstItems, QKeySequence(Qt::ALT | Qt::Key_Up), &frmEditor::cmdItemUp_Click);
    addKey(lstItems, QKeySequence(Qt::ALT | Qt::Key_Down), &frmEditor::cmdItemDown_Click);
    addKey(lstSpells, QKeySequence(Qt::Key_Delete), &frmEditor::cmdForgetSpell_Click);
    addKey(lstSpells, QKeySequence(Qt::Key_Insert), &frmEditor::cmdLearnSpell_Click);
}

void frmEditor::ShowLists() {
    const Process::Document& document = session_.Doc();
    ShowRows(*lstItems, Texts(document.ItemRows()), Texts(document.ItemRowNames()));
    ShowRows(*lstSpells, Texts(document.SpellRows()), {});
    ShowNote(*lblItemsNote, document.ItemsNote());
    ShowNote(*lblSpellsNote, document.SpellsNote());
    lblNextSave->setText(Texts(document.NextSaveLines()).join(u'\n'));
    EnableListButtons();
}

// A button acts only while the document lets the list be edited and there is an entry for it;
// while it refuses, each of the list's buttons says why.
void frmEditor::EnableListButtons() {
    const Process::Document& document = session_.Doc();
    const auto enable = [](QPushButton& button, bool enabled,
                           const std::optional<std::string>& refused) {
        button.setEnabled(enabled && !refused);
        SetToolTip(button, refused ? QString::fromStdString(*refused) : QString());
    };
    const std::optional<std::string> itemsRefused = document.ItemEditRefused();
    const std::array<Process::ItemPair, Process::kItemSlots> pairs =
        Process::SlotsOf(document.ShownItems());
    const auto isEntry = [&](std::size_t row) { return row < pairs.size() && !pairs[row].Free(); };
    const std::vector<std::size_t> selected = SelectedRows(*lstItems);
    const int current = lstItems->currentRow();
    const std::size_t row = current < 0 ? pairs.size() : static_cast<std::size_t>(current);
    bool entryBefore = false;
    bool entryAfter = false;
    for (std::size_t other = 0; other < pairs.size(); ++other) {
        if (other < row) {
            entryBefore = entryBefore || isEntry(other);
        } else if (other > row) {
            entryAfter = entryAfter || isEntry(other);
        }
    }
    enable(*cmdAddItem, true, itemsRefused);
    enable(*cmdRemoveItem, std::any_of(selected.begin(), selected.end(), isEntry), itemsRefused);
    enable(*cmdItemUp, isEntry(row) && entryBefore, itemsRefused);
    enable(*cmdItemDown, isEntry(row) && entryAfter, itemsRefused);

    const std::optional<std::string> spellsRefused = document.SpellEditRefused();
    enable(*cmdLearnSpell, !document.SpellsToLearn().empty(), spellsRefused);
    enable(*cmdForgetSpell, !lstSpells->selectedItems().isEmpty(), spellsRefused);
}

// The Shields box comes last although it heads the right column.
void frmEditor::SetFocusOrder() {
    const std::array<QWidget*, 19> order{
        txtGold,     txtHPL,     txtHPR,        chkItem[0],     chkItem[1],
        chkItem[2],  chkItem[3], chkSpell,      chkItem[5],     chkItem[6],
        chkItem[4],  lstItems,   cmdAddItem,    cmdRemoveItem,  cmdItemUp,
        cmdItemDown, lstSpells,  cmdLearnSpell, cmdForgetSpell,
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
    mnuFileReload = addCommand(*mnuFile, tr("&Reload"), QStringLiteral("mnuFileReload"),
                               &frmEditor::mnuFileReload_Click);
    mnuFileReload->setShortcuts({QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_R)});
    mnuFileReload->setEnabled(false);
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

void frmEditor::WatchDisk() {
    watch_ = new FileWatch(this);
    watch_->setObjectName(QStringLiteral("fileWatch"));
    connect(watch_, &FileWatch::Quiet, this, &frmEditor::FileQuiet);
}

// The same name is watched anew: the file there may be another one since the last look.
void frmEditor::WatchFile() {
    const Process::Document& document = session_.Doc();
    if (document.HasFile()) {
        watch_->Watch(QFile::decodeName(QByteArray::fromStdString(document.FileName())));
    }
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

void frmEditor::mnuFileReload_Click() {
    if (!session_.Doc().CanReload()) {
        return;
    }
    const Process::Step step = Answered(RunBusy([&] { return session_.Reload(); }));
    Finish(step);
    if (step.done) {
        WatchFile();
        SelectForTyping();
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
                        QString::fromStdString(words.AboutText(AppInfo::kVersion)));
}

void frmEditor::mnuEditUndoSave_Click() {
    Finish(RunBusy([&] { return session_.Undo(); }));
}

// With editing refused, Add opens no dialog: an entry the document never adds, a free slot, has
// it say why.
void frmEditor::cmdAddItem_Click() {
    const Process::Document& document = session_.Doc();
    if (document.ItemEditRefused()) {
        Edited(*lstItems, session_.AddItem({}));
        return;
    }
    const std::optional<EditorDialogs::ItemChoice> choice = dialogs_->ChooseItem(
        this, Texts(document.KindNames()),
        [&document](std::size_t kind) {
            return Texts(document.ItemChoices(static_cast<std::uint8_t>(kind)));
        },
        QString::fromStdString(document.EveryMissingChoice()));
    if (!choice) {
        return;
    }
    const auto kind = static_cast<std::uint8_t>(choice->kind);
    if (!choice->item) {
        Edited(*lstItems, session_.AddMissing(kind));
        return;
    }
    Edited(*lstItems, session_.AddItem({Process::IdsOf(kind).at(*choice->item), kind}));
}

void frmEditor::cmdRemoveItem_Click() {
    Edited(*lstItems, session_.RemoveItems(SelectedRows(*lstItems)));
}

void frmEditor::cmdItemUp_Click() {
    MoveItem(-1);
}

void frmEditor::cmdItemDown_Click() {
    MoveItem(+1);
}

void frmEditor::MoveItem(int by) {
    const int row = lstItems->currentRow();
    if (row < 0 && !session_.Doc().ItemEditRefused()) {
        return;
    }
    Edited(*lstItems, session_.MoveItem(static_cast<std::size_t>(std::max(row, 0)), by));
}

// As Add does, a spell the document never learns, id 0, has it say why it refuses; with every
// spell in the list, so does learning one of them again.
void frmEditor::cmdLearnSpell_Click() {
    const Process::Document& document = session_.Doc();
    const std::vector<std::uint8_t> spells = document.SpellsToLearn();
    if (document.SpellEditRefused() || spells.empty()) {
        Edited(*lstSpells, session_.LearnSpell(spells.empty() ? 1 : 0));
        return;
    }
    QStringList names;
    for (const std::uint8_t spell : spells) {
        names << QString::fromStdString(document.SpellName(spell));
    }
    if (const std::optional<std::size_t> chosen = dialogs_->ChooseSpell(this, names)) {
        Edited(*lstSpells, session_.LearnSpell(spells.at(*chosen)));
    }
}

void frmEditor::cmdForgetSpell_Click() {
    Edited(*lstSpells, session_.ForgetSpells(SelectedRows(*lstSpells)));
}

void frmEditor::cmdKeepMyValues_Click() {
    session_.KeepMyValues();
    ShowDocument();
}

// While a dialog is open nothing changes under it: the look waits until it is closed.
void frmEditor::FileQuiet() {
    if (QApplication::activeModalWidget() != nullptr) {
        watch_->Arm();
        return;
    }
    switch (session_.LookAgain()) {
        case Process::Watch::Nothing:
            break;
        case Process::Watch::LookAgain:
            watch_->Arm();
            break;
        case Process::Watch::Notice:
            diskBar->Show(session_.Doc().Notice());
            lblStatus->Say(QString::fromStdString(session_.Doc().Status()));
            break;
        case Process::Watch::Reloaded:
            ShowDocument();
            WatchFile();
            break;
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
    const Process::Step step = Answered(RunBusy([&] { return session_.Save(values, format); }));
    Finish(step);
    return step.done;
}

// A reload's question has its own buttons; every other is a save's.
Process::Step frmEditor::Answered(Process::Step step) {
    while (step.kind == Process::Step::Kind::Ask) {
        const bool yes =
            step.reload ? dialogs_->Confirm(this, QString::fromStdString(step.words), tr("Reload"))
                        : Ask(step) == QMessageBox::Save;
        step = RunBusy([&] { return session_.Answer(yes); });
    }
    return step;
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
    WatchFile();
    Finish(step);
    SelectForTyping();
}

void frmEditor::SayNothingLoaded() {
    session_.LoadCancelled();
    ShowDocument();
}

// Shows what the document now says: the texts and ticks, the lists, the title and its marker, the
// status line, the notice and the commands that can act. With no file, there is nothing to type
// into, nor to watch.
void frmEditor::ShowDocument() {
    const Process::Document& document = session_.Doc();
    ShowValues(document.Shown());
    for (QLineEdit* const box : {txtGold, txtHPL, txtHPR}) {
        box->setReadOnly(!document.HasFile());
    }
    setWindowTitle(QString::fromStdString(document.Title()));
    setWindowModified(document.Modified());
    lblStatus->Say(QString::fromStdString(document.Status()));
    mnuFileReload->setEnabled(document.CanReload());
    mnuFileSave->setEnabled(document.CanSave());
    mnuEditUndoSave->setEnabled(document.CanUndo());
    diskBar->Show(document.Notice());
    if (!document.HasFile()) {
        watch_->Stop();
    }
    ShowLists();
}

void frmEditor::Edited(QListWidget& list, const std::optional<std::size_t> select) {
    ShowDocument();
    if (select && *select < static_cast<std::size_t>(list.count())) {
        list.setCurrentRow(static_cast<int>(*select), QItemSelectionModel::ClearAndSelect);
    }
}

// Edits back to what the file holds clear the marker again.
void frmEditor::MarkEdited() {
    if (showing_) {
        return;
    }
    session_.Show(CurrentValues());
    setWindowModified(session_.Doc().Modified());
    ShowLists();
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
void frmEditor::ShowValues(const Process::EditorValues& values) {
    const QScopedValueRollback<bool> showing(showing_, true);
    const auto show = [](QLineEdit& box, const std::string& text) {
        if (const QString shown = QString::fromStdString(text); box.text() != shown) {
            box.setText(shown);
        }
    };
    show(*txtGold, values.gold);
    show(*txtHPL, values.hitPointsLeft);
    show(*txtHPR, values.hitPointsRight);
    for (std::size_t i = 0; i < chkItem.size(); ++i) {
        chkItem[i]->setChecked(values.items[i]);
    }
    chkSpell->setChecked(values.spells);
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
