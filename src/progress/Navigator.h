#pragma once

class PlayedScene;
struct Statistics;

// How a screen opens another without naming it. The screens live in play/,
// minigames/ and menus/, which never include each other; the game's top layer
// builds them all and hands this to each screen it builds.
class Navigator {
public:
    // What the results screen shows.
    static constexpr int PLAYER_TOTALS = 0;
    static constexpr int SCENE_RESULTS = 1;
    static constexpr int FOCUS_RESULTS = 2;

    virtual ~Navigator() = default;

    // The results screen over the current one; scene, when there is one, hears
    // when it closes. statistics must outlive the screen.
    virtual void showResults(const Statistics& statistics, int kind, PlayedScene* scene) = 0;
    // The pause menu over the scene, with the scene's running statistics (null:
    // none); kind FOCUS_RESULTS shows only the scene's time. Nothing while a
    // pause menu is open already.
    virtual void openPause(PlayedScene& scene, const Statistics* running, int kind = SCENE_RESULTS) = 0;
    // Shows what the catalogue says comes next in the way being played (normal,
    // time fight, quick play). False when nothing comes: the modes are then
    // cleared and the caller goes back to the main menu. With replaceTop the
    // next step takes the place of the screen on top, which stays when nothing
    // comes.
    virtual bool startNextStep(bool replaceTop = false) = 0;
    // Over the current screen; firstRun is the form that insists on a profile.
    virtual void openProfileMenu(bool firstRun) = 0;
    // One minigame by type (0..7); variant is the comic book's story, 0 for
    // the others. False when no such screen can be built.
    virtual bool openMinigame(int type, int variant) = 0;
    // Back to the main menu.
    virtual void openMainMenu() = 0;
    // The quit dialog, unless one is open.
    virtual void askToQuit() = 0;
};
