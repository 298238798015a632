#pragma once

#include <functional>
#include <string>
#include <vector>

// Laying text out in lines, apart from any font or window: the game's fonts
// and the content checker wrap by the same rules.
class TextLayout {
public:
    // The pieces between separators, empty ones included, except an empty
    // piece after a trailing separator.
    static std::vector<std::string> splitText(const std::string& text, char separator);
    // Breaks at blanks so that each line fits maxWidth where it can, as
    // `width` measures a line; a word wider than maxWidth stays alone on its
    // line. Each line the text already breaks is wrapped by itself; lines are
    // joined by line feeds.
    static std::string wrapText(const std::string& text, int maxWidth,
                                const std::function<int(const std::string&)>& width);
};
