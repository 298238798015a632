/*
 * Draws the program's 2D scenes with fixed-function OpenGL, and when still-frame skipping is on,
 * redraws each frame only as far as it differs from the last. In that mode each drawing method
 * does three things. It appends a byte record of the call (its kind, the current matrix, the
 * scissor and its arguments) through note, closes that record into an item with the window box it
 * can touch, and queues its GL work as a closure through gl instead of running it. A shadow stack
 * of affine matrices follows GL's, so boxes are computed without asking the driver; a rotation off
 * the z axis makes the matrix unknown and forces a whole redraw. At endFrame an identical record
 * skips the frame, a small difference replays the queue only inside the damaged rectangles over a
 * copy of the last frame kept in a framebuffer object, and anything else runs the whole queue.
 * Opaque quads noted while queuing can hide earlier queued draws they wholly cover, and those
 * draws are then never run.
 */
#include "media/GLGraphics.h"

#include "media/Texture.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <algorithm>
#include <cmath>
#include <type_traits>

namespace {

void setColor(Color c) { glColor4ub(c.r, c.g, c.b, c.a); }

// Opposite sides equal: texture coordinates run linearly over it, so any
// part of the source maps onto the same part of the quad.
bool isParallelogram(const PointF (&c)[4]) {
    // The diagonals of a parallelogram share a midpoint, so c0+c2 equals c1+c3. For example,
    // corners (0,0), (10,0), (12,10), (2,10) give sums (12,10) and (12,10), so dx = dy = 0; moving
    // the last corner to (0,10) makes dx 2 and fails the test.
    const float dx = (c[0].x + c[2].x) - (c[1].x + c[3].x), dy = (c[0].y + c[2].y) - (c[1].y + c[3].y);
    return std::fabs(dx) < 1e-3f && std::fabs(dy) < 1e-3f;
}

// Inside glBegin(GL_QUADS): the source's visible cells only, each onto its
// part of the quad. A cell left out has no alpha anywhere a sample of it can
// reach, so the pixels it would cover keep their colour. Quads that meet
// share their corners exactly, so no pixel is drawn twice or missed; on the
// layout's axes a row's neighbouring cells are joined into one quad, which
// only edges along the axes meet.
void drawVisibleCells(const Texture& texture, const Rect& source, const PointF (&c)[4], float z, bool onAxes) {
    // Texture coordinates are divided by the texture's size, not the image's, because the texture
    // may be larger than the picture it holds.
    const float tw = static_cast<float>(texture.textureWidth()), th = static_cast<float>(texture.textureHeight());
    const float sx1 = source.x1, sy1 = source.y1, sw = source.x2 - source.x1, sh = source.y2 - source.y1;
    // Maps a texel position to the quad by its fraction across the source. With source x1 = 16 and
    // width 32, texel 24 gives fx = 0.25, a quarter of the way from corner 0 to corner 1. A
    // mirrored source (negative width) still lands on the right side, because the fraction is
    // taken from x1.
    const auto corner = [&](float tx, float ty) {
        const float fx = (tx - sx1) / sw, fy = (ty - sy1) / sh;
        glTexCoord2f(tx / tw, ty / th);
        glVertex3f(c[0].x + fx * (c[1].x - c[0].x) + fy * (c[3].x - c[0].x),
                   c[0].y + fx * (c[1].y - c[0].y) + fy * (c[3].y - c[0].y), z);
    };
    // Sorted so that a mirrored source (x2 < x1) still walks its cells in increasing order.
    const float left = std::min(source.x1, source.x2), right = std::max(source.x1, source.x2);
    const float top = std::min(source.y1, source.y2), bottom = std::max(source.y1, source.y2);
    const int cell = Texture::CELL;
    // The cells the source overlaps, cut to the texture's grid. With a cell size of 32, say, left
    // 40 and right 100 give columns floor(1.25) = 1 to ceil(3.125) - 1 = 3.
    const int firstColumn = std::max(0, static_cast<int>(std::floor(left / cell)));
    const int lastColumn = std::min(texture.cellColumns() - 1, static_cast<int>(std::ceil(right / cell)) - 1);
    const int firstRow = std::max(0, static_cast<int>(std::floor(top / cell)));
    const int lastRow = std::min(texture.cellRows() - 1, static_cast<int>(std::ceil(bottom / cell)) - 1);
    // Cell borders are clamped to the source, so the first and last quads of a row or column stop
    // at the source's edge rather than at the cell's.
    const auto edgeX = [&](int column) { return std::clamp(static_cast<float>(column * cell), left, right); };
    const auto edgeY = [&](int row) { return std::clamp(static_cast<float>(row * cell), top, bottom); };
    for (int row = firstRow; row <= lastRow; ++row) {
        const float y0 = edgeY(row), y1 = edgeY(row + 1);
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (!texture.cellVisible(column, row)) continue;
            // A run of visible neighbours becomes one quad only on the axes. Elsewhere each cell
            // gets its own quad, so every pair of quads that meet share both corners.
            int end = column + 1;
            if (onAxes)
                while (end <= lastColumn && texture.cellVisible(end, row)) ++end;
            const float x0 = edgeX(column), x1 = edgeX(end);
            corner(x0, y0);
            corner(x1, y0);
            corner(x1, y1);
            corner(x0, y1);
            // Resumes after the run; the loop's own increment steps past its last cell.
            column = end - 1;
        }
    }
}

// A per-byte xor-then-multiply hash over a call's record bytes. It only narrows the search in
// frameDamage, which still compares the bytes themselves before calling two calls the same.
std::uint64_t hashBytes(const unsigned char* data, std::size_t size) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 1099511628211ull;
    return h;
}

// The calls a frame's record tells apart.
enum Call : char {
    // Each value becomes the first byte of a call's record, so two kinds of call with equal
    // argument bytes still differ.
    BEGIN,
    CLEAR,
    END,
    FILL,
    QUAD,
    MESH,
    BLEND,
    LINE,
    SCISSOR,
    SCISSOR_ON,
    OUTLINE,
    TEXTURED_OUTLINE,
    TRIANGLE,
    MAGNIFIED
};

}  // namespace

// Framebuffer objects come from the driver at run time: the headers promise GL 1.1 only.
struct GLGraphics::FramebufferCalls {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
    PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;

