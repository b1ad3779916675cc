#include "app/signal_events.h"

#include <sys/signalfd.h>
#include <unistd.h>

#include <csignal>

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

[[nodiscard]] sigset_t EndSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaddset(&held, signal);
    }
    return held;
}

// Closed on exec, so that no program started from the editor inherits it; read without waiting,
// so that TakePending stops once it has taken every signal pending.
[[nodiscard]] int OpenSignalFd() {
    const sigset_t held = EndSignals();
    const int fd = ::signalfd(-1, &held, SFD_CLOEXEC | SFD_NONBLOCK);
    if (fd < 0) {
        pthread_sigmask(SIG_UNBLOCK, &held, nullptr);
    }
    return fd;
}

}  // namespace

void SignalEvents::Hold() {
    const sigset_t held = EndSignals();
    pthread_sigmask(SIG_BLOCK, &held, nullptr);
}

SignalEvents::SignalEvents(QObject* parent)
    : QObject(parent),
      fd_(std::make_unique<const Descriptor>(OpenSignalFd())),
      notifier_(QSocketNotifier::Read) {
    if (fd_->get() >= 0) {
        notifier_.setSocket(fd_->get());
        notifier_.setEnabled(true);
    }
    connect(&notifier_, &QSocketNotifier::activated, this, &SignalEvents::TakePending);
}

SignalEvents::~SignalEvents() = default;

void SignalEvents::TakePending() {
    signalfd_siginfo taken{};
    while (::read(fd_->get(), &taken, sizeof taken) == static_cast<ssize_t>(sizeof taken)) {
        emit endRequested(static_cast<int>(taken.ssi_signo));
    }
}
