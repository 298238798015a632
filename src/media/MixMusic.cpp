/*
 * Loads a music file through SDL_mixer and plays it on the mixer's single music stream. Each call
 * first checks that audio is open, so with no device, or a track that failed to load, it does
 * nothing.
 */
#include "media/MixMusic.h"

#include "media/SDLSoundSystem.h"
#include "platform/Log.h"

#include <SDL_mixer.h>

MixMusic::MixMusic(const ContentResolver& resolver, const std::string& path) {
    const auto resolved = SDLSoundSystem::fileToLoad(resolver, path, "music");
    if (!resolved) return;
    music_ = Mix_LoadMUS(resolved->c_str());
    if (music_) loaded_ = true;
    else Log::error(path + ": cannot load music (" + Mix_GetError() + ")");
}

MixMusic::~MixMusic() {
    if (music_) Mix_FreeMusic(music_);
}

void MixMusic::playMusic(int loops) {
    if (!music_ || !SDLSoundSystem::audioOpen()) return;
    // Stops whatever track is playing before starting this one.
    Mix_HaltMusic();
    Mix_PlayMusic(music_, loops);
}

bool MixMusic::isMusicPlaying() { return SDLSoundSystem::audioOpen() && Mix_PlayingMusic() != 0; }

void MixMusic::stopMusic() {
    if (SDLSoundSystem::audioOpen()) Mix_HaltMusic();
}
