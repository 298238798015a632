#include "play/MissingLetterGoalRenderer.h"

#include "platform/Log.h"
#include "scene/PickUpTarget.h"

#include <algorithm>
#include <cstdlib>

MissingLetterGoalRenderer::MissingLetterGoalRenderer(const GoalPanelContext& context) : StackedItemListGoalRenderer(context) {
    for (auto& [id, entry] : rows()) {
        entry.name = blankOneLetter(entry.name, [] { return std::rand(); });
        // What the row draws, blanks as "_" like every event value.
        std::string shown = entry.name;
        std::replace(shown.begin(), shown.end(), ' ', '_');
        Log::diag() << "event: list-name id=" << (entry.item ? entry.item->targetId() : id) << " text=" << shown;
    }
}

std::string MissingLetterGoalRenderer::blankOneLetter(const std::string& name, const std::function<int()>& random) {
    if (name.size() <= 2) return name;
    // Drawing until a letter comes up would never end without one.
    if (name.find_first_not_of(' ', 1) >= name.size() - 1) return name;
    const int inner = static_cast<int>(name.size()) - 2;
    std::size_t p = 0;
    do {
        p = 1 + static_cast<std::size_t>(static_cast<unsigned>(random()) % static_cast<unsigned>(inner));
    } while (name[p] == ' ');
    std::string blanked = name;
    // An underscore: a blank space would read as two words.
    blanked[p] = BLANK;
    return blanked;
}
