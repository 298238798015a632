// Every label fits the box the game draws it in, measured and wrapped with
// the pack's own fonts exactly as the game lays text out.
#include "BitmapFontFile.h"
#include "Check.h"
#include "engine/EngineConfig.h"
#include "engine/Language.h"
#include "media/LabelKeys.h"
#include "media/LabelManager.h"
#include "media/ResourceTables.h"
#include "media/TextLayout.h"

#include <SDL_image.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int PAGED = -1;  // a box's height: any number of lines, shown a boxful at a time

struct TextBox {
    const char* where;              // the place the text is drawn, for the report
    std::vector<const char*> keys;  // label keys; "A*B" matches every key starting A and ending B
    const char* font;
    int width;
    int height;  // 0: one line only; PAGED: lines without limit
    bool wrap;
    const char* before = "";  // what the code puts around the label
    const char* after = "";
    int maxLength = 0;  // bytes, 0 for no limit
};

// The statistics screen's buttons, in either size of text.
const std::vector<const char*> STATISTICS_BUTTONS = {
    "STATISTICS_LABEL_SCORE",          "STATISTICS_LABEL_SPEED",          "STATISTICS_LABEL_MEMORY",
    "STATISTICS_LABEL_ATTENTION",      "STATISTICS_LABEL_PROBLEMSOLVING", "STATISTICS_LABEL_PLAYTIME",
    "STATISTICS_LABEL_NUMBEROFCLICKS", "STATISTICS_LABEL_OBJECTSFOUND",   "STATISTICS_LABEL_HINTSUSED"};

