// Every sound effect of the resource table, synthesised: interface clicks and
// hovers, scene cues, the minigames' notes and drums, and the logo jingle.
#include "Pack.h"
#include "Synth.h"
#include "media/ResourceTables.h"

#include <functional>
#include <map>
#include <stdexcept>

using namespace Synth;

namespace {

using Recipe = std::function<Samples(std::mt19937&)>;

// Places every note of the list into one shared buffer; the first value of each Note is its start,
// as chime's use of `at` shows, so timing comes from the notes themselves.
Samples notes(std::initializer_list<Note> list) {
    Samples out;
    for (const Note& note : list) addNote(out, note);
    return out;
}

// A dry signal with a touch of room around it.
Samples roomy(Samples dry, double wet, double tail = 0.4) {
    // The reverb is taken from the untouched dry signal and mixed into the copy at level `wet`, so
    // the result is dry plus reverb rather than reverb alone.
    Samples out = dry;
    mix(out, reverb(dry, 0.72, 0.35, tail, 0), wet);
    return out;
}

Samples click(std::mt19937& random, double fromHz, double toHz, double length, double noise) {
    Samples out;
    // The tone sweeps from fromHz to toHz over the whole length under a 12 ms noise burst at level
    // `noise`: the button click is a 0.11 s sweep from 900 down to 520 Hz with noise at 0.35.
    addSweep(out, 0, length, fromHz, toHz, 1.0, 0.001, length / 4);
    addNoise(out, random, 0, 0.012, 2000, 9000, 2000, 9000, noise, 0.0005, 0.003);
    return out;
}

// A short noise tick with a faint tone under it (typing, paper).
Samples tick(std::mt19937& random, double length, double lowHz, double highHz, double decay, double toneFrom,
             double toneTo, double toneGain) {
    Samples out;
    addNoise(out, random, 0, length, lowHz, highHz, lowHz, highHz, 1.0, 0.0005, decay);
    // The tone is capped at 0.06 s even for longer ticks, and its decay argument is three quarters
    // of the noise's; comic_click's 0.12 s tick gets a 0.06 s tone from 700 to 500 Hz.
    addSweep(out, 0, std::min(length, 0.06), toneFrom, toneTo, toneGain, 0.0005, decay * 0.75);
    return out;
}

Samples hover(double hz, double length) {
    Samples out;
    // The sweep rises by 12 per cent, so 880 Hz ends at 985.6 Hz; the second sweep runs an octave
    // above with the same rise at a fifth of the weight.
    addSweep(out, 0, length, hz, hz * 1.12, 1.0, 0.006, length / 3);
    addSweep(out, 0, length, hz * 2, hz * 2.24, 0.2, 0.006, length / 5);
    return out;
}

Samples chime(std::initializer_list<double> midis, double step, Timbre timbre, double gain) {
    Samples out;
    // Notes start `step` apart and each lasts 0.35 s: piece_found_01 ({76, 83, 88}, step 0.07)
    // starts them at 0, 0.07 and 0.14, so the last ends at 0.49 s before the reverb tail.
    double at = 0;
    for (double midi : midis) {
        addNote(out, {at, 0.35, midi, gain, timbre});
        at += step;
    }
    return roomy(out, 0.25, 0.6);
}

Samples drum(std::mt19937& random, int which) {
    Samples out;
    // Only 0 to 2 choose a named drum; every other value, including the 3 that rhythm04 passes,
    // falls to the hi-hat.
    switch (which) {
    case 0:  // kick
        addSweep(out, 0, 0.45, 150, 45, 1.0, 0.001, 0.16);
        addNoise(out, random, 0, 0.02, 800, 5000, 800, 5000, 0.3, 0.0005, 0.006);
        break;
    case 1:  // snare
        addSweep(out, 0, 0.25, 240, 180, 0.5, 0.001, 0.06);
        addNoise(out, random, 0, 0.3, 900, 9000, 900, 7000, 1.0, 0.001, 0.08);
        break;
    case 2:  // tom
        addSweep(out, 0, 0.5, 210, 140, 1.0, 0.001, 0.16);
        addSweep(out, 0, 0.5, 420, 280, 0.2, 0.001, 0.06);
        addNoise(out, random, 0, 0.03, 500, 4000, 500, 4000, 0.2, 0.0005, 0.01);
        break;
    default:  // closed hi-hat with a little shaker body
        addNoise(out, random, 0, 0.22, 6000, 16000, 6000, 16000, 1.0, 0.0005, 0.045);
        addNoise(out, random, 0, 0.22, 3000, 8000, 3000, 8000, 0.3, 0.0005, 0.02);
        break;
    }
    return out;
}

Samples countdownTicks(double seconds, double firstGap, double lastGap, double hz) {
    Samples out;
    double at = 0;
    int tick = 0;
    // No tick starts in the last 0.12 s, so the final tick's 0.09 s sweep ends before the buffer
    // does.
    while (at < seconds - 0.12) {
        // Odd ticks start their sweep at 0.8 times hz and even ones at hz, so successive ticks
        // alternate in pitch; all of them end at 0.75 times hz.
        addSweep(out, at, 0.09, hz * (tick % 2 ? 0.8 : 1.0), hz * 0.75, 0.8, 0.001, 0.025);
        addSweep(out, at, 0.09, hz * 2.01, hz * 1.6, 0.15, 0.001, 0.012);
        const double u = at / seconds;
        // The gap moves from firstGap to lastGap in step with elapsed time. For
        // distraction_countdown (2 s, 0.5 to 0.3) ticks start at 0, 0.5, 0.95, 1.355 and 1.72; the
        // next would fall at 2.05, past 1.88, so five ticks sound.
        at += firstGap + (lastGap - firstGap) * u;
        ++tick;
    }
    // Padded with silence, or cut, to exactly `seconds`, so the file lasts the whole countdown
    // even though the last tick ends earlier.
    out.resize(static_cast<std::size_t>(samplesFor(seconds)), 0.0f);
    return out;
}

Samples logoJingle() {
    // A rising C major 9 arpeggio of bells over a warm pad, resolving on a chord.
    Samples out;
    const double arpeggio[] = {60, 64, 67, 71, 74, 79};
    // Bells enter 0.14 s apart from 0.1 s; the sixth starts at 0.8 s, just before the chords at
    // 1.0 s.
    for (int i = 0; i < 6; ++i) addNote(out, {0.1 + i * 0.14, 0.4, arpeggio[i], 0.32, Timbre::BELL});
    for (double midi : {48.0, 55.0, 64.0, 67.0}) addNote(out, {0.0, 2.0, midi, 0.16, Timbre::PAD});
    for (double midi : {72.0, 76.0, 79.0, 83.0}) addNote(out, {1.0, 1.2, midi, 0.14, Timbre::EPIANO});
    addNote(out, {1.0, 1.5, 36, 0.35, Timbre::BASS});
    out = roomy(out, 0.45, 1.0);
    // Fixed at 3.4 s, under the 3.6 s that the registration passes for this file as its longest.
    out.resize(static_cast<std::size_t>(samplesFor(3.4)), 0.0f);
    return out;
}

// A sound's recipe together with the peak level that is handed to finishEffect for it.
struct Effect {
    Recipe recipe;
    double peak;
};

// Keyed by the resource path exactly as the resource table spells it; a path spelled any other way
// here is reported as having no recipe.
std::map<std::string, Effect> recipes() {
    std::map<std::string, Effect> r;
    // Interface: hovers are soft and short, clicks crisp.
    r["content/sfx/button_hover.wav"] = {[](std::mt19937&) { return hover(880, 0.09); }, 0.28};
    r["content/sfx/button_click.wav"] = {[](std::mt19937& g) { return click(g, 900, 520, 0.11, 0.35); }, 0.55};
    r["content/sfx/button_submenu_hover.wav"] = {[](std::mt19937&) { return hover(1320, 0.07); }, 0.22};
    r["content/sfx/button_submenu_click.wav"] = {[](std::mt19937& g) { return click(g, 1300, 800, 0.08, 0.3); }, 0.45};
    r["content/sfx/button_subgame_hover.wav"] = {[](std::mt19937&) { return hover(660, 0.1); }, 0.26};
    r["content/sfx/button_subgame_click.wav"] = {
        [](std::mt19937&) {
            return roomy(notes({{0, 0.06, 79, 0.6, Timbre::MARIMBA}, {0.05, 0.1, 84, 0.5, Timbre::MARIMBA}}), 0.15,
                         0.2);
        },
        0.5};
    r["content/sfx/type.wav"] = {[](std::mt19937& g) { return tick(g, 0.035, 1500, 7000, 0.008, 1800, 1500, 0.25); },
                                 0.35};
    r["content/sfx/checkbox.wav"] = {[](std::mt19937& g) {
                                         Samples out = click(g, 1400, 1100, 0.05, 0.3);
                                         // The second, higher click is mixed at 0.8 and starts
                                         // 0.06 s in, so the checkbox sounds as two clicks.
                                         mix(out, click(g, 1900, 1500, 0.06, 0.2), 0.8, samplesFor(0.06));
                                         return out;
                                     },
                                     0.45};
    r["content/sfx/object_showing.wav"] = {[](std::mt19937& g) {
                                               Samples out;
                                               addSweep(out, 0, 0.35, 600, 1500, 0.6, 0.03, 0.15);
                                               addNoise(out, g, 0, 0.35, 3000, 9000, 5000, 12000, 0.25, 0.05, 0.1);
                                               addNote(out, {0.12, 0.2, 88, 0.3, Timbre::BELL});
                                               return roomy(out, 0.2, 0.3);
                                           },
                                           0.45};
    // Scene cues.
    r["content/sfx/scene/start_scene.ogg"] = {[](std::mt19937&) {
                                                  Samples out = chime({67, 72, 76, 79, 84}, 0.11, Timbre::BELL, 0.35);
                                                  for (double midi : {48.0, 60.0, 64.0, 67.0})
                                                      addNote(out, {0.45, 0.9, midi, 0.12, Timbre::PAD});
                                                  return roomy(out, 0.2, 0.6);
                                              },
                                              0.6};
    r["content/sfx/scene/end_scene.ogg"] = {
        [](std::mt19937&) {
            // Seven rising notes 0.09 s apart start between 0 and 0.54 s; the pad from 0.65 s and
            // the bell chord from 0.7 s land after the run.
            Samples out = chime({60, 64, 67, 72, 76, 79, 84}, 0.09, Timbre::EPIANO, 0.35);
            for (double midi : {72.0, 76.0, 79.0, 84.0}) addNote(out, {0.7, 1.0, midi, 0.2, Timbre::BELL});
            for (double midi : {36.0, 48.0, 55.0, 64.0}) addNote(out, {0.65, 1.2, midi, 0.16, Timbre::PAD});
            return roomy(out, 0.3, 1.0);
        },
        0.65};
    r["content/sfx/scene/time_expired.ogg"] = {[](std::mt19937&) {
                                                   // Falling notes 0.22 s apart start at 0, 0.22, 0.44
                                                   // and 0.66 s; the pad chord enters together with the
                                                   // last of them at 0.66 s.
                                                   Samples out = chime({72, 68, 65, 61}, 0.22, Timbre::MARIMBA, 0.5);
                                                   for (double midi : {49.0, 56.0, 61.0})
                                                       addNote(out, {0.66, 0.7, midi, 0.15, Timbre::PAD});
                                                   return out;
                                               },
                                               0.6};
    r["content/sfx/scene/distraction_countdown.ogg"] = {[](std::mt19937& g) {
                                                            Samples out = countdownTicks(2.0, 0.5, 0.3, 1100);
                                                            // The noise band starts at 0.8 s and, with a length
                                                            // of 1.2 s, reaches the end of the two-second
                                                            // countdown under the ticks.
                                                            addNoise(out, g, 0.8, 1.2, 300, 1500, 1500, 6000, 0.35, 1.0,
                                                                     0);
                                                            return out;
                                                        },
                                                        0.45};
    r["content/sfx/scene/focus_countdown.ogg"] = {[](std::mt19937&) { return countdownTicks(5.0, 0.5, 0.18, 950); },
                                                  0.4};
    r["content/sfx/scene/distraction_flipped.ogg"] = {[](std::mt19937& g) {
                                                          Samples out;
                                                          addNoise(out, g, 0, 0.45, 400, 2000, 2000, 8000, 0.6, 0.15,
                                                                   0.15);
                                                          addNote(out, {0.3, 0.3, 84, 0.25, Timbre::BELL});
                                                          addNote(out, {0.38, 0.3, 91, 0.2, Timbre::BELL});
                                                          return roomy(out, 0.25, 0.5);
                                                      },
                                                      0.45};
    r["content/sfx/scene/piece_found_01.wav"] = {[](std::mt19937&) {
                                                     return chime({76, 83, 88}, 0.07, Timbre::BELL, 0.4);
                                                 },
                                                 0.55};
    r["content/sfx/scene/piece_found_02.wav"] = {[](std::mt19937&) {
                                                     return chime({72, 79, 84, 88}, 0.06, Timbre::MUSICBOX, 0.4);
                                                 },
                                                 0.55};
    r["content/sfx/scene/piece_found_03.wav"] = {[](std::mt19937&) {
                                                     return chime({79, 84, 91}, 0.08, Timbre::EPIANO, 0.4);
                                                 },
                                                 0.55};
    r["content/sfx/scene/piece_miss.wav"] = {[](std::mt19937& g) {
                                                 Samples out;
                                                 addSweep(out, 0, 0.25, 130, 60, 1.0, 0.002, 0.07);
                                                 addNoise(out, g, 0, 0.08, 80, 900, 80, 500, 0.4, 0.001, 0.025);
                                                 return out;
                                             },
                                             0.5};
    r["content/sfx/scene/hint_used_01.wav"] = {[](std::mt19937& g) {
                                                   Samples out = chime({84, 88, 91, 96, 100}, 0.05, Timbre::BELL, 0.3);
                                                   addNoise(out, g, 0, 0.8, 5000, 14000, 6000, 16000, 0.12, 0.2, 0.3);
                                                   return out;
                                               },
                                               0.5};
    r["content/sfx/scene/hint_used_02.wav"] = {[](std::mt19937& g) {
                                                   // The same five bells as hint_used_01 in falling
                                                   // order, with the noise's second band set lower.
                                                   Samples out = chime({100, 96, 91, 88, 84}, 0.05, Timbre::BELL, 0.3);
                                                   addNoise(out, g, 0, 0.8, 5000, 14000, 4000, 12000, 0.12, 0.2, 0.3);
                                                   return out;
                                               },
                                               0.5};
    r["content/sfx/scene/hint_disabled.wav"] = {
        [](std::mt19937&) {
            return notes({{0, 0.08, 57, 0.6, Timbre::MARIMBA}, {0.1, 0.12, 52, 0.6, Timbre::MARIMBA}});
        },
        0.4};
    r["content/sfx/scene/hint_enabled.wav"] = {[](std::mt19937&) {
                                                   return chime({79, 86}, 0.1, Timbre::BELL, 0.35);
                                               },
                                               0.45};
    // Minigames.
    r["content/sfx/minigames/correct.ogg"] = {[](std::mt19937&) {
                                                  return chime({72, 76, 84}, 0.08, Timbre::EPIANO, 0.45);
                                              },
                                              0.55};
    r["content/sfx/minigames/not_correct.ogg"] = {
        [](std::mt19937&) {
            Samples out = notes({{0, 0.12, 50, 0.5, Timbre::PLUCK}, {0.14, 0.22, 46, 0.5, Timbre::PLUCK}});
            lowPass(out, 1800);
            return out;
        },
        0.5};
    r["content/sfx/minigames/matrix_show.wav"] = {[](std::mt19937&) {
                                                      return chime({72, 76, 79, 84}, 0.05, Timbre::MARIMBA, 0.4);
                                                  },
                                                  0.45};
    r["content/sfx/minigames/matrix_hide.wav"] = {[](std::mt19937&) {
                                                      return chime({84, 79, 76, 72}, 0.05, Timbre::MARIMBA, 0.4);
                                                  },
                                                  0.4};
    r["content/sfx/minigames/symbol_slide.wav"] = {[](std::mt19937& g) {
                                                       Samples out;
                                                       addNoise(out, g, 0, 0.45, 300, 1500, 1200, 6000, 1.0, 0.12,
                                                                0.15);
                                                       return out;
                                                   },
                                                   0.4};
    r["content/sfx/minigames/comic_hover.wav"] = {[](std::mt19937& g) {
                                                      Samples out;
                                                      addNoise(out, g, 0, 0.06, 2500, 9000, 2500, 9000, 1.0, 0.004,
                                                               0.015);
                                                      return out;
                                                  },
                                                  0.18};
    r["content/sfx/minigames/comic_click.wav"] = {
        [](std::mt19937& g) { return tick(g, 0.12, 1200, 8000, 0.02, 700, 500, 0.3); }, 0.45};
    r["content/sfx/minigames/comic_moves.wav"] = {[](std::mt19937& g) {
                                                      Samples out;
                                                      addNoise(out, g, 0, 0.6, 800, 3000, 2000, 7000, 1.0, 0.2, 0.2);
                                                      addNote(out, {0.45, 0.2, 84, 0.2, Timbre::MARIMBA});
                                                      return out;
                                                  },
                                                  0.4};
    r["content/sfx/minigames/pirate_moves.wav"] = {[](std::mt19937& g) {
                                                       Samples out;
                                                       for (double at : {0.0, 0.2}) {
                                                           Samples step;
                                                           addSweep(step, 0, 0.15, 180, 110, 1.0, 0.001, 0.03);
                                                           addNoise(step, g, 0, 0.05, 300, 3000, 300, 2000, 0.4, 0.001,
                                                                    0.012);
                                                           // The second step starts 0.2 s after the first and
                                                           // is mixed at 0.85, a little quieter.
                                                           mix(out, step, at == 0.0 ? 1.0 : 0.85, samplesFor(at));
                                                       }
                                                       return roomy(out, 0.12, 0.2);
                                                   },
                                                   0.5};
    // The note sequence's keys: one octave of C major, C5 to B5.
    const int scale[7] = {72, 74, 76, 77, 79, 81, 83};
    // note01 to note07 get MIDI 72 to 83, each with a faint bell an octave up; midi is captured by
    // value, so every recipe keeps its own key after the loop moves on.
    for (int k = 0; k < 7; ++k) {
        const double midi = scale[k];
        r["content/sfx/minigames/note0" + std::to_string(k + 1) + ".wav"] = {
            [midi](std::mt19937&) {
                return roomy(notes({{0, 0.45, midi, 0.6, Timbre::EPIANO}, {0, 0.3, midi + 12, 0.08, Timbre::BELL}}),
                             0.18, 0.3);
            },
            0.55};
    }
    // rhythm01 to rhythm04 pass 0 to 3 to drum, giving kick, snare, tom and hi-hat; d is captured
    // by value for the same reason as midi.
    for (int d = 0; d < 4; ++d)
        r["content/sfx/minigames/rhythm0" + std::to_string(d + 1) + ".wav"] = {
            [d](std::mt19937& g) { return drum(g, d); }, 0.6};
    r["content/music/larkspur.ogg"] = {[](std::mt19937&) { return logoJingle(); }, 0.7};
    return r;
}

// The serial comes from the key "ogg serial " plus the path, which differs from the key of the
// sound's own generator, so it is not the first value the recipe's noise drew.
std::uint32_t serialFor(const std::string& path) { return Pack::random("ogg serial " + path)(); }

}  // namespace

