// From another program's write of the gold into the loaded file to the window's gold box showing
// it: the watch's events, the quiet waits (two looks must agree), the looks and the refresh. The
// writer is a shell running dd, whose own start and run are timed alone beside it. On Qt's
// offscreen platform unless another is asked for.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "app/file_watch.h"
#include "app/frm_editor.h"
#include "state/document/document.h"
#include "state/format/layout.h"

namespace {

constexpr int kRuns = 20;
constexpr qsizetype kSaveStateSize = qsizetype{272} * 1024;
constexpr int kGiveUpMilliseconds = 10000;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "window_watch_bench: %s\n", what);
    std::exit(EXIT_FAILURE);
}

// A save state of seeded random bytes with an empty item list.
void WriteSaveState(const QString& path) {
    std::mt19937 random(7);
    QByteArray bytes(kSaveStateSize, Qt::Uninitialized);
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    bytes.replace(Process::kItemListPosition - 1, Process::kItemListWidth,
                  QByteArray(Process::kItemListWidth, '\0'));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        Fail("cannot write the save state");
    }
}

// A shell that writes `gold` into the file $1 in place, a byte at a time, as dd does.
[[nodiscard]] QStringList Writer(qint32 gold, const QString& path) {
    QString escaped;
    for (int shift = 0; shift < 32; shift += 8) {
        escaped += QStringLiteral("\\%1").arg((static_cast<quint32>(gold) >> shift) & 0xff, 3, 8,
                                              QChar(u'0'));
    }
    const QString script =
        QStringLiteral("printf '%1' | dd of=\"$1\" bs=1 seek=%2 conv=notrunc status=none")
            .arg(escaped)
            .arg(Process::kGoldPosition - 1);
    return {"-c", script, "sh", path};
}

// Lets the window look until it waits for nothing more.
void Settle(const FileWatch& watch) {
    QElapsedTimer clock;
    clock.start();
    while (watch.Waiting() && clock.elapsed() < kGiveUpMilliseconds) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

void Print(const char* what, std::vector<double> milliseconds) {
    std::sort(milliseconds.begin(), milliseconds.end());
    const std::size_t n = milliseconds.size();
    const double median =
        n % 2 == 1 ? milliseconds[n / 2] : (milliseconds[n / 2 - 1] + milliseconds[n / 2]) / 2;
    std::printf("%-34s median %7.1f ms   min %7.1f ms   max %7.1f ms   (%zu runs)\n", what, median,
                milliseconds.front(), milliseconds.back(), n);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tolvrane.zst"));
    WriteSaveState(path);

    frmEditor window;
    window.show();
    window.LoadFile(QFile::encodeName(path).toStdString());
    auto* const gold = window.findChild<QLineEdit*>(QStringLiteral("txtGold"));
    const auto* const watch = window.findChild<FileWatch*>(QStringLiteral("fileWatch"));
    if (gold == nullptr || watch == nullptr || gold->text().isEmpty()) {
        Fail("the window did not load the save state");
    }

    std::vector<double> shown;
    std::vector<double> writerAlone;
    for (int run = 0; run < kRuns; ++run) {
        const qint32 value = 1000 + run;
        const QString expected = QString::number(value);
        QEventLoop loop;
        QObject::connect(gold, &QLineEdit::textChanged, &loop, [&] {
            if (gold->text() == expected) {
                loop.quit();
            }
        });
        QTimer::singleShot(kGiveUpMilliseconds, &loop, [&loop] { loop.exit(1); });
        QProcess writer;
        QElapsedTimer clock;
        clock.start();
        writer.start(QStringLiteral("sh"), Writer(value, path));
        if (loop.exec() != 0) {
            Fail("the gold box never showed the new gold");
        }
        shown.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        writer.waitForFinished();
        Settle(*watch);
    }

    // The writer alone, on a copy nothing watches.
    const QString copy = folder.filePath(QStringLiteral("unwatched.zst"));
    WriteSaveState(copy);
    for (int run = 0; run < kRuns; ++run) {
        QProcess writer;
        QElapsedTimer clock;
        clock.start();
        writer.start(QStringLiteral("sh"), Writer(2000 + run, copy));
        if (!writer.waitForFinished() || writer.exitCode() != 0) {
            Fail("the writer failed");
        }
        writerAlone.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }

    Print("write to the gold box showing it", shown);
    Print("the writer alone", writerAlone);
    std::printf("quiet wait: %d ms, twice (two looks must agree)\n", Process::kQuietMilliseconds);
    return EXIT_SUCCESS;
}
