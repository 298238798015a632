#pragma once

#include "progress/Navigator.h"
#include "progress/Statistics.h"

#include <functional>
#include <string>
#include <vector>

// Writes down where a screen asks to go instead of going there: each request
// in `opened`, in order, and the counts the scene tests read. Opening the
// profile menu runs `onProfiles` when set.
struct RecordingNavigator : Navigator {
    void showResults(const Statistics& statistics, int kind, PlayedScene*) override {
        opened.push_back("results");
        ++results;
        lastItemsToFind = statistics.itemsToFind;
        lastKind = kind;
    }
    void openPause(PlayedScene&, const Statistics*, int kind) override {
        opened.push_back("pause");
        ++pauses;
        lastPauseKind = kind;
    }
    bool startNextStep(bool) override {
        opened.push_back("next");
        ++nextSteps;
        return false;
    }
    void openProfileMenu(bool firstRun) override {
        opened.push_back(firstRun ? "profiles first run" : "profiles");
        if (onProfiles) onProfiles();
    }
    bool openMinigame(int, int) override {
        opened.push_back("minigame");
        return false;
    }
    void openMainMenu() override {
        opened.push_back("main menu");
        ++mainMenus;
    }
    void askToQuit() override { opened.push_back("quit"); }

    std::vector<std::string> opened;
    std::function<void()> onProfiles;
    int results = 0, pauses = 0, nextSteps = 0, mainMenus = 0, lastItemsToFind = -1, lastKind = -1, lastPauseKind = -1;
};
