/*
 * Reads an animation XML document into AnimationData: the Scene attributes, an optional Screen
 * size, then each Object with its KeyFrames. Every number goes through number(), which applies a
 * NumberRule and warns about that attribute. Structural problems, such as missing attributes,
 * unknown types, times out of range or out of order, collect in one Problems and are reported once
 * at the end. Going over the object or keyframe cap logs an error, resets the data and fails the
 * read. picturesNamed walks the same layout without reporting anything.
 */
#include "anim/AnimationFile.h"

#include "platform/ContentNumbers.h"
#include "platform/ContentResolver.h"
#include "platform/ContentWarnings.h"
#include "platform/ContentXml.h"
#include "platform/Log.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <tinyxml2.h>

namespace {

// Collects what was wrong with a file so that it is reported once.
class Problems {
public:
    void add(const std::string& problem) {
        // Every problem is counted, but only the first one's text is kept.
        if (count_++ == 0) first_ = problem;
    }
    void report(const std::string& path) const {
        if (count_ == 0) return;
        std::string line = path + ": " + first_;
        // For example, three problems give the first text followed by " (and 2 more problems)".
        if (count_ > 1) line += " (and " + std::to_string(count_ - 1) + " more problems)";
        // Cutting off the leading "path: " passes only the message, because the path is given
        // separately.
        ContentWarnings::note(path, line.substr(path.size() + 2));
    }

private:
    int count_ = 0;
    std::string first_;
};

// The whole numbers of the format, checked for text that is no number only:
// their ranges depend on the use and are checked there.
const NumberRule WHOLE_NUMBERS[] = {
    {"loop", INT_MIN, INT_MAX, 0, true},  {"length", INT_MIN, INT_MAX, 0, true},
    {"Width", INT_MIN, INT_MAX, 0, true}, {"Height", INT_MIN, INT_MAX, 0, true},
    {"type", INT_MIN, INT_MAX, 0, true},  {"TimeStamp", INT_MIN, INT_MAX, 0, true},
    {"Type", INT_MIN, INT_MAX, 0, true},  {"TypeInterpolator", INT_MIN, INT_MAX, 0, true},
};

// What a sensible keyframe keeps to: places and sizes within a few screens of
// the 1024 x 768 layout (sizes in percent), a few turns, colour components.
const NumberRule IMAGE_NUMBERS[] = {
    {"x", -10000, 10000, 0, false},
    {"y", -10000, 10000, 0, false},
    {"z", -10000, 10000, 0, false},
    {"ScaleX", -10000, 10000, 100, false},
    {"ScaleY", -10000, 10000, 100, false},
    {"Angle", -3600, 3600, 0, false},
    {"Red", 0, 255, 255, true},
    {"Green", 0, 255, 255, true},
    {"Blue", 0, 255, 255, true},
    {"Alpha", 0, 255, 255, true},
};

// Numbers end at the first character that does not belong to them ("12px"
// is 12, "none" is 0), as the format has always been read; anything but a
// clean number within its rule is named. A missing one keeps `fallback`.
double number(const tinyxml2::XMLElement* e, const std::string& path, const std::string& element,
              const NumberRule& rule, double fallback, Problems& problems) {
    // A missing attribute is recorded as a problem and returns the caller's fallback, not the
    // rule's.
    const char* text = e->Attribute(rule.attribute);
    if (!text) {
        problems.add(std::string("<") + e->Name() + "> has no \"" + rule.attribute + "\"");
        return fallback;
    }
    double value = 0;
    if (ContentNumbers::parse(text, rule.whole, value)) {
        // A clean number in range is returned as it is. A clean number out of range is returned as
        // ContentNumbers::checked gives it.
        if (value >= rule.min && value <= rule.max) return value;
        return ContentNumbers::checked(path, element, rule, text);
    }
    // Anything else is read leniently from its leading part, so "12px" reads as 12 and "none" as
    // 0.
    value = rule.whole ? static_cast<double>(std::strtoll(text, nullptr, 10)) : std::strtod(text, nullptr);
    // "inf" or "nan" takes the rule's own fallback, not the caller's.
    if (!std::isfinite(value)) value = rule.fallback;
    // The value is then forced into range: "-20000abc" read for x becomes -10000.
    value = std::clamp(value, rule.min, rule.max);
    ContentWarnings::warn(
        path, element, rule.attribute, text,
        std::string(rule.whole ? "not a whole number" : "not a number") + "; read as " + ContentNumbers::text(value));
    return value;
}

int intAttribute(const tinyxml2::XMLElement* e, const std::string& path, const char* name, int fallback,
                 Problems& problems) {
    // The dereference assumes name appears in WHOLE_NUMBERS; every caller passes a listed name.
    return static_cast<int>(number(e, path, e->Name(), *ContentNumbers::find(WHOLE_NUMBERS, name), fallback, problems));
}

// Times are differenced and summed along the timeline: keep them within a day.
int timeAttribute(const tinyxml2::XMLElement* e, const std::string& path, const char* name, int lowest,
                  Problems& problems) {
    // A missing time reads as 0.
    const int value = intAttribute(e, path, name, 0, problems);
    if (value < lowest || value > AnimationFile::MAX_TIME_MS) {
        problems.add(std::string("<") + e->Name() + "> " + name + " " + std::to_string(value) + " is outside " +
                     std::to_string(lowest) + ".." + std::to_string(AnimationFile::MAX_TIME_MS));
        // A time out of range is recorded and clamped: a TimeStamp of -5 becomes -1.
        return std::clamp(value, lowest, AnimationFile::MAX_TIME_MS);
    }
    return value;
}

ImageKeyFrameData readImage(const tinyxml2::XMLElement* e, const std::string& path, int index, Problems& problems) {
    // The index counts keyframes across the whole file, not within the object.
    const std::string element = "KeyFrame " + std::to_string(index);
    // Each fallback is the ImageKeyFrameData default, so a missing x stays -1 and a missing Red
    // stays 255.
    auto read = [&](const char* name, double fallback) {
        return number(e, path, element, *ContentNumbers::find(IMAGE_NUMBERS, name), fallback, problems);
    };
    ImageKeyFrameData image;
    image.x = static_cast<float>(read("x", image.x));
    image.y = static_cast<float>(read("y", image.y));
    image.z = static_cast<float>(read("z", image.z));
    image.scaleX = static_cast<float>(read("ScaleX", image.scaleX));
    image.scaleY = static_cast<float>(read("ScaleY", image.scaleY));
    // The file turns the other way round from the renderer.
    image.angle = -static_cast<float>(read("Angle", -image.angle));
    // Colour components are truncated to whole numbers.
    image.red = static_cast<int>(read("Red", image.red));
    image.green = static_cast<int>(read("Green", image.green));
    image.blue = static_cast<int>(read("Blue", image.blue));
    image.alpha = static_cast<int>(read("Alpha", image.alpha));
    return image;
}

}  // namespace

