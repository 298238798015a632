#pragma once

#include "media/PictureQueue.h"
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

    // While one lives, textures made on this thread are uploaded later, a
    // byte budget a frame (uploadSome), and pictures loaded from files are
    // decoded on workers meanwhile: a screen opens without decoding and
    // uploading everything inside one frame. Until its upload is done a
    // texture is not ready and draws nothing.
    class DeferUploads {
    public:
        DeferUploads();
        ~DeferUploads();
        DeferUploads(const DeferUploads&) = delete;
        DeferUploads& operator=(const DeferUploads&) = delete;
    };
    static bool deferring();
    // Uploads waiting textures, oldest first, in bands of rows, until about
    // `budgetBytes` went up (at least one band); once a frame, before drawing.
    // Which frame finishes a texture depends on bytes alone, never on time.
    static void uploadSome(long long budgetBytes);
    // Whether a frame's uploads wait for a picture a worker is still
    // decoding (the same frames in every run) or leave it for a later frame
    // (no frame waits for a decoder). Waiting is the default.
    static void setUploadsWaitForPictures(bool wait);
    // Textures still waiting for (part of) their upload.
    static int uploadsWaiting();
    // Uploads whatever is left of this texture now.
    void uploadNow();

    // Textures loaded from files and not yet destroyed.
    static int textureCount();
    // RGBA bytes of every texture on the GPU now.
    static long long uploadedBytes();

    static int nextPowerOfTwo(int n);
    // "content/x/pic.jpg" -> "content/x/pic_.JPG"; empty when not a JPEG.
    static std::string alphaCompanionPath(const std::string& path);

protected:
    void restorePixels() const override;
    void finishDecoding() const override;

private:
    // Decodes the file into image_ (padded, alpha companion and filter
    // applied) and gives the picture's size; false when it cannot be read.
    bool decodePicture(int& width, int& height) const;
    bool takePicture(PreparedPicture& picture, int& width, int& height) const;
    void adoptPadded(SDL_Surface* surface) const;
    void makePlaceholder();
    void upload();
    void enqueue();
    // Uploads rows from the next one not yet up, spending `budget`; true when whole.
    bool uploadBand(long long& budget);
    void becomeReady();
    void noteAlpha(const SDL_Surface* surface);

    std::string path_;                           // the content file, when loaded from one
    const ContentResolver* resolver_ = nullptr;  // where path_ is found; null when built in memory
    ImageFilter* filter_ = nullptr;
    unsigned int name_ = 0;
    long long uploaded_ = 0;
    bool hasName_ = false;
    bool placeholder_ = false;
    bool counted_ = false;
    bool released_ = false;
    bool releaseWhenReady_ = false;
    int rowsUploaded_ = 0;
    PictureQueue::Ticket ticket_;  // the picture a worker decodes, while decoding_
};
