/*
 * Maps the four choices to and from a byte record, one byte per choice by fixed position, and
 * keeps that record in the save's extension entry. Writing keeps trailing bytes it does not know
 * and creates no record while every choice is off.
 */
#include "engine/AccessChoices.h"

#include "engine/ExtensionEntry.h"
#include "engine/PlayerSettings.h"

namespace {

constexpr std::size_t KNOWN = 4;

bool* choiceAt(AccessChoices& choices, std::size_t i) {
    // This order fixes each choice's byte, so reordering would misread existing records.
    bool* const order[KNOWN] = {&choices.largeText, &choices.reducedMotion, &choices.keyboardPointer,
                                &choices.moreTime};
    return order[i];
}

}  // namespace

AccessChoices AccessChoices::fromBytes(const std::string& bytes) {
    AccessChoices choices;
    for (std::size_t i = 0; i < KNOWN && i < bytes.size(); ++i) *choiceAt(choices, i) = bytes[i] != 0;
    return choices;
}

std::string AccessChoices::toBytes(std::string kept) const {
    // Shorter records, empty ones included, grow to four zero bytes; longer ones keep their tail,
    // so a six-byte record keeps bytes 4 and 5 unchanged.
    if (kept.size() < KNOWN) kept.resize(KNOWN, '\0');
    AccessChoices copy = *this;
    for (std::size_t i = 0; i < KNOWN; ++i) kept[i] = *choiceAt(copy, i) ? 1 : 0;
    return kept;
}

AccessChoices AccessChoices::readFrom(SaveGame* store) {
    const ExtensionEntry* extension = ExtensionEntry::in(store);
    const auto bytes = extension ? extension->record(Settings::ACCESS_RECORD) : std::nullopt;
    return bytes ? fromBytes(*bytes) : AccessChoices{};
}

void AccessChoices::writeTo(SaveGame* store) const {
    ExtensionEntry* extension = ExtensionEntry::in(store);
    if (!extension) return;
    const auto before = extension->record(Settings::ACCESS_RECORD);
    // A player who never turned anything on keeps a file as it always was.
    if (!before && *this == AccessChoices{}) return;
    extension->setRecord(Settings::ACCESS_RECORD, toBytes(before.value_or("")));
}
