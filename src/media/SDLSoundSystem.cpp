#include "media/SDLSoundSystem.h"

#include "media/SoundHeader.h"
#include "platform/ContentResolver.h"
#include "platform/FileBytes.h"
#include "platform/Log.h"

#include <SDL_mixer.h>
#include <vector>

namespace {
// Mirrors SDL_mixer's one device per process, which every Mix_ call reaches
// without an object; the application sets it where it opens and closes that device.
bool mixerOpen = false;
}  // namespace

bool SDLSoundSystem::audioOpen() { return mixerOpen; }
void SDLSoundSystem::setAudioOpen(bool open) { mixerOpen = open; }

std::optional<std::string> SDLSoundSystem::fileToLoad(const ContentResolver& resolver, const std::string& path,
                                                      const char* what) {
    auto resolved = resolver.resolve(path);
    if (!resolved) {
        Log::error(path + ": " + ContentResolver::missingReason(path, what));
        return std::nullopt;
    }
    // Checked even when silent: a damaged file is named all the same.
    std::vector<unsigned char> bytes;
    std::string problem;
    SoundHeader header;
    if (!FileBytes::read(*resolved, MAX_FILE_BYTES, bytes, problem) ||
        !SoundHeader::inspect(bytes.data(), bytes.size(), header, problem)) {
        Log::error(path + ": " + problem);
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
