/*
 * Tests the session recorder against the input script parser. Input recorded at given frame
 * numbers is written as a script, which must parse back into the same commands, with FRAMES
 * commands standing for the gaps between frames. A second test checks that opening an unwritable
 * path fails with a reason.
 */
#include "engine/InputScript.h"
#include "engine/SessionRecorder.h"
#include "platform/KeyMap.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// What the recorder writes, read back by the script parser, is what was done
// at the frame it was done in.
TEST(SessionRecorder, WritesAScriptThatReadsBackAsTheSameInputAtTheSameFrames) {
    TempDir dir;
    const std::string path = dir.path() + "/session.txt";
    {
        SessionRecorder recorder;
        std::string problem;
        ASSERT_TRUE(recorder.open(path, problem)) << problem;
        // Each header line is written as a "#" comment at the top of the file, as the prefix check
        // below shows.
        recorder.begin({"replay: seekwise --seed 4 --fixed-step 16 --script session.txt"});
        recorder.move(0, 10, 20);
        recorder.button(3, true, 11, 21, 1);
        recorder.button(3, false, 11, 21, 3);
        recorder.key(10, true, ' ', " ");
        recorder.key(10, false, ' ', "");
        recorder.key(12, true, KeyMap::KEY_BACKSPACE, "");
        recorder.key(12, true, 'a', "");          // a key that typed nothing (a held Ctrl, say)
        recorder.key(13, true, 'e', "\xc3\xa9");  // typed through a dead key
        recorder.key(13, true, KeyMap::KEY_LALT, "");
        recorder.quit(20);
        recorder.end(25);
    }
    const std::string text = readFile(path);
    EXPECT_EQ(text.rfind("# replay: seekwise --seed 4", 0), 0u) << text;
    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(InputScript::parse(text, commands, error)) << error << "\n" << text;
    struct Expected {
        ScriptCommand::Kind kind;
        int amount = 0, x = 0, y = 0, button = 1, key = 0;
        std::string text;
    };
    // Traced from the calls above: the move at frame 0, then the button at 3 gives FRAMES 3. Keys
    // at 10 give FRAMES 7, then 2 and 1 for frames 12 and 13, and the quit at 20 gives FRAMES 7.
    // end(25) adds only a comment. The script opens with POINTER, and the key-up keeps the key but
    // no text.
    const std::vector<Expected> expected = {
        {ScriptCommand::POINTER},
        {ScriptCommand::MOVE, 0, 10, 20},
        {ScriptCommand::FRAMES, 3},
        {ScriptCommand::DOWN, 0, 11, 21, 1},
        {ScriptCommand::UP, 0, 11, 21, 3},
        {ScriptCommand::FRAMES, 7},
        {ScriptCommand::KEY_DOWN, 0, 0, 0, 1, ' ', " "},
        {ScriptCommand::KEY_UP, 0, 0, 0, 1, ' '},
        {ScriptCommand::FRAMES, 2},
        {ScriptCommand::KEY_DOWN, 0, 0, 0, 1, KeyMap::KEY_BACKSPACE},
        {ScriptCommand::KEY_DOWN, 0, 0, 0, 1, 'a'},
        {ScriptCommand::FRAMES, 1},
        {ScriptCommand::KEY_DOWN, 0, 0, 0, 1, 'e', "\xc3\xa9"},
        {ScriptCommand::KEY_DOWN, 0, 0, 0, 1, KeyMap::KEY_LALT},
        {ScriptCommand::FRAMES, 7},
        {ScriptCommand::QUIT},
    };
    ASSERT_EQ(commands.size(), expected.size()) << text;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("command " + std::to_string(i) + "\n" + text);
        const ScriptCommand& c = commands[i];
        const Expected& e = expected[i];
        EXPECT_EQ(c.kind, e.kind);
        // Only the fields each command kind carries are compared.
        if (e.kind == ScriptCommand::FRAMES) EXPECT_EQ(c.amount, e.amount);
        if (e.kind == ScriptCommand::MOVE || e.kind == ScriptCommand::DOWN || e.kind == ScriptCommand::UP) {
            EXPECT_EQ(c.x, e.x);
            EXPECT_EQ(c.y, e.y);
            EXPECT_EQ(c.button, e.button);
        }
        if (e.kind == ScriptCommand::KEY_DOWN || e.kind == ScriptCommand::KEY_UP) {
            EXPECT_EQ(c.key, e.key);
            EXPECT_EQ(c.text, e.text);
        }
    }
    EXPECT_NE(text.find("# end: the session ended after 25 frames"), std::string::npos);
}

TEST(SessionRecorder, AFileThatCannotBeWrittenSaysWhy) {
    SessionRecorder recorder;
    std::string problem;
    // A path under a folder that doesn't exist can't be opened for writing.
    EXPECT_FALSE(recorder.open("/nonexistent/folder/session.txt", problem));
    EXPECT_FALSE(problem.empty());
}

}  // namespace
