#include "support/TestSupport.h"

#include "platform/AppDataPaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

TestApp::TestApp() : GameApp(std::make_unique<ManualTickSource>(1000)) {}

ManualTickSource* TestApp::ticks() const { return static_cast<ManualTickSource*>(tickSource()); }

void TestApp::advance(int ms) { ticks()->advance(static_cast<unsigned>(ms)); }

void TestApp::frame(int ms) {
    advance(ms);
    updateFrame();
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "seekwise-test-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) path_ = made;
}

TempDir::~TempDir() {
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
    bytes << in.rdbuf();
    return bytes.str();
}
