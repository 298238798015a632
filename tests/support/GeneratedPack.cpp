#include "support/GeneratedPack.h"

#include "engine/GameApp.h"
#include "media/LabelManager.h"
#include "media/ResourceManager.h"
#include "media/ResourceTables.h"
#include "platform/ContentResolver.h"

GeneratedPack::GeneratedPack() : previous_(contentResolver().baseFolder()) {
    contentResolver().setBaseFolder(SEEKWISE_BUILD_DIR);
}

GeneratedPack::~GeneratedPack() { contentResolver().setBaseFolder(previous_); }

void GeneratedPack::loadBasics(GameApp& app) {
    app.resourceManager()->registerGroup(ResourceGroupId::GLOBAL);
    app.labelManager()->loadLabels("content/config/labels_en.xml");
}

bool isStacked(const GameApp& app, const GameState* state) {
    for (std::size_t i = 0; i < app.stateCount(); ++i)
        if (app.stateAt(i) == state) return true;
    return false;
}
