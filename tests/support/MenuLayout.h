#pragma once

#include "support/TestSupport.h"

#include <string>

// A JPEG's size from its frame header, read here rather than by the game.
struct JpegSize {
    int width = 0, height = 0;
};
inline JpegSize jpegSize(const std::string& bytes) {
    for (std::size_t at = 2; at + 9 < bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return {};
        const int marker = static_cast<unsigned char>(bytes[at + 1]);
        const int length = static_cast<unsigned char>(bytes[at + 2]) << 8 | static_cast<unsigned char>(bytes[at + 3]);
        if (marker >= 0xC0 && marker <= 0xC3) {
            const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
            return {byte(7) << 8 | byte(8), byte(5) << 8 | byte(6)};
        }
        at += 2 + static_cast<std::size_t>(length);
    }
    return {};
}

// Where the menus' controls lie on the generated pack, worked out the way a
// player's eye would: from the size of the dialog background they sit on.
struct MenuLayout {
    int x = 0, optionsY = 0, choiceY = 0;
    explicit MenuLayout(JpegSize panel)
        : x((1024 - panel.width) / 2), optionsY((768 - panel.height) / 2 - 32), choiceY((768 - panel.height) / 2 - 75) {
    }
    // The generated pack's own panel.
    static MenuLayout ofPack() {
        return MenuLayout(jpegSize(readFile(std::string(SEEKWISE_BUILD_DIR) + "/content/GUI/DialogMainBg.jpg")));
    }
    static std::string at(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
    // The training and game mode menus, from the panel's corner.
    std::string newGame() const { return at(x + 92 + 62, choiceY + 133 + 12); }
    std::string continueGame() const { return at(x + 92 + 62, choiceY + 200 + 12); }
    std::string normal() const { return at(x + 92 + 39, choiceY + 163 + 9); }
    std::string relax() const { return at(x + 92 + 39, choiceY + 243 + 9); }
    std::string choiceOk() const { return at(x + 14 + 69, choiceY + 386 + 14); }
};
