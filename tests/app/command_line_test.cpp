#include "app/command_line.h"

#include <optional>
#include <string>
#include <vector>

#include <QTest>

Q_DECLARE_METATYPE(std::optional<QByteArray>)

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // FILE comes in the bytes the system gave, which its text would lose when they are not
    // UTF-8: as text, "x\xfe.zst", "x\xff.zst" and "x\xef\xbf\xbd.zst" all read "x\uFFFD.zst".
    void fileToLoadIsTheArgumentsBytes_data() {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<std::optional<QByteArray>>("file");
        const auto row = [](const char* name, const QByteArrayList& arguments,
                            const std::optional<QByteArray>& file) {
            QTest::newRow(name) << arguments << file;
        };
        row("none", {}, QByteArray());
        row("a name", {"slot1.zst"}, "slot1.zst");
        row("a name that is not UTF-8", {"x\xff.zst"}, "x\xff.zst");
        row("its look-alike that is", {"x\xef\xbf\xbd.zst"}, "x\xef\xbf\xbd.zst");
        row("after the end of options", {"--", "x\xfe.zst"}, "x\xfe.zst");
        row("a name like an option after the end of options", {"--", "-x\xff"}, "-x\xff");
        row("the end of options after the name", {"x\xfe.zst", "--"}, "x\xfe.zst");
        row("a lone dash", {"-"}, "-");
        row("two files", {"x\xfe.zst", "x\xff.zst"}, std::nullopt);
    }
    void fileToLoadIsTheArgumentsBytes() {
        QFETCH(QByteArrayList, arguments);
        QFETCH(std::optional<QByteArray>, file);
        arguments.prepend("tolvrane-editor");
        std::vector<char*> argv;
        for (QByteArray& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);

        const std::optional<std::string> found =
            CommandLine().FileToLoad(static_cast<int>(arguments.size()), argv.data());

        QCOMPARE(found.has_value(), file.has_value());
        if (file) {
            QCOMPARE(QByteArray::fromStdString(*found), *file);
        }
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
