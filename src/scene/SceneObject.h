#pragma once

#include "media/Color.h"
#include "platform/Layout.h"
#include "scene/ClassKeys.h"
#include "scene/ItemAttributes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ContentResolver;
class Graphics;
class Scene;
class SceneObjectDrawer;
class Texture;

// Anything placed in a scene: its flags, name, class code, id and position,
// the record it was read from, its picture and the drawer that shows it.
class SceneObject {
public:
    // Alpha from which a picture's pixel takes clicks. An item's drawn outline
    // is where its coverage passes one half; the JPEG alpha companions leave a
    // faint fringe of light alpha around every item that must not catch clicks.
    static constexpr int HIT_ALPHA = 128;

    explicit SceneObject(std::int32_t type = ClassKey::PLAIN);
    virtual ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    virtual void onMouseDown(int x, int y, int button);
    virtual void onMousePressed(int x, int y);
    virtual void onMouseUp(int /*x*/, int /*y*/, int /*button*/) {}
    virtual void onMouseReleased(int /*x*/, int /*y*/) {}
    virtual void onMouseEnter() {}
    virtual void onMouseLeave() {}
    // Pixel-exact: inside the picture's box and on a pixel of at least HIT_ALPHA.
    virtual bool hitTest(int x, int y) const;
    // A target also takes clicks near it and in its holes (ItemReach); the
    // list gives it those unless another object's paint above it is there.
    virtual bool reaches(int x, int y) const { return hitTest(x, y); }
    // A target that can still be found: its own paint is never taken by a neighbour's reach.
    virtual bool isLiveTarget() const { return false; }
    // Inside the picture's own size (not the padded texture's) at the position.
    virtual bool containsPoint(int x, int y) const;
    // Applies one attribute of the object's <Item>; "image" loads the picture.
    virtual void setAttribute(const std::string& name, const std::string& value);
    virtual void update();
    virtual void advance(float dt);
    virtual void draw(Graphics* g);
    // Replaces the current drawer (destroyed at the next update); null leaves none.
    virtual void setDrawer(std::unique_ptr<SceneObjectDrawer> drawer);
    virtual void onPickUpFinished(bool /*aborted*/) {}
    // which 0: the found goal, 1: the collected goal.
    virtual void assignGoal(int /*which*/, std::int32_t /*goalId*/) {}
    virtual void onLoaded() {}
    virtual void onClicked() {}

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    const std::string& name() const { return name_; }
    std::int32_t type() const { return type_; }
    // The object's position among the file's items.
    std::int32_t id() const { return id_; }
    void setId(std::int32_t id) { id_ = id; }
    int x() const { return x_; }
    int y() const { return y_; }
    void setPosition(int x, int y);

    SceneObjectDrawer* drawer() const { return drawer_.get(); }
    // Null until an image attribute is read: such an object is never hit.
    Texture* image() const { return image_; }
    // The screen's resource manager keeps the picture once the scene has a
    // screen (it unloads and reloads it with the screen's other textures);
    // before that the object keeps it itself.
    void setImage(std::unique_ptr<Texture> texture);
    const std::string& imagePath() const { return imagePath_; }
    Scene* scene() const { return scene_; }
    void setScene(Scene* scene) { scene_ = scene; }
    // Where the object's pictures are found; without one it has none.
    void setResolver(const ContentResolver* resolver) { resolver_ = resolver; }
    const ContentResolver* resolver() const { return resolver_; }
    const ItemAttributes& attributes() const { return attributes_; }
    ItemAttributes& attributes() { return attributes_; }
    // Layer as the list sorts it.
    void setLayer(std::int32_t layer) { attributes_.layer = layer; }
    std::int32_t pickedUp() const { return pickedUp_; }
    void setPickedUp(std::int32_t pickedUp) { pickedUp_ = pickedUp; }
    // The tint from the record, each component's low 8 bits.
    Color color() const;

protected:
    // The pixel-exact test on a point in the picture's own (unmirrored) space.
    bool opaqueAt(int x, int y) const;
    // The same on a point of the mirrored scene. A mirrored drawing shows
    // screen column c at 1023 - c (row r at 767 - r), so a click tests
    // exactly the pixel it lands on.
    bool opaqueAtMirrored(int x, int y, bool mirrorX, bool mirrorY) const {
        return opaqueAt(mirrorX ? Layout::WIDTH - 1 - x : x, mirrorY ? Layout::HEIGHT - 1 - y : y);
    }
    // Where a picture the object made goes: to the screen's resource manager
    // or into the object's own keeping. Returns the texture.
    Texture* keep(std::unique_ptr<Texture> texture);
    void attachDrawer(std::unique_ptr<SceneObjectDrawer> drawer);

private:
    bool visible_ = true;
    bool enabled_ = true;
    std::string name_;
    std::int32_t type_;
    std::int32_t id_ = 0;
    int x_ = 0;
    int y_ = 0;
    std::unique_ptr<SceneObjectDrawer> drawer_;
    std::vector<std::unique_ptr<SceneObjectDrawer>> retiredDrawers_;
    Texture* image_ = nullptr;
    std::string imagePath_;
    const ContentResolver* resolver_ = nullptr;
    Scene* scene_ = nullptr;
    ItemAttributes attributes_;
    std::int32_t pickedUp_ = 0;
    // Pictures no resource manager has taken.
    std::vector<std::unique_ptr<Texture>> ownTextures_;
};
