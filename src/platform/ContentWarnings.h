#pragma once

#include <functional>
#include <string>

// Problems in a content file, said the same way by the game and by the
// content checker. A value the game replaces with a safe one is a warning,
// "warning: <file>: <element> <attribute>="<value>": <what it does instead>",
// printed the first time the run meets it (not only with --verbose); a file
// that leaves nothing to play is an error line. A tool that gathers problems
// listens to both.
namespace ContentWarnings {

// Longer values are shown cut, so one absurd attribute cannot flood the terminal.
constexpr std::size_t SHOWN_VALUE = 40;

using Listener = std::function<void(const std::string& file, const std::string& what)>;

void warn(const std::string& file, const std::string& element, const std::string& attribute, const std::string& value,
          const std::string& instead);
// The same for a problem said in words of its own: "warning: <file>: <what>".
void note(const std::string& file, const std::string& what);
// Nothing to play in the file: one error line (each time: the caller stops there).
void refuse(const std::string& file, const std::string& what);

// Called with every warning and refusal besides the printed line; null for none.
void setListener(Listener listener);
// Forgets which warnings were printed, so tests can meet them again.
void forgetShown();

// The text after "<file>: " of a warning line.
std::string describe(const std::string& element, const std::string& attribute, const std::string& value,
                     const std::string& instead);

}  // namespace ContentWarnings
