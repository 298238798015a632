/*
 * Puts a check box, a slider, a name list and a text field on the gallery's widgets page, while
 * the panel's own fields keep their values between showings. setShown creates the controls in the
 * screen when the page appears and removes them when it goes. The panel listens to all four
 * controls: each callback copies the new value into those fields and prints it through note, and
 * draw reads the fields back to label each control. build runs once to request the pictures and
 * fonts and to add the two scroll tiles; takeKey hands keys to the field only while it has focus.
 */
#include "gallery/GalleryControlsPanel.h"

#include "engine/GameApp.h"
#include "engine/InputEvents.h"
#include "gallery/GalleryScreen.h"
#include "gallery/GalleryWidgetsPage.h"
#include "gui/BlinkingVertCursor.h"
#include "gui/CustomCheckBox.h"
#include "gui/CustomSlider.h"
#include "gui/SimpleTextListWidget.h"
#include "gui/TextInputWidget.h"
#include "media/Font.h"
#include "media/Graphics.h"
#include "media/ResourceManager.h"
#include "platform/KeyMap.h"

#include <cstdio>

namespace {

constexpr Color INK = GalleryScreen::INK, MUTED = GalleryScreen::MUTED;
const Color LIST_FACE(24, 30, 46);
const char* const PROMPT = "Click, then type";

}  // namespace

// The list's rows in order, so an index reported by the list indexes this array directly in
// onListSelectionChanged and draw.
const char* const GalleryControlsPanel::NAMES[8] = {"Ann", "Bo", "Cleo", "Dev", "Eli", "Fay", "Gus", "Hal"};

GalleryControlsPanel::GalleryControlsPanel(GalleryScreen& screen, GalleryWidgetsPage& page)
    : screen_(screen), page_(page) {
    // The field starts on the prompt text; prompt_ stays true until the first change, so draw
    // shows "(prompt)" and a length of 0 rather than the prompt's 16 characters.
    lastText_ = PROMPT;
}

GalleryControlsPanel::~GalleryControlsPanel() = default;

// Flushed at once so anything reading standard output sees each change as it happens.
void GalleryControlsPanel::note(const std::string& line) {
    std::printf("gallery: %s\n", line.c_str());
    std::fflush(stdout);
}

void GalleryControlsPanel::build() {
    // The options pictures are the options menu's group, not the global one;
    // they are loaded only where the global group was (a game with a renderer).
    ResourceManager* global = screen_.app() ? screen_.app()->resourceManager() : nullptr;
    if (global && global->textureCount() > 0 && screen_.resourceManager())
        screen_.resourceManager()->registerGroup(ResourceGroupId::OPTIONS);
    for (const char* id :
         {"OPTGUI_CHECKBOX_OFF", "OPTGUI_CHECKBOX_ON", "OPTGUI_BAR_BASE", "OPTGUI_BAR_LEFT", "OPTGUI_BAR_RIGHT"})
        page_.texture(id);
    page_.font("FONT_PLAYER_PROFILE_LIST");
    page_.font("FONT_NAME_INPUT");
    // These tiles go in the widgets page's tile list, so showPage hides them with the page; they
    // test list_ because the list exists only while the page is shown.
    screen_.addTile(GalleryScreen::PAGE_WIDGETS, SCROLL_UP, "Scroll up", [this] {
        if (list_) list_->scrollBy(-1);
    });
    screen_.addTile(GalleryScreen::PAGE_WIDGETS, SCROLL_DOWN, "Scroll down", [this] {
        if (list_) list_->scrollBy(1);
    });
}

void GalleryControlsPanel::setShown(bool shown) {
    if (shown) createControls();
    else removeControls();
}

void GalleryControlsPanel::createControls() {
    // Already shown: a second set would be added and the pointers to the first lost.
    if (checkBox_) return;
    ResourceManager* global = screen_.app() ? screen_.app()->resourceManager() : nullptr;
    Sound* checkSound = global ? global->getSound("SFX_CHECKBOX") : nullptr;
    Sound* typeSound = global ? global->getSound("SFX_TYPING") : nullptr;

    // Each control is built from the kept state (checked_, value_, firstVisible_, selected_,
    // lastText_, prompt_), so it comes back as it was left.
    auto checkBox = std::make_unique<CustomCheckBox>(this, 1, page_.texture("OPTGUI_CHECKBOX_OFF"),
                                                     page_.texture("OPTGUI_CHECKBOX_ON"), checked_);
    checkBox->setPosition(CHECK_X, CHECK_Y);
    checkBox->setClickSound(checkSound);
    checkBox_ = screen_.add(std::move(checkBox));

    auto slider = std::make_unique<CustomSlider>(this, 2, page_.texture("OPTGUI_BAR_BASE"),
                                                 page_.texture("OPTGUI_BAR_RIGHT"), false);
    slider->setPosition(SLIDER_X, SLIDER_Y);
    slider->setKnobOffset(0, 0);
    slider->setRange(RANGE_START, RANGE_END);
    slider->setFill(page_.texture("OPTGUI_BAR_LEFT"), 6, 2);
    slider->setValue(value_);
    slider_ = screen_.add(std::move(slider));

    auto list = std::make_unique<SimpleTextListWidget>(this, 3, page_.font("FONT_PLAYER_PROFILE_LIST"), LIST.width,
                                                       LIST.height);
    list->setPosition(LIST.x, LIST.y);
    list->setHighlight(Color(174, 174, 174, 127));
    for (const char* name : NAMES) list->add(name);
    list->scrollBy(firstVisible_);
    list_ = screen_.add(std::move(list));
    // Selecting reports the same index back to onListSelectionChanged, which ignores it, so
    // restoring prints nothing.
    if (selected_ >= 0) list_->select(selected_);

    auto input =
        std::make_unique<TextInputWidget>(this, 4, page_.font("FONT_NAME_INPUT"), INPUT_LENGTH, lastText_, prompt_);
    input->setBounds(INPUT.x, INPUT.y, INPUT.width, INPUT.height);
    input->setBackgroundColour(GalleryScreen::FACE);
    input->setTextColour(INK);
    input->setTextOffset(10, 4);
    input->setTypeSound(typeSound);
    input->setCursor(std::make_unique<BlinkingVertCursor>(2, 500, Color(200, 200, 200, 200)));
    input_ = screen_.add(std::move(input));
}

