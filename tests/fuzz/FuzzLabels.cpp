/*
 * Parses fuzz bytes as a labels file, then looks up one label.
 */
#include "FuzzTarget.h"
#include "media/LabelManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LabelManager labels;
    labels.parseLabels(fuzz::text(data, size), "labels.xml");
    labels.getLabel("WELCOME");
    return 0;
}
