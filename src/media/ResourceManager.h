#pragma once

#include "media/ReferenceCountable.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class Texture;

// Owns loaded resources and finds them by identifier. Kinds for unloadAll and
// reloadAll: 2 textures, 1 fonts.
class ResourceManager : public ReferenceCountable {
public:
    static constexpr int KIND_FONTS = 1;
    static constexpr int KIND_TEXTURES = 2;
    static constexpr int KIND_ALL = KIND_FONTS | KIND_TEXTURES;

    ResourceManager();
    ~ResourceManager() override;

    int addTexture(Texture* texture);
    void addTexture(const std::string& id, Texture* texture);
    Texture* getTexture(const std::string& id) const;
    Texture* textureAt(int index) const;
    int textureCount() const { return static_cast<int>(textures_.size()); }

    void unloadAll(int kinds);
    void reloadAll(int kinds);

private:
    std::vector<std::unique_ptr<Texture>> textures_;
    std::map<std::string, int> textureIds_;
};
