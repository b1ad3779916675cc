/*
 * Keeps the ending signals blocked and turns them into Qt events. Hold blocks those whose
 * disposition is still the default. SignalEvents reads them from a non-blocking signalfd whenever
 * a socket notifier finds it readable, and emits each one as endRequested. TakePending takes,
 * without waiting, one that was left pending. EndAs raises a signal with its default action after
 * unblocking that signal alone.
 */
#include "app/signal_events.h"

#include <sys/resource.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <ctime>

// Owns the signalfd and closes it once, on destruction; it cannot be copied. A negative descriptor
// from a failed open is kept but never closed.
class SignalEvents::Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    [[nodiscard]] int get() const { return fd_; }

private:
    const int fd_;
};

namespace {

constexpr std::array kEndSignals{SIGHUP,  SIGINT,  SIGQUIT,   SIGPIPE, SIGALRM,   SIGTERM, SIGUSR1,
                                 SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF, SIGSTKFLT, SIGPOLL, SIGPWR};

// A signal whose disposition cannot be read counts as not at the default, and so it is never held.
[[nodiscard]] bool AtDefault(int signal) {
    struct sigaction current {};
    return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL;
}

// Closed on exec, so that no program started from the editor inherits it; read without waiting,
// so that TakePending stops once it has taken every signal pending.
[[nodiscard]] int OpenSignalFd(const sigset_t& held) {
    const int fd = ::signalfd(-1, &held, SFD_CLOEXEC | SFD_NONBLOCK);
    if (fd < 0) {
        // Without a descriptor nothing would ever read the held signals, so they are unblocked and
        // act by their defaults again.
        pthread_sigmask(SIG_UNBLOCK, &held, nullptr);
    }
    return fd;
}

}  // namespace

HeldSignals HeldSignals::Hold() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : kEndSignals) {
        if (AtDefault(signal)) {
            sigaddset(&held, signal);
        }
    }
    pthread_sigmask(SIG_BLOCK, &held, nullptr);
    return HeldSignals(held);
}

std::optional<int> HeldSignals::TakePending() const {
    const timespec now{};
    // The zero timeout makes sigtimedwait only poll: it returns -1 at once when none of the set is
    // pending.
    const int signal = ::sigtimedwait(&set_, nullptr, &now);
    if (signal <= 0) {
        return std::nullopt;
    }
    return signal;
}

void HeldSignals::EndAs(int signal) {
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(signal, &byDefault, nullptr);
    // A zero core limit means a signal whose default dumps core, such as SIGQUIT, ends the program
    // without a dump.
    const rlimit noCore{};
    ::setrlimit(RLIMIT_CORE, &noCore);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    // Only this one signal is unblocked, so the raise delivers it at once while the other held
    // signals stay blocked.
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    // Only a signal whose default does not end the process gets here.
    std::_Exit(128 + signal);
}

SignalEvents::SignalEvents(const HeldSignals& held, QObject* parent)
    : QObject(parent),
      fd_(std::make_unique<const Descriptor>(OpenSignalFd(held.Set()))),
      notifier_(QSocketNotifier::Read) {
    // The notifier is armed only when the descriptor opened.
    if (fd_->get() >= 0) {
        notifier_.setSocket(fd_->get());
        notifier_.setEnabled(true);
    }
    connect(&notifier_, &QSocketNotifier::activated, this, &SignalEvents::TakePending);
}

SignalEvents::~SignalEvents() = default;

void SignalEvents::TakePending() {
    signalfd_siginfo taken{};
    // Reads whole records until the non-blocking read fails on an empty queue. Each record is
    // emitted, so three pending signals give three endRequested signals.
    while (::read(fd_->get(), &taken, sizeof taken) == static_cast<ssize_t>(sizeof taken)) {
        emit endRequested(static_cast<int>(taken.ssi_signo));
    }
}
