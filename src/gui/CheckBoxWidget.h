#pragma once

#include "gui/Widget.h"

class CheckBoxListener;
class Sound;
class Texture;

// A box that flips between two pictures when pressed with any button and
// tells its listener. The on picture is drawn over the off one.
class CheckBoxWidget : public Widget {
public:
    // Sized to the off picture.
    CheckBoxWidget(CheckBoxListener* listener, int checkBoxId, Texture* off, Texture* on, bool checked);

    void draw(Graphics* g, ScreenBase* screen) override;
    void onMouseDown(MouseEvent* event) override;
    bool acceptsFocus() const override { return true; }

    // No notification.
    void setChecked(bool checked) { checked_ = checked; }
    bool isChecked() const { return checked_; }
    void setClickSound(Sound* sound) { clickSound_ = sound; }
    int checkBoxId() const { return checkBoxId_; }

protected:
    void toggle();

private:
    CheckBoxListener* listener_;
    int checkBoxId_;
    Texture* offImage_;
    Texture* onImage_;
    bool checked_;
    Sound* clickSound_ = nullptr;
};