void GalleryControlsPanel::removeControls() {
    // Read back before removal: no callback reports the scroll position, so this is the only way
    // to keep it.
    if (list_) firstVisible_ = list_->firstVisible();
    for (Widget* control : {static_cast<Widget*>(checkBox_), static_cast<Widget*>(slider_), static_cast<Widget*>(list_),
                            static_cast<Widget*>(input_)})
        screen_.removeWidgetSafely(control);
    // Cleared so createControls' guard and the scroll tiles see the page as hidden.
    checkBox_ = nullptr;
    slider_ = nullptr;
    list_ = nullptr;
    input_ = nullptr;
}

bool GalleryControlsPanel::takeKey(KeyEvent* event) {
    if (!input_ || !input_->isFocused()) return false;
    // Return only prints what the field holds and is not passed on; every other key, press or
    // release, goes to the field and counts as taken.
    if (event->type == KeyEvent::KEY_PRESSED && event->key == KeyMap::KEY_RETURN)
        note("text input returned \"" + input_->text() + "\"");
    else input_->onKey(event);
    return true;
}

void GalleryControlsPanel::onCheckBoxChanged(int /*checkBoxId*/, bool checked) {
    checked_ = checked;
    note(checked ? "check box on" : "check box off");
}

void GalleryControlsPanel::onSliderChanged(int /*sliderId*/, float value) { value_ = value; }

void GalleryControlsPanel::onListSelectionChanged(int /*listId*/, int selected) {
    // Restoring the selection when the page comes back is not news.
    if (selected == selected_) return;
    selected_ = selected;
    // A selection of -1 prints with no name; other values index NAMES.
    note("list selected " + std::to_string(selected) + (selected >= 0 ? std::string(" ") + NAMES[selected] : ""));
}

void GalleryControlsPanel::onTextChanged(const std::string& text, int /*inputId*/) {
    // The first edit ends the prompt, so draw reports the text and its length from here on.
    prompt_ = false;
    note("text input \"" + text + "\"");
}

void GalleryControlsPanel::drawBackdrop(Graphics* g) {
    // A 2-pixel frame around the panel, then the panel face, then a face 4 pixels wider on each
    // side of the list.
    g->fillRect(PANEL.x - 2, PANEL.y - 2, PANEL.width + 4, PANEL.height + 4, GalleryScreen::FRAME);
    g->fillRect(PANEL.x, PANEL.y, PANEL.width, PANEL.height, GalleryScreen::BACKDROP);
    g->fillRect(LIST.x - 4, LIST.y - 4, LIST.width + 8, LIST.height + 8, LIST_FACE);
}

void GalleryControlsPanel::draw(Graphics* g) {
    screen_.drawLabel(g, CHECK_X + 32, CHECK_Y + 2, checked_ ? "Check box: on" : "Check box: off", INK, 18);
    char value[32];
    // The slider's value with two decimals, so the default 0.5 reads "Slider 0.50".
    std::snprintf(value, sizeof value, "%.2f", static_cast<double>(value_));
    screen_.drawLabel(g, SLIDER_X + 276, SLIDER_Y + 2, std::string("Slider ") + value, INK, 18);
    const std::string selection = selected_ >= 0 ? std::string(NAMES[selected_]) : std::string("none");
    screen_.drawLabel(g, SCROLL_DOWN.x, SCROLL_DOWN.y + 40, "Selected: " + selection, INK, 18);
    const std::string text = prompt_ ? std::string("(prompt)") : "\"" + lastText_ + "\"";
    screen_.drawLabel(g, INPUT.x, INPUT.y - 24,
                      "Text " + text + ", " + std::to_string(prompt_ ? 0 : lastText_.size()) + " of " +
                          std::to_string(INPUT_LENGTH) + "; Return to print",
                      MUTED, 16);
}
