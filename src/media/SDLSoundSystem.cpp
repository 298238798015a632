#include "media/SDLSoundSystem.h"

#include "platform/ContentResolver.h"
#include "platform/Log.h"

#include <SDL_mixer.h>

namespace {
bool mixerOpen = false;
}

bool SDLSoundSystem::audioOpen() { return mixerOpen; }
void SDLSoundSystem::setAudioOpen(bool open) { mixerOpen = open; }

std::optional<std::string> SDLSoundSystem::fileToLoad(const std::string& path, const char* what) {
    auto resolved = contentResolver().resolve(path);
    if (!resolved) {
        Log::error(path + ": " + what + " not found");
        return std::nullopt;
    }
    // Decoding needs the device's format: with audio off everything stays silent.
    if (!mixerOpen) return std::nullopt;
    return resolved;
}

void SDLSoundSystem::setMusicVolume(int volume) {
    if (mixerOpen) Mix_VolumeMusic(volume);
}

void SDLSoundSystem::setChannelVolume(int channel, int volume) {
    if (mixerOpen) Mix_Volume(channel, volume);
}
