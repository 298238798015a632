#pragma once

#include <cstddef>
#include <string>

struct SDL_Surface;

// Decodes picture files only after their header said they fit: a picture
// larger than a texture can hold, or cut short, is refused before a pixel is
// allocated.
class PictureDecoder {
public:
    // No picture file of the game comes near this.
    static constexpr std::size_t MAX_FILE_BYTES = 64 * 1024 * 1024;

    // The largest side a picture may have: the OpenGL maximum texture size
    // when a context is current, never more than PictureHeader::MAX_SIDE.
    static int maxSide();

    // The decoded picture, or null after one error line naming `name` (the
    // content path) and the problem.
    static SDL_Surface* decode(const std::string& diskPath, const std::string& name);
    // The same on any thread: no log, no observer, no GL; the error line
    // (naming `name`) is given back instead.
    static SDL_Surface* decode(const std::string& diskPath, const std::string& name, int maxSide,
                               std::string& errorLine);

    // Told the disk path of every file about to be decoded; the benchmark
    // lists what start-up decodes with it. Null stops it.
    using Observer = void (*)(const std::string& diskPath);
    static void setObserver(Observer observer);
    // Tells the observer of a file decoded by the quiet form.
    static void observe(const std::string& diskPath);
};
