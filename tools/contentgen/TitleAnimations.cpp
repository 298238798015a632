// The logo shown before the main menu and the credits roll.
#include "AnimArt.h"
#include "AnimationXml.h"
#include "ArtKit.h"
#include "Captions.h"
#include "Pack.h"
#include "Theme.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

using namespace Theme;

// A dark backdrop for a whole screen: a small soft picture stretched over
// 1024 x 768 (the texture is filtered, so the stretch stays smooth).
constexpr int BACKDROP = 64;
// Read as percentages, 1610 and 1210 stretch the 64-pixel picture to about 1030 x 774, a few
// pixels past each edge of the 1024 x 768 screen, with its top-left set so that it sits centred on
// (512, 384).
const AnimKey BACKDROP_KEY = AnimKey{}.at(512 - BACKDROP / 2.0, 384 - BACKDROP / 2.0).scaled(1610, 1210);

void writeBackdrop(Pack& pack, const std::string& folder) {
    ArtKit::Canvas canvas(BACKDROP, BACKDROP);
    cairo_t* cr = canvas.cr();
    // The inner circle of radius 2 at (32, 26) sits a little above the middle, so the glow lies
    // high. The outer radius of 46 exceeds the half-diagonal of the 64 x 64 canvas (about 45.3),
    // so every corner lies inside the gradient and ends near the darkened ink.
    cairo_pattern_t* light = cairo_pattern_create_radial(32, 26, 2, 32, 32, 46);
    cairo_pattern_add_color_stop_rgb(light, 0, NIGHT.r * 1.3, NIGHT.g * 1.3, NIGHT.b * 1.3);
    cairo_pattern_add_color_stop_rgb(light, 1, INK.r * 0.5, INK.g * 0.5, INK.b * 0.5);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
    AnimArt::write(pack, canvas, folder, "Backdrop.jpg", false);
}

