#include "play/MissingLetterGoalRenderer.h"

#include "platform/Log.h"
#include "scene/PickUpTarget.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

MissingLetterGoalRenderer::MissingLetterGoalRenderer(const GoalPanelContext& context)
    : StackedItemListGoalRenderer(context) {
    for (auto& [id, entry] : rows()) {
        entry.name = blankOneLetter(entry.name, [] { return std::rand(); });
        // What the row draws, blanks as "_" like every event value.
        std::string shown = entry.name;
        std::replace(shown.begin(), shown.end(), ' ', '_');
        Log::diag() << "event: list-name id=" << (entry.item ? entry.item->targetId() : id) << " text=" << shown;
    }
}

namespace {

// Names are Latin-1 bytes: the accented letters (0xC0 to 0xFF, less the
// multiplication and division signs) count as letters as much as A to Z.
bool isLetter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 128) return std::isalpha(byte) != 0;
    return byte >= 0xC0 && byte != 0xD7 && byte != 0xF7;
}

}  // namespace

std::string MissingLetterGoalRenderer::blankOneLetter(const std::string& name, const std::function<int()>& random) {
    if (name.size() <= 2) return name;
    // Drawing until a letter comes up would never end without one.
    if (std::none_of(name.begin() + 1, name.end() - 1, isLetter)) return name;
    const int inner = static_cast<int>(name.size()) - 2;
    std::size_t p = 0;
    do {
        p = 1 + static_cast<std::size_t>(static_cast<unsigned>(random()) % static_cast<unsigned>(inner));
    } while (!isLetter(name[p]));
    std::string blanked = name;
    // An underscore: a blank space would read as two words.
    blanked[p] = BLANK;
    return blanked;
}
