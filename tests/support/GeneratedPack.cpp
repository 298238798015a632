/*
 * Points tests at the pack in the build folder and tells whether a state sits anywhere on an
 * application's stack.
 */
#include "support/GeneratedPack.h"

#include "engine/GameApp.h"
#include "media/LabelManager.h"
#include "media/ResourceManager.h"
#include "media/ResourceTables.h"

GeneratedPack::GeneratedPack() : resolver_(SEEKWISE_BUILD_DIR) {}

void GeneratedPack::loadBasics(GameApp& app) {
    app.resolver().setBaseFolder(SEEKWISE_BUILD_DIR);
    app.resourceManager()->registerGroup(ResourceGroupId::GLOBAL);
    // The labels are read through the resolver, so its base folder is set first.
    app.labelManager()->loadLabels(app.resolver(), "content/config/labels_en.xml");
}

bool isStacked(const GameApp& app, const GameState* state) {
    // Compares pointers only, at every index from the bottom.
    for (std::size_t i = 0; i < app.stateCount(); ++i)
        if (app.stateAt(i) == state) return true;
    return false;
}
