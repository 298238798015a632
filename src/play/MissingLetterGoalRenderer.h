#pragma once

#include "play/StackedItemListGoalRenderer.h"

#include <functional>
#include <string>

// The list with one letter of every name blanked out.
class MissingLetterGoalRenderer : public StackedItemListGoalRenderer {
public:
    explicit MissingLetterGoalRenderer(const GoalPanelContext& context);

    static constexpr char BLANK = '_';
    // The name with one inner character that is not a space replaced by
    // BLANK, at 1 + random() % (length - 2). The first and last characters
    // stay; a name with no such character (two letters or fewer, or only
    // spaces inside) stays as it is.
    static std::string blankOneLetter(const std::string& name, const std::function<int()>& random);
};
