#pragma once

#include <string>
#include <vector>

// The doctor's story told around the scenes of a normal game: which page
// opens over a scene at a catalogue position, and which follows its results.
// Each page is a dialog of its own id, which its closing is known by.
struct StoryPage {
    enum class When { BEFORE_PLAY, AFTER_RESULTS };
    int position;
    When when;
    const char* labelKey;
    int dialogId;
    // Before play: only when the scene starts afresh, not when it is taken up.
    bool freshStartOnly;
};

namespace SceneStory {

const std::vector<StoryPage>& pages();
// The page shown before play at this position; null for none.
const StoryPage* before(int position, bool freshStart);
const StoryPage* afterResults(int position);
// The page of this dialog id; null when the id is no story page's.
const StoryPage* byDialog(int dialogId);

// The tutorial's label of a mechanic, empty for none. speedMatchingList:
// speed matching plays its list variant (timed normal play).
std::string tutorialKey(int mechanic, bool speedMatchingList, bool timeFight);

}  // namespace SceneStory
