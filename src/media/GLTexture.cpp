/*
 * Turns picture files, or surfaces handed over, into OpenGL textures, either at once or, while a
 * DeferUploads scope is open, through one shared oldest-first queue that uploadSome drains a band
 * of rows at a time under a byte budget. A deferred file picture is decoded through PictureQueue,
 * and its texture stays not ready until the last band is sent. Each texture keeps its power-of-two
 * padded pixels in image_; these can be released once it is ready and decoded again from the file
 * when a later upload needs them. Module-wide counters hold the live file-loaded textures and the
 * bytes given to GL. A queued texture must leave the queue before it is destroyed, as the
 * destructor does.
 */
#include "media/GLTexture.h"

#include "media/ImageFilter.h"
#include "media/LoadStages.h"
#include "media/PicturePrefetch.h"
#include "media/SDLSurfaceImage.h"
#include "platform/ContentResolver.h"
#include "platform/Log.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <deque>
#include <optional>

namespace {

// Textures built from a path only; ones built from a surface never change it.
int loadedTextureCount = 0;
// Four bytes per texel of each texture with a GL name, added once its upload completes and taken
// off by unload.
long long uploadedTextureBytes = 0;
// Nesting depth of open DeferUploads scopes: inner scopes keep deferring until the outermost one
// closes.
int deferDepth = 0;
// When false, uploadSome stops at a texture whose background decode has not finished instead of
// waiting for it.
bool uploadsWait = true;
// Oldest first: the order a screen made them in, so the same run uploads the same textures in the same frames.
std::deque<GLTexture*> waitingUploads;

// Width and height of the checkerboard, in pixels.
constexpr int PLACEHOLDER_SIZE = 64;

// Lets alphaCompanionPath match extensions such as "jpg" or "Jpeg" regardless of case.
std::string upperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// RGBA bytes, alpha last. Stops at the first pixel that is not opaque, so a
// picture with transparent corners costs almost nothing.
bool allAlphaFull(const SDL_Surface* surface, int width, int height) {
    // Only the picture's own area is checked, never beyond the surface, so padding added for the
    // power-of-two size is ignored.
    width = std::min(width, surface->w);
    height = std::min(height, surface->h);
    // An empty area counts as not opaque.
    if (width <= 0 || height <= 0) return false;
    const auto* pixels = static_cast<const unsigned char*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < width; ++x)
            if (row[4 * x + 3] != 255) return false;
    }
    return true;
}

}  // namespace

int GLTexture::textureCount() { return loadedTextureCount; }

GLTexture::DeferUploads::DeferUploads() { ++deferDepth; }

GLTexture::DeferUploads::~DeferUploads() { --deferDepth; }

bool GLTexture::deferring() { return deferDepth > 0; }

int GLTexture::uploadsWaiting() { return static_cast<int>(waitingUploads.size()); }

void GLTexture::setUploadsWaitForPictures(bool wait) { uploadsWait = wait; }

// At least one band is always sent, even with a budget of zero or less, so every call makes
// progress.
void GLTexture::uploadSome(long long budgetBytes) {
    bool first = true;
    while (!waitingUploads.empty() && (budgetBytes > 0 || first)) {
        first = false;
        const GLTexture* next = waitingUploads.front();
        // Leaves the texture at the front for a later call rather than blocking this frame on its
        // decode.
        if (!uploadsWait && next->decoding_ && !PictureQueue::decoded(next->ticket_)) break;
        // A partly sent texture stays at the front; the next call resumes at its next row.
        if (!waitingUploads.front()->uploadBand(budgetBytes)) break;
        waitingUploads.pop_front();
    }
}

void GLTexture::uploadNow() {
    if (ready_) return;
    // One band then covers every remaining row.
    long long unlimited = LLONG_MAX;
    uploadBand(unlimited);
    waitingUploads.erase(std::remove(waitingUploads.begin(), waitingUploads.end(), this), waitingUploads.end());
}

