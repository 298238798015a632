#pragma once

// The whole program: reads the command line, finds the content and runs the
// game. Returns the process's exit status.
int runSeekwise(int argc, char** argv);
