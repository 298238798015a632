#pragma once

#include "gui/ScreenBase.h"

#include <memory>

class Scene;

// The screen that shows a scene: it owns the scene, hands it keys, clicks and
// its screen's life, advances every object each frame and draws them in list
// order under the screen's widgets. It fades in and out over 500 ms.
class SceneRenderer : public ScreenBase {
public:
    static constexpr int FADE_MS = 500;

    explicit SceneRenderer(std::unique_ptr<Scene> scene);
    ~SceneRenderer() override;

    void onKeyEvent(KeyEvent* event) override;
    void registerResources() override;
    void createContent() override;
    void pause(GameApp* app) override;
    void resume(GameApp* app) override;
    void onMouseEvent(MouseEvent* event) override;
    void onShown() override;
    void onHidden(int action) override;
    void onUpdate(int ms) override;
    void drawBackground(Graphics* g) override;

    // What the full-screen catcher passes on, in layout pixels.
    using ScreenBase::onMouseDown;
    using ScreenBase::onMouseMove;
    using ScreenBase::onMouseUp;
    void onMouseDown(MouseEvent* event) override;
    void onMouseMove(MouseEvent* event) override;
    void onMouseUp(MouseEvent* event) override;
    virtual void onMouseMove(int x, int y);
    virtual void onMouseDown(int x, int y, int button);
    virtual void onMouseUp(int x, int y, int button);

    Scene& scene() const { return *scene_; }

private:
    std::unique_ptr<Scene> scene_;
};
