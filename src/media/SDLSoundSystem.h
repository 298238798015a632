#pragma once

#include "media/SoundSystem.h"

#include <optional>
#include <string>

// SDL_mixer volumes. Harmless when audio could not be opened.
class SDLSoundSystem : public SoundSystem {
public:
    void setMusicVolume(int volume) override;
    void setChannelVolume(int channel, int volume) override;

    // Whether the mixer is open; when not, every sound and music call is silent.
    static bool audioOpen();
    static void setAudioOpen(bool open);
    // The file to decode for a content path, when there is one and audio is
    // open; a missing file gives one error line naming it (`what`: "sound", "music").
    static std::optional<std::string> fileToLoad(const std::string& path, const char* what);
};