static RegisterGenerator registration("sfx", 30, [](Pack& pack) {
    const auto all = recipes();
    // Only SOUND rows are made; each must have a recipe or the whole generator stops, and a recipe
    // that no row asks for is never made.
    for (const ResourceRow& row : resourceRows()) {
        if (row.kind != ResourceKind::SOUND) continue;
        const std::string path = row.path;
        const auto found = all.find(path);
        if (found == all.end()) throw std::runtime_error(path + ": no recipe for this sound");
        // Every sound gets a generator made from its own path, so one recipe's noise draws never
        // shift another sound's.
        std::mt19937 random = Pack::random(path);
        Samples samples = found->second.recipe(random);
        // The focus countdown runs under a five-second bar; the logo jingle is a little longer too.
        const double longest = path.ends_with("focus_countdown.ogg") ? 5.0 : path.ends_with("larkspur.ogg") ? 3.6 : 2.5;
        // The third argument is 0.05 for .ogg files and 0.02 for .wav files.
        finishEffect(samples, found->second.peak, path.ends_with(".ogg") ? 0.05 : 0.02, longest);
        // The extension picks the encoder: .wav paths are written as WAV, every other path through
        // encodeOgg with one channel, RATE, 0.4 and the path's serial.
        if (path.ends_with(".wav")) {
            pack.writeBytes(path, encodeWav(samples));
        } else {
            pack.writeBytes(path, encodeOgg({samples}, RATE, 0.4f, serialFor(path)));
        }
    }
});
