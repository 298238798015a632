/*
 * Feeds fuzz bytes as text into an engine config parse and ignores the outcome.
 */
#include "FuzzTarget.h"
#include "engine/EngineConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EngineConfig config;
    config.parse(fuzz::text(data, size), "config.xml");
    return 0;
}
