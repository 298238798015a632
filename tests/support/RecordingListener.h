#pragma once

#include "anim/ActionListener.h"

#include <vector>

// Remembers every finished id and the frame the test was in when it came.
class RecordingListener : public ActionListener {
public:
    void onActionFinished(int id) override {
        ids.push_back(id);
        frames.push_back(frame);
    }

    int frame = 0;
    std::vector<int> ids;
    std::vector<int> frames;
};