const std::vector<TextBox>& boxes() {
    // clang-format off
    static const std::vector<TextBox> table = {
        {"the doctor dialog (458 x 120)",
         {"STORY_*", "TUTORIAL_*", "DIALOG_TOO_MUCH_CLICKS", "DIALOG_DOCTOR_*", "MG_*_TUTORIAL_MESSAGE",
          "STATISTICS_TEXT_*"},
         "content/fonts/DialogWindow.fnt", 458, 120, true},
        {"the message dialog (330 x 50)", {"DIALOG_TIME_EXPIRED", "DIALOG_TIME_FIGHT_ENABLED"},
         "content/fonts/DialogWindow.fnt", 330, 50, true},
        {"the question dialog (500 x 50)", {"MG_BASE_SKIP_MESSAGE", "MESSAGE_QUIT"},
         "content/fonts/ItemsFont.fnt", 500, 50, true},
        // Under a line that names the profile (names have 15 characters at most).
        {"the question dialog (500 x 50)", {"MESSAGE_DELETE_PROFILE"}, "content/fonts/ItemsFont.fnt", 500, 50, true,
         "Delete WWWWWWWWWWWWWWW?\n"},
        {"the question dialog (500 x 50)", {"MESSAGE_DELETE_PROFILE_ASK"}, "content/fonts/ItemsFont.fnt", 500, 0,
         false, "", " WWWWWWWWWWWWWWW?"},
        {"the question dialog's caption", {"MG_BASE_SKIP_CAPTION", "MESSAGE_QUIT_CAPTION", "MESSAGE_DELETE_PROFILE_CAPTION"},
         "content/fonts/ItemsFont.fnt", 330, 0, false},
        {"the doctor dialog's caption", {"MG_*_TUTORIAL_CAPTION", "MG_BASE_FINISHED_CAPTION"},
         "content/fonts/DialogWindow.fnt", 300, 0, false},
        // Four lines at most, so that the message stays clear of the caption.
        {"the exercise result (496 x 68)", {"MG_BASE_FINISHED_MESSAGE"}, "content/fonts/DialogWindow.fnt", 496, 68,
         true, "", "\n\nYour score: 400 points"},
        {"the exercise result (496 x 68)", {"MG_BASE_MESSAGE_SCORE"}, "content/fonts/DialogWindow.fnt", 496, 0,
         false, "", "400 points"},
        {"the exercise result (496 x 68)", {"MG_BASE_MESSAGE_POINTS"}, "content/fonts/DialogWindow.fnt", 496, 0,
         false, "Your score: 400"},
        {"the double focus message line (674 x 48)", {"MG_DOUBLEFOCUS_MESSAGE_*"}, "content/fonts/Message.fnt", 674,
         48, true},
        {"the results labels (140 wide)",
         {"STATISTICS_LABEL_SCENE_TIME", "STATISTICS_LABEL_CLICKS_ON_SCENE", "STATISTICS_LABEL_ACCURACY_",
          "STATISTICS_LABEL_HINTS_USED_ON_SCENE", "STATISTICS_LABEL_FOUND_ITEMS", "STATISTICS_LABEL_CLICKS_PER_OBJECT",
          "STATISTICS_LABEL_SCENE_SCORE", "STATISTICS_LABEL_TOTAL_SCORE", "STATISTICS_LABEL_ACCURACY_PER_CLICK",
          "STATISTICS_LABEL_AVERAGE_ACCURACY", "STATISTICS_LABEL_TOTAL_CLICKS"},
         "content/fonts/DialogWindow.fnt", 140, 0, false},
        {"the statistics buttons (140 wide)",
         STATISTICS_BUTTONS,
         "content/fonts/DialogWindow.fnt", 140, 0, false, "", ":"},
        {"the results values (140 wide)", {"STATISTICS_LABEL_SECONDS"}, "content/fonts/DialogWindow.fnt", 140, 0,
         false, "9999 "},
        {"the rising time message", {"LABEL_SECONDS", "LABEL_POINTS"}, "content/fonts/Message.fnt", 200, 0, false,
         "-10 "},
        {"the main menu's welcome line (164 wide)", {"WELCOME"}, "content/fonts/ItemsFont.fnt", 164, 0, false, "",
         ","},
        {"the training and game-mode notes (260 wide)",
         {"GAME_MODE_NOTE_*", "TRAINING_NOTE_*"}, "content/fonts/DialogWindow.fnt", 260, 0, false},
        {"the main menu's branch tip (220 wide)",
         {"STATISTICS_LABEL_MEMORY", "STATISTICS_LABEL_SPEED", "STATISTICS_LABEL_ATTENTION",
          "STATISTICS_LABEL_PROBLEMSOLVING"},
         "content/fonts/ItemsFont.fnt", 220, 0, false, "", ": 99999"},
        {"the name input (360 wide)", {"DIALOG_NAME_INPUT"}, "content/fonts/NameInput.fnt", 360, 0, false, "", "", 15},
        {"the brain games' score plaque (100 wide)", {"MG_BASE_SCORE"}, "content/fonts/ItemsFont.fnt", 100, 0, false},
        {"the comic book's found caption (150 wide)", {"MG_COMICBOOK_ITEMS_FOUND"}, "content/fonts/ItemsFont.fnt", 150, 0,
         false},
        {"the options menu's language caption (110 wide)", {"OPTIONS_LANGUAGE"}, "content/fonts/DialogWindow.fnt", 110,
         0, false},
        // Large text: the same boxes in the larger font; a message taller than its box
        // turns its pages with OK, so only its lines must fit across.
        {"the doctor dialog in large text (458 wide, a boxful a page)",
         {"STORY_*", "TUTORIAL_*", "DIALOG_TOO_MUCH_CLICKS", "DIALOG_DOCTOR_*", "MG_*_TUTORIAL_MESSAGE"},
         "content/fonts/DialogWindowLarge.fnt", 458, PAGED, true},
        {"the message dialog in large text (330 wide, a boxful a page)", {"DIALOG_TIME_EXPIRED", "DIALOG_TIME_FIGHT_ENABLED"},
         "content/fonts/DialogWindowLarge.fnt", 330, PAGED, true},
        {"the doctor dialog's caption in large text", {"MG_*_TUTORIAL_CAPTION"}, "content/fonts/DialogWindowLarge.fnt",
         300, 0, false},
        {"the statistics explanation in large text (458 wide, a boxful a page)", {"STATISTICS_TEXT_*"},
         "content/fonts/DialogWindowLarge.fnt", 458, PAGED, true},
        // The questions in large text: three lines of the larger item font above the buttons.
        {"the question dialog in large text (500 x 78)", {"MG_BASE_SKIP_MESSAGE", "MESSAGE_QUIT"},
         "content/fonts/ItemsFontLarge.fnt", 500, 78, true},
        {"the question dialog in large text (500 x 78)", {"MESSAGE_DELETE_PROFILE"}, "content/fonts/ItemsFontLarge.fnt",
         500, 78, true, "Delete WWWWWWWWWWWWWWW?\n"},
        {"the question dialog in large text (500 x 78)", {"MESSAGE_DELETE_PROFILE_ASK"},
         "content/fonts/ItemsFontLarge.fnt", 500, 0, false, "", " WWWWWWWWWWWWWWW?"},
        {"the question dialog's caption in large text",
         {"MG_BASE_SKIP_CAPTION", "MESSAGE_QUIT_CAPTION", "MESSAGE_DELETE_PROFILE_CAPTION"},
         "content/fonts/ItemsFontLarge.fnt", 330, 0, false},
        // The figures in large text: the results' labels 200 wide, the pause's 145
        // (its values begin 150 px right of them), the values 130.
        {"the results labels in large text (200 wide)",
         {"STATISTICS_LABEL_ACCURACY_PER_CLICK", "STATISTICS_LABEL_AVERAGE_ACCURACY", "STATISTICS_LABEL_TOTAL_CLICKS",
          "STATISTICS_LABEL_SCENE_SCORE", "STATISTICS_LABEL_TOTAL_SCORE"},
         "content/fonts/FiguresLarge.fnt", 200, 0, false},
        {"the pause and results labels in large text (145 wide)",
         {"STATISTICS_LABEL_SCENE_TIME", "STATISTICS_LABEL_CLICKS_ON_SCENE", "STATISTICS_LABEL_ACCURACY_",
          "STATISTICS_LABEL_HINTS_USED_ON_SCENE", "STATISTICS_LABEL_FOUND_ITEMS", "STATISTICS_LABEL_CLICKS_PER_OBJECT"},
         "content/fonts/FiguresLarge.fnt", 145, 0, false},
        {"the statistics buttons in large text (200 wide)",
         STATISTICS_BUTTONS,
         "content/fonts/FiguresLarge.fnt", 200, 0, false, "", ":"},
        {"the name input in large text (360 wide)", {"DIALOG_NAME_INPUT"}, "content/fonts/ItemsFontLarge.fnt", 360, 0,
         false, "", "", 15},
        {"the pause and results values in large text (130 wide)", {"STATISTICS_LABEL_SECONDS"},
         "content/fonts/FiguresLarge.fnt", 130, 0, false, "9999 "},
    };
    // clang-format on
    return table;
}

