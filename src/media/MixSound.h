#pragma once

#include "media/Sound.h"

#include <string>

class ContentResolver;

struct Mix_Chunk;

// A WAV or OGG effect loaded whole through SDL_mixer. A missing file gives one
// error line; without it, or without audio, every call is silent and harmless.
class MixSound : public Sound {
public:
    MixSound(const ContentResolver& resolver, const std::string& path);
    ~MixSound() override;

    MixSound(const MixSound&) = delete;
    MixSound& operator=(const MixSound&) = delete;

    void playSound() override;
    void playSoundLooped(int loops) override;
    void stopSound() override;
    bool isPlaying() override;

    bool isLoaded() const { return chunk_ != nullptr; }
    int channel() const { return channel_; }

private:
    Mix_Chunk* chunk_ = nullptr;
    int channel_ = -1;
};
