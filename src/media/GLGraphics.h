#pragma once

#include "media/FrameDamage.h"
#include "media/Graphics.h"
#include "platform/Layout.h"
#include "platform/Letterbox.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct SDL_Window;

// The OpenGL renderer: immediate-mode quads under an orthographic projection of
// the layout, placed in the window's letterbox.
class GLGraphics : public Graphics {
public:
    // Called after every new context or mode with the layout size and depth range.
    void initialize(int width, int height, int depthRange);
    // Where the layout lies in the window's drawable pixels.
    void setViewport(const Letterbox& box);
    const Letterbox& viewport() const { return box_; }
    void setWindow(SDL_Window* window) { window_ = window; }

    void beginFrame() override;
    void clear() override;
    void endFrame() override;

    void fillRect(int x, int y, int w, int h, Color color) override;
    void drawImageStretched(int x, int y, int w, int h, Texture* texture, const Rect& source, Color color) override;
    void enableBlending(bool on) override;
    void pushMatrix() override;
    void popMatrix() override;
    void drawLine(PointF p1, PointF p2, float width, bool smooth, Color color) override;
    void setScissor(int x, int y, int w, int h) override;
    void enableScissor(bool on) override;
    void translate(float x, float y) override;
    void rotate(float angle, float ax, float ay, float az) override;
    void scale(float sx, float sy) override;
    void drawOutlineRegion(int x, int y, Texture* texture, Color color, int thickness, float alphaRef, int w, int h,
                           const Rect& source) override;
    void drawTexturedOutlineRegion(int x, int y, Texture* texture, Texture* outline, int thickness, float alphaRef,
                                   int w, int h, const Rect& source) override;
    void fillTriangle(PointF p1, PointF p2, PointF p3, Color color) override;
    void drawImageQuad(Texture* texture, PointF p1, PointF p2, PointF p3, PointF p4, const Rect& source,
                       Color color) override;
    void drawImageMesh(Texture* texture, const std::vector<MeshRow>& rows, float sourceX1, float sourceX2,
                       Color color) override;

    void drawMagnified(float cx, float cy, float radius, float zoom) override;

    // The layout area of the back buffer as top-down RGBA rows.
    bool readLayoutPixels(int& width, int& height, std::vector<unsigned char>& rgba);

    // A frame is queued rather than drawn, and one that would make exactly the
    // calls of the frame before, with no texture changed, is neither drawn nor
    // swapped: the window keeps showing it. Off by default.
    void setSkipStillFrames(bool on);
    // The next frame is drawn whatever it holds (the window was exposed, resized, ...).
    void redrawNextFrame() { redraw_ = true; }
    // Whether the last endFrame left the window as it was.
    bool lastFrameSkipped() const { return skipped_; }
    // A frame that differs from the last in a few places redraws only those
    // places over a copy of the last frame shown. On by default (with still
    // frames skipped); the benchmark's full frames turn it off.
    void setPartialFrames(bool on) { partial_ = on; }
    // How many rectangles the last endFrame redrew: 0 for a whole frame (or none).
    int lastFrameRects() const { return lastRects_; }
    // Leaves out what cannot be seen: a draw an opaque rectangle drawn later
    // in the frame hides, and the parts of a picture with no alpha at all.
    // On unless turned off (to compare against).
    void setLeaveOutUnseen(bool on) { leaveOut_ = on; }
    // How many draws the last frame drawn left out as hidden.
    int lastFrameHidden() const { return lastHidden_; }
    GLGraphics();
    ~GLGraphics() override;

    bool takeLayoutCovered() override;

private:
    // The model-view matrix as GL holds it, kept here too so a draw can tell
    // where its corners land: x' = a x + c y + tx, y' = b x + d y + ty.
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        bool known = true;  // false after a rotation out of the layout's plane
        PointF apply(PointF p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    };

