// In-scene feedback: the click hit and miss, the distraction mechanic's cover
// and reveal, and the memory mechanic's "Ready" countdown.
#include "AnimArt.h"
#include "AnimationXml.h"
#include "ArtKit.h"
#include "Captions.h"
#include "Pack.h"
#include "Theme.h"

#include <cmath>

namespace {

using namespace Theme;

// Both click animations are placed 100 pixels left of and above the point they
// mark, so their centre is (100, 100).
constexpr double CLICK_CENTRE = 100;

// Returns a key whose top-left corner puts a square picture of the given side centred on (cx, cy).
// For example, the 128 px hit ring centred on (100, 100) starts at (36, 36).
AnimKey centredAt(double cx, double cy, int size) { return AnimKey{}.at(cx - size / 2.0, cy - size / 2.0); }

void sceneHit(Pack& pack, const std::string& folder) {
    // Canvas sides in pixels for the expanding ring, the star burst and each flying sparkle. They
    // also size the keys below, so a picture and its placement change together.
    const int ring = 128, burst = 176, spark = 40;
    {
        ArtKit::Canvas canvas(ring, ring);
        cairo_t* cr = canvas.cr();
        ArtKit::softGlow(cr, ring / 2.0, ring / 2.0, ring / 2.0, BRASS_LIGHT, 0.35);
        // Radius 54 keeps the 5 px stroke 10 px inside the 128 px canvas, so the ring is not
        // clipped at the edge.
        cairo_arc(cr, ring / 2.0, ring / 2.0, ring / 2.0 - 10, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.95);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        AnimArt::write(pack, canvas, folder, "HitRing.jpg");
    }
    {
        ArtKit::Canvas canvas(burst, burst);
        cairo_t* cr = canvas.cr();
        const double c = burst / 2.0;
        // Twelve rays 30 degrees apart, each a thin triangle from radius 18 to its tip. Even rays
        // reach c - 4 = 84 px and odd ones 0.62 × 88 ≈ 54.6 px. All twelve paths are filled
        // together at once below.
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            const double length = (i % 2 == 0) ? c - 4 : c * 0.62;
            cairo_move_to(cr, c + std::cos(a - 0.09) * 18, c + std::sin(a - 0.09) * 18);
            cairo_line_to(cr, c + std::cos(a) * length, c + std::sin(a) * length);
            cairo_line_to(cr, c + std::cos(a + 0.09) * 18, c + std::sin(a + 0.09) * 18);
            cairo_close_path(cr);
        }
        // The gradient runs from radius 10 out to the canvas edge. It is near-white at the centre,
        // light brass at 60 % and fully transparent brass at the rim, so the long ray tips fade
        // out.
        cairo_pattern_t* rays = cairo_pattern_create_radial(c, c, 10, c, c, c);
        cairo_pattern_add_color_stop_rgba(rays, 0, 1, 1, 0.9, 1);
        cairo_pattern_add_color_stop_rgba(rays, 0.6, BRASS_LIGHT.r, BRASS_LIGHT.g, BRASS_LIGHT.b, 0.8);
        cairo_pattern_add_color_stop_rgba(rays, 1, BRASS.r, BRASS.g, BRASS.b, 0);
        cairo_set_source(cr, rays);
        cairo_fill(cr);
        cairo_pattern_destroy(rays);
        ArtKit::softGlow(cr, c, c, 34, {1, 1, 0.9}, 0.9);
        AnimArt::write(pack, canvas, folder, "HitBurst.jpg");
    }
    {
        ArtKit::Canvas canvas(spark, spark);
        AnimArt::sparkle(canvas.cr(), spark / 2.0, spark / 2.0, spark / 2.0, BRASS_LIGHT);
        AnimArt::write(pack, canvas, folder, "Sparkle.jpg");
    }
    // The animation length of 760 covers the latest key, the first sparkle's end at 700.
    AnimationXml hit("SceneHit", 760, false);
    const AnimKey r = centredAt(CLICK_CENTRE, CLICK_CENTRE, ring);
    // The ring grows from 20 to 150 while fading to nothing by 520.
    hit.object("HitRing.jpg").key(0, r.scaled(20)).key(520, r.scaled(150).faded(0));
    const AnimKey b = centredAt(CLICK_CENTRE, CLICK_CENTRE, burst);
    hit.object("HitBurst.jpg")
        .key(0, b.scaled(30).faded(0))
        .key(140, b.scaled(95))
        .key(620, b.scaled(125).turned(-40).faded(0));
    // Seven sparkles, 360/7 degrees apart, starting straight up (screen y grows downward). Their
    // flight distance alternates between 78 and 92 px.
    for (int i = 0; i < 7; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 7;
        const double distance = 78 + (i % 2) * 14;
        const AnimKey from = centredAt(CLICK_CENTRE, CLICK_CENTRE, spark).scaled(60);
        const AnimKey to = from.moved(std::cos(a) * distance, std::sin(a) * distance);
        // Each sparkle first jumps 12 px outward and grows to 110. It ends shrunk to 35, turned 90
        // and faded. End times are staggered 700, 680, ..., 580, so the sparkles vanish one after
        // another.
        hit.object("Sparkle.jpg")
            .key(0, from.faded(0))
            .key(60, from.moved(std::cos(a) * 12, std::sin(a) * 12).scaled(110))
            .key(700 - i * 20, to.scaled(35).turned(90).faded(0));
    }
    pack.writeText(folder + "SceneHit.xml", hit.text());
}

