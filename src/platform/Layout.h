#pragma once

// Every screen is laid out for this size; the window shows it scaled and
// letterboxed, and mouse positions arrive in it.
namespace Layout {

constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;

}  // namespace Layout