// "Seekwise" rises letter by letter, a magnifier glides over it, a brass rule
// grows beneath and the engine's line appears; then all of it fades to black.
void logo(Pack& pack) {
    const std::string folder = "content/legals/larkspur/";
    writeBackdrop(pack, folder);
    const std::string word = "Seekwise";
    const AnimArt::Type type{FACE_SERIF, true, 120};
    ArtKit::Canvas measure(8, 8);
    const double total = AnimArt::textWidth(measure.cr(), type, word);
    const double ascent = AnimArt::ascent(measure.cr(), type);
    // Centres the whole word on x = 512. For example, a measured width of 600 puts the first
    // letter at x = 212.
    const double left = 512 - total / 2, baseline = 390;
    const int pad = 14;
    const int length = 2800, fadeFrom = 2250;

    AnimationXml anim("SeekwiseLogo", length, false);
    anim.object("Backdrop.jpg")
        .key(0, BACKDROP_KEY.faded(0))
        .key(250, BACKDROP_KEY)
        .key(fadeFrom, BACKDROP_KEY)
        .key(length, BACKDROP_KEY.faded(0));
    // The letters sit side by side at the running sum of their own widths. Each letter is measured
    // alone, so this sum can differ from `total`.
    double advance = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const std::string letter = word.substr(i, 1);
        const double width = AnimArt::textWidth(measure.cr(), type, letter);
        // Each letter gets its own canvas, with `pad` on both sides. The canvas is 1.35 times the
        // type size tall, so 162 pixels for size 120.
        const int w = static_cast<int>(width) + 2 * pad, h = static_cast<int>(type.size * 1.35);
        ArtKit::Canvas canvas(w, h);
        AnimArt::outlinedText(canvas.cr(), type, letter, pad, pad + ascent * 0.9, BRASS_LIGHT, BRASS, 3);
        const std::string file = "Letter" + std::to_string(i + 1) + ".jpg";
        AnimArt::write(pack, canvas, folder, file);
        // The key places the top-left of the canvas. Its drawn baseline, `pad + ascent * 0.9`,
        // lands on y = 390, and the glyph starts at `left + advance`.
        const AnimKey at = AnimKey{}.at(left + advance - pad, baseline - pad - ascent * 0.9).faded(255);
        // The letters start 80 ms apart: the first at 200 ms and the eighth at 760 ms. Each rises
        // from 36 pixels below at 85% scale, overshoots 4 pixels above at start + 260 and settles
        // at start + 360, so the last one settles at 1120.
        const int start = 200 + static_cast<int>(i) * 80;
        anim.object(file)
            .key(0, at.moved(0, 36).scaled(85).faded(0))
            .key(start, at.moved(0, 36).scaled(85).faded(0))
            .key(start + 260, at.moved(0, -4))
            .key(start + 360, at)
            .key(fadeFrom, at)
            .key(length, at.faded(0));
        advance += width;
    }
    {
        // The canvas is 40 pixels wider than the word. It holds a 3-pixel line at y = 4 whose
        // gradient is transparent at both ends and brightest in the middle.
        ArtKit::Canvas rule(static_cast<int>(total) + 40, 12);
        cairo_pattern_t* line = cairo_pattern_create_linear(0, 0, rule.width(), 0);
        cairo_pattern_add_color_stop_rgba(line, 0, BRASS.r, BRASS.g, BRASS.b, 0);
        cairo_pattern_add_color_stop_rgba(line, 0.5, BRASS_LIGHT.r, BRASS_LIGHT.g, BRASS_LIGHT.b, 1);
        cairo_pattern_add_color_stop_rgba(line, 1, BRASS.r, BRASS.g, BRASS.b, 0);
        cairo_set_source(rule.cr(), line);
        cairo_rectangle(rule.cr(), 0, 4, rule.width(), 3);
        cairo_fill(rule.cr());
        cairo_pattern_destroy(line);
        AnimArt::write(pack, rule, folder, "Rule.jpg");
        const AnimKey at = AnimKey{}.at(512 - rule.width() / 2.0, baseline + 30);
        anim.object("Rule.jpg")
            .key(0, at.scaled(0, 100).faded(0))
            .key(900, at.scaled(0, 100).faded(0))
            .key(1400, at)
            .key(fadeFrom, at)
            .key(length, at.faded(0));
    }
    {
        const AnimArt::Type small{FACE, false, 22};
        const std::string line = "on the Larkspur engine";
        // The caption canvas is the measured line plus a 20-pixel margin. The text is centred at
        // half that width with its baseline at 28 of the 40 rows.
        const int w = static_cast<int>(AnimArt::widestText(pack, measure.cr(), small, line)) + 20, h = 40;
        AnimArt::writeCaptioned(pack, folder, "Engine.jpg", w, h, [&](cairo_t* cr) {
            AnimArt::centredText(cr, small, line, w / 2.0, 28, TEXT_LIGHT, PARCHMENT_DARK, 0);
        });
        const AnimKey at = AnimKey{}.at(512 - w / 2.0, baseline + 52);
        anim.object("Engine.jpg")
            .key(0, at.faded(0))
            .key(1200, at.faded(0))
            .key(1650, at)
            .key(fadeFrom, at)
            .key(length, at.faded(0));
    }
    {
        const int size = 150;
        ArtKit::Canvas glass(size, size);
        AnimArt::magnifier(glass.cr(), 58, 58, 40);
        AnimArt::write(pack, glass, folder, "Glass.jpg");
        // The lens centre is drawn at (58, 58) on its canvas. Subtracting 58 puts that centre
        // about halfway up the letters (`ascent * 0.45` above the baseline).
        const double y = baseline - ascent * 0.45 - 58;
        const AnimKey from = AnimKey{}.at(left - 120, y).turned(12);
        const AnimKey to = AnimKey{}.at(left + total - 40, y).turned(-8);
        // The glass appears at 700 ms and glides from 120 pixels left of the word to 40 pixels
        // short of its end between 900 and 1700 ms. It tilts from 12 to -8 on the way and is gone
        // by 1950 ms, before the general fade at 2250.
        anim.object("Glass.jpg")
            .key(0, from.faded(0))
            .key(700, from.faded(0))
            .key(900, from.moved(60, 0).turned(8))
            .key(1700, to)
            .key(1950, to.moved(30, -10).faded(0));
    }
    pack.writeText(folder + "scene.xml", anim.text());
}

// ---- Credits ----
struct CreditLine {
    // Indexes `styles` and `gaps` in `credits`, so it must stay 0, 1 or 2.
    int kind;  // 0 text, 1 heading, 2 title
    std::string text;
};

// Blank lines split blocks, and runs of blanks never make an empty block. Lines starting with "# "
// and a lone "#" are skipped, while "#x" stays text. For example, "= Seekwise", "", "== Art",
// "Ann" gives two blocks: [title] and [heading, text].
std::vector<std::vector<CreditLine>> readCredits(const std::string& source) {
    std::vector<std::vector<CreditLine>> blocks(1);
    std::istringstream in(source);
    std::string line;
    while (std::getline(in, line)) {
        // Strips the carriage return of CRLF line ends so that prefixes and empty-line checks
        // still match.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("# ", 0) == 0 || line == "#") continue;
        if (line.empty()) {
            if (!blocks.back().empty()) blocks.emplace_back();
        } else if (line.rfind("== ", 0) == 0) {
            blocks.back().push_back({1, line.substr(3)});
        } else if (line.rfind("= ", 0) == 0) {
            blocks.back().push_back({2, line.substr(2)});
        } else {
            blocks.back().push_back({0, line});
        }
    }
    // Drops the block opened by trailing blank lines. A source holding only comments and blanks
    // leaves nothing, and the function throws.
    if (blocks.back().empty()) blocks.pop_back();
    if (blocks.empty()) throw std::runtime_error("animations/Credits.txt: no credits");
    return blocks;
}

