#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

class ContentResolver;
struct SDL_Surface;

// Where a picture and its grey alpha companion are on disk. Found on the
// thread that owns the content resolver and the GL context.
struct PictureSource {
    std::string path;                 // content path, as messages name it
    std::optional<std::string> disk;  // empty: not found
    std::string missing;              // why not, when not found
    std::string companion;            // content path of the companion, or ""
    std::optional<std::string> companionDisk;
    int maxSide = 0;

    static PictureSource locate(const ContentResolver& resolver, const std::string& path);
};

// A picture decoded, padded to a power of two and given its companion's
// alpha, with the lines that work would have logged and the files it read.
// They are reported by the thread that uses the picture, so they come in the
// same order however the picture was made.
class PreparedPicture {
public:
    PreparedPicture() = default;
    PreparedPicture(PreparedPicture&& other) noexcept;
    PreparedPicture& operator=(PreparedPicture&& other) noexcept;
    ~PreparedPicture();

    // Safe on any thread: touches no GL, no resolver, no log. A picture made
    // `asDecoded` is left as the decoder gave it: not padded, no companion.
    static PreparedPicture make(const PictureSource& source, bool asDecoded = false);

    // Logs the lines and tells the decoder's observer of the files read.
    void report() const;
    // The padded RGBA surface (or the decoded one), the caller's now; or null.
    SDL_Surface* release();
    int width() const { return width_; }
    int height() const { return height_; }

private:
    struct Line {
        bool warning;
        std::string text;
    };
    SDL_Surface* padded_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::vector<Line> lines_;
    std::vector<std::string> read_;
};

// A copy of the picture in the top-left corner of a power-of-two RGBA
// surface, alpha copied rather than blended, its last column and row repeated
// into the padding; null when out of memory.
SDL_Surface* padToPowerOfTwo(SDL_Surface* picture);

// Decodes a batch of pictures on worker threads, in the order given, while
// the thread that made it builds what uses them: a texture of one of these
// pictures takes it from here instead of decoding it. Asking for a picture no
// worker has begun decodes it on the asking thread. One batch at a time, made
// and destroyed on the main thread (the latest made is the one asked); destroying it stops the workers and drops
// what was not taken. A picture decoded before the GL context was made is
// used only if the context allows the same picture size.
class PicturePrefetch {
public:
    struct Wanted {
        std::string path;
        bool asDecoded = false;  // as the decoder gives it (font pages)
    };
    PicturePrefetch(const ContentResolver& resolver, const std::vector<Wanted>& pictures);
    PicturePrefetch(const ContentResolver& resolver, const std::vector<std::string>& paths);
    ~PicturePrefetch();
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    // The current batch's picture for `path`, waiting for it if a worker is
    // on it; nothing when no batch holds it (or it was taken already).
    static std::optional<PreparedPicture> take(const std::string& path, bool asDecoded = false);
    // Whether a batch is being asked now (its pictures would not be found in a later one).
    static bool active();
    // Whether every picture of this batch has been taken.
    bool allTaken() const;

    // Worker threads for the batches made from now on; 0 decodes nothing
    // ahead (each picture when its texture is built).
    static void setWorkers(int count);
    static int workers();

private:
    enum State { WAITING, RUNNING, DONE, TAKEN };
    struct Job {
        PictureSource source;
        bool asDecoded = false;
        std::atomic<int> state{WAITING};
        PreparedPicture result;
    };

    void work();
    // Runs the job if nobody has begun it; true if this thread ran it.
    bool runIfWaiting(Job& job);
    std::optional<PreparedPicture> takeJob(const std::string& path, bool asDecoded);

    std::vector<std::unique_ptr<Job>> jobs_;
    std::unordered_map<std::string, Job*> byPath_;
    std::atomic<std::size_t> next_{0};
    std::size_t taken_ = 0;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::condition_variable done_;
    std::vector<std::thread> threads_;
    PicturePrefetch* previous_ = nullptr;
};
