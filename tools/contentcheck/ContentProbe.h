#pragma once

#include <string>

class CheckContext;

// Opens content files the way the game will and says what is wrong with them:
// an empty result means the file is fine.
class ContentProbe {
public:
    // A picture SDL_image decodes; its size goes to width and height. A JPEG's
    // grey alpha companion ("pic_.JPG"), when present, must decode at the same size.
    static std::string picture(const std::string& diskPath, int* width = nullptr, int* height = nullptr);
    // An OGG Vorbis stream that decodes to the end, or a PCM WAV file whose
    // header and data chunk are sound.
    static std::string audio(const std::string& diskPath);
    // A BMFont file whose pages exist next to it and decode as grey or RGBA pictures.
    static std::string font(const CheckContext& context, const std::string& contentPath);
    // The folder part of a content path, with its trailing "/".
    static std::string folderOf(const std::string& contentPath);
};
