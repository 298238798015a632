/*
 * Prepares pictures away from the main thread. PictureSource::locate resolves disk paths on the
 * resolver's thread. PreparedPicture::make then decodes, pads to power-of-two sizes and merges a
 * companion's grey level into alpha without logging, keeping its messages for report. A
 * PicturePrefetch batch holds one job per distinct path; workers claim jobs in list order through
 * an atomic index. take either runs a job nobody has begun or waits on the condition variable
 * until a worker finishes it. Batches form a chain through previous_, with the latest in current,
 * which is the one take asks.
 */
#include "media/PicturePrefetch.h"

#include "media/GLTexture.h"
#include "media/LoadStages.h"
#include "media/PictureDecoder.h"
#include "media/SDLSurfaceImage.h"
#include "platform/ContentResolver.h"
#include "platform/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <utility>

namespace {

// The latest batch made; older batches hang off it through previous_.
PicturePrefetch* current = nullptr;
// Two cores are the machine the game is made for; the asking thread decodes
// too when it catches up with the workers.
int workerCount = static_cast<int>(std::min(2u, std::max(1u, std::thread::hardware_concurrency())));

// The padding repeats the last column and row, as if the texture ended with
// the picture: a picture drawn larger than its pixels blends its edge with
// itself, not with transparent padding (no fringe, and an opaque picture
// stays opaque to its last row).
void extendEdges(SDL_Surface* padded, int width, int height) {
    // An empty picture has no edge to copy from.
    if (width <= 0 || height <= 0) return;
    auto row = [padded](int y) {
        // pitch is in bytes and each pixel is four, so pitch / 4 is the row length in Uint32s.
        return static_cast<Uint32*>(padded->pixels) + static_cast<std::ptrdiff_t>(y) * padded->pitch / 4;
    };
    // In each picture row, every pixel right of column width-1 takes that column's value. For
    // example, width 300 in a 512-wide surface fills columns 300 to 511.
    for (int y = 0; y < height; ++y) std::fill(row(y) + width, row(y) + padded->w, row(y)[width - 1]);
    // Rows below the picture copy the whole last row, padding included, so the corner takes the
    // last picture pixel.
    for (int y = height; y < padded->h; ++y) std::copy(row(height - 1), row(height - 1) + padded->w, row(y));
}

}  // namespace

SDL_Surface* padToPowerOfTwo(SDL_Surface* picture) {
    LoadStages::Timer timer(LoadStages::PAD);
    SDL_Surface* padded = SDLSurfaceImage::createRgbaSurface(GLTexture::nextPowerOfTwo(picture->w),
                                                             GLTexture::nextPowerOfTwo(picture->h));
    if (!padded) return nullptr;
    // With blending off, the blit copies alpha as it is rather than mixing the picture over the
    // new surface. Later blits of the padded surface blend.
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(picture, nullptr, padded, nullptr);
    SDL_SetSurfaceBlendMode(padded, SDL_BLENDMODE_BLEND);
    extendEdges(padded, picture->w, picture->h);
    return padded;
}

PictureSource PictureSource::locate(const ContentResolver& resolver, const std::string& path) {
    PictureSource source;
    source.path = path;
    // Read here because it asks the GL context, which only this thread may touch; workers use the
    // stored value.
    source.maxSide = PictureDecoder::maxSide();
    source.disk = resolver.resolve(path);
    if (!source.disk) source.missing = ContentResolver::missingReason(path, "picture");
    // An empty companion path means the picture has no alpha companion.
    source.companion = GLTexture::alphaCompanionPath(path);
    if (!source.companion.empty()) source.companionDisk = resolver.resolve(source.companion);
    return source;
}

// Members start at their defaults, so the assignment finds no surface to free.
PreparedPicture::PreparedPicture(PreparedPicture&& other) noexcept { *this = std::move(other); }

PreparedPicture& PreparedPicture::operator=(PreparedPicture&& other) noexcept {
    // A self-move would otherwise free the very surface it keeps.
    if (this == &other) return *this;
    if (padded_) SDL_FreeSurface(padded_);
    // The source is left with no surface, so its destructor frees nothing twice.
    padded_ = std::exchange(other.padded_, nullptr);
    width_ = other.width_;
    height_ = other.height_;
    lines_ = std::move(other.lines_);
    read_ = std::move(other.read_);
    return *this;
}

