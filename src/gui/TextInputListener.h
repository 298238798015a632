#pragma once

#include <string>

// Told each time a text input's text changes; keeps the latest text.
class TextInputListener {
public:
    virtual ~TextInputListener() = default;
    virtual void onTextChanged(const std::string& /*text*/, int /*inputId*/) {}
    virtual std::string getLastText() { return lastText_; }

    // Stores the text first, so onTextChanged may read getLastText().
    void notifyTextChanged(const std::string& text, int inputId) {
        lastText_ = text;
        onTextChanged(lastText_, inputId);
    }

protected:
    std::string lastText_;
};
