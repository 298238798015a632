/*
 * Renders audio into float sample buffers at RATE and encodes them. addNote, addSweep and addNoise
 * each add one sound into a shared buffer from a start time in seconds, growing it through
 * ensureSize, so several calls stack into one mix. lowPass, highPass, reverb and mix then reshape
 * or combine buffers. finishEffect trims, removes DC, fades and normalises a finished effect in
 * place, and encodeWav or encodeOgg turn the buffers into file bytes. Oscillators take their phase
 * in cycles through one shared interpolated sine table.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vorbis/vorbisenc.h>

namespace Synth {

namespace {

constexpr double TAU = 6.283185307179586;

// Sine of a phase in cycles, from a table: the synthesiser calls it tens of
// millions of times.
double fastSin(double cycles) {
    // One period in SIZE steps plus a copy of the first point at the end, so the interpolation can
    // read index i + 1 for every i up to SIZE - 1 without wrapping.
    constexpr int SIZE = 4096;
    static const std::vector<double> table = [] {
        std::vector<double> t(SIZE + 1);
        for (int i = 0; i <= SIZE; ++i) t[i] = std::sin(TAU * i / SIZE);
        return t;
    }();
    // Only the fractional part of the phase matters: 1.25 cycles gives 0.25, x = 1024, i = 1024, u
    // = 0, and the result is table[1024] = sin(TAU/4) = 1. Negative phases also land in 0..1
    // because floor rounds down.
    const double x = (cycles - std::floor(cycles)) * SIZE;
    const int i = static_cast<int>(x);
    const double u = x - i;
    return table[i] + (table[i + 1] - table[i]) * u;
}

// Grows with silence and never shrinks, so sounds already mixed into the buffer are kept.
void ensureSize(Samples& out, std::size_t size) {
    if (out.size() < size) out.resize(size, 0.0f);
}

// How long a timbre rings after its key is released, and how fast it decays
// while held (0 = sustains).
struct Shape {
    double attack;
    double decayTau;  // seconds to fall to 1/e while held; 0 holds
    double release;
};

// attack and release are in seconds and decayTau feeds the held-note decay in addNote; a value
// outside the listed enumerators gets the default shape.
Shape shapeOf(Timbre timbre) {
    switch (timbre) {
    case Timbre::SINE: return {0.01, 0.0, 0.15};
    case Timbre::EPIANO: return {0.004, 1.4, 0.35};
    case Timbre::BELL: return {0.002, 1.6, 1.2};
    case Timbre::MARIMBA: return {0.002, 0.45, 0.3};
    case Timbre::PLUCK: return {0.003, 0.9, 0.25};
    case Timbre::PAD: return {0.6, 0.0, 1.0};
    case Timbre::FLUTE: return {0.08, 0.0, 0.25};
    case Timbre::BASS: return {0.01, 2.5, 0.2};
    case Timbre::MUSICBOX: return {0.002, 0.9, 0.8};
    }
    return {0.01, 0.0, 0.1};
}

}  // namespace

// Equal temperament around A4: midi 60 gives 440 * 2^(-9/12) ≈ 261.63 Hz, and fractional values
// detune smoothly.
double noteFrequency(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Rounds to the nearest sample: 0.5 s gives 22050, 0.002 s gives lround(88.2) = 88.
int samplesFor(double seconds) { return static_cast<int>(std::lround(seconds * RATE)); }

void addNote(Samples& out, const Note& note) {
    const Shape shape = shapeOf(note.timbre);
    const double f = noteFrequency(note.midi);
    const int begin = samplesFor(note.start);
    // At least one held sample, so a zero or negative length still sounds and the release starts
    // at a defined index.
    const int held = std::max(1, samplesFor(note.length));
    const int total = held + samplesFor(shape.release);
    ensureSize(out, static_cast<std::size_t>(begin + total));
    const double dt = 1.0 / RATE;
    // The release time is clamped to at least 1 ms so the rate stays finite.
    const double releaseRate = 1.0 / std::max(1e-3, shape.release);
    // Exponential decays advance by one multiplication per sample.
    struct Decay {
        // next() returns the value before scaling, so the first sample is undecayed; factor =
        // e^(-perSecond/RATE) brings the value to 1/e after 1/perSecond seconds.
        double value = 1.0, factor = 1.0;
        explicit Decay(double perSecond) : factor(std::exp(-perSecond / RATE)) {}
        double next() {
            const double v = value;
            value *= factor;
            return v;
        }
    };
    // decayTau 0 gives rate 0 and factor 1, so sustaining timbres hold full level.
    Decay hold(shape.decayTau > 0 ? 1.0 / shape.decayTau : 0.0);
    // Each partial envelope advances only inside its timbre's case below, so it starts at the
    // note's onset and steps once per sample.
    Decay fast3(3.0), fast4(4.0), fast5(5.0), fast2(2.0), fast9(9.0), fast18(18.0), fast40(40.0);
    // Harmonic k decays at 2.5 * (k - 1) per second: the fundamental holds, the sixth falls to 1/e
    // in 0.08 s.
    Decay pluck[6] = {Decay(0), Decay(2.5), Decay(5.0), Decay(7.5), Decay(10.0), Decay(12.5)};
    // Filter and oscillator state for the timbres that need it.
    double saw1 = 0, saw2 = 0, lp1 = 0, lp2 = 0;
    // One-pole coefficient for the pad's low-pass, with cutoff five times the note frequency up to
    // 2200 Hz: f = 220 gives 1100 Hz and TAU * 1100 / 44100 ≈ 0.157.
    const double padCut = std::min(0.45, TAU * std::min(2200.0, f * 5.0) / RATE);
    double levelAtRelease = 0;
    // fastSin takes cycles, so modulation indices given in radians are scaled by 1/TAU.
    constexpr double RAD = 1.0 / TAU;  // radians of modulation as cycles
    for (int i = 0; i < total; ++i) {
        const double t = i * dt;
        double env = t < shape.attack ? t / shape.attack : 1.0;
        env *= hold.next();
        // Captured before the release branch, so it is the level the held envelope reached,
        // including an unfinished attack on very short notes.
        if (i == held) levelAtRelease = env;
        if (i >= held) {
            // A smooth fall from wherever the envelope stood at the release.
            const double r = (i - held) * dt * releaseRate;
            // Quadratic fall from 1 to 0 over the release time: with release 0.35 s, 0.175 s after
            // the key lifts r = 0.5 and fall = 0.25.
            const double fall = r >= 1.0 ? 0.0 : (1.0 - r) * (1.0 - r);
            // Decaying timbres keep their held decay running under the fall; sustaining ones fall
            // from the captured level instead.
            env = (shape.decayTau > 0 ? env : levelAtRelease) * fall;
        }
        // Phase comes from t each sample rather than being accumulated, so it does not drift; PAD
        // keeps its own accumulators.
        const double c = f * t;  // phase in cycles
        double v = 0;
        switch (note.timbre) {
        case Timbre::SINE: v = fastSin(c); break;
        case Timbre::EPIANO: {
            // The modulation index decays from 1.85 to 0.25 radians, so the strike is brighter
            // than the sustain.
            const double index = 0.25 + 1.6 * fast5.next();
            v = fastSin(c + index * RAD * fastSin(c)) * 0.85 + 0.15 * fastSin(2 * c) * fast3.next();
            break;
        }
        case Timbre::BELL: {
            const double index = 0.4 + 2.2 * fast3.next();
            // A modulator at 3.5 times the carrier puts partials off the harmonic series.
            v = 0.7 * fastSin(c + index * RAD * fastSin(3.5 * c)) + 0.3 * fastSin(2.0 * c) * fast2.next();
            break;
        }
        case Timbre::MARIMBA:
            v = fastSin(c) + 0.35 * fastSin(4.0 * c) * fast18.next() + 0.1 * fastSin(10.0 * c) * fast40.next();
            break;
        case Timbre::PLUCK:
            // Harmonic k at amplitude 1/k, each with its own decay.
            for (int k = 1; k <= 6; ++k) v += fastSin(k * c) / k * pluck[k - 1].next();
            v *= 0.7;
            break;
        case Timbre::PAD: {
            // Two phase accumulators detuned by ±0.3 %, wrapped into 0..1; each becomes a saw in
            // -1..1, so raw spans -2..2.
            saw1 += f * 1.003 * dt;
            saw2 += f * 0.997 * dt;
            saw1 -= std::floor(saw1);
            saw2 -= std::floor(saw2);
            const double raw = (saw1 * 2 - 1) + (saw2 * 2 - 1);
            // Two one-pole low-pass stages in series, both using padCut.
            lp1 += padCut * (raw - lp1);
            lp2 += padCut * (lp1 - lp2);
            v = lp2 * 0.6;
            break;
        }
        case Timbre::FLUTE: {
            // Vibrato begins at 0.25 s and fades in over a third of a second, scaling the phase by
            // up to ±0.4 % at 5 cycles per second.
            const double vibrato = t > 0.25 ? 0.004 * fastSin(5.0 * t) * std::min(1.0, (t - 0.25) * 3) : 0.0;
            const double p = c * (1.0 + vibrato);
            v = fastSin(p) + 0.18 * fastSin(2 * p) + 0.05 * fastSin(3 * p);
            break;
        }
        case Timbre::BASS: v = fastSin(c) + 0.25 * fastSin(2 * c) * fast4.next() + 0.08 * fastSin(3 * c); break;
        case Timbre::MUSICBOX:
            v = fastSin(c) + 0.25 * fastSin(5.04 * c) * fast9.next() + 0.1 * fastSin(2.0 * c) * fast3.next();
            break;
        }
        // Added into the buffer, so overlapping notes sum and may exceed ±1.
        out[begin + i] += static_cast<float>(v * env * note.gain);
    }
}

// The frequency follows an exponential curve while the phase is accumulated, so the glide stays
// continuous; the envelope is a linear attack times e^(-t/decay), and decay 0 disables the fall.
// Frequencies are expected positive.
void addSweep(Samples& out, double start, double length, double fromHz, double toHz, double gain, double attack,
              double decay) {
    const int begin = samplesFor(start);
    const int total = samplesFor(length);
    ensureSize(out, static_cast<std::size_t>(begin + total));
    double phase = 0;
    for (int i = 0; i < total; ++i) {
        const double t = static_cast<double>(i) / RATE;
        // For 200 to 800 Hz, halfway through f = 200 * 4^0.5 = 400 Hz; the last sample stays just
        // short of toHz.
        const double f = fromHz * std::pow(toHz / fromHz, static_cast<double>(i) / total);
        phase += TAU * f / RATE;
        double env = t < attack ? t / attack : 1.0;
        if (decay > 0) env *= std::exp(-t / decay);
        out[begin + i] += static_cast<float>(std::sin(phase) * env * gain);
    }
}

// White noise passes two one-pole low-passes at the upper edge; subtracting a third low-pass at
// the lower edge leaves the band between them. Both edges move linearly as u runs from 0 to just
// under 1. The generator advances once per sample, so the same seed repeats the sound.
void addNoise(Samples& out, std::mt19937& random, double start, double length, double lowHz, double highHz,
              double lowHz2, double highHz2, double gain, double attack, double decay) {
    const int begin = samplesFor(start);
    const int total = samplesFor(length);
    ensureSize(out, static_cast<std::size_t>(begin + total));
    std::uniform_real_distribution<double> white(-1.0, 1.0);
    double lo = 0, hi1 = 0, hi2 = 0;
    for (int i = 0; i < total; ++i) {
        const double u = static_cast<double>(i) / total;
        const double t = static_cast<double>(i) / RATE;
        const double low = lowHz + (lowHz2 - lowHz) * u;
        const double high = highHz + (highHz2 - highHz) * u;
        // Coefficients are capped at 0.99 so the filters stay stable when an edge nears the
        // Nyquist range.
        const double a = std::min(0.99, TAU * high / RATE);
        const double b = std::min(0.99, TAU * low / RATE);
        hi1 += a * (white(random) - hi1);
        hi2 += a * (hi1 - hi2);
        lo += b * (hi2 - lo);
        double env = t < attack ? t / attack : 1.0;
        if (decay > 0) env *= std::exp(-t / decay);
        out[begin + i] += static_cast<float>((hi2 - lo) * env * gain);
    }
}

// One-pole low-pass from zero state: 1000 Hz gives a ≈ 0.142.
void lowPass(Samples& samples, double hz) {
    const double a = std::min(0.99, TAU * hz / RATE);
    double state = 0;
    for (float& s : samples) {
        state += a * (s - state);
        s = static_cast<float>(state);
    }
}

// The input minus its one-pole low-passed copy, removing content below about hz.
void highPass(Samples& samples, double hz) {
    const double a = std::min(0.99, TAU * hz / RATE);
    double low = 0;
    for (float& s : samples) {
        low += a * (s - low);
        s = static_cast<float>(s - low);
    }
}

// Four parallel feedback combs with one-pole damping in each loop, averaged, then two all-passes
// in series. room is the comb feedback gain and the tail dies away only while it stays below 1;
// damping toward 1 darkens each trip. The output holds only the wet sound.
Samples reverb(const Samples& dry, double room, double damping, double tail, int variant) {
    // Comb and all-pass lengths in samples (mutually prime, spread a little
    // per variant so the two stereo sides differ).
    static const int COMBS[4] = {1557, 1617, 1491, 1422};
    static const int ALLPASSES[2] = {556, 441};
    // Each variant step lengthens every delay by 23 samples: variant 1 turns 1557 into 1580.
    const int spread = variant * 23;
    Samples out(dry.size() + static_cast<std::size_t>(samplesFor(tail)), 0.0f);
    for (int c = 0; c < 4; ++c) {
        std::vector<float> line(static_cast<std::size_t>(COMBS[c] + spread), 0.0f);
        std::size_t pos = 0;
        double filtered = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float input = i < dry.size() ? dry[i] : 0.0f;
            const float delayed = line[pos];
            filtered = delayed * (1.0 - damping) + filtered * damping;
            line[pos] = static_cast<float>(input + filtered * room);
            if (++pos == line.size()) pos = 0;
            out[i] += delayed * 0.25f;
        }
    }
    for (int a = 0; a < 2; ++a) {
        std::vector<float> line(static_cast<std::size_t>(ALLPASSES[a] + spread), 0.0f);
        std::size_t pos = 0;
        for (float& s : out) {
            const float delayed = line[pos];
            const float input = s;
            // All-pass with gain 0.5: the line stores input plus half the delayed value and the
            // output is delayed minus input.
            line[pos] = input + delayed * 0.5f;
            s = delayed - input;
            if (++pos == line.size()) pos = 0;
        }
    }
    return out;
}

void mix(Samples& target, const Samples& source, double gain, std::size_t offset) {
    ensureSize(target, offset + source.size());
    for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += static_cast<float>(source[i] * gain);
}

float peakOf(const Samples& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

void finishEffect(Samples& samples, double peak, double fadeOutSeconds, double maxSeconds) {
    if (samples.empty()) throw std::runtime_error("empty effect");
    // Drop the inaudible end of reverb tails, and keep the effect short.
    const float loud = peakOf(samples);
    std::size_t end = samples.size();
    while (end > 1 && std::fabs(samples[end - 1]) < loud * 0.002f) --end;
    const std::size_t cap = static_cast<std::size_t>(samplesFor(maxSeconds));
    // Longer effects are cut at maxSeconds (2.5 s is 110250 samples) and get at least a 0.4 s fade
    // so the cut does not click.
    if (end > cap) {
        end = cap;
        fadeOutSeconds = std::max(fadeOutSeconds, 0.4);
    }
    samples.resize(end);
    // The 18 Hz high-pass and then the mean subtraction remove any DC offset.
    highPass(samples, 18.0);
    double mean = 0;
    for (float s : samples) mean += s;
    mean /= static_cast<double>(samples.size());
    for (float& s : samples) s = static_cast<float>(s - mean);
    // Fade-in of 2 ms (88 samples) but at most a quarter of the effect, fade-out at most half, so
    // the two never overlap.
    const int fadeIn = std::min<int>(samplesFor(0.002), static_cast<int>(samples.size()) / 4);
    const int fadeOut = std::min<int>(samplesFor(fadeOutSeconds), static_cast<int>(samples.size()) / 2);
    for (int i = 0; i < fadeIn; ++i) samples[i] *= static_cast<float>(i) / fadeIn;
    for (int i = 0; i < fadeOut; ++i) {
        const double u = static_cast<double>(i) / fadeOut;
        // Quadratic fade counted back from the end; the last sample is multiplied by 0.
        samples[samples.size() - 1 - i] *= static_cast<float>(u * u);
    }
    const float current = peakOf(samples);
    if (current <= 0) throw std::runtime_error("silent effect");
    const float scale = static_cast<float>(peak / current);
    for (float& s : samples) s *= scale;
}

// 44-byte RIFF/WAVE header with little-endian fields, then the 16-bit samples.
std::string encodeWav(const Samples& mono) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(mono.size() * 2);
    std::string out;
    auto put32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto put16 = [&out](std::uint16_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>(v >> 8);
    };
    out += "RIFF";
    // The RIFF size counts everything after its first eight bytes: 36 header bytes plus the data.
    put32(36 + dataBytes);
    out += "WAVEfmt ";
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(RATE);
    put32(RATE * 2);
    put16(2);
    put16(16);
    out += "data";
    put32(dataBytes);
    for (float s : mono) {
        // Clamped to ±1 and scaled by 32767, so -32768 never appears; casting through int16 keeps
        // the two's-complement bytes.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return out;
}

// Every channel is read for the first channel's length, so all must be at least that long; quality
// is the libvorbis VBR scale.
std::string encodeOgg(const std::vector<Samples>& channels, int rate, float quality, std::uint32_t serial) {
    if (channels.empty() || channels.size() > 2) throw std::runtime_error("ogg: one or two channels");
    const std::size_t length = channels[0].size();
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, static_cast<long>(channels.size()), rate, quality) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("ogg: encoder refuses the settings");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "seekwise contentgen");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // Masked to 31 bits so the serial stays non-negative as an int.
    ogg_stream_init(&stream, static_cast<int>(serial & 0x7FFFFFFF));
    std::string out;
    ogg_page page;
    auto appendPage = [&out, &page]() {
        out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    };
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    while (ogg_stream_flush(&stream, &page) != 0) appendPage();

    const std::size_t chunk = 4096;
    std::size_t done = 0;
    bool ended = false;
    while (!ended) {
        const std::size_t n = std::min(chunk, length - done);
        // A zero-frame write tells the encoder input has ended, so it emits the last blocks and
        // marks the final packet end-of-stream.
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (std::size_t c = 0; c < channels.size(); ++c)
                std::memcpy(buffer[c], channels[c].data() + done, n * sizeof(float));
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        }
        // Drains each block the encoder can form now: analysis, bitrate management, then packets
        // into the Ogg stream and full pages into out.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (!ended && ogg_stream_pageout(&stream, &page) != 0) {
                    appendPage();
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        // The end-of-input pass is the last; the flush after the loop writes any partial page
        // still buffered.
        if (n == 0) ended = true;
    }
    while (ogg_stream_flush(&stream, &page) != 0) appendPage();
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace Synth
