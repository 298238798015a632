/*
 * Installs the built game into a fresh prefix before each test with cmake --install, then checks
 * the installed tree from outside. The checks cover where files land and their permissions, the
 * licence notes, validator output for the desktop entry and metainfo, the icons against the window
 * icon, the manual page against --help, and a real run from an unrelated folder. Helpers run shell
 * commands with output captured in scratch files, snapshot a tree to detect writes, and shrink
 * square pictures to 16 x 16 grids. Every test relies on SetUp's install succeeding, and each gets
 * its own prefix and scratch TempDirs.
 */
#include "support/E2e.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const std::string APP_ID = SEEKWISE_APP_ID;

// Wraps text in single quotes for the shell; each embedded quote becomes '\'' (close, escaped
// quote, reopen), so it's turns into 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

struct Shell {
    // Stays -1 until runCommand reports a status.
    int status = -1;
    std::string out;
    std::string err;
};

// Runs a shell command, keeping what it printed in files of `scratch`.
Shell shell(const std::string& command, const TempDir& scratch) {
    const std::string out = scratch.path() + "/shell.out", err = scratch.path() + "/shell.err";
    Shell result;
    // The parentheses make the redirections apply to the whole command, even one with pipes or
    // semicolons; the same two files are overwritten on every call, so each result is read
    // straight away.
    result.status = runCommand("(" + command + ") >" + quoted(out) + " 2>" + quoted(err));
    result.out = readFile(out);
    result.err = readFile(err);
    return result;
}

// Every file and folder below a root with its kind, size and time of change:
// two equal snapshots mean nothing was written, added or removed.
std::map<std::string, std::string> snapshot(const std::string& root) {
    std::map<std::string, std::string> entries;
    // Each entry is keyed by its path relative to root, so two snapshots of the same tree compare
    // entry by entry.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        std::ostringstream facts;
        // Directories and other non-regular entries record size 0, so only their kind and time can
        // differ.
        facts << (entry.is_directory() ? "dir " : "file ") << (entry.is_regular_file() ? entry.file_size() : 0) << " "
              << entry.last_write_time().time_since_epoch().count();
        entries[fs::relative(entry.path(), root).string()] = facts.str();
    }
    // The iterator never yields the root itself, so its own time goes under "."; adding or
    // removing a top-level entry changes it.
    entries["."] = std::to_string(fs::last_write_time(root).time_since_epoch().count());
    return entries;
}

// A picture reduced to 16 x 16 by averaging blocks of premultiplied colour,
// so pictures drawn at different sizes can be compared.
std::vector<double> reduced(SDL_Surface* loaded) {
    std::vector<double> cells;
    // Null, non-square or sides not divisible by 16 give an empty result, which meanDifference
    // turns into 1e9 so the comparison fails.
    if (!loaded || loaded->w != loaded->h || loaded->w % 16 != 0) return cells;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) return cells;
    // Pixels per cell side: a 256 picture gives 16, a 48 picture gives 3.
    const int block = rgba->w / 16;
    cells.assign(16 * 16 * 4, 0.0);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const unsigned char* p = row + x * 4;
            double* cell = &cells[((y / block) * 16 + x / block) * 4];
            const double alpha = p[3] / 255.0;
            // Colour is weighted by alpha so the hidden colour of transparent pixels does not
            // count.
            for (int c = 0; c < 3; ++c) cell[c] += p[c] * alpha;
            cell[3] += p[3];
        }
    }
    // Turns sums into averages: at 64 x 64 each cell holds 4 x 4 = 16 pixels, leaving every value
    // on the 0 to 255 scale.
    for (double& value : cells) value /= block * block;
    SDL_FreeSurface(rgba);
    return cells;
}

double meanDifference(const std::vector<double>& a, const std::vector<double>& b) {
    // The sentinel is far above any threshold a caller compares against, so a missing or
    // mismatched picture always fails.
    if (a.empty() || a.size() != b.size()) return 1e9;
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
    return sum / static_cast<double>(a.size());
}

// The game installed into a prefix of its own, as a player's system would
// hold it.
class InstallE2e : public ::testing::Test {
protected:
    void SetUp() override {
        const Shell install = shell(
            quoted(SEEKWISE_CMAKE) + " --install " + quoted(SEEKWISE_BUILD_DIR) + " --prefix " + quoted(prefix.path()),
            scratch);
        // A failed ASSERT in SetUp stops the test before its body runs, so no check looks at a
        // half-installed tree.
        ASSERT_EQ(install.status, 0) << install.out << install.err;
    }

    std::string installed(const std::string& relative) const { return prefix.path() + "/" + relative; }
    std::string desktopEntry() const { return installed("share/applications/" + APP_ID + ".desktop"); }
    std::string metainfo() const { return installed("share/metainfo/" + APP_ID + ".metainfo.xml"); }
    std::string icon(int size) const {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        return installed("share/icons/hicolor/" + folder + "/apps/" + APP_ID + ".png");
    }

