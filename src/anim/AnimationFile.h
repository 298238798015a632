#pragma once

#include <cstddef>
#include <string>
#include <vector>

class ContentResolver;

namespace tinyxml2 {
class XMLElement;
}

// An animation file read into plain records, before any picture is loaded.
struct ImageKeyFrameData {
    float x = -1, y = -1, z = -1;
    float scaleX = 100, scaleY = 100;  // percent
    float angle = 0;                   // degrees, already negated from the file's "Angle"
    int red = 255, green = 255, blue = 255, alpha = 255;
};

struct KeyFrameData {
    int timestamp = 0;
    int interpolator = 0;
    int type = 0;  // 0 image, 1 animation, 2 sound effect, 3 music; only 0 carries data
    bool hasImage = false;
    ImageKeyFrameData image;
};

struct AnimationObjectData {
    std::string file;                     // relative to the animation file's folder
    int type = 0;                         // 0: an image element
    std::vector<KeyFrameData> keyframes;  // document order
};

struct AnimationData {
    std::string name = "anim noname";
    bool looping = false;
    int lengthMs = 0;
    bool hasScreen = false;
    int width = 0, height = 0;
    std::vector<AnimationObjectData> objects;
};

// Reads the "Scene" / "Screen" / "Object" / "KeyFrame" format.
class AnimationFile {
public:
    // Far above any animation of the game; a file beyond them is refused
    // rather than drawn at a crawl.
    static constexpr std::size_t MAX_OBJECTS = 1000;
    static constexpr int MAX_KEYFRAMES = 100000;
    // Lengths and timestamps: one day, in milliseconds.
    static constexpr int MAX_TIME_MS = 24 * 60 * 60 * 1000;

    // False, with an error line, when the file is missing, does not parse or
    // has no "Scene". Missing attributes take defaults and unknown keyframe
    // kinds load without data; both give one warning naming the file.
    static bool read(const ContentResolver& resolver, const std::string& path, AnimationData& data);
    // Parses a document already in memory; `path` only names it in messages.
    static bool parse(const std::string& text, const std::string& path, AnimationData& data);

    // The folder part of a path, up to and including its last "/".
    static std::string folderOf(const std::string& path);
    // The content paths of the pictures an animation file names, in file
    // order, read without reporting anything: a list to decode ahead, where
    // a damaged file only means nothing is.
    static std::vector<std::string> picturesNamed(const ContentResolver& resolver, const std::string& path);

private:
    static bool read(const tinyxml2::XMLElement& scene, const std::string& path, AnimationData& data);
};
