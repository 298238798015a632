/*
 * Tests the platform and engine helpers. Letterbox fits a 1024 by 768 layout into a window and
 * maps positions both ways; KeyMap translates between SDL keys and the classic key codes and
 * modifiers; InputScript parses a text script of commands and reports errors by line; ScriptPlayer
 * applies those commands over time. The file also covers parseLaunchOptions, Utf8 decoding with a
 * Latin-1 fallback, and how AppDataPaths picks its root and creates directories. The Environment
 * helper sets variables for one test and restores them afterwards.
 */
#include "engine/InputScript.h"
#include "engine/LaunchOptions.h"
#include "engine/ScriptPlayer.h"
#include "platform/AppDataPaths.h"
#include "platform/KeyMap.h"
#include "platform/Letterbox.h"
#include "platform/Utf8.h"

#include "support/TestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace {

TEST(Letterbox, FitsTheLayoutIntoAnyWindow) {
    struct Case {
        int w, h;
        int x, y, width, height;
    };
    // The layout is scaled by the smaller of the two window-to-layout ratios and centred: for
    // 1920x1080 the scale is 1080/768 = 1.40625, the width is 1440 and the bars are (1920-1440)/2
    // = 240 pixels wide.
    const Case cases[] = {
        {1024, 768, 0, 0, 1024, 768},      // exact
        {2048, 1536, 0, 0, 2048, 1536},    // double
        {1920, 1080, 240, 0, 1440, 1080},  // bars left and right
        {1024, 1024, 0, 128, 1024, 768},   // bars above and below
        {800, 600, 0, 0, 800, 600},
    };
    for (const Case& c : cases) {
        const Letterbox box = Letterbox::fit(1024, 768, c.w, c.h);
        EXPECT_EQ(box.x, c.x) << c.w << "x" << c.h;
        EXPECT_EQ(box.y, c.y) << c.w << "x" << c.h;
        EXPECT_EQ(box.width, c.width) << c.w << "x" << c.h;
        EXPECT_EQ(box.height, c.height) << c.w << "x" << c.h;
    }
}

TEST(Letterbox, WindowPositionsMapBackToTheSameLayoutPixel) {
    for (auto size : {std::pair{1024, 768}, std::pair{1920, 1080}, std::pair{1536, 1152}, std::pair{1300, 1000}}) {
        // (At or above the layout size; a smaller window must merge pixels.)
        const Letterbox box = Letterbox::fit(1024, 768, size.first, size.second);
        for (int lx : {0, 1, 333, 512, 1023})
            for (int ly : {0, 47, 384, 767}) {
                int wx, wy, bx, by;
                // Layout to window and back must land on the same layout pixel at every sampled
                // point.
                box.layoutToWindow(lx, ly, wx, wy);
                box.windowToLayout(wx, wy, bx, by);
                ASSERT_EQ(bx, lx) << size.first << " " << lx;
                ASSERT_EQ(by, ly) << size.first << " " << ly;
            }
    }
    // On the bars a position lies outside the layout.
    const Letterbox wide = Letterbox::fit(1024, 768, 1920, 1080);
    int lx, ly;
    // Window position (10, 10) lies inside the 240-pixel left bar, so it maps to a negative layout
    // x.
    wide.windowToLayout(10, 10, lx, ly);
    EXPECT_LT(lx, 0);
}

TEST(KeyMap, SpeaksTheClassicKeySymbols) {
    const std::pair<SDL_Keycode, int> cases[] = {
        {SDLK_RETURN, 13}, {SDLK_ESCAPE, 27}, {SDLK_BACKSPACE, 8}, {SDLK_DELETE, 127}, {SDLK_UP, 273},
        {SDLK_DOWN, 274},  {SDLK_RIGHT, 275}, {SDLK_LEFT, 276},    {SDLK_HOME, 278},   {SDLK_END, 279},
        {SDLK_F4, 285},    {SDLK_F8, 289},    {SDLK_a, 'a'},       {SDLK_7, '7'},      {SDLK_SPACE, 32},
    };
    for (const auto& [sdl, legacy] : cases) {
        EXPECT_EQ(KeyMap::toLegacyKey(sdl), legacy) << legacy;
        // Each classic code must map to an SDL key and back to itself.
        EXPECT_EQ(KeyMap::toLegacyKey(KeyMap::fromLegacyKey(legacy)), legacy) << legacy;
    }
    // A key with no classic code maps to 0.
    EXPECT_EQ(KeyMap::toLegacyKey(SDLK_CAPSLOCK), 0);
    // Left and right Alt set different bits within MOD_ALT, and Ctrl sets none of them.
    EXPECT_EQ(KeyMap::toLegacyModifiers(KMOD_LALT) & KeyMap::MOD_ALT, KeyMap::MOD_LALT);
    EXPECT_EQ(KeyMap::toLegacyModifiers(KMOD_RALT) & KeyMap::MOD_ALT, KeyMap::MOD_RALT);
    EXPECT_EQ(KeyMap::toLegacyModifiers(KMOD_LCTRL) & KeyMap::MOD_ALT, 0);
}

