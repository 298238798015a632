/*
 * Inspects raw fuzz bytes as a picture header, bounded by the largest allowed side.
 */
#include "FuzzTarget.h"
#include "media/PictureHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PictureHeader header;
    std::string problem;
    PictureHeader::inspect(data, size, PictureHeader::MAX_SIDE, header, problem);
    return 0;
}
