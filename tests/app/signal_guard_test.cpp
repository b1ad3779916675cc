#include "app/signal_guard.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <functional>
#include <memory>

#include <QTest>

#include "save_state_file.h"
#include "state/process.h"
#include "window_fixture.h"

namespace {

[[nodiscard]] bool Pending(int signal) {
    sigset_t pending;
    sigemptyset(&pending);
    sigpending(&pending);
    return sigismember(&pending, signal) == 1;
}

[[nodiscard]] bool Blocked(int signal) {
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    return sigismember(&mask, signal) == 1;
}

// Takes a pending `signal` off the process, so that it never takes effect; true if there was one.
bool Consume(int signal) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    const timespec noWait{};
    return sigtimedwait(&set, nullptr, &noWait) == signal;
}

// Runs `command` in a child process in which the first write to the file raises SIGTERM, and
// returns the child's wait status (-1 when it could not be started). The child exits on its own
// only if the signal never took effect.
[[nodiscard]] int RunWithSignalAtFirstWrite(WindowFixture& editor,
                                            const std::function<void()>& command) {
    int writes = 0;
    editor.files().beforeWrite = [&writes] {
        if (writes++ == 0) {
            raise(SIGTERM);
        }
    };
    const pid_t child = fork();
    if (child == 0) {
        command();
        _exit(Pending(SIGTERM) ? 2 : 3);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child ? status : -1;
}

[[nodiscard]] bool EndedBySigterm(int status) {
    return status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM;
}

}  // namespace

class SignalGuardTest : public QObject {
    Q_OBJECT

private slots:
    void holdsTheSignalsThatEndTheProgram_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void holdsTheSignalsThatEndTheProgram() {
        QFETCH(int, signal);
        QVERIFY(!Blocked(signal));
        {
            const SignalGuard held;
            QVERIFY(Blocked(signal));
            QCOMPARE(raise(signal), 0);
            QVERIFY(Pending(signal));  // still here: had it been delivered, the test would be over
            QVERIFY(Consume(signal));
        }
        QVERIFY(!Blocked(signal));
    }

    void leavesASignalHeldBeforeItHeld() {
        sigset_t term;
        sigemptyset(&term);
        sigaddset(&term, SIGTERM);
        sigset_t before;
        pthread_sigmask(SIG_BLOCK, &term, &before);
        { const SignalGuard held; }
        QVERIFY(Blocked(SIGTERM));
        QVERIFY(!Blocked(SIGINT));
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
    }

    // A SIGTERM that arrives at the first write of a save ends the program only once every part
    // is in the file. The save runs in a child process, which the signal then ends.
    void saveCompletesBeforeASignalTakesEffect() {
        const SaveStateFile state;
        const SaveStateFile reference;
        Process::EditorValues values{"9999", "80", "120"};
        values.items[1] = true;
        values.spells = true;
        static_cast<void>(Process::WriteState(reference.path().toStdString(), values));
        WindowFixture editor;
        editor.Load(state.path());
        editor.Type({"9999", "80", "120"});
        editor.Tick("chkItem_1").setChecked(true);
        editor.Tick("chkSpell").setChecked(true);
        const int status = RunWithSignalAtFirstWrite(editor, [&editor] { editor.Save(); });
        QVERIFY2(EndedBySigterm(status), qPrintable(QString("wait status %1").arg(status)));
        QVERIFY(state.Bytes() == reference.Bytes());
    }

    // The same for an undo: the signal ends the program only once every part is back.
    void undoCompletesBeforeASignalTakesEffect() {
        const SaveStateFile state;
        const QByteArray before = state.Bytes();
        WindowFixture editor;
        editor.Load(state.path());
        editor.Type({"9999", "80", "120"});
        editor.Tick("chkItem_6").setChecked(true);
        editor.Save();
        QVERIFY(state.Bytes() != before);
        const int status =
            RunWithSignalAtFirstWrite(editor, [&editor] { editor.Run("mnuEditUndoSave"); });
        QVERIFY2(EndedBySigterm(status), qPrintable(QString("wait status %1").arg(status)));
        QVERIFY(state.Bytes() == before);
    }
};

QTEST_MAIN(SignalGuardTest)
#include "signal_guard_test.moc"
