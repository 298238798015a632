/*
 * Stringizes each LABEL_KEY entry of LabelKeys.def into one static array.
 */
#include "media/LabelKeys.h"

namespace {

constexpr const char* KEYS[] = {
#define LABEL_KEY(key) #key,
#include "media/LabelKeys.def"
#undef LABEL_KEY
};

}  // namespace

std::span<const char* const> labelKeys() { return KEYS; }
