#pragma once

#include "scene/GoalListener.h"
#include "scene/GoalManager.h"
#include "scene/SceneObjectList.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class AnimationPlayer;
class ContentResolver;
class Graphics;
class ResourceManager;
struct MouseEvent;
class SceneObject;
class TextureCache;
class ScreenBase;

// The scene model: the objects read from a scene file, the classes they
// are made of and the goals built on them. The game scene builds its rules on
// it; the screen that shows it attaches itself.
class Scene : public GoalListener {
public:
    using Factory = std::function<std::unique_ptr<SceneObject>()>;

    Scene();
    ~Scene() override;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    void onGoalCompleted(std::int32_t /*goalId*/) override {}
    // registerObjectClasses(), loadFile(), then afterLoad() only when the
    // file was read; false when it could not be (after one error line naming it).
    virtual bool load(const ContentResolver& resolver, const std::string& folder, const std::string& fileName);
    virtual void attachScreen(ScreenBase* screen) { screen_ = screen; }
    // onDetach(), then forgets the screen.
    virtual void detachScreen();
    virtual void onDetach() {}
    // modifiers: KeyMap's bits held with the key.
    virtual void onKey(int type, int key, int modifiers) = 0;
    virtual void initialise(ResourceManager* resources) = 0;
    virtual void onScreenClosed(int code) = 0;
    virtual void onShown() = 0;
    virtual void start() {}
    virtual void onObjectClicked(SceneObject* /*object*/) {}
    virtual void registerObjectClasses() {}
    // Reads the scene file into objects, in file order, then sorts them by
    // layer. False, after one error line, when it is missing or does not parse.
    // The objects keep the resolver to find their pictures.
    virtual bool loadFile(const ContentResolver& resolver, const std::string& folder, const std::string& fileName);
    virtual void afterLoad() {}
    virtual std::int32_t classKeyFor(std::int32_t type, std::int32_t /*typeId*/) const { return type; }

    // What the objects ask of the game rules; the base has no click record
    // and no animation player.
    // Completes the registered goal with notification; false when there is no such goal.
    virtual bool completeGoal(std::int32_t goalId);
    virtual void recordClick(bool /*hit*/, int /*x*/, int /*y*/) {}
    virtual AnimationPlayer* animationPlayer() { return nullptr; }
    // The pictures that player's animations share: the shown screen's; null before.
    virtual TextureCache* textures();
    // The screen hands the scene every pointer event first; true keeps it from the widgets.
    virtual bool takeMouse(const MouseEvent& /*event*/) { return false; }
    // Drawn over the objects and under every widget of the screen.
    virtual void drawOverObjects(Graphics* /*g*/) {}
    // Another screen covers this one: input held down now never comes back up here.
    virtual void onCovered() {}

    void registerFactory(std::int32_t classKey, Factory factory);
    // The five classes of a game scene under their class keys.
    void registerStandardClasses();
    bool hasFactory(std::int32_t classKey) const { return factories_.count(classKey) != 0; }

    GoalManager& goals() { return goals_; }
    const GoalManager& goals() const { return goals_; }
    SceneObjectList& objects() { return *objects_; }
    const SceneObjectList& objects() const { return *objects_; }
    ScreenBase* screen() const { return screen_; }
    // The resource manager of the screen, which keeps the scene's pictures; null without a screen.
    ResourceManager* resources() const;
    const std::string& folder() const { return folder_; }
    const std::string& fileName() const { return fileName_; }
    // Reads the scene file from this path on disk instead of folder + fileName
    // in the pack (a scene the game made itself); the pictures still come from the folder.
    void setFileOnDisk(const std::string& path) { fileOnDisk_ = path; }

private:
    // Declared first, destroyed last: objects and panels let go of goals first.
    GoalManager goals_;
    std::unique_ptr<SceneObjectList> objects_;
    std::map<std::int32_t, Factory> factories_;
    ScreenBase* screen_ = nullptr;
    std::string folder_;
    std::string fileName_;
    std::string fileOnDisk_;
};
