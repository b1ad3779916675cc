#include "app/frm_editor.h"

#include <optional>

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>

#include "app/app_info.h"
#include "app/busy_cursor.h"
#include "app/check_box_style.h"
#include "app/open_dialog.h"
#include "app/qt_dialogs.h"
#include "app/twips.h"
#include "app/typing_limit.h"
#include "state/process.h"
#include "state/state_error.h"

namespace {

constexpr Twips kClientArea{0, 0, 4815, 2655};
constexpr Twips kCheckBoxLabelSpacing{0, 0, 45, 0};  // caption to tick box, as the boxes are sized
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

[[nodiscard]] Process::NumberFormat UserNumberFormat() {
    const QLocale locale;
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

}  // namespace

frmEditor::frmEditor(QWidget* parent)
    : frmEditor(std::make_unique<QtDialogs>(), Process::SystemFileSystem(), parent) {}

frmEditor::frmEditor(std::unique_ptr<EditorDialogs> dialogs, Process::FileSystem& files,
                     QWidget* parent)
    : QMainWindow(parent), dialogs_(std::move(dialogs)), files_(files) {
    setWindowTitle(tr("Tolvrane Save State Editor"));
    CreateControls();
    CreateMenus();
    setFixedSize(sizeHint());
}

frmEditor::~frmEditor() = default;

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
        Place(new QLabel(caption, &clientArea), name, WithoutAccessKeys(caption), Pixels(place));
    };
    const auto addTextBox = [&](const QString& name, const QString& accessibleName,
                                const Twips& place, int typingLimit) {
        auto* const box = Place(new QLineEdit(&clientArea), name, accessibleName, Pixels(place));
        SetTypingLimit(*box, typingLimit);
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
        return Place(checkBox, name, WithoutAccessKeys(caption), Pixels(box.place));
    };

    for (std::size_t i = 0; i < chkItem.size(); ++i) {
        chkItem[i] = addCheckBox(kItemBoxes[i], QStringLiteral("chkItem_%1").arg(i));
    }
    chkSpell = addCheckBox(kSpellBox, QStringLiteral("chkSpell"));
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
    addCommand(*mnuFile, tr("&Save"), QStringLiteral("mnuFileSave"), &frmEditor::mnuFileSave_Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileSep"));
    addCommand(*mnuFile, tr("&Exit"), QStringLiteral("mnuFileExit"), &frmEditor::mnuFileExit_Click);
    addCommand(*menuBar(), tr("&About"), QStringLiteral("mnuFileAbout"),
               &frmEditor::mnuFileAbout_Click);
}

void frmEditor::mnuFileLoad_Click() {
    if (!OSdlg->ShowOpen(*dialogs_, this)) {
        return;  // loading the last file again would throw away the user's edits
    }
    RunOnFile(OSdlg->fileName(), [this](const std::string& fileName) {
        Process::EditorValues values;
        Process::ReadState(fileName, values, files_);
        ShowTexts(values);
    });
}

void frmEditor::mnuFileSave_Click() {
    RunOnFile(OSdlg->fileName(), [this](const std::string& fileName) {
        Process::WriteState(fileName, CurrentValues(), UserNumberFormat(), files_);
    });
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

// The busy pointer is back before a failure is shown, so the message box gets the normal one.
void frmEditor::RunOnFile(const QString& fileName,
                          const std::function<void(const std::string& fileName)>& command) {
    if (fileName.isEmpty()) {
        return;
    }
    std::optional<QString> failure;
    {
        const BusyCursor busy;
        try {
            command(QFile::encodeName(fileName).toStdString());
        } catch (const Process::StateError& error) {
            failure = QString::fromStdString(error.what());
        }
    }
    if (failure) {
        dialogs_->ShowError(this, *failure);
    }
}
