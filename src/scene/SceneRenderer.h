#pragma once

#include "gui/ScreenBase.h"

#include <memory>

class Scene;

// The screen that shows a scene: it owns the scene, hands it the keys and the
// mouse, advances its objects and draws them under its widgets.
class SceneRenderer : public ScreenBase {
public:
    static constexpr int FADE_MS = 500;

    explicit SceneRenderer(std::unique_ptr<Scene> scene);
    ~SceneRenderer() override;

    void onKeyEvent(KeyEvent* event) override;
    void registerResources() override;
    void createContent() override;
    void onShown() override;
    void onHidden(int action) override;
    void onUpdate(int ms) override;
    void drawBackground(Graphics* g) override;
    void onMouseDown(MouseEvent* event) override;
    void onMouseMove(MouseEvent* event) override;
    void onMouseUp(MouseEvent* event) override;

    Scene& scene() { return *scene_; }

private:
    std::unique_ptr<Scene> scene_;
};