std::string AnimationFile::folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // "a/b/c.xml" gives "a/b/"; a path without a slash gives an empty folder.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::vector<std::string> AnimationFile::picturesNamed(const ContentResolver& resolver, const std::string& path) {
    std::vector<std::string> pictures;
    tinyxml2::XMLDocument document;
    // Any load problem yields an empty list.
    if (!ContentXml::problem(resolver, path, document, "Scene", "animation file").empty()) return pictures;
    const std::string folder = folderOf(path);
    // The cap counts pictures collected, not Object elements read.
    for (auto* object = document.RootElement()->FirstChildElement("Object");
         object && pictures.size() < AnimationFile::MAX_OBJECTS; object = object->NextSiblingElement("Object")) {
        const char* file = object->Attribute("file");
        // tinyxml2's IntAttribute returns the default 0 for a missing type, so such an object
        // counts as an image; an empty file name is skipped.
        if (file && *file && object->IntAttribute("type", 0) == 0) pictures.push_back(folder + file);
    }
    return pictures;
}

bool AnimationFile::read(const ContentResolver& resolver, const std::string& path, AnimationData& data) {
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* scene = ContentXml::load(resolver, path, document, "Scene", "animation file");
    // The records are filled only when the document loaded and has a Scene.
    return scene && read(*scene, path, data);
}

bool AnimationFile::parse(const std::string& text, const std::string& path, AnimationData& data) {
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* scene = ContentXml::parse(text, path, document, "Scene");
    return scene && read(*scene, path, data);
}

