/*
 * Holds one scene object's record, position, picture and drawer. Attributes arrive by name through
 * setAttribute, which keeps the record and the derived name, texture and position in step. Hit
 * tests use the picture's box and its pixel alpha. Update, advance and draw pass through to the
 * current drawer, and textures go to the scene's resource manager when a screen is attached.
 */
#include "scene/SceneObject.h"

#include "gui/ScreenBase.h"
#include "media/GLTexture.h"
#include "media/ResourceManager.h"
#include "media/SDLSurfaceImage.h"
#include "platform/TextNumbers.h"
#include "scene/Scene.h"
#include "scene/SceneObjectDrawer.h"

SceneObject::SceneObject(std::int32_t type) : type_(type) {}

SceneObject::~SceneObject() = default;

void SceneObject::onMouseDown(int /*x*/, int /*y*/, int /*button*/) { onClicked(); }

void SceneObject::onMousePressed(int /*x*/, int /*y*/) { onClicked(); }

bool SceneObject::containsPoint(int x, int y) const {
    if (!image_) return false;
    // Wider arithmetic keeps x - x_ from overflowing at the ends of int. The box runs from x_ to
    // x_ + width, right edge excluded.
    const long long dx = static_cast<long long>(x) - x_, dy = static_cast<long long>(y) - y_;
    return dx >= 0 && dx < image_->imageWidth() && dy >= 0 && dy < image_->imageHeight();
}

bool SceneObject::opaqueAt(int x, int y) const {
    if (!containsPoint(x, y)) return false;
    const SDLSurfaceImage* pixels = image_->getImage();
    // Without decoded pixels, no point counts as opaque.
    if (!pixels) return false;
    return pixels->getPixel(x - x_, y - y_).a >= HIT_ALPHA;
}

bool SceneObject::hitTest(int x, int y) const { return opaqueAt(x, y); }

void SceneObject::setPosition(int x, int y) {
    x_ = x;
    y_ = y;
}

void SceneObject::setAttribute(const std::string& name, const std::string& value) {
    if (name == "imgPath") {
        imagePath_ = value;
        return;
    }
    // Names the record rejects change nothing here either.
    if (!attributes_.set(name, value)) return;
    if (name == "name") {
        name_ = value;
    } else if (name == "image") {
        // imgPath must be set before image, since the texture path is built from it; the loader
        // sends it first.
        if (resolver_) setImage(std::make_unique<GLTexture>(*resolver_, imagePath_ + value, nullptr));
    } else if (name == "x") {
        x_ = truncatedToInt(attributes_.x);
    } else if (name == "y") {
        y_ = truncatedToInt(attributes_.y);
    }
}

void SceneObject::update() {
    // Drawers retired during the last frame are destroyed here, after their calls have returned.
    retiredDrawers_.clear();
    if (drawer_) drawer_->update();
}

void SceneObject::advance(float dt) {
    if (drawer_) drawer_->advance(dt);
}

void SceneObject::draw(Graphics* g) {
    if (visible_ && drawer_) drawer_->draw(g);
}

void SceneObject::setDrawer(std::unique_ptr<SceneObjectDrawer> drawer) { attachDrawer(std::move(drawer)); }

void SceneObject::attachDrawer(std::unique_ptr<SceneObjectDrawer> drawer) {
    // A drawer may replace itself from its own code (the pick-up effect ends
    // by removing itself): it is never called again, and destroyed at the
    // next update, once it has returned.
    if (drawer_) retiredDrawers_.push_back(std::move(drawer_));
    drawer_ = std::move(drawer);
    if (drawer_) drawer_->attach(this);
}

void SceneObject::setImage(std::unique_ptr<Texture> texture) { image_ = keep(std::move(texture)); }

Texture* SceneObject::keep(std::unique_ptr<Texture> texture) {
    Texture* kept = texture.get();
    if (!kept) return nullptr;
    // With a screen, the resource manager owns the texture; otherwise the object keeps it. Either
    // way, the caller gets the raw pointer.
    ResourceManager* resources = scene_ ? scene_->resources() : nullptr;
    if (resources) resources->addTexture(std::move(texture));
    else ownTextures_.push_back(std::move(texture));
    return kept;
}

Color SceneObject::color() const {
    // Only the low eight bits of each component are used: 256 becomes 0 and -1 becomes 255.
    auto low = [](std::int32_t value) { return static_cast<std::uint8_t>(value & 0xFF); };
    return Color(low(attributes_.R), low(attributes_.G), low(attributes_.B), low(attributes_.A));
}
