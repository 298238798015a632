#pragma once

#include "play/SilhuetteItemsGoalRenderer.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The silhouette grid showing a newspaper cutting of each item instead: the
// pictures of every scene come from one folder of cuttings, named by the
// item's info tip.
class NewspaperGoalRenderer : public SilhuetteItemsGoalRenderer {
public:
    static constexpr const char* CUTTINGS_FOLDER = "content/scenes/A02/Images/";
    using PictureLoader = std::function<std::unique_ptr<Texture>(const std::string& path)>;

    // load: how a cutting is read (a GL texture by default; a missing file
    // gives one error line and the placeholder picture).
    explicit NewspaperGoalRenderer(const GoalPanelContext& context, PictureLoader load = {});
    ~NewspaperGoalRenderer() override;

    // The cutting of an item.
    static std::string cuttingPath(const std::string& infoTip);
    // The picture shown for a name, or null.
    Texture* pictureFor(const std::string& name) const;

protected:
    Texture* pictureOf(const ListEntry& entry) const override;

private:
    std::map<std::string, Texture*> pictures_;
    // Kept here when there is no screen to hand them to.
    std::vector<std::unique_ptr<Texture>> ownPictures_;
};
