#pragma once

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

// Reads a save file on its own terms, independent of the game's writer.
class SaveFileReader {
public:
    explicit SaveFileReader(std::string bytes) : bytes_(std::move(bytes)) {}
    std::int32_t i32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(u8()) << (8 * i);
        return static_cast<std::int32_t>(v);
    }
    int u8() {
        EXPECT_LT(pos_, bytes_.size());
        return pos_ < bytes_.size() ? static_cast<unsigned char>(bytes_[pos_++]) : -1;
    }
    std::string raw(std::size_t n) {
        std::string out = bytes_.substr(pos_, n);
        pos_ += n;
        return out;
    }
    std::size_t pos() const { return pos_; }
    std::size_t size() const { return bytes_.size(); }
    // Header and the four settings that sort before "PROFILES".
    void skipToProfiles() {
        EXPECT_EQ(i32(), 10);
        EXPECT_EQ(raw(10), "LSTD_BW001");
        raw(10);
    }

private:
    std::string bytes_;
    std::size_t pos_ = 0;
};

// Builds save files byte by byte for the loader to meet.
class SaveFileWriter {
public:
    SaveFileWriter& i32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    SaveFileWriter& u8(int v) {
        bytes.push_back(static_cast<char>(v));
        return *this;
    }
    SaveFileWriter& raw(const std::string& s) {
        bytes += s;
        return *this;
    }
    SaveFileWriter& settings() { return i32(10).raw("LSTD_BW001").u8(1).u8(1).i32(64).i32(0); }
    // A profile's fixed part with the given name and position.
    SaveFileWriter& fixedPart(const std::string& name, int savedIndex, int savedPhase) {
        raw(name + std::string(15 - name.size(), '\0')).i32(savedIndex).i32(savedPhase).u8(1).i32(0).i32(300000);
        u8(0).u8(0).u8(0);
        for (int i = 0; i < 12; ++i) i32(i);
        return *this;
    }
    SaveFileWriter& sceneState(int items, int reserved) {
        i32(10).i32(1).i32(2).i32(3000).i32(20).u8(1).i32(0).i32(items);
        for (int i = 0; i < std::max(items, 0); ++i) i32(100 + i).i32(i % 2);
        i32(reserved);
        for (int i = 0; i < std::max(reserved, 0); ++i) i32(7);
        return *this;
    }
    SaveFileWriter& volume() { return i32(100); }
    std::string bytes;
};
