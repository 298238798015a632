#include "scene/SceneRenderer.h"

#include "engine/InputEvents.h"
#include "gui/FadeInTransition.h"
#include "gui/FadeOutTransition.h"
#include "gui/WidgetManager.h"
#include "media/GLTexture.h"
#include "media/Graphics.h"
#include "platform/Layout.h"
#include "scene/Scene.h"
#include "scene/SceneObject.h"

#include <vector>

SceneRenderer::SceneRenderer(std::unique_ptr<Scene> scene) : ScreenBase(""), scene_(std::move(scene)) {
    setInTransition(std::make_unique<FadeInTransition>(FADE_MS));
    setOutTransition(std::make_unique<FadeOutTransition>(FADE_MS));
    if (scene_) scene_->attachScreen(this);
}

// The scene lets go of the screen first (an unfinished scene is saved then),
// the widgets that listen to its goals go next, the scene last.
SceneRenderer::~SceneRenderer() {
    if (scene_) scene_->detachScreen();
    removeAllWidgets();
    scene_.reset();
}

void SceneRenderer::onKeyEvent(KeyEvent* event) {
    ScreenBase::onKeyEvent(event);
    if (!scene_ || !event) return;
    if (event->type == KeyEvent::KEY_PRESSED || event->type == KeyEvent::KEY_RELEASED)
        scene_->onKey(event->type, event->key, event->modifiers);
}

void SceneRenderer::registerResources() {
    if (scene_) scene_->initialise(resourceManager());
}

void SceneRenderer::createContent() {
    if (scene_) scene_->start();
}

void SceneRenderer::pause(GameApp* app) {
    ScreenBase::pause(app);
    if (scene_) scene_->onCovered();
}

void SceneRenderer::onMouseEvent(MouseEvent* event) {
    if (scene_ && event && scene_->takeMouse(*event)) return;
    ScreenBase::onMouseEvent(event);
}

void SceneRenderer::resume(GameApp* app) {
    ScreenBase::resume(app);
    widgetManager()->setInputEnabled(true);
}

void SceneRenderer::onShown() {
    if (scene_) scene_->onShown();
}

void SceneRenderer::onHidden(int action) {
    if (scene_) scene_->onScreenClosed(action);
}

void SceneRenderer::onUpdate(int ms) {
    if (!scene_) return;
    // A find re-sorts the list from inside an update; walk what the frame began with.
    const std::vector<SceneObject*> objects = scene_->objects().objects();
    const float dt = static_cast<float>(ms);
    for (SceneObject* object : objects) {
        object->update();
        object->advance(dt);
    }
}

void SceneRenderer::drawBackground(Graphics* g) {
    if (!scene_) return;
    // While its pictures go up the scene is black, as its fade begins; and it
    // covers, so the screen beneath is not drawn for nothing meanwhile.
    if (GLTexture::uploadsWaiting() > 0) g->fillRect(0, 0, Layout::WIDTH, Layout::HEIGHT, Color(0, 0, 0, 255));
    for (SceneObject* object : scene_->objects().objects()) {
        g->pushMatrix();
        object->draw(g);
        g->popMatrix();
    }
    g->pushMatrix();
    scene_->drawOverObjects(g);
    g->popMatrix();
}

void SceneRenderer::onMouseDown(MouseEvent* event) {
    if (event) onMouseDown(event->x, event->y, event->buttons);
}

void SceneRenderer::onMouseMove(MouseEvent* event) {
    if (event) onMouseMove(event->x, event->y);
}

void SceneRenderer::onMouseUp(MouseEvent* event) {
    if (event) onMouseUp(event->x, event->y, event->buttons);
}

void SceneRenderer::onMouseMove(int x, int y) {
    if (scene_) scene_->objects().mouseMove(x, y);
}

void SceneRenderer::onMouseDown(int x, int y, int button) {
    if (scene_) scene_->objects().mouseDown(x, y, button);
}

void SceneRenderer::onMouseUp(int x, int y, int button) {
    if (scene_) scene_->objects().mouseUp(x, y, button);
}
