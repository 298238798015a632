/*
 * Owns loaded resources in four stores and loads whole table groups into them: textures live in an
 * index-stable vector with an identifier-to-index map, and the other kinds live in maps keyed by
 * identifier. registerGroup builds each row's object, publishes it to the row's process-wide
 * handle and stores it. unregisterGroup and the destructor first clear those handles, finding the
 * objects while they still exist, and only then delete them. registeredGroups_ records the groups
 * this manager loaded, so unregistering skips the rest and followPictureLanguage touches only
 * these.
 */
#include "media/ResourceManager.h"

#include "media/AngelFont.h"
#include "media/FontData.h"
#include "media/GLTexture.h"
#include "media/MixMusic.h"
#include "media/MixSound.h"
#include "media/PicturePrefetch.h"
#include "media/ResourceHandles.h"
#include "platform/ContentResolver.h"
#include "platform/Log.h"

#include <algorithm>
#include <optional>

namespace {

// Assigning through map[id] destroys any object already stored under id.
template <typename T>
void replace(std::map<std::string, std::unique_ptr<T>>& map, const std::string& id, std::unique_ptr<T> object) {
    map[id] = std::move(object);
}

// Null for an unknown identifier.
template <typename T>
T* find(const std::map<std::string, std::unique_ptr<T>>& map, const std::string& id) {
    const auto found = map.find(id);
    return found == map.end() ? nullptr : found->second.get();
}

}  // namespace

ResourceManager::ResourceManager(const ContentResolver* resolver) : resolver_(resolver) {}

// Handles are cleared first because clearHandles finds this manager's objects through the stores;
// emptying the stores first would leave the handles set to deleted objects.
ResourceManager::~ResourceManager() {
    for (ResourceGroupId group : registeredGroups_) clearHandles(group);
    for (auto& texture : textures_) texture.reset();
    textures_.clear();
    textureIds_.clear();
    fonts_.clear();
    music_.clear();
    sounds_.clear();
}

// The index is the size after the push, minus one: an empty vector gives index 0.
int ResourceManager::addTexture(std::unique_ptr<Texture> texture) {
    textures_.push_back(std::move(texture));
    return static_cast<int>(textures_.size()) - 1;
}

// A known identifier reuses its slot: if "logo" sits at index 3, re-adding it deletes the old
// texture and stores the new one at 3, so indexes handed out earlier stay valid.
void ResourceManager::addTexture(const std::string& id, std::unique_ptr<Texture> texture) {
    auto known = textureIds_.find(id);
    if (known != textureIds_.end()) {
        textures_[known->second] = std::move(texture);
        return;
    }
    textureIds_[id] = addTexture(std::move(texture));
}

void ResourceManager::addFont(const std::string& id, std::unique_ptr<Font> font) {
    replace(fonts_, id, std::move(font));
}
void ResourceManager::addSound(const std::string& id, std::unique_ptr<Sound> sound) {
    replace(sounds_, id, std::move(sound));
}
void ResourceManager::addMusic(const std::string& id, std::unique_ptr<Music> music) {
    replace(music_, id, std::move(music));
}

Texture* ResourceManager::getTexture(const std::string& id) const {
    auto known = textureIds_.find(id);
    return known == textureIds_.end() ? nullptr : textures_[known->second].get();
}

Font* ResourceManager::getFont(const std::string& id) const { return find(fonts_, id); }
Sound* ResourceManager::getSound(const std::string& id) const { return find(sounds_, id); }
Music* ResourceManager::getMusic(const std::string& id) const { return find(music_, id); }

// Also null for a slot emptied by unregisterGroup.
Texture* ResourceManager::textureAt(int index) const {
    if (index < 0 || index >= static_cast<int>(textures_.size())) return nullptr;
    return textures_[index].get();
}

int ResourceManager::textureIndex(const std::string& id) const {
    auto known = textureIds_.find(id);
    return known == textureIds_.end() ? -1 : known->second;
}

