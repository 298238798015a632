#include "platform/Log.h"

#include <cstdio>

namespace Log {

namespace {
// Process-wide on purpose: they describe this process's standard streams and
// are set once from the command line before anything runs.
bool verboseOutput = false;
bool silent = false;
}  // namespace

void setVerbose(bool on) { verboseOutput = on; }
bool verbose() { return verboseOutput; }

void setSilent(bool on) { silent = on; }

void error(const std::string& line) {
    if (!silent) std::fprintf(stderr, "error: %s\n", line.c_str());
}

void warning(const std::string& line) {
    if (!silent) std::fprintf(stderr, "warning: %s\n", line.c_str());
}

void diagnostic(const std::string& line) {
    if (verboseOutput) {
        std::fprintf(stdout, "%s\n", line.c_str());
        std::fflush(stdout);
    }
}

DiagLine::DiagLine() : enabled_(verboseOutput) {}

DiagLine::~DiagLine() {
    if (enabled_) diagnostic(stream_.str());
}

}  // namespace Log
