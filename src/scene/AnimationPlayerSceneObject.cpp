/*
 * Builds a scene object that draws through the scene's shared animation player instead of through
 * a picture of its own. setDrawer ignores the drawer it is handed. Once the scene offers a screen,
 * a player, a texture cache and a resolver, it loads and shows the animation and attaches its own
 * drawer. That drawer reads the animation pointer stored just before it.
 */
#include "scene/AnimationPlayerSceneObject.h"

#include "gui/AnimationPlayer.h"
#include "platform/Layout.h"
#include "scene/AnimationPlayerSceneObjectDrawer.h"
#include "scene/Scene.h"

void AnimationPlayerSceneObject::setAttribute(const std::string& name, const std::string& value) {
    if (name == "image") {
        attributes().image = value;
        return;
    }
    SceneObject::setAttribute(name, value);
}

void AnimationPlayerSceneObject::setDrawer(std::unique_ptr<SceneObjectDrawer> /*drawer*/) {
    // An attached drawer means the animation is already loaded, so later calls return here without
    // loading it again.
    if (drawer() || !scene() || !scene()->screen()) return;
    AnimationPlayer* player = scene()->animationPlayer();
    TextureCache* textures = scene()->textures();
    if (!player || !textures) return;
    if (!resolver() || !player->load(*resolver(), *textures, id(), attributes().infoTip)) return;
    player->show(id(), 0, Layout::WIDTH, Layout::HEIGHT, scene()->screen());
    player_ = player;
    // The drawer's onAttached copies this pointer from the object, so it is stored before the
    // drawer is attached.
    animation_ = player->find(id());
    attachDrawer(std::make_unique<AnimationPlayerSceneObjectDrawer>());
}
