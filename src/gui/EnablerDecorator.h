#pragma once

// A flag a few widget-like objects carry besides the widget's own.
class EnablerDecorator {
public:
    bool isDecoratorEnabled() const { return enabled_; }
    void setDecoratorEnabled(bool enabled) { enabled_ = enabled; }

private:
    bool enabled_ = true;
};
