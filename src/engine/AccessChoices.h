#pragma once

#include <string>

class SaveGame;

// The player's accessibility choices. All off is the game as it always was;
// a save file without their record reads as all off.
struct AccessChoices {
    // Each has its box in the options menu.
    bool largeText = false;
    bool reducedMotion = false;
    bool keyboardPointer = false;
    bool moreTime = false;

    bool operator==(const AccessChoices&) const = default;

    // A brain game's showing or time limit as the player gets it: twice as
    // long with more time.
    int brainGameMs(int ms) const { return moreTime ? ms * 2 : ms; }

    // The record: one byte a choice in the order above, non-zero for on.
    // Bytes this version does not know are kept as they were when it is
    // written back; missing ones are off.
    static AccessChoices fromBytes(const std::string& bytes);
    std::string toBytes(std::string kept = {}) const;

    // From the store's extension entry; defaults without one.
    static AccessChoices readFrom(SaveGame* store);
    void writeTo(SaveGame* store) const;
};
