#pragma once

#include "engine/SaveGame.h"
#include "engine/SaveGameEntry.h"

// A plain value stored as its sizeof(T) bytes (int: 32-bit little-endian on
// every platform the game runs on; char: one byte).
template <typename T>
class GenericEntry : public SaveGameEntry {
public:
    explicit GenericEntry(T value) : value_(value), defaultValue_(value) {}

    bool loadEntry(SaveGame& store) override { return store.readBytes(&value_, sizeof(T)); }
    bool saveEntry(SaveGame& store) override {
        store.writeBytes(&value_, sizeof(T));
        return true;
    }

    T getValue() const { return value_; }
    void setValue(T value) { value_ = value; }
    T getDefaultValue() const { return defaultValue_; }

private:
    T value_;
    T defaultValue_;
};
