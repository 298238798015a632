#include "scene/SceneObjectList.h"

#include "scene/Scene.h"
#include "scene/SceneObject.h"

#include <algorithm>

SceneObjectList::SceneObjectList(Scene* scene) : scene_(scene) {}

SceneObjectList::~SceneObjectList() = default;

SceneObject* SceneObjectList::add(std::unique_ptr<SceneObject> object) {
    if (!object || byId_.count(object->id())) return nullptr;
    SceneObject* kept = object.get();
    byId_.emplace(kept->id(), std::move(object));
    objects_.push_back(kept);
    return kept;
}

void SceneObjectList::sortByLayer() {
    std::sort(objects_.begin(), objects_.end(), [](const SceneObject* a, const SceneObject* b) {
        if (a->attributes().layer != b->attributes().layer) return a->attributes().layer < b->attributes().layer;
        return a->id() < b->id();
    });
}

SceneObject* SceneObjectList::findById(std::int32_t id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second.get();
}

SceneObject* SceneObjectList::objectAt(int x, int y) const {
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
        if ((*it)->hitTest(x, y)) return *it;
    return nullptr;
}

void SceneObjectList::mouseDown(int x, int y, int button) {
    if (!active_) return;
    SceneObject* object = objectAt(x, y);
    if (!object) return;
    object->onMouseDown(x, y, button);
    object->onMousePressed(x, y);
    if (scene_) scene_->onObjectClicked(object);
}

void SceneObjectList::mouseUp(int x, int y, int button) {
    if (!active_) return;
    SceneObject* object = objectAt(x, y);
    if (!object) return;
    object->onMouseUp(x, y, button);
    object->onMouseReleased(x, y);
}

void SceneObjectList::mouseMove(int x, int y) {
    if (!active_) return;
    SceneObject* object = objectAt(x, y);
    if (object == hovered_) return;
    if (hovered_) hovered_->onMouseLeave();
    hovered_ = object;
    if (hovered_) hovered_->onMouseEnter();
}
