#pragma once

// Logout, shutdown, kill and Ctrl+C end the game at once, through its normal
// exit that saves everything: nobody is there to answer a question, and the
// system kills a program that keeps running after a terminate signal.
namespace ExitSignals {

// Catches SIGTERM, SIGHUP and SIGINT from now on.
void install();
// The signal caught since install(), or 0.
int received();

}  // namespace ExitSignals
