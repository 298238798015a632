#pragma once

// The audio back-end's volumes, 0 to 128; channel -1 means every channel.
class SoundSystem {
public:
    virtual ~SoundSystem() = default;
    virtual void setMusicVolume(int volume) = 0;
    virtual void setChannelVolume(int channel, int volume) = 0;
};
