// Every language the game offers has its labels file, and each file speaks
// its language: it holds every key the reference file holds, names every
// item a scene asks for, and leaves no sentence in the reference language.
#include "Check.h"
#include "engine/EngineConfig.h"
#include "engine/Language.h"
#include "media/LabelKeys.h"
#include "media/LabelManager.h"

#include <tinyxml2.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* CONFIG = "content/config/config.xml";

// Every name the item lists can show: the collectable items of every scene.
std::set<std::string> findableNames(CheckContext& context) {
    std::set<std::string> names;
    for (const FindableItem& item : findableItems(context)) names.insert(item.name);
    return names;
}

// A sentence, not a word that two languages share ("Attention", "CROISSANT").
bool isSentence(const std::string& text) { return std::count(text.begin(), text.end(), ' ') >= 2; }

void checkLanguage(CheckContext& context, const std::string& code, const std::string& path,
                   const LabelManager& reference, const std::set<std::string>& items) {
    const std::string language = "language " + code + ": ";
    if (context.find(path).empty()) {
        context.problem(path, language + "labels file is missing");
        return;
    }
    tinyxml2::XMLDocument document;
    if (!context.loadXml(path, document)) return;
    if (!document.FirstChildElement("Strings")) {
        context.problem(path, language + "no <Strings> element");
        return;
    }
    LabelManager labels;
    labels.loadLabels(context.resolver(), path);
    std::set<std::string> asked;
    for (const char* key : labelKeys()) {
        asked.insert(key);
        if (!labels.hasLabel(key)) context.problem(path, language + "label " + key + " is missing");
    }
    for (const auto& [key, text] : reference.labels()) {
        // A key the game asks for is reported once, above.
        if (!labels.hasLabel(key) && !asked.count(key))
            context.problem(path, language + "label " + key + " is not translated (missing)");
        else if (isSentence(text) && labels.getLabel(key) == text)
            context.problem(path, language + "label " + key + " is not translated (the same text as the reference)");
    }
    // The missing-letter list blanks a letter between the first and the last.
    for (const auto& [key, text] : labels.labels())
        if (key.starts_with("ITEM_") && text.size() < 3)
            context.problem(path, language + "label " + key + " \"" + text +
                                      "\" has no letter between its first and last for the missing-letter list");
    for (const std::string& name : items)
        if (!labels.hasLabel(LabelManager::itemKey(name)))
            context.problem(
                path, language + "item \"" + name + "\" is not translated (no " + LabelManager::itemKey(name) + ")");
}

const RegisterCheck registration("languages", 35, [](CheckContext& context) {
    EngineConfig config;
    if (context.find(CONFIG).empty() || !config.load(context.resolver(), CONFIG) || config.labelsFile().empty()) return;
    const std::string referencePath = config.labelsFile();
    if (context.find(referencePath).empty()) return;  // reported with the configuration
    LabelManager reference;
    reference.loadLabels(context.resolver(), referencePath);
    const std::set<std::string> items = findableNames(context);
    for (const char* code : Language::CODES) {
        if (code == config.language()) continue;
        checkLanguage(context, code, Language::labelsPath(referencePath, code), reference, items);
    }
});

}  // namespace
