#pragma once

#include "gui/CheckBoxListener.h"
#include "gui/SimpleTextListListener.h"
#include "gui/SliderListener.h"
#include "gui/TextInputListener.h"
#include "media/WidgetRect.h"

#include <string>

class CustomCheckBox;
class CustomSlider;
class GalleryScreen;
class GalleryWidgetsPage;
class Graphics;
class SimpleTextListWidget;
class TextInputWidget;
struct KeyEvent;

// The widgets page's controls, as the options menu and the profile menu use
// them: a check box, a volume slider, a list of names to select and scroll,
// and a name field with a blinking cursor. The controls come and go with the
// page and keep their state in between; every change is printed
// ("gallery: check box on").
class GalleryControlsPanel : public CheckBoxListener,
                             public SliderListener,
                             public SimpleTextListListener,
                             public TextInputListener {
public:
    // Where the controls sit, for scripts and tests.
    static constexpr WidgetRect PANEL{600, 462, 0, 400, 250};
    static constexpr int CHECK_X = 610, CHECK_Y = 470;
    static constexpr int SLIDER_X = 610, SLIDER_Y = 502;
    // The options menu's slider range: its 264-pixel track reads 0 to 1 from x 6 to 261.
    static constexpr int RANGE_START = 6, RANGE_END = 255;
    static constexpr WidgetRect LIST{614, 538, 0, 192, 102};
    static constexpr WidgetRect SCROLL_UP{820, 538, 0, 170, 28}, SCROLL_DOWN{820, 572, 0, 170, 28};
    static constexpr WidgetRect INPUT{610, 672, 0, 370, 30};
    static constexpr unsigned INPUT_LENGTH = 15;
    static const char* const NAMES[8];

    GalleryControlsPanel(GalleryScreen& screen, GalleryWidgetsPage& page);
    ~GalleryControlsPanel() override;

    // Adds the list's scroll tiles; the controls come and go with setShown.
    void build();
    void setShown(bool shown);
    // The panel's frame and the list's backdrop, under the widgets.
    void drawBackdrop(Graphics* g);
    // What each control holds, beside it.
    void draw(Graphics* g);
    // Keys go to the name field once it has been clicked; true when it took the key.
    bool takeKey(KeyEvent* event);

    void onCheckBoxChanged(int checkBoxId, bool checked) override;
    void onSliderChanged(int sliderId, float value) override;
    void onListSelectionChanged(int listId, int selected) override;
    void onTextChanged(const std::string& text, int inputId) override;

private:
    void createControls();
    void removeControls();
    void note(const std::string& line);

    GalleryScreen& screen_;
    GalleryWidgetsPage& page_;
    // Owned by the screen while shown.
    CustomCheckBox* checkBox_ = nullptr;
    CustomSlider* slider_ = nullptr;
    SimpleTextListWidget* list_ = nullptr;
    TextInputWidget* input_ = nullptr;
    // Kept while the page is away.
    bool checked_ = true;
    float value_ = 0.5f;
    int selected_ = -1;
    int firstVisible_ = 0;
    bool prompt_ = true;  // the field still shows its prompt
};
