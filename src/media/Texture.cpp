#include "media/Texture.h"

#include "media/SDLSurfaceImage.h"

Texture::Texture() = default;
Texture::~Texture() = default;

namespace {
unsigned long textureChanges = 0;
void (*changeListener)(void*) = nullptr;
void* changeContext = nullptr;
}  // namespace

unsigned long Texture::changes() { return textureChanges; }

void Texture::setChangeListener(void (*listener)(void* context), void* context) {
    changeListener = listener;
    changeContext = context;
}

void Texture::noteChange() {
    ++textureChanges;
    if (changeListener) changeListener(changeContext);
}
