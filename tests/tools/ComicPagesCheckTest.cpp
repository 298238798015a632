// The content checker's comic-page check: silent on the generated pages, and
// naming the file and the fault when a page no longer pairs up.
#include "platform/ContentResolver.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Both comic-page folders are copied for every check, while the broken cases only alter S01.
const char* const PAGES[] = {"content/minigames/06/S01", "content/minigames/06/S02"};

// Copies the generated comic pages below `base`, as the game names their folders.
void copyPages(const std::string& base) {
    // The build's folders may differ in letter case from these names, so each one is resolved
    // before copying.
    ContentResolver resolver(SEEKWISE_BUILD_DIR);
    for (const char* page : PAGES) {
        const auto generated = resolver.resolve(page);
        ASSERT_TRUE(generated) << page << " was not generated";
        fs::create_directories(base + "/" + page);
        // The copy is placed under the names exactly as PAGES spells them, whatever case the build
        // used.
        fs::copy(*generated, base + "/" + page, fs::copy_options::recursive);
    }
}

// Replaces only the first match. An absent text fails the test, so a case cannot run on an
// unbroken page.
void edit(const std::string& path, const std::string& from, const std::string& to) {
    std::string text = readFile(path);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << path;
    text.replace(at, from.size(), to);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Removes the whole Item line that names `image`.
void dropItem(const std::string& path, const std::string& image) {
    std::string text = readFile(path);
    const std::size_t at = text.find("image=\"" + image + "\"");
    ASSERT_NE(at, std::string::npos) << image << " not in " << path;
    // When no newline precedes the match, rfind yields npos and the +1 wraps to 0, the start of
    // the file.
    const std::size_t begin = text.rfind('\n', at) + 1;
    text.erase(begin, text.find('\n', at) + 1 - begin);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

struct Verdict {
    int status = -1;
    std::vector<std::string> lines;
};

// The comic-page check alone on a pack that holds nothing else.
Verdict checkComicPages(const std::string& base) {
    // The pack path is single-quoted for the shell, so a path with spaces stays one argument.
    const CommandOutput run = runContentCheck("--only 'comic pages' --data '" + base + "'");
    Verdict verdict;
    verdict.status = run.status;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) verdict.lines.push_back(line);
    return verdict;
}

// File and message must appear on the same line, so a message about some other file does not
// count.
bool mentions(const std::vector<std::string>& lines, const std::string& file, const std::string& what) {
    for (const std::string& line : lines)
        if (line.find(file) != std::string::npos && line.find(what) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(ComicPagesCheck, GeneratedPagesPairUp) {
    TempDir base;
    copyPages(base.path());
    const Verdict verdict = checkComicPages(base.path());
    // On failure, the first reported line is shown as the likely cause.
    EXPECT_EQ(verdict.status, 0) << (verdict.lines.empty() ? std::string() : verdict.lines.front());
}

struct BrokenPage {
    const char* name;
    void (*breakIt)(const std::string& folder);
    const char* file;
    const char* message;
};

// Each case gets a fresh TempDir copy, so the damage of one case never carries into the next.
TEST(ComicPagesCheck, BrokenPagesAreNamed) {
    const BrokenPage cases[] = {
        {"unpaired piece",
         [](const std::string& f) {
             // Moving one piece to minor group 99 leaves it in a group of its own.
             edit(f + "/SceneNotOk.xml", "majorGroupID=\"2\" minorGroupID=\"1\"",
                  "majorGroupID=\"2\" minorGroupID=\"99\"");
         },
         "S01/SceneNotOk.xml", "no partner"},
        {"one pair short",
         [](const std::string& f) {
             // Both halves of pair 20 leave both scene files, so the two files still agree with
             // each other and only the count against the minigame's 20 is off.
             for (const char* file : {"/SceneNotOk.xml", "/SceneOk.xml"}) {
                 dropItem(f + file, "P20a.jpg");
                 dropItem(f + file, "P20b.jpg");
             }
         },
         "S01/SceneNotOk.xml", "the minigame counts 20 pairs"},
        {"piece without a place", [](const std::string& f) { dropItem(f + "/SceneOk.xml", "P05a.jpg"); },
         "S01/SceneOk.xml", "no place in the finished page"},
        {"missing picture", [](const std::string& f) { fs::remove(f + "/P03b.jpg"); }, "S01/SceneNotOk.xml",
         "is missing"},
    };
    for (const BrokenPage& broken : cases) {
        SCOPED_TRACE(broken.name);
        TempDir base;
        copyPages(base.path());
        broken.breakIt(base.path() + "/content/minigames/06/S01");
        const Verdict verdict = checkComicPages(base.path());
        // Status 1 marks a reported problem, against the 0 expected for the intact pages.
        EXPECT_EQ(verdict.status, 1);
        EXPECT_TRUE(mentions(verdict.lines, broken.file, broken.message))
            << (verdict.lines.empty() ? std::string("no problem reported") : verdict.lines.front());
    }
}
