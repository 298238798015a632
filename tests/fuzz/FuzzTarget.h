#pragma once

#include "platform/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Every fuzz target defines this entry point. libFuzzer calls it with its
// inputs; the replay driver calls it with saved inputs in ordinary builds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

// The input as the text a loader reads, with loaders kept quiet.
inline std::string text(const std::uint8_t* data, std::size_t size) {
    Log::setSilent(true);
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
