#pragma once

// A streamed music track. There is one music stream: starting a track stops
// the one playing.
class Music {
public:
    virtual ~Music() = default;
    // Callers pass -1: repeat forever.
    virtual void playMusic(int loops) = 0;
};
