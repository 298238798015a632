#pragma once

#include "media/SoundSystem.h"

// SDL_mixer volumes. Harmless when audio could not be opened.
class SDLSoundSystem : public SoundSystem {
public:
    void setMusicVolume(int volume) override;
    void setChannelVolume(int channel, int volume) override;

    // Whether the mixer is open; when not, every sound and music call is silent.
    static bool audioOpen();
    static void setAudioOpen(bool open);
};