void GLTexture::enqueue() {
    ready_ = false;
    waitingUploads.push_back(this);
}

long long GLTexture::uploadedBytes() { return uploadedTextureBytes; }

int GLTexture::nextPowerOfTwo(int n) {
    if (n <= 1) return 1;
    // Single precision logarithms, as the content was sized for.
    const float exponent = std::ceil(std::log(static_cast<float>(n)) / std::log(2.0f));
    // For 100, log2 is about 6.64, so 1 << 7 gives 128. For 64 the float result may land just
    // above 6 and give 128; the second loop halves it back to 64.
    int result = 1 << static_cast<int>(exponent);
    // Guard against rounding either way.
    while (result < n) result <<= 1;
    while (result / 2 >= n) result >>= 1;
    return result;
}

std::string GLTexture::alphaCompanionPath(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.find_last_of("/\\");
    // A dot that sits only in a directory name means no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    const std::string extension = upperCase(path.substr(dot + 1));
    if (extension != "JPG" && extension != "JPEG") return "";
    // "pics/sky.jpg" gives "pics/sky_.JPG": the extension comes back upper-cased.
    return path.substr(0, dot) + "_." + extension;
}

GLTexture::GLTexture(const ContentResolver& resolver, const std::string& path, ImageFilter* filter)
    : path_(path), resolver_(&resolver), filter_(filter) {
    // Only pictures found on disk are deferred; anything else is decoded now, so a missing file
    // takes the placeholder path at once.
    if (deferring()) {
        PictureSource source = PictureSource::locate(resolver, path_);
        // A missing file says so now, as it always did; only a picture to decode waits.
        if (source.disk) {
            ticket_ = PictureQueue::submit(std::move(source));
            decoding_ = true;
            enqueue();
            ++loadedTextureCount;
            counted_ = true;
            loaded_ = true;
            return;
        }
    }
    // takePicture applies the filter on success, so only the placeholder needs it here.
    if (!decodePicture(imageWidth_, imageHeight_)) {
        makePlaceholder();
        if (filter_) filter_->apply(image_.get());
    }
    // No warning for a size: a picture larger than the driver's textures
    // was refused, with an error line, before it was decoded.
    upload();
    ++loadedTextureCount;
    counted_ = true;
    loaded_ = true;
}

void GLTexture::finishDecoding() const {
    decoding_ = false;
    // Decoding is finished on first need from const code, so the object is modified through a
    // cast.
    auto* self = const_cast<GLTexture*>(this);
    PreparedPicture prepared = PictureQueue::wait(ticket_);
    self->ticket_.reset();
    if (!takePicture(prepared, self->imageWidth_, self->imageHeight_)) {
        self->makePlaceholder();
        if (filter_) filter_->apply(image_.get());
    }
    self->textureWidth_ = image_->width();
    self->textureHeight_ = image_->height();
}

bool GLTexture::decodePicture(int& width, int& height) const {
    std::optional<PreparedPicture> prepared = PicturePrefetch::take(path_);
    if (!prepared) prepared = PreparedPicture::make(PictureSource::locate(*resolver_, path_));
    return takePicture(*prepared, width, height);
}

bool GLTexture::takePicture(PreparedPicture& picture, int& width, int& height) const {
    // Moved into a local so the picture's pixels are given up here whether or not release
    // succeeds.
    std::optional<PreparedPicture> prepared = std::move(picture);
    prepared->report();
    SDL_Surface* padded = prepared->release();
    if (!padded) return false;
    width = prepared->width();
    height = prepared->height();
    image_ = std::make_unique<SDLSurfaceImage>(padded);
    if (filter_) {
        LoadStages::Timer timer(LoadStages::FILTER);
        filter_->apply(image_.get());
    }
    return true;
}

void GLTexture::releasePixels() {
    // Pixels still being uploaded in bands cannot go yet; becomeReady releases them after the last
    // row.
    if (!ready_) {
        releaseWhenReady_ = true;
        return;
    }
    // Without a path, or for a placeholder, the pixels could never be read again, so they are
    // kept.
    if (path_.empty() || placeholder_ || !image_) return;
    image_.reset();
    released_ = true;
}

