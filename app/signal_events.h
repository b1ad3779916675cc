#pragma once

#include <csignal>
#include <memory>
#include <optional>

#include <QObject>
#include <QSocketNotifier>

// The signals that ask the editor from outside to end: every one whose default action ends a
// process and that someone else sends, such as SIGTERM (`kill`, a shutdown), SIGINT (Ctrl+C),
// SIGQUIT (Ctrl+\), SIGHUP (the terminal or the session closing), SIGPIPE, SIGALRM, SIGUSR1 or
// SIGXCPU. Left out are those that report a fault of the editor's own (SIGSEGV, SIGABRT, ...),
// which cannot wait, and the real-time ones, which belong to the libraries that use them.
//
// The kernel hands a signal sent to the process to any thread that does not block it, and a new
// thread starts with the mask of the thread that made it; so Hold() must run before anything
// starts a thread. From then on none of the held signals ends the process at whatever point it has
// reached: a SignalEvents object reports each as an event of the thread it belongs to, which sees
// it only once whatever that thread is doing (a save, say) has returned to the event loop.
class HeldSignals {
public:
    // Blocks in the calling thread, and so in every thread it starts afterwards, each of those
    // signals whose disposition is still the default. One the editor was started with ignored
    // (`nohup`, a script's background job) stays ignored: a blocked signal would be taken from a
    // signalfd all the same. One with a handler, which only a library loaded before main can have
    // set, is left to that library. A program started from the editor would inherit the mask as
    // well; the editor starts none.
    [[nodiscard]] static HeldSignals Hold();

    [[nodiscard]] const sigset_t& Set() const { return set_; }

    // A held signal that waits for the calling thread or the process, taken: one that came while
    // no SignalEvents watched.
    [[nodiscard]] std::optional<int> TakePending() const;

    // Ends the program as `signal` would have ended it unheld: by the signal, with its default
    // action, seen by the parent as 128 + its number; without a core dump, since the program has
    // not failed.
    [[noreturn]] static void EndAs(int signal);

private:
    explicit HeldSignals(const sigset_t& set) : set_(set) {}

    sigset_t set_;
};

class SignalEvents : public QObject {
    Q_OBJECT

public:
    // Watches the signals `held` holds. Needs the thread's event loop, that is a QCoreApplication
    // for the main thread. Should the system refuse the means to watch them, the signals end the
    // program as they would unheld.
    explicit SignalEvents(const HeldSignals& held, QObject* parent = nullptr);
    ~SignalEvents() override;
    SignalEvents(const SignalEvents&) = delete;
    SignalEvents& operator=(const SignalEvents&) = delete;

signals:
    void endRequested(int signal);

private:
    class Descriptor;

    void TakePending();

    const std::unique_ptr<const Descriptor> fd_;
    QSocketNotifier notifier_;
};
