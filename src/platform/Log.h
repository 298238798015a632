#pragma once

#include <sstream>
#include <string>

// Warnings and errors always go to standard error; diagnostics (per-event and
// per-frame lines) go to standard output and only when verbose output is on.
namespace Log {

void setVerbose(bool on);
bool verbose();
// Drops warnings and errors too: fuzzing feeds loaders millions of broken files.
void setSilent(bool on);

void error(const std::string& line);
void warning(const std::string& line);
void diagnostic(const std::string& line);

// Builds a diagnostic only when it will be shown: Log::diag() << "x " << x;
class DiagLine {
public:
    DiagLine();
    ~DiagLine();
    template <typename T>
    DiagLine& operator<<(const T& value) {
        if (enabled_) stream_ << value;
        return *this;
    }

private:
    bool enabled_;
    std::ostringstream stream_;
};

inline DiagLine diag() { return DiagLine(); }

}  // namespace Log
