/*
 * Shares one texture per localized path through weak pointers: a texture lives only while callers
 * hold it, and a later load builds a new one.
 */
#include "media/TextureCache.h"

#include "media/GLTexture.h"
#include "platform/ContentResolver.h"

std::shared_ptr<Texture> TextureCache::load(const ContentResolver& resolver, const std::string& named) {
    // A picture with painted words is read in the player's language.
    const std::string path = resolver.localized(named);
    auto& known = known_;
    if (auto found = known.find(path); found != known.end()) {
        if (std::shared_ptr<Texture> alive = found->second.lock()) return alive;
        // An expired entry is dropped so that the new texture takes its place.
        known.erase(found);
    }
    auto texture = std::make_shared<GLTexture>(resolver, path, nullptr);
    // The decoded pixels are let go at once; getImage decodes them again when asked.
    texture->releasePixels();
    known[path] = texture;
    return texture;
}

// Counting also removes expired entries from the map.
int TextureCache::aliveCount() {
    int count = 0;
    for (auto it = known_.begin(); it != known_.end();) {
        if (it->second.expired()) {
            it = known_.erase(it);
        } else {
            ++count;
            ++it;
        }
    }
    return count;
}
