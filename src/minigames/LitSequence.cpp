/*
 * Builds the action that plays the lit entries as one ActionSequence of delays, setters on *lit
 * and sound triggers. SoundLit reads *lit when its step runs.
 */
#include "minigames/LitSequence.h"

#include "anim/ActionCommand.h"
#include "anim/ActionDelay.h"
#include "anim/ActionSequence.h"
#include "anim/Setter.h"
#include "anim/TriggerAction.h"

namespace {

// The sound of whatever is lit when the step runs.
class SoundLit : public ActionCommand {
public:
    SoundLit(const int* lit, LitSequence::Sound sound) : lit_(lit), sound_(std::move(sound)) {}
    void execute() override {
        // *lit is read when the step runs, not when the sequence is built, so the sound follows
        // the Setter before it. An empty Sound plays nothing.
        if (sound_) sound_(*lit_);
    }

private:
    const int* lit_;
    LitSequence::Sound sound_;
};

}  // namespace

// lit must outlive the returned action. Each entry takes two gaps, so a lead of 500, a gap of 300
// and three entries run 500 + 3 × 600 = 2300 ms. With no entries, only the lead delay remains.
std::unique_ptr<Action> LitSequence::build(const std::vector<int>& entries, Timing timing, int* lit, Sound sound) {
    auto sequence = std::make_unique<ActionSequence>();
    sequence->add(std::make_unique<ActionDelay>(Duration(timing.leadMs)));
    for (int entry : entries) {
        sequence->add(std::make_unique<ActionDelay>(Duration(timing.gapMs)));
        sequence->add(std::make_unique<Setter<int>>(lit, entry));
        sequence->add(std::make_unique<TriggerAction>(std::make_unique<SoundLit>(lit, sound)));
        sequence->add(std::make_unique<ActionDelay>(Duration(timing.gapMs)));
        sequence->add(std::make_unique<Setter<int>>(lit, -1));
    }
    return sequence;
}
