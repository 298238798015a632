// contentgen: writes the Seekwise content pack.
//   contentgen --src content-src --out build      writes build/content/... and the desktop icons build/icons/
//   contentgen --preview DIR ...                   contact sheets for review (see README)
//   contentgen --only PREFIX ...                   only the generators so named ("scenes"): a partial pack
#include "Pack.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    std::string source = "content-src";
    std::string out = "build";
    std::string preview;
    std::string only;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--src" && i + 1 < argc) {
            source = argv[++i];
        } else if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--preview" && i + 1 < argc) {
            preview = argv[++i];
        } else if (arg == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else if (arg == "--quiet") {
            quiet = true;
        } else {
            std::fprintf(stderr, "usage: contentgen --src DIR --out DIR [--preview DIR] [--only PREFIX] [--quiet]\n");
            return 2;
        }
    }
    auto& generators = contentGenerators();
    // For working on one kind of content: only the generators whose names begin so (a partial pack).
    generators.erase(std::remove_if(generators.begin(), generators.end(),
                                    [&](const ContentGenerator& g) { return g.name.rfind(only, 0) != 0; }),
                     generators.end());
    std::sort(generators.begin(), generators.end(), [](const ContentGenerator& a, const ContentGenerator& b) {
        return a.order != b.order ? a.order < b.order : a.name < b.name;
    });
    try {
        // Start from nothing so that no stale file survives a change.
        std::filesystem::remove_all(std::filesystem::path(out) / "content");
        std::filesystem::remove_all(std::filesystem::path(out) / "icons");
        Pack pack(out, source);
        if (!preview.empty()) {
            std::filesystem::create_directories(preview);
            pack.setPreviewFolder(preview);
        }
        // Generators are independent: run them on as many threads as there are
        // cores, each taking the next one in order.
        std::size_t next = 0;
        std::mutex mutex;
        std::string failure;
        auto worker = [&]() {
            for (;;) {
                const ContentGenerator* generator = nullptr;
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    if (next >= generators.size() || !failure.empty()) return;
                    generator = &generators[next++];
                }
                const auto start = std::chrono::steady_clock::now();
                try {
                    generator->run(pack);
                } catch (const std::exception& e) {
                    std::lock_guard<std::mutex> lock(mutex);
                    if (failure.empty()) failure = generator->name + ": " + e.what();
                    return;
                }
                const auto ms =
                    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                        .count();
                std::lock_guard<std::mutex> lock(mutex);
                if (!quiet)
                    std::printf("contentgen: %-12s %5lld ms\n", generator->name.c_str(), static_cast<long long>(ms));
            }
        };
        const unsigned threads = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
        std::vector<std::thread> pool;
        for (unsigned i = 0; i < threads; ++i) pool.emplace_back(worker);
        for (std::thread& thread : pool) thread.join();
        if (!failure.empty()) throw std::runtime_error(failure);
        if (!quiet) std::printf("contentgen: %zu files\n", pack.written().size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "contentgen: error: %s\n", e.what());
        return 1;
    }
    return 0;
}
