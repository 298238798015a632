#pragma once

#include "media/ResourceTables.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class ContentResolver;
class Font;
class Music;
class Sound;
class Texture;

// Owns loaded textures, fonts, sounds and music and finds them by identifier.
// Re-adding an identifier replaces (and deletes) the older object; a texture
// keeps its index. Kinds for unloadAll and reloadAll: 2 textures, 1 fonts.
class ResourceManager {
public:
    static constexpr int KIND_FONTS = 1;
    static constexpr int KIND_TEXTURES = 2;
    static constexpr int KIND_ALL = KIND_FONTS | KIND_TEXTURES;

    // Rows are found through the resolver; without one no group can be registered.
    explicit ResourceManager(const ContentResolver* resolver = nullptr);
    // Textures first (index order), then fonts, music and sounds.
    virtual ~ResourceManager();

    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // Anonymous: returns the new index.
    int addTexture(std::unique_ptr<Texture> texture);
    void addTexture(const std::string& id, std::unique_ptr<Texture> texture);
    void addFont(const std::string& id, std::unique_ptr<Font> font);
    void addSound(const std::string& id, std::unique_ptr<Sound> sound);
    void addMusic(const std::string& id, std::unique_ptr<Music> music);

    // Null for an identifier that was never added.
    Texture* getTexture(const std::string& id) const;
    Font* getFont(const std::string& id) const;
    Sound* getSound(const std::string& id) const;
    Music* getMusic(const std::string& id) const;
    Texture* textureAt(int index) const;
    int textureIndex(const std::string& id) const;
    int textureCount() const { return static_cast<int>(textures_.size()); }
    int fontCount() const { return static_cast<int>(fonts_.size()); }
    int soundCount() const { return static_cast<int>(sounds_.size()); }
    int musicCount() const { return static_cast<int>(music_.size()); }

    // Loads every row of the group now, adds it under its identifier and sets
    // its process-wide handle (media/ResourceHandles.h). A missing file gives
    // one error line and a placeholder, an empty font or silence.
    void registerGroup(ResourceGroupId group);
    // Deletes what the group put here and clears the handles that still show
    // it; the destructor does this for every group. A group never registered
    // here is ignored.
    void unregisterGroup(ResourceGroupId group);

    // Shows every picture of the registered groups in the content resolver's
    // picture language now (a painted caption in the language just picked).
    void followPictureLanguage();

    void setResolver(const ContentResolver* resolver) { resolver_ = resolver; }
    const ContentResolver* resolver() const { return resolver_; }

    void unloadAll(int kinds);
    void reloadAll(int kinds);

private:
    void clearHandles(ResourceGroupId group);

    const ContentResolver* resolver_ = nullptr;
    std::vector<ResourceGroupId> registeredGroups_;
    std::vector<std::unique_ptr<Texture>> textures_;
    std::map<std::string, int> textureIds_;
    std::map<std::string, std::unique_ptr<Font>> fonts_;
    std::map<std::string, std::unique_ptr<Music>> music_;
    std::map<std::string, std::unique_ptr<Sound>> sounds_;
};
