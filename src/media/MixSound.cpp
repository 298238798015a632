/*
 * Loads a sound file whole into an SDL_mixer chunk and plays it on whichever mixer channel is
 * free. It keeps that channel so that stopSound and isPlaying act on it; without a chunk or open
 * audio, nothing plays.
 */
#include "media/MixSound.h"

#include "media/SDLSoundSystem.h"
#include "platform/Log.h"

#include <SDL_mixer.h>

MixSound::MixSound(const ContentResolver& resolver, const std::string& path) {
    const auto resolved = SDLSoundSystem::fileToLoad(resolver, path, "sound");
    if (!resolved) return;
    chunk_ = Mix_LoadWAV_RW(SDL_RWFromFile(resolved->c_str(), "rb"), 1);
    if (!chunk_) Log::error(path + ": cannot load sound (" + Mix_GetError() + ")");
}

MixSound::~MixSound() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

void MixSound::playSound() { playSoundLooped(0); }

void MixSound::playSoundLooped(int loops) {
    if (!chunk_ || !SDLSoundSystem::audioOpen()) return;
    // Channel -1 asks SDL_mixer for the first free channel, and the last -1 sets no time limit.
    // The channel it returns, or -1 when it fails, is kept.
    channel_ = Mix_PlayChannelTimed(-1, chunk_, loops, -1);
}

void MixSound::stopSound() {
    if (isPlaying()) Mix_HaltChannel(channel_);
}

bool MixSound::isPlaying() { return channel_ != -1 && SDLSoundSystem::audioOpen() && Mix_Playing(channel_) != 0; }
