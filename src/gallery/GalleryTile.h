#pragma once

#include "gui/Widget.h"
#include "media/Color.h"

#include <functional>
#include <string>

class Font;
class Sound;

// A flat clickable tile of the content gallery: a caption, an optional second
// line, hover and press shading, and the menu button sounds.
class GalleryTile : public Widget {
public:
    GalleryTile(WidgetRect rect, std::string caption, Font* font, std::function<void()> onClick);

    void draw(Graphics* g, ScreenBase* screen) override;
    void onMouseDown(MouseEvent* event) override;
    void onMouseUp(MouseEvent* event) override;
    void onMouseEnter() override;
    void onMouseLeave() override;

    void setDetail(std::string detail, Font* font) {
        detail_ = std::move(detail);
        detailFont_ = font;
    }
    void setColors(Color base, Color accent) {
        base_ = base;
        accent_ = accent;
    }
    // The largest the caption may be drawn: a row of tiles shares one size.
    void setCaptionScale(float scale) { captionScale_ = scale; }
    // The scale at which the caption fills the tile (at most 1).
    float captionFit() const;
    // Selected tab, or a sound that is playing.
    void setHighlighted(bool on) { highlighted_ = on; }
    // Hover and click sounds; either may be null or silent.
    void setSounds(Sound* hover, Sound* click) {
        hoverSound_ = hover;
        clickSound_ = click;
    }

private:
    static void drawFitted(Graphics* g, Font* font, const std::string& text, const WidgetRect& box, Color color,
                           float maxScale = 1.0f);
    static float fit(Font* font, const std::string& text, const WidgetRect& box);

    std::string caption_;
    std::string detail_;
    Font* font_;
    Font* detailFont_ = nullptr;
    std::function<void()> onClick_;
    Color base_{46, 58, 84};
    Color accent_{240, 196, 92};
    Sound* hoverSound_ = nullptr;
    Sound* clickSound_ = nullptr;
    bool hovered_ = false;
    bool pressed_ = false;
    bool highlighted_ = false;
    float captionScale_ = 1.0f;
};
