/*
 * Ties a timestamp to the owned data the keyframe sets and an owned interpolation function.
 */
#pragma once

#include "anim/KeyFrameProperties.h"
#include "anim/MathFunction.h"

#include <memory>

// One point on an element's timeline.
class KeyFrame {
public:
    KeyFrame(int timestamp, std::unique_ptr<KeyFrameProperties> properties, std::unique_ptr<MathFunction> function)
        : function(std::move(function)), timestamp(timestamp), properties(std::move(properties)) {}
    virtual ~KeyFrame() = default;

    // Gives the properties as image data only when their type tag is IMAGE; null properties or any
    // other kind give null, so callers check before use.
    const KeyFramePropertiesImage* image() const {
        return properties && properties->getType() == KeyFrameProperties::IMAGE
                   ? static_cast<const KeyFramePropertiesImage*>(properties.get())
                   : nullptr;
    }

    std::unique_ptr<MathFunction> function;
    int timestamp;
    std::unique_ptr<KeyFrameProperties> properties;  // null for kinds without data
};
