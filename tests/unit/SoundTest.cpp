/*
 * Exercises MixSound, MixMusic and SoundManager against files written into a temporary content
 * directory. The fixture can open a real SDL_mixer device on SDL's dummy driver and tells
 * SDLSoundSystem whether audio is open. Tests that need sound skip when that device cannot be
 * opened, and TearDown halts and closes only what openDummyAudio opened. Error reporting is
 * checked by capturing stderr and counting its lines.
 */
#include "media/MixMusic.h"
#include "media/MixSound.h"
#include "media/SDLSoundSystem.h"
#include "media/SoundManager.h"
#include "platform/ContentResolver.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// A PCM WAV of silence: 44100 Hz, 16 bits, stereo.
std::string silentWav(int milliseconds) {
    // Four bytes per frame (two channels of 16 bits). For 2000 ms this is 44100 * 4 * 2000 / 1000
    // = 352800 bytes, and the intermediate 352,800,000 still fits in 32 bits.
    const std::uint32_t dataBytes = 44100u * 4u * static_cast<std::uint32_t>(milliseconds) / 1000u;
    std::string wav;
    auto u32 = [&wav](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&wav](std::uint16_t v) {
        for (int i = 0; i < 2; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    wav += "RIFF";
    // 36 is the bytes after this field up to the data body: "WAVE" (4) + fmt chunk (8 + 16) + data
    // chunk header (8).
    u32(36 + dataBytes);
    wav += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(2);
    u32(44100);
    u32(44100 * 4);
    u16(4);
    u16(16);
    wav += "data";
    u32(dataBytes);
    wav.append(dataBytes, '\0');
    return wav;
}

// Counts newline characters, so each error message is expected to end with one.
int lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

class SoundTest : public ::testing::Test {
protected:
    // broken.wav exists but holds no RIFF header, so loading it fails on its content rather than
    // on finding the file.
    void SetUp() override {
        dir.write("content/sfx/click.wav", silentWav(2000));
        dir.write("content/sfx/other.wav", silentWav(2000));
        dir.write("content/sfx/broken.wav", "not a sound at all");
        dir.write("content/music/Theme.wav", silentWav(2000));
    }
    // Audio is closed only when this fixture opened it. The SDLSoundSystem flag is reset either
    // way, so no later test starts with it set.
    void TearDown() override {
        if (opened) {
            Mix_HaltChannel(-1);
            Mix_HaltMusic();
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        SDLSoundSystem::setAudioOpen(false);
    }
    // A real mixer on SDL's dummy device: plays in time, sounds nowhere.
    bool openDummyAudio() {
        // The driver must be chosen before the audio subsystem starts; the overwrite flag 1
        // replaces any value already set.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024) != 0) {
            // If the mixer fails to open, the subsystem is shut again so a skipped test leaves no
            // audio subsystem running.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(16);
        opened = true;
        SDLSoundSystem::setAudioOpen(true);
        return true;
    }

    TempDir dir;
    // content is declared after dir, so dir is already constructed when its path is passed in.
    ContentResolver content{dir.path()};
    bool opened = false;
};

TEST_F(SoundTest, WithoutAudioEverythingIsSilentAndOnlyMissingFilesAreReported) {
    SDLSoundSystem::setAudioOpen(false);
    testing::internal::CaptureStderr();
    MixSound present(content, "content/sfx/click.wav");
    MixMusic music(content, "content/music/Theme.wav");
    const std::string quiet = testing::internal::GetCapturedStderr();
    // With audio closed, loading files that exist writes nothing to stderr.
    EXPECT_EQ(quiet, "");
    present.playSound();
    present.playSoundLooped(-1);
    present.stopSound();
    music.playMusic(-1);
    EXPECT_FALSE(present.isPlaying());
    EXPECT_FALSE(MixMusic::isMusicPlaying());

    testing::internal::CaptureStderr();
    MixSound missing(content, "content/sfx/nothing.wav");
    MixMusic missingMusic(content, "content/music/Nothing.ogg");
    const std::string err = testing::internal::GetCapturedStderr();
    // Each missing file gives exactly one line, starting with "error: " and its path.
    EXPECT_EQ(lines(err), 2) << err;
    EXPECT_NE(err.find("error: content/sfx/nothing.wav: "), std::string::npos);
    EXPECT_NE(err.find("error: content/music/Nothing.ogg: "), std::string::npos);
    missing.playSound();
    EXPECT_FALSE(missing.isPlaying());
}

TEST_F(SoundTest, EffectsPlayOnAChannelAndReportThatChannel) {
    if (!openDummyAudio()) GTEST_SKIP() << "no dummy audio device";
    MixSound click(content, "content/sfx/click.wav");
    MixSound other(content, "content/sfx/other.wav");
    ASSERT_TRUE(click.isLoaded());
    EXPECT_FALSE(click.isPlaying());
    click.playSound();
    EXPECT_TRUE(click.isPlaying());
    click.stopSound();
    EXPECT_FALSE(click.isPlaying());
    // The other effect takes the channel the first one used: the first reports it.
    other.playSound();
    EXPECT_EQ(other.channel(), click.channel());
    EXPECT_TRUE(click.isPlaying());
    other.stopSound();
    // Stopping the other effect frees the shared channel, so the first one reports not playing
    // too.
    EXPECT_FALSE(click.isPlaying());
}

TEST_F(SoundTest, AFileThatCannotBeDecodedGivesOneErrorLineAndSilence) {
    if (!openDummyAudio()) GTEST_SKIP() << "no dummy audio device";
    testing::internal::CaptureStderr();
    MixSound broken(content, "content/sfx/broken.wav");
    const std::string err = testing::internal::GetCapturedStderr();
    // Undecodable content also yields a single error line, and playing it afterwards stays silent.
    EXPECT_EQ(lines(err), 1) << err;
    EXPECT_NE(err.find("error: content/sfx/broken.wav: "), std::string::npos);
    broken.playSound();
    EXPECT_FALSE(broken.isPlaying());
}

TEST_F(SoundTest, MusicPlaysOnTheOneStream) {
    if (!openDummyAudio()) GTEST_SKIP() << "no dummy audio device";
    MixMusic theme(content, "content/music/Theme.wav");
    ASSERT_TRUE(theme.isLoaded());
    theme.playMusic(-1);
    // isMusicPlaying and stopMusic are static, so they act on a single music stream rather than on
    // one per MixMusic.
    EXPECT_TRUE(MixMusic::isMusicPlaying());
    MixMusic::stopMusic();
    EXPECT_FALSE(MixMusic::isMusicPlaying());
}

TEST_F(SoundTest, EffectsAndMusicCanBeDeletedAfterTheMixerClosed) {
    if (!openDummyAudio()) GTEST_SKIP() << "no dummy audio device";
    // The application closes audio at the end of its loop and deletes its
    // resources afterwards.
    auto click = std::make_unique<MixSound>(content, "content/sfx/click.wav");
    auto theme = std::make_unique<MixMusic>(content, "content/music/Theme.wav");
    click->playSound();
    theme->playMusic(-1);
    // Halting, closing and clearing the flag here mirrors the application's shutdown, which
    // happens before the objects are destroyed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    SDLSoundSystem::setAudioOpen(false);
    EXPECT_FALSE(click->isPlaying());
    // With the flag cleared, play calls on both objects must not fail, and neither must destroying
    // them afterwards.
    click->playSound();
    theme->playMusic(-1);
    click.reset();
    theme.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Cleared so TearDown does not close the mixer a second time.
    opened = false;
}

struct LookupCase {
    int number;
    const char* id;
};

TEST(SoundManagerTest, DefinitionsMapNumbersToTheLastAttribute) {
    TempDir dir;
    dir.write("content/scenes/SceneMusicDefinitions.xml",
              "<Strings><Music number=\"2\" id=\"MUSIC_THEME_02\"/><!-- between -->"
              "<Music number=\"3\" name=\"x\" id=\"MUSIC_THEME_03\"/><Music n=\"5\"/>"
              "<Music number=\"3\" id=\"MUSIC_MAIN_MENU\"/></Strings>");
    ContentResolver content(dir.path());
    SoundManager sounds;
    // The doubled slashes in the path must still resolve to the file written above.
    sounds.loadDefinitions(content, "content//scenes//SceneMusicDefinitions.xml");
    // Number 3 maps to the later entry's id. Number 5 comes from an element whose only attribute
    // is n="5". Number 7 is undefined and gives "ERROR". The comment between the first two
    // elements does not stop reading.
    const LookupCase cases[] = {{2, "MUSIC_THEME_02"}, {3, "MUSIC_MAIN_MENU"}, {5, "5"}, {7, "ERROR"}};
    for (const LookupCase& c : cases) EXPECT_EQ(sounds.lookup(c.number), c.id) << c.number;

    dir.write("content/scenes/Comment.xml",
              "<Strings><!-- first --><Music number=\"2\" id=\"MUSIC_THEME_02\"/></Strings>");
    // Drops whatever the resolver cached before the next file is read.
    content.clearCache();
    testing::internal::CaptureStderr();
    sounds.loadDefinitions(content, "content/scenes/Comment.xml");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // read, but the walk ends at the comment
    // The earlier mapping for 2 is gone, so each load replaces previous definitions rather than
    // adding to them.
    EXPECT_EQ(sounds.lookup(2), "ERROR");
    testing::internal::CaptureStderr();
    sounds.loadDefinitions(content, "content/scenes/Missing.xml");
    // A missing file is reported with its path and leaves no definitions.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("content/scenes/Missing.xml"), std::string::npos);
    EXPECT_EQ(sounds.lookup(2), "ERROR");
}

}  // namespace
