#pragma once

#include "anim/ActionListener.h"
#include "gui/Widget.h"
#include "media/Color.h"

#include <memory>
#include <vector>

class Action;
class MgComicBook;
class Texture;

// One piece of the comic page. It pairs with the piece whose minor group is
// its major group; pieces with a group of 0 or less are scenery. A matched
// piece glides to its place in the finished page and then takes no pointer.
class ComicBookObject : public Widget, public ActionListener {
public:
    static constexpr int ACTION_MOVE = 0;
    static constexpr int ACTION_FLASH = 1;
    static constexpr int FLASH_MS = 1000;
    // A glide never takes longer than this, however far a damaged page puts a piece.
    static constexpr int MAX_GLIDE_MS = 10000;

    ComicBookObject(MgComicBook* minigame, Texture* image, int x, int y, int majorGroupID, int minorGroupID);
    ~ComicBookObject() override;

    bool hitTest(int x, int y) override;
    void onMouseEnter() override;
    void onMouseLeave() override;
    void onMouseDown(MouseEvent* event) override;
    void update(int ms, ScreenBase* screen) override;
    void draw(Graphics* g, ScreenBase* screen) override;
    void onActionFinished(int id) override;

    // Glides to (x, y) at one pixel a millisecond; placed when it arrives.
    void moveTo(int x, int y);
    // The hint: a red outline for a second.
    void flash();
    // Matched: from now on neither picked nor hovered nor shown by the hint,
    // though it is still on its way.
    void take();

    // Both group ids above 0.
    bool pickable() const { return majorGroupID_ > 0 && minorGroupID_ > 0; }
    bool belongsWith(const ComicBookObject& other) const { return majorGroupID_ == other.minorGroupID_; }
    bool isSelected() const { return selected_; }
    void setSelected(bool selected) { selected_ = selected; }
    bool isPlaced() const { return placed_; }
    bool isTaken() const { return taken_; }
    bool isOutlined() const { return outlined_; }
    const Color& outlineColour() const { return outlineColour_; }
    int outlineWidth() const { return outlineWidth_; }
    int majorGroupID() const { return majorGroupID_; }
    int minorGroupID() const { return minorGroupID_; }
    int posX() const { return posX_; }
    int posY() const { return posY_; }
    int targetX() const { return targetX_; }
    int targetY() const { return targetY_; }
    // A point of the piece that takes the pointer and no later piece covers;
    // false when there is none.
    bool clickPoint(const std::vector<ComicBookObject*>& above, int& x, int& y);

private:
    // The piece's picture is opaque at (x, y) on the screen.
    bool opaqueAt(int x, int y) const;
    void startAction(std::unique_ptr<Action> action, int id);

    bool selected_ = false;
    bool placed_ = false;
    bool taken_ = false;
    bool outlined_ = false;
    int posX_, posY_;
    int targetX_ = 0, targetY_ = 0;
    int majorGroupID_, minorGroupID_;
    int outlineWidth_ = 1;
    Color outlineColour_ = Color::white();
    Texture* image_;
    std::vector<std::unique_ptr<Action>> actions_;
    MgComicBook* minigame_;
};
