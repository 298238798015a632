#include "FuzzTarget.h"
#include "engine/FileSaveGame.h"
#include "game/MyGameApp.h"
#include "platform/TickSource.h"
#include "progress/DailyBests.h"
#include "progress/ScoreHistory.h"

namespace {

// Only the game identifier is asked of the application.
class IdentifierSource : public GameApp {
public:
    IdentifierSource() : GameApp(std::make_unique<ManualTickSource>(0)) {}
    const char* getGameIdentifier() override { return "LSTD_BW001"; }
    bool init() override { return true; }
    unsigned char translateUnicode(int) override { return 0; }
    void run() override {}
    Point getMousePosition() override { return {}; }
    void setMousePosition(Point) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static IdentifierSource app;
    FileSaveGame store("unused.sav", &app);
    MyGameApp::addSettingEntries(store);
    store.loadBytes(fuzz::text(data, size));
    // The extension entry's records are read on their own terms after the load.
    std::string problem, damaged;
    ScoreHistory::checkStored(&store, problem, damaged);
    DailyBests::checkStored(&store, problem, damaged);
    return 0;
}
