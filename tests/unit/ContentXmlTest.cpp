// Every loader reads its XML through one helper: found through the resolver,
// parsed, the root checked, and each failure one line naming the file.
#include "menus/BranchFile.h"
#include "platform/ContentResolver.h"
#include "platform/ContentXml.h"
#include "scene/SceneFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Each test gets its own temporary base folder and a resolver rooted there.
class ContentXmlTest : public ::testing::Test {
protected:
    TempDir dir;
    ContentResolver content{dir.path()};
};

// A well-formed document of exactly `size` bytes: its root padded with blanks.
std::string documentOfSize(const std::string& root, std::size_t size) {
    const std::string open = "<" + root + ">";
    const std::string close = "</" + root + ">";
    // For root "A" and size 10, "<A>" and "</A>" take 7 bytes, leaving 3 blanks; size must be at
    // least the length of the two tags.
    return open + std::string(size - open.size() - close.size(), ' ') + close;
}

}  // namespace

TEST_F(ContentXmlTest, GivesTheRootOrOneErrorLineNamingTheFileAndTheFault) {
    // A null root accepts any root element. Errors worded by the XML parser are checked only up to
    // the file name, since the parser's text follows it.
    const struct {
        const char* name;
        const char* text;  // nullptr: no file
        const char* root;
        const char* error;  // nullptr: the root comes back
    } cases[] = {
        {"a good file", "<Strings><Label A=\"a\"/></Strings>", "Strings", nullptr},
        {"any root asked for", "<Other/>", nullptr, nullptr},
        {"no file", nullptr, "Strings", "error: content/config/x.xml: labels file not found\n"},
        {"cut short", "<Strings><Label A=\"a\"/>", "Strings", "error: content/config/x.xml: "},
        {"empty", "", "Strings", "error: content/config/x.xml: "},
        {"another root", "<Game/>", "Strings", "error: content/config/x.xml: no <Strings> root element\n"},
        {"text only", "just words", nullptr, "error: content/config/x.xml: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is written as "Content/Config/X.xml" but asked for in lower case, so every case
        // also passes through the case-blind lookup. The no-file case removes the whole folder.
        if (c.text) dir.write("Content/Config/X.xml", c.text);
        else std::filesystem::remove_all(dir.path() + "/Content");
        // The file appears or vanishes between cases, so the cached listing must be dropped.
        content.clearCache();
        tinyxml2::XMLDocument document;
        testing::internal::CaptureStderr();
        const tinyxml2::XMLElement* root =
            ContentXml::load(content, "content/config/x.xml", document, c.root, "labels file");
        const std::string err = testing::internal::GetCapturedStderr();
        if (!c.error) {
            ASSERT_NE(root, nullptr) << err;
            EXPECT_EQ(root, document.RootElement());
            EXPECT_EQ(err, "");
            continue;
        }
        EXPECT_EQ(root, nullptr);
        // rfind at position 0 is a starts-with test; together with the newline count, it pins each
        // failure to one line.
        EXPECT_EQ(err.rfind(c.error, 0), 0u) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

TEST_F(ContentXmlTest, TextInMemoryIsCheckedAlike) {
    tinyxml2::XMLDocument good;
    // parse checks text held in memory; the name given stands in for a file in any error line.
    const tinyxml2::XMLElement* font = ContentXml::parse("<font><common/></font>", "Mem.fnt", good, "font");
    ASSERT_NE(font, nullptr);
    EXPECT_NE(font->FirstChildElement("common"), nullptr);

    tinyxml2::XMLDocument bad;
    testing::internal::CaptureStderr();
    EXPECT_EQ(ContentXml::parse("<font>", "Mem.fnt", bad, "font"), nullptr);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("error: Mem.fnt: ", 0), 0u) << err;
}

TEST_F(ContentXmlTest, ProblemSaysWhatLoadWouldReportWithoutReportingIt) {
    dir.write("content/a.xml", "<A/>");
    content.clearCache();
    tinyxml2::XMLDocument document;
    testing::internal::CaptureStderr();
    // problem gives the bare reason, without "error:" or the path, and writes nothing to standard
    // error; an empty result means the file was read.
    EXPECT_EQ(ContentXml::problem(content, "content/a.xml", document, "A", "file"), "");
    EXPECT_EQ(ContentXml::problem(content, "content/a.xml", document, "B", "file"), "no <B> root element");
    EXPECT_EQ(ContentXml::problem(content, "content/none.xml", document, "A", "picture list"),
              "picture list not found");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(ContentXmlTest, EveryReaderRefusesAFileAboveTheCapAndReadsOneAtIt) {
    const std::size_t cap = ContentXml::MAX_FILE_BYTES;
    const std::string tooLarge = "file is larger than " + std::to_string(cap) + " bytes";
    // Each reader gives its problem in words, empty when the file was read.
    const struct {
        const char* name;
        const char* path;
        const char* root;
        std::function<std::string()> read;
    } readers[] = {
        {"content XML", "content/config/x.xml", "Strings",
         [this] {
             tinyxml2::XMLDocument document;
             return ContentXml::problem(content, "content/config/x.xml", document, "Strings", "labels file");
         }},
        {"scene file", "content/scenes/a01/Scene.xml", "Scene",
         [this] {
             SceneFileContents contents;
             std::string problem;
             return SceneFile::read(content, "content/scenes/a01/Scene.xml", contents, problem) ? "" : problem;
         }},
        {"branch file", "content/GUI/Menus/Main/Red.xml", "Branch",
         [this] {
             std::vector<BranchPoint> points;
             std::string problem;
             return BranchFile::read(content, "content/GUI/Menus/Main/Red.xml", points, problem) ? "" : problem;
         }},
    };
    for (const auto& reader : readers) {
        SCOPED_TRACE(reader.name);
        // At exactly MAX_FILE_BYTES each reader succeeds; at one byte more, each reports the cap.
        dir.write(reader.path, documentOfSize(reader.root, cap));
        content.clearCache();
        EXPECT_EQ(reader.read(), "");
        // The same path is rewritten, so the listing cached for it still names the file and no
        // clearCache is needed.
        dir.write(reader.path, documentOfSize(reader.root, cap + 1));
        const std::string problem = reader.read();
        EXPECT_NE(problem.find(tooLarge), std::string::npos) << problem;
    }

    dir.write("content/config/x.xml", documentOfSize("Strings", cap + 1));
    tinyxml2::XMLDocument document;
    testing::internal::CaptureStderr();
    EXPECT_EQ(ContentXml::load(content, "content/config/x.xml", document, "Strings", "labels file"), nullptr);
    // load reports the same reason as one error line prefixed with the path.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: content/config/x.xml: " + tooLarge + "\n");
}
