#include "media/TextLayout.h"

std::vector<std::string> TextLayout::splitText(const std::string& text, char separator) {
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

std::string TextLayout::wrapText(const std::string& text, int maxWidth,
                                 const std::function<int(const std::string&)>& width) {
    // Lines the text breaks itself are wrapped each on its own: measured
    // together, a short last line would be pushed over by the ones above it.
    if (text.find('\n') != std::string::npos) {
        std::string result;
        std::size_t start = 0;
        while (true) {
            const std::size_t at = text.find('\n', start);
            result +=
                wrapText(text.substr(start, at == std::string::npos ? std::string::npos : at - start), maxWidth, width);
            if (at == std::string::npos) break;
            result += '\n';
            start = at + 1;
        }
        return result;
    }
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
        while (next < words.size() && (wordsInLine == 0 || width(line) <= maxWidth)) {
            kept = line.size();
            if (wordsInLine > 0) line += ' ';
            line += words[next++];
            ++wordsInLine;
        }
        if (wordsInLine > 1 && width(line) > maxWidth) {
            line.resize(kept);
            --next;
        }
        if (!firstLine) result += '\n';
        firstLine = false;
        result += line;
    }
    return result;
}
