// The editor's window built with plain Qt calls and nothing else: no save-state library, no
// validators, no style, no icon. bench/startup.sh sets the editor's start-up beside this one.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Tolvrane window"));

    auto* const client = new QWidget(&window);
    client->setFixedSize(321, 177);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    client->setFont(font);
    window.setCentralWidget(client);

    (new QLabel(QStringLiteral("Gold:"), client))->setGeometry(8, 8, 25, 14);
    auto* const gold = new QLineEdit(client);
    gold->setGeometry(40, 8, 129, 21);
    gold->setMaxLength(7);
    (new QLabel(QStringLiteral("HP:"), client))->setGeometry(184, 8, 16, 14);
    for (const int left : {208, 264}) {
        auto* const hitPoints = new QLineEdit(client);
        hitPoints->setGeometry(left, 8, 49, 21);
        hitPoints->setMaxLength(4);
    }

    auto* const frame = new QGroupBox(QStringLiteral("Items"), client);
    frame->setGeometry(8, 40, 305, 129);
    const struct {
        const char* caption;
        QRect geometry;
    } boxes[] = {
        {"Have all N. Items", {16, 24, 105, 17}}, {"Have all Weapons", {16, 48, 113, 17}},
        {"Have all Helms", {16, 72, 113, 17}},    {"Have all Armors", {16, 96, 113, 17}},
        {"Have all Shields", {160, 24, 97, 17}},  {"Have all Misc. && Jades", {160, 48, 129, 17}},
        {"Have all Keys", {160, 72, 89, 17}},     {"Have all Spells", {160, 96, 97, 17}},
    };
    for (const auto& box : boxes) {
        (new QCheckBox(QString::fromUtf8(box.caption), frame))->setGeometry(box.geometry);
    }

    QMenu* const file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Load"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    file->addAction(QStringLiteral("&Save"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    file->addSeparator();
    QObject::connect(file->addAction(QStringLiteral("&Exit")), &QAction::triggered, &window,
                     &QWidget::close);
    window.menuBar()->addAction(QStringLiteral("&About"));

    window.setFixedSize(window.sizeHint());
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           window.screen()->availableGeometry()));
    window.show();
    return QApplication::exec();
}
