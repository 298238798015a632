#include "play/NewspaperGoalRenderer.h"

#include "gui/ScreenBase.h"
#include "media/GLTexture.h"
#include "media/ResourceManager.h"
#include "platform/ContentResolver.h"
#include "scene/PickUpTarget.h"
#include "scene/SceneObject.h"

NewspaperGoalRenderer::NewspaperGoalRenderer(const GoalPanelContext& context, PictureLoader load)
    : SilhuetteItemsGoalRenderer(context) {
    // Without a screen there is no resolver to find the cuttings with: none is
    // shown. A cutting's headline is painted in the player's language.
    if (!load)
        load = [screen = context.screen](const std::string& path) -> std::unique_ptr<Texture> {
            if (!screen) return nullptr;
            return std::make_unique<GLTexture>(screen->resolver(), screen->resolver().localized(path), nullptr);
        };
    ResourceManager* resources = context.screen ? context.screen->resourceManager() : nullptr;
    for (const auto* column : {&leftColumn(), &rightColumn()}) {
        for (const auto& [id, entry] : *column) {
            auto* object = dynamic_cast<SceneObject*>(entry.item);
            if (!object || pictures_.count(entry.name)) continue;
            std::unique_ptr<Texture> picture = load(cuttingPath(object->attributes().infoTip));
            if (!picture) continue;
            pictures_[entry.name] = picture.get();
            // The screen's manager unloads and reloads it with the screen's other pictures.
            if (resources) resources->addTexture(std::move(picture));
            else ownPictures_.push_back(std::move(picture));
        }
    }
}

NewspaperGoalRenderer::~NewspaperGoalRenderer() = default;

std::string NewspaperGoalRenderer::cuttingPath(const std::string& infoTip) {
    return CUTTINGS_FOLDER + infoTip + ".jpg";
}

Texture* NewspaperGoalRenderer::pictureFor(const std::string& name) const {
    auto found = pictures_.find(name);
    return found == pictures_.end() ? nullptr : found->second;
}

Texture* NewspaperGoalRenderer::pictureOf(const ListEntry& entry) const { return pictureFor(entry.name); }
