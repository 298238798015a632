// The music: five calm themes for the scenes and minigames and the main-menu
// track, each composed from a chord progression with pad, bass, arpeggio and
// a seeded melody, rendered as a seamless stereo loop.
#include "Pack.h"
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace Synth;

namespace {

struct ThemePlan {
    const char* path;
    int tonic;  // MIDI pitch of the key's tonic near middle C
    bool minor;
    double bpm;
    std::vector<int> chords;  // scale degrees (0 = I), one per bar, repeated
    Timbre lead;
    Timbre arpeggio;
    bool shaker;          // soft off-beat shaker
    int arpeggioPattern;  // 0 up, 1 up-down, 2 broken
};

constexpr int BARS = 16;

const int MAJOR[7] = {0, 2, 4, 5, 7, 9, 11};
const int MINOR[7] = {0, 2, 3, 5, 7, 8, 10};

class Composer {
public:
    Composer(const ThemePlan& plan, std::mt19937& random) : plan_(plan), random_(random) {
        beat_ = 60.0 / plan.bpm;
        bar_ = 4 * beat_;
    }

    double loopSeconds() const { return BARS * bar_; }

    // A scale degree (any integer, 7 = the octave) as a MIDI pitch.
    int pitch(int degree) const {
        const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
        const int step = degree - octave * 7;
        return plan_.tonic + 12 * octave + (plan_.minor ? MINOR : MAJOR)[step];
    }

    // The pitch of `degree` moved by octaves into [low, low + 12).
    int within(int degree, int low) const {
        int p = pitch(degree);
        while (p < low) p += 12;
        while (p >= low + 12) p -= 12;
        return p;
    }

    int chordOf(int bar) const { return plan_.chords[static_cast<std::size_t>(bar) % plan_.chords.size()]; }

    void compose() {
        for (int bar = 0; bar < BARS; ++bar) {
            const double t0 = bar * bar_;
            const int chord = chordOf(bar);
            // Pad: the triad held for the bar, voices spread over the stereo field.
            for (int v = 0; v < 3; ++v)
                addNote(v == 1 ? padRight_ : padLeft_,
                        {t0, bar_ * 0.98, static_cast<double>(within(chord + 2 * v, 55)), 0.085, Timbre::PAD});
            // Bass: root, then fifth, with a passing root on the last beat.
            const double root = within(chord, 36);
            addNote(bass_, {t0, beat_ * 1.8, root, 0.34, Timbre::BASS});
            addNote(bass_,
                    {t0 + 2 * beat_, beat_ * 0.9, static_cast<double>(within(chord + 4, 36)), 0.28, Timbre::BASS});
            addNote(bass_, {t0 + 3 * beat_, beat_ * 0.9, root + (bar % 2 ? 12 : 0), 0.24, Timbre::BASS});
            arpeggiate(t0, chord, bar);
            if (plan_.shaker) {
                for (int b = 0; b < 4; ++b)
                    addNoise(shaker_, random_, t0 + (b + 0.5) * beat_, 0.12, 5000, 14000, 5000, 14000, 0.05, 0.01,
                             0.03);
            }
        }
        melody();
    }

    // Stereo, looped: whatever rings past the end comes back in at the start.
    std::vector<Samples> render() {
        const std::size_t loop = static_cast<std::size_t>(samplesFor(loopSeconds()));
        auto pan = [](Samples& side, const Samples& source, double gain) { mix(side, source, gain); };
        Samples left, right, send;
        pan(left, padLeft_, 0.85);
        pan(right, padLeft_, 0.45);
        pan(left, padRight_, 0.45);
        pan(right, padRight_, 0.85);
        pan(left, bass_, 0.7);
        pan(right, bass_, 0.7);
        pan(left, arp_, 0.75);
        pan(right, arp_, 0.5);
        pan(left, lead_, 0.6);
        pan(right, lead_, 0.8);
        pan(left, shaker_, 0.4);
        pan(right, shaker_, 0.6);
        mix(send, padLeft_, 0.4);
        mix(send, padRight_, 0.4);
        mix(send, arp_, 0.6);
        mix(send, lead_, 0.5);
        mix(send, bass_, 0.08);
        const Samples wetLeft = reverb(send, 0.8, 0.4, 3.0, 0);
        const Samples wetRight = reverb(send, 0.8, 0.4, 3.0, 1);
        mix(left, wetLeft, 0.35);
        mix(right, wetRight, 0.35);
        std::vector<Samples> out(2, Samples(loop, 0.0f));
        const Samples* sides[2] = {&left, &right};
        for (int c = 0; c < 2; ++c)
            for (std::size_t i = 0; i < sides[c]->size(); ++i) out[c][i % loop] += (*sides[c])[i];
        for (Samples& side : out) highPass(side, 20.0);
        const float peak = std::max(peakOf(out[0]), peakOf(out[1]));
        if (peak <= 0) throw std::runtime_error(std::string(plan_.path) + ": silent music");
        for (Samples& side : out)
            for (float& s : side) s *= 0.8f / peak;
        return out;
    }

private:
    void arpeggiate(double t0, int chord, int bar) {
        const int tones[3] = {chord, chord + 2, chord + 4};
        const double gain = bar < 4 ? 0.07 : 0.055;
        for (int i = 0; i < 8; ++i) {
            int k = i % 4;
            if (plan_.arpeggioPattern == 1) k = (i % 8) < 4 ? i % 4 : 3 - i % 4;
            if (plan_.arpeggioPattern == 2) k = (i * 3) % 4;
            const double midi = k == 3 ? within(chord, 67) + 12 : within(tones[k], 67);
            addNote(arp_, {t0 + i * beat_ / 2, beat_ * 0.45, midi, gain * (i % 2 ? 0.75 : 1.0), plan_.arpeggio});
        }
    }

