/*
 * Owns each scene object in a map by id and keeps raw pointers to them in a vector in drawing
 * order, last drawn on top, so hit tests walk that vector from its end. The mouse calls do nothing
 * while the list is inactive and send each event to the object objectAt picks; mouseMove remembers
 * that object so it can send it leave and enter.
 */
#include "scene/SceneObjectList.h"

#include "scene/Scene.h"
#include "scene/SceneObject.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

SceneObjectList::SceneObjectList(Scene* scene) : scene_(scene) {}

SceneObjectList::~SceneObjectList() = default;

SceneObject* SceneObjectList::add(std::unique_ptr<SceneObject> object) {
    // The map keeps ids unique; a refused object is destroyed when this call returns.
    if (!object || byId_.count(object->id())) return nullptr;
    SceneObject* kept = object.get();
    byId_.emplace(kept->id(), std::move(object));
    objects_.push_back(kept);
    return kept;
}

void SceneObjectList::sortByLayer() {
    // Ids are unique, so this order is total and the unstable sort still gives one fixed result.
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
    auto painted = objects_.rbegin();
    while (painted != objects_.rend() && !(*painted)->hitTest(x, y)) ++painted;
    // A target's own paint is its own (two targets side by side: each takes what is painted of it).
    if (painted != objects_.rend() && (*painted)->isLiveTarget()) return *painted;
    // Paint covers what lies below it; the targets above it may reach past their own paint.
    const auto end = painted == objects_.rend() ? painted : std::next(painted);
    // Asks the objects from the top down to and including the painted one, so a target above the
    // paint can take the click first; with no paint at the point, every object is asked.
    for (auto it = objects_.rbegin(); it != end; ++it)
        if ((*it)->reaches(x, y)) return *it;
    return nullptr;
}

bool SceneObjectList::nearestPointTaking(const SceneObject* object, int& x, int& y, int maxDistance) const {
    if (!object) return false;
    // Rings of growing distance; within a ring the point nearest the middle.
    for (int r = 0; r <= maxDistance; ++r) {
        bool found = false;
        long long best = 0;
        int bx = 0, by = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                // Only points on the ring's square edge count: for r = 1 that is the eight
                // neighbours, edges at squared distance 1 and corners at 2.
                if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
                const long long d = static_cast<long long>(dx) * dx + static_cast<long long>(dy) * dy;
                // Points no nearer than the best so far are skipped before the costly objectAt
                // call; on a tie the first in scan order, top row first, stays.
                if (found && d >= best) continue;
                if (objectAt(x + dx, y + dy) != object) continue;
                found = true;
                best = d;
                bx = x + dx;
                by = y + dy;
            }
        if (found) {
            // x and y change only on success.
            x = bx;
            y = by;
            return true;
        }
    }
    return false;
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
