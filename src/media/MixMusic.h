#pragma once

#include "media/Music.h"

#include <string>

class ContentResolver;

typedef struct _Mix_Music Mix_Music;

// A music track streamed by SDL_mixer. A missing file gives one error line;
// without it, or without audio, playing is silent and harmless.
class MixMusic : public Music {
public:
    MixMusic(const ContentResolver& resolver, const std::string& path);
    ~MixMusic() override;

    MixMusic(const MixMusic&) = delete;
    MixMusic& operator=(const MixMusic&) = delete;

    void playMusic(int loops) override;

    bool isLoaded() const { return loaded_; }
    // Whether any music plays on the one stream.
    static bool isMusicPlaying();
    static void stopMusic();

private:
    Mix_Music* music_ = nullptr;
    bool loaded_ = false;
};
