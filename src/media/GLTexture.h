#pragma once

#include "media/Texture.h"

#include <memory>
#include <string>

class ContentResolver;
class ImageFilter;
class SDLSurfaceImage;
struct SDL_Surface;

// The OpenGL texture of a picture. A file that cannot be read gives one error
// line and a visible placeholder instead, never a crash.
class GLTexture : public Texture {
public:
    // Loads a content file now ("content/GUI/x.jpg"); a JPEG takes its alpha
    // from a grey companion "x_.JPG" beside it when there is one.
    GLTexture(const ContentResolver& resolver, const std::string& path, ImageFilter* filter);
    // Builds from an image in memory. The filter is not owned.
    GLTexture(std::unique_ptr<SDLSurfaceImage> image, ImageFilter* filter);
    ~GLTexture() override;

    void bind() override;
    void reload() override;
    void unload() override;

    bool isPlaceholder() const { return placeholder_; }
    // Shows another file of the same size in place (a caption in another
    // language); false, and the picture kept, when it cannot be read or its
    // size differs.
    bool switchPicture(const std::string& path);
    const std::string& path() const { return path_; }
    // Frees the decoded pixels of a picture loaded from a file once it is on
    // the GPU; they are decoded again if anything asks for them (hit tests,
    // a reload). A placeholder or a texture built in memory keeps them.
    void releasePixels();
    unsigned int glName() const { return name_; }

    // Textures loaded from files and not yet destroyed.
    static int textureCount();
    // RGBA bytes of every texture on the GPU now.
    static long long uploadedBytes();

    static int nextPowerOfTwo(int n);
    // "content/x/pic.jpg" -> "content/x/pic_.JPG"; empty when not a JPEG.
    static std::string alphaCompanionPath(const std::string& path);

protected:
    void restorePixels() const override;

private:
    // Decodes the file into image_ (padded, alpha companion and filter
    // applied) and gives the picture's size; false when it cannot be read.
    bool decodePicture(int& width, int& height) const;
    void adoptPadded(SDL_Surface* surface) const;
    void makePlaceholder();
    void upload();

    std::string path_;                           // the content file, when loaded from one
    const ContentResolver* resolver_ = nullptr;  // where path_ is found; null when built in memory
    ImageFilter* filter_ = nullptr;
    unsigned int name_ = 0;
    long long uploaded_ = 0;
    bool hasName_ = false;
    bool placeholder_ = false;
    bool counted_ = false;
    bool released_ = false;
};