// The file is read again as it was at load; should it have gone meanwhile,
// the placeholder's pixels stand in.
void GLTexture::restorePixels() const {
    if (!released_ || image_) return;
    int width = 0, height = 0;
    // A picture of another size would not fit the texture, so a blank surface of the texture's
    // size replaces it, discarding what decodePicture put into image_.
    if (decodePicture(width, height) && width == imageWidth_ && height == imageHeight_) return;
    image_ = std::make_unique<SDLSurfaceImage>(textureWidth_, textureHeight_);
}

GLTexture::GLTexture(std::unique_ptr<SDLSurfaceImage> given, ImageFilter* filter) : filter_(filter) {
    // Pads the given picture to powers of two; a null or empty one falls through to the
    // placeholder.
    if (given && given->surface()) {
        imageWidth_ = given->width();
        imageHeight_ = given->height();
        adoptPadded(given->surface());
    }
    if (!image_) makePlaceholder();
    if (filter_) filter_->apply(image_.get());
    loaded_ = true;
    // Deferred surfaces skip decoding and only wait their turn in the upload queue.
    if (deferring()) {
        textureWidth_ = image_->width();
        textureHeight_ = image_->height();
        enqueue();
        return;
    }
    upload();
}

GLTexture::~GLTexture() {
    // A pointer left in the queue would be used by uploadSome after the object is gone.
    if (!ready_)
        waitingUploads.erase(std::remove(waitingUploads.begin(), waitingUploads.end(), this), waitingUploads.end());
    noteChange();
    unload();
    loaded_ = false;
    if (counted_) {
        --loadedTextureCount;
        Log::diag() << "Texture count: " << loadedTextureCount;
    }
}

void GLTexture::adoptPadded(SDL_Surface* surface) const {
    if (SDL_Surface* padded = padToPowerOfTwo(surface)) image_ = std::make_unique<SDLSurfaceImage>(padded);
}

// Magenta and black squares: impossible to miss, and no crash downstream.
void GLTexture::makePlaceholder() {
    imageWidth_ = imageHeight_ = PLACEHOLDER_SIZE;
    image_ = std::make_unique<SDLSurfaceImage>(PLACEHOLDER_SIZE, PLACEHOLDER_SIZE);
    // 16-pixel squares: (x/16 + y/16) odd is magenta, even is black.
    for (int y = 0; y < PLACEHOLDER_SIZE; ++y)
        for (int x = 0; x < PLACEHOLDER_SIZE; ++x)
            image_->setPixel(x, y, ((x / 16 + y / 16) % 2) ? Color(255, 0, 255, 255) : Color(0, 0, 0, 255));
    placeholder_ = true;
}

void GLTexture::upload() {
    noteChange();
    // Pixels released after an earlier upload are read back for this one and dropped again
    // afterwards.
    const bool restored = !image_;
    if (restored) restorePixels();
    SDL_Surface* surface = image_->surface();
    textureWidth_ = surface->w;
    textureHeight_ = surface->h;
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The padded surface's rows may be longer than its width; the row length in texels lets GL
    // step by the pitch. It is reset to 0 after, so later uploads read tightly packed rows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, surface->pitch / 4);
    LoadStages::Timer timer(LoadStages::UPLOAD);
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, surface->w, surface->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, surface->pixels);
    noteAlpha(surface);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    name_ = name;
    hasName_ = true;
    uploaded_ = 4LL * surface->w * surface->h;
    uploadedTextureBytes += uploaded_;
    if (restored) image_.reset();
}

