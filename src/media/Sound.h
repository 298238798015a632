#pragma once

// A sound effect that plays itself on the first free mixing channel.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void playSound() = 0;
    // `loops` extra repetitions; -1 repeats until stopped.
    virtual void playSoundLooped(int loops) = 0;
    virtual void stopSound() = 0;
    // Whether the channel this sound last played on is playing (whatever plays there now).
    virtual bool isPlaying() = 0;
};
