/*
 * Checks how ContentResolver maps a path written in a content file onto a real file under its base
 * folder. Names match without regard to case, and doubled, backslash and "." separators are
 * tolerated. Any path that climbs out of the base is refused. Folder listings are cached until
 * clearCache, and a picture language's copy can be swapped in. setBaseFolder comes before any
 * lookup, and a file written after a lookup is only seen once clearCache has been called.
 */
#include "platform/ContentResolver.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

class ContentResolverTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("content/GUI/BtnOk.jpg", "x");
        dir.write("content/scenes/A02/Scene.xml", "<Scene/>");
        // secret.txt lies in the base but outside "content", so the escape cases below have a real
        // file to reach that the resolver must still refuse.
        dir.write("secret.txt", "outside content");
        resolver.setBaseFolder(dir.path());
    }
    TempDir dir;
    ContentResolver resolver;
};

TEST_F(ContentResolverTest, FindsFilesWhateverTheCaseAndSeparators) {
    struct Case {
        const char* asked;
        const char* found;  // relative to the base; nullptr: not found
    };
    // "BtnOk.jpg/more" fails because a file cannot be walked into as a folder, and an empty path
    // names nothing at all.
    const Case cases[] = {
        {"content/GUI/BtnOk.jpg", "content/GUI/BtnOk.jpg"},
        {"content/gui/btnok.JPG", "content/GUI/BtnOk.jpg"},
        {"content//scenes//A02/Scene.xml", "content/scenes/A02/Scene.xml"},
        {"content\\Scenes\\a02\\scene.xml", "content/scenes/A02/Scene.xml"},
        {"./content/GUI/./BtnOk.jpg", "content/GUI/BtnOk.jpg"},
        {"content/GUI/Missing.jpg", nullptr},
        {"content/GUI/BtnOk.jpg/more", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        auto resolved = resolver.resolve(c.asked);
        if (c.found) {
            ASSERT_TRUE(resolved.has_value()) << c.asked;
            // The result is the base joined with the name as spelled on disk, so
            // "content/gui/btnok.JPG" comes back as "<base>/content/GUI/BtnOk.jpg".
            EXPECT_EQ(*resolved, dir.path() + "/" + c.found) << c.asked;
        } else {
            EXPECT_FALSE(resolved.has_value()) << c.asked;
        }
    }
}

TEST_F(ContentResolverTest, NeverLeavesTheBaseFolder) {
    const char* escapes[] = {"content/../secret.txt", "../secret.txt", "content/GUI/../../secret.txt",
                             "/etc/passwd",           "content/..",    "\\etc\\passwd"};
    for (const char* path : escapes) {
        EXPECT_FALSE(resolver.resolve(path).has_value()) << path;
        // A leading slash or backslash, or any whole ".." component, counts as leaving. This holds
        // even for "content/..", which would land in the base itself. missingReason then names the
        // escape instead of saying the thing is not found.
        EXPECT_TRUE(ContentResolver::leavesBase(path)) << path;
        EXPECT_EQ(ContentResolver::missingReason(path, "picture"),
                  "\"" + std::string(path) + "\" leaves the content folder");
    }
    // The same file named plainly is fine.
    EXPECT_TRUE(resolver.resolve("secret.txt").has_value());
    // Only a component that is exactly ".." climbs, so "..x", "x.." and "a..b" stay inside, and a
    // "." component is harmless.
    for (const char* plain : {"secret.txt", "content/..x/a", "content/x../a", "content/./a", "a..b"}) {
        EXPECT_FALSE(ContentResolver::leavesBase(plain)) << plain;
        EXPECT_EQ(ContentResolver::missingReason(plain, "picture"), "picture not found") << plain;
    }
}

TEST_F(ContentResolverTest, PrefersTheExactCaseWhenTwoEntriesDifferOnlyInCase) {
    // With both "GUI" and "gui" present, a case-blind match has two candidates, and each lookup
    // must land in the folder it spelled exactly. clearCache makes the new folder visible.
    dir.write("content/gui/only-lower.txt", "y");
    resolver.clearCache();
    auto upper = resolver.resolve("content/GUI/BtnOk.jpg");
    auto lower = resolver.resolve("content/gui/only-lower.txt");
    ASSERT_TRUE(upper && lower);
    EXPECT_EQ(*upper, dir.path() + "/content/GUI/BtnOk.jpg");
    EXPECT_EQ(*lower, dir.path() + "/content/gui/only-lower.txt");
}

TEST_F(ContentResolverTest, CachesListingsUntilCleared) {
    EXPECT_FALSE(resolver.resolve("content/GUI/New.jpg"));
    dir.write("content/GUI/New.jpg", "z");
    // The second lookup reuses the listing taken by the first, so the new file stays hidden until
    // clearCache; afterwards even a different case finds it.
    EXPECT_FALSE(resolver.resolve("content/GUI/New.jpg")) << "listing is cached";
    resolver.clearCache();
    EXPECT_TRUE(resolver.resolve("content/gui/new.jpg"));
}

}  // namespace

// A picture with painted words is read from the language's folder when the
// pack has one there, else as named; nothing else changes with the language.
TEST_F(ContentResolverTest, PicturesOfThePictureLanguageStandInForTheirEnglishOnes) {
    dir.write("content/lang/de/GUI/BtnOk.jpg", "de");
    dir.write("content/lang/de/Secret.txt", "de");
    resolver.clearCache();
    struct Case {
        const char* language;
        const char* asked;
        const char* read;
    };
    const Case cases[] = {
        {"", "content/GUI/BtnOk.jpg", "content/GUI/BtnOk.jpg"},
        {"en", "content/GUI/BtnOk.jpg", "content/GUI/BtnOk.jpg"},
        {"de", "content/GUI/BtnOk.jpg", "content/lang/de/GUI/BtnOk.jpg"},
        {"de", "Content/gui/btnok.jpg", "content/lang/de/gui/btnok.jpg"},
        {"fr", "content/GUI/BtnOk.jpg", "content/GUI/BtnOk.jpg"},
        {"de", "content/scenes/A02/Scene.xml", "content/scenes/A02/Scene.xml"},
        {"de", "secret.txt", "secret.txt"},
        {"de", "content/", "content/"},
        {"../de", "content/Secret.txt", "content/Secret.txt"},
    };
    for (const Case& c : cases) {
        // localized turns "content/..." into "content/lang/<language>/..." only when that copy
        // exists, and keeps the asked spelling after the prefix. An empty language, "en", a
        // language without the file, a path outside "content" and a language containing "../" all
        // leave the path as asked.
        resolver.setPictureLanguage(c.language);
        EXPECT_EQ(resolver.localized(c.asked), c.read) << c.language << " " << c.asked;
    }
    // languageVariant only builds the name and does not look at the disk, so "fr" still gets a
    // variant; "en" and paths outside "content/" come back unchanged.
    EXPECT_EQ(ContentResolver::languageVariant("content/GUI/x.jpg", "fr"), "content/lang/fr/GUI/x.jpg");
    EXPECT_EQ(ContentResolver::languageVariant("content/GUI/x.jpg", "en"), "content/GUI/x.jpg");
    EXPECT_EQ(ContentResolver::languageVariant("other/x.jpg", "fr"), "other/x.jpg");
}
