// Exit signals: the handler only records the signal (nothing else is safe in
// a handler); the loop test reads it.
#include "shell/exit_signals.h"

#include <csignal>
#include <initializer_list>

namespace {

volatile std::sig_atomic_t received = 0;

void onExitSignal(int signal) { received = signal; }

}  // namespace

void installExitSignals() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);

    struct sigaction action {};
    action.sa_handler = onExitSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: the second one takes the default action. SA_RESTART: the
    // loaders' reads go on instead of failing half-way.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

int exitSignal() { return received; }

const char* exitSignalName(int signal) {
    switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return "a signal";
    }
}
