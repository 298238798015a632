/*
 * Reads a picture file whole and checks its header against the largest allowed side; only then
 * does it hand the bytes to SDL_image. The logging form takes that limit from the current GL
 * context, tells the observer and logs any failure. The quiet form takes the limit as an argument
 * and hands the error line back.
 */
#include "media/PictureDecoder.h"

#include "media/PictureHeader.h"
#include "platform/FileBytes.h"
#include "platform/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>
#include <algorithm>
#include <vector>

namespace {
// Shared by every decode; while it is null, nobody is told.
PictureDecoder::Observer observer = nullptr;
}  // namespace

void PictureDecoder::setObserver(Observer given) { observer = given; }

int PictureDecoder::maxSide() {
    int side = PictureHeader::MAX_SIDE;
    if (SDL_GL_GetCurrentContext()) {
        GLint glMax = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &glMax);
        // If GL reports no positive size, PictureHeader's limit stands.
        if (glMax > 0) side = std::min(side, static_cast<int>(glMax));
    }
    return side;
}

SDL_Surface* PictureDecoder::decode(const std::string& diskPath, const std::string& name) {
    observe(diskPath);
    std::string line;
    SDL_Surface* picture = decode(diskPath, name, maxSide(), line);
    if (!picture) Log::error(line);
    return picture;
}

SDL_Surface* PictureDecoder::decode(const std::string& diskPath, const std::string& name, int maxSide,
                                    std::string& errorLine) {
    std::vector<unsigned char> bytes;
    std::string problem;
    PictureHeader header;
    if (!FileBytes::read(diskPath, MAX_FILE_BYTES, bytes, problem) ||
        !PictureHeader::inspect(bytes.data(), bytes.size(), maxSide, header, problem)) {
        errorLine = name + ": " + problem;
        return nullptr;
    }
    // Decodes from the bytes already in memory, so the file is not read a second time. The 1 lets
    // SDL_image close the memory stream.
    SDL_Surface* picture = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!picture) errorLine = name + ": cannot decode picture (" + IMG_GetError() + ")";
    return picture;
}

void PictureDecoder::observe(const std::string& diskPath) {
    if (observer) observer(diskPath);
}
