#include "FuzzTarget.h"
#include "scene/SceneFile.h"

// Scene files and comic pages share this reader.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SceneFileContents contents;
    std::string problem;
    SceneFile::parse(fuzz::text(data, size), contents, problem);
    return 0;
}
