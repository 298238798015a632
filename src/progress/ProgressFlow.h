#pragma once

#include <memory>
#include <string>

class GameState;
class ProfileContainer;
class SceneCatalogue;

// What the menus and the application do with the profiles and the catalogue
// together. Each start returns the screen to show, or null: then nothing
// changed, in the profile or the catalogue's position. With profiles but none current,
// the starts that need a profile do nothing.
class ProgressFlow {
public:
    // The main menu's command codes.
    static constexpr int QUICK_PLAY = 1;
    static constexpr int NEW_GAME = 55;
    static constexpr int CONTINUE = 56;
    static constexpr int TIME_FIGHT = 57;
    static constexpr int DAILY_SCENE = 58;

    ProgressFlow(ProfileContainer& profiles, SceneCatalogue& catalogue);

    // One of the codes above; null for any other.
    std::unique_ptr<GameState> start(int command);
    // Clears the current profile's scene state and statistics (not its play
    // time), marks the game started, and starts at the first entry.
    std::unique_ptr<GameState> newGame();
    std::unique_ptr<GameState> continueGame();
    // Only once the current profile has unlocked it.
    std::unique_ptr<GameState> timeFight();
    // Needs no profile.
    std::unique_ptr<GameState> quickPlay();
    // Today's scene (PlayDate); the catalogue's place is left as it is.
    std::unique_ptr<GameState> dailyScene();

    // A new current profile with a fresh position. False for an empty name.
    bool createProfile(const std::string& name);
    // Makes the profile current and puts the catalogue where it left off;
    // an index outside the list does nothing.
    void selectProfile(int index);
    // An empty name leaves the profile as it was.
    void renameProfile(int index, const std::string& name);

    // Start-up: the catalogue where the current profile left it.
    void restoreCurrent();
    // Before the store is saved: the current profile keeps the catalogue
    // position, except in quick play and time fight, which never move it, and
    // with an empty catalogue (a file that did not load), which has none.
    void storeCurrent();

private:
    ProfileContainer& profiles_;
    SceneCatalogue& catalogue_;
};