// Registering a group again keeps one entry in registeredGroups_ but reloads every row; each add
// then deletes the previous object after the handle already shows the new one.
void ResourceManager::registerGroup(ResourceGroupId group) {
    // Sets the row's handle and hands the object on.
    const auto publish = [](auto* handle, auto object) {
        // The raw pointer is taken before the unique_ptr moves into a store; moving the unique_ptr
        // leaves the object in place, so the handle stays valid until the store deletes it.
        if (handle) handle->set(object.get());
        return object;
    };
    // Without a resolver nothing is loaded and the group is not recorded.
    if (!resolver_) {
        Log::error("resource group " + std::to_string(static_cast<int>(group)) + " asked for with no content folder");
        return;
    }
    const ContentResolver& resolver = *resolver_;
    if (std::find(registeredGroups_.begin(), registeredGroups_.end(), group) == registeredGroups_.end())
        registeredGroups_.push_back(group);
    // The group's pictures are decoded on workers while the rows before them
    // are uploaded here; a batch made by whoever registers it comes first.
    std::optional<PicturePrefetch> prefetch;
    // A batch is made only when none is active, textures are not deferred and there is more than
    // one picture; the optional keeps it alive through the loading loop and ends it when this
    // function returns.
    if (!PicturePrefetch::active() && !GLTexture::deferring()) {
        std::vector<PicturePrefetch::Wanted> pictures;
        for (const ResourceRow& row : resourceRows(group)) {
            if (row.kind == ResourceKind::TEXTURE) pictures.push_back({resolver.localized(row.path), false});
            if (row.kind == ResourceKind::FONT)
                for (const std::string& page : FontData::pagesNamed(resolver, row.path))
                    if (resolver.exists(page)) pictures.push_back({page, true});
        }
        if (pictures.size() > 1) prefetch.emplace(resolver, pictures);
    }
    for (const ResourceRow& row : resourceRows(group)) {
        // row.index is the row's position in the whole table, which is also its place among the
        // handle slots.
        const ResourceHandleSlot& slot = Res::slot(row.index);
        switch (row.kind) {
        case ResourceKind::TEXTURE: {
            // Most are only drawn: the few read for their pixels decode them again once.
            auto texture = std::make_unique<GLTexture>(resolver, resolver.localized(row.path), nullptr);
            texture->releasePixels();
            addTexture(row.id, publish(slot.texture, std::move(texture)));
            break;
        }
        case ResourceKind::FONT:
            addFont(row.id, publish(slot.font, std::make_unique<AngelFont>(resolver, row.path)));
            break;
        case ResourceKind::SOUND:
            addSound(row.id, publish(slot.sound, std::make_unique<MixSound>(resolver, row.path)));
            break;
        case ResourceKind::MUSIC:
            addMusic(row.id, publish(slot.music, std::make_unique<MixMusic>(resolver, row.path)));
            break;
        }
    }
}

// Handles are cleared before the objects are erased, since clearHandles recognises this manager's
// objects by looking them up.
void ResourceManager::unregisterGroup(ResourceGroupId group) {
    const auto found = std::find(registeredGroups_.begin(), registeredGroups_.end(), group);
    if (found == registeredGroups_.end()) return;
    registeredGroups_.erase(found);
    clearHandles(group);
    for (const ResourceRow& row : resourceRows(group)) {
        switch (row.kind) {
        case ResourceKind::TEXTURE:
            // The slot stays, empty, so that other indexes keep their meaning.
            if (const int index = textureIndex(row.id); index >= 0) {
                textures_[index].reset();
                // With the identifier gone, registering the group again appends the texture at a
                // new index instead of refilling this slot.
                textureIds_.erase(row.id);
            }
            break;
        case ResourceKind::FONT: fonts_.erase(row.id); break;
        case ResourceKind::SOUND: sounds_.erase(row.id); break;
        case ResourceKind::MUSIC: music_.erase(row.id); break;
        }
    }
}

// A handle is cleared only while it still shows this manager's object; a row this manager does not
// hold looks up null, which never matches a set handle.
void ResourceManager::clearHandles(ResourceGroupId group) {
    for (const ResourceRow& row : resourceRows(group)) {
        const ResourceHandleSlot& slot = Res::slot(row.index);
        if (slot.texture) slot.texture->clearIf(getTexture(row.id));
        if (slot.font) slot.font->clearIf(getFont(row.id));
        if (slot.sound) slot.sound->clearIf(getSound(row.id));
        if (slot.music) slot.music->clearIf(getMusic(row.id));
    }
}

void ResourceManager::followPictureLanguage() {
    if (!resolver_) return;
    for (ResourceGroupId group : registeredGroups_)
        for (const ResourceRow& row : resourceRows(group)) {
            if (row.kind != ResourceKind::TEXTURE) continue;
            // Textures added under the row's identifier that are not GLTextures are skipped.
            if (auto* texture = dynamic_cast<GLTexture*>(getTexture(row.id)))
                texture->switchPicture(resolver_->localized(row.path));
        }
}

// kinds is a bit set: KIND_ALL (3) does both, 1 only fonts, 2 only textures; slots emptied by
// unregisterGroup are skipped.
void ResourceManager::unloadAll(int kinds) {
    if (kinds & KIND_TEXTURES)
        for (auto& texture : textures_)
            if (texture) texture->unload();
    if (kinds & KIND_FONTS)
        for (auto& [id, font] : fonts_) font->unload();
}

void ResourceManager::reloadAll(int kinds) {
    if (kinds & KIND_TEXTURES)
        for (auto& texture : textures_)
            if (texture) texture->reload();
    if (kinds & KIND_FONTS)
        for (auto& [id, font] : fonts_) font->reload();
}
