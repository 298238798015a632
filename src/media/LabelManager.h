#pragma once

#include <map>
#include <string>

// Texts the player reads, looked up by key ("WELCOME", "STORY_02"). Texts are
// byte strings exactly as the labels file stores them.
class LabelManager {
public:
    // Replaces the table with the labels of a "Strings" file; a file that
    // cannot be read leaves the table empty.
    bool loadLabels(const std::string& path);
    // The text, or "error::not found " followed by the key.
    std::string getLabel(const std::string& key) const;
    bool hasLabel(const std::string& key) const { return labels_.count(key) != 0; }
    void setLabel(const std::string& key, const std::string& text);
    const std::map<std::string, std::string>& labels() const { return labels_; }

private:
    std::map<std::string, std::string> labels_;
};
