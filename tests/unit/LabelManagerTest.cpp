/*
 * Tests how LabelManager loads a labels XML file through ContentResolver. Each test writes XML
 * into a temporary directory and loads a fresh manager through the fixture's load helper. It then
 * checks lookups with getLabel, hasLabel and labels(). Warnings are checked by capturing stderr
 * around the load.
 */
#include "media/LabelManager.h"
#include "platform/ContentResolver.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

class LabelManagerTest : public ::testing::Test {
protected:
    // The resolver's cache is cleared between the write and the load. One test can call load twice
    // on the same path, and each load must read the newly written text.
    LabelManager load(const std::string& xml) {
        dir.write("content/config/labels.xml", xml);
        content.clearCache();
        LabelManager labels;
        labels.loadLabels(content, "content/config/labels.xml");
        return labels;
    }
    // dir is declared before content, so it is built first; content's initializer calls dir.path()
    // and depends on that order.
    TempDir dir;
    ContentResolver content{dir.path()};
};

// Only the first attribute of each child element becomes a label, whatever the element is called.
// "extra" is never a key, so its lookup returns the not-found text with the key appended.
TEST_F(LabelManagerTest, ReadsTheFirstAttributeOfEveryChild) {
    LabelManager labels =
        load("<Strings><L WELCOME=\"Hello there\" extra=\"ignored\"/><Other STORY_01=\"Once\"/></Strings>");
    EXPECT_EQ(labels.getLabel("WELCOME"), "Hello there");
    EXPECT_EQ(labels.getLabel("STORY_01"), "Once");
    EXPECT_EQ(labels.getLabel("extra"), "error::not found extra");
}

// A missing key gives "error::not found " plus the key rather than an empty string.
TEST_F(LabelManagerTest, MissingKeysReadAsNotFound) {
    LabelManager labels = load("<Strings><L WELCOME=\"Hi\"/></Strings>");
    EXPECT_EQ(labels.getLabel("STORY_02"), "error::not found STORY_02");
    EXPECT_EQ(labels.getLabel("welcome"), "error::not found welcome") << "keys are case-sensitive";
}

// Duplicate keys overwrite, so the last definition in document order is kept.
TEST_F(LabelManagerTest, LaterDefinitionWins) {
    LabelManager labels = load("<Strings><L A=\"first\"/><L A=\"second\"/></Strings>");
    EXPECT_EQ(labels.getLabel("A"), "second");
}

// A comment as the first child ends the walk with an empty table. A comment between elements is
// passed over, and B still loads.
TEST_F(LabelManagerTest, CommentsFirstEndTheWalkButCommentsBetweenAreSkipped) {
    EXPECT_TRUE(load("<Strings><!-- note --><L A=\"x\"/></Strings>").labels().empty());
    LabelManager labels = load("<Strings><L A=\"x\"/><!-- note --><L B=\"y\"/></Strings>");
    EXPECT_EQ(labels.getLabel("B"), "y");
}

TEST_F(LabelManagerTest, ElementsWithoutAttributesAreSkipped) {
    testing::internal::CaptureStderr();
    LabelManager labels = load("<Strings><L A=\"x\"/>\n<Empty/><L B=\"y\"/><Bare/></Strings>");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(labels.labels().size(), 2u);
    // One line for the file, not one per element (the next says which keys the game asks for are missing).
    const std::string first = err.substr(0, err.find('\n') + 1);
    EXPECT_EQ(first, "warning: content/config/labels.xml: 2 label element(s) without attributes, first on line 2; "
                     "skipped\n");
    // The rest name the keys the game asks for that this small file lacks, one line each.
    std::istringstream rest(err.substr(first.size()));
    // This loop also passes when no missing-key lines follow.
    for (std::string line; std::getline(rest, line);)
        EXPECT_NE(line.find("\": missing; the game shows"), std::string::npos) << line;
}

TEST_F(LabelManagerTest, OverlongLabelsAreSkippedWithAWarning) {
    // One byte over the limit, so only LONG is dropped.
    const std::string longText(LabelManager::MAX_LABEL_BYTES + 1, 'x');
    testing::internal::CaptureStderr();
    LabelManager labels = load("<Strings><L A=\"x\"/><L LONG=\"" + longText + "\"/></Strings>");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(labels.hasLabel("LONG"));
    EXPECT_TRUE(labels.hasLabel("A"));
    EXPECT_NE(err.find("warning: content/config/labels.xml: 1 label(s) longer than"), std::string::npos) << err;
}

// The file declares ISO-8859-1, and the single byte 0xE9 comes back as that same byte, not
// converted to another encoding.
TEST_F(LabelManagerTest, BytesAbove127PassThroughUnchanged) {
    LabelManager labels =
        load(std::string("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Strings><L CAFE=\"Caf\xE9\"/></Strings>"));
    EXPECT_EQ(labels.getLabel("CAFE"), std::string("Caf\xE9"));
}

TEST_F(LabelManagerTest, BrokenOrMissingFileLeavesAnEmptyTable) {
    // The unclosed <L> makes the XML malformed, so nothing is loaded.
    EXPECT_TRUE(load("<Strings><L A=\"x\"></Strings>").labels().empty());
    LabelManager missing;
    // A missing file makes loadLabels return false, and lookups then report not found.
    EXPECT_FALSE(missing.loadLabels(content, "content/config/none.xml"));
    EXPECT_EQ(missing.getLabel("A"), "error::not found A");
}

// A second load on the same manager replaces the table instead of merging into it, so A is gone.
TEST_F(LabelManagerTest, ReloadReplacesTheTable) {
    LabelManager labels = load("<Strings><L A=\"x\"/></Strings>");
    dir.write("content/config/other.xml", "<Strings><L B=\"y\"/></Strings>");
    content.clearCache();
    labels.loadLabels(content, "content/config/other.xml");
    EXPECT_FALSE(labels.hasLabel("A"));
    EXPECT_EQ(labels.getLabel("B"), "y");
}

}  // namespace
