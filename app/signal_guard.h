#pragma once

#include <csignal>
#include <initializer_list>

// Holds the signals that end the program from outside (SIGTERM, SIGINT from the terminal, SIGHUP
// at logout) for the lifetime of the object; one that arrives meanwhile takes effect when the
// object ends. A save runs under one, so that no such signal stops it between its parts.
class SignalGuard {
public:
    SignalGuard() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            sigaddset(&held, signal);
        }
        pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    ~SignalGuard() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    SignalGuard(const SignalGuard&) = delete;
    SignalGuard& operator=(const SignalGuard&) = delete;

private:
    sigset_t before_{};
};
