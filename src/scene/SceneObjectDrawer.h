#pragma once

#include <cstdint>

class Graphics;
class SceneObject;

// Draws one scene object: the plain drawer, and the base of every other way
// of drawing one (mirrored, sprite strip, keyframed, picked up).
class SceneObjectDrawer {
public:
    static constexpr std::int32_t KIND_PLAIN = 0;
    static constexpr std::int32_t KIND_ANIMATED = 5;

    SceneObjectDrawer() = default;
    virtual ~SceneObjectDrawer() = default;
    SceneObjectDrawer(const SceneObjectDrawer&) = delete;
    SceneObjectDrawer& operator=(const SceneObjectDrawer&) = delete;

    // The object's picture at its position in its tint; nothing without
    // object or picture.
    virtual void draw(Graphics* g);
    virtual void update() {}
    virtual void advance(float /*dt*/) {}
    virtual void onAttached() {}
    virtual std::int32_t kind() const { return KIND_PLAIN; }

    // Stores the object, then calls onAttached().
    void attach(SceneObject* object);
    SceneObject* object() const { return object_; }

private:
    SceneObject* object_ = nullptr;
};
