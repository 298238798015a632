#pragma once

#include "media/SoundSystem.h"

#include <cstddef>
#include <optional>
#include <string>

class ContentResolver;

// SDL_mixer volumes. Harmless when audio could not be opened.
class SDLSoundSystem : public SoundSystem {
public:
    void setMusicVolume(int volume) override;
    void setChannelVolume(int channel, int volume) override;

    // Whether the mixer is open; when not, every sound and music call is silent.
    static bool audioOpen();
    static void setAudioOpen(bool open);
    // No sound or music of the game comes near this.
    static constexpr std::size_t MAX_FILE_BYTES = 64 * 1024 * 1024;

    // The file to decode for a content path, when there is one, its header
    // holds together and audio is open; a missing or damaged file gives one
    // error line naming it (`what`: "sound", "music").
    static std::optional<std::string> fileToLoad(const ContentResolver& resolver, const std::string& path,
                                                 const char* what);
};
