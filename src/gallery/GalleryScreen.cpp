/*
 * Builds and draws a gallery of the global resource group. survey sorts each global resource row
 * into font, sound or picture entries and marks what is missing or silent; report turns those into
 * printed lines and the bottom status line. createContent then builds the tab strip and each
 * page's tiles; showPage shows and enables only the current page's tiles, and the widgets page is
 * handed to GalleryWidgetsPage. The fonts, layout, pictures and screens pages are drawn each frame
 * from the entries, clipped between PAGE_TOP and PAGE_BOTTOM, with scroll_ moving the fonts page.
 */
#include "gallery/GalleryScreen.h"

#include "engine/GameApp.h"
#include "engine/InputEvents.h"
#include "gallery/GalleryOverlayScreen.h"
#include "gallery/GalleryTile.h"
#include "gallery/GalleryWidgetsPage.h"
#include "gui/WidgetManager.h"
#include "media/AngelFont.h"
#include "media/GLTexture.h"
#include "media/Graphics.h"
#include "media/MixMusic.h"
#include "media/MixSound.h"
#include "media/ResourceManager.h"
#include "media/ResourceTables.h"
#include "media/SDLSoundSystem.h"
#include "platform/ContentResolver.h"
#include "platform/KeyMap.h"

#include <algorithm>
#include <cstdio>

