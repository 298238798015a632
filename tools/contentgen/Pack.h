#pragma once

#include <cairo.h>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

// The content pack being written: every file goes through here, so folder
// names stay one case on disk ("content/GUI" and "content/gui" are one folder)
// and the output is the same bytes on every run. Generators may run on threads
// of their own: every operation here is safe to call concurrently.
class Pack {
public:
    Pack(std::string outBase, std::string sourceFolder);

    // Paths are content paths as the game names them: "content/GUI/BtnOkNormal.jpg".
    void writeBytes(const std::string& path, const std::string& bytes);
    void writeText(const std::string& path, const std::string& text) { writeBytes(path, text); }
    void writePng(const std::string& path, cairo_surface_t* surface);
    // A JPEG of the surface's colours; with `alphaCompanion` also the grey
    // picture of its alpha beside it ("pic.jpg" -> "pic_.JPG").
    void writeJpeg(const std::string& path, cairo_surface_t* surface, bool alphaCompanion, int quality = 90);

    // A file of content-src/.
    std::string sourcePath(const std::string& relative) const { return source_ + "/" + relative; }
    std::string readSource(const std::string& relative) const;
    const std::string& outBase() const { return out_; }
    // Where a content path lands on disk.
    std::string diskPath(const std::string& path);

    // A generator seeded from a name: the same name gives the same numbers.
    // Take each draw in a statement of its own (or a braced list): compilers
    // evaluate a call's arguments in different orders, and the pack must not
    // depend on which one built the generator.
    static std::mt19937 random(const std::string& name);

    // Where review pictures go (`contentgen --preview DIR`); empty: none wanted.
    void setPreviewFolder(std::string folder) { preview_ = std::move(folder); }
    const std::string& previewFolder() const { return preview_; }

    // Every content path written so far, sorted.
    std::vector<std::string> written() const;

private:
    mutable std::mutex mutex_;
    std::string out_;
    std::string source_;
    std::string preview_;
    std::map<std::string, std::string> folderCase_;  // lower-case folder path -> path on disk
    std::vector<std::string> written_;
};

// Generators register themselves; they run in order of `order`, then name.
struct ContentGenerator {
    std::string name;
    int order;
    std::function<void(Pack&)> run;
};

std::vector<ContentGenerator>& contentGenerators();

struct RegisterGenerator {
    RegisterGenerator(std::string name, int order, std::function<void(Pack&)> run) {
        contentGenerators().push_back({std::move(name), order, std::move(run)});
    }
};
