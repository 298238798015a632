/*
 * Feeds fuzz bytes as text to the animation parser and discards the result.
 */
#include "FuzzTarget.h"
#include "anim/AnimationFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AnimationData animation;
    AnimationFile::parse(fuzz::text(data, size), "fuzz.xml", animation);
    return 0;
}
