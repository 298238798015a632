#pragma once

#include <cairo.h>
#include <cstdint>
#include <string>
#include <vector>

// One findable object: its picture source, the name a player reads in the
// item list and the scene themes it suits.
struct LibraryItem {
    std::string name;                   // "ALARM CLOCK"
    std::string key;                    // "ALARM_CLOCK": file names and the newspaper cutting
    std::uint32_t codePoint = 0;        // emoji code point, 0 for a painted picture
    std::string drawKey;                // painted picture when there is no code point
    std::vector<std::string> themes;    // "kitchen", "garden", ...
    int size = 3;                       // real-world size class, 1 tiny to 5 huge
    std::vector<std::string> surfaces;  // where it may rest or hang: "floor", "table", "line", ...
};

// The words of the size classes, smallest first, and of the surfaces.
inline constexpr const char* SIZE_CLASSES[] = {"tiny", "small", "medium", "large", "huge"};
inline constexpr const char* SURFACES[] = {"floor", "table", "box", "hook", "line", "wall", "sky", "water"};
// 1 to 5 for a size word, 0 for none.
int sizeClassOf(const std::string& word);

// The item library: the table of content-src/scenes/items.txt and the
// pictures behind it, emoji glyphs of Noto Color Emoji rendered with
// FreeType, or painted with cairo where the font has nothing fitting.
// Not shared between threads: each generator keeps its own.
class ItemLibrary {
public:
    // `table` is the text of the item table, `origin` its path for messages.
    ItemLibrary(const std::string& table, const std::string& origin);
    ~ItemLibrary();
    ItemLibrary(const ItemLibrary&) = delete;
    ItemLibrary& operator=(const ItemLibrary&) = delete;

    const std::vector<LibraryItem>& items() const { return items_; }
    int indexOf(const std::string& name) const;
    // The picture at its own resolution (about 128 px), cropped to what it
    // shows, transparent around it; owned by the library.
    cairo_surface_t* source(std::size_t index);

    // A new surface holding `source` scaled so that its larger side is
    // `size` pixels and turned by `degrees`; the caller destroys it.
    static cairo_surface_t* transformed(cairo_surface_t* source, double size, double degrees);
    // The same surface cut down to the pixels that are not transparent.
    static cairo_surface_t* cropped(cairo_surface_t* surface);
    // "T-SHIRT" -> "T_SHIRT".
    static std::string keyOf(const std::string& name);

private:
    cairo_surface_t* renderGlyph(std::uint32_t codePoint, const std::string& name);
    static cairo_surface_t* paint(const std::string& drawKey);

    std::vector<LibraryItem> items_;
    std::vector<cairo_surface_t*> cache_;
    void* library_ = nullptr;  // FT_Library
    void* face_ = nullptr;     // FT_Face
};
