// The editor's window built with plain Qt calls and nothing else: no save-state library, no
// validators, no style, no icon. bench/startup.sh sets the editor's start-up beside this one.
#include <initializer_list>

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Tolvrane window"));

    auto* const central = new QWidget(&window);
    auto* const rows = new QVBoxLayout(central);
    auto* const client = new QWidget(central);
    // The fixed size keeps the absolute pixel geometries below inside the client area.
    client->setFixedSize(321, 177);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    client->setFont(font);
    rows->addWidget(client);
    window.setCentralWidget(central);

    // The two lists below, as the editor lays them out: 48 item slots and a few spells, each with
    // its buttons.
    auto* const lists = new QGridLayout;
    // Stretch factor 1 gives the lists all the height the fixed client area leaves.
    rows->addLayout(lists, 1);
    // Each list gets a caption, `entries` copies of `entry`, and a row of buttons; the stretch
    // keeps the buttons on the left. The whole stack goes into grid row 0 at `column`.
    const auto addList = [&](int column, int entries, const char* entry,
                             std::initializer_list<const char*> captions) {
        auto* const stack = new QVBoxLayout;
        stack->addWidget(new QLabel(QStringLiteral("List"), central));
        auto* const list = new QListWidget(central);
        for (int row = 0; row < entries; ++row) {
            list->addItem(QString::fromUtf8(entry));
        }
        stack->addWidget(list, 1);
        auto* const buttons = new QHBoxLayout;
        for (const char* caption : captions) {
            buttons->addWidget(new QPushButton(QString::fromUtf8(caption), central));
        }
        buttons->addStretch();
        stack->addLayout(buttons);
        lists->addLayout(stack, 0, column);
    };
    // The "&" before a letter marks its mnemonic.
    addList(0, 48, "Free slot", {"A&dd…", "&Remove", "Move &Up", "Move Do&wn"});
    addList(1, 5, "Spell 1", {"Lear&n…", "F&orget"});

    (new QLabel(QStringLiteral("Gold:"), client))->setGeometry(8, 8, 25, 14);
    auto* const gold = new QLineEdit(client);
    gold->setGeometry(40, 8, 129, 21);
    // setMaxLength also cuts any longer text set from code to 7 characters.
    gold->setMaxLength(7);
    (new QLabel(QStringLiteral("HP:"), client))->setGeometry(184, 8, 16, 14);
    // Two hit-point boxes, each 49 pixels wide, starting 56 pixels apart at x 208 and 264.
    for (const int left : {208, 264}) {
        auto* const hitPoints = new QLineEdit(client);
        hitPoints->setGeometry(left, 8, 49, 21);
        hitPoints->setMaxLength(4);
    }

    auto* const frame = new QGroupBox(QStringLiteral("Items"), client);
    frame->setGeometry(8, 40, 305, 129);
    // Geometries are relative to the group box, so they fall inside its 305 by 129 frame.
    const struct {
        const char* caption;
        QRect geometry;
    } boxes[] = {
        {"Have all N. Items", {16, 24, 105, 17}}, {"Have all Weapons", {16, 48, 113, 17}},
        {"Have all Helms", {16, 72, 113, 17}},    {"Have all Armors", {16, 96, 113, 17}},
        {"Have all Shields", {160, 24, 97, 17}},  {"Have all Misc. && Jades", {160, 48, 129, 17}},
        {"Have all Keys", {160, 72, 89, 17}},     {"Have all Spells", {160, 96, 97, 17}},
    };
    // A doubled "&&" in a caption shows one ampersand instead of marking a mnemonic.
    for (const auto& box : boxes) {
        (new QCheckBox(QString::fromUtf8(box.caption), frame))->setGeometry(box.geometry);
    }

    QMenu* const file = window.menuBar()->addMenu(QStringLiteral("&File"));
    // Load and Save get shortcuts but no handlers; only Exit is connected, to close.
    file->addAction(QStringLiteral("&Load"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    file->addAction(QStringLiteral("&Save"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    file->addSeparator();
    QObject::connect(file->addAction(QStringLiteral("&Exit")), &QAction::triggered, &window,
                     &QWidget::close);
    window.menuBar()->addAction(QStringLiteral("&About"));

    // The size is set first, so that alignedRect centres a 720 by 560 rectangle in the screen's
    // available area.
    window.resize(720, 560);
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           window.screen()->availableGeometry()));
    window.show();
    // Returns once the last window closes, through Exit or the title bar.
    return QApplication::exec();
}
