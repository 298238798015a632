#pragma once

#include <string>

// First base of every file-backed resource. Everything here loads when it is
// constructed, so the pending flag stays false.
class DeferableResource {
public:
    virtual ~DeferableResource() = default;
    virtual void loadDeferred() { pending_ = false; }

    const std::string& sourcePath() const { return path_; }

protected:
    bool pending_ = false;
    std::string path_;
};