namespace {

// Page content runs between these heights in the 1024 by 768 layout; drawForeground clips to them.
constexpr int PAGE_TOP = 118;
constexpr int PAGE_BOTTOM = 722;
constexpr int MARGIN = 24;
constexpr int LAYOUT_COLUMNS = 5;
// The sample's width on a font card: 1024 - 48 - 28 = 948, the card less a 14-pixel inset on each
// side.
constexpr int SAMPLE_WIDTH = 1024 - 2 * MARGIN - 28;

const Color ALERT(236, 112, 100);
const Color PANEL(30, 38, 58);
const Color PANEL_MISSING(70, 34, 40);

// In page order, so the tab at index p and the number key '1' + p both show page p.
const char* const PAGE_NAMES[GalleryScreen::PAGE_COUNT] = {"Fonts",    "Text layout", "Sounds",
                                                           "Pictures", "Screens",     "Widgets"};

// Sample lines in order of preference; a font shows the first it can draw whole.
const char* const SAMPLES[] = {
    "The quick brown fox jumps over the lazy dog. 0123456789",
    "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG 0123456789",
    "0123456789 +-:/.%",
    "0123456789",
};

const char* const PARAGRAPH =
    "Find the lantern, the old key and the paper boat. Long lines wrap at blanks; a word too wide for its box "
    "keeps a line of its own.";

// Spaces are skipped, so a font without a space glyph can still draw a sample whole; bytes go
// through unsigned char so values above 127 are not negative.
bool drawsWhole(const AngelFont& font, const std::string& text) {
    for (const char c : text)
        if (c != ' ' && !font.data().hasGlyph(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string sampleFor(const AngelFont& font) {
    for (const char* sample : SAMPLES)
        if (drawsWhole(font, sample)) return sample;
    // Whatever the font holds, printable bytes first.
    std::string glyphs;
    // Up to 60 glyphs from byte 33 upward; a font with none there gets an empty sample.
    for (int b = 33; b < 256 && glyphs.size() < 60; ++b)
        if (font.data().hasGlyph(static_cast<unsigned char>(b))) glyphs += static_cast<char>(b);
    return glyphs;
}

// Drops the first prefix the id starts with (rfind at 0 is a starts-with test): "FONT_NAME_INPUT"
// becomes "NAME_INPUT"; other ids are kept whole.
std::string shortId(const char* id) {
    const std::string text = id;
    for (const char* prefix : {"FONT_", "SFX_", "MUSIC_", "DIALOG_"})
        if (text.rfind(prefix, 0) == 0) return text.substr(std::char_traits<char>::length(prefix));
    return text;
}

}  // namespace

GalleryScreen::GalleryScreen() : ScreenBase("Gallery") {}

GalleryScreen::~GalleryScreen() = default;

void GalleryScreen::survey() {
    // Without an app there is no manager, so every font, sound and picture comes out missing.
    ResourceManager* global = app() ? app()->resourceManager() : nullptr;
    for (const ResourceRow& row : resourceRows(ResourceGroupId::GLOBAL)) {
        const bool fileThere = app() && app()->resolver().exists(row.path);
        switch (row.kind) {
        case ResourceKind::FONT: {
            auto* font = global ? dynamic_cast<AngelFont*>(global->getFont(row.id)) : nullptr;
            // A font counts as missing when it is not an AngelFont or is empty, so later code may
            // use font whenever missing is false.
            fonts_.push_back({&row, font, !font || font->isEmpty()});
            break;
        }
        case ResourceKind::SOUND: {
            auto* sound = global ? global->getSound(row.id) : nullptr;
            auto* mix = dynamic_cast<MixSound*>(sound);
            // Missing means the file is not there; silent means the file is there but no loaded
            // MixSound came of it. Music below follows the same rule.
            sounds_.push_back({&row, sound, nullptr, !fileThere, fileThere && !(mix && mix->isLoaded()), nullptr});
            break;
        }
        case ResourceKind::MUSIC: {
            auto* music = global ? global->getMusic(row.id) : nullptr;
            auto* mix = dynamic_cast<MixMusic*>(music);
            sounds_.push_back({&row, nullptr, music, !fileThere, fileThere && !(mix && mix->isLoaded()), nullptr});
            break;
        }
        case ResourceKind::TEXTURE: {
            Texture* texture = global ? global->getTexture(row.id) : nullptr;
            auto* gl = dynamic_cast<GLTexture*>(texture);
            // A picture is missing when there is no texture or the GL texture is a placeholder.
            pictures_.push_back({&row, texture, !texture || (gl && gl->isPlaceholder())});
            break;
        }
        }
    }
    // The gallery's own text: the font that holds the most glyphs.
    int best = 0;
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        if (fonts_[i].missing) continue;
        // Drawing the first sample whole is worth 1000, so a 95-glyph font that draws it (1095)
        // beats a 200-glyph font that does not (200). A font with no glyphs is never chosen,
        // leaving ui_ and layoutFont_ as they were.
        const int glyphs = fonts_[i].font->data().glyphCount() + (drawsWhole(*fonts_[i].font, SAMPLES[0]) ? 1000 : 0);
        if (glyphs > best) {
            best = glyphs;
            ui_ = fonts_[i].font;
            // The layout page starts on the first font chosen, moving only to a later font that
            // draws the whole sample.
            if (layoutFont_ < 0 || glyphs >= 1000) layoutFont_ = static_cast<int>(i);
        }
    }
    if (global) {
        hoverSound_ = global->getSound("SFX_MAIN_BTN_HOVER");
        clickSound_ = global->getSound("SFX_MAIN_BTN_CLICK");
    }
}

std::vector<std::string> GalleryScreen::report() const {
    std::vector<std::string> lines;
    int fontsFound = 0, soundsFound = 0, musicFound = 0, musicCount = 0, picturesFound = 0;
    for (const FontEntry& e : fonts_) {
        if (e.missing) lines.push_back(std::string("gallery: missing font ") + e.row->id + " " + e.row->path);
        else ++fontsFound;
    }
    for (const SoundEntry& e : sounds_) {
        const bool isMusic = e.row->kind == ResourceKind::MUSIC;
        musicCount += isMusic ? 1 : 0;
        if (e.missing)
            lines.push_back(std::string("gallery: missing ") + (isMusic ? "music " : "sound ") + e.row->id + " " +
                            e.row->path);
        else if (isMusic) ++musicFound;
        else ++soundsFound;
    }
    for (const PictureEntry& e : pictures_) {
        if (e.missing) lines.push_back(std::string("gallery: missing picture ") + e.row->id + " " + e.row->path);
        else ++picturesFound;
    }
    char summary[200];
    std::snprintf(summary, sizeof summary,
                  "gallery: fonts %d of %zu, sounds %d of %zu, music %d of %d, pictures %d of %zu%s", fontsFound,
                  fonts_.size(), soundsFound, sounds_.size() - musicCount, musicFound, musicCount, picturesFound,
                  pictures_.size(), SDLSoundSystem::audioOpen() ? "" : " (no audio device: silent)");
    // The summary always comes last; drawForeground relies on that.
    lines.push_back(summary);
    return lines;
}

void GalleryScreen::createContent() {
    survey();
    for (const std::string& line : report()) std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    // The tabs come first because showPage highlights them, and showPage runs last so only the
    // fonts page's tiles stay visible.
    buildTabs();
    buildLayoutPage();
    buildSoundsPage();
    buildScreensPage();
    widgetsPage_ = std::make_unique<GalleryWidgetsPage>(*this, ui_, hoverSound_, clickSound_);
    widgetsPage_->build();
    showPage(PAGE_FONTS);
}

GalleryTile* GalleryScreen::addTile(int page, WidgetRect rect, const std::string& caption,
                                    std::function<void()> onClick) {
    auto made = std::make_unique<GalleryTile>(rect, caption, ui_, std::move(onClick));
    made->setSounds(hoverSound_, clickSound_);
    GalleryTile* tile = add(std::move(made));
    // A page of -1 keeps the tile out of every page list, so showPage never hides it; the tabs use
    // this.
    if (page >= 0) pageTiles_[page].push_back(tile);
    return tile;
}

void GalleryScreen::buildTabs() {
    // Six equal tabs with 8-pixel gaps: (1024 - 48 - 40) / 6 = 156 pixels each.
    const int width = (1024 - 2 * MARGIN - (PAGE_COUNT - 1) * 8) / PAGE_COUNT;
    for (int p = 0; p < PAGE_COUNT; ++p) {
        tabs_[p] = addTile(-1, {MARGIN + p * (width + 8), 66, 0, width, 40}, PAGE_NAMES[p], [this, p] { showPage(p); });
        tabs_[p]->setColors(Color(38, 48, 72), Color(240, 196, 92));
    }
}

void GalleryScreen::buildLayoutPage() {
    int shown = 0;
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        if (!fonts_[i].missing) ++shown;
    if (shown == 0) return;
    // Rows of at most five, so the names stay readable.
    const int columns = std::min(shown, LAYOUT_COLUMNS);
    // Seven fonts give 5 columns of min(180, (976 - 24) / 5 = 190) = 180; two fonts give 2
    // columns, also capped at 180.
    const int width = std::min(180, (1024 - 2 * MARGIN - (columns - 1) * 6) / columns);
    int slot = 0;
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        if (fonts_[i].missing) continue;
        const int index = static_cast<int>(i);
        const int x = MARGIN + (slot % columns) * (width + 6), y = PAGE_TOP + (slot / columns) * 36;
        GalleryTile* tile = addTile(PAGE_LAYOUT, {x, y, 0, width, 30}, shortId(fonts_[i].row->id),
                                    [this, index] { layoutFont_ = index; });
        layoutFontTiles_.push_back(tile);
        ++slot;
    }
    // One caption size for the whole row: the size the longest name fits at.
    float scale = 1.0f;
    for (GalleryTile* tile : layoutFontTiles_) scale = std::min(scale, tile->captionFit());
    for (GalleryTile* tile : layoutFontTiles_) tile->setCaptionScale(scale);
}

void GalleryScreen::buildSoundsPage() {
    const int columns = 4;
    const int width = (1024 - 2 * MARGIN - (columns - 1) * 8) / columns;
    const int height = 54;
    int slot = 0;
    for (SoundEntry& entry : sounds_) {
        const int x = MARGIN + (slot % columns) * (width + 8);
        const int y = PAGE_TOP + 34 + (slot / columns) * (height + 8);
        ++slot;
        // sounds_ is filled only by survey, which has already run, so this pointer into the vector
        // stays valid.
        SoundEntry* target = &entry;
        GalleryTile* tile =
            addTile(PAGE_SOUNDS, {x, y, 0, width, height}, entry.row->id, [this, target] { playEntry(*target); });
        // The tile's own click sound would cover the one being tried.
        tile->setSounds(hoverSound_, nullptr);
        const bool isMusic = entry.row->kind == ResourceKind::MUSIC;
        if (entry.missing) {
            tile->setColors(PANEL_MISSING, ALERT);
            const std::string path = entry.row->path;
            // The file name after the last '/'; with no '/', npos + 1 wraps to 0 and the whole
            // path is kept.
            tile->setDetail("missing: " + path.substr(path.rfind('/') + 1), ui_);
        } else if (entry.silent) {
            tile->setColors(Color(48, 52, 60), MUTED);
            tile->setDetail(SDLSoundSystem::audioOpen() ? "cannot be decoded" : "no audio device", ui_);
        } else {
            tile->setColors(isMusic ? Color(70, 52, 104) : Color(40, 70, 104), Color(240, 196, 92));
            tile->setDetail(isMusic ? "music: click to play" : "click to play", ui_);
        }
        entry.tile = tile;
    }
    // The stop tile takes the slot after the last sound.
    const int x = MARGIN + (slot % columns) * (width + 8);
    const int y = PAGE_TOP + 34 + (slot / columns) * (height + 8);
    addTile(PAGE_SOUNDS, {x, y, 0, width, height}, "Stop music", [this] {
        MixMusic::stopMusic();
        playingMusic_ = nullptr;
    });
}

void GalleryScreen::buildScreensPage() {
    // Four tiles with 16-pixel gaps: (976 - 48) / 4 = 232 pixels each.
    const int width = (1024 - 2 * MARGIN - 3 * 16) / 4;
    const struct {
        const char* caption;
        bool fade;
    } kinds[] = {
        {"Screen 1: fades", true}, {"Screen 2: fades", true}, {"Screen 3: fades", true}, {"Screen 4: instant", false}};
    int number = 1;
    for (const auto& kind : kinds) {
        const int x = MARGIN + (number - 1) * (width + 16);
        const bool fade = kind.fade;
        const int n = number;
        GalleryTile* tile = addTile(PAGE_SCREENS, {x, PAGE_TOP + 120, 0, width, 90}, kind.caption,
                                    [this, n, fade] { pushOverlay(n, fade); });
        tile->setDetail(fade ? "500 ms in and out" : "no transition", ui_);
        ++number;
    }
}

void GalleryScreen::pushOverlay(int number, bool fade) {
    // Counted even when there is no app to push the screen onto.
    ++screensPushed_;
    if (app()) app()->showScreen(std::make_unique<GalleryOverlayScreen>(number, fade, ui_, clickSound_));
}

void GalleryScreen::playEntry(SoundEntry& entry) {
    if (entry.sound) entry.sound->playSound();
    if (entry.music) {
        entry.music->playMusic(-1);
        // Remembered so onUpdate lights only this tile: the music-playing test covers whatever
        // music is playing.
        playingMusic_ = entry.music;
    }
}

void GalleryScreen::showPage(int page) {
    // Out-of-range pages are clamped; the scroll restarts at the top on every page change.
    page_ = std::clamp(page, 0, PAGE_COUNT - 1);
    scroll_ = 0;
    for (int p = 0; p < PAGE_COUNT; ++p) {
        tabs_[p]->setHighlighted(p == page_);
        for (GalleryTile* tile : pageTiles_[p]) {
            tile->setVisible(p == page_);
            // Hidden tiles are also disabled so they take no clicks.
            tile->setEnabled(p == page_);
        }
    }
    // Adds the widgets page's controls when it is shown and removes them when it is not.
    if (widgetsPage_) widgetsPage_->setShown(page_ == PAGE_WIDGETS);
}

void GalleryScreen::onUpdate(int) {
    for (SoundEntry& entry : sounds_) {
        if (!entry.tile) continue;
        const bool playing = entry.sound ? entry.sound->isPlaying()
                                         : entry.music && entry.music == playingMusic_ && MixMusic::isMusicPlaying();
        entry.tile->setHighlighted(playing);
    }
    for (std::size_t t = 0; t < layoutFontTiles_.size(); ++t) {
        // Tiles follow the order of the fonts that exist.
        int seen = -1;
        for (std::size_t i = 0; i < fonts_.size(); ++i) {
            if (fonts_[i].missing) continue;
            // Tile t stands for the t-th font that is not missing, so this walk finds that font's
            // index to compare with layoutFont_.
            if (++seen == static_cast<int>(t)) layoutFontTiles_[t]->setHighlighted(static_cast<int>(i) == layoutFont_);
        }
    }
}

void GalleryScreen::onKeyEvent(KeyEvent* event) {
    // Escape quits before the dialog check below, so it works even with a dialog open.
    if (event->type != KeyEvent::KEY_PRESSED) return;
    if (event->key == KeyMap::KEY_ESCAPE) {
        if (app()) app()->requestExit(true);
        return;
    }
    // An open dialog is modal: pages rebuilt under it would come up above it.
    if (widgetsPage_ && widgetsPage_->dialogOpen()) return;
    // A clicked name field on the widgets page takes the keys.
    if (widgetsPage_ && widgetsPage_->takeKey(event)) return;
    switch (event->key) {
    // Adding PAGE_COUNT keeps the value positive: from page 0, (0 + 5) % 6 = 5, the last page.
    case KeyMap::KEY_LEFT: showPage((page_ + PAGE_COUNT - 1) % PAGE_COUNT); break;
    case KeyMap::KEY_RIGHT:
    case KeyMap::KEY_TAB: showPage((page_ + 1) % PAGE_COUNT); break;
    case KeyMap::KEY_UP: scroll_ = std::max(0, scroll_ - 40); break;
    // No upper bound here: drawFontsPage clamps scroll_ to the content when it draws.
    case KeyMap::KEY_DOWN: scroll_ += 40; break;
    default:
        // '1' to '6' jump straight to pages 0 to 5.
        if (event->key >= '1' && event->key < '1' + PAGE_COUNT) showPage(event->key - '1');
        break;
    }
}

void GalleryScreen::onMouseEvent(MouseEvent* event) {
    if (event->type == MouseEvent::MOUSE_WHEEL_UP) scroll_ = std::max(0, scroll_ - 40);
    else if (event->type == MouseEvent::MOUSE_WHEEL_DOWN) scroll_ += 40;
    else ScreenBase::onMouseEvent(event);
}

int GalleryScreen::labelWidth(const std::string& text, int height) {
    if (!ui_ || ui_->getLineHeight() <= 0) return 0;
    // The font is only ever shrunk: a height of 18 with a 36-pixel line gives 0.5, and a height
    // above the line height gives 1.
    const float scale = std::min(1.0f, static_cast<float>(height) / ui_->getLineHeight());
    return static_cast<int>(ui_->getTextWidth(text) * scale);
}

void GalleryScreen::drawLabel(Graphics* g, int x, int y, const std::string& text, Color color, int height) {
    if (!ui_ || ui_->getLineHeight() <= 0) return;
    const float scale = std::min(1.0f, static_cast<float>(height) / ui_->getLineHeight());
    // Pushed and popped so the translate and scale apply to this label alone.
    g->pushMatrix();
    g->translate(static_cast<float>(x), static_cast<float>(y));
    g->scale(scale, scale);
    ui_->drawText(g, 0, 0, text, color);
    g->popMatrix();
}

void GalleryScreen::drawBackground(Graphics* g) {
    // 24 bands of 32 pixels cover all 768 rows, each a step lighter.
    for (int band = 0; band < 24; ++band) {
        const auto shade = static_cast<std::uint8_t>(18 + band);
        g->fillRect(0, band * 32, 1024, 32,
                    Color(shade, static_cast<std::uint8_t>(shade + 4), static_cast<std::uint8_t>(shade + 18)));
    }
    g->fillRect(0, 0, 1024, 58, Color(14, 18, 30));
    g->fillRect(0, 58, 1024, 2, Color(240, 196, 92));
    g->fillRect(0, 730, 1024, 38, Color(14, 18, 30));
    drawLabel(g, MARGIN, 12, "Seekwise content gallery", Color::white(), 36);
    const std::string hint = "Esc quits   Left/Right: pages";
    // Right-aligned by measuring the hint at the height it is drawn.
    drawLabel(g, 1024 - MARGIN - labelWidth(hint, 18), 22, hint, MUTED, 18);
    if (!ui_) {
        // Nothing can write: say it with shapes, and on standard output.
        g->fillRect(MARGIN, 14, 320, 30, ALERT);
        g->fillRect(MARGIN, 736, 976, 26, ALERT);
    }
    if (page_ == PAGE_WIDGETS && widgetsPage_) widgetsPage_->drawPreview(g);
}

void GalleryScreen::drawForeground(Graphics* g) {
    // Page content outside the band between the header and the footer is cut off.
    g->setScissor(0, PAGE_TOP, 1024, PAGE_BOTTOM - PAGE_TOP);
    g->enableScissor(true);
    switch (page_) {
    case PAGE_FONTS: drawFontsPage(g); break;
    case PAGE_LAYOUT: drawLayoutPage(g); break;
    case PAGE_PICTURES: drawPicturesPage(g); break;
    case PAGE_SCREENS: drawScreensPage(g); break;
    case PAGE_WIDGETS:
        if (widgetsPage_) widgetsPage_->draw(g);
        break;
    default: break;
    }
    g->enableScissor(false);
    if (page_ == PAGE_SOUNDS) {
        int missing = 0;
        for (const SoundEntry& e : sounds_) missing += e.missing ? 1 : 0;
        const std::string line =
            SDLSoundSystem::audioOpen()
                ? "Click a tile to play it; it lights up while it sounds. " + std::to_string(missing) + " missing."
                : "No audio device: every sound is silent. " + std::to_string(missing) + " files missing.";
        drawLabel(g, MARGIN, PAGE_TOP + 4, line, MUTED, 20);
    }
    const std::vector<std::string> lines = report();
    // The summary line without its 9-character "gallery: " prefix, in the alert colour when any
    // missing line comes before it.
    drawLabel(g, MARGIN, 738, lines.back().substr(9), lines.size() > 1 ? ALERT : MUTED, 20);
}

int GalleryScreen::fontCardHeight(const FontEntry& entry) const {
    // 40 pixels of heading and padding plus one line height per wrapped line: a 30-pixel font
    // wrapping to 2 lines gives 100.
    if (entry.missing) return 52;
    const std::string wrapped = entry.font->wrapText(sampleFor(*entry.font), SAMPLE_WIDTH);
    return 40 + entry.font->getLineHeight() * static_cast<int>(Font::splitText(wrapped, '\n').size());
}

int GalleryScreen::fontsContentHeight() const {
    int height = 0;
    for (const FontEntry& e : fonts_) height += fontCardHeight(e) + 10;
    return height;
}

void GalleryScreen::drawFontsPage(Graphics* g) {
    const int overflow = fontsContentHeight() - (PAGE_BOTTOM - PAGE_TOP);
    // A 900-pixel list in the 604-pixel page gives an overflow of 296, so scroll_ is held between
    // 0 and 296.
    scroll_ = std::clamp(scroll_, 0, std::max(0, overflow));
    int y = PAGE_TOP - scroll_;
    for (const FontEntry& e : fonts_) {
        const int height = fontCardHeight(e);
        g->fillRect(MARGIN, y, 1024 - 2 * MARGIN, height, e.missing ? PANEL_MISSING : PANEL);
        g->fillRect(MARGIN, y, 4, height, e.missing ? ALERT : Color(240, 196, 92));
        drawLabel(g, MARGIN + 14, y + 6, e.row->id, e.missing ? ALERT : Color(240, 196, 92), 20);
        if (e.missing) {
            drawLabel(g, MARGIN + 14, y + 28, std::string("missing or unreadable: ") + e.row->path, INK, 18);
        } else {
            char facts[160];
            std::snprintf(facts, sizeof facts, "%s   line height %d   %d glyphs", e.row->path, e.font->getLineHeight(),
                          e.font->data().glyphCount());
            const std::string details = facts;
            drawLabel(g, 1024 - MARGIN - 14 - labelWidth(details, 16), y + 8, details, MUTED, 16);
            e.font->drawTextInRect(g, {MARGIN + 14, y + 32, 0, SAMPLE_WIDTH, height - 40}, sampleFor(*e.font),
                                   Color::white(), Font::ALIGN_LEFT, Font::ALIGN_TOP, true);
        }
        // The same 10-pixel gap fontsContentHeight counts, so the overflow matches what is drawn.
        y += height + 10;
    }
    if (overflow > 0) {
        const std::string more = scroll_ < overflow ? "more below: mouse wheel or Down" : "top: mouse wheel or Up";
        const int width = labelWidth(more, 16) + 16;
        g->fillRect(1024 - MARGIN - width, PAGE_BOTTOM - 24, width, 24, Color(14, 18, 30, 220));
        drawLabel(g, 1024 - MARGIN - width + 8, PAGE_BOTTOM - 20, more, Color(240, 196, 92), 16);
    }
}

void GalleryScreen::drawLayoutPage(Graphics* g) {
    if (layoutFont_ < 0) {
        drawLabel(g, MARGIN, PAGE_TOP + 20, "No font to lay text out with.", ALERT, 24);
        return;
    }
    AngelFont* font = fonts_[layoutFont_].font;
    // The row picks the vertical alignment and the column the horizontal, so the nine boxes cover
    // every pairing.
    const int aligns[3][2] = {{Font::ALIGN_LEFT, Font::ALIGN_TOP},
                              {Font::ALIGN_CENTER, Font::ALIGN_CENTER},
                              {Font::ALIGN_RIGHT, Font::ALIGN_BOTTOM}};
    const char* hNames[3] = {"left", "centre", "right"};
    const char* vNames[3] = {"top", "centre", "bottom"};
    const int width = (1024 - 2 * MARGIN - 2 * 16) / 3;
    const int tileRows = (static_cast<int>(layoutFontTiles_.size()) + LAYOUT_COLUMNS - 1) / LAYOUT_COLUMNS;
    const int top = PAGE_TOP + tileRows * 36 + 10;
    // Seven font tiles make 2 tile rows, so top = 118 + 72 + 10 = 200 and each box is (722 - 200)
    // / 3 - 30 = 144 pixels high.
    const int height = (PAGE_BOTTOM - top) / 3 - 30;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int x = MARGIN + column * (width + 16);
            const int y = top + row * (height + 30);
            drawLabel(g, x, y, std::string(hNames[column]) + " / " + vNames[row] + ", wrapped", MUTED, 18);
            const WidgetRect box{x, y + 22, 0, width, height};
            // The box's edges, so alignment can be judged against them; two
            // units wide, so a shrunk window still shows every one.
            g->fillRect(box.x, box.y, box.width, box.height, Color(90, 104, 136));
            g->fillRect(box.x + 2, box.y + 2, box.width - 4, box.height - 4, PANEL);
            const WidgetRect inside{box.x + 10, box.y + 8, 0, box.width - 20, box.height - 16};
            // A font too big for the box is cut at its edges, not spilled over its neighbours.
            g->setScissor(box.x + 2, box.y + 2, box.width - 4, box.height - 4);
            font->drawTextInRect(g, inside, PARAGRAPH, Color::white(), aligns[column][0], aligns[row][1], true);
            // Puts the page's scissor back before the next box.
            g->setScissor(0, PAGE_TOP, 1024, PAGE_BOTTOM - PAGE_TOP);
        }
    }
}