// Texts the code builds itself (numbers, clocks) and the line heights the
// layouts count on.
struct SampleBox {
    const char* where;
    const char* font;
    const char* sample;  // empty: only the line height is checked
    int width;
    int minLineHeight, maxLineHeight;
};

const SampleBox SAMPLES[] = {
    {"the scene clock's minutes (29 wide)", "content/fonts/NumbersSmall.fnt", "00:", 29, 1, 1000},
    {"the scene clock's seconds (26 wide)", "content/fonts/NumbersSmall.fnt", "59", 26, 1, 1000},
    {"the score box (79 x 18)", "content/fonts/NumbersSmall.fnt", "99999", 79, 1, 18},
    {"the items-left count (32 wide)", "content/fonts/NumbersBig.fnt", "20", 32, 1, 1000},
    {"the keypad buttons (32 wide, text at 8)", "content/Minigames/Calculator.fnt", "8", 24, 1, 30},
    {"the sum grid tiles (64 wide, text at 20)", "content/Minigames/07/SumGrid.fnt", "8", 44, 1, 56},
    // The statistics screen puts its rows 34 px apart, two lines each.
    {"the statistics rows (two lines in 34)", "content/fonts/DialogWindow.fnt", "", 0, 17, 17},
    {"the welcome line (two lines in 46)", "content/fonts/ItemsFont.fnt", "", 0, 1, 23},
    {"the name input (30 high, text at 5)", "content/fonts/NameInput.fnt", "", 0, 1, 25},
    {"the double focus message (two lines in 48)", "content/fonts/Message.fnt", "", 0, 1, 24},
    // Large text pages the doctor's 120 px box: four lines at least on a page.
    {"the doctor dialog in large text (a page in 120)", "content/fonts/DialogWindowLarge.fnt", "", 0, 1, 30},
    {"the item list in large text (a row of 28)", "content/fonts/ItemsFontLarge.fnt", "", 0, 1, 28},
    {"the question dialog in large text (three lines in 78)", "content/fonts/ItemsFontLarge.fnt", "", 0, 1, 26},
    {"the name input in large text (30 high, text at 2)", "content/fonts/ItemsFontLarge.fnt", "", 0, 1, 28},
    {"the profile list in large text (five rows in 140)", "content/fonts/ItemsFontLarge.fnt", "", 0, 1, 28},
    {"the statistics rows in large text (two lines in 34)", "content/fonts/FiguresLarge.fnt", "", 0, 17, 17},
    {"the statistics values in large text (130 wide)", "content/fonts/FiguresLarge.fnt", "9:59:59", 130, 17, 17},
};

