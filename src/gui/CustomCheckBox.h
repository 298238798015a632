#pragma once

#include "gui/CheckBoxWidget.h"

// The game's check box: only the left button flips it.
class CustomCheckBox : public CheckBoxWidget {
public:
    using CheckBoxWidget::CheckBoxWidget;

    void onMouseDown(MouseEvent* event) override;
};
