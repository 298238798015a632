#include "platform/WindowPlace.h"

#include <gtest/gtest.h>

// Where the window opens on the desktop, and where it goes once its frame is known.
namespace {

TEST(WindowPlacing, TheFirstWindowFitsTheUsableDesktop) {
    const WindowPlace desktop{0, 0, 1280, 1024};
    const WindowPlace small{0, 30, 1024, 738};
    const struct {
        const char* name;
        WindowPlace usable;
        std::optional<WindowPlace> remembered;
        WindowPlace expected;
    } cases[] = {
        {"room enough: centred", desktop, std::nullopt, {128, 128, 1024, 768}},
        {"a panel takes the top: shrunk, the shape kept", small, std::nullopt, {20, 30, 984, 738}},
        {"remembered and on the desktop", desktop, WindowPlace{10, 20, 800, 600}, {10, 20, 800, 600}},
        {"remembered off the desktop", small, WindowPlace{600, 500, 800, 600}, {20, 30, 984, 738}},
        {"remembered too small to play in", desktop, WindowPlace{0, 0, 100, 80}, {128, 128, 1024, 768}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WindowPlacing::first(1024, 768, c.usable, c.remembered), c.expected);
    }
}

TEST(WindowPlacing, AFramedWindowIsBroughtInsideTheDesktop) {
    const WindowPlace desktop{0, 0, 1024, 768};
    const WindowBorders frame{24, 2, 2, 2};
    // The title bar pushed the bottom off screen: shrunk to the room left.
    const auto fitted = WindowPlacing::fitFramed({0, 0, 1024, 768}, frame, desktop);
    ASSERT_TRUE(fitted);
    EXPECT_EQ(*fitted, (WindowPlace{2, 24, 989, 742}));
    // A frame inside already: nothing to do.
    EXPECT_FALSE(WindowPlacing::fitFramed({100, 100, 640, 480}, frame, desktop));
    // The right size, only too far down: moved up, not shrunk.
    const auto moved = WindowPlacing::fitFramed({100, 300, 640, 480}, frame, desktop);
    ASSERT_TRUE(moved);
    EXPECT_EQ(*moved, (WindowPlace{100, 286, 640, 480}));
}

TEST(WindowPlacing, APlaceSurvivesItsRecord) {
    const WindowPlace place{-1200, 40, 1100, 620};
    EXPECT_EQ(WindowPlacing::fromBytes(WindowPlacing::toBytes(place)), place);
    EXPECT_FALSE(WindowPlacing::fromBytes("short"));
}

}  // namespace
