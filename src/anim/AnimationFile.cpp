#include "anim/AnimationFile.h"

#include "platform/ContentWarnings.h"
#include "platform/ContentXml.h"
#include "platform/Log.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <tinyxml2.h>

namespace {

// Collects what was wrong with a file so that it is reported once.
class Problems {
public:
    void add(const std::string& problem) {
        if (count_++ == 0) first_ = problem;
    }
    void report(const std::string& path) const {
        if (count_ == 0) return;
        std::string line = path + ": " + first_;
        if (count_ > 1) line += " (and " + std::to_string(count_ - 1) + " more problems)";
        ContentWarnings::note(path, line.substr(path.size() + 2));
    }

private:
    int count_ = 0;
    std::string first_;
};

// Numbers end at the first character that does not belong to them: "12px" is
// 12 and "none" is 0.
int intAttribute(const tinyxml2::XMLElement* e, const char* name, int fallback, Problems& problems) {
    const char* text = e->Attribute(name);
    if (!text) {
        problems.add(std::string("<") + e->Name() + "> has no \"" + name + "\"");
        return fallback;
    }
    return static_cast<int>(std::strtol(text, nullptr, 10));
}

// Times are differenced and summed along the timeline: keep them within a day.
int timeAttribute(const tinyxml2::XMLElement* e, const char* name, int lowest, Problems& problems) {
    const int value = intAttribute(e, name, 0, problems);
    if (value < lowest || value > AnimationFile::MAX_TIME_MS) {
        problems.add(std::string("<") + e->Name() + "> " + name + " " + std::to_string(value) + " is outside " +
                     std::to_string(lowest) + ".." + std::to_string(AnimationFile::MAX_TIME_MS));
        return std::clamp(value, lowest, AnimationFile::MAX_TIME_MS);
    }
    return value;
}

float floatAttribute(const tinyxml2::XMLElement* e, const char* name, float fallback, Problems& problems) {
    const char* text = e->Attribute(name);
    if (!text) {
        problems.add(std::string("<") + e->Name() + "> has no \"" + name + "\"");
        return fallback;
    }
    return static_cast<float>(std::strtod(text, nullptr));
}

ImageKeyFrameData readImage(const tinyxml2::XMLElement* e, Problems& problems) {
    ImageKeyFrameData image;
    image.x = floatAttribute(e, "x", image.x, problems);
    image.y = floatAttribute(e, "y", image.y, problems);
    image.z = floatAttribute(e, "z", image.z, problems);
    image.scaleX = floatAttribute(e, "ScaleX", image.scaleX, problems);
    image.scaleY = floatAttribute(e, "ScaleY", image.scaleY, problems);
    // The file turns the other way round from the renderer.
    image.angle = -floatAttribute(e, "Angle", -image.angle, problems);
    image.red = intAttribute(e, "Red", image.red, problems);
    image.green = intAttribute(e, "Green", image.green, problems);
    image.blue = intAttribute(e, "Blue", image.blue, problems);
    image.alpha = intAttribute(e, "Alpha", image.alpha, problems);
    return image;
}

}  // namespace

std::string AnimationFile::folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::vector<std::string> AnimationFile::picturesNamed(const std::string& path) {
    std::vector<std::string> pictures;
    tinyxml2::XMLDocument document;
    if (!ContentXml::problem(path, document, "Scene", "animation file").empty()) return pictures;
    const std::string folder = folderOf(path);
    for (auto* object = document.RootElement()->FirstChildElement("Object");
         object && pictures.size() < AnimationFile::MAX_OBJECTS; object = object->NextSiblingElement("Object")) {
        const char* file = object->Attribute("file");
        if (file && *file && object->IntAttribute("type", 0) == 0) pictures.push_back(folder + file);
    }
    return pictures;
}

bool AnimationFile::read(const std::string& path, AnimationData& data) {
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* scene = ContentXml::load(path, document, "Scene", "animation file");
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
    data = AnimationData();
    if (const char* name = scene->Attribute("name")) data.name = name;
    else problems.add("<Scene> has no \"name\"");
    data.looping = intAttribute(scene, "loop", 0, problems) != 0;
    const bool hasLength = scene->Attribute("length") != nullptr;
    data.lengthMs = timeAttribute(scene, "length", INT_MIN, problems);

    if (const tinyxml2::XMLElement* screen = scene->FirstChildElement("Screen")) {
        data.hasScreen = true;
        data.width = intAttribute(screen, "Width", 0, problems);
        data.height = intAttribute(screen, "Height", 0, problems);
    }

    int lastTimestamp = 0;
    int keyframeCount = 0;
    for (auto* object = scene->FirstChildElement("Object"); object; object = object->NextSiblingElement("Object")) {
        if (data.objects.size() >= AnimationFile::MAX_OBJECTS) {
            Log::error(path + ": more than " + std::to_string(AnimationFile::MAX_OBJECTS) + " objects");
            data = AnimationData();
            return false;
        }
        AnimationObjectData element;
        if (const char* file = object->Attribute("file")) element.file = file;
        else problems.add("<Object> has no \"file\"");
        element.type = intAttribute(object, "type", 0, problems);
        if (element.type != 0)
            problems.add("<Object> of unknown type " + std::to_string(element.type) + " is not drawn");
        int previousTimestamp = INT_MIN;
        for (auto* key = object->FirstChildElement("KeyFrame"); key; key = key->NextSiblingElement("KeyFrame")) {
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
            frame.timestamp = timeAttribute(key, "TimeStamp", -1, problems);
            frame.interpolator = intAttribute(key, "TypeInterpolator", 0, problems);
            frame.type = intAttribute(key, "Type", 0, problems);
            if (frame.type == 0) {
                frame.hasImage = true;
                frame.image = readImage(key, problems);
            } else if (frame.type < 0 || frame.type > 3) {
                problems.add("<KeyFrame> of unknown Type " + std::to_string(frame.type) + " carries no data");
            }
            // The timeline orders them anyway; out of order is an author's slip.
            if (frame.timestamp < previousTimestamp)
                problems.add("<KeyFrame> TimeStamp " + std::to_string(frame.timestamp) + " comes after " +
                             std::to_string(previousTimestamp) + ": timestamps out of order");
            previousTimestamp = frame.timestamp;
            if (frame.timestamp > lastTimestamp) lastTimestamp = frame.timestamp;
            element.keyframes.push_back(frame);
        }
        data.objects.push_back(std::move(element));
    }
    // Without a usable length the animation lasts until its last keyframe.
    if (hasLength && data.lengthMs <= 0)
        problems.add("length " + std::to_string(data.lengthMs) + " is not above zero; the last keyframe (" +
                     std::to_string(lastTimestamp) + " ms) ends it");
    if (!hasLength || data.lengthMs <= 0) data.lengthMs = lastTimestamp;
    problems.report(path);
    return true;
}
