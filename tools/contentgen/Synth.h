#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// A small synthesiser for the pack's effects and music: oscillators with
// envelopes, noise, filters and a reverb, rendered into float buffers
// (-1..1) that the encoders turn into WAV or Ogg Vorbis.
namespace Synth {

using Samples = std::vector<float>;

constexpr int RATE = 44100;

// Frequency of a MIDI note number (69 = A 440 Hz).
double noteFrequency(double midi);
int samplesFor(double seconds);

// The colour of a note: each timbre has its own partials and decay.
enum class Timbre {
    SINE,      // plain sine, soft
    EPIANO,    // FM electric piano
    BELL,      // inharmonic FM bell
    MARIMBA,   // wooden bar: fundamental with a 4th partial
    PLUCK,     // plucked string: harmonics that die faster the higher they are
    PAD,       // two detuned saws through a low-pass, slow swell
    FLUTE,     // breathy sine with vibrato
    BASS,      // round bass
    MUSICBOX,  // tiny comb and tine
};

struct Note {
    double start;   // seconds
    double length;  // seconds the key is held
    double midi;    // pitch (fractional allowed)
    double gain;    // linear amplitude
    Timbre timbre;
};

// Adds one note into `out` (grown as needed); the release rings past `length`.
void addNote(Samples& out, const Note& note);
// A sine gliding exponentially from one frequency to another, with an
// attack/exponential-decay envelope.
void addSweep(Samples& out, double start, double length, double fromHz, double toHz, double gain, double attack,
              double decay);
// Noise through a band between `lowHz` and `highHz` (moving linearly to
// `lowHz2`/`highHz2` over the length), with an attack/decay envelope.
void addNoise(Samples& out, std::mt19937& random, double start, double length, double lowHz, double highHz,
              double lowHz2, double highHz2, double gain, double attack, double decay);

void lowPass(Samples& samples, double hz);
void highPass(Samples& samples, double hz);
// A Schroeder reverb: returns only the wet signal, `tail` seconds longer.
Samples reverb(const Samples& dry, double room, double damping, double tail, int variant);
// Mixes `source` into `target` at `offset` samples with `gain`.
void mix(Samples& target, const Samples& source, double gain, std::size_t offset = 0);

// Makes an effect clean: the silent tail cut, at most `maxSeconds` long, no
// DC, soft fades at both ends, peak scaled to `peak`.
void finishEffect(Samples& samples, double peak, double fadeOutSeconds = 0.02, double maxSeconds = 2.5);
float peakOf(const Samples& samples);

// 16-bit PCM mono WAV at RATE.
std::string encodeWav(const Samples& mono);
// Ogg Vorbis of one or two channels of equal length.
std::string encodeOgg(const std::vector<Samples>& channels, int rate, float quality, std::uint32_t serial);

}  // namespace Synth
