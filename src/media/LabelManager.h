#pragma once

#include <cstddef>
#include <map>
#include <string>

class ContentResolver;

// Texts the player reads, looked up by key ("WELCOME", "STORY_02"). Texts are
// byte strings exactly as the labels file stores them.
namespace tinyxml2 {
class XMLElement;
}

class LabelManager {
public:
    // Far beyond any text a box can show, and any table the game has.
    static constexpr std::size_t MAX_LABEL_BYTES = 16384;
    static constexpr std::size_t MAX_LABELS = 20000;

    // Replaces the table with the labels of a "Strings" file; a file that
    // cannot be read leaves the table empty. Every key the game asks for and
    // the file lacks is warned about.
    bool loadLabels(const ContentResolver& resolver, const std::string& path);
    // The same from the XML text itself; `name` is used in error lines.
    bool parseLabels(const std::string& xml, const std::string& name);
    // The text, or "error::not found " followed by the key.
    std::string getLabel(const std::string& key) const;
    bool hasLabel(const std::string& key) const { return labels_.count(key) != 0; }
    void setLabel(const std::string& key, const std::string& text);
    const std::map<std::string, std::string>& labels() const { return labels_; }

    // Item names: the scene files name items in English, and a labels file
    // may give them another name under "ITEM_" and the name's letters and
    // digits, upper case, words joined by "_" ("ALARM CLOCK": ITEM_ALARM_CLOCK).
    static std::string itemKey(const std::string& name);
    // The name the player reads: the label when the file has one, else the
    // scene file's own.
    std::string itemName(const std::string& name) const;

private:
    bool read(const tinyxml2::XMLElement& root, const std::string& name);

    std::map<std::string, std::string> labels_;
};