PreparedPicture::~PreparedPicture() {
    if (padded_) SDL_FreeSurface(padded_);
}

// Ownership passes to the caller, and the destructor then frees nothing.
SDL_Surface* PreparedPicture::release() { return std::exchange(padded_, nullptr); }

void PreparedPicture::report() const {
    // The observer is told first; then the lines are logged in the order make recorded them.
    for (const std::string& disk : read_) PictureDecoder::observe(disk);
    for (const Line& line : lines_) {
        if (line.warning) Log::warning(line.text);
        else Log::error(line.text);
    }
}

PreparedPicture PreparedPicture::make(const PictureSource& source, bool asDecoded) {
    PreparedPicture prepared;
    // A picture that is not found yields one error line and no surface.
    if (!source.disk) {
        prepared.lines_.push_back({false, source.path + ": " + source.missing});
        return prepared;
    }
    std::string line;
    // Each decode records the file it read and keeps its error line for report, rather than
    // logging from this thread.
    auto decode = [&](const std::string& disk, const std::string& name) {
        prepared.read_.push_back(disk);
        LoadStages::Timer timer(LoadStages::READ_DECODE);
        SDL_Surface* picture = PictureDecoder::decode(disk, name, source.maxSide, line);
        if (!picture) prepared.lines_.push_back({false, line});
        return picture;
    };
    SDL_Surface* picture = decode(*source.disk, source.path);
    if (!picture) return prepared;
    prepared.width_ = picture->w;
    prepared.height_ = picture->h;
    // Such pictures keep the decoder's surface and format, and no companion is read.
    if (asDecoded) {
        prepared.padded_ = picture;
        return prepared;
    }
    // The decoded surface is freed whatever padding gives; a failed pad leaves no surface and adds
    // no line.
    prepared.padded_ = padToPowerOfTwo(picture);
    SDL_FreeSurface(picture);
    // Without a padded surface, a companion or a companion file, the result stays as it is. A
    // companion that cannot be found adds no line.
    if (!prepared.padded_ || source.companion.empty() || !source.companionDisk) return prepared;

    // The companion's grey level (mean of its colour channels) becomes the alpha.
    SDL_Surface* loaded = decode(*source.companionDisk, source.companion);
    if (!loaded) return prepared;
    SDL_Surface* companion = padToPowerOfTwo(loaded);
    const int companionWidth = loaded->w;
    const int companionHeight = loaded->h;
    SDL_FreeSurface(loaded);
    if (!companion) return prepared;
    LoadStages::Timer timer(LoadStages::ALPHA);
    SDL_Surface* target = prepared.padded_;
    // Both the decoded and the padded sizes must match. For example, a 300 x 200 picture with a
    // 300 x 201 companion keeps its own alpha and gets a warning.
    if (companionWidth == prepared.width_ && companionHeight == prepared.height_ && companion->w == target->w &&
        companion->h == target->h) {
        // For each pixel, byte 3 receives the mean of the companion's bytes 0 to 2; for example,
        // 30, 60 and 90 give 60. Padding is included, and it carries the companion's repeated
        // edge.
        for (int y = 0; y < target->h; ++y) {
            const Uint8* from = static_cast<const Uint8*>(companion->pixels) + y * companion->pitch;
            Uint8* to = static_cast<Uint8*>(target->pixels) + y * target->pitch;
            for (int x = 0; x < target->w; ++x)
                to[x * 4 + 3] = static_cast<Uint8>((from[x * 4] + from[x * 4 + 1] + from[x * 4 + 2]) / 3);
        }
    } else {
        prepared.lines_.push_back({true, source.companion + ": alpha picture size differs from its picture; ignored"});
    }
    SDL_FreeSurface(companion);
    return prepared;
}

// Negative counts become 0; only batches made later read the value.
void PicturePrefetch::setWorkers(int count) { workerCount = std::max(0, count); }

int PicturePrefetch::workers() { return workerCount; }

namespace {
std::vector<PicturePrefetch::Wanted> padded(const std::vector<std::string>& paths) {
    std::vector<PicturePrefetch::Wanted> wanted;
    // Plain path lists want padded pictures.
    for (const std::string& path : paths) wanted.push_back({path, false});
    return wanted;
}
}  // namespace

