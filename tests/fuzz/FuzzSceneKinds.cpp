#include "FuzzTarget.h"
#include "scenegen/SceneKinds.h"

// The daily scene's table of themes, as the game reads it from the pack.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const SceneKinds kinds = SceneKinds::parse(fuzz::text(data, size));
    kinds.belongs("KEY", "A01");
    SceneKinds::parse(kinds.text());
    return 0;
}
