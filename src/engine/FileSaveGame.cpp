#include "engine/FileSaveGame.h"

#include "engine/GameIdentity.h"
#include "engine/SaveGameEntry.h"
#include "platform/AppDataPaths.h"
#include "platform/Log.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// Reads at most limit + 1 bytes, so an oversized file shows as such without
// being read whole. False when the file exists but cannot be read.
bool readWhole(const std::string& path, std::size_t limit, std::string& bytes) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    bytes.clear();
    char chunk[8192];
    bool ok = true;
    while (bytes.size() <= limit) {
        const std::size_t got = std::fread(chunk, 1, sizeof(chunk), file);
        bytes.append(chunk, got);
        if (got < sizeof(chunk)) {
            ok = !std::ferror(file);
            break;
        }
    }
    std::fclose(file);
    return ok;
}

bool writeDurably(const std::string& path, const std::string& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
    ok = fsync(fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

}  // namespace

FileSaveGame::FileSaveGame(std::string path, GameIdentity* identifierSource)
    : path_(std::move(path)), identifierSource_(identifierSource) {}

void FileSaveGame::writeBytes(const void* data, int count) {
    if (mode_ != Mode::WRITING || count <= 0 || !data) return;
    buffer_.append(static_cast<const char*>(data), static_cast<std::size_t>(count));
}

bool FileSaveGame::readBytes(void* data, int count) {
    if (mode_ != Mode::READING || count < 0 || !data) return false;
    if (static_cast<std::size_t>(count) > bytesLeft()) {
        readPos_ = buffer_.size();
        return false;
    }
    std::memcpy(data, buffer_.data() + readPos_, static_cast<std::size_t>(count));
    readPos_ += static_cast<std::size_t>(count);
    return true;
}

std::size_t FileSaveGame::bytesLeft() const {
    return mode_ == Mode::READING && readPos_ < buffer_.size() ? buffer_.size() - readPos_ : 0;
}

std::string FileSaveGame::serialize() {
    mode_ = Mode::WRITING;
    buffer_.clear();
    if (identifierSource_) {
        const std::string identifier = identifierSource_->getGameIdentifier();
        const std::int32_t length = static_cast<std::int32_t>(identifier.size());
        writeBytes(&length, 4);
        writeBytes(identifier.data(), length);
    }
    for (auto& [key, entry] : entries_) entry->saveEntry(*this);
    mode_ = Mode::IDLE;
    std::string bytes;
    bytes.swap(buffer_);
    return bytes;
}

bool FileSaveGame::parse(const std::string& bytes) {
    mode_ = Mode::READING;
    buffer_ = bytes;
    readPos_ = 0;
    bool ok = true;
    if (identifierSource_) {
        const std::string identifier = identifierSource_->getGameIdentifier();
        std::int32_t length = -1;
        // The length is compared before anything is read with it.
        ok = readBytes(&length, 4) && length == static_cast<std::int32_t>(identifier.size());
        std::string found(identifier.size(), '\0');
        ok = ok && readBytes(found.data(), length) && found == identifier;
    }
    for (auto it = entries_.begin(); ok && it != entries_.end(); ++it) ok = it->second->loadEntry(*this);
    // Bytes that no entry claims mean the layout is not ours.
    ok = ok && readPos_ == buffer_.size();
    mode_ = Mode::IDLE;
    buffer_.clear();
    readPos_ = 0;
    return ok;
}

void FileSaveGame::save() {
    lastSaveOk_ = false;
    // A damaged file that could not be moved aside is the player's only copy.
    if (keepDamagedFile_) return;
    const std::string bytes = serialize();
    const std::string temporary = temporaryPath();
    if (!writeDurably(temporary, bytes)) {
        std::remove(temporary.c_str());
        Log::warning(path_ + ": cannot write the save file; settings stay in memory");
        return;
    }
    if (std::rename(temporary.c_str(), path_.c_str()) != 0) {
        std::remove(temporary.c_str());
        Log::warning(path_ + ": cannot replace the save file; settings stay in memory");
        return;
    }
    lastSaveOk_ = true;
    Log::diag() << "event: saved bytes=" << bytes.size();
}

bool FileSaveGame::load() {
    setAside_.clear();
    keepDamagedFile_ = false;
    damageToTell_ = false;
    // Left by a save that was cut off; the file itself is whole. Only a
    // file: anything else in its place is not ours to remove.
    unlink(temporaryPath().c_str());
    std::string bytes;
    if (!readWhole(path_, MAX_FILE_BYTES, bytes)) {
        if (AppDataPaths::fileExists(path_)) reportSetAside("save file cannot be read");
        return false;
    }
    if (bytes.size() <= MAX_FILE_BYTES && loadBytes(bytes)) return true;
    reportSetAside("not a save file of this game or damaged");
    return false;
}

bool FileSaveGame::loadBytes(const std::string& bytes) {
    const std::string before = serialize();
    if (parse(bytes)) return true;
    parse(before);
    return false;
}

FileSaveGame::DamageNotice FileSaveGame::takeDamageNotice() {
    DamageNotice notice;
    if (!damageToTell_) return notice;
    damageToTell_ = false;
    notice.damaged = true;
    if (!keepDamagedFile_) notice.keptAs = setAside_;
    return notice;
}

void FileSaveGame::reportSetAside(const std::string& what) {
    damageToTell_ = true;
    std::string problem;
    if (setAside(problem)) {
        Log::warning(path_ + ": " + what + "; set aside as " + setAside_ + ", defaults used");
        return;
    }
    keepDamagedFile_ = true;
    Log::warning(path_ + ": " + what + "; it could not be set aside (" + problem +
                 "), so it is left as it is and this session's settings are not saved");
}

// Never renames over an earlier rejected file: that may be the only copy of
// a player's progress. A hard link fails rather than replace its target.
bool FileSaveGame::setAside(std::string& problem) {
    for (int n = 1; n <= MAX_SET_ASIDE; ++n) {
        const std::string target = path_ + ".bad" + (n == 1 ? std::string() : std::to_string(n));
        if (link(path_.c_str(), target.c_str()) == 0) {
            if (unlink(path_.c_str()) != 0) {
                problem = std::strerror(errno);
                unlink(target.c_str());
                return false;
            }
            setAside_ = target;
            return true;
        }
        if (errno == EEXIST) continue;
        // Folders without hard links: rename, which is safe once the name is free.
        if ((errno == EPERM || errno == EOPNOTSUPP || errno == EXDEV) && !AppDataPaths::fileExists(target)) {
            if (std::rename(path_.c_str(), target.c_str()) == 0) {
                setAside_ = target;
                return true;
            }
        }
        problem = std::strerror(errno);
        return false;
    }
    problem = "every name from .bad to .bad" + std::to_string(MAX_SET_ASIDE) + " is taken";
    return false;
}
