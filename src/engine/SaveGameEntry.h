#pragma once

class SaveGame;

// One keyed value of the settings store. It reads and writes its own bytes
// through the store; the file carries no sizes, so an entry must read exactly
// what it writes. False from loadEntry marks the file as unusable.
class SaveGameEntry {
public:
    virtual ~SaveGameEntry() = default;
    virtual bool loadEntry(SaveGame& store) = 0;
    virtual bool saveEntry(SaveGame& store) = 0;
};
