#include "engine/InputScript.h"
#include "engine/LaunchOptions.h"
#include "platform/KeyMap.h"
#include "platform/Letterbox.h"

#include <gtest/gtest.h>

namespace {

TEST(Letterbox, FitsTheLayoutIntoAnyWindow) {
    struct Case {
        int w, h;
        int x, y, width, height;
    };
    const Case cases[] = {
        {1024, 768, 0, 0, 1024, 768},    // exact
        {2048, 1536, 0, 0, 2048, 1536},  // double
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
                box.layoutToWindow(lx, ly, wx, wy);
                box.windowToLayout(wx, wy, bx, by);
                ASSERT_EQ(bx, lx) << size.first << " " << lx;
                ASSERT_EQ(by, ly) << size.first << " " << ly;
            }
    }
    // On the bars a position lies outside the layout.
    const Letterbox wide = Letterbox::fit(1024, 768, 1920, 1080);
    int lx, ly;
    wide.windowToLayout(10, 10, lx, ly);
    EXPECT_LT(lx, 0);
}

TEST(KeyMap, SpeaksTheClassicKeySymbols) {
    const std::pair<SDL_Keycode, int> cases[] = {
        {SDLK_RETURN, 13}, {SDLK_ESCAPE, 27}, {SDLK_BACKSPACE, 8}, {SDLK_DELETE, 127}, {SDLK_UP, 273},
        {SDLK_DOWN, 274},  {SDLK_RIGHT, 275}, {SDLK_LEFT, 276},     {SDLK_HOME, 278},   {SDLK_END, 279},
        {SDLK_F4, 285},    {SDLK_F8, 289},    {SDLK_a, 'a'},        {SDLK_7, '7'},      {SDLK_SPACE, 32},
    };
    for (const auto& [sdl, legacy] : cases) {
        EXPECT_EQ(KeyMap::toLegacyKey(sdl), legacy) << legacy;
        EXPECT_EQ(KeyMap::toLegacyKey(KeyMap::fromLegacyKey(legacy)), legacy) << legacy;
    }
    EXPECT_EQ(KeyMap::toLegacyKey(SDLK_CAPSLOCK), 0);
    EXPECT_EQ(KeyMap::toLegacyModifiers(KMOD_LALT) & KeyMap::MOD_ALT, KeyMap::MOD_LALT);
    EXPECT_EQ(KeyMap::toLegacyModifiers(KMOD_RALT) & KeyMap::MOD_ALT, KeyMap::MOD_RALT);
    EXPECT_EQ(KeyMap::toLegacyModifiers(KMOD_LCTRL) & KeyMap::MOD_ALT, 0);
}

TEST(InputScript, ParsesEveryCommand) {
    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(InputScript::parse("# a comment\n"
                                   "wait 250\n"
                                   "frames 3\n"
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
    ASSERT_EQ(commands.size(), 13u);
    EXPECT_EQ(commands[0].kind, ScriptCommand::WAIT);
    EXPECT_EQ(commands[0].amount, 250);
    EXPECT_EQ(commands[1].kind, ScriptCommand::FRAMES);
    EXPECT_EQ(commands[3].button, 3);
    EXPECT_EQ(commands[4].button, 1);
    EXPECT_EQ(commands[5].button, 2);
    EXPECT_EQ(commands[6].key, 13);
    EXPECT_EQ(commands[6].text, "");
    EXPECT_EQ(commands[7].key, 'a');
    EXPECT_EQ(commands[7].text, "a");
    EXPECT_EQ(commands[8].key, 289);
    EXPECT_EQ(commands[9].key, 27);
    EXPECT_EQ(commands[10].text, "Hi there");
    EXPECT_EQ(commands[11].text, "/tmp/shot one.bmp");
    EXPECT_EQ(commands[11].line, 14);
    EXPECT_EQ(commands[12].kind, ScriptCommand::QUIT);
}

TEST(InputScript, NamesTheLineOfAMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait\n", "1: "},           {"wait -5\n", "1: "},       {"move 10\n", "1: "},
        {"click 1 2 sideways\n", "1: "}, {"key NoSuchKey\n", "1: "}, {"quit\njump 3\n", "2: "},
        {"type\n", "1: "},           {"screenshot\n", "1: "},
    };
    for (const auto& [text, prefix] : cases) {
        std::vector<ScriptCommand> commands;
        std::string error;
        EXPECT_FALSE(InputScript::parse(text, commands, error)) << text;
        EXPECT_EQ(error.rfind(prefix, 0), 0u) << text << " gave " << error;
    }
}

bool parse(std::vector<const char*> args, LaunchOptions& options, std::string& error) {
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
    const std::vector<std::vector<const char*>> bad = {
        {"--nope"},        {"--seed"},          {"--seed", "x"},         {"--seed", "-1"},
        {"--fixed-step", "0"}, {"--fixed-step", "16ms"}, {"--frames", "0"}, {"--frames", "99999999999"},
        {"--data"},        {"--data", ""},      {"--script", "/nonexistent/script.txt"}, {"play"},
    };
    for (const auto& args : bad) {
        LaunchOptions options;
        std::string error;
        EXPECT_FALSE(parse(args, options, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

}  // namespace