void sceneMiss(Pack& pack, const std::string& folder) {
    const int cross = 76, puff = 132;
    {
        ArtKit::Canvas canvas(cross, cross);
        cairo_t* cr = canvas.cr();
        const double c = cross / 2.0, arm = 22;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The same X is stroked three times, widest first: a 19 px white rim, 14 px ink and a 9 px
        // red core. Each stroke consumes the path, which is why it is rebuilt on every pass.
        for (int pass = 0; pass < 3; ++pass) {
            cairo_move_to(cr, c - arm, c - arm);
            cairo_line_to(cr, c + arm, c + arm);
            cairo_move_to(cr, c + arm, c - arm);
            cairo_line_to(cr, c - arm, c + arm);
            if (pass == 0) cairo_set_source_rgba(cr, 1, 1, 1, 0.95), cairo_set_line_width(cr, 19);
            else if (pass == 1) setColor(cr, INK), cairo_set_line_width(cr, 14);
            else setColor(cr, BAD), cairo_set_line_width(cr, 9);
            cairo_stroke(cr);
        }
        AnimArt::write(pack, canvas, folder, "MissCross.jpg");
    }
    {
        ArtKit::Canvas canvas(puff, puff);
        cairo_t* cr = canvas.cr();
        // Radius 58 leaves an 8 px margin for the 6 px stroke on the 132 px canvas.
        cairo_arc(cr, puff / 2.0, puff / 2.0, puff / 2.0 - 8, 0, 2 * M_PI);
        setColor(cr, BAD, 0.8);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        AnimArt::write(pack, canvas, folder, "MissRing.jpg");
    }
    AnimationXml miss("SceneMiss", 560, false);
    const AnimKey ring = centredAt(CLICK_CENTRE, CLICK_CENTRE, puff);
    miss.object("MissRing.jpg").key(0, ring.scaled(35).faded(200)).key(420, ring.scaled(130).faded(0));
    const AnimKey x = centredAt(CLICK_CENTRE, CLICK_CENTRE, cross);
    // The cross pops to 118, then wobbles: turned 14, turned -10, then back to 0. Those keys use
    // the unscaled key, so its size returns to 100 from 180 on. It shrinks to 85 and fades out at
    // 560, the animation's end.
    miss.object("MissCross.jpg")
        .key(0, x.scaled(40).faded(0))
        .key(110, x.scaled(118))
        .key(180, x.turned(14))
        .key(250, x.turned(-10))
        .key(320, x.turned(0))
        .key(560, x.scaled(85).faded(0));
    pack.writeText(folder + "SceneMiss.xml", miss.text());
}

// A whole-screen veil: a small plain picture stretched over 1024 x 768.
constexpr int VEIL = 16;
// Read as percent, the 16 px square becomes 1056 × 800, just over 1024 × 768. It is centred on the
// screen middle (512, 384).
const AnimKey SCREEN_VEIL = AnimKey{}.at(512 - VEIL / 2.0, 384 - VEIL / 2.0).scaled(6600, 5000);

void writeVeil(Pack& pack, const std::string& folder, const std::string& file, Rgb color) {
    ArtKit::Canvas veil(VEIL, VEIL);
    setColor(veil.cr(), color);
    cairo_paint(veil.cr());
    AnimArt::write(pack, veil, folder, file, false);
}

