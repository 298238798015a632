/*
 * Exercises FileSaveGame, a binary settings store whose file is compared byte for byte. A header
 * comes first: a four-byte little-endian length, then the game identifier. After it comes each
 * entry registered by MyGameApp::addSettingEntries or by a test, in key order, with ints as four
 * little-endian bytes and chars as one. A file that fails to load is renamed to the first free
 * .bad name while the in-memory defaults stay, and saves go through a .tmp file so a failed write
 * leaves the old file. The SaveExtension fixture checks the tagged records after the settings and
 * the AccessChoices kept in one of them.
 */
#include "engine/AccessChoices.h"
#include "engine/ExtensionEntry.h"
#include "engine/FileSaveGame.h"
#include "engine/GenericEntry.h"
#include "engine/PlayerSettings.h"
#include "game/MyGameApp.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace {

class IdentifiedApp : public TestApp {
public:
    // This identifier, with its length, forms the file header, and a store given no app writes no
    // header at all.
    const char* getGameIdentifier() override { return "LSTD_BW001"; }
};

std::string bytes(std::initializer_list<int> values) {
    std::string out;
    // The char cast keeps the low byte, so 0xff becomes byte 255.
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

const std::string HEADER = bytes({10, 0, 0, 0}) + "LSTD_BW001";
// An empty profile list: no profiles, none current.
const std::string NO_PROFILES = bytes({0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff});
// FULL_SCREEN, HINTS, MUSIC_VOLUME, PLAY_TIME, PROFILES, SOUND_VOLUME: key order, not registration order.
const std::string DEFAULTS = HEADER + bytes({1, 1, 64, 0, 0, 0, 0, 0, 0, 0}) + NO_PROFILES + bytes({100, 0, 0, 0});

// Both helpers dereference the result at once, so the key must be registered with that entry type.
int intValue(SaveGame& store, const char* key) { return store.entryAs<GenericEntry<int>>(key)->getValue(); }
char charValue(SaveGame& store, const char* key) { return store.entryAs<GenericEntry<char>>(key)->getValue(); }

// An entry with a count in front of its data, as a profile list has.
class ListEntry : public SaveGameEntry {
public:
    bool loadEntry(SaveGame& store) override {
        std::int32_t count = 0;
        if (!store.readBytes(&count, 4)) return false;
        auto& file = dynamic_cast<FileSaveGame&>(store);
        // The count is checked against the bytes left before anything is allocated. So a count of
        // 0x0fffffff, asking for 1,073,741,820 bytes of values, is refused at once instead of
        // growing the vector. The dynamic_cast to a reference throws std::bad_cast if the store is
        // not a FileSaveGame.
        if (count < 0 || static_cast<std::size_t>(count) * 4 > file.bytesLeft()) return false;
        values.assign(static_cast<std::size_t>(count), 0);
        for (auto& v : values)
            if (!store.readBytes(&v, 4)) return false;
        return true;
    }
    // Writes the same layout that loadEntry reads: the count, then each value, four bytes apiece.
    bool saveEntry(SaveGame& store) override {
        const std::int32_t count = static_cast<std::int32_t>(values.size());
        store.writeBytes(&count, 4);
        for (auto v : values) store.writeBytes(&v, 4);
        return true;
    }
    std::vector<std::int32_t> values;
};

class FileSaveGameTest : public ::testing::Test {
protected:
    std::unique_ptr<FileSaveGame> makeStore() {
        auto store = std::make_unique<FileSaveGame>(path, &app);
        // Registers the game's settings entries; nothing is read until load is called.
        MyGameApp::addSettingEntries(*store);
        return store;
    }
    // What start-up does: load, or write the defaults.
    std::unique_ptr<FileSaveGame> startUp() {
        auto store = makeStore();
        // A missing or refused file is followed by a save, which writes the defaults in its place.
        if (!store->load()) store->save();
        return store;
    }

    IdentifiedApp app;
    TempDir dir;
    // dir is declared first and so is initialised first, which puts this path inside the temporary
    // folder.
    std::string path = dir.path() + "/save.dat";
};

TEST_F(FileSaveGameTest, FirstStartWritesTheDefaultsByteForByte) {
    auto store = startUp();
    EXPECT_EQ(readFile(path), DEFAULTS);
    EXPECT_EQ(store->lastSetAside(), "");
    EXPECT_FALSE(std::filesystem::exists(path + ".bad"));
    // A successful save leaves no temporary file behind.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(FileSaveGameTest, ChangedVolumesComeBack) {
    {
        auto store = startUp();
        store->entryAs<GenericEntry<int>>("SOUND_VOLUME")->setValue(7);
        store->entryAs<GenericEntry<int>>("MUSIC_VOLUME")->setValue(128);
        store->entryAs<GenericEntry<char>>("FULL_SCREEN")->setValue(0);
        store->entryAs<GenericEntry<int>>("PLAY_TIME")->setValue(0x01020304);
        store->save();
    }
    // The bytes are FULL_SCREEN 0, HINTS unchanged at 1, and MUSIC_VOLUME 128. Then comes
    // PLAY_TIME 0x01020304 stored low byte first as 4, 3, 2, 1, with SOUND_VOLUME 7 last.
    EXPECT_EQ(readFile(path), HEADER + bytes({0, 1, 128, 0, 0, 0, 4, 3, 2, 1}) + NO_PROFILES + bytes({7, 0, 0, 0}));
    auto store = makeStore();
    ASSERT_TRUE(store->load());
    EXPECT_EQ(intValue(*store, "SOUND_VOLUME"), 7);
    EXPECT_EQ(intValue(*store, "MUSIC_VOLUME"), 128);
    EXPECT_EQ(charValue(*store, "FULL_SCREEN"), 0);
    EXPECT_EQ(charValue(*store, "HINTS"), 1);
    EXPECT_EQ(intValue(*store, "PLAY_TIME"), 0x01020304);
}

TEST_F(FileSaveGameTest, RejectedFilesAreSetAsideAndReplacedByDefaults) {
    std::string oneByteOff = DEFAULTS;
    // Offset 13 is the identifier's last character, after four length bytes and nine characters.
    oneByteOff[13] = '2';  // LSTD_BW002
    // These values differ from the defaults, so a half-read file would show through as a volume of
    // 9 or 5.
    std::string otherVolumes = HEADER + bytes({0, 0, 5, 0, 0, 0, 0, 0, 0, 0}) + NO_PROFILES + bytes({9, 0, 0, 0});
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"identifier differs by one byte", oneByteOff},
        {"truncated by one byte", otherVolumes.substr(0, otherVolumes.size() - 1)},
        {"only half a header", HEADER.substr(0, 7)},
        {"empty", ""},
        {"huge identifier length", bytes({0x7f, 0x7f, 0x7f, 0x7f}) + "LSTD_BW001" + otherVolumes.substr(14)},
        {"negative identifier length", bytes({0xff, 0xff, 0xff, 0xff}) + otherVolumes.substr(4)},
        {"bytes no entry claims", otherVolumes + "x"},
        // Files from before the profile list: what follows the play time is no list.
        {"settings without profiles", HEADER + bytes({1, 1, 64, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0})},
        {"settings without profiles, silent", HEADER + bytes({1, 1, 64, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
    };
    // The two files without profiles are 28 bytes, eight short of DEFAULTS. The huge and negative
    // identifier lengths replace only the four length bytes of an otherwise sound header.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed on each pass so that every case is set aside under the plain .bad name rather
        // than .bad2.
        std::filesystem::remove(path + ".bad");
        dir.write("save.dat", c.content);
        auto store = makeStore();
        EXPECT_FALSE(store->load());
        EXPECT_EQ(store->lastSetAside(), path + ".bad");
        // Setting the file aside keeps the rejected bytes exactly.
        EXPECT_EQ(readFile(path + ".bad"), c.content);
        // The defaults stay after a refusal, not the values read before the failure.
        EXPECT_EQ(intValue(*store, "SOUND_VOLUME"), 100);
        EXPECT_EQ(charValue(*store, "FULL_SCREEN"), 1);
        store->save();
        EXPECT_EQ(readFile(path), DEFAULTS);
    }
}

TEST_F(FileSaveGameTest, AnImpossibleCountIsRejectedWithoutReadingOn) {
    auto list = std::make_unique<ListEntry>();
    list->values = {1, 2, 3};
    auto* kept = list.get();
    {
        auto store = makeStore();
        store->addEntry(std::move(list), "LIST");
        store->save();
        auto again = makeStore();
        auto fresh = std::make_unique<ListEntry>();
        auto* loaded = fresh.get();
        again->addEntry(std::move(fresh), "LIST");
        ASSERT_TRUE(again->load());
        // The round trip comes first: the list written by one store is read whole by a fresh store
        // with its own entry.
        EXPECT_EQ(loaded->values, kept->values);
    }
    // "LIST" sorts between HINTS and MUSIC_VOLUME: its count sits at offset 16.
    std::string file = readFile(path);
    // The list adds its count and three values, which is 16 bytes.
    ASSERT_EQ(file.size(), DEFAULTS.size() + 16);
    // Trace: 14 header bytes plus one byte each for FULL_SCREEN and HINTS put the count at 16.
    // 0x0fffffff times four is far more than the bytes left.
    file.replace(16, 4, bytes({0xff, 0xff, 0xff, 0x0f}));
    dir.write("save.dat", file);
    auto store = makeStore();
    auto fresh = std::make_unique<ListEntry>();
    fresh->values = {42};
    auto* loaded = fresh.get();
    store->addEntry(std::move(fresh), "LIST");
    EXPECT_FALSE(store->load());
    // The rejected file is set aside with the altered count intact.
    EXPECT_EQ(readFile(path + ".bad"), file);
    // The values from before the load are back, not a half-read list.
    EXPECT_EQ(loaded->values, std::vector<std::int32_t>{42});
}

TEST_F(FileSaveGameTest, AnEarlierBadFileIsNeverOverwritten) {
    dir.write("save.dat.bad", "first");
    dir.write("save.dat", "second");
    auto store = makeStore();
    EXPECT_FALSE(store->load());
    EXPECT_EQ(readFile(path + ".bad"), "first");
    // .bad is taken, so the next name is .bad2; no .bad1 is used.
    EXPECT_EQ(store->lastSetAside(), path + ".bad2");
    EXPECT_EQ(readFile(path + ".bad2"), "second");
}

TEST_F(FileSaveGameTest, WhenEveryBadNameIsTakenNothingIsRenamedOrWritten) {
    for (int n = 1; n <= FileSaveGame::MAX_SET_ASIDE; ++n)
        dir.write("save.dat.bad" + (n == 1 ? std::string() : std::to_string(n)), "older " + std::to_string(n));
    dir.write("save.dat", "damaged");
    testing::internal::CaptureStderr();
    auto store = startUp();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(store->lastSetAside(), "");
    for (int n = 1; n <= FileSaveGame::MAX_SET_ASIDE; ++n)
        EXPECT_EQ(readFile(path + ".bad" + (n == 1 ? std::string() : std::to_string(n))), "older " + std::to_string(n));
    EXPECT_FALSE(std::filesystem::exists(path + ".bad100"));
    // Neither the start-up save nor a later one replaces the only copy.
    store->save();
    // Both the save in startUp and this one refuse to write while the damaged file could not be
    // moved, so its bytes stay at the path.
    EXPECT_EQ(readFile(path), "damaged");
    EXPECT_FALSE(store->lastSaveOk());
    EXPECT_NE(err.find(path + ": not a save file of this game or damaged; it could not be set aside (every name"),
              std::string::npos)
        << err;
    // No message may claim that the file was set aside.
    EXPECT_EQ(err.find("set aside as"), std::string::npos) << err;
}

TEST_F(FileSaveGameTest, LoadingRemovesATemporaryFileLeftByACutOffSave) {
    dir.write("save.dat", DEFAULTS);
    // A 20-byte cut-off copy lies beside a whole save.
    dir.write("save.dat.tmp", DEFAULTS.substr(0, 20));
    auto store = makeStore();
    ASSERT_TRUE(store->load());
    // Loading deletes the leftover and reads the real file.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    EXPECT_EQ(readFile(path), DEFAULTS);
}

TEST_F(FileSaveGameTest, AStaleTemporaryFileFromACrashDoesNotTouchTheSave) {
    std::string saved = HEADER + bytes({0, 1, 10, 0, 0, 0, 0, 0, 0, 0}) + NO_PROFILES + bytes({20, 0, 0, 0});
    dir.write("save.dat", saved);
    // A crash after writing half of the temporary file, before the rename.
    dir.write("save.dat.tmp", saved.substr(0, 9));
    auto store = makeStore();
    ASSERT_TRUE(store->load());
    EXPECT_EQ(intValue(*store, "MUSIC_VOLUME"), 10);
    store->entryAs<GenericEntry<int>>("MUSIC_VOLUME")->setValue(11);
    store->save();
    // The save succeeds despite the stale .tmp and leaves none behind.
    EXPECT_TRUE(store->lastSaveOk());
    EXPECT_EQ(readFile(path), HEADER + bytes({0, 1, 11, 0, 0, 0, 0, 0, 0, 0}) + NO_PROFILES + bytes({20, 0, 0, 0}));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(FileSaveGameTest, ASaveThatCannotBeWrittenLeavesTheOldFile) {
    const std::string saved = DEFAULTS;
    dir.write("save.dat", saved);
    std::filesystem::create_directory(path + ".tmp");  // the temporary file cannot be created
    auto store = startUp();
    store->entryAs<GenericEntry<int>>("MUSIC_VOLUME")->setValue(3);
    store->save();
    EXPECT_FALSE(store->lastSaveOk());
    EXPECT_EQ(readFile(path), saved);
    // The failed save does not roll back the value held in memory.
    EXPECT_EQ(intValue(*store, "MUSIC_VOLUME"), 3);
}

TEST_F(FileSaveGameTest, RegisteringAKeyAgainReplacesTheEntryInPlace) {
    auto store = makeStore();
    // A second GenericEntry<char> under HINTS takes the old one's place. The file keeps its length
    // and only the HINTS byte changes.
    store->addEntry(std::make_unique<GenericEntry<char>>(0), "HINTS");
    store->save();
    std::string expected = DEFAULTS;
    // Offset 15 is HINTS: it follows the 14 header bytes and FULL_SCREEN.
    expected[15] = 0;
    EXPECT_EQ(readFile(path), expected);
    EXPECT_EQ(store->getEntry("NO_SUCH_KEY"), nullptr);
}

TEST_F(FileSaveGameTest, WithoutAnIdentifierSourceThereIsNoHeader) {
    FileSaveGame store(path, nullptr);
    store.addEntry(std::make_unique<GenericEntry<int>>(-2), "A");
    store.save();
    // With no header, the file is just the one int: -2 in two's complement, low byte first.
    EXPECT_EQ(readFile(path), bytes({0xfe, 0xff, 0xff, 0xff}));
}

// The player is told of a damaged save once: where it went, or that it stays
// where it was; a missing or sound file has nothing to tell.
TEST_F(FileSaveGameTest, ADamagedFileIsToldOnceWithWhereItWasKept) {
    const struct {
        const char* name;
        std::string content;  // empty: no file
        bool everyBadNameTaken;
        bool damaged;
        std::string keptAs;
    } cases[] = {
        {"no file", "", false, false, ""},
        {"a sound file", DEFAULTS, false, false, ""},
        {"damaged", "damaged", false, true, path + ".bad"},
        {"damaged, nowhere to set it aside", "damaged", true, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied between cases so that an earlier .bad file cannot push this case to .bad2.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove(entry.path());
        if (c.everyBadNameTaken)
            for (int n = 1; n <= FileSaveGame::MAX_SET_ASIDE; ++n)
                dir.write("save.dat.bad" + (n == 1 ? std::string() : std::to_string(n)), "older");
        if (!c.content.empty()) dir.write("save.dat", c.content);
        testing::internal::CaptureStderr();
        auto store = startUp();
        // The store's messages are discarded, because this test checks only the notice.
        testing::internal::GetCapturedStderr();
        const FileSaveGame::DamageNotice first = store->takeDamageNotice();
        EXPECT_EQ(first.damaged, c.damaged);
        EXPECT_EQ(first.keptAs, c.keptAs);
        // Taking the notice clears it, so a second take reports nothing.
        EXPECT_FALSE(store->takeDamageNotice().damaged) << "told once";
    }
}

TEST_F(FileSaveGameTest, AMissingFileIsNotSetAside) {
    auto store = makeStore();
    EXPECT_FALSE(store->load());
    EXPECT_EQ(store->lastSetAside(), "");
    // A failed load of a missing file creates nothing at the path.
    EXPECT_FALSE(std::filesystem::exists(path));
}

// The extension entry: files from before read as complete, records this
// version does not know travel through unchanged, and a record whose length
// does not fit the file is damage like any other.
std::string record(const std::string& tag, const std::string& data) {
    // Each record is a four-character tag, then a four-byte little-endian length, then the data.
    // For example, record("LANG", "de") is LANG, 2, 0, 0, 0, de.
    const auto n = static_cast<unsigned>(data.size());
    return tag +
           bytes({static_cast<int>(n & 0xFF), static_cast<int>((n >> 8) & 0xFF), static_cast<int>((n >> 16) & 0xFF),
                  static_cast<int>(n >> 24)}) +
           data;
}

// An end record is the tag END_ with length 0, eight bytes in all.
const std::string END = record("END_", "");
// A whole file as the game wrote it before the extension.
const std::string BEFORE = DEFAULTS;

class SaveExtension : public ::testing::Test {
protected:
    // dir and app are declared before store, so both exist when store is built with its path and
    // identifier source.
    SaveExtension() : store(dir.path() + "/player.sav", &app) { MyGameApp::addSettingEntries(store); }
    ExtensionEntry& extension() { return *ExtensionEntry::in(&store); }
    std::string saved() {
        store.save();
        return readFile(store.path());
    }

    TempDir dir;
    IdentifiedApp app;
    FileSaveGame store;
};

TEST_F(SaveExtension, AFileFromBeforeIsCompleteAndIsWrittenBackByteForByte) {
    ASSERT_TRUE(store.loadBytes(BEFORE));
    EXPECT_FALSE(extension().record(Settings::WINDOW_PLACE_RECORD));
    // A file without records is written back with no END_ record added.
    EXPECT_EQ(saved(), BEFORE);
}

TEST_F(SaveExtension, RecordsItDoesNotKnowAreKeptUnchanged) {
    const std::string file = BEFORE + record("LANG", "de") + record("ZZZZ", bytes({0, 1, 2, 0xff})) + END;
    ASSERT_TRUE(store.loadBytes(file));
    EXPECT_EQ(extension().record("LANG"), "de");
    // The unknown ZZZZ record, with its byte 0xff, comes back unchanged and in its place.
    EXPECT_EQ(saved(), file);
    // A known record changed in place, the others where they were.
    extension().setRecord("LANG", "fr");
    EXPECT_EQ(saved(), BEFORE + record("LANG", "fr") + record("ZZZZ", bytes({0, 1, 2, 0xff})) + END);
}

TEST_F(SaveExtension, DamagedRecordListsAreRefusedAndNothingChanges) {
    const struct {
        const char* name;
        std::string tail;
    } cases[] = {
        {"a length past the end", record("WIND", "").substr(0, 4) + bytes({0xff, 0xff, 0xff, 0x7f})},
        {"no end record", record("WIND", std::string(16, '\0'))},
        {"an end record with a length", record("END_", "x")},
        {"a tag that is not letters", record(std::string("W\0ND", 4), "") + END},
        {"the same tag twice", record("LANG", "de") + record("LANG", "fr") + END},
        {"bytes after the end record", END + "x"},
        {"a cut-off tag", "WI"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A good load comes first, so each pass checks that a refused tail leaves the KEEP record
        // loaded before it.
        ASSERT_TRUE(store.loadBytes(BEFORE + record("KEEP", "1") + END));
        EXPECT_FALSE(store.loadBytes(BEFORE + c.tail));
        EXPECT_EQ(extension().record("KEEP"), "1") << "the values from before the load stay";
    }
}

TEST_F(SaveExtension, AFileFromBeforeReadsAsNoAccessChoicesAndAllOffAddsNothing) {
    ASSERT_TRUE(store.loadBytes(BEFORE));
    EXPECT_EQ(AccessChoices::readFrom(&store), AccessChoices{});
    AccessChoices{}.writeTo(&store);
    EXPECT_EQ(saved(), BEFORE) << "a player who turned nothing on keeps the file as it was";
}

TEST_F(SaveExtension, AccessChoicesComeBackAndBytesOfALaterVersionAreKept) {
    AccessChoices picked;
    picked.largeText = true;
    picked.keyboardPointer = true;
    ASSERT_TRUE(store.loadBytes(BEFORE + record("LANG", "de") + END));
    picked.writeTo(&store);
    // largeText is the first byte and keyboardPointer the third, with one byte per choice.
    EXPECT_EQ(saved(), BEFORE + record("LANG", "de") + record(Settings::ACCESS_RECORD, bytes({1, 0, 1, 0})) + END);
    ASSERT_TRUE(store.loadBytes(saved()));
    EXPECT_EQ(AccessChoices::readFrom(&store), picked);
    // Turned off again: the record stays, all off.
    AccessChoices{}.writeTo(&store);
    EXPECT_EQ(extension().record(Settings::ACCESS_RECORD), bytes({0, 0, 0, 0}));

    const struct {
        const char* name;
        std::string record;
        AccessChoices read;
        std::string written;
    } cases[] = {
        {"a later version's longer record",
         bytes({0, 1, 0, 1, 7, 9}),
         {false, true, false, true},
         bytes({1, 1, 0, 1, 7, 9})},
        {"a shorter record: the missing ones off", bytes({0, 2}), {false, true, false, false}, bytes({1, 1, 0, 0})},
        {"an empty record", "", {}, bytes({1, 0, 0, 0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A nonzero byte reads as on, so the shorter case's 2 turns on the second choice. Writing
        // pads a record to four bytes and keeps any bytes past the fourth, such as 7 and 9.
        ASSERT_TRUE(store.loadBytes(BEFORE + record(Settings::ACCESS_RECORD, c.record) + END));
        AccessChoices read = AccessChoices::readFrom(&store);
        EXPECT_EQ(read, c.read);
        read.largeText = true;
        read.writeTo(&store);
        EXPECT_EQ(extension().record(Settings::ACCESS_RECORD), c.written);
    }
}

}  // namespace
