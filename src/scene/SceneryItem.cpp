/*
 * A left click counts, reports a miss at its point to the scene and logs the item's name; hits and
 * drawing follow the mirror flags.
 */
#include "scene/SceneryItem.h"

#include "platform/Log.h"
#include "scene/MirrorObjectDrawer.h"
#include "scene/Scene.h"

void SceneryItem::onMouseDown(int x, int y, int button) {
    if (button != 1) return;
    onClicked();
    ++clickCount_;
    if (scene()) scene()->recordClick(false, x, y);
    Log::diag() << attributes().name;
}

bool SceneryItem::hitTest(int x, int y) const { return opaqueAtMirrored(x, y, mirrorX_, mirrorY_); }

void SceneryItem::setMirror(bool mirrorX, bool mirrorY) {
    mirrorX_ = mirrorX;
    mirrorY_ = mirrorY;
    setDrawer(mirroredDrawer(mirrorX, mirrorY));
}
