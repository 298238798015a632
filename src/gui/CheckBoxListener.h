#pragma once

// Told when a check box is clicked, with the box's id and its new state.
class CheckBoxListener {
public:
    virtual ~CheckBoxListener() = default;
    virtual void onCheckBoxChanged(int checkBoxId, bool checked) = 0;
};
