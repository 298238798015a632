#pragma once

#include "engine/SaveGame.h"

#include <cstddef>
#include <string>

class GameIdentity;

// The settings store in one binary file: a 4-byte identifier length, the
// identifier, then every entry's bytes in key order.
//
// Saving writes "<file>.tmp" in the same folder and renames it over the file,
// so a crash never leaves a half-written save. Loading reads the whole file
// into memory and never reads past it; a file that is foreign, truncated or
// carries bytes no entry claims is moved aside as "<file>.bad" and the entries
// keep their values from before the load. When it cannot be moved aside it is
// never written over. A temporary file left by a cut-off save is removed on load.
class FileSaveGame : public SaveGame {
public:
    // Files larger than this are not a save of this game.
    static constexpr std::size_t MAX_FILE_BYTES = 16 * 1024 * 1024;
    // Rejected files are kept as "<file>.bad", "<file>.bad2" ... up to this.
    static constexpr int MAX_SET_ASIDE = 99;

    // The identifier comes from source->getGameIdentifier(); no source, no header.
    FileSaveGame(std::string path, GameIdentity* identifierSource);

    void save() override;
    bool load() override;
    // What load() does with the file's bytes, without touching any file:
    // false when they are not a save of this game, and the entries then keep
    // their values.
    bool loadBytes(const std::string& bytes);
    void writeBytes(const void* data, int count) override;
    bool readBytes(void* data, int count) override;

    const std::string& path() const { return path_; }
    std::size_t bytesLeft() const override;
    // The name the last rejected file was moved to, empty if none.
    const std::string& lastSetAside() const { return setAside_; }
    // False when the last save did not reach the file.
    bool lastSaveOk() const { return lastSaveOk_; }

    // A file the last load could not use, for the player to be told once.
    struct DamageNotice {
        bool damaged = false;
        // Where it was moved; empty when it stays where it was and nothing is saved over it.
        std::string keptAs;
    };
    // The notice of the last load, then nothing until a load meets damage again.
    DamageNotice takeDamageNotice();

private:
    enum class Mode { IDLE, WRITING, READING };

    std::string serialize();
    bool parse(const std::string& bytes);
    void reportSetAside(const std::string& what);
    bool setAside(std::string& problem);
    std::string temporaryPath() const { return path_ + ".tmp"; }

    std::string path_;
    GameIdentity* identifierSource_;
    Mode mode_ = Mode::IDLE;
    std::string buffer_;
    std::size_t readPos_ = 0;
    std::string setAside_;
    bool lastSaveOk_ = false;
    bool keepDamagedFile_ = false;
    bool damageToTell_ = false;
};
