/*
 * Test doubles for the game. TestApp replaces the real clock with a ManualTickSource, so a test
 * decides how much time each frame sees. TempDir gives each test its own folder and deletes it
 * afterwards. The command helpers run a shell command and collect what it printed and how it
 * exited.
 */
#include "support/TestSupport.h"

#include "platform/AppDataPaths.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

TestApp::TestApp() : GameApp(std::make_unique<ManualTickSource>(1000)) {}

// The cast holds because the constructor handed GameApp this very ManualTickSource.
ManualTickSource* TestApp::ticks() const { return static_cast<ManualTickSource*>(tickSource()); }

void TestApp::advance(int ms) { ticks()->advance(static_cast<unsigned>(ms)); }

void TestApp::frame(int ms) {
    // Advancing first lets updateFrame measure exactly ms of elapsed time.
    advance(ms);
    updateFrame();
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "seekwise-test-XXXXXX").string();
    // mkdtemp fills in the six X's in place. On failure path_ stays empty and the destructor
    // removes nothing.
    if (char* made = mkdtemp(pattern.data())) path_ = made;
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::write(const std::string& relative, const std::string& bytes) const {
    const std::filesystem::path full = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out << bytes;
    return full.string();
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // A file that cannot be opened yields an empty string.
    bytes << in.rdbuf();
    return bytes.str();
}

CommandOutput runCaptured(const std::string& command) {
    CommandOutput result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    // fgets reads at most 4095 characters at a time, so a longer line arrives in pieces that are
    // appended in order.
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
    const int status = pclose(pipe);
    // A command ended by a signal reports -1 instead of an exit code.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

CommandOutput runContentCheck(const std::string& arguments) {
    // 2>&1 sends standard error into the pipe too, since popen reads only standard output.
    return runCaptured(std::string(SEEKWISE_BUILD_DIR) + "/tools/contentcheck " + arguments + " 2>&1");
}