PicturePrefetch::PicturePrefetch(const ContentResolver& resolver, const std::vector<std::string>& paths)
    : PicturePrefetch(resolver, padded(paths)) {}

PicturePrefetch::PicturePrefetch(const ContentResolver& resolver, const std::vector<Wanted>& pictures)
    : previous_(current) {
    // Linked in before the early return below, so even a batch without workers is the one take
    // asks.
    current = this;
    // With no workers, no jobs exist, so take finds nothing and each texture decodes its own
    // picture.
    if (workerCount == 0) return;
    for (const Wanted& wanted : pictures) {
        // A path listed twice gets one job. The first asDecoded flag wins, and asking with the
        // other flag finds nothing.
        if (byPath_.count(wanted.path)) continue;
        auto job = std::make_unique<Job>();
        job->source = PictureSource::locate(resolver, wanted.path);
        job->asDecoded = wanted.asDecoded;
        byPath_[wanted.path] = job.get();
        jobs_.push_back(std::move(job));
    }
    // Loaders are set up here, not lazily by the first worker to need one.
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    // No more threads than jobs: for example, 2 workers and one picture start one thread.
    const int count = std::min(workerCount, static_cast<int>(jobs_.size()));
    for (int i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
}

PicturePrefetch::~PicturePrefetch() {
    // Workers check this before claiming each job, so jobs not yet begun are dropped. A job in
    // progress finishes before join returns.
    stopping_ = true;
    for (std::thread& thread : threads_) thread.join();
    // Out of the chain of batches, wherever it stands in it.
    if (current == this) {
        current = previous_;
        return;
    }
    // A batch destroyed out of order is unlinked from the later batch that points at it.
    for (PicturePrefetch* later = current; later; later = later->previous_)
        if (later->previous_ == this) {
            later->previous_ = previous_;
            break;
        }
}

bool PicturePrefetch::active() { return current != nullptr; }

bool PicturePrefetch::allTaken() const { return taken_ == jobs_.size(); }

void PicturePrefetch::work() {
    while (!stopping_) {
        // The atomic increment gives each index to one thread only; an index past the end ends the
        // thread.
        const std::size_t index = next_++;
        if (index >= jobs_.size()) return;
        runIfWaiting(*jobs_[index]);
    }
}

bool PicturePrefetch::runIfWaiting(Job& job) {
    int expected = WAITING;
    // Only the thread that moves the job from WAITING to RUNNING runs it, so a worker and take
    // never decode the same picture.
    if (!job.state.compare_exchange_strong(expected, RUNNING)) return false;
    PreparedPicture result = PreparedPicture::make(job.source, job.asDecoded);
    {
        // DONE is set under the mutex, so a waiter in takeJob cannot miss the notification between
        // its check and its wait.
        std::lock_guard<std::mutex> lock(mutex_);
        job.result = std::move(result);
        job.state = DONE;
    }
    done_.notify_all();
    return true;
}

std::optional<PreparedPicture> PicturePrefetch::takeJob(const std::string& path, bool asDecoded) {
    const auto found = byPath_.find(path);
    // A mismatched asDecoded flag counts as not held.
    if (found == byPath_.end() || found->second->asDecoded != asDecoded) return std::nullopt;
    Job& job = *found->second;
    // A second take of the same path gets nothing.
    if (job.state == TAKEN) return std::nullopt;
    // If no worker has started the job, the asking thread decodes it here.
    runIfWaiting(job);
    std::unique_lock<std::mutex> lock(mutex_);
    if (job.state != DONE) {
        LoadStages::Timer timer(LoadStages::WAIT);
        done_.wait(lock, [&] { return job.state == DONE; });
    }
    // Marked taken even when refused below, so a later take of this path also returns nothing.
    job.state = TAKEN;
    ++taken_;
    // Sized against another limit: the texture decodes it itself, as it would have.
    if (job.source.maxSide != PictureDecoder::maxSide()) return std::nullopt;
    return std::move(job.result);
}

std::optional<PreparedPicture> PicturePrefetch::take(const std::string& path, bool asDecoded) {
    // Only the latest batch is asked, so a picture held by an earlier batch is not found.
    return current ? current->takeJob(path, asDecoded) : std::nullopt;
}