void GalleryScreen::drawPicturesPage(Graphics* g) {
    const int columns = 5;
    const int width = (1024 - 2 * MARGIN - (columns - 1) * 12) / columns;
    const int height = 150;
    int slot = 0;
    for (const PictureEntry& e : pictures_) {
        const int x = MARGIN + (slot % columns) * (width + 12);
        const int y = PAGE_TOP + 10 + (slot / columns) * (height + 60);
        ++slot;
        g->fillRect(x, y, width, height, e.missing ? PANEL_MISSING : PANEL);
        // A texture with no size is left out, which also avoids dividing by zero in the fit below.
        if (e.texture && e.texture->imageWidth() > 0 && e.texture->imageHeight() > 0) {
            // The largest scale that fits inside a 4-pixel border: a 400 by 200 image in 177 by
            // 142 takes min(0.4425, 0.71) and is drawn 177 by 88, centred.
            const float fit = std::min(static_cast<float>(width - 8) / e.texture->imageWidth(),
                                       static_cast<float>(height - 8) / e.texture->imageHeight());
            const int w = static_cast<int>(e.texture->imageWidth() * fit);
            const int h = static_cast<int>(e.texture->imageHeight() * fit);
            g->enableBlending(true);
            g->drawImageStretched(
                x + (width - w) / 2, y + (height - h) / 2, w, h, e.texture,
                Rect(0, 0, static_cast<float>(e.texture->imageWidth()), static_cast<float>(e.texture->imageHeight())),
                Color::white());
        }
        drawLabel(g, x, y + height + 6, shortId(e.row->id), e.missing ? ALERT : INK, 16);
        // By survey's rule an entry that is not missing has a texture, so the size can be read
        // here.
        if (e.missing) drawLabel(g, x, y + height + 26, "missing", ALERT, 16);
        else
            drawLabel(g, x, y + height + 26,
                      std::to_string(e.texture->imageWidth()) + " x " + std::to_string(e.texture->imageHeight()), MUTED,
                      16);
    }
}

void GalleryScreen::drawScreensPage(Graphics* g) {
    drawLabel(g, MARGIN, PAGE_TOP + 10, "Each tile pushes a screen over this one.", INK, 24);
    // Without a UI font only the heading call above runs, and drawLabel draws nothing without one.
    if (ui_)
        ui_->drawTextInRect(
            g, {MARGIN, PAGE_TOP + 44, 0, 1024 - 2 * MARGIN, 60},
            "The gallery below is paused (no input, no updates) but still drawn; the pushed screen fades "
            "in over 500 ms, and fades out before it pops itself. Screens pushed so far: " +
                std::to_string(screensPushed_) + ".",
            MUTED, Font::ALIGN_LEFT, Font::ALIGN_TOP, true);
}
