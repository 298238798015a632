/*
 * Collects objects and their keyframes in memory and turns them into text only when text() is
 * called. object opens an element, key appends to the element opened last, and key checks order
 * and range as each frame is added, so text() only formats. Numbers are written short through
 * number(), or with fixed decimals for x, y and angle once motionDecimals is set.
 */
#include "AnimationXml.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

// Short, exact decimal text: whole numbers without a fraction, others with up
// to two places.
std::string number(double value) {
    char buffer[32];
    // Rounds to hundredths: 3.14159 becomes 3.14, and 2.999 becomes 3 and is printed "3".
    const double rounded = std::round(value * 100) / 100;
    if (rounded == std::floor(rounded)) std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
    else std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
    std::string text = buffer;
    // A tiny negative value such as -0.001 rounds to negative zero and prints "-0", so it is
    // written as "0".
    if (text == "-0") text = "0";
    return text;
}

std::string fixed(double value, int places) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
    return buffer;
}

}  // namespace

AnimationXml::AnimationXml(std::string name, int lengthMs, bool looping)
    : name_(std::move(name)), length_(lengthMs), looping_(looping) {}

void AnimationXml::screen(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

AnimationXml& AnimationXml::object(const std::string& file) {
    elements_.push_back({file, {}});
    return *this;
}

AnimationXml& AnimationXml::key(int ms, const AnimKey& state) {
    // Calling key before any object throws.
    if (elements_.empty()) throw std::runtime_error(name_ + ": keyframe before any object");
    auto& frames = elements_.back().frames;
    // Times must rise strictly, so a repeated time throws. A time equal to the length is accepted.
    if (!frames.empty() && frames.back().ms >= ms)
        throw std::runtime_error(name_ + ": keyframe times of " + elements_.back().file + " must grow");
    if (ms > length_) throw std::runtime_error(name_ + ": keyframe after the end of the animation");
    frames.push_back({ms, state});
    return *this;
}

std::string AnimationXml::text() const {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<Scene name=\"" + xmlEscaped(name_) + "\" loop=\"" + (looping_ ? "1" : "0") + "\" length=\"" +
           std::to_string(length_) + "\">\n";
    // The Screen element is written only once screen() has set a positive width.
    if (screenWidth_ > 0) {
        out += "  <Screen Width=\"" + std::to_string(screenWidth_) + "\" Height=\"" + std::to_string(screenHeight_) +
               "\"/>\n";
    }
    // Only x, y and angle use the fixed decimals; z and both scales are always written in the
    // short form.
    auto motion = [this](double value) { return motionPlaces_ > 0 ? fixed(value, motionPlaces_) : number(value); };
    for (const Element& element : elements_) {
        // Every object is written with type 0, the value the content check treats as a picture.
        out += "  <Object file=\"" + xmlEscaped(element.file) + "\" type=\"0\">\n";
        for (const Frame& frame : element.frames) {
            const AnimKey& k = frame.state;
            // Names and files go through xmlEscaped; the numbers come from formatting alone.
            out += "    <KeyFrame TimeStamp=\"" + std::to_string(frame.ms) + "\" TypeInterpolator=\"0\" Type=\"0\"" +
                   " x=\"" + motion(k.x) + "\" y=\"" + motion(k.y) + "\" z=\"" + number(k.z) + "\"" + " ScaleX=\"" +
                   number(k.scaleX) + "\" ScaleY=\"" + number(k.scaleY) + "\"" + " Angle=\"" + motion(k.angle) + "\"" +
                   " Red=\"" + std::to_string(k.red) + "\" Green=\"" + std::to_string(k.green) + "\"" + " Blue=\"" +
                   std::to_string(k.blue) + "\" Alpha=\"" + std::to_string(k.alpha) + "\"/>\n";
        }
        out += "  </Object>\n";
    }
    out += "</Scene>\n";
    return out;
}
