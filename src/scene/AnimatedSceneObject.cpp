/*
 * Gives an animated object its own strip drawer built from its record, ignoring the drawer passed
 * in.
 */
#include "scene/AnimatedSceneObject.h"

#include "scene/AnimatedSceneObjectDrawer.h"

void AnimatedSceneObject::setDrawer(std::unique_ptr<SceneObjectDrawer> /*drawer*/) {
    if (drawer()) return;
    attachDrawer(std::make_unique<AnimatedSceneObjectDrawer>(attributes().majorGroupID, attributes().minorGroupID));
}