bool AnimationFile::read(const tinyxml2::XMLElement& sceneElement, const std::string& path, AnimationData& data) {
    const tinyxml2::XMLElement* scene = &sceneElement;
    Problems problems;
    // Resetting first keeps a reused struct from carrying objects from an earlier read.
    data = AnimationData();
    if (const char* name = scene->Attribute("name")) data.name = name;
    else problems.add("<Scene> has no \"name\"");
    // Any nonzero loop value makes the animation loop.
    data.looping = intAttribute(scene, path, "loop", 0, problems) != 0;
    // Presence is checked before reading, because timeAttribute turns a missing length into 0.
    const bool hasLength = scene->Attribute("length") != nullptr;
    // INT_MIN lets a negative length pass here; it is handled after the objects are read.
    data.lengthMs = timeAttribute(scene, path, "length", INT_MIN, problems);

    if (const tinyxml2::XMLElement* screen = scene->FirstChildElement("Screen")) {
        data.hasScreen = true;
        // Without a Screen element, width and height stay 0 and hasScreen stays false.
        data.width = intAttribute(screen, path, "Width", 0, problems);
        data.height = intAttribute(screen, path, "Height", 0, problems);
    }

    int lastTimestamp = 0;
    int keyframeCount = 0;
    for (auto* object = scene->FirstChildElement("Object"); object; object = object->NextSiblingElement("Object")) {
        // The cap is checked before an object is read, so a 1001st object fails the whole read and
        // leaves data empty.
        if (data.objects.size() >= AnimationFile::MAX_OBJECTS) {
            Log::error(path + ": more than " + std::to_string(AnimationFile::MAX_OBJECTS) + " objects");
            data = AnimationData();
            return false;
        }
        AnimationObjectData element;
        if (const char* file = object->Attribute("file")) element.file = file;
        else problems.add("<Object> has no \"file\"");
        element.type = intAttribute(object, path, "type", 0, problems);
        if (element.type != 0)
            problems.add("<Object> of unknown type " + std::to_string(element.type) + " is not drawn");
        // Starting at INT_MIN means the first keyframe is never out of order.
        int previousTimestamp = INT_MIN;
        for (auto* key = object->FirstChildElement("KeyFrame"); key; key = key->NextSiblingElement("KeyFrame")) {
            // The counter spans all objects and also counts keyframes that are later skipped.
            if (++keyframeCount > AnimationFile::MAX_KEYFRAMES) {
                Log::error(path + ": more than " + std::to_string(AnimationFile::MAX_KEYFRAMES) + " keyframes");
                data = AnimationData();
                return false;
            }
            // A keyframe without a time has no place on the timeline.
            if (!key->Attribute("TimeStamp")) {
                problems.add("<KeyFrame> has no \"TimeStamp\" and is skipped");
                continue;
            }
            KeyFrameData frame;
            // A lowest value of -1 allows a timestamp just before 0.
            frame.timestamp = timeAttribute(key, path, "TimeStamp", -1, problems);
            frame.interpolator = intAttribute(key, path, "TypeInterpolator", 0, problems);
            frame.type = intAttribute(key, path, "Type", 0, problems);
            // Only Type 0 carries image data and sets hasImage. Types 1 to 3 load without data,
            // and any other type is also recorded as a problem.
            if (frame.type == 0) {
                frame.hasImage = true;
                frame.image = readImage(key, path, keyframeCount - 1, problems);
            } else if (frame.type < 0 || frame.type > 3) {
                problems.add("<KeyFrame> of unknown Type " + std::to_string(frame.type) + " carries no data");
            }
            // The timeline orders them anyway; out of order is an author's slip.
            if (frame.timestamp < previousTimestamp)
                problems.add("<KeyFrame> TimeStamp " + std::to_string(frame.timestamp) + " comes after " +
                             std::to_string(previousTimestamp) + ": timestamps out of order");
            previousTimestamp = frame.timestamp;
            // lastTimestamp starts at 0, so a file whose timestamps are all -1 ends at 0.
            if (frame.timestamp > lastTimestamp) lastTimestamp = frame.timestamp;
            element.keyframes.push_back(frame);
        }
        data.objects.push_back(std::move(element));
    }
    // Without a usable length the animation lasts until its last keyframe.
    if (hasLength && data.lengthMs <= 0)
        problems.add("length " + std::to_string(data.lengthMs) + " is not above zero; the last keyframe (" +
                     std::to_string(lastTimestamp) + " ms) ends it");
    // For example, with keyframes at 0, 500 and 1200, a missing length or a length of -3 both give
    // lengthMs 1200.
    if (!hasLength || data.lengthMs <= 0) data.lengthMs = lastTimestamp;
    // The problems are reported once, and the read still succeeds.
    problems.report(path);
    return true;
}
