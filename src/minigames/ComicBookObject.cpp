/*
 * A comic-book minigame piece, as a widget. It hit-tests on its image's opaque pixels, outlines
 * itself on hover, and reports a left click on an opaque, pickable pixel to the minigame. Glides
 * and flashes run as Action objects kept in actions_ that write straight into posX_, posY_ and the
 * outline fields. update advances these actions, removes the finished ones, and keeps the widget's
 * position in step with posX_ and posY_ until a glide has placed the piece. onActionFinished
 * handles the end of each action by its id.
 */
#include "minigames/ComicBookObject.h"

#include "anim/ActionDelay.h"
#include "anim/ActionSequence.h"
#include "anim/ParalelAction.h"
#include "anim/RelIncrementator.h"
#include "anim/Setter.h"
#include "engine/InputEvents.h"
#include "media/Graphics.h"
#include "media/ResourceHandles.h"
#include "media/SDLSurfaceImage.h"
#include "media/Sound.h"
#include "media/Texture.h"
#include "minigames/MgComicBook.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace {

void play(Sound* sound) {
    if (sound) sound->playSound();
}

}  // namespace

ComicBookObject::ComicBookObject(MgComicBook* minigame, Texture* image, int x, int y, int majorGroupID,
                                 int minorGroupID)
    : Widget(WidgetRect{x, y, 0, image ? image->imageWidth() : 0, image ? image->imageHeight() : 0}), posX_(x),
      posY_(y), majorGroupID_(majorGroupID), minorGroupID_(minorGroupID), image_(image), minigame_(minigame) {}

// The glide actions hold pointers to posX_ and posY_, so the actions go first.
ComicBookObject::~ComicBookObject() {
    // The actions point at this piece's fields.
    actions_.clear();
}

// Uses the same coordinates as posX_ and posY_. A missing image, a point outside the image, or a
// transparent pixel all give false.
bool ComicBookObject::opaqueAt(int x, int y) const {
    if (!image_ || !image_->getImage()) return false;
    const int px = x - posX_, py = y - posY_;
    if (px < 0 || py < 0 || px >= image_->imageWidth() || py >= image_->imageHeight()) return false;
    return image_->getImage()->getPixel(px, py).a > 0;
}

// A point must be both inside the bounds and opaque.
bool ComicBookObject::hitTest(int x, int y) { return Widget::hitTest(x, y) && opaqueAt(x, y); }

void ComicBookObject::onMouseEnter() {
    // Pieces with a major group of 0 or less, and taken pieces, never light up.
    if (majorGroupID_ <= 0 || taken_) return;
    outlineColour_ = Color::white();
    outlined_ = true;
    play(Res::SFX_MG_COMIC_HOVER);
}

void ComicBookObject::onMouseLeave() {
    if (taken_) return;
    outlineColour_ = Color::white();
    outlined_ = false;
}

void ComicBookObject::onMouseDown(MouseEvent* event) {
    if (!(event->buttons & MouseEvent::BUTTON_LEFT) || taken_) return;
    play(Res::SFX_MG_COMIC_CLICKED);
    // The click sound plays on any left click of a piece that is not taken, even when nothing is
    // picked.
    if (opaqueAt(event->x, event->y) && pickable() && minigame_) minigame_->onPiecePicked(this);
}

// The action is stored before it starts, so it is already in actions_ while it runs.
void ComicBookObject::startAction(std::unique_ptr<Action> action, int id) {
    Action* started = action.get();
    actions_.push_back(std::move(action));
    started->start(this, id);
}

// Clears every highlight; once taken, the piece ignores hover, leave and clicks.
void ComicBookObject::take() {
    taken_ = true;
    selected_ = false;
    outlined_ = false;
    outlineColour_ = Color::white();
    outlineWidth_ = 1;
}

void ComicBookObject::moveTo(int x, int y) {
    targetX_ = x;
    targetY_ = y;
    const double dx = static_cast<double>(x) - posX_, dy = static_cast<double>(y) - posY_;
    // One millisecond per pixel of distance, capped at MAX_GLIDE_MS. Example: 300 right and 400
    // down makes 500 ms if the cap allows.
    const int ms = static_cast<int>(std::min<double>(std::sqrt(dx * dx + dy * dy), MAX_GLIDE_MS));
    auto glide = std::make_unique<ParalelAction>();
    glide->add(std::make_unique<RelIncrementator<int>>(Duration(ms), &posX_, x - posX_));
    glide->add(std::make_unique<RelIncrementator<int>>(Duration(ms), &posY_, y - posY_));
    startAction(std::move(glide), ACTION_MOVE);
}

// A red 2-pixel outline lasts FLASH_MS through a delay-only action, and onActionFinished restores
// it.
void ComicBookObject::flash() {
    outlined_ = true;
    outlineColour_ = Color(255, 0, 0, 255);
    outlineWidth_ = 2;
    auto wait = std::make_unique<ActionSequence>();
    wait->add(std::make_unique<ActionDelay>(Duration(FLASH_MS)));
    startAction(std::move(wait), ACTION_FLASH);
}

void ComicBookObject::onActionFinished(int id) {
    if (id == ACTION_MOVE) {
        placed_ = true;
        outlined_ = false;
        // From here on update no longer moves the widget, so its bounds are set once at the final
        // place.
        setBounds(posX_, posY_, 0, 0);
        Log::diag() << "event: placed major=" << majorGroupID_ << " minor=" << minorGroupID_ << " x=" << posX_
                    << " y=" << posY_;
    } else if (id == ACTION_FLASH) {
        outlined_ = false;
        outlineColour_ = Color::white();
        outlineWidth_ = 1;
    }
}

void ComicBookObject::update(int ms, ScreenBase* /*screen*/) {
    // By index: a finishing action may start another.
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (actions_[i]->isRunning()) actions_[i]->advance(ms);
    std::erase_if(actions_, [](const std::unique_ptr<Action>& action) { return !action->isRunning(); });
    // Until a glide has placed the piece, the widget follows the animated fields every frame.
    if (!placed_) setPosition(posX_, posY_);
}

void ComicBookObject::draw(Graphics* g, ScreenBase* /*screen*/) {
    if (!image_) return;
    // A selected piece is drawn half-transparent.
    g->drawImage(0, 0, image_, selected_ ? Color(255, 255, 255, 128) : Color::white());
    if (outlined_) g->drawOutline(0, 0, image_, outlineColour_, outlineWidth_, 0.8f);
}

// Tests up to 81 points on a 9 by 9 grid, stepped in tenths of the size and taken ring by ring
// from the centre. It returns the first point that hits this piece and none of the pieces above
// it. Example: a 100 by 60 piece at (0, 0) tries (50, 30) first, then x 40 to 60 and y 24 to 36.
bool ComicBookObject::clickPoint(const std::vector<ComicBookObject*>& above, int& x, int& y) {
    const WidgetRect& r = getRect();
    // From the centre outwards, so the point lies well inside the piece.
    for (int ring = 0; ring <= 4; ++ring)
        for (int sx = -ring; sx <= ring; ++sx)
            for (int sy = -ring; sy <= ring; ++sy) {
                if (std::max(std::abs(sx), std::abs(sy)) != ring) continue;
                const int px = r.x + r.width / 2 + sx * r.width / 10, py = r.y + r.height / 2 + sy * r.height / 10;
                if (!hitTest(px, py)) continue;
                if (std::any_of(above.begin(), above.end(), [&](ComicBookObject* o) { return o->hitTest(px, py); }))
                    continue;
                x = px;
                y = py;
                return true;
            }
    // Every grid point was transparent or covered.
    return false;
}
