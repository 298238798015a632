/*
 * Inspects raw fuzz bytes as a sound header and discards the header and problem text.
 */
#include "FuzzTarget.h"
#include "media/SoundHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SoundHeader header;
    std::string problem;
    SoundHeader::inspect(data, size, header, problem);
    return 0;
}
