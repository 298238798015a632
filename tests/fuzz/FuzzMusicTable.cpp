/*
 * Parses fuzz bytes as music definitions, then looks up entry 1 in the result.
 */
#include "FuzzTarget.h"
#include "media/SoundManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SoundManager music;
    music.parseDefinitions(fuzz::text(data, size), "SceneMusicDefinitions.xml");
    music.lookup(1);
    return 0;
}
