/*
 * Steps through the logo entries by an index that starts before the first one: each step advances
 * until an entry plays, and when the entries run out the screen closes itself once it is on the
 * stack. A finished animation is hidden and the next step taken. When the screen is hidden it pops
 * itself and pushes whatever the next-screen builder returns.
 */
#include "game/LogoSeqManager.h"

#include "engine/AccessChoices.h"
#include "engine/EngineConfig.h"
#include "engine/GameApp.h"
#include "gui/Animation2D.h"
#include "gui/AnimationPlayer.h"
#include "media/ResourceHandles.h"
#include "media/Sound.h"
#include "platform/Log.h"

LogoSeqManager::LogoSeqManager(const ContentResolver& resolver, TextureCache& textures,
                               std::vector<LogoScreenEntry> entries, NextScreen next)
    : ScreenBase(""), resolver_(resolver), textures_(textures), player_(std::make_unique<AnimationPlayer>(this)),
      entries_(std::move(entries)), next_(std::move(next)) {
    showNextLogo();
}

LogoSeqManager::~LogoSeqManager() = default;

void LogoSeqManager::showNextLogo() {
    // Pre-increment: from -1 the first call tries entry 0, and entries that cannot play are passed
    // over in this same loop.
    while (++logoIndex_ < static_cast<int>(entries_.size()))
        if (playLogo()) return;
    // Closing before the screen is on the stack would be undone by its entry.
    if (app()) startClosing(CLOSED_ACTION, true);
    else closeWhenShown_ = true;
}

bool LogoSeqManager::playLogo() {
    const LogoScreenEntry& entry = entries_[static_cast<std::size_t>(logoIndex_)];
    if (entry.type != "ANIMATION") return false;
    const std::string path = entry.folder + entry.filename;
    if (!player_->load(resolver_, textures_, logoIndex_, path)) return false;
    if (player_->find(logoIndex_)->isLooping()) {
        Log::error(path + ": a logo animation must not loop; skipped");
        player_->hide(logoIndex_);
        return false;
    }
    if (path == INTRO_SOUND_PATH && Res::SFX_INTRO_SOUND) Res::SFX_INTRO_SOUND->playSound();
    // Still frames when the stored access choices ask for reduced motion; with no app yet, the
    // logo moves.
    player_->setStill(app() && AccessChoices::readFrom(app()->saveStore()).reducedMotion);
    // One that ends as it starts moves the sequence on from inside show().
    player_->show(logoIndex_, 0, 0, 0, this);
    return true;
}

void LogoSeqManager::onShown() {
    if (closeWhenShown_) startClosing(CLOSED_ACTION, true);
}

void LogoSeqManager::onAnimationFinished(int animationId) {
    player_->hide(animationId);
    showNextLogo();
}

void LogoSeqManager::onHidden(int /*action*/) {
    // Pops before pushing, so the next screen takes this one's place; a missing builder or a null
    // result leaves nothing pushed.
    app()->popState();
    if (next_)
        if (std::unique_ptr<GameState> screen = next_()) app()->showScreen(std::move(screen));
}
