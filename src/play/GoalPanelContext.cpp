/*
 * Gathers the goal panels' pictures, fonts and sounds from the registered resource handles into
 * one GoalPanelLook value. Each field whose handle is unset stays null, so the panels skip drawing
 * or playing that part instead of failing.
 */
#include "play/GoalPanelContext.h"

#include "media/AngelFont.h"
#include "media/ResourceHandles.h"
#include "media/Sound.h"
#include "media/Texture.h"

namespace {

// Null while its group is not registered: the panel draws or plays nothing of it.
template <class T>
T* ifSet(const ResourceHandle<T>& handle) {
    // get() is only reached after isSet() answers true, so an unregistered handle is never read.
    return handle.isSet() ? handle.get() : nullptr;
}

}  // namespace

// Each field is looked up on its own, so a missing resource group leaves only its own fields null
// and the rest of the look still works.
GoalPanelLook GoalPanelLook::fromResources() {
    GoalPanelLook look;
    look.rowBackground = ifSet(Res::GAMEGUI_ITEM_BG);
    look.rowBackgroundHover = ifSet(Res::GAMEGUI_ITEM_BG_CLOSED);
    look.names = ifSet(Res::FONT_ITEM_NORMAL_LIST);
    look.count = ifSet(Res::FONT_NUMBERS_BIG);
    look.clockBackdrop = ifSet(Res::GAMEGUI_TIMER_BG);
    look.clockNumbers = ifSet(Res::FONT_NUMBERS_SMALL);
    look.slotBackground = ifSet(Res::GAMEGUI_ITEM_SIL_BG);
    look.slotBackgroundHover = ifSet(Res::GAMEGUI_ITEM_SIL_BG_OVER);
    look.fadeSound = ifSet(Res::SFX_DISTRACTION_COUNTDOWN);
    look.flippedSound = ifSet(Res::SFX_DISTRACTION_FLIPPED);
    look.showingSound = ifSet(Res::SFX_OBJECT_SHOWING);
    look.focusCountdownSound = ifSet(Res::SFX_FOCUS_COUNTDOWN);
    look.focusMarker = ifSet(Res::GAMEGUI_FOCUS_CENTER);
    look.countdownBar = ifSet(Res::GAMEGUI_PANEL_SLIDER);
    look.crosshair = ifSet(Res::GAMEGUI_CROSSHAIR);
    return look;
}
