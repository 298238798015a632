// The keyframed animations and bough files the game names: each parses in the
// animation format, shows only pictures that lie beside it, and lasts as long
// as its use allows (dialog openings and closings stay snappy, logos short,
// menu scenery loops seamlessly, one-shot effects end invisible).
#include "Check.h"

#include "anim/AnimationFile.h"

#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <tinyxml2.h>
#include <vector>

namespace {

// Use decides three things in checkAnimation: the allowed length range, whether the animation must
// loop, and whether each picture must be hidden at its last keyframe.
enum class Use { OPENING, CLOSING, LOGO, SCENERY, EFFECT, ONE_SHOT };

// Pairs a content path with its use; the path is both the file that is loaded and the name that
// problems are reported under.
struct Named {
    const char* path;
    Use use;
};

// Each entry is checked once per run by the registered check, in table order.
const Named ANIMATIONS[] = {
    {"content/dialogs/UniversalDialog/MessageDialogStart.xml", Use::OPENING},
    {"content/dialogs/UniversalDialog/MessageDialogClose.xml", Use::CLOSING},
    {"content/dialogs/TutorialDoctor/SceneIn.xml", Use::OPENING},
    {"content/dialogs/TutorialDoctor/SceneOut.xml", Use::CLOSING},
    {"content/dialogs/HintDialog/Start.xml", Use::OPENING},
    {"content/dialogs/HintDialog/Close.xml", Use::CLOSING},
    {"content/dialogs/CustomDialog/CustomDialogStart.xml", Use::OPENING},
    {"content/dialogs/CustomDialog/CustomDialogClose.xml", Use::CLOSING},
    {"content/dialogs/ResultsDialog/ResultsDialogStart.xml", Use::OPENING},
    {"content/dialogs/ResultsDialog/ResultsDialogClose.xml", Use::CLOSING},
    {"content/GUI/Menus/GameMode/Anims/Start.xml", Use::OPENING},
    {"content/GUI/Menus/GameMode/Anims/Close.xml", Use::CLOSING},
    {"content/GUI/Menus/GameMode/Anims/SelecedButton.xml", Use::ONE_SHOT},
    {"content/GUI/Menus/Main/Bg/Scene.xml", Use::SCENERY},
    {"content/GUI/Menus/Main/Tree/Scene.xml", Use::SCENERY},
    {"content/GUI/Menus/Main/Logo/Scene.xml", Use::SCENERY},
    {"content//GUI//Credits//CreditsStart.xml", Use::EFFECT},
    {"content/legals/larkspur/scene.xml", Use::LOGO},
    {"content/GUI/InGame/Clicks/SceneHit.xml", Use::EFFECT},
    {"content/GUI/InGame/Clicks/SceneMiss.xml", Use::EFFECT},
    {"content/GUI/InGame/Anims/FadeIn.xml", Use::ONE_SHOT},
    {"content/GUI/InGame/Anims/FadeOut.xml", Use::EFFECT},
    {"content/GUI/InGame/Anims/CalmFadeIn.xml", Use::ONE_SHOT},
    {"content/GUI/InGame/Anims/CalmFadeOut.xml", Use::EFFECT},
    {"content//GUI//InGame//Anims//Ready//Countdown.xml", Use::EFFECT},
};

// Point lists for the menu branches; checkBranch checks them with their own rules, not as
// animations.
const char* BRANCHES[] = {"content/GUI/Menus/Main/Red.xml", "content/GUI/Menus/Main/Green.xml",
                          "content/GUI/Menus/Main/Blue.xml", "content/GUI/Menus/Main/Purple.xml"};

// The order is fixed: Frame::values uses the same indices, so index 3 and 4 are the scales and 9
// is Alpha, which the hidden test reads.
const char* IMAGE_ATTRIBUTES[] = {"x", "y", "z", "ScaleX", "ScaleY", "Angle", "Red", "Green", "Blue", "Alpha"};

// The loader reads numbers up to the first character that is not part of one;
// text that starts otherwise silently reads as 0, which is never meant here.
bool isNumber(const char* text, bool integer) {
    // A null text means the attribute is absent, which is never a number.
    if (!text) return false;
    const char* p = text;
    // One optional sign is allowed; for example "-12" and "+3" pass as integers, while "1.5"
    // passes only when integer is false.
    if (*p == '-' || *p == '+') ++p;
    // After the sign there must be a digit, or a dot for non-integers, so "", "-" and "abc" fail
    // and ".5" passes as a non-integer.
    if (!std::isdigit(static_cast<unsigned char>(*p)) && !(!integer && *p == '.')) return false;
    while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
    if (!integer && *p == '.') {
        ++p;
        while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
    }
    // Any leftover character fails the whole text, so "1e3", "12 " and "5px" are rejected.
    return *p == '\0';
}

// One complete picture keyframe: its timestamp and the ten values in IMAGE_ATTRIBUTES order.
struct Frame {
    int ms = 0;
    double values[10] = {};
};

// Checks only that the attribute exists, not that it holds a number, and reports it when it is
// missing.
bool present(CheckContext& c, const std::string& path, const tinyxml2::XMLElement* element, const char* attribute) {
    if (element->Attribute(attribute)) return true;
    c.problem(path, std::string("<") + element->Name() + "> lacks \"" + attribute + "\"");
    return false;
}

// Callers skip the integer reads that follow when this fails, so IntAttribute never turns missing
// or malformed text into a silent 0.
bool needs(CheckContext& c, const std::string& path, const tinyxml2::XMLElement* element, const char* attribute,
           bool integer) {
    const char* text = element->Attribute(attribute);
    if (!text) {
        c.problem(path, std::string("<") + element->Name() + "> lacks \"" + attribute + "\"");
        return false;
    }
    if (!isNumber(text, integer)) {
        c.problem(path, std::string("<") + element->Name() + "> \"" + attribute + "\" is not a number: " + text);
        return false;
    }
    return true;
}

// The document's first element named `root`, or null after reporting why not.
const tinyxml2::XMLElement* openRoot(CheckContext& c, const std::string& path, tinyxml2::XMLDocument& document,
                                     const char* root) {
    // When loading fails this returns null without adding a problem of its own.
    if (!c.loadXml(path, document)) return nullptr;
    // Only a top-level element with the given name counts as the root.
    const tinyxml2::XMLElement* element = document.FirstChildElement(root);
    if (!element) c.problem(path, std::string("no <") + root + ">");
    return element;
}

void checkAnimation(CheckContext& c, const Named& named) {
    const std::string path = named.path;
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* scene = openRoot(c, path, document, "Scene");
    if (!scene) return;
    // The game's own reading: every value it would replace is a problem here too.
    AnimationData read;
    AnimationFile::read(c.resolver(), path, read);
    if (!scene->Attribute("name")) c.problem(path, "<Scene> lacks \"name\"");
    // Stops here because the length limits and the keyframe range test both depend on loop and
    // length being integers.
    if (!needs(c, path, scene, "loop", true) || !needs(c, path, scene, "length", true)) return;
    const int length = scene->IntAttribute("length");
    // Any nonzero loop value counts as looping.
    const bool looping = scene->IntAttribute("loop") != 0;
    // Screen is optional; only when it is present must it carry integer Width and Height.
    if (const tinyxml2::XMLElement* screen = scene->FirstChildElement("Screen")) {
        needs(c, path, screen, "Width", true);
        needs(c, path, screen, "Height", true);
    }
    // The folder keeps its trailing slash, so "content/GUI/InGame/Anims/FadeIn.xml" gives
    // "content/GUI/InGame/Anims/".
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    const Use use = named.use;
    struct Limits {
        int min, max;
    };
    // For example, a CLOSING of 600 ms falls outside 200 to 500 and is reported. SCENERY, EFFECT
    // and ONE_SHOT share 1 to 120000, so among them only lengths of 0 or less, or above two
    // minutes, fail.
    const Limits limits = use == Use::OPENING   ? Limits{300, 800}
                          : use == Use::CLOSING ? Limits{200, 500}
                          : use == Use::LOGO    ? Limits{2000, 3000}
                                                : Limits{1, 120000};
    if (length < limits.min || length > limits.max) {
        c.problem(path, "lasts " + std::to_string(length) + " ms; its use needs " + std::to_string(limits.min) +
                            " to " + std::to_string(limits.max) + " ms");
    }
    // Only SCENERY may loop, and it must; a mismatch in either direction is reported.
    if (looping != (use == Use::SCENERY)) {
        c.problem(path, looping ? "loops, but its screen waits for its end" : "must loop: it is living scenery");
    }
    // Every Object is counted, including those skipped below, so "no <Object>" is reported only
    // when none exists.
    int objects = 0;
    for (const tinyxml2::XMLElement* object = scene->FirstChildElement("Object"); object;
         object = object->NextSiblingElement("Object")) {
        ++objects;
        const char* picture = object->Attribute("file");
        if (!picture) {
            c.problem(path, "<Object> lacks \"file\"");
            continue;
        }
        if (!needs(c, path, object, "type", true)) continue;
        // Type 0 marks a picture. Only pictures must lie beside the animation, but every type
        // still has its keyframes checked.
        const bool image = object->IntAttribute("type") == 0;
        if (image && c.find(folder + picture).empty())
            c.problem(path, std::string("shows ") + picture + ", which is not beside it");
        // frames holds only complete picture keyframes, in document order; times catches repeated
        // timestamps across keyframes of every Type.
        std::vector<Frame> frames;
        std::set<int> times;
        for (const tinyxml2::XMLElement* key = object->FirstChildElement("KeyFrame"); key;
             key = key->NextSiblingElement("KeyFrame")) {
            // Short-circuiting reports only the first missing or malformed attribute, and the
            // whole keyframe is then skipped.
            if (!needs(c, path, key, "TimeStamp", true) || !needs(c, path, key, "TypeInterpolator", true) ||
                !needs(c, path, key, "Type", true))
                continue;
            Frame frame;
            frame.ms = key->IntAttribute("TimeStamp");
            if (key->IntAttribute("TypeInterpolator") != 0)
                c.problem(path, std::string(picture) + ": interpolator other than 0, which the game registers");
            // insert reports a repeat through .second, so two keyframes at 250 ms give one problem
            // for the second of them.
            if (!times.insert(frame.ms).second)
                c.problem(path, std::string(picture) + ": two keyframes at " + std::to_string(frame.ms) + " ms");
            // The range includes both ends: with a length of 500, keyframes at 0 and 500 pass and
            // one at 501 fails.
            if (frame.ms < 0 || frame.ms > length)
                c.problem(path, std::string(picture) + ": keyframe at " + std::to_string(frame.ms) +
                                    " ms lies outside the animation");
            // Non-picture keyframes count only for the timing checks above.
            if (key->IntAttribute("Type") != 0) continue;
            bool complete = true;
            for (int i = 0; i < 10; ++i) {
                // The game's reading above names a value that is no number or out of range.
                complete = present(c, path, key, IMAGE_ATTRIBUTES[i]) && complete;
                frame.values[i] = key->DoubleAttribute(IMAGE_ATTRIBUTES[i]);
            }
            // Incomplete keyframes are left out, so the first and last comparisons never read
            // values that defaulted to 0.
            if (complete) frames.push_back(frame);
        }
        if (frames.empty()) {
            c.problem(path, std::string(picture) + ": no picture keyframes");
            continue;
        }
        // first and last follow document order, not timestamp order.
        const Frame& first = frames.front();
        const Frame& last = frames.back();
        // A frame is hidden when its alpha is 0 or below, or either scale is exactly 0; for
        // example, alpha 0 with scale 1 is hidden.
        auto hidden = [](const Frame& f) { return f.values[9] <= 0 || f.values[3] == 0 || f.values[4] == 0; };
        // The seam is not checked when both ends are hidden, because a jump is then invisible.
        // Each value may differ by up to 0.5, and only the first value that differs more is
        // reported per object; Angle 0 against 360, for example, is reported.
        if (use == Use::SCENERY && !(hidden(first) && hidden(last))) {
            for (int i = 0; i < 10; ++i) {
                if (std::abs(first.values[i] - last.values[i]) > 0.5) {
                    c.problem(path, std::string(picture) + ": \"" + IMAGE_ATTRIBUTES[i] +
                                        "\" does not return to its start, so the loop jumps");
                    break;
                }
            }
        }
        // Finished effects stay on screen until their owner removes them.
        if ((use == Use::CLOSING || use == Use::EFFECT || use == Use::LOGO) && !hidden(last))
            c.problem(path, std::string(picture) + ": still visible at its end");
    }
    if (objects == 0) c.problem(path, "no <Object>");
}

void checkBranch(CheckContext& c, const std::string& path) {
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* branch = openRoot(c, path, document, "Branch");
    if (!branch) return;
    int count = 0;
    for (const tinyxml2::XMLElement* point = branch->FirstChildElement("Coordinate"); point;
         point = point->NextSiblingElement("Coordinate")) {
        // Points with a missing or non-integer coordinate are reported and left out of the count.
        if (!needs(c, path, point, "x", true) || !needs(c, path, point, "y", true)) continue;
        const int x = point->IntAttribute("x"), y = point->IntAttribute("y");
        // Accepted points run from 0 up to, but not including, 1024 and 768, so (1024, 0) is off
        // the screen.
        if (x < 0 || x >= 1024 || y < 0 || y >= 768)
            c.problem(path, "point (" + std::to_string(x) + ", " + std::to_string(y) + ") lies off the screen");
        // Off-screen points still count toward the minimum of ten.
        ++count;
    }
    // The menu shows points in steps of a tenth of the progress at least.
    if (count < 10) c.problem(path, "only " + std::to_string(count) + " points; the branch cannot grow smoothly");
}

// All animations are checked before the branch files.
static RegisterCheck registration("animations", 50, [](CheckContext& c) {
    for (const Named& named : ANIMATIONS) checkAnimation(c, named);
    for (const char* branch : BRANCHES) checkBranch(c, branch);
});

}  // namespace
