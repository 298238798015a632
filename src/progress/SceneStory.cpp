/*
 * Holds the fixed table of story pages and looks pages up by catalogue position and moment, or by
 * dialog id. Each lookup is a linear scan returning the first match or null. The returned pointers
 * point into a function-local static table, so they stay valid after the call. tutorialKey maps a
 * mechanic to its tutorial label key.
 */
#include "progress/SceneStory.h"

#include "progress/SceneMechanics.h"

namespace SceneStory {

const std::vector<StoryPage>& pages() {
    using W = StoryPage::When;
    // Built once on the first call. Position 0 has a page for each moment, and its before-play
    // page is the only fresh-start-only one.
    static const std::vector<StoryPage> table = {
        {0, W::BEFORE_PLAY, "STORY_01", 108, true},    {0, W::AFTER_RESULTS, "STORY_02", 109, false},
        {1, W::AFTER_RESULTS, "STORY_03", 110, false}, {4, W::BEFORE_PLAY, "STORY_06", 113, false},
        {6, W::BEFORE_PLAY, "STORY_05", 112, false},   {9, W::AFTER_RESULTS, "STORY_07", 114, false},
        {11, W::BEFORE_PLAY, "STORY_04", 111, false},
    };
    return table;
}

const StoryPage* before(int position, bool freshStart) {
    // First match wins; with freshStart false, position 0 finds nothing, because its only
    // before-play page is fresh-start-only.
    for (const StoryPage& page : pages())
        if (page.position == position && page.when == StoryPage::When::BEFORE_PLAY &&
            (freshStart || !page.freshStartOnly))
            return &page;
    return nullptr;
}

const StoryPage* afterResults(int position) {
    for (const StoryPage& page : pages())
        if (page.position == position && page.when == StoryPage::When::AFTER_RESULTS) return &page;
    return nullptr;
}

const StoryPage* byDialog(int dialogId) {
    for (const StoryPage& page : pages())
        if (page.dialogId == dialogId) return &page;
    return nullptr;
}

std::string tutorialKey(int mechanic, bool speedMatchingList, bool timeFight) {
    std::string key;
    switch (mechanic) {
    case Mechanic::SILHOUETTES: key = "TUTORIAL_SILHOUETTES"; break;
    case Mechanic::STACKED_LIST: key = "TUTORIAL_STACKEDLIST"; break;
    case Mechanic::MISSING_LETTER: key = "TUTORIAL_MISSING_LETTER"; break;
    case Mechanic::MEMORY: key = "TUTORIAL_MEMORY"; break;
    case Mechanic::DISTRACTION: key = "TUTORIAL_DISTRACTION"; break;
    // Speed matching reuses the stacked list's tutorial when it plays its list variant.
    case Mechanic::SPEED_MATCHING: key = speedMatchingList ? "TUTORIAL_STACKEDLIST" : "TUTORIAL_SPEED_MATCHING"; break;
    case Mechanic::FOCUS: key = "TUTORIAL_FOCUS"; break;
    case Mechanic::NEWSPAPER: key = "TUTORIAL_NEWSPAPERS"; break;
    // Unknown mechanics return empty at once, never with the _TIMEFIGHT suffix.
    default: return "";
    }
    // For example, MEMORY with timeFight gives TUTORIAL_MEMORY_TIMEFIGHT.
    return timeFight ? key + "_TIMEFIGHT" : key;
}

}  // namespace SceneStory
