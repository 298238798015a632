#include "media/PictureQueue.h"

#include <algorithm>
#include <utility>

// Process-wide like the prefetch's batch: its workers serve every screen and
// end with the process.
PictureQueue& PictureQueue::instance() {
    static PictureQueue queue;
    return queue;
}

PictureQueue::~PictureQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

PictureQueue::Ticket PictureQueue::submit(PictureSource source) {
    PictureQueue& queue = instance();
    auto ticket = std::make_shared<Job>(std::move(source));
    if (PicturePrefetch::workers() <= 0) return ticket;
    {
        std::lock_guard lock(queue.mutex_);
        queue.waiting_.push_back(ticket);
        // Started at the first picture, so a run that never defers an upload has no extra threads.
        while (static_cast<int>(queue.threads_.size()) < PicturePrefetch::workers())
            queue.threads_.emplace_back([&queue] { queue.work(); });
    }
    queue.wake_.notify_one();
    return ticket;
}

void PictureQueue::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        Ticket job = std::move(waiting_.front());
        waiting_.pop_front();
        // Left by the asking thread, or dropped with its texture: nobody waits for it.
        if (job->state_ != Job::WAITING || job.use_count() == 1) continue;
        job->state_ = Job::RUNNING;
        lock.unlock();
        PreparedPicture made = PreparedPicture::make(job->source_);
        lock.lock();
        job->result_ = std::move(made);
        job->state_ = Job::DONE;
        done_.notify_all();
    }
}

bool PictureQueue::decoded(const Ticket& ticket) {
    PictureQueue& queue = instance();
    std::lock_guard lock(queue.mutex_);
    return ticket->state_ == Job::DONE || queue.threads_.empty();
}

PreparedPicture PictureQueue::wait(const Ticket& ticket) {
    PictureQueue& queue = instance();
    std::unique_lock lock(queue.mutex_);
    if (ticket->state_ == Job::WAITING) {
        ticket->state_ = Job::RUNNING;
        lock.unlock();
        PreparedPicture made = PreparedPicture::make(ticket->source_);
        lock.lock();
        ticket->state_ = Job::DONE;
        return made;
    }
    queue.done_.wait(lock, [&] { return ticket->state_ == Job::DONE; });
    return std::move(ticket->result_);
}