TEST(InputScript, ParsesEveryCommand) {
    std::vector<ScriptCommand> commands;
    std::string error;
    // Sixteen lines, of which the comment and the blank line produce no command, give fourteen
    // commands.
    ASSERT_TRUE(InputScript::parse("# a comment\n"
                                   "wait 250\n"
                                   "frames 3\n"
                                   "step 2000\n"
                                   "move 10 20\n"
                                   "down 1 2 right\n"
                                   "up 3 4\n"
                                   "click 5 6 middle\n"
                                   "key Return\n"
                                   "key a\n"
                                   "keydown F8\n"
                                   "keyup Escape\n"
                                   "type Hi there\n"
                                   "\n"
                                   "screenshot /tmp/shot one.bmp\r\n"
                                   "quit\n",
                                   commands, error))
        << error;
    ASSERT_EQ(commands.size(), 14u);
    EXPECT_EQ(commands[0].kind, ScriptCommand::WAIT);
    EXPECT_EQ(commands[0].amount, 250);
    EXPECT_EQ(commands[1].kind, ScriptCommand::FRAMES);
    EXPECT_EQ(commands[2].kind, ScriptCommand::STEP);
    EXPECT_EQ(commands[2].amount, 2000);
    // After step is erased the indices shift: 3 is down with button right, 4 is up with no button
    // named, and 5 is click with button middle.
    commands.erase(commands.begin() + 2);
    EXPECT_EQ(commands[3].button, 3);
    EXPECT_EQ(commands[4].button, 1);
    EXPECT_EQ(commands[5].button, 2);
    // Return gives key 13 and no text, while a printable key also gives its character as text.
    EXPECT_EQ(commands[6].key, 13);
    EXPECT_EQ(commands[6].text, "");
    EXPECT_EQ(commands[7].key, 'a');
    EXPECT_EQ(commands[7].text, "a");
    EXPECT_EQ(commands[8].key, 289);
    EXPECT_EQ(commands[9].key, 27);
    EXPECT_EQ(commands[10].text, "Hi there");
    // The screenshot path keeps its inner space and loses the trailing carriage return.
    EXPECT_EQ(commands[11].text, "/tmp/shot one.bmp");
    EXPECT_EQ(commands[11].line, 15);
    EXPECT_EQ(commands[12].kind, ScriptCommand::QUIT);
}

TEST(ScriptPlayer, StepZeroGoesBackToTheFixedStep) {
    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(InputScript::parse("step 100\nwait 300\nstep 0\nwait 40\n", commands, error)) << error;
    ScriptPlayer player(commands);
    std::string shot;
    const Letterbox window{};
    // The step of 100 applies from time 0, and the following wait holds the player until time 300.
    player.play(0, window, 1, shot);
    EXPECT_EQ(player.stepMs(), 100);
    player.play(200, window, 1, shot);
    EXPECT_EQ(player.stepMs(), 100) << "still inside the wait";
    player.play(300, window, 1, shot);
    // step 0 gives a stepMs of 0, which means going back to the fixed step; the wait 40 still
    // remains, so the player is not finished.
    EXPECT_EQ(player.stepMs(), 0);
    EXPECT_FALSE(player.finished());
}

TEST(InputScript, NamesTheLineOfAMistake) {
    // Missing arguments, a negative wait, an unknown button, key or command, an empty type or
    // screenshot, and steps outside the accepted range must all be refused.
    const std::pair<const char*, const char*> cases[] = {
        {"wait\n", "1: "},          {"wait -5\n", "1: "},
        {"move 10\n", "1: "},       {"click 1 2 sideways\n", "1: "},
        {"key NoSuchKey\n", "1: "}, {"quit\njump 3\n", "2: "},
        {"type\n", "1: "},          {"screenshot\n", "1: "},
        {"step -1\n", "1: "},       {"frames 1\nstep 60001\n", "2: "},
    };
    for (const auto& [text, prefix] : cases) {
        std::vector<ScriptCommand> commands;
        std::string error;
        EXPECT_FALSE(InputScript::parse(text, commands, error)) << text;
        // rfind with position 0 matches only at the start, so the error must begin with the
        // failing line's number.
        EXPECT_EQ(error.rfind(prefix, 0), 0u) << text << " gave " << error;
    }
}

