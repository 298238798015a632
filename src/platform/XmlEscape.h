#pragma once

#include <string>

// Text made safe for a double-quoted XML attribute; every other byte passes
// through unchanged (the game's texts are Latin-1 bytes, not UTF-8).
std::string xmlEscaped(const std::string& text);
