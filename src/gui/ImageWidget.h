#pragma once

#include "gui/Widget.h"
#include "media/Color.h"

class Texture;

// A picture; owners fade it through the alpha of its colour.
class ImageWidget : public Widget {
public:
    // Sized to the picture unless noSize.
    ImageWidget(Texture* image, int x, int y, bool noSize = false);

    void draw(Graphics* g, ScreenBase* screen) override;

    Color& colour() { return colour_; }
    void setColour(Color colour) { colour_ = colour; }
    Texture* image() const { return image_; }
    void setImage(Texture* image) { image_ = image; }

private:
    Color colour_ = Color::white();
    Texture* image_;
};
