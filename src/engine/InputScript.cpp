/*
 * Turns script text into ScriptCommand records, one for each line that is neither blank nor a
 * comment, checking each command's arguments as it goes. parse stops at the first bad line and
 * names it by number, keeping the commands read before it; load reads a whole file and hands its
 * text to parse. The helpers read one whitespace-separated word at a time from a line's stream, or
 * take what is left of the line as text.
 */
#include "engine/InputScript.h"

#include "platform/KeyMap.h"
#include "platform/Utf8.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Accepts the next word only if strtol consumes all of it: "12" gives 12, while "12ms" or no word
// at all gives false and leaves value as it was.
bool readInt(std::istringstream& in, int& value) {
    std::string word;
    if (!(in >> word)) return false;
    char* end = nullptr;
    const long parsed = std::strtol(word.c_str(), &end, 10);
    if (*end != '\0') return false;
    value = static_cast<int>(parsed);
    return true;
}

bool readButton(std::istringstream& in, int& button) {
    std::string word;
    // With no word the caller's button stays, which ScriptCommand starts at 1; a word that is not
    // a button name is an error.
    if (!(in >> word)) return true;  // left by default
    if (word == "left") button = 1;
    else if (word == "middle") button = 2;
    else if (word == "right") button = 3;
    else return false;
    return true;
}

// The rest of the line after its leading blanks and tabs, inner and trailing spaces kept, so "type
// hello world" gives "hello world".
std::string restOfLine(std::istringstream& in) {
    std::string rest;
    std::getline(in, rest);
    const std::size_t start = rest.find_first_not_of(" \t");
    return start == std::string::npos ? "" : rest.substr(start);
}

// "U+0020" stands for the one character a line cannot show.
std::string codePointText(const std::string& text) {
    // Only "U+" followed by 4 to 6 more characters is tried as a code point, so "U+0020" becomes
    // one space encoded as UTF-8; anything else, including 0 or a value above 0x10FFFF, comes back
    // unchanged as literal text.
    if (text.size() < 6 || text.size() > 8 || text.compare(0, 2, "U+") != 0) return text;
    char* end = nullptr;
    const long code = std::strtol(text.c_str() + 2, &end, 16);
    if (*end != '\0' || code <= 0 || code > 0x10FFFF) return text;
    return Utf8::encode(static_cast<int>(code));
}

}  // namespace

bool InputScript::parse(const std::string& text, std::vector<ScriptCommand>& commands, std::string& error) {
    commands.clear();
    std::istringstream lines(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(lines, raw)) {
        ++lineNumber;
        // Removes the carriage return that a Windows line ending leaves at the end of the line
        // after getline.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const std::size_t start = raw.find_first_not_of(" \t");
        // Blank lines and lines whose first non-blank character is "#" make no command but still
        // advance lineNumber, so error numbers match the file.
        if (start == std::string::npos || raw[start] == '#') continue;
        std::istringstream in(raw.substr(start));
        std::string word;
        in >> word;
        ScriptCommand command;
        command.line = lineNumber;
        // Sets error to "LINE: problem" and returns false, so each branch can end the whole parse
        // with return fail(...).
        auto fail = [&](const std::string& problem) {
            error = std::to_string(lineNumber) + ": " + problem;
            return false;
        };
        if (word == "wait" || word == "frames") {
            command.kind = word == "wait" ? ScriptCommand::WAIT : ScriptCommand::FRAMES;
            if (!readInt(in, command.amount) || command.amount < 0) return fail(word + " needs a count of 0 or more");
        } else if (word == "step") {
            command.kind = ScriptCommand::STEP;
            if (!readInt(in, command.amount) || command.amount < 0 || command.amount > 60000)
                return fail("step needs milliseconds from 1 to 60000, or 0 for --fixed-step's");
        } else if (word == "move" || word == "down" || word == "up" || word == "click") {
            command.kind = word == "move"   ? ScriptCommand::MOVE
                           : word == "down" ? ScriptCommand::DOWN
                           : word == "up"   ? ScriptCommand::UP
                                            : ScriptCommand::CLICK;
            if (!readInt(in, command.x) || !readInt(in, command.y)) return fail(word + " needs X Y");
            // move takes no button word; down, up and click take an optional one.
            if (command.kind != ScriptCommand::MOVE && !readButton(in, command.button))
                return fail("button must be left, right or middle");
        } else if (word == "key" || word == "keydown" || word == "keyup") {
            command.kind = word == "key"       ? ScriptCommand::KEY
                           : word == "keydown" ? ScriptCommand::KEY_DOWN
                                               : ScriptCommand::KEY_UP;
            std::string name;
            if (!(in >> name)) return fail(word + " needs a key name");
            command.key = KeyMap::keyFromName(name.c_str());
            // keyFromName returning 0 is taken as an unknown name.
            if (command.key == 0) return fail("unknown key '" + name + "'");
            command.text = codePointText(restOfLine(in));
            // A printable key types itself unless told otherwise.
            if (command.text.empty() && name.size() == 1) command.text = name;
        } else if (word == "type") {
            command.kind = ScriptCommand::TYPE;
            command.text = restOfLine(in);
            if (command.text.empty()) return fail("type needs text");
        } else if (word == "screenshot") {
            command.kind = ScriptCommand::SCREENSHOT;
            command.text = restOfLine(in);
            if (command.text.empty()) return fail("screenshot needs a path");
        } else if (word == "quit") {
            command.kind = ScriptCommand::QUIT;
        } else if (word == "pointer") {
            command.kind = ScriptCommand::POINTER;
        } else {
            return fail("unknown command '" + word + "'");
        }
        // Only a line that parsed completely is appended, with its line number kept on the
        // command.
        commands.push_back(command);
    }
    return true;
}

bool InputScript::load(const std::string& path, std::vector<ScriptCommand>& commands, std::string& error) {
    // Binary mode keeps the bytes as they are; parse removes the carriage returns itself.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the file";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str(), commands, error);
}
