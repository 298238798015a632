#include "scene/Scene.h"

#include "anim/AnimationFile.h"
#include "gui/ScreenBase.h"
#include "media/GLTexture.h"
#include "media/PicturePrefetch.h"
#include "platform/ContentResolver.h"
#include "platform/FileBytes.h"
#include "platform/Log.h"
#include "scene/AnimatedSceneObject.h"
#include "scene/AnimationPlayerSceneObject.h"
#include "scene/CollectableItem.h"
#include "scene/Goal.h"
#include "scene/SceneFile.h"
#include "scene/SceneObjectDrawer.h"
#include "scene/SceneryItem.h"

#include <optional>

namespace {
// A scene file the game made itself is small; one this large is not one.
constexpr std::size_t MAX_FILE_BYTES = 4 * 1024 * 1024;
}  // namespace

Scene::Scene() : objects_(std::make_unique<SceneObjectList>(this)) {}

// The objects go first: their pictures belong to the screen's resource manager
// and they may still reach the scene while they are destroyed.
Scene::~Scene() { objects_.reset(); }

TextureCache* Scene::textures() { return screen_ && screen_->app() ? &screen_->textures() : nullptr; }

bool Scene::load(const ContentResolver& resolver, const std::string& folder, const std::string& fileName) {
    registerObjectClasses();
    // A file that did not load leaves the rules untouched: the player's saved
    // scene must not be written over by one built from nothing.
    if (!loadFile(resolver, folder, fileName)) return false;
    afterLoad();
    return true;
}

bool Scene::completeGoal(std::int32_t goalId) {
    Goal* goal = goals_.findGoal(goalId);
    if (!goal) return false;
    goal->setCompleted(true, true);
    return true;
}

void Scene::detachScreen() {
    onDetach();
    screen_ = nullptr;
}

ResourceManager* Scene::resources() const { return screen_ ? screen_->resourceManager() : nullptr; }

void Scene::registerFactory(std::int32_t classKey, Factory factory) { factories_[classKey] = std::move(factory); }

void Scene::registerStandardClasses() {
    registerFactory(ClassKey::PLAIN, [] { return std::make_unique<SceneObject>(); });
    registerFactory(ClassKey::SCENERY, [] { return std::make_unique<SceneryItem>(); });
    registerFactory(ClassKey::COLLECTABLE, [] { return std::make_unique<CollectableItem>(); });
    registerFactory(ClassKey::ANIMATED, [] { return std::make_unique<AnimatedSceneObject>(); });
    registerFactory(ClassKey::ANIMATION_PLAYER, [] { return std::make_unique<AnimationPlayerSceneObject>(); });
}

bool Scene::loadFile(const ContentResolver& resolver, const std::string& folder, const std::string& fileName) {
    folder_ = folder;
    fileName_ = fileName;
    const std::string path = fileOnDisk_.empty() ? folder + fileName : fileOnDisk_;
    SceneFileContents contents;
    std::string problem;
    std::vector<unsigned char> bytes;
    const bool read = fileOnDisk_.empty()
                          ? SceneFile::read(resolver, path, contents, problem)
                          : FileBytes::read(path, MAX_FILE_BYTES, bytes, problem) &&
                                SceneFile::parse(std::string(bytes.begin(), bytes.end()), contents, problem);
    if (!read) {
        Log::error(path + ": " + problem);
        return false;
    }
    if (contents.items.size() > static_cast<std::size_t>(SceneFile::MAX_ITEMS))
        Log::error(path + ": " + std::to_string(contents.items.size()) + " items; only the first " +
                   std::to_string(SceneFile::MAX_ITEMS) + " are read");
    // The pictures are decoded on worker threads, in the order the objects
    // below ask for them, while those objects are built and uploaded here.
    std::vector<std::string> pictures;
    for (std::size_t i = 0; i < contents.items.size() && i < static_cast<std::size_t>(SceneFile::MAX_ITEMS); ++i) {
        const ItemAttributes& record = contents.items[i].record;
        if (!record.image.empty()) pictures.push_back(folder + record.image);
        if (classKeyFor(record.type, record.typeId) == ClassKey::ANIMATION_PLAYER && !record.infoTip.empty())
            for (const std::string& picture : AnimationFile::picturesNamed(resolver, record.infoTip))
                if (resolver.exists(picture)) pictures.push_back(picture);
    }
    // Textures that wait for later frames decode their own pictures.
    std::optional<PicturePrefetch> prefetch;
    if (!GLTexture::deferring()) prefetch.emplace(resolver, pictures);
    std::int32_t id = 0;
    for (const SceneFileItem& item : contents.items) {
        if (id >= SceneFile::MAX_ITEMS) break;
        const std::int32_t objectId = id++;
        const auto factory = factories_.find(classKeyFor(item.record.type, item.record.typeId));
        // An item of a class this scene does not make is left out; it keeps its id.
        if (factory == factories_.end()) continue;
        std::unique_ptr<SceneObject> object = factory->second();
        if (!object) continue;
        object->setScene(this);
        object->setResolver(&resolver);
        object->setId(objectId);
        object->setAttribute("imgPath", folder);
        for (const auto& [name, value] : item.attributes) object->setAttribute(name, value);
        object->onLoaded();
        object->setDrawer(std::make_unique<SceneObjectDrawer>());
        objects_->add(std::move(object));
    }
    objects_->sortByLayer();
    return true;
}
