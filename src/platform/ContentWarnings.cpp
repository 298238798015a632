/*
 * Formats and reports content problems: warn builds its text through describe and hands it to
 * note, which prints each distinct "file: text" line once per run, while refuse prints an error
 * line every time. Both pass the same pair to the listener set by setListener. The listener is
 * copied under the lock and called after the lock is released, so it may call these functions
 * itself.
 */
#include "platform/ContentWarnings.h"

#include "platform/Log.h"

#include <mutex>
#include <set>
#include <utility>

namespace ContentWarnings {

namespace {

// Process-wide like the log it writes to: "once per run" is about this
// process's standard error, which loaders on any thread reach.
std::mutex guard;
std::set<std::string>& shown() {
    static std::set<std::string> lines;
    return lines;
}
Listener& listener() {
    static Listener current;
    return current;
}

std::string shownValue(const std::string& value) {
    if (value.size() <= SHOWN_VALUE) return value;
    // A 50-byte value keeps its first 40 bytes, followed by "...(50 bytes)".
    return value.substr(0, SHOWN_VALUE) + "...(" + std::to_string(value.size()) + " bytes)";
}

}  // namespace

std::string describe(const std::string& element, const std::string& attribute, const std::string& value,
                     const std::string& instead) {
    std::string text = element;
    // With no attribute only the element is named, as in "item: <instead>".
    if (!attribute.empty()) text += " " + attribute + "=\"" + shownValue(value) + "\"";
    return text + ": " + instead;
}

void warn(const std::string& file, const std::string& element, const std::string& attribute, const std::string& value,
          const std::string& instead) {
    note(file, describe(element, attribute, value, instead));
}

void note(const std::string& file, const std::string& what) {
    Listener call;
    {
        std::lock_guard<std::mutex> lock(guard);
        call = listener();
        // The key is the whole printed line, so the same text for another file is shown again.
        if (!shown().insert(file + ": " + what).second) return;
    }
    Log::warning(file + ": " + what);
    if (call) call(file, what);
}

void refuse(const std::string& file, const std::string& what) {
    Listener call;
    {
        std::lock_guard<std::mutex> lock(guard);
        call = listener();
    }
    Log::error(file + ": " + what);
    if (call) call(file, what);
}

void setListener(Listener next) {
    std::lock_guard<std::mutex> lock(guard);
    listener() = std::move(next);
}

void forgetShown() {
    std::lock_guard<std::mutex> lock(guard);
    shown().clear();
}

}  // namespace ContentWarnings
