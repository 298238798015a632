#include "media/Font.h"

std::vector<std::string> Font::splitText(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string::npos) break;
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // No trailing empty piece: "a\n" has one line, as "a" has.
    if (start < text.size() || pieces.empty()) pieces.push_back(text.substr(start));
    return pieces;
}

std::string Font::wrapText(const std::string& text, int maxWidth) {
    const std::vector<std::string> words = splitText(text, ' ');
    if (words.size() <= 1) return text;
    std::string result;
    bool firstLine = true;
    std::size_t next = 0;
    while (next < words.size()) {
        std::string line;
        std::size_t kept = 0;
        int wordsInLine = 0;
        // Checked before each word: the word that makes the line too wide ends
        // it. A line always takes its first word, even with a negative width.
        while (next < words.size() && (wordsInLine == 0 || getTextWidth(line) <= maxWidth)) {
            kept = line.size();
            if (wordsInLine > 0) line += ' ';
            line += words[next++];
            ++wordsInLine;
        }
        if (wordsInLine > 1 && getTextWidth(line) > maxWidth) {
            line.resize(kept);
            --next;
        }
        if (!firstLine) result += '\n';
        firstLine = false;
        result += line;
    }
    return result;
}

void Font::drawTextInRect(Graphics* g, const WidgetRect& rect, const std::string& text, Color color, int hAlign,
                          int vAlign, bool wrap) {
    const std::string laidOut = wrap ? wrapText(text, rect.width) : text;
    const std::vector<std::string> lines = splitText(laidOut, '\n');
    const int blockHeight = lineHeight_ * static_cast<int>(lines.size());
    int top = rect.y;
    if (vAlign == ALIGN_CENTER) top = (rect.height - blockHeight) / 2 + rect.y;
    else if (vAlign == ALIGN_BOTTOM) top = rect.y + rect.height - blockHeight;
    for (const std::string& line : lines) {
        const int width = getTextWidth(line);
        int left = rect.x;
        if (hAlign == ALIGN_RIGHT) left = rect.x + rect.width - width;
        else if (hAlign == ALIGN_CENTER) left = (rect.width - width) / 2 + rect.x;
        drawText(g, left, top, line, color);
        top += lineHeight_;
    }
}