bool GLTexture::uploadBand(long long& budget) {
    settle();
    if (!image_) restorePixels();
    SDL_Surface* surface = image_->surface();
    noteChange();
    // The first band allocates the whole texture with no data; later bands fill rows from
    // rowsUploaded_ on.
    if (!hasName_) {
        textureWidth_ = surface->w;
        textureHeight_ = surface->h;
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, surface->w, surface->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        name_ = name;
        hasName_ = true;
        rowsUploaded_ = 0;
    }
    const long long rowBytes = 4LL * surface->w;
    // For a 256-wide surface a row is 1024 bytes, so a budget of 100000 sends 97 rows, never fewer
    // than 1 nor more than remain.
    const int rows =
        static_cast<int>(std::min<long long>(std::max(1LL, budget / rowBytes), surface->h - rowsUploaded_));
    {
        LoadStages::Timer timer(LoadStages::UPLOAD);
        glBindTexture(GL_TEXTURE_2D, name_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, surface->pitch / 4);
        if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        const auto* pixels = static_cast<const unsigned char*>(surface->pixels);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rowsUploaded_, surface->w, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels + static_cast<std::ptrdiff_t>(rowsUploaded_) * surface->pitch);
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }
    rowsUploaded_ += rows;
    // Can go negative, since one row is sent even when the budget is smaller, which ends
    // uploadSome's loop.
    budget -= rows * rowBytes;
    // Not finished: the texture stays queued and not ready.
    if (rowsUploaded_ < surface->h) return false;
    becomeReady();
    return true;
}

// Whether the picture is opaque, and where it has nothing to show.
void GLTexture::noteAlpha(const SDL_Surface* surface) {
    // Transparency is judged on the whole surface only after every row is up, and for an at-once
    // upload in upload itself.
    opaque_ = allAlphaFull(surface, imageWidth_, imageHeight_);
    if (opaque_) visibleCells_.clear();
    else findHiddenCells(static_cast<const unsigned char*>(surface->pixels), surface->w, surface->h, surface->pitch);
}

void GLTexture::becomeReady() {
    SDL_Surface* surface = image_->surface();
    noteAlpha(surface);
    uploaded_ = 4LL * surface->w * surface->h;
    uploadedTextureBytes += uploaded_;
    ready_ = true;
    // Honours a releasePixels call that came while the upload was still in progress.
    if (releaseWhenReady_) {
        releaseWhenReady_ = false;
        releasePixels();
    }
}

void GLTexture::bind() {
    if (hasName_) glBindTexture(GL_TEXTURE_2D, name_);
}

void GLTexture::unload() {
    noteChange();
    if (loaded_ && hasName_) {
        glDeleteTextures(1, &name_);
        hasName_ = false;
        // Resetting the row count makes any later banded upload start from the first row.
        uploadedTextureBytes -= uploaded_;
        uploaded_ = 0;
        rowsUploaded_ = 0;
    }
}

bool GLTexture::switchPicture(const std::string& path) {
    if (path == path_) return true;
    // Finishes any queued upload first so the texture has a GL name and its pixels settled before
    // they are replaced.
    uploadNow();
    // Placeholders and surface-built textures have no file to switch from.
    if (path_.empty() || placeholder_ || !loaded_) return false;
    const std::string before = path_;
    std::unique_ptr<SDLSurfaceImage> kept = std::move(image_);
    int width = 0, height = 0;
    path_ = path;
    // Only a picture of exactly the same size may replace the current one; otherwise the old path
    // and pixels come back unchanged.
    if (!decodePicture(width, height) || width != imageWidth_ || height != imageHeight_) {
        path_ = before;
        image_ = std::move(kept);
        return false;
    }
    unload();
    upload();
    // Pixels that were released before the switch are released again once the new picture is
    // uploaded.
    if (released_) {
        released_ = false;
        releasePixels();
    }
    return true;
}

void GLTexture::reload() {
    if (!loaded_) return;
    // Not up yet: its upload begins again from the first row.
    if (!ready_) {
        // The texture is still queued, so dropping its GL name makes uploadBand create a new one
        // and start again from row 0.
        unload();
        return;
    }
    unload();
    upload();
}
