#include "media/Texture.h"

#include "media/SDLSurfaceImage.h"

Texture::Texture() = default;
Texture::~Texture() = default;