    // True only when the extension is reported and all eight pointers were found. On false,
    // keepFrame turns partial drawing off for good.
    bool load() {
        // A name the driver does not know may still get a pointer: ask for the extension first.
        if (!SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object")) return false;
        genFramebuffers = reinterpret_cast<PFNGLGENFRAMEBUFFERSPROC>(SDL_GL_GetProcAddress("glGenFramebuffers"));
        bindFramebuffer = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBindFramebuffer"));
        genRenderbuffers = reinterpret_cast<PFNGLGENRENDERBUFFERSPROC>(SDL_GL_GetProcAddress("glGenRenderbuffers"));
        bindRenderbuffer = reinterpret_cast<PFNGLBINDRENDERBUFFERPROC>(SDL_GL_GetProcAddress("glBindRenderbuffer"));
        renderbufferStorage =
            reinterpret_cast<PFNGLRENDERBUFFERSTORAGEPROC>(SDL_GL_GetProcAddress("glRenderbufferStorage"));
        framebufferRenderbuffer =
            reinterpret_cast<PFNGLFRAMEBUFFERRENDERBUFFERPROC>(SDL_GL_GetProcAddress("glFramebufferRenderbuffer"));
        checkFramebufferStatus =
            reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSPROC>(SDL_GL_GetProcAddress("glCheckFramebufferStatus"));
        blitFramebuffer = reinterpret_cast<PFNGLBLITFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBlitFramebuffer"));
        return genFramebuffers && bindFramebuffer && genRenderbuffers && bindRenderbuffer && renderbufferStorage &&
               framebufferRenderbuffer && checkFramebufferStatus && blitFramebuffer;
    }
};

template <class F>
void GLGraphics::gl(F&& draw) {
    // Queued closures run later, at drawQueued or drawPartial, so whatever they capture must still
    // be valid then; with skipping off the draw runs at once.
    if (skipStill_) queued_.emplace_back(std::forward<F>(draw));
    else draw();
}

template <class... T>
void GLGraphics::note(char call, const T&... values) {
    // Records only while skipping: with it off, nothing compares frames.
    if (!skipStill_) return;
    // The record of one call: the kind byte, the six floats of the shadow matrix, a scissor flag,
    // the scissor box when it is on, then the raw bytes of each argument in order.
    frame_.push_back(static_cast<unsigned char>(call));
    // The matrix a call draws through, not the calls that made it: a thing
    // moved and then left out (outside the layout) changes nothing drawn.
    const Affine& m = matrices_.back();
    // Stays set until endFrame, where it forces the whole frame to be drawn, since boxes through
    // an unknown matrix cover the whole window anyway.
    if (!m.known) unknownMatrix_ = true;
    for (const float f : {m.a, m.b, m.c, m.d, m.tx, m.ty}) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&f);
        frame_.insert(frame_.end(), bytes, bytes + sizeof(f));
    }
    // The scissor it is drawn through, so a call clipped otherwise is another call.
    frame_.push_back(scissorOn_ ? 1 : 0);
    if (scissorOn_) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&scissorBox_);
        frame_.insert(frame_.end(), bytes, bytes + sizeof(scissorBox_));
    }
    // Unused only when a call passes no values; the static_assert keeps byte-copying to plain
    // values. A Texture* argument is recorded as its address.
    [[maybe_unused]] const auto append = [this](const auto& value) {
        static_assert(std::is_trivially_copyable_v<std::decay_t<decltype(value)>>);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        frame_.insert(frame_.end(), bytes, bytes + sizeof(value));
    };
    (append(values), ...);
}

GLGraphics::GLGraphics() = default;

GLGraphics::~GLGraphics() {
    // The listener was installed only while skipping was on.
    if (skipStill_) Texture::setChangeListener(nullptr, nullptr);
}

void GLGraphics::setSkipStillFrames(bool on) {
    // Queued draws made under the old setting are run before it changes. The records are then
    // emptied and redraw_ is set, so the first frame afterwards is drawn whole.
    drawQueued();
    skipStill_ = on;
    // The listener gets this object back as its void* argument, which textureChanging casts back.
    Texture::setChangeListener(on ? &GLGraphics::textureChanging : nullptr, on ? this : nullptr);
    frame_.clear();
    lastFrame_.clear();
    items_.clear();
    lastItems_.clear();
    itemStart_ = 0;
    keptValid_ = false;
    redraw_ = true;
}

void GLGraphics::textureChanging(void* self) {
    auto* graphics = static_cast<GLGraphics*>(self);
    // A texture is about to change: queued draws that use it must run now, or they would later
    // draw its new content. drewEarly_ then stops this frame from being skipped or drawn in part.
    if (graphics->queued_.empty()) return;
    graphics->drawQueued();
    graphics->drewEarly_ = true;
}

void GLGraphics::drawQueued() {
    // Taken out first: a queued draw may upload a texture and call back here.
    std::vector<bool> hidden;
    const std::vector<std::function<void()>> queued = takeQueue(hidden);
    runQueue(queued, hidden);
}

std::vector<std::function<void()>> GLGraphics::takeQueue(std::vector<bool>& hidden) {
    // hiddenDraws reads hidable_, opaqueRects_ and queued_'s size, so it must run before those are
    // cleared and the queue is swapped out.
    hidden = hiddenDraws();
    hidable_.clear();
    opaqueRects_.clear();
    std::vector<std::function<void()>> queued;
    queued.swap(queued_);
    return queued;
}

void GLGraphics::runQueue(const std::vector<std::function<void()>>& queued, const std::vector<bool>& hidden) {
    // A hidden list shorter than the queue (empty when nothing is hidden) leaves the remaining
    // draws to run.
    for (std::size_t i = 0; i < queued.size(); ++i)
        if (i >= hidden.size() || !hidden[i]) queued[i]();
}

std::vector<bool> GLGraphics::hiddenDraws() {
    std::vector<bool> hidden;
    // No opaque quad was queued this frame, so none can hide anything.
    if (opaqueRects_.empty()) return hidden;
    for (const Placed& draw : hidable_) {
        // opaqueRects_ is in queue order, so the scan runs from the newest back and stops at the
        // first cover queued at or before the draw. Only later opaque quads paint over it.
        for (auto cover = opaqueRects_.rbegin(); cover != opaqueRects_.rend() && cover->queued > draw.queued; ++cover) {
            const Box& c = cover->box;
            // Hidden only when wholly inside one cover. For example, a draw at index 3 over
            // (10,10)-(20,20) under a fill at index 7 over (0,0)-(100,100) is marked hidden; one
            // reaching to x1 = 101 is not.
            if (draw.box.x0 >= c.x0 && draw.box.y0 >= c.y0 && draw.box.x1 <= c.x1 && draw.box.y1 <= c.y1) {
                if (hidden.empty()) hidden.resize(queued_.size());
                hidden[draw.queued] = true;
                // Counted per frame; endFrame moves the count to lastHidden_.
                ++hiddenSoFar_;
                break;
            }
        }
    }
    return hidden;
}

