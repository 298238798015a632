#include "platform/ExitSignals.h"

#include <csignal>
#include <initializer_list>

namespace ExitSignals {
namespace {

// Written by the handler, read by the main loop: all a handler may touch.
volatile std::sig_atomic_t caught = 0;

extern "C" void onSignal(int number) { caught = number; }

}  // namespace

void install() {
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) sigaction(number, &action, nullptr);
}

int received() { return caught; }

}  // namespace ExitSignals
