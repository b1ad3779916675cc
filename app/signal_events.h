#pragma once

#include <memory>

#include <QObject>
#include <QSocketNotifier>

// The signals that ask the editor from outside to end: SIGTERM (`kill`, a shutdown), SIGINT
// (Ctrl+C in the terminal) and SIGHUP (the terminal or the session closing).
//
// The kernel hands a signal sent to the process to any thread that does not block it, and a new
// thread starts with the mask of the thread that made it; so Hold() must run before anything
// starts a thread. From then on none of them ends the process at whatever point it has reached:
// a SignalEvents object reports each as an event of the thread it belongs to, which sees it only
// once whatever that thread is doing (a save, say) has returned to the event loop.
class SignalEvents : public QObject {
    Q_OBJECT

public:
    // Blocks the signals in the calling thread, and so in every thread it starts afterwards. A
    // program started from the editor would inherit the mask as well; the editor starts none.
    static void Hold();

    // Needs the thread's event loop, that is a QCoreApplication for the main thread. Should the
    // system refuse the means to watch them, the signals end the program as they would unheld.
    explicit SignalEvents(QObject* parent = nullptr);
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