    TempDir prefix;
    TempDir scratch;
};

TEST_F(InstallE2e, PutsEveryFileWhereTheDesktopLooksForIt) {
    const std::string files[] = {"bin/seekwise",
                                 "share/seekwise/content/config/config.xml",
                                 "share/seekwise/content/CREDITS.txt",
                                 "share/seekwise/content/Icon/Icon.bmp",
                                 "share/applications/" + APP_ID + ".desktop",
                                 "share/metainfo/" + APP_ID + ".metainfo.xml",
                                 "share/man/man6/seekwise.6",
                                 "share/doc/seekwise/copyright"};
    for (const std::string& file : files) EXPECT_TRUE(fs::is_regular_file(installed(file))) << file;
    const fs::perms perms = fs::status(installed("bin/seekwise")).permissions();
    // Only the others-execute bit is tested, which covers users outside the owner's group.
    EXPECT_NE(perms & fs::perms::others_exec, fs::perms::none) << "everyone may run the game";
    // The pack is installed whole: as many files as the build wrote.
    auto count = [](const std::string& root) {
        // Counts every entry below root, folders included, so a missing subfolder changes the
        // total too.
        return std::distance(fs::recursive_directory_iterator(root), fs::recursive_directory_iterator());
    };
    EXPECT_EQ(count(installed("share/seekwise/content")), count(std::string(SEEKWISE_BUILD_DIR) + "/content"));
}

TEST_F(InstallE2e, CreditsAndCopyrightNameEveryOutsideSourceWithItsLicence) {
    auto lower = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    const std::string credits = lower(readFile(installed("share/seekwise/content/CREDITS.txt")));
    const std::string copyright = lower(readFile(installed("share/doc/seekwise/copyright")));
    const std::pair<const char*, const char*> sources[] = {
        {"dejavu", "bitstream vera"},
        {"noto color emoji", "open font license"},
    };
    for (const auto& [source, licence] : sources) {
        for (const std::string* text : {&credits, &copyright}) {
            const std::size_t named = text->find(source);
            // A missing source aborts the test; its licence need only appear somewhere in the same
            // text, not next to it.
            ASSERT_NE(named, std::string::npos) << source << (text == &credits ? " in CREDITS.txt" : " in copyright");
            EXPECT_NE(text->find(licence), std::string::npos) << licence;
        }
    }
    // Each licence a copyright paragraph names has its text in the file.
    std::istringstream lines(readFile(installed("share/doc/seekwise/copyright")));
    std::set<std::string> named, written;
    for (std::string line; std::getline(lines, line);) {
        // rfind with position 0 is a prefix test: only lines starting with "License: " are looked
        // at.
        if (line.rfind("License: ", 0) != 0) continue;
        // 9 is the length of "License: ".
        std::istringstream words(line.substr(9));
        std::vector<std::string> parts;
        for (std::string word; words >> word;) parts.push_back(word);
        // A paragraph of its own (the licence alone, text below) writes it out.
        if (parts.size() == 1 && lines.peek() == ' ') written.insert(parts[0]);
        for (const std::string& part : parts)
            if (part != "and" && part != "or") named.insert(part);
    }
    for (const std::string& licence : named) EXPECT_TRUE(written.count(licence)) << licence << " has no text";
}

TEST_F(InstallE2e, DesktopEntryAndMetadataPassTheirValidators) {
    const Shell desktop = shell("desktop-file-validate " + quoted(desktopEntry()), scratch);
    EXPECT_EQ(desktop.status, 0) << desktop.out << desktop.err;
    // Requires empty output as well as status 0, so even an informational hint fails.
    EXPECT_EQ(desktop.out + desktop.err, "") << "not even a hint";
    const Shell appstream = shell("appstreamcli validate --no-net " + quoted(metainfo()), scratch);
    EXPECT_EQ(appstream.status, 0) << appstream.out << appstream.err;

    // The three name each other and the binary.
    const std::string entry = readFile(desktopEntry());
    const std::string meta = readFile(metainfo());
    const std::string expected[][2] = {
        {entry, "\nIcon=" + APP_ID + "\n"},
        {entry, "\nExec=seekwise\n"},
        {entry, "\nCategories=Game;"},
        {meta, "<id>" + APP_ID + "</id>"},
        {meta, "<launchable type=\"desktop-id\">" + APP_ID + ".desktop</launchable>"},
        {meta, "<binary>seekwise</binary>"},
        {meta, "<release version=\"" SEEKWISE_VERSION "\""},
        {meta, "<content_rating type=\"oars-1.1\""},
    };
    for (const auto& [text, piece] : expected) EXPECT_NE(text.find(piece), std::string::npos) << piece;
}

