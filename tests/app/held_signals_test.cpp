// The signals the start-up holds: each one that asks the editor from outside to end is blocked in
// the thread that holds them and in every thread it starts afterwards, so that one sent waits to
// be taken; one the editor was started with ignored, or that a library already handles, is left
// as it was; and those that report a fault or belong to a library are never held. No display and
// no application object are needed.

#include <pthread.h>

#include <csignal>
#include <ctime>
#include <optional>
#include <thread>
#include <vector>

#include <QTest>

#include "app/signal_events.h"

namespace {

using Disposition = void (*)(int);

struct NamedSignal {
    const char* name;
    int number;
};

// Every signal whose default action ends a process and that someone else sends.
[[nodiscard]] std::vector<NamedSignal> EndSignals() {
    return {{"SIGHUP", SIGHUP},       {"SIGINT", SIGINT},   {"SIGQUIT", SIGQUIT},
            {"SIGPIPE", SIGPIPE},     {"SIGALRM", SIGALRM}, {"SIGTERM", SIGTERM},
            {"SIGUSR1", SIGUSR1},     {"SIGUSR2", SIGUSR2}, {"SIGXCPU", SIGXCPU},
            {"SIGVTALRM", SIGVTALRM}, {"SIGPROF", SIGPROF}, {"SIGSTKFLT", SIGSTKFLT},
            {"SIGPOLL", SIGPOLL},     {"SIGPWR", SIGPWR}};
}

void AddRows(const std::vector<NamedSignal>& table) {
    QTest::addColumn<int>("signal");
    for (const NamedSignal& signal : table) {
        QTest::newRow(signal.name) << signal.number;
    }
}

[[nodiscard]] sigset_t Only(int signal) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    return set;
}

// Whether the calling thread's mask blocks `signal`.
[[nodiscard]] bool BlockedHere(int signal) {
    sigset_t mask;
    sigemptyset(&mask);
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    return sigismember(&mask, signal) == 1;
}

// Whether a thread started now blocks `signal`.
[[nodiscard]] bool BlockedInANewThread(int signal) {
    bool blocked = false;
    std::thread([&blocked, signal] { blocked = BlockedHere(signal); }).join();
    return blocked;
}

[[nodiscard]] bool Pending(int signal) {
    sigset_t pending;
    sigemptyset(&pending);
    sigpending(&pending);
    return sigismember(&pending, signal) == 1;
}

[[nodiscard]] Disposition DispositionOf(int signal) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

// What a library loaded before main might have set.
void LibraryHandler(int) {}

// One row's signal, with the disposition it had when the editor started and not blocked by the
// calling thread; at the end of the row nothing of it is left pending, and the thread's mask and
// the signal's disposition are what they were.
class SignalRow {
public:
    SignalRow(int signal, Disposition disposition) : signal_(signal) {
        pthread_sigmask(SIG_SETMASK, nullptr, &mask_);
        struct sigaction wanted {};
        wanted.sa_handler = disposition;
        sigemptyset(&wanted.sa_mask);
        sigaction(signal_, &wanted, &disposition_);
        const sigset_t only = Only(signal_);
        pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    }
    ~SignalRow() {
        // A signal still pending would be delivered once unblocked, and could end the test.
        const sigset_t only = Only(signal_);
        const timespec now{};
        while (sigtimedwait(&only, nullptr, &now) == signal_) {
        }
        pthread_sigmask(SIG_SETMASK, &mask_, nullptr);
        sigaction(signal_, &disposition_, nullptr);
    }
    SignalRow(const SignalRow&) = delete;
    SignalRow& operator=(const SignalRow&) = delete;

private:
    const int signal_;
    sigset_t mask_{};
    struct sigaction disposition_ {};
};

}  // namespace

class HeldSignalsTest : public QObject {
    Q_OBJECT

private slots:
    void holdsEachEndSignal_data() { AddRows(EndSignals()); }
    void holdsEachEndSignal() {
        QFETCH(int, signal);
        const SignalRow row(signal, SIG_DFL);
        QVERIFY(!BlockedHere(signal));

        const HeldSignals held = HeldSignals::Hold();
        QCOMPARE(sigismember(&held.Set(), signal), 1);
        QVERIFY(BlockedHere(signal));
        QVERIFY(BlockedInANewThread(signal));
        // Sent now, it waits to be taken instead of ending the program.
        QCOMPARE(::raise(signal), 0);
        QVERIFY(Pending(signal));
        const std::optional<int> taken = held.TakePending();
        QVERIFY(taken.has_value());
        QCOMPARE(*taken, signal);
    }

    // `nohup` or a script's background job: the user's choice stands. The signal is neither held
    // nor blocked, so that one sent is still discarded, and no watcher of the held set sees it.
    void leavesASignalStartedIgnored_data() { AddRows(EndSignals()); }
    void leavesASignalStartedIgnored() {
        QFETCH(int, signal);
        const SignalRow row(signal, SIG_IGN);

        const HeldSignals held = HeldSignals::Hold();
        QCOMPARE(sigismember(&held.Set(), signal), 0);
        QVERIFY(!BlockedHere(signal));
        QVERIFY(!BlockedInANewThread(signal));
        QVERIFY(DispositionOf(signal) == SIG_IGN);
        QCOMPARE(::raise(signal), 0);
        QVERIFY(!Pending(signal));
    }

    void leavesASignalWithAHandler_data() { AddRows(EndSignals()); }
    void leavesASignalWithAHandler() {
        QFETCH(int, signal);
        const SignalRow row(signal, LibraryHandler);

        const HeldSignals held = HeldSignals::Hold();
        QCOMPARE(sigismember(&held.Set(), signal), 0);
        QVERIFY(!BlockedHere(signal));
        QVERIFY(!BlockedInANewThread(signal));
        QVERIFY(DispositionOf(signal) == LibraryHandler);
    }

    // Faults of the editor's own cannot wait, the real-time signals belong to the libraries that
    // use them, and the rest do not end the program by default.
    void neverHoldsTheOthers_data() {
        AddRows({{"SIGSEGV", SIGSEGV},
                 {"SIGBUS", SIGBUS},
                 {"SIGFPE", SIGFPE},
                 {"SIGILL", SIGILL},
                 {"SIGABRT", SIGABRT},
                 {"SIGTRAP", SIGTRAP},
                 {"SIGSYS", SIGSYS},
                 {"SIGRTMIN", SIGRTMIN},
                 {"SIGRTMIN+1", SIGRTMIN + 1},
                 {"SIGRTMAX", SIGRTMAX},
                 {"SIGCHLD", SIGCHLD},
                 {"SIGWINCH", SIGWINCH},
                 {"SIGURG", SIGURG},
                 {"SIGCONT", SIGCONT},
                 {"SIGTSTP", SIGTSTP}});
    }
    void neverHoldsTheOthers() {
        QFETCH(int, signal);
        const SignalRow row(signal, SIG_DFL);

        const HeldSignals held = HeldSignals::Hold();
        QCOMPARE(sigismember(&held.Set(), signal), 0);
        QVERIFY(!BlockedHere(signal));
        QVERIFY(!BlockedInANewThread(signal));
    }
};

QTEST_APPLESS_MAIN(HeldSignalsTest)
#include "held_signals_test.moc"
