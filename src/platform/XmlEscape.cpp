/*
 * Escapes ampersands, double quotes and less-than signs for double-quoted XML attribute text, byte
 * by byte.
 */
#include "platform/XmlEscape.h"

std::string xmlEscaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '"') out += "&quot;";
        else if (c == '<') out += "&lt;";
        else out += c;
    }
    return out;
}
