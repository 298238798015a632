#include "media/SDLSoundSystem.h"

#include <SDL_mixer.h>

namespace {
bool mixerOpen = false;
}

bool SDLSoundSystem::audioOpen() { return mixerOpen; }
void SDLSoundSystem::setAudioOpen(bool open) { mixerOpen = open; }

void SDLSoundSystem::setMusicVolume(int volume) {
    if (mixerOpen) Mix_VolumeMusic(volume);
}

void SDLSoundSystem::setChannelVolume(int channel, int volume) {
    if (mixerOpen) Mix_Volume(channel, volume);
}
