#pragma once

#include "media/DeferableResource.h"
#include "media/ReferenceCountable.h"

// A streamed music track. There is one music stream: starting a track stops
// the one playing.
class Music : public DeferableResource, public ReferenceCountable {
public:
    ~Music() override = default;
    // Callers pass -1: repeat forever.
    virtual void playMusic(int loops) = 0;
};
