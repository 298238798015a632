#pragma once

#include <span>

// Every label key the code looks up, read from LabelKeys.def.
std::span<const char* const> labelKeys();
