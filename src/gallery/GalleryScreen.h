#pragma once

#include "gui/ScreenBase.h"
#include "media/Color.h"
#include "media/WidgetRect.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AngelFont;
class Font;
class GalleryTile;
class GalleryWidgetsPage;
class Music;
class Sound;
class Texture;
struct ResourceRow;

// The content gallery (`seekwise --gallery`): every font of the global group
// with sample text, wrapped and aligned text in boxes, every sound and music
// track to play, the dialog pictures, screens pushed and popped with
// fades, and the buttons, controls, dialogs and animations of the content. Works with whatever content exists and names what is missing, on
// screen and on standard output.
class GalleryScreen : public ScreenBase {
public:
    enum Page { PAGE_FONTS, PAGE_LAYOUT, PAGE_SOUNDS, PAGE_PICTURES, PAGE_SCREENS, PAGE_WIDGETS, PAGE_COUNT };
    // The gallery's own colours, shared by its pages.
    static constexpr Color INK{236, 240, 248}, MUTED{150, 162, 186}, FACE{38, 48, 72}, BACKDROP{10, 12, 20},
        FRAME{90, 104, 136};

    GalleryScreen();
    ~GalleryScreen() override;

    // The global group is the application's; the widgets page adds the options
    // menu's pictures to this screen's own manager when it is built.
    void registerResources() override {}
    void createContent() override;
    void onUpdate(int ms) override;
    void drawBackground(Graphics* g) override;
    void drawForeground(Graphics* g) override;
    void onKeyEvent(KeyEvent* event) override;
    void onMouseEvent(MouseEvent* event) override;

    void showPage(int page);
    int page() const { return page_; }
    // One line per missing file of the global group, then a summary line.
    std::vector<std::string> report() const;

    // A page's tile (page -1: always shown), with the menu button sounds.
    GalleryTile* addTile(int page, WidgetRect rect, const std::string& caption, std::function<void()> onClick);
    // UI text in the gallery's own font, shrunk to at most `height` pixels.
    void drawLabel(Graphics* g, int x, int y, const std::string& text, Color color, int height);
    GalleryWidgetsPage* widgetsPage() const { return widgetsPage_.get(); }

private:
    struct FontEntry {
        const ResourceRow* row;
        AngelFont* font;
        bool missing;
    };
    struct SoundEntry {
        const ResourceRow* row;
        Sound* sound;
        Music* music;
        bool missing;
        bool silent;  // the file is there but cannot play (no audio device)
        GalleryTile* tile;
    };
    struct PictureEntry {
        const ResourceRow* row;
        Texture* texture;
        bool missing;
    };

    void survey();
    void buildTabs();
    void buildLayoutPage();
    void buildSoundsPage();
    void buildScreensPage();
    void pushOverlay(int number, bool fade);
    void playEntry(SoundEntry& entry);

    void drawFontsPage(Graphics* g);
    void drawLayoutPage(Graphics* g);
    void drawPicturesPage(Graphics* g);
    void drawScreensPage(Graphics* g);
    int labelWidth(const std::string& text, int height);
    int fontCardHeight(const FontEntry& entry) const;
    int fontsContentHeight() const;

    Font* ui_ = nullptr;  // the most complete font found, or none
    Sound* hoverSound_ = nullptr;
    Sound* clickSound_ = nullptr;
    std::vector<FontEntry> fonts_;
    std::vector<SoundEntry> sounds_;
    std::vector<PictureEntry> pictures_;
    std::vector<GalleryTile*> pageTiles_[PAGE_COUNT];
    GalleryTile* tabs_[PAGE_COUNT] = {};
    std::vector<GalleryTile*> layoutFontTiles_;
    int page_ = PAGE_FONTS;
    int scroll_ = 0;
    int layoutFont_ = -1;  // index into fonts_
    Music* playingMusic_ = nullptr;
    int screensPushed_ = 0;
    std::unique_ptr<GalleryWidgetsPage> widgetsPage_;
};
