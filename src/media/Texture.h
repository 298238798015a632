#pragma once

#include <memory>
#include <vector>

class SDLSurfaceImage;

// A picture uploaded as a power-of-two texture that keeps its RGBA image in
// memory: the GPU copy can be rebuilt without file access and callers can test
// pixels. A texture whose pixels were let go (pictures only drawn) decodes
// them again when they are asked for.
class Texture {
public:
    virtual ~Texture();

    virtual void bind() = 0;
    virtual void reload() = 0;
    virtual void unload() = 0;

    // Asking a texture still being decoded for its size or pixels waits for them.
    int imageWidth() const {
        settle();
        return imageWidth_;
    }
    int imageHeight() const {
        settle();
        return imageHeight_;
    }
    int textureWidth() const {
        settle();
        return textureWidth_;
    }
    int textureHeight() const {
        settle();
        return textureHeight_;
    }
    bool isLoaded() const { return loaded_; }
    // Whole on the GPU. One that is not (its upload spread over frames) must
    // draw nothing: bound, it would show whatever texture was bound before.
    bool isReady() const { return ready_; }
    // Every pixel of the picture has full alpha.
    bool isOpaque() const { return opaque_; }

    // The texture in squares of CELL x CELL texels, each marked visible when
    // it or a texel beside it (which filtering blends in) has any alpha: a
    // renderer need not shade the others. Empty when every cell is visible.
    static constexpr int CELL = 16;
    bool hasHiddenCells() const { return !visibleCells_.empty(); }
    bool cellVisible(int column, int row) const {
        return visibleCells_[static_cast<std::size_t>(row) * cellColumns_ + column] != 0;
    }
    int cellColumns() const { return cellColumns_; }
    int cellRows() const { return cellRows_; }

    // The kept image, padded, with the picture in its top-left corner.
    SDLSurfaceImage* getImage() const {
        settle();
        if (!image_) restorePixels();
        return image_.get();
    }
    // Whether the decoded pixels are held in memory now.
    bool holdsPixels() const { return image_ != nullptr; }

    // Rises whenever any texture's pixels on the GPU are made, replaced or let
    // go: frames drawn from the same calls with no change between show the same.
    static unsigned long changes();
    // Told before each such change, while the texture can still be bound (a
    // renderer that queues its drawing draws what it queued first).
    static void setChangeListener(void (*listener)(void* context), void* context);

protected:
    Texture();
    static void noteChange();
    // Rebuilds image_ after its pixels were let go; nothing by default.
    virtual void restorePixels() const {}
    void settle() const {
        if (decoding_) finishDecoding();
    }
    // Takes the picture a worker decoded (waiting for it); clears decoding_.
    virtual void finishDecoding() const {}

    // Marks the cells of `rgba` (the whole texture, `pitch` bytes a row).
    void findHiddenCells(const unsigned char* rgba, int width, int height, int pitch);

    mutable std::unique_ptr<SDLSurfaceImage> image_;
    std::vector<unsigned char> visibleCells_;
    int cellColumns_ = 0, cellRows_ = 0;
    bool loaded_ = false;
    bool opaque_ = false;
    bool ready_ = true;
    mutable bool decoding_ = false;
    int imageWidth_ = 0;
    int imageHeight_ = 0;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
};