// Called just before the draw is queued.
void GLGraphics::noteHidable(const PointF* corners, int count) {
    // A stencil pass draws nothing to see, but what it counts is used later.
    if (!skipStill_ || stencilOn_ || !leaveOut_) return;
    // Only pixels whose middles it covers take its colour: no margin.
    hidable_.push_back({queued_.size(), boundsOf(corners, count, 0, 0)});
}

void GLGraphics::initialize(int width, int height, int depthRange) {
    width_ = width;
    height_ = height;
    glEnable(GL_TEXTURE_2D);
    glClearColor(0, 0, 0, 0);
    // The viewport is the letterbox inside the window, its bottom row counted from the window's
    // bottom as GL counts.
    glViewport(box_.x, box_.windowHeight - box_.y - box_.height, box_.width, box_.height);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Layout units with y growing downward: top is 0 and bottom is height. Depth runs from
    // -depthRange to 1.
    glOrtho(0, width, height, 0, -depthRange, 1);
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_ALPHA_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_COLOR_MATERIAL);
    glLoadIdentity();
    // The shadow stack restarts as a single identity, matching glLoadIdentity on the modelview
    // matrix.
    matrices_.assign(1, Affine{});
    scissorOn_ = stencilOn_ = false;
    // A new context knows none of the old names.
    magnifierTexture_ = 0;
    keptFramebuffer_ = keptRenderbuffer_ = 0;
    keptWidth_ = keptHeight_ = 0;
    fb_.reset();
    keptValid_ = false;
    glScissorOn_ = clipOn_ = false;
    // Queued closures belong to the old context and are thrown away unrun.
    std::vector<bool> hidden;
    takeQueue(hidden);
    redraw_ = true;
}

void GLGraphics::setViewport(const Letterbox& box) {
    box_ = box;
    // Records and the kept copy are in the old window's pixels, so the next frame is drawn whole
    // and the copy is taken again.
    redraw_ = true;
    keptValid_ = false;
    glViewport(box_.x, box_.windowHeight - box_.y - box_.height, box_.width, box_.height);
}

// Widgets call it too: it loads the identity into the current matrix only.
void GLGraphics::beginFrame() {
    note(BEGIN);
    gl([] { glLoadIdentity(); });
    // Only the top of the shadow stack is reset, as glLoadIdentity resets only the current GL
    // matrix.
    matrices_.back() = Affine{};
}

// Clears the whole window, bars included, whatever scissor a screen left on.
void GLGraphics::clear() {
    note(CLEAR);
    // A clear touches the whole window, so its item's box is the whole window.
    item(windowBox());
    gl([this] {
        // During a partial redraw only the damaged rectangle is cleared; pixels outside it come
        // from the kept copy. glScissor counts rows from the bottom, hence windowHeight - y1.
        // applyScissor then restores the combined scissor.
        if (clipOn_) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(clip_.x0, box_.windowHeight - clip_.y1, clip_.x1 - clip_.x0, clip_.y1 - clip_.y0);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            applyScissor();
            return;
        }
        // Without a partial clip, the scissor is switched off for the clear and put back as it
        // was.
        GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (scissor) glEnable(GL_SCISSOR_TEST);
    });
}

void GLGraphics::endFrame() {
    skipped_ = false;
    lastRects_ = 0;
    if (skipStill_) {
        // The texture change count goes into the END record, so an upload since the last frame
        // alone makes the records differ.
        const unsigned long changes = Texture::changes();
        note(END, changes);
        const bool whole = redraw_ || drewEarly_ || unknownMatrix_;
        // Same record and no reason for a whole draw: the queue is dropped and the function
        // returns before SDL_GL_SwapWindow, so the window keeps showing the last frame. lastFrame_
        // stays as it is.
        if (!whole && frame_ == lastFrame_) {
            std::vector<bool> hidden;
            takeQueue(hidden);
            hiddenSoFar_ = 0;
            frame_.clear();
            items_.clear();
            itemStart_ = 0;
            skipped_ = true;
            readsFrame_ = unknownMatrix_ = false;
            return;
        }
        std::vector<Box> rects;
        // Partial drawing needs partial_ on, no reason for a whole draw, no magnifier reading the
        // frame, no texture change since the last frame, and frameDamage returning a few small
        // rectangles.
        const bool small = partial_ && !whole && !readsFrame_ && changes == lastChanges_ && damage(rects);
        // The kept copy must hold the last frame at the window's current size; otherwise the whole
        // queue runs.
        if (small && keptValid_ && keptWidth_ == box_.windowWidth && keptHeight_ == box_.windowHeight) {
            drawPartial(rects);
        } else {
            drawQueued();
            // Copying the frame costs a few milliseconds: not while most of it changes every time.
            if (small || (whole && !readsFrame_)) keepFrame(nullptr);
            else keptValid_ = false;
        }
        // Read after drawing: a picture uploaded on its first use counts for this frame.
        lastChanges_ = Texture::changes();
        // The current records become the last frame's, and the old ones are cleared for reuse
        // without freeing their storage.
        lastFrame_.swap(frame_);
        lastItems_.swap(items_);
        frame_.clear();
        items_.clear();
        itemStart_ = 0;
        redraw_ = drewEarly_ = unknownMatrix_ = readsFrame_ = false;
        lastHidden_ = hiddenSoFar_;
        hiddenSoFar_ = 0;
    }
    if (window_) SDL_GL_SwapWindow(window_);
}

// Closes every record byte noted since the previous item into one call with its window box. For
// example, BEGIN's bytes join the next drawn call's, and a matrix change moves no bytes but shows
// in the next call's matrix.
void GLGraphics::item(const Box& box) {
    if (!skipStill_) return;
    Item it;
    it.begin = itemStart_;
    it.end = frame_.size();
    it.hash = hashBytes(frame_.data() + it.begin, it.end - it.begin);
    it.box = box;
    items_.push_back(it);
    itemStart_ = it.end;
}

