#include "play/TargetChooser.h"

#include "scene/ClassKeys.h"
#include "scene/CollectableItem.h"
#include "scene/GoalIds.h"

#include <algorithm>
#include <cstdlib>
#include <set>

bool TargetChooser::eligible(const SceneObject& object) {
    const auto* item = dynamic_cast<const CollectableItem*>(&object);
    // An item without a picture can never be clicked: asking for it would leave the scene without an end.
    return item && item->image() && object.attributes().typeId != ItemKind::PIECE &&
           object.attributes().typeId != ItemKind::SPECIAL && GoalIds::itemIdFits(object.id());
}

std::vector<int> TargetChooser::draw(const std::vector<SceneObject*>& objects, int wanted) {
    const auto available =
        std::count_if(objects.begin(), objects.end(), [](const SceneObject* o) { return eligible(*o); });
    // A scene with fewer eligible items asks for those it has.
    const std::size_t count = static_cast<std::size_t>(std::min<long>(std::max(wanted, 0), available));
    std::set<int> chosen;
    while (chosen.size() < count) {
        const SceneObject* object = objects[static_cast<std::size_t>(std::rand()) % objects.size()];
        if (eligible(*object)) chosen.insert(object->id());
    }
    return {chosen.begin(), chosen.end()};
}

std::vector<MultiPartPiece> TargetChooser::pieces(const std::vector<SceneObject*>& objects) {
    std::vector<MultiPartPiece> found;
    for (const SceneObject* object : objects)
        if (object->attributes().typeId == ItemKind::PIECE && dynamic_cast<const CollectableItem*>(object))
            found.push_back({object->id(), object->attributes().name});
    return found;
}
