#pragma once

#include "media/PicturePrefetch.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Pictures decoded on worker threads in the order they were asked for, for
// textures whose upload waits for later frames. Unlike a prefetch batch it
// outlives the code that filled it: a screen opens at once and its pictures
// arrive while it fades in. Asking for a picture no worker has begun decodes
// it on the asking thread, so what a picture becomes never depends on the
// workers' pace. Filled and asked on the main thread only.
class PictureQueue {
public:
    class Job;
    using Ticket = std::shared_ptr<Job>;

    // Starts decoding `source` (found by the main thread's resolver).
    static Ticket submit(PictureSource source);
    // Whether wait() would return at once. Without workers nothing decodes
    // unless waited for, so it says yes.
    static bool decoded(const Ticket& ticket);
    // The decoded picture, waiting for a worker on it.
    static PreparedPicture wait(const Ticket& ticket);

private:
    PictureQueue() = default;
    ~PictureQueue();
    static PictureQueue& instance();
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<Ticket> waiting_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

class PictureQueue::Job {
public:
    explicit Job(PictureSource source) : source_(std::move(source)) {}

private:
    friend class PictureQueue;
    PictureSource source_;
    enum State { WAITING, RUNNING, DONE } state_ = WAITING;
    PreparedPicture result_;
};
