#include "support/ScenePixels.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

// Colour is never the only cue: the pictures that tell right from wrong, or
// one brain branch from another, still differ clearly to a player who cannot
// tell red from green. Each picture goes over the grey it is shown near,
// through the deuteranopia simulation of Machado, Oliveira and Fernandes
// (2009, severity 1), and the pair must differ in shape (the pattern of light
// and dark) or in lightness.
namespace {

struct Lightness {
    int width = 0, height = 0;
    std::vector<double> l;  // CIE L*, 0..100
    std::vector<bool> painted;
};

double toLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// Picture and its "_" alpha companion, over a mid grey, as a deuteranope sees it.
Lightness seenByDeuteranope(const std::string& file, bool swapRedGreen = false) {
    const std::string base = std::string(SEEKWISE_BUILD_DIR) + "/" + file;
    const ScenePixels::Picture colour = ScenePixels::loadPicture(base);
    const std::string stem = base.substr(0, base.rfind('.'));
    const ScenePixels::Picture alpha = ScenePixels::loadPicture(stem + "_.JPG");
    Lightness out;
    if (colour.width <= 0 || alpha.width != colour.width || alpha.height != colour.height) return out;
    out.width = colour.width;
    out.height = colour.height;
    static constexpr double M[3][3] = {
        {0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}};
    for (std::size_t i = 0; i < colour.rgba.size(); i += 4) {
        const double a = alpha.rgba[i] / 255.0;
        double rgb[3];
        for (int c = 0; c < 3; ++c) rgb[c] = toLinear((colour.rgba[i + c] * a + 128.0 * (1 - a)) / 255.0);
        if (swapRedGreen) std::swap(rgb[0], rgb[1]);
        double sim[3];
        for (int r = 0; r < 3; ++r)
            sim[r] = std::clamp(M[r][0] * rgb[0] + M[r][1] * rgb[1] + M[r][2] * rgb[2], 0.0, 1.0);
        const double y = 0.2126 * sim[0] + 0.7152 * sim[1] + 0.0722 * sim[2];
        const double f = y > 216.0 / 24389 ? std::cbrt(y) : (24389.0 / 27 * y + 16) / 116;
        out.l.push_back(116 * f - 16);
        out.painted.push_back(a > 0.25);
    }
    return out;
}

struct Difference {
    double shape = 0;      // 1 - correlation of the two lightness patterns: 0 the same, higher unlike
    double lightness = 0;  // difference of the mean L* where either is painted
};

Difference between(const Lightness& a, const Lightness& b) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < a.l.size(); ++i)
        if (a.painted[i] || b.painted[i]) at.push_back(i);
    double ma = 0, mb = 0;
    for (std::size_t i : at) {
        ma += a.l[i];
        mb += b.l[i];
    }
    ma /= static_cast<double>(at.size());
    mb /= static_cast<double>(at.size());
    double sab = 0, saa = 0, sbb = 0;
    for (std::size_t i : at) {
        sab += (a.l[i] - ma) * (b.l[i] - mb);
        saa += (a.l[i] - ma) * (a.l[i] - ma);
        sbb += (b.l[i] - mb) * (b.l[i] - mb);
    }
    const double correlation = saa > 0 && sbb > 0 ? sab / std::sqrt(saa * sbb) : 1.0;
    return {1 - correlation, std::abs(ma - mb)};
}

// Clearly apart: the patterns share less than nine tenths, or the means lie 20 L* apart.
bool clearlyApart(const Difference& d) { return d.shape > 0.1 || d.lightness > 20; }

TEST(ColourCue, RightAndWrongAndTheFourBranchesDifferWithoutRedAndGreen) {
    struct Pair {
        std::string a, b;
    };
    std::vector<Pair> pairs = {
        {"content/Minigames/Correct.jpg", "content/Minigames/NotCorrect.jpg"},
        {"content/Minigames/04/Green.jpg", "content/Minigames/04/Red.jpg"},
    };
    const std::array<std::string, 4> branches = {"ElemRed", "ElemGreen", "ElemBlue", "ElemPinky"};
    for (int kind = 1; kind <= 3; ++kind)
        for (std::size_t i = 0; i < branches.size(); ++i)
            for (std::size_t j = i + 1; j < branches.size(); ++j) {
                const auto file = [kind](const std::string& branch) {
                    return "content/GUI/Menus/main/" + branch + "/Element" + std::to_string(kind) + ".jpg";
                };
                pairs.push_back({file(branches[i]), file(branches[j])});
            }
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.a + " / " + pair.b);
        const Lightness a = seenByDeuteranope(pair.a), b = seenByDeuteranope(pair.b);
        ASSERT_FALSE(a.l.empty() || b.l.empty()) << "picture or its alpha missing";
        ASSERT_EQ(a.l.size(), b.l.size());
        const Difference d = between(a, b);
        EXPECT_TRUE(clearlyApart(d)) << "shape " << d.shape << ", lightness " << d.lightness;
    }
}

// The measure has teeth: a picture and its own copy with red and green
// swapped (the same shape, told apart by colour alone) are not apart.
TEST(ColourCue, APairToldApartByRedAndGreenAloneIsCaught) {
    for (const char* file : {"content/Minigames/04/Green.jpg", "content/GUI/Menus/main/ElemGreen/Element1.jpg"}) {
        SCOPED_TRACE(file);
        const Lightness plain = seenByDeuteranope(file), swapped = seenByDeuteranope(file, true);
        ASSERT_FALSE(plain.l.empty());
        const Difference d = between(plain, swapped);
        EXPECT_FALSE(clearlyApart(d)) << "shape " << d.shape << ", lightness " << d.lightness;
    }
}

// The hint marker holds a dark band and a light ring, so it stands out from
// a busy scene of any colour by lightness: both far from the scene's grey.
TEST(ColourCue, TheHintMarkerHasBothADarkAndALightBand) {
    const Lightness strip = seenByDeuteranope("content/GUI/InGame/CrossStrip.jpg");
    ASSERT_FALSE(strip.l.empty());
    // Frame 25: column 3, row 1 of 128 x 128 frames.
    double darkest = 100, lightest = 0;
    for (int y = 128; y < 256; ++y)
        for (int x = 3 * 128; x < 4 * 128; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * strip.width + x;
            darkest = std::min(darkest, strip.l[i]);
            lightest = std::max(lightest, strip.l[i]);
        }
    // The grey under it is L* 54.
    EXPECT_LT(darkest, 30) << "no dark band";
    EXPECT_GT(lightest, 85) << "no light ring";
}

}  // namespace