TEST_F(InstallE2e, IconsAreTheWindowIconAtTheirFolderSizes) {
    SDL_Surface* window = SDL_LoadBMP(installed("share/seekwise/content/Icon/Icon.bmp").c_str());
    ASSERT_NE(window, nullptr) << SDL_GetError();
    // Reduced once and reused as the reference for every icon size.
    const std::vector<double> windowCells = reduced(window);
    SDL_FreeSurface(window);
    for (int size : {48, 64, 128, 256}) {
        SDL_Surface* picture = IMG_Load(icon(size).c_str());
        ASSERT_NE(picture, nullptr) << icon(size) << ": " << IMG_GetError();
        EXPECT_EQ(picture->w, size);
        EXPECT_EQ(picture->h, size);
        // Formats without an alpha channel fail here.
        EXPECT_TRUE(SDL_ISPIXELFORMAT_ALPHA(picture->format->format)) << size << ": rounded corners need alpha";
        // Averaged down to 16 x 16, every size shows what the window icon shows.
        EXPECT_LT(meanDifference(reduced(picture), windowCells), 3.0) << size;
        SDL_FreeSurface(picture);
    }
}

TEST_F(InstallE2e, ManualPageRendersWithoutWarningsAndNamesEveryOption) {
    // A fixed locale and width make the rendering repeatable; --warnings routes groff warnings to
    // stderr, which must stay empty, and -l reads the page as a local file.
    const Shell man = shell("LC_ALL=C.UTF-8 MANWIDTH=80 MANROFFSEQ= man --warnings -E UTF-8 -l " +
                                quoted(installed("share/man/man6/seekwise.6")),
                            scratch);
    ASSERT_EQ(man.status, 0) << man.err;
    EXPECT_EQ(man.err, "") << "groff warnings";
    ASSERT_NE(man.out.find("SEEKWISE(6)"), std::string::npos) << man.out;
    for (const char* section : {"SYNOPSIS", "OPTIONS", "FILES", "ENVIRONMENT", "APPDATA", "XDG_DATA_HOME"})
        EXPECT_NE(man.out.find(section), std::string::npos) << section;

    const Shell help = shell(quoted(installed("bin/seekwise")) + " --help", scratch);
    ASSERT_EQ(help.status, 0) << help.err;
    std::istringstream lines(help.out);
    int options = 0;
    for (std::string line; std::getline(lines, line);) {
        // Only lines starting with two spaces and "--" count as options.
        if (line.rfind("  --", 0) != 0) continue;
        // Cuts from the dashes to the next space: "  --frames N  ..." yields "--frames"; with no
        // space, npos - 2 is huge and substr takes the rest of the line.
        const std::string option = line.substr(2, line.find(' ', 2) - 2);
        ++options;
        EXPECT_NE(man.out.find(option), std::string::npos) << option << " is missing from the manual page";
    }
    // More than five options guards against a help text that parsed to nothing and passed
    // vacuously.
    EXPECT_GT(options, 5) << help.out;
}

TEST_F(InstallE2e, InstalledGameStartsFromAnyFolderAndWritesOnlyBelowThePlayersData) {
    TempDir elsewhere;
    TempDir appData;
    const std::string screenshot = appData.path() + "/first.bmp";
    // The screenshot goes below appData, so it is the only thing the test itself writes there.
    const std::string script = scratch.write("start.txt", "frames 30\nscreenshot " + screenshot + "\n");
    // Taken before the run so any write into the install tree shows up in the comparison.
    const auto before = snapshot(prefix.path());

    const RunResult run =
        runProgram({installed("bin/seekwise"), elsewhere.path()}, {"--windowed", "--frames", "60", "--script", script},
                   {"APPDATA=" + appData.path(), "XDG_DATA_HOME=" + appData.path() + "/xdg", "SDL_AUDIODRIVER=dummy"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("error:"), std::string::npos) << "the content pack was found:\n" << run.err;
    const Bitmap first = loadBitmap(screenshot);
    EXPECT_EQ(first.width, 1024) << "the first screen was drawn";
    EXPECT_EQ(first.height, 768);
    EXPECT_TRUE(fs::is_regular_file(appData.path() + "/Seekwise/settings.sav")) << "saved below the player's data";
    // With both variables set, the xdg folder must never be created.
    EXPECT_FALSE(fs::exists(appData.path() + "/xdg")) << "APPDATA wins over XDG_DATA_HOME";
    EXPECT_TRUE(fs::is_empty(elsewhere.path())) << "nothing in the working folder";
    EXPECT_EQ(snapshot(prefix.path()), before) << "nothing written into the install tree";
}

}  // namespace
