#pragma once

#include <map>
#include <memory>
#include <string>

class ContentResolver;
class Texture;

// Pictures shared by whoever names them while any of them still holds one:
// a picture named by several animations (a dialog's open and close, the
// fireflies of a menu) is decoded and uploaded once. Textures from here keep
// no decoded pixels beside the GPU copy; asking for them decodes again.
// The application owns one beside its content resolver.
class TextureCache {
public:
    // The texture of a content path ("content/GUI/x.jpg"), loaded now unless
    // one is alive; a missing file gives the placeholder, as GLTexture does.
    std::shared_ptr<Texture> load(const ContentResolver& resolver, const std::string& path);
    // Textures still alive, for tests.
    int aliveCount();

private:
    std::map<std::string, std::weak_ptr<Texture>> known_;
};