bool parse(std::vector<const char*> args, LaunchOptions& options, std::string& error) {
    // Puts a program name first, as argv[0] would be.
    args.insert(args.begin(), "seekwise");
    return parseLaunchOptions(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(LaunchOptions, AcceptsEveryOption) {
    LaunchOptions options;
    std::string error;
    ASSERT_TRUE(parse({"--data", "/tmp", "--windowed", "--seed", "42", "--fixed-step", "16", "--frames", "30",
                       "--verbose", "--gallery"},
                      options, error))
        << error;
    EXPECT_EQ(options.dataDir, "/tmp");
    EXPECT_EQ(options.fullScreen, false);
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.fixedStepMs, 16);
    EXPECT_EQ(options.frames, 30);
    EXPECT_TRUE(options.verbose);
    EXPECT_TRUE(options.gallery);
    LaunchOptions full;
    ASSERT_TRUE(parse({"--fullscreen"}, full, error));
    EXPECT_EQ(full.fullScreen, true);
}

TEST(LaunchOptions, RefusesUnknownOptionsAndBadValues) {
    // Each case has a missing, malformed, zero, negative, overflowing or empty value, a script
    // file that does not exist, an unknown option or a bare word.
    const std::vector<std::vector<const char*>> bad = {
        {"--nope"},
        {"--seed"},
        {"--seed", "x"},
        {"--seed", "-1"},
        {"--fixed-step", "0"},
        {"--fixed-step", "16ms"},
        {"--frames", "0"},
        {"--frames", "99999999999"},
        {"--data"},
        {"--data", ""},
        {"--script", "/nonexistent/script.txt"},
        {"play"},
    };
    for (const auto& args : bad) {
        LaunchOptions options;
        std::string error;
        EXPECT_FALSE(parse(args, options, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

}  // namespace

namespace {

TEST(Utf8, DecodesWhatSdlTypesAndKeepsLatin1Bytes) {
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"abc", {'a', 'b', 'c'}},
        {"caf\xC3\xA9", {'c', 'a', 'f', 0xE9}},  // two-byte sequence
        {"\xE2\x82\xAC", {0x20AC}},              // the euro sign, three bytes
        {"\xF0\x9F\x94\x8D", {0x1F50D}},         // four bytes
        {"caf\xE9", {'c', 'a', 'f', 0xE9}},      // a lone Latin-1 byte passes as itself
        {"\xC3", {0xC3}},                        // a cut sequence too
        {"", {}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Utf8::codePoints(text), expected) << text;
        std::string encoded;
        for (int code : expected) encoded += Utf8::encode(code);
        // A lone Latin-1 byte and a cut sequence decode to code points whose UTF-8 encoding
        // differs from the input bytes, so only the other cases must round-trip.
        if (text != "caf\xE9" && text != "\xC3") {
            EXPECT_EQ(encoded, text);
        }
    }
    // Only the first code point is decoded: "\xC3\xA9" gives 0xE9. An empty string gives 0.
    EXPECT_EQ(Utf8::firstCodePoint("\xC3\xA9t\xC3\xA9"), 0xE9);
    EXPECT_EQ(Utf8::firstCodePoint(""), 0);
}

}  // namespace

namespace {

// Sets environment variables for one test and puts them back afterwards.
class Environment {
public:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // Keeps the earlier value, or the fact that there was none, before overwriting it; a null
        // value unsets the variable.
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~Environment() {
        // Restores in reverse order, so a variable set twice ends at the value it had before the
        // first set.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) setenv(it->first.c_str(), it->second->c_str(), 1);
            else unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(AppDataPaths, AppDataThenXdgThenHome) {
    struct Case {
        const char* appData;
        const char* xdg;
        const char* home;
        const char* root;
    };
    // APPDATA wins, an empty APPDATA counts as unset so XDG_DATA_HOME is used, and without either
    // the root is HOME plus /.local/share.
    const Case cases[] = {
        {"/tmp/a", "/tmp/x", "/home/p", "/tmp/a"},
        {nullptr, "/tmp/x", "/home/p", "/tmp/x"},
        {"", "/tmp/x", "/home/p", "/tmp/x"},
        {nullptr, nullptr, "/home/p", "/home/p/.local/share"},
    };
    for (const Case& c : cases) {
        Environment environment;
        environment.set("APPDATA", c.appData);
        environment.set("XDG_DATA_HOME", c.xdg);
        environment.set("HOME", c.home);
        EXPECT_EQ(AppDataPaths::root(), c.root);
    }
}

TEST(AppDataPaths, MakesEveryMissingParent) {
    TempDir dir;
    const std::string deep = dir.path() + "/Seekwise/ScreenShots/";
    // Creates each missing parent, accepts a trailing slash and succeeds again when every
    // directory already exists.
    EXPECT_TRUE(AppDataPaths::makeDirectories(deep));
    EXPECT_TRUE(AppDataPaths::fileExists(dir.path() + "/Seekwise/ScreenShots"));
    EXPECT_TRUE(AppDataPaths::makeDirectories(deep)) << "twice is fine";
    dir.write("file", "x");
    // Fails when a part of the path is an ordinary file.
    EXPECT_FALSE(AppDataPaths::makeDirectories(dir.path() + "/file/below"));
}

}  // namespace
