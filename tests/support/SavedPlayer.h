#pragma once

#include "support/SaveFileBytes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The current player of a save file as the file itself lays it out: settings,
// play time, the profile count and current index, then each profile (name,
// position, flags, twelve statistics, unfinished scene), the sound volume last.
struct SavedPlayer {
    struct Item {
        int id = 0, found = 0;
    };
    bool present = false;
    int hints = -1, playTime = -1;
    std::string name;
    int savedIndex = -1, savedPhase = -1, gameStarted = -1, mode = -1, timeLimit = 0, unlocked = -1, finished = -1;
    // attention, memory, problem solving, speed, play time, hits, misses, found, hints, scene time, items, score
    std::int32_t statistics[12] = {};
    int sceneScore = -1, sceneHints = -1, sceneMisses = -1, sceneTimer = -1, inProgress = -1;
    std::vector<Item> items;

    int attention() const { return statistics[0]; }
    int memory() const { return statistics[1]; }
    int problemSolving() const { return statistics[2]; }
    int speed() const { return statistics[3]; }
    int totalPlayTime() const { return statistics[4]; }
    int score() const { return statistics[11]; }
    std::vector<int> foundIds() const {
        std::vector<int> ids;
        for (const Item& item : items)
            if (item.found == 1) ids.push_back(item.id);
        return ids;
    }
};

inline SavedPlayer readSavedPlayer(const std::string& bytes) {
    SavedPlayer p;
    SaveFileReader file(bytes);
    if (file.i32() != 10 || file.raw(10) != "LSTD_BW001") return p;
    file.u8();  // full screen
    p.hints = file.u8();
    file.i32();  // music volume
    p.playTime = file.i32();
    const int count = file.i32();
    const int current = file.i32();
    if (count < 1 || current < 0 || current >= count) return p;
    for (int i = 0; i < count; ++i) {
        SavedPlayer read;
        const std::string name = file.raw(15);
        read.name = name.substr(0, name.find('\0'));
        read.savedIndex = file.i32();
        read.savedPhase = file.i32();
        read.gameStarted = file.u8();
        read.mode = file.i32();
        read.timeLimit = file.i32();
        read.unlocked = file.u8();
        file.u8();
        read.finished = file.u8();
        for (std::int32_t& value : read.statistics) value = file.i32();
        read.sceneScore = file.i32();
        read.sceneHints = file.i32();
        read.sceneMisses = file.i32();
        read.sceneTimer = file.i32();
        file.i32();  // the score again
        read.inProgress = file.u8();
        file.i32();  // special item
        const int items = file.i32();
        if (items < 0 || static_cast<std::size_t>(items) * 8 > file.size() - file.pos()) return p;
        for (int k = 0; k < items; ++k) {
            SavedPlayer::Item item;
            item.id = file.i32();
            item.found = file.i32();
            read.items.push_back(item);
        }
        const int reserved = file.i32();
        for (int k = 0; k < reserved && file.pos() < file.size(); ++k) file.i32();
        if (i == current) {
            read.hints = p.hints;
            read.playTime = p.playTime;
            read.present = true;
            p = read;
        }
    }
    return p;
}

// A save file whose one player has just been made: nothing played yet, hints on.
inline std::string newPlayerSave(const std::string& name) {
    SaveFileWriter w;
    w.i32(10).raw("LSTD_BW001").u8(0).u8(1).i32(100).i32(0).i32(1).i32(0);
    w.raw(name + std::string(15 - name.size(), '\0')).i32(0).i32(1).u8(0).i32(0).i32(-1).u8(0).u8(0).u8(0);
    for (int i = 0; i < 12; ++i) w.i32(0);
    w.i32(0).i32(0).i32(0).i32(0).i32(0).u8(0).i32(0).i32(0).i32(0);
    w.i32(100);
    return w.bytes;
}

// A file from before the extension entry: one current player in a window,
// their twelve figures as given (memory second), a scene timer left from play.
inline std::string windowedPlayerSave(const std::string& name, const std::array<std::int32_t, 12>& figures) {
    SaveFileWriter w;
    w.i32(10).raw("LSTD_BW001").u8(0).u8(1).i32(100).i32(0).i32(1).i32(0);
    w.raw(name + std::string(15 - name.size(), '\0')).i32(0).i32(1).u8(0).i32(0).i32(-1).u8(0).u8(0).u8(0);
    for (std::int32_t v : figures) w.i32(v);
    w.i32(0).i32(0).i32(0).i32(300000).i32(0).u8(0).i32(0).i32(0).i32(0);
    w.i32(100);
    return w.bytes;
}
