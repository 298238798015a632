#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class Scene;
class SceneObject;

// The scene's objects: owned by id, kept in drawing order, tested for hits
// from the top and sent the mouse.
class SceneObjectList {
public:
    explicit SceneObjectList(Scene* scene);
    ~SceneObjectList();
    SceneObjectList(const SceneObjectList&) = delete;
    SceneObjectList& operator=(const SceneObjectList&) = delete;

    // Appends the object; null, or an id already taken, is refused. Returns
    // the object kept, or null.
    SceneObject* add(std::unique_ptr<SceneObject> object);
    // Ascending layer, equal layers by ascending id: later items of a layer cover earlier ones.
    void sortByLayer();
    SceneObject* findById(std::int32_t id) const;
    // What takes a click at the point: the topmost target above the topmost
    // paint there that reaches the point (its filled outline or near its
    // paint), else the object painted there; or null.
    SceneObject* objectAt(int x, int y) const;
    // The point nearest (x, y), within maxDistance on either axis, where a
    // click takes the object; false when there is none.
    bool nearestPointTaking(const SceneObject* object, int& x, int& y, int maxDistance) const;

    // Nothing of these while inactive.
    void mouseDown(int x, int y, int button);
    void mouseUp(int x, int y, int button);
    void mouseMove(int x, int y);

    const std::vector<SceneObject*>& objects() const { return objects_; }
    std::size_t size() const { return objects_.size(); }
    bool isActive() const { return active_; }
    void setActive(bool active) { active_ = active; }
    SceneObject* hovered() const { return hovered_; }

private:
    Scene* scene_;
    bool active_ = true;
    std::vector<SceneObject*> objects_;
    std::map<std::int32_t, std::unique_ptr<SceneObject>> byId_;
    SceneObject* hovered_ = nullptr;
};
