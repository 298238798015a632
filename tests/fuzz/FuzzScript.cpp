/*
 * Parses fuzz bytes as an input script and discards the commands and error text.
 */
#include "FuzzTarget.h"
#include "engine/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<ScriptCommand> commands;
    std::string error;
    InputScript::parse(fuzz::text(data, size), commands, error);
    return 0;
}