// The distraction mechanic covers the scene, flips it behind the cover and
// reveals it again.
void distractionFades(Pack& pack) {
    const std::string folder = "content/GUI/InGame/Anims/";
    writeVeil(pack, folder, "Veil.jpg", NIGHT);
    // Side of the mirror sign picture. The sign is centred on (512, 384) below, the middle of the
    // screen.
    const int size = 220;
    {
        ArtKit::Canvas canvas(size, size);
        cairo_t* cr = canvas.cr();
        const double c = size / 2.0;
        ArtKit::softGlow(cr, c, c, c, TEAL_LIGHT, 0.5);
        // Mirror axis.
        const double dashes[] = {8, 6};
        cairo_set_dash(cr, dashes, 2, 0);
        cairo_move_to(cr, c, 30);
        cairo_line_to(cr, c, size - 30);
        setColor(cr, TEXT_LIGHT, 0.8);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // Clears the dash pattern, so the arrows drawn next are solid.
        cairo_set_dash(cr, nullptr, 0, 0);
        // Two arrows curving over the axis, one each way.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // For side 1, the arrow runs left to right at y = 144, bulging upward. For side -1 it runs
        // right to left at y = 76, bulging downward. Each curve is stroked in 12 px ink and then
        // overdrawn in 7 px brass, which gives it a dark edge.
        for (int side : {-1, 1}) {
            const double y = c + side * 34;
            cairo_move_to(cr, c - side * 62, y);
            cairo_curve_to(cr, c - side * 40, y - side * 40, c + side * 40, y - side * 40, c + side * 58, y);
            setColor(cr, INK);
            cairo_set_line_width(cr, 12);
            cairo_stroke_preserve(cr);
            setColor(cr, BRASS_LIGHT);
            cairo_set_line_width(cr, 7);
            cairo_stroke(cr);
            // The arrowhead tip sits 64 px from the centre on the side where the curve ends. Its
            // two other corners point back along the curve.
            const double tipX = c + side * 64, tipY = y + 4;
            cairo_move_to(cr, tipX, tipY);
            cairo_line_to(cr, tipX - side * 24, tipY - 6);
            cairo_line_to(cr, tipX - side * 6, tipY - 24);
            cairo_close_path(cr);
            setColor(cr, BRASS_LIGHT);
            cairo_fill_preserve(cr);
            setColor(cr, INK);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
        AnimArt::write(pack, canvas, folder, "MirrorSign.jpg");
    }
    const AnimKey sign = centredAt(512, 384, size);
    AnimationXml in("DistractionFadeIn", 1400, false);
    // The veil reaches faded(150) by 900 and full cover at 1400, the end of the fade-in.
    in.object("Veil.jpg").key(0, SCREEN_VEIL.faded(0)).key(900, SCREEN_VEIL.faded(150)).key(1400, SCREEN_VEIL);
    // The sign pops in (50, then 110, then 100 by 500). It flips horizontally through scaled(-100,
    // 100) at 800, back at 1100, and holds until the end.
    in.object("MirrorSign.jpg")
        .key(0, sign.scaled(50).faded(0))
        .key(350, sign.scaled(110))
        .key(500, sign)
        .key(800, sign.scaled(-100, 100))
        .key(1100, sign)
        .key(1400, sign);
    pack.writeText(folder + "FadeIn.xml", in.text());
    AnimationXml out("DistractionFadeOut", 600, false);
    // The fade-out reverses the veil over 600 while the sign grows to 140 and fades by 320.
    out.object("Veil.jpg").key(0, SCREEN_VEIL).key(600, SCREEN_VEIL.faded(0));
    out.object("MirrorSign.jpg").key(0, sign).key(320, sign.scaled(140).faded(0));
    pack.writeText(folder + "FadeOut.xml", out.text());
    // Reduced motion: the same times, the veil alone, the sign standing still.
    AnimationXml calmIn("DistractionCalmFadeIn", 1400, false);
    calmIn.object("Veil.jpg").key(0, SCREEN_VEIL.faded(0)).key(1400, SCREEN_VEIL);
    // The calm sign only fades in, with no scaling or flipping.
    calmIn.object("MirrorSign.jpg").key(0, sign.faded(0)).key(700, sign).key(1400, sign);
    pack.writeText(folder + "CalmFadeIn.xml", calmIn.text());
    AnimationXml calmOut("DistractionCalmFadeOut", 600, false);
    calmOut.object("Veil.jpg").key(0, SCREEN_VEIL).key(600, SCREEN_VEIL.faded(0));
    calmOut.object("MirrorSign.jpg").key(0, sign).key(400, sign.faded(0));
    pack.writeText(folder + "CalmFadeOut.xml", calmOut.text());
}

// "Ready?", then 3, 2, 1 and "Go!" over the middle of the scene (the item
// panel takes the right edge).
void readyCountdown(Pack& pack) {
    const std::string folder = "content/GUI/InGame/Anims/Ready/";
    // The countdown centre lies left of screen middle, clear of the item panel.
    const double cx = 444, cy = 370;
    // How wide a word centred on cx may be and stay clear of the item panel (x 835).
    constexpr double COUNTDOWN_ROOM = 720;
    struct Word {
        const char* file;
        const char* text;
        int from, to;
    };
    // The time windows follow one another without gaps: 1000 for "Ready?" and 500 for each later
    // word. The last one ends at 3000, the countdown's length.
    const Word words[] = {{"Ready.jpg", "Ready?", 0, 1000},
                          {"Three.jpg", "3", 1000, 1500},
                          {"Two.jpg", "2", 1500, 2000},
                          {"One.jpg", "1", 2000, 2500},
                          {"Go.jpg", "Go!", 2500, 3000}};
    AnimationXml countdown("ReadyCountdown", 3000, false);
    AnimArt::writeGlow(pack, folder, "Halo.jpg", 256, 256, NIGHT, 0.75);
    // The halo is stretched to 180 % × 110 % of 256 px, about 461 × 282 px, behind the words. It
    // fades in by 250, holds until 2700 and fades out at 3000.
    const AnimKey halo = centredAt(cx, cy, 256).scaled(180, 110);
    countdown.object("Halo.jpg").key(0, halo.faded(0)).key(250, halo).key(2700, halo).key(3000, halo.faded(0));
    for (const Word& word : words) {
        // Single-character texts (the digits) are set at 150, the longer words at 110.
        const AnimArt::Type type{FACE_SERIF, true, word.text[1] == 0 ? 150.0 : 110.0};
        // A small canvas used only for measuring text.
        ArtKit::Canvas measure(8, 8);
        // As wide as the word is in its longest language: the animation places every language's picture alike.
        const double width = AnimArt::widestText(pack, measure.cr(), type, word.text);
        const double ascent = AnimArt::ascent(measure.cr(), type);
        // The picture size is padded around the text. For a digit at 150, the height is 150 × 1.3
        // + 30 = 225.
        const int w = static_cast<int>(width) + 40, h = static_cast<int>(type.size * 1.3) + 30;
        AnimArt::writeCaptioned(pack, folder, word.file, w, h, [&](cairo_t* cr) {
            AnimArt::centredText(cr, type, word.text, w / 2.0, 15 + ascent * 0.95, BRASS_LIGHT, BRASS, 5);
            const std::string shown = Captions::translate(word.text);
            Captions::fitted(shown, type.size, type.size, AnimArt::textWidth(cr, type, shown), COUNTDOWN_ROOM);
        });
        // Centres the w × h picture on (cx, cy), like centredAt but for a rectangle.
        const AnimKey at = AnimKey{}.at(cx - w / 2.0, cy - h / 2.0);
        countdown.object(word.file).key(0, at.scaled(30).faded(0));
        // Holds each later word hidden until its window opens. "Ready?" starts at 0 and skips this
        // step, since its key at time 0 is already set.
        if (word.from > 0) countdown.key(word.from, at.scaled(30).faded(0));
        // For "3" this gives: hidden until 1000, 112 at 1160, normal at 1240, held until 1360,
        // then grown to 150 and gone by 1500.
        countdown.key(word.from + 160, at.scaled(112))
            .key(word.from + 240, at)
            .key(word.to - 140, at)
            .key(word.to, at.scaled(150).faded(0));
    }
    pack.writeText(folder + "Countdown.xml", countdown.text());
}

static RegisterGenerator registration("effect-anims", 40, [](Pack& pack) {
    // The hit and miss animations share the click folder; the other two write to their own
    // folders.
    const std::string clicks = "content/GUI/InGame/Clicks/";
    sceneHit(pack, clicks);
    sceneMiss(pack, clicks);
    distractionFades(pack);
    readyCountdown(pack);
});

}  // namespace