    // A two-bar rhythm motif reused through the tune so the melody hangs together.
    struct Step {
        double beat;
        double length;
    };

    std::vector<Step> motif() {
        static const std::vector<std::vector<Step>> CHOICES = {
            {{0, 1.5}, {1.5, 0.5}, {2, 1}, {3, 1}, {4, 2}, {6, 1}, {7, 1}},
            {{0, 1}, {1, 1}, {2, 2}, {4, 1}, {5, 0.5}, {5.5, 0.5}, {6, 2}},
            {{0, 0.5}, {0.5, 0.5}, {1, 2}, {3, 1}, {4, 1.5}, {5.5, 0.5}, {6, 2}},
            {{0, 2}, {2, 1}, {3, 1}, {4, 3}, {7, 1}},
        };
        return CHOICES[random_() % CHOICES.size()];
    }

    void melody() {
        const std::vector<Step> a = motif();
        const std::vector<Step> b = motif();
        int degree = 7 + 2;  // start on the third above the tonic
        std::uniform_int_distribution<int> move(-2, 2);
        for (int phrase = 0; phrase < 6; ++phrase) {
            const int firstBar = 4 + phrase * 2;
            const std::vector<Step>& rhythm = phrase == 4 ? b : a;
            const bool last = phrase == 5;
            for (std::size_t i = 0; i < rhythm.size(); ++i) {
                const Step& step = rhythm[i];
                const int bar = firstBar + static_cast<int>(step.beat / 4);
                const int chord = chordOf(bar);
                const bool strong = std::fmod(step.beat, 2.0) == 0.0;
                if (strong) {
                    // Land on the chord tone nearest to where the line is.
                    int best = degree;
                    int bestDistance = 99;
                    for (int tone : {chord, chord + 2, chord + 4})
                        for (int octave : {0, 7, 14}) {
                            const int candidate = tone + octave;
                            const int distance = std::abs(candidate - degree) + (candidate == degree ? 1 : 0);
                            if (candidate >= 5 && candidate <= 15 && distance < bestDistance) {
                                best = candidate;
                                bestDistance = distance;
                            }
                        }
                    degree = best;
                } else {
                    degree = std::clamp(degree + move(random_), 5, 15);
                }
                if (last && i + 1 == rhythm.size()) degree = 7;  // home before the loop starts again
                const double start = (firstBar * 4 + step.beat) * beat_;
                // Keys high on the keyboard sing their tune an octave down, so no theme turns shrill.
                const double note = pitch(degree) - (plan_.tonic >= 67 ? 12 : 0);
                if (last && i + 1 == rhythm.size()) {
                    addNote(lead_, {start, step.length * beat_ * 0.7, note, 0.16, plan_.lead});
                } else {
                    addNote(lead_, {start, step.length * beat_ * 0.9, note, 0.19, plan_.lead});
                }
            }
        }
    }

    const ThemePlan& plan_;
    std::mt19937& random_;
    double beat_;
    double bar_;
    Samples padLeft_, padRight_, bass_, arp_, lead_, shaker_;
};

const std::vector<ThemePlan>& themes() {
    // clang-format off
    static const std::vector<ThemePlan> list = {
        // Warm and easy: F major, I vi IV V.
        {"content/music/Theme_01.ogg", 65, false, 84, {0, 5, 3, 4}, Timbre::EPIANO, Timbre::PLUCK, false, 0},
        // Twilight: A minor, i VI III VII.
        {"content/music/Theme_02.ogg", 69, true, 76, {0, 5, 2, 6}, Timbre::MARIMBA, Timbre::BELL, false, 1},
        // Bright and lively: D major, I V vi IV, with a shaker.
        {"content/music/Theme_03.ogg", 62, false, 96, {0, 4, 5, 3}, Timbre::PLUCK, Timbre::MARIMBA, true, 2},
        // Pensive: E minor, i iv VII III.
        {"content/music/Theme_04.ogg", 64, true, 70, {0, 3, 6, 2}, Timbre::FLUTE, Timbre::EPIANO, false, 0},
        // Playful: B flat major, IV V iii vi.
        {"content/music/Theme_05.ogg", 70, false, 88, {3, 4, 2, 5}, Timbre::MUSICBOX, Timbre::PLUCK, true, 1},
        // Welcoming: C major, I iii IV V over eight bars.
        {"content/music/Main_menu.ogg", 60, false, 72, {0, 2, 3, 4, 5, 3, 1, 4}, Timbre::EPIANO, Timbre::BELL, false, 2},
    };
    // clang-format on
    return list;
}

void writeTheme(Pack& pack, const ThemePlan& plan) {
    std::mt19937 random = Pack::random(plan.path);
    Composer composer(plan, random);
    composer.compose();
    const std::vector<Samples> stereo = composer.render();
    pack.writeBytes(plan.path, encodeOgg(stereo, RATE, 0.1f, Pack::random(std::string("ogg serial ") + plan.path)()));
}

// One generator per track, so the tracks encode on the workers in parallel.
#define THEME_GENERATOR(index) \
    static RegisterGenerator music##index("music" #index, 31, [](Pack& pack) { writeTheme(pack, themes()[index]); })

THEME_GENERATOR(0);
THEME_GENERATOR(1);
THEME_GENERATOR(2);
THEME_GENERATOR(3);
THEME_GENERATOR(4);
THEME_GENERATOR(5);

}  // namespace
