// Every XML file of the pack parses, and every keyframed animation finds its
// pictures in its own folder.
#include "Check.h"
#include "ContentProbe.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Compares the extension without regard to case, so "a.XML" and "b.Xml" both count.
bool isXml(const fs::path& path) {
    std::string extension = path.extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".xml";
}

// An animation: a "Scene" root whose "Object" children name picture files.
void checkAnimation(CheckContext& context, const std::string& path, const tinyxml2::XMLDocument& document) {
    // Documents with no "Scene" root, or with no "Object" under it, return here, so other XML
    // files only have to parse.
    const tinyxml2::XMLElement* scene = document.FirstChildElement("Scene");
    if (!scene || !scene->FirstChildElement("Object")) return;
    const std::string folder = ContentProbe::folderOf(path);
    std::vector<std::string> checked;
    for (auto* object = scene->FirstChildElement("Object"); object; object = object->NextSiblingElement("Object")) {
        const char* file = object->Attribute("file");
        // An object with a nonzero "type" is skipped; a missing type reads as 0 and is checked as
        // a picture.
        if (object->IntAttribute("type", 0) != 0) continue;
        if (!file || !*file) {
            context.problem(path, "an image object has no file");
            continue;
        }
        // `checked` holds names already looked at, so a picture shared by several objects is
        // checked and reported at most once.
        if (std::find(checked.begin(), checked.end(), file) != checked.end()) continue;
        checked.push_back(file);
        // An empty result from context.find means the picture is not in the animation's folder.
        const std::string disk = context.find(folder + file);
        if (disk.empty()) {
            context.problem(path, std::string("picture ") + file + " is missing from " + folder);
            continue;
        }
        const std::string problem = ContentProbe::picture(disk);
        // The picture's own problem is reported under the picture's path, with the animation that
        // uses it in brackets.
        if (!problem.empty()) context.problem(folder + file, problem + " (in " + path + ")");
    }
}

// Collects every XML file under base/content, sorts the list so problems come out in a steady
// order, then parses each one.
const RegisterCheck registration("xml files", 30, [](CheckContext& context) {
    const fs::path root = fs::path(context.base()) / "content";
    std::error_code error;
    std::vector<fs::path> files;
    // The walk stops at the first error; files found before it are still checked, and the error is
    // reported once.
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error))
        if (it->is_regular_file() && isXml(it->path())) files.push_back(it->path());
    if (error) context.problem(root.string(), "cannot walk the pack: " + error.message());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // Problems name files relative to the base, with forward slashes.
        const std::string path = fs::relative(file, context.base()).generic_string();
        tinyxml2::XMLDocument document;
        if (document.LoadFile(file.string().c_str()) != tinyxml2::XML_SUCCESS) {
            // ErrorStr can return null, so a fixed message stands in for it.
            context.problem(path, document.ErrorStr() ? document.ErrorStr() : "does not parse");
            continue;
        }
        checkAnimation(context, path, document);
    }
});

}  // namespace