void checkSamples(CheckContext& context) {
    for (const SampleBox& box : SAMPLES) {
        const std::string disk = context.find(box.font);
        BitmapFontFile font;
        if (disk.empty() || !font.load(disk, context.resolver().baseFolder())) continue;  // reported with the resources
        const int width = font.metrics().textWidth(box.sample);
        if (width > box.width)
            context.problem(box.font, std::string("\"") + box.sample + "\" is " + std::to_string(width) +
                                          " px wide for " + box.where);
        const int lineHeight = font.metrics().lineHeight();
        if (lineHeight < box.minLineHeight || lineHeight > box.maxLineHeight)
            context.problem(box.font, "line height " + std::to_string(lineHeight) + " does not suit " + box.where);
    }
}

bool matches(const std::string& pattern, const std::string& key) {
    const std::size_t star = pattern.find('*');
    if (star == std::string::npos) return pattern == key;
    const std::string head = pattern.substr(0, star), tail = pattern.substr(star + 1);
    return key.size() >= head.size() + tail.size() && key.compare(0, head.size(), head) == 0 &&
           key.compare(key.size() - tail.size(), tail.size(), tail) == 0;
}

void checkText(CheckContext& context, const std::string& labelsPath, const TextBox& box, const FontData& font,
               const std::string& key, const std::string& label) {
    const std::string text = box.before + label + box.after;
    const std::string subject = "label " + key + " in " + box.where;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte != '\n' && byte != '\r' && !font.hasGlyph(byte)) {
            context.problem(labelsPath, subject + ": byte " + std::to_string(byte) + " has no glyph in " + box.font);
            return;
        }
    }
    if (box.maxLength > 0 && static_cast<int>(label.size()) > box.maxLength)
        context.problem(labelsPath, subject + ": longer than " + std::to_string(box.maxLength) + " characters");
    const auto measure = [&font](const std::string& line) { return font.textWidth(line); };
    const std::vector<std::string> lines =
        TextLayout::splitText(box.wrap ? TextLayout::wrapText(text, box.width, measure) : text, '\n');
    for (const std::string& line : lines) {
        const int width = font.textWidth(line);
        if (width > box.width)
            context.problem(labelsPath, subject + ": \"" + line + "\" is " + std::to_string(width) + " px wide, " +
                                            std::to_string(box.width) + " fit");
    }
    const int height = static_cast<int>(lines.size()) * font.lineHeight();
    if (box.height == 0 && lines.size() > 1) context.problem(labelsPath, subject + ": must be one line");
    else if (box.height > 0 && height > box.height)
        context.problem(labelsPath, subject + ": " + std::to_string(lines.size()) + " lines need " +
                                        std::to_string(height) + " px, " + std::to_string(box.height) + " fit");
}

constexpr const char* ITEMS_FONT = "content/fonts/ItemsFont.fnt";
constexpr const char* ITEMS_FONT_LARGE = "content/fonts/ItemsFontLarge.fnt";

// The item list draws each item's name in upper case, in the item font,
// right-aligned in its row less 12 pixels.
int itemTextWidth(CheckContext& context) {
    int rowWidth = 145;
    for (const ResourceRow& row : resourceRows())
        if (std::string(row.id) == "GAMEGUI_ITEM_BG")
            if (SDL_Surface* picture = IMG_Load(context.find(row.path).c_str())) {
                rowWidth = picture->w;
                SDL_FreeSurface(picture);
            }
    return rowWidth - 12;
}

