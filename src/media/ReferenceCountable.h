#pragma once

// Marker base of engine objects (screens, widgets, actions, resources...). It
// carries no count: every object has exactly one owner.
class ReferenceCountable {
public:
    virtual ~ReferenceCountable() = default;
};