void credits(Pack& pack) {
    const std::string folder = "content/GUI/Credits/";
    writeBackdrop(pack, folder);
    const auto blocks = readCredits(pack.readSource("animations/Credits.txt"));
    const AnimArt::Type styles[3] = {{FACE, false, 22}, {FACE_SERIF, true, 30}, {FACE_SERIF, true, 64}};
    const double gaps[3] = {32, 46, 84};
    const int width = 900, blockGap = 44;
    const double speed = 72;  // pixels per second

    struct Placed {
        std::string file;
        double y;  // top, relative to the top of the roll
    };
    std::vector<Placed> placed;
    double rollY = 0;
    // The emblem leads the roll.
    {
        ArtKit::Canvas glass(150, 150);
        ArtKit::softGlow(glass.cr(), 70, 70, 70, BRASS_LIGHT, 0.3);
        AnimArt::magnifier(glass.cr(), 62, 62, 40);
        AnimArt::write(pack, glass, folder, "Emblem.jpg");
        placed.push_back({"Emblem.jpg", rollY});
        // The 150-pixel emblem plus a 10-pixel gap comes before the first block.
        rollY += 150 + 10;
    }
    ArtKit::Canvas measure(8, 8);
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        // The block height is 12 at the top, plus one gap per line, plus 12 at the bottom. For
        // example, a title, a heading and two text lines give 12 + 84 + 46 + 32 + 32 + 12 = 218.
        double height = 12;
        for (const CreditLine& line : blocks[b]) height += gaps[line.kind];
        height += 12;
        const std::string file = "Roll" + std::to_string(b + 1) + ".jpg";
        AnimArt::writeCaptioned(pack, folder, file, width, static_cast<int>(height), [&](cairo_t* cr) {
            double y = 12;
            for (const CreditLine& line : blocks[b]) {
                const AnimArt::Type& type = styles[line.kind];
                // The baseline is the line's top plus the ascent of its style. Titles use 0.95 of
                // the ascent.
                const double base = y + AnimArt::ascent(measure.cr(), type) * (line.kind == 2 ? 0.95 : 1.0);
                if (line.kind == 0)
                    AnimArt::centredText(cr, type, line.text, width / 2.0, base, TEXT_LIGHT, PARCHMENT, 0);
                else
                    AnimArt::centredText(cr, type, line.text, width / 2.0, base, BRASS_LIGHT, BRASS,
                                         line.kind == 2 ? 3 : 1.5);
                const std::string shown = Captions::translate(line.text);
                Captions::fitted(shown, type.size, type.size, AnimArt::textWidth(measure.cr(), type, shown),
                                 width - 40);
                y += gaps[line.kind];
            }
        });
        placed.push_back({file, rollY});
        // `rollY` ends as the full roll height, including a 44-pixel gap after the last block.
        rollY += height + blockGap;
    }
    // Every block travels from below the screen until the last has left the top.
    const double travel = 768 + rollY;
    // The duration is set so that every block moves at 72 pixels per second. For example, `rollY`
    // = 1000 gives travel 1768 and 24555 ms.
    const int rollMs = static_cast<int>(travel / speed * 1000);
    const int fade = 700, length = rollMs + fade;
    AnimationXml anim("Credits", length, false);
    anim.object("Backdrop.jpg")
        .key(0, BACKDROP_KEY.faded(0))
        .key(fade, BACKDROP_KEY)
        .key(rollMs, BACKDROP_KEY)
        .key(length, BACKDROP_KEY.faded(0));
    for (const Placed& p : placed) {
        // This centres the 150-wide emblem (x = 437) and the 900-wide blocks (x = 62).
        const double x = p.file == "Emblem.jpg" ? 512 - 75 : 512 - width / 2.0;
        // Each picture starts 40 pixels below the screen, offset by its place in the roll. After
        // moving up by travel + 40 it ends at `p.y - rollY`, which for the last block is minus its
        // own height minus 44, above the top edge.
        const AnimKey start = AnimKey{}.at(x, 768 + 40 + p.y);
        // Gone above the screen by now; faded too, as the finished roll stays drawn.
        anim.object(p.file)
            .key(0, start)
            .key(rollMs, start.moved(0, -travel - 40))
            .key(length, start.moved(0, -travel - 40).faded(0));
    }
    pack.writeText(folder + "CreditsStart.xml", anim.text());
}

// `main` runs generators by this order value and then by name. `--only` keeps those whose name
// starts with the given prefix, such as "title".
static RegisterGenerator registration("title-anims", 40, [](Pack& pack) {
    logo(pack);
    credits(pack);
});

}  // namespace
