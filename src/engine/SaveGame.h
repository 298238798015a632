#pragma once

// The settings store behind the save file.
class SaveGame {
public:
    virtual ~SaveGame() = default;
};