void checkItemName(CheckContext& context, const FontData& font, int textWidth, const std::string& where,
                   const std::string& subject, const std::string& name, const char* fontPath = ITEMS_FONT) {
    std::string shown = name;
    for (char& c : shown) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (char c : shown)
        if (!font.hasGlyph(static_cast<unsigned char>(c))) {
            context.problem(where, subject + " \"" + shown + "\": byte " +
                                       std::to_string(static_cast<unsigned char>(c)) +
                                       " has no glyph in the item font " + fontPath);
            return;
        }
    const int width = font.textWidth(shown);
    if (width > textWidth)
        context.problem(where, subject + " \"" + shown + "\" is " + std::to_string(width) + " px wide in " + fontPath +
                                   ", the item list row fits " + std::to_string(textWidth));
}

// Every item name a labels file gives ("ITEM_..."), whether or not a scene
// asks for that item today.
void checkTranslatedItemNames(CheckContext& context, const FontData& font, const LabelManager& labels,
                              const std::string& labelsPath, const char* fontPath = ITEMS_FONT) {
    const int textWidth = itemTextWidth(context);
    for (const auto& [key, text] : labels.labels())
        if (key.starts_with("ITEM_"))
            checkItemName(context, font, textWidth, labelsPath, "label " + key + " in the item list", text, fontPath);
}

// The names the scene files give their collectable items, as the configured
// language shows them.
void checkItemNames(CheckContext& context, const FontData& font, const LabelManager& labels,
                    const std::string& labelsPath, const char* fontPath = ITEMS_FONT) {
    const int textWidth = itemTextWidth(context);
    for (const FindableItem& item : findableItems(context)) {
        // A name from the labels is the labels file's to fix, checked with it.
        if (!labels.hasLabel(LabelManager::itemKey(item.name)))
            checkItemName(context, font, textWidth, item.scenePath, "item", item.name, fontPath);
    }
    checkTranslatedItemNames(context, font, labels, labelsPath, fontPath);
}

// Every language's labels file, the configured one first: the configured
// language's is the configured file itself, the others sit beside it.
std::vector<std::string> labelsFiles(const CheckContext& context) {
    EngineConfig config;
    if (!config.load(context.resolver(), "content/config/config.xml") || config.labelsFile().empty()) return {};
    std::vector<std::string> files{config.labelsFile()};
    for (const char* code : Language::CODES)
        if (code != config.language()) files.push_back(Language::labelsPath(config.labelsFile(), code));
    return files;
}

void checkLabels(CheckContext& context, const std::string& labelsPath) {
    if (context.find(labelsPath).empty()) return;  // reported with the configuration or the languages
    LabelManager labels;
    labels.loadLabels(context.resolver(), labelsPath);
    std::map<std::string, std::unique_ptr<BitmapFontFile>> fonts;
    for (const TextBox& box : boxes()) {
        auto& font = fonts[box.font];
        if (!font) {
            font = std::make_unique<BitmapFontFile>();
            const std::string disk = context.find(box.font);
            if (disk.empty() || !font->load(disk, context.resolver().baseFolder()))
                continue;  // reported with the resources
        }
        if (font->metrics().lineHeight() == 0) continue;
        for (const char* pattern : box.keys)
            for (const char* key : labelKeys())
                if (matches(pattern, key) && labels.hasLabel(key))
                    checkText(context, labelsPath, box, font->metrics(), key, labels.getLabel(key));
    }
}

const RegisterCheck registration("text fit", 40, [](CheckContext& context) {
    const std::vector<std::string> files =
        context.find("content/config/config.xml").empty() ? std::vector<std::string>{} : labelsFiles(context);
    for (const std::string& file : files) checkLabels(context, file);
    checkSamples(context);
    // The item names in the list's font and in its large-text font.
    for (const char* fontPath : {ITEMS_FONT, ITEMS_FONT_LARGE}) {
        BitmapFontFile items;
        const std::string itemsFont = context.find(fontPath);
        if (itemsFont.empty() || !items.load(itemsFont, context.resolver().baseFolder())) continue;
        // The scenes' names in the configured language; each other language's own names.
        for (std::size_t i = 0; i < std::max<std::size_t>(files.size(), 1); ++i) {
            LabelManager labels;
            const std::string file = i < files.size() ? files[i] : "";
            if (!file.empty() && !context.find(file).empty()) labels.loadLabels(context.resolver(), file);
            else if (i > 0) continue;
            if (i == 0) checkItemNames(context, items.metrics(), labels, file, fontPath);
            else checkTranslatedItemNames(context, items.metrics(), labels, file, fontPath);
        }
    }
});

}  // namespace
