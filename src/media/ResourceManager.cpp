#include "media/ResourceManager.h"

#include "media/Texture.h"

ResourceManager::ResourceManager() = default;

ResourceManager::~ResourceManager() {
    textures_.clear();
    textureIds_.clear();
}

int ResourceManager::addTexture(Texture* texture) {
    textures_.emplace_back(texture);
    return static_cast<int>(textures_.size()) - 1;
}

void ResourceManager::addTexture(const std::string& id, Texture* texture) {
    auto known = textureIds_.find(id);
    if (known != textureIds_.end()) {
        textures_[known->second].reset(texture);
        return;
    }
    textureIds_[id] = addTexture(texture);
}

Texture* ResourceManager::getTexture(const std::string& id) const {
    auto known = textureIds_.find(id);
    return known == textureIds_.end() ? nullptr : textures_[known->second].get();
}

Texture* ResourceManager::textureAt(int index) const {
    if (index < 0 || index >= static_cast<int>(textures_.size())) return nullptr;
    return textures_[index].get();
}

void ResourceManager::unloadAll(int kinds) {
    if (kinds & KIND_TEXTURES)
        for (auto& texture : textures_) texture->unload();
}

void ResourceManager::reloadAll(int kinds) {
    if (kinds & KIND_TEXTURES)
        for (auto& texture : textures_) texture->reload();
}
