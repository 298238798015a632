#pragma once

#include "media/Color.h"
#include "media/Rect.h"

#include <vector>

class Texture;

// One row of a picture bent through a mesh: the source row `sourceY` of the
// picture spans from `left` to `right`.
struct MeshRow {
    PointF left, right;
    float sourceY = 0;
};

// Everything draws through this interface, in layout pixels with the origin at
// the top left and y growing downwards, relative to the current transform.
class Graphics {
public:
    virtual ~Graphics() = default;

    virtual void beginFrame() = 0;
    virtual void clear() = 0;
    virtual void endFrame() = 0;

    virtual void fillRect(int x, int y, int w, int h, Color color) = 0;
    virtual void drawImage(int x, int y, Texture* texture, Color color);
    virtual void drawImageStretched(int x, int y, int w, int h, Texture* texture, const Rect& source, Color color) = 0;
    virtual void drawImageRegion(int x, int y, Texture* texture, const Rect& source, Color color);
    virtual void drawImageFrameH(int x, int y, int frames, int index, Texture* texture, Color color);
    virtual void drawImageFrameV(int x, int y, int frames, int index, Texture* texture, Color color);
    virtual void enableBlending(bool on) = 0;
    virtual void pushMatrix() = 0;
    virtual void popMatrix() = 0;
    virtual void drawLine(PointF p1, PointF p2, float width, bool smooth, Color color) = 0;
    virtual void setScissor(int x, int y, int w, int h) = 0;
    virtual void enableScissor(bool on) = 0;
    virtual void translate(float x, float y) = 0;
    virtual void rotate(float angle, float ax, float ay, float az) = 0;
    virtual void scale(float sx, float sy) = 0;
    virtual void drawOutlineRegion(int x, int y, Texture* texture, Color color, int thickness, float alphaRef, int w,
                                   int h, const Rect& source) = 0;
    virtual void drawOutline(int x, int y, Texture* texture, Color color, int thickness, float alphaRef);
    virtual void drawTexturedOutlineRegion(int x, int y, Texture* texture, Texture* outline, int thickness,
                                           float alphaRef, int w, int h, const Rect& source) = 0;
    virtual void drawTexturedOutline(int x, int y, Texture* texture, Texture* outline, int thickness, float alphaRef);
    virtual void fillTriangle(PointF p1, PointF p2, PointF p3, Color color) = 0;
    virtual void drawImageQuad(Texture* texture, PointF p1, PointF p2, PointF p3, PointF p4, const Rect& source,
                               Color color) = 0;
    // Columns sourceX1 to sourceX2 of the picture through rows given from the
    // top down; between two rows the picture is interpolated, so a few rows
    // bend a tall picture smoothly and draw it without seams at any scale.
    virtual void drawImageMesh(Texture* texture, const std::vector<MeshRow>& rows, float sourceX1, float sourceX2,
                               Color color);

    // A disc of `radius` layout pixels at (cx, cy) showing, `zoom` times
    // larger, what the frame holds so far around that point. Renderers that
    // cannot read their frame back draw nothing.
    virtual void drawMagnified(float /*cx*/, float /*cy*/, float /*radius*/, float /*zoom*/) {}

    // Only the image buttons' icons change it; with the depth test off any z
    // inside the projection's range draws alike.
    void setDepth(int depth) { depth_ = depth; }
    int depth() const { return depth_; }

    // Whether anything drawn since the last call painted every pixel of the
    // layout opaquely, so nothing drawn before it can show. The state stack
    // uses it to leave out the states under a full-screen picture.
    virtual bool takeLayoutCovered() { return false; }

protected:
    int depth_ = 0;
};