    // Notes when an opaque quad fills the whole layout.
    bool layoutRect(const PointF (&corners)[4], float& minX, float& minY, float& maxX, float& maxY) const;
    bool copiesTexels(const Texture* texture, const Rect& source, Color color, const PointF (&c)[4]) const;
    bool outsideLayout(const Affine& m, const PointF (&corners)[4]) const;
    void drawTexturedQuad(Texture* texture, const Rect& source, Color color, const PointF (&corners)[4]);
    void stencilOutlineShape(int x, int y, Texture* texture, int thickness, float alphaRef, int w, int h,
                             const Rect& source);

    // Runs a piece of GL drawing now, or queues it while still frames are skipped.
    template <class F>
    void gl(F&& draw);
    // What a call draws, appended to the frame's record to compare with the last.
    template <class... T>
    void note(char call, const T&... values);
    // Draws what is queued; a read of the frame or a texture about to change needs it done.
    void drawQueued();
    // The queue taken out to be drawn, and which of its draws a later opaque
    // rectangle hides.
    std::vector<std::function<void()>> takeQueue(std::vector<bool>& hidden);
    void runQueue(const std::vector<std::function<void()>>& queued, const std::vector<bool>& hidden);
    std::vector<bool> hiddenDraws();
    void noteHidable(const PointF* corners, int count);
    void noteOpaque(const PointF (&corners)[4]);
    static void textureChanging(void* self);

    using Box = PixelBox;
    using Item = DrawnCall;

    Box windowBox() const { return {0, 0, box_.windowWidth, box_.windowHeight}; }
    // Where corners drawn through the current matrix land, widened by `pad` window pixels.
    Box boundsOf(const PointF* points, int count, float pad = 0, int margin = 1) const;
    // Closes the call just noted as an item of the frame touching `box`.
    void item(const Box& box);
    // The places where this frame differs from the last, or false when it is best drawn whole.
    bool damage(std::vector<Box>& rects) const;
    void drawPartial(const std::vector<Box>& rects);
    void drawKeptFrame();
    // Copies what was drawn into the kept frame: all of it, or only `rects`.
    void keepFrame(const std::vector<Box>* rects);
    // The screen's scissor within the rectangle being redrawn.
    void applyScissor();

    SDL_Window* window_ = nullptr;
    bool skipStill_ = false;
    bool redraw_ = true;
    bool skipped_ = false;
    bool drewEarly_ = false;      // part of this frame is in the back buffer already
    bool unknownMatrix_ = false;  // drawn through a rotation out of the plane: never taken as still
    std::vector<std::function<void()>> queued_;
    // Plain draws by their place in the queue, and the window pixels opaque
    // rectangles drawn later fill wholly: what one of those hides is not drawn.
    struct Placed {
        std::size_t queued;
        Box box;
    };
    std::vector<Placed> hidable_, opaqueRects_;
    bool leaveOut_ = true;
    int hiddenSoFar_ = 0, lastHidden_ = 0;
    std::vector<unsigned char> frame_, lastFrame_;
    std::vector<Item> items_, lastItems_;
    std::size_t itemStart_ = 0;
    bool partial_ = true;
    bool readsFrame_ = false;  // the magnifier copies the frame: drawn whole
    int lastRects_ = 0;
    unsigned long lastChanges_ = 0;
    // The last frame shown, for partial frames to start from.
    unsigned int keptFramebuffer_ = 0, keptRenderbuffer_ = 0;
    // The framebuffer calls of the current context, looked up on first use.
    struct FramebufferCalls;
    std::unique_ptr<FramebufferCalls> fb_;
    int keptWidth_ = 0, keptHeight_ = 0;
    bool keptValid_ = false;
    // Scissor as the screen set it (rows from the top) and as GL has it while replaying.
    Box scissorBox_, glScissorBox_;
    bool glScissorOn_ = false;
    bool clipOn_ = false;
    Box clip_;
    // The copy of the frame the magnifier draws from; made on its first use in a context.
    unsigned int magnifierTexture_ = 0;
    std::vector<Affine> matrices_{Affine{}};
    bool covered_ = false;
    bool scissorOn_ = false;
    bool stencilOn_ = false;
    Letterbox box_;
    int width_ = Layout::WIDTH;
    int height_ = Layout::HEIGHT;
};