// Transforms the points by the shadow matrix, then from layout units to window pixels. With a
// 640-wide layout in a 1280-wide box at x 0, sx is 2, and pad 0 with margin 1 turns x 10.5 into
// pixels floor(21) - 1 = 20 to ceil(21) + 1 = 22.
GLGraphics::Box GLGraphics::boundsOf(const PointF* points, int count, float pad, int margin) const {
    const Affine& m = matrices_.back();
    // An unknown matrix or no points: the box is the whole window.
    if (!m.known || count <= 0) return windowBox();
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 0; i < count; ++i) {
        const PointF p = m.apply(points[i]);
        minX = i == 0 ? p.x : std::min(minX, p.x);
        maxX = i == 0 ? p.x : std::max(maxX, p.x);
        minY = i == 0 ? p.y : std::min(minY, p.y);
        maxY = i == 0 ? p.y : std::max(maxY, p.y);
    }
    const float sx = static_cast<float>(box_.width) / static_cast<float>(width_);
    const float sy = static_cast<float>(box_.height) / static_cast<float>(height_);
    // A pixel more each way: rasterising rounds, and a quad's edge pixel may take its colour.
    const auto lo = [pad, margin](float v) { return static_cast<int>(std::floor(v - pad)) - margin; };
    const auto hi = [pad, margin](float v) { return static_cast<int>(std::ceil(v + pad)) + margin; };
    Box b{std::max(0, lo(static_cast<float>(box_.x) + minX * sx)),
          std::max(0, lo(static_cast<float>(box_.y) + minY * sy)),
          std::min(box_.windowWidth, hi(static_cast<float>(box_.x) + maxX * sx)),
          std::min(box_.windowHeight, hi(static_cast<float>(box_.y) + maxY * sy))};
    // Nothing is drawn outside the scissor, so the box is cut to it.
    if (scissorOn_) {
        b.x0 = std::max(b.x0, scissorBox_.x0);
        b.y0 = std::max(b.y0, scissorBox_.y0);
        b.x1 = std::min(b.x1, scissorBox_.x1);
        b.y1 = std::min(b.y1, scissorBox_.y1);
    }
    return b;
}

bool GLGraphics::damage(std::vector<Box>& rects) const {
    // The last frame's records against this frame's, within the window.
    return frameDamage({lastFrame_, lastItems_}, {frame_, items_}, windowBox(), rects);
}

// The kept copy of the last frame, then the frame again within each rectangle.
void GLGraphics::drawPartial(const std::vector<Box>& rects) {
    std::vector<bool> hidden;
    const std::vector<std::function<void()>> queued = takeQueue(hidden);
    const unsigned long changes = Texture::changes();
    // Each replay starts from the modelview matrix the frame began with, because the queued
    // closures push, pop and move the GL matrix.
    GLfloat start[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, start);
    // The last frame's pixels first; each rectangle is then redrawn on top of them.
    drawKeptFrame();
    for (const Box& r : rects) {
        clip_ = r;
        clipOn_ = true;
        applyScissor();
        glLoadMatrixf(start);
        // Every queued draw runs once per rectangle, with the scissor limiting it to that
        // rectangle.
        runQueue(queued, hidden);
    }
    clipOn_ = false;
    applyScissor();
    // A texture uploaded during the replay changes the count; the queue then runs once more
    // unclipped, and the whole frame is kept.
    if (Texture::changes() != changes) {
        // A picture was uploaded on its first use: what lies outside the rectangles may show it.
        glLoadMatrixf(start);
        runQueue(queued, hidden);
        keepFrame(nullptr);
        return;
    }
    // Only the rectangles changed, so only they are copied into the kept frame.
    keepFrame(&rects);
    lastRects_ = static_cast<int>(rects.size());
}

// A blit, not a textured quad: the software renderer copies rows where it
// would otherwise sample every pixel (about 9 ms a 1024 x 768 frame).
void GLGraphics::drawKeptFrame() {
    const int w = box_.windowWidth, h = box_.windowHeight;
    // Scissor is turned off because a blit obeys the scissor test. The caller sets the scissor
    // again afterwards.
    glDisable(GL_SCISSOR_TEST);
    fb_->bindFramebuffer(GL_READ_FRAMEBUFFER, keptFramebuffer_);
    fb_->bindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    fb_->blitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    fb_->bindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GLGraphics::keepFrame(const std::vector<Box>* rects) {
    const int w = box_.windowWidth, h = box_.windowHeight;
    // Partial drawing is off, or the window is empty: no copy is kept, so the next frame cannot be
    // drawn in part.
    if (!partial_ || w <= 0 || h <= 0) {
        keptValid_ = false;
        return;
    }
    if (keptFramebuffer_ == 0) {
        if (!fb_) {
            auto calls = std::make_unique<FramebufferCalls>();
            // The framebuffer calls are looked up once; if they are missing, partial drawing stays
            // off.
            if (!calls->load()) {
                partial_ = keptValid_ = false;
                return;
            }
            fb_ = std::move(calls);
        }
        GLuint name = 0;
        fb_->genFramebuffers(1, &name);
        keptFramebuffer_ = name;
        fb_->genRenderbuffers(1, &name);
        keptRenderbuffer_ = name;
        // New names hold nothing yet, and a size of 0 forces storage to be made below.
        keptValid_ = false;
        keptWidth_ = keptHeight_ = 0;
    }
    if (keptWidth_ != w || keptHeight_ != h) {
        fb_->bindRenderbuffer(GL_RENDERBUFFER, keptRenderbuffer_);
        // Colour only, no alpha: the blit copies just colour back onto the window.
        fb_->renderbufferStorage(GL_RENDERBUFFER, GL_RGB8, w, h);
        fb_->bindFramebuffer(GL_FRAMEBUFFER, keptFramebuffer_);
        fb_->framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, keptRenderbuffer_);
        const bool complete = fb_->checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        fb_->bindFramebuffer(GL_FRAMEBUFFER, 0);
        // An incomplete framebuffer turns partial drawing off for good.
        if (!complete) {
            partial_ = keptValid_ = false;
            return;
        }
        keptWidth_ = w;
        keptHeight_ = h;
        // New storage holds nothing, so the copy below is taken whole whatever rects says.
        keptValid_ = false;
    }
    // The scissor is saved and disabled because it would cut the blit, then restored.
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    fb_->bindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    fb_->bindFramebuffer(GL_DRAW_FRAMEBUFFER, keptFramebuffer_);
    if (!rects || !keptValid_) {
        fb_->blitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    } else {
        // Window boxes count rows from the top and GL from the bottom. With h = 768, a box from
        // row 100 to 150 is copied as GL rows 618 to 668.
        for (const Box& r : *rects)
            fb_->blitFramebuffer(r.x0, h - r.y1, r.x1, h - r.y0, r.x0, h - r.y1, r.x1, h - r.y0, GL_COLOR_BUFFER_BIT,
                                 GL_NEAREST);
    }
    fb_->bindFramebuffer(GL_FRAMEBUFFER, 0);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    keptValid_ = true;
}

