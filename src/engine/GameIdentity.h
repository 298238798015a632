#pragma once

// The name a save file is stamped with, so a file of another game is not read
// as this one's. All a save file needs of the application.
class GameIdentity {
public:
    virtual ~GameIdentity() = default;
    virtual const char* getGameIdentifier() = 0;
};
