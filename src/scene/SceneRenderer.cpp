#include "scene/SceneRenderer.h"

#include "engine/InputEvents.h"
#include "gui/FadeInTransition.h"
#include "gui/FadeOutTransition.h"
#include "media/Graphics.h"
#include "scene/Scene.h"
#include "scene/SceneObject.h"

SceneRenderer::SceneRenderer(std::unique_ptr<Scene> scene) : ScreenBase(""), scene_(std::move(scene)) {
    setInTransition(std::make_unique<FadeInTransition>(FADE_MS));
    setOutTransition(std::make_unique<FadeOutTransition>(FADE_MS));
    scene_->attachScreen(this);
}

SceneRenderer::~SceneRenderer() {
    scene_->detachScreen();
    removeAllWidgets();
    scene_.reset();
}

void SceneRenderer::onKeyEvent(KeyEvent* event) {
    ScreenBase::onKeyEvent(event);
    if (event->type == KeyEvent::KEY_PRESSED || event->type == KeyEvent::KEY_RELEASED)
        scene_->onKey(event->type, event->key);
}

void SceneRenderer::registerResources() { scene_->initialise(resourceManager()); }
void SceneRenderer::createContent() { scene_->start(); }
void SceneRenderer::onShown() { scene_->onShown(); }
void SceneRenderer::onHidden(int action) { scene_->onScreenClosed(action); }

void SceneRenderer::onUpdate(int ms) {
    for (SceneObject* object : scene_->objects().objects()) {
        object->update();
        object->advance(static_cast<float>(ms));
    }
}

void SceneRenderer::drawBackground(Graphics* g) {
    for (SceneObject* object : scene_->objects().objects()) {
        g->pushMatrix();
        object->draw(g);
        g->popMatrix();
    }
}

void SceneRenderer::onMouseDown(MouseEvent* event) { scene_->objects().mouseDown(event->x, event->y, event->buttons); }
void SceneRenderer::onMouseMove(MouseEvent* event) { scene_->objects().mouseMove(event->x, event->y); }
void SceneRenderer::onMouseUp(MouseEvent* event) { scene_->objects().mouseUp(event->x, event->y, event->buttons); }