// The scissor GL needs is the partial-redraw clip intersected with the screen's own scissor. Clip
// (0,0)-(100,100) with screen (50,50)-(200,200) gives (50,50)-(100,100); disjoint boxes give a
// width or height of 0 and so draw nothing.
void GLGraphics::applyScissor() {
    Box b;
    if (clipOn_) {
        b = clip_;
        if (glScissorOn_) {
            b.x0 = std::max(b.x0, glScissorBox_.x0);
            b.y0 = std::max(b.y0, glScissorBox_.y0);
            b.x1 = std::min(b.x1, glScissorBox_.x1);
            b.y1 = std::min(b.y1, glScissorBox_.y1);
        }
    } else if (glScissorOn_) {
        b = glScissorBox_;
    } else {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(b.x0, box_.windowHeight - b.y1, std::max(0, b.x1 - b.x0), std::max(0, b.y1 - b.y0));
}

void GLGraphics::fillRect(int x, int y, int w, int h, Color color) {
    const float z = static_cast<float>(depth_);
    const float x1 = static_cast<float>(x), y1 = static_cast<float>(y);
    const float x2 = x1 + static_cast<float>(w), y2 = y1 + static_cast<float>(h);
    const PointF c[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    note(FILL, x, y, w, h, color, z);
    // The item closes this call's record with the box it touches.
    if (skipStill_) item(boundsOf(c, 4));
    // noteHidable runs before gl, so queued_.size() is the index this draw is about to take.
    noteHidable(c, 4);
    gl([=] {
        glDisable(GL_TEXTURE_2D);
        setColor(color);
        glBegin(GL_QUADS);
        glVertex3f(x, y, z);
        glVertex3f(x + w, y, z);
        glVertex3f(x + w, y + h, z);
        glVertex3f(x, y + h, z);
        glEnd();
    });
    // Opaque noting runs after gl, because it records queued_.size() - 1 as this draw's index.
    // Only full alpha can hide what lies beneath.
    if (color.a == 255) noteOpaque(c);
}

// The source region of the texture onto four corners, in the order top-left,
// top-right, bottom-right, bottom-left of the source.
void GLGraphics::drawTexturedQuad(Texture* texture, const Rect& source, Color color, const PointF (&corners)[4]) {
    // A texture not ready, or with no size, is neither drawn nor recorded.
    if (!texture || !texture->isReady() || texture->textureWidth() <= 0 || texture->textureHeight() <= 0) return;
    const float tw = static_cast<float>(texture->textureWidth());
    const float th = static_cast<float>(texture->textureHeight());
    // One texture coordinate per corner, in the order top-left, top-right, bottom-right,
    // bottom-left.
    const float u[4] = {source.x1 / tw, source.x2 / tw, source.x2 / tw, source.x1 / tw};
    const float v[4] = {source.y1 / th, source.y1 / th, source.y2 / th, source.y2 / th};
    const float z = static_cast<float>(depth_);
    const Affine& m = matrices_.back();
    // A quad GL would clip away entirely is dropped before recording, so it adds no damage and
    // queues nothing.
    if (m.known && outsideLayout(m, corners)) return;
    const PointF c[4] = {corners[0], corners[1], corners[2], corners[3]};
    note(QUAD, texture, c, u, v, color, z);
    if (skipStill_) item(boundsOf(c, 4));
    // Under a stencil pass every fragment counts, transparent or not.
    const bool inPieces = leaveOut_ && !stencilOn_ && texture->hasHiddenCells() && isParallelogram(c);
    // Cell runs may be joined only when the matrix neither rotates nor shears and the corners lie
    // on the axes.
    const bool onAxes = m.known && m.b == 0 && m.c == 0 && c[0].y == c[1].y && c[0].x == c[3].x;
    noteHidable(c, 4);
    // Decided now, from the matrix and scissor current at queue time, because the closure runs
    // later.
    const bool plainCopy = leaveOut_ && copiesTexels(texture, source, color, c);
    gl([=] {
        setColor(color);
        glEnable(GL_TEXTURE_2D);
        texture->bind();
        if (plainCopy) {
            // Each pixel takes one texel whole: no filter or blend can change it.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glDisable(GL_BLEND);
        }
        glBegin(GL_QUADS);
        if (inPieces) {
            drawVisibleCells(*texture, source, c, z, onAxes);
        } else {
            for (int i = 0; i < 4; ++i) {
                glTexCoord2f(u[i], v[i]);
                glVertex3f(c[i].x, c[i].y, z);
            }
        }
        glEnd();
        // The texture goes back to linear filtering and blending is enabled again for the draws
        // that follow.
        if (plainCopy) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glEnable(GL_BLEND);
        }
    });
    // The source must lie within the image's size and the colour must be fully opaque; only then
    // can the quad be noted as covering what lies beneath it.
    if (color.a == 255 && texture->isOpaque() && source.x1 >= 0 && source.y1 >= 0 &&
        source.x2 <= texture->imageWidth() && source.y2 <= texture->imageHeight()) {
        noteOpaque(corners);
    }
}

// An opaque picture at full colour whose texels land one to a window pixel,
// centre on centre: what a linear filter and blending make of it is the texel.
bool GLGraphics::copiesTexels(const Texture* texture, const Rect& source, Color color, const PointF (&c)[4]) const {
    // Any tint or translucency changes the texels, so only plain white at full alpha on an opaque
    // picture qualifies.
    if (!texture->isOpaque() || color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255) return false;
    if (source.x1 < 0 || source.y1 < 0 || source.x2 > texture->imageWidth() || source.y2 > texture->imageHeight())
        return false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    if (stencilOn_ || !layoutRect(c, minX, minY, maxX, maxY)) return false;
    const Affine& m = matrices_.back();
    // A negative scale or corners in reversed order would mirror the picture, so each pixel would
    // no longer get its own texel.
    if (m.a <= 0 || m.d <= 0 || c[0].x > c[1].x || c[0].y > c[3].y) return false;  // mirrored
    const float sx = static_cast<float>(box_.width) / static_cast<float>(width_);
    const float sy = static_cast<float>(box_.height) / static_cast<float>(height_);
    const float x0 = static_cast<float>(box_.x) + minX * sx, x1 = static_cast<float>(box_.x) + maxX * sx;
    const float y0 = static_cast<float>(box_.y) + minY * sy, y1 = static_cast<float>(box_.y) + maxY * sy;
    const auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
    const auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    // The window position must fall on whole pixels and the size must equal the source's. For
    // example, a 16 by 16 source from (0,0) at window (10,20) to (26,36) passes; the same quad at
    // x 10.5 does not.
    return whole(x0) && whole(y0) && same(x1 - x0, source.x2 - source.x1) && same(y1 - y0, source.y2 - source.y1) &&
           whole(source.x1) && whole(source.y1);
}

// The layout rectangle a quad fills through the current matrix, when it is
// one: its corners on the layout's axes, in order round it.
bool GLGraphics::layoutRect(const PointF (&corners)[4], float& minX, float& minY, float& maxX, float& maxY) const {
    // Corners are compared exactly. A quad turned even slightly has a corner off the bounding
    // box's edges and is refused.
    const Affine& m = matrices_.back();
    if (!m.known) return false;
    PointF p[4];
    for (int i = 0; i < 4; ++i) p[i] = m.apply(corners[i]);
    minX = maxX = p[0].x;
    minY = maxY = p[0].y;
    for (const PointF& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    for (int i = 0; i < 4; ++i) {
        const PointF& q = p[i];
        const PointF& next = p[(i + 1) % 4];
        if ((q.x != minX && q.x != maxX) || (q.y != minY && q.y != maxY)) return false;
        // Going round the quad, each side must change x or y but not both.
        if ((q.x == next.x) == (q.y == next.y)) return false;  // each side moves along exactly one axis
    }
    return true;
}

// Called just after an opaque quad is queued: whether it covers the layout
// (nothing, scissor or stencil, leaving pixels out), and which window pixels
// it fills, those whose middles it covers (a hundredth of a pixel to spare).
void GLGraphics::noteOpaque(const PointF (&corners)[4]) {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    if (stencilOn_ || !layoutRect(corners, minX, minY, maxX, maxY)) return;
    // The layout counts as covered only without a scissor and with the quad reaching every edge of
    // the layout.
    if (!scissorOn_ && minX <= 0 && minY <= 0 && maxX >= static_cast<float>(width_) &&
        maxY >= static_cast<float>(height_))
        covered_ = true;
    if (!skipStill_ || !leaveOut_) return;
    const float sx = static_cast<float>(box_.width) / static_cast<float>(width_);
    const float sy = static_cast<float>(box_.height) / static_cast<float>(height_);
    // The first pixel whose middle the edge leaves inside. Edge 10.0 gives ceil(9.51) = 10, whose
    // middle is 10.5; edge 10.6 gives 11. For the end edge, 20.0 gives floor(19.49) + 1 = 20 and
    // 20.6 gives 21.
    const auto first = [](float edge) { return static_cast<int>(std::ceil(edge - 0.49f)); };
    const auto end = [](float edge) { return static_cast<int>(std::floor(edge - 0.51f)) + 1; };
    Box inside{std::max(0, first(static_cast<float>(box_.x) + minX * sx)),
               std::max(0, first(static_cast<float>(box_.y) + minY * sy)),
               std::min(box_.windowWidth, end(static_cast<float>(box_.x) + maxX * sx)),
               std::min(box_.windowHeight, end(static_cast<float>(box_.y) + maxY * sy))};
    if (scissorOn_) {
        inside.x0 = std::max(inside.x0, scissorBox_.x0);
        inside.y0 = std::max(inside.y0, scissorBox_.y0);
        inside.x1 = std::min(inside.x1, scissorBox_.x1);
        inside.y1 = std::min(inside.y1, scissorBox_.y1);
    }
    // queued_.size() - 1 is the draw just queued by the caller, which must run gl before this
    // call.
    if (!inside.empty()) opaqueRects_.push_back({queued_.size() - 1, inside});
}

// GL clips it away whole: nothing of it lands in the layout.
bool GLGraphics::outsideLayout(const Affine& m, const PointF (&corners)[4]) const {
    // Rejected only when all four corners lie past the same edge. A quad whose corners straddle a
    // layout corner is kept, even if it misses the layout.
    bool left = true, right = true, above = true, below = true;
    for (const PointF& corner : corners) {
        const PointF p = m.apply(corner);
        left = left && p.x <= 0;
        right = right && p.x >= static_cast<float>(width_);
        above = above && p.y <= 0;
        below = below && p.y >= static_cast<float>(height_);
    }
    return left || right || above || below;
}

// Reads and resets the flag, so each cover is reported once.
bool GLGraphics::takeLayoutCovered() {
    const bool covered = covered_;
    covered_ = false;
    return covered;
}

// Corners computed here rather than through a matrix change per quad: a text
// line is hundreds of quads, and the matrix stack was most of their cost.
void GLGraphics::drawImageStretched(int x, int y, int w, int h, Texture* texture, const Rect& source, Color color) {
    const float x1 = static_cast<float>(x);
    const float y1 = static_cast<float>(y);
    const float x2 = x1 + static_cast<float>(w);
    const float y2 = y1 + static_cast<float>(h);
    drawTexturedQuad(texture, source, color, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
}

void GLGraphics::drawImageQuad(Texture* texture, PointF p1, PointF p2, PointF p3, PointF p4, const Rect& source,
                               Color color) {
    drawTexturedQuad(texture, source, color, {p1, p2, p3, p4});
}

// One triangle strip: a software renderer pays per triangle and per block of
// rows it shades, so a tall picture in a few bands costs little more than a quad.
void GLGraphics::drawImageMesh(Texture* texture, const std::vector<MeshRow>& rows, float sourceX1, float sourceX2,
                               Color color) {
    // A strip needs at least two rows to make a triangle.
    if (!texture || !texture->isReady() || texture->textureWidth() <= 0 || texture->textureHeight() <= 0 ||
        rows.size() < 2)
        return;
    const float th = static_cast<float>(texture->textureHeight());
    const float u1 = sourceX1 / static_cast<float>(texture->textureWidth());
    const float u2 = sourceX2 / static_cast<float>(texture->textureWidth());
    const float z = static_cast<float>(depth_);
    // A header record with the row count, then one MESH record per row, so a changed row or row
    // count changes the frame.
    note(MESH, texture, u1, u2, th, color, z, rows.size());
    std::vector<PointF> corners;
    for (const MeshRow& row : rows) {
        note(MESH, row.left, row.right, row.sourceY);
        // Both ends of every row are gathered only to bound the mesh's item.
        if (skipStill_) corners.insert(corners.end(), {row.left, row.right});
    }
    if (skipStill_) item(boundsOf(corners.data(), static_cast<int>(corners.size())));
    const auto draw = [=](const std::vector<MeshRow>& strip) {
        setColor(color);
        glEnable(GL_TEXTURE_2D);
        texture->bind();
        glBegin(GL_TRIANGLE_STRIP);
        for (const MeshRow& row : strip) {
            const float v = row.sourceY / th;
            glTexCoord2f(u1, v);
            glVertex3f(row.left.x, row.left.y, z);
            glTexCoord2f(u2, v);
            glVertex3f(row.right.x, row.right.y, z);
        }
        glEnd();
    };
    // When queued, the closure holds its own copy of the rows, since the caller's vector may be
    // gone by the time it runs.
    if (skipStill_) gl([draw, rows] { draw(rows); });
    else draw(rows);
}

void GLGraphics::enableBlending(bool on) {
    // Blending is always on; switching it off is not something screens do.
    note(BLEND, on);
    // A false argument is recorded but queues nothing.
    if (on) gl([] { glEnable(GL_BLEND); });
}

void GLGraphics::pushMatrix() {
    gl([] { glPushMatrix(); });
    // The new top starts as a copy of the one below, as glPushMatrix copies GL's matrix.
    matrices_.push_back(matrices_.back());
}

void GLGraphics::popMatrix() {
    gl([] { glPopMatrix(); });
    // The base entry is never removed, so matrices_.back() is always valid.
    if (matrices_.size() > 1) matrices_.pop_back();
}

void GLGraphics::drawLine(PointF p1, PointF p2, float width, bool smooth, Color color) {
    // The width is in window pixels, scaled by the letterbox like the rest of the layout.
    const float lineWidth = width * box_.scale();
    const float z = static_cast<float>(depth_);
    note(LINE, p1, p2, lineWidth, smooth, color, z);
    {
        const PointF ends[2] = {p1, p2};
        // The box is widened by the full line width plus one pixel, because a thick or smooth line
        // reaches past its end points.
        if (skipStill_) item(boundsOf(ends, 2, lineWidth + 1));
    }
    gl([=] {
        glDisable(GL_TEXTURE_2D);
        if (smooth) glEnable(GL_LINE_SMOOTH);
        setColor(color);
        glLineWidth(lineWidth);
        glBegin(GL_LINES);
        glVertex3f(p1.x, p1.y, z);
        glVertex3f(p2.x, p2.y, z);
        glEnd();
    });
}

// Layout rectangle to window pixels through the letterbox (GL counts rows from the bottom).
void GLGraphics::setScissor(int x, int y, int w, int h) {
    // scissorBox_ is set now, for boundsOf and noteOpaque while queuing; glScissorBox_ is set when
    // the closure runs. With scale 2 and box x 0, x 10 and w 20 become window columns 20 to 60.
    const float s = box_.scale();
    const int left = box_.x + static_cast<int>(x * s);
    const int right = box_.x + static_cast<int>((x + w) * s);
    const int top = box_.y + static_cast<int>(y * s);
    const int bottom = box_.y + static_cast<int>((y + h) * s);
    const int glBottom = box_.windowHeight - bottom;
    note(SCISSOR, left, glBottom, right, top, bottom);
    scissorBox_ = {left, top, right, bottom};
    gl([=, this] {
        glScissorBox_ = {left, top, right, bottom};
        applyScissor();
    });
}

void GLGraphics::enableScissor(bool on) {
    // Like setScissor: the queuing-time flag changes now, and GL's changes when the queue runs.
    scissorOn_ = on;
    note(SCISSOR_ON, on);
    gl([on, this] {
        glScissorOn_ = on;
        applyScissor();
    });
}

void GLGraphics::translate(float x, float y) {
    gl([=] { glTranslatef(x, y, 0); });
    Affine& m = matrices_.back();
    // The translation composed after the current matrix. With a = d = 2 and b = c = 0,
    // translate(5, 3) adds (10, 6) to tx and ty.
    m.tx += m.a * x + m.c * y;
    m.ty += m.b * x + m.d * y;
}

void GLGraphics::rotate(float angle, float ax, float ay, float az) {
    gl([=] { glRotatef(angle, ax, ay, az); });
    Affine& m = matrices_.back();
    // Only a turn about z keeps the matrix a 2D affine one; any other axis, or none, makes it
    // unknown. Only the sign of az matters, so it sets the direction.
    if (ax != 0 || ay != 0 || az == 0) {
        m.known = false;
        return;
    }
    const double radians = angle * (az > 0 ? 1.0 : -1.0) * 3.14159265358979323846 / 180.0;
    const auto cosine = static_cast<float>(std::cos(radians));
    const auto sine = static_cast<float>(std::sin(radians));
    const Affine r = m;
    // The rotation composed after the current matrix. From the identity, 90 degrees about +z gives
    // a = 0, b = 1, c = -1, d = 0, so the layout's x axis turns onto its y axis.
    m.a = r.a * cosine + r.c * sine;
    m.b = r.b * cosine + r.d * sine;
    m.c = r.c * cosine - r.a * sine;
    m.d = r.d * cosine - r.b * sine;
}

void GLGraphics::scale(float sx, float sy) {
    gl([=] { glScalef(sx, sy, 1); });
    Affine& m = matrices_.back();
    // Scaling x scales the matrix's first column (a, b) and scaling y its second (c, d).
    m.a *= sx;
    m.b *= sx;
    m.c *= sy;
    m.d *= sy;
}

void GLGraphics::fillTriangle(PointF p1, PointF p2, PointF p3, Color color) {
    const float z = static_cast<float>(depth_);
    note(TRIANGLE, p1, p2, p3, color, z);
    {
        const PointF corners[3] = {p1, p2, p3};
        if (skipStill_) item(boundsOf(corners, 3));
    }
    gl([=] {
        glDisable(GL_TEXTURE_2D);
        setColor(color);
        glBegin(GL_TRIANGLES);
        glVertex3f(p1.x, p1.y, z);
        glVertex3f(p2.x, p2.y, z);
        glVertex3f(p3.x, p3.y, z);
        glEnd();
    });
}

// Nine copies of the shape count into the stencil; where 1 to 7 copies landed is
// the band of `thickness` around the shape's edge, inside and outside.
void GLGraphics::stencilOutlineShape(int x, int y, Texture* texture, int thickness, float alphaRef, int w, int h,
                                     const Rect& source) {
    const int t = thickness;
    // The stencil starts at 255 everywhere. Each copy drawn with alpha above alphaRef adds 1,
    // wrapping 255 to 0, so a pixel under n copies holds n - 1 and one under none holds 255.
    // Colour writes are off during the count.
    gl([alphaRef] {
        glClearStencil(255);
        glClear(GL_STENCIL_BUFFER_BIT);
        glEnable(GL_STENCIL_TEST);
        glDisable(GL_DEPTH_TEST);
        glAlphaFunc(GL_GREATER, alphaRef);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        glStencilOp(GL_INCR_WRAP, GL_INCR_WRAP, GL_INCR_WRAP);
    });
    // Marks the nine copies as a stencil pass, so none is noted as hidable, opaque or a plain
    // copy.
    stencilOn_ = true;
    const int offsets[9][2] = {{-t, 0}, {t, 0}, {0, -t}, {0, t}, {-t, -t}, {t, t}, {t, -t}, {-t, t}, {0, 0}};
    for (const auto& offset : offsets)
        drawImageStretched(x + offset[0], y + offset[1], w, h, texture, source, Color::white());
    gl([] {
        glAlphaFunc(GL_ALWAYS, 0);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // The test passes where 7 is greater than the stored value, that is 0 to 6, or 1 to 7
        // copies. Pixels under 8 or 9 copies (deep inside the shape) hold 7 or 8, and pixels under
        // none hold 255; all of those fail.
        glStencilFunc(GL_GREATER, 7, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    });
}

void GLGraphics::drawOutlineRegion(int x, int y, Texture* texture, Color color, int thickness, float alphaRef, int w,
                                   int h, const Rect& source) {
    if (!texture || !texture->isReady()) return;
    note(OUTLINE, x, y, texture, color, thickness, alphaRef, w, h, source);
    stencilOutlineShape(x, y, texture, thickness, alphaRef, w, h, source);
    // The fill covers the shape widened by the thickness on each side; the stencil leaves only the
    // band around the edge.
    fillRect(x - thickness, y - thickness, w + 2 * thickness, h + 2 * thickness, color);
    gl([] { glDisable(GL_STENCIL_TEST); });
    stencilOn_ = false;
}

void GLGraphics::drawTexturedOutlineRegion(int x, int y, Texture* texture, Texture* outline, int thickness,
                                           float alphaRef, int w, int h, const Rect& source) {
    if (!texture || !outline || !texture->isReady() || !outline->isReady()) return;
    note(TEXTURED_OUTLINE, x, y, texture, outline, thickness, alphaRef, w, h, source);
    stencilOutlineShape(x, y, texture, thickness, alphaRef, w, h, source);
    // The outline picture is placed so its top-left sits thickness pixels above and left of the
    // shape, and the stencil cuts it to the band.
    drawImage(x - thickness, y - thickness, outline, Color::white());
    gl([] { glDisable(GL_STENCIL_TEST); });
    stencilOn_ = false;
}

bool GLGraphics::readLayoutPixels(int& width, int& height, std::vector<unsigned char>& rgba) {
    width = box_.width;
    height = box_.height;
    if (width <= 0 || height <= 0) return false;
    // Queued draws must reach the back buffer before it is read; drewEarly_ then makes this frame
    // be drawn whole.
    if (!queued_.empty()) {
        drawQueued();
        drewEarly_ = true;
    }
    std::vector<unsigned char> bottomUp(static_cast<std::size_t>(width) * height * 4);
    // RGBA rows are whole multiples of 4 bytes, so this alignment adds no padding between rows.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadBuffer(GL_BACK);
    glReadPixels(box_.x, box_.windowHeight - box_.y - box_.height, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bottomUp.data());
    rgba.resize(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // GL returns rows bottom-up; they are reversed so row 0 is the layout's top. With height 480,
    // GL row 479 becomes row 0.
    for (int y = 0; y < height; ++y) std::copy_n(bottomUp.data() + (height - 1 - y) * row, row, rgba.data() + y * row);
    return true;
}

// Only the square the disc shows is copied, at the window's own resolution,
// so a larger window magnifies as sharply as its pixels allow.
void GLGraphics::drawMagnified(float cx, float cy, float radius, float zoom) {
    if (radius <= 0 || zoom <= 0 || box_.width <= 0 || box_.height <= 0) return;
    const float sx = static_cast<float>(box_.width) / static_cast<float>(width_);
    const float sy = static_cast<float>(box_.height) / static_cast<float>(height_);
    // Half the side of the layout square the lens shows: radius 50 at zoom 2 copies a 50 by 50
    // layout square and spreads it over a 100-wide disc.
    const float half = radius / zoom;
    // Window pixels, GL's rows counted from the bottom.
    const float left = static_cast<float>(box_.x) + (cx - half) * sx;
    const float right = static_cast<float>(box_.x) + (cx + half) * sx;
    const float bottom = static_cast<float>(box_.windowHeight - box_.y) - (cy + half) * sy;
    const float top = static_cast<float>(box_.windowHeight - box_.y) - (cy - half) * sy;
    const int layoutBottom = box_.windowHeight - box_.y - box_.height;
    const int x0 = std::max(box_.x, static_cast<int>(std::floor(left)));
    const int x1 = std::min(box_.x + box_.width, static_cast<int>(std::ceil(right)));
    const int y0 = std::max(layoutBottom, static_cast<int>(std::floor(bottom)));
    const int y1 = std::min(layoutBottom + box_.height, static_cast<int>(std::ceil(top)));
    // The square lies wholly outside the layout in the window, so there is nothing to copy.
    if (x1 <= x0 || y1 <= y0) return;
    const int w = x1 - x0, h = y1 - y0;
    const float z = static_cast<float>(depth_);
    note(MAGNIFIED, cx, cy, radius, zoom, x0, y0, w, h, z);
    // Reading the frame rules out drawing this frame in part and keeping its copy, since the lens
    // shows whatever is drawn beneath it.
    readsFrame_ = true;
    // The lens shows what is drawn so far, whatever covers it later.
    hidable_.clear();
    {
        const PointF corners[2] = {{cx - radius, cy - radius}, {cx + radius, cy + radius}};
        item(boundsOf(corners, 2));
    }
    gl([=, this] {
        // The texture name is made on first use; initialize clears it when a new context starts.
        if (magnifierTexture_ == 0) {
            GLuint name = 0;
            glGenTextures(1, &name);
            magnifierTexture_ = name;
        }
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, magnifierTexture_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glReadBuffer(GL_BACK);
        // Copies window rows y0 to y1 (counted from the bottom) of the back buffer into the
        // texture, as far as the queue has drawn when this closure runs.
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, x0, y0, w, h, 0);

        // A disc of thin slices; each corner takes the frame's pixel `zoom` times nearer the middle.
        constexpr int SLICES = 72;
        const auto texCoord = [&](float px, float py) {
            // Pulls a point toward the lens's middle by the zoom: at zoom 2, a point on the rim
            // samples the frame halfway out, then maps to a 0-to-1 coordinate within the copied
            // square.
            const float lx = cx + (px - cx) / zoom;
            const float ly = cy + (py - cy) / zoom;
            const float wx = static_cast<float>(box_.x) + lx * sx;
            const float wy = static_cast<float>(box_.windowHeight - box_.y) - ly * sy;
            glTexCoord2f((wx - static_cast<float>(x0)) / static_cast<float>(w),
                         (wy - static_cast<float>(y0)) / static_cast<float>(h));
        };
        setColor(Color::white());
        glBegin(GL_TRIANGLE_FAN);
        texCoord(cx, cy);
        glVertex3f(cx, cy, z);
        // SLICES + 1 rim points: the last one, at a full turn, repeats the first and closes the
        // fan.
        for (int i = 0; i <= SLICES; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / SLICES;
            const float px = cx + radius * std::cos(a), py = cy + radius * std::sin(a);
            texCoord(px, py);
            glVertex3f(px, py, z);
        }
        glEnd();
        glDisable(GL_TEXTURE_2D);
    });
}
