// The generated pack's sounds and music: every row of the resource table
// decodes, has the length its kind calls for, never clips and carries no DC.
#include "media/ResourceTables.h"
#include "platform/ContentResolver.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Samples are floats per channel, scaled so that full 16-bit range maps to -1 up to just under 1.
struct Decoded {
    std::string error;  // empty when the file decoded
    int rate = 0;
    int channels = 0;
    std::vector<std::vector<float>> samples;  // per channel
    // Length in seconds from the first channel's sample count; 88200 samples at 44100 Hz give 2.0,
    // and no rate or no channels give 0.
    double seconds() const { return rate > 0 && !samples.empty() ? double(samples[0].size()) / rate : 0; }
};

// A missing or unreadable file gives an empty string, which decodeWav rejects as too short.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Builds a little-endian value from the last byte down; bytes 44 AC 00 00 in hex give 0xAC44,
// which is 44100.
std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

Decoded decodeWav(const std::string& path) {
    Decoded d;
    const std::string b = readAll(path);
    // Forty-four bytes is the size of the smallest RIFF WAVE header with one fmt and one data
    // chunk.
    if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        d.error = "not a RIFF WAVE file";
        return d;
    }
    // Chunks start after the twelve bytes of RIFF, size and WAVE.
    std::size_t at = 12;
    int bits = 0;
    while (at + 8 <= b.size()) {
        const std::string id = b.substr(at, 4);
        const std::uint32_t size = le(b, at + 4, 4);
        if (id == "fmt ") {
            // Format tag 1 is plain PCM; the error stays set while the walk goes on, so the row
            // still fails even if data decodes.
            if (le(b, at + 8, 2) != 1) d.error = "not PCM";
            d.channels = static_cast<int>(le(b, at + 10, 2));
            d.rate = static_cast<int>(le(b, at + 12, 4));
            // Bits per sample sit fourteen bytes into the fmt body, after tag, channels, rate,
            // byte rate and block align.
            bits = static_cast<int>(le(b, at + 22, 2));
        } else if (id == "data") {
            // A data chunk before any fmt chunk leaves bits at 0 and is rejected here.
            if (bits != 16 || d.channels < 1) {
                d.error = "not 16-bit PCM";
                return d;
            }
            if (at + 8 + size > b.size()) {
                d.error = "data chunk runs past the end";
                return d;
            }
            d.samples.assign(static_cast<std::size_t>(d.channels), {});
            // Whole frames only: 4000 data bytes in stereo give 1000 frames, and any trailing odd
            // bytes are ignored.
            const std::size_t frames = size / (2 * static_cast<std::size_t>(d.channels));
            for (std::size_t f = 0; f < frames; ++f)
                for (int c = 0; c < d.channels; ++c) {
                    // The cast to int16 restores the sign, so 0xFFFF reads as -1 before scaling.
                    const auto v = static_cast<std::int16_t>(le(b, at + 8 + (f * d.channels + c) * 2, 2));
                    d.samples[c].push_back(v / 32768.0f);
                }
            return d;
        }
        // Chunks are padded to an even size; an odd size skips one extra byte.
        at += 8 + size + (size & 1);
    }
    d.error = "no data chunk";
    return d;
}

Decoded decodeOgg(const std::string& path) {
    Decoded d;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        d.error = "not an Ogg Vorbis stream";
        return d;
    }
    // Rate and channel count come from the current logical stream.
    const vorbis_info* info = ov_info(&file, -1);
    d.rate = static_cast<int>(info->rate);
    d.channels = info->channels;
    d.samples.assign(static_cast<std::size_t>(d.channels), {});
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // Returns up to 4096 frames per channel, 0 at the end and a negative value on a decoding
        // error; the buffers belong to the library until the next call, so they are copied at
        // once.
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n < 0) {
            d.error = "decoding failed";
            break;
        }
        if (n == 0) break;
        for (int c = 0; c < d.channels; ++c) d.samples[c].insert(d.samples[c].end(), pcm[c], pcm[c] + n);
    }
    ov_clear(&file);
    return d;
}

// Resolves a content path to a file under the build folder and picks the decoder by extension:
// .ogg goes to Vorbis, anything else is read as WAV.
Decoded decode(const std::string& contentPath) {
    ContentResolver resolver(SEEKWISE_BUILD_DIR);
    const auto real = resolver.resolve(contentPath);
    if (!real) {
        Decoded d;
        d.error = "missing (generate the content first)";
        return d;
    }
    return contentPath.ends_with(".ogg") ? decodeOgg(*real) : decodeWav(*real);
}

// Largest absolute sample over all channels.
float peak(const Decoded& d) {
    float p = 0;
    for (const auto& channel : d.samples)
        for (float s : channel) p = std::max(p, std::fabs(s));
    return p;
}

// The length a row's sound must have, by what it is for.
struct Range {
    double min, max;
};

// Music is checked first, so a music row never falls into the file-name cases; other sounds must
// last 20 ms to 3 s.
Range expectedLength(const ResourceRow& row) {
    const std::string path = row.path;
    if (row.kind == ResourceKind::MUSIC) return {30, 90};
    if (path.ends_with("larkspur.ogg")) return {2, 4};
    // Runs under the focus mechanic's five-second countdown bar.
    if (path.ends_with("focus_countdown.ogg")) return {4.5, 5.5};
    return {0.02, 3.0};
}

}  // namespace

TEST(SoundPack, EverySoundRowDecodesWithItsLengthAndNoClipping) {
    int checked = 0;
    for (const ResourceRow& row : resourceRows()) {
        if (row.kind != ResourceKind::SOUND && row.kind != ResourceKind::MUSIC) continue;
        SCOPED_TRACE(row.path);
        const Decoded d = decode(row.path);
        // A fatal assertion: the first row that fails to decode ends the test, so later rows go
        // unchecked.
        ASSERT_EQ(d.error, "");
        EXPECT_EQ(d.rate, 44100);
        const Range range = expectedLength(row);
        EXPECT_GE(d.seconds(), range.min);
        EXPECT_LE(d.seconds(), range.max);
        const float p = peak(d);
        // Peak must stay below 0.99 of full scale and above 0.05.
        EXPECT_LT(p, 0.99f) << "clips";
        EXPECT_GT(p, 0.05f) << "nearly silent";
        for (const auto& channel : d.samples) {
            double mean = 0;
            for (float s : channel) mean += s;
            mean /= static_cast<double>(channel.size());
            EXPECT_LT(std::fabs(mean), 0.01) << "DC offset";
            if (row.kind == ResourceKind::SOUND) {
                // Soft fades: no step at either end.
                EXPECT_LT(std::fabs(channel.front()), 0.02f);
                EXPECT_LT(std::fabs(channel.back()), 0.02f);
            } else {
                // A loop: the end runs into the start without a jump.
                EXPECT_LT(std::fabs(channel.back() - channel.front()), 0.05f);
            }
        }
        // Counts checked rows, so a table with no sound or music rows fails instead of passing
        // with nothing checked.
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

namespace {

// Fundamental frequency from the first strong autocorrelation peak.
double pitchOf(const std::vector<float>& s, double lowHz, double highHz) {
    // Skips the first 2205 samples, 50 ms at 44100 Hz, and correlates over 4096 samples; the 200
    // extra samples cover the largest lag, which is 99 for the 450 Hz floor used below.
    const std::size_t from = 2205, window = 4096;
    if (s.size() < from + window + 200) return 0;
    // Lags in samples at 44100 Hz: 1100 Hz gives 40, 450 Hz gives 98.
    const int minLag = static_cast<int>(44100 / highHz), maxLag = static_cast<int>(44100 / lowHz);
    // One slot past maxLag, so the last lag tested as a peak has a right neighbour.
    std::vector<double> corr(static_cast<std::size_t>(maxLag + 2), 0.0);
    double best = 0;
    for (int lag = minLag; lag <= maxLag + 1; ++lag) {
        for (std::size_t i = from; i < from + window; ++i) corr[lag] += double(s[i]) * s[i + lag];
        best = std::max(best, corr[lag]);
    }
    // Takes the smallest lag that is a local maximum within 90% of the strongest, so the period is
    // chosen over its multiples.
    for (int lag = minLag + 1; lag <= maxLag; ++lag)
        if (corr[lag] >= 0.9 * best && corr[lag] >= corr[lag - 1] && corr[lag] >= corr[lag + 1]) {
            // Parabolic interpolation around the peak for sub-sample precision.
            const double a = corr[lag - 1], b = corr[lag], c = corr[lag + 1];
            // Vertex of the parabola through the three values; with 8, 10 and 9 the shift is 1/6,
            // and at lag 80 that gives about 550.1 Hz.
            const double shift = (a - c) / (2 * (a - 2 * b + c));
            return 44100 / (lag + shift);
        }
    // Zero when the sound is too short or no peak qualifies, which fails the one-percent check
    // below.
    return 0;
}

// Counts sign changes between neighbours in the first length samples; zero counts as positive.
int zeroCrossings(const std::vector<float>& s, std::size_t length) {
    int n = 0;
    for (std::size_t i = 1; i < std::min(length, s.size()); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

}  // namespace

TEST(SoundPack, NoteKeysPlayOneOctaveOfCMajor) {
    // Semitone steps of the major scale from its root.
    const double semitones[7] = {0, 2, 4, 5, 7, 9, 11};
    for (int k = 0; k < 7; ++k) {
        const std::string path = "content/sfx/minigames/note0" + std::to_string(k + 1) + ".wav";
        SCOPED_TRACE(path);
        const Decoded d = decode(path);
        ASSERT_EQ(d.error, "");
        // 523.25 Hz is C5; the fifth key is seven semitones up, 523.25 × 2^(7/12) ≈ 783.99 Hz, and
        // the seventh reaches about 987.8 Hz, inside the 450 to 1100 Hz search.
        const double expected = 523.25 * std::pow(2.0, semitones[k] / 12.0);
        EXPECT_NEAR(pitchOf(d.samples[0], 450, 1100) / expected, 1.0, 0.01);
    }
}

TEST(SoundPack, FourDrumsSoundDifferent) {
    // Kick, snare, tom and hi-hat: their brightness (zero crossings over the
    // first 100 ms) differs clearly from one pad to the next.
    std::vector<int> brightness;
    for (int pad = 1; pad <= 4; ++pad) {
        // 4410 samples are the first 100 ms at 44100 Hz.
        const Decoded d = decode("content/sfx/minigames/rhythm0" + std::to_string(pad) + ".wav");
        ASSERT_EQ(d.error, "");
        brightness.push_back(zeroCrossings(d.samples[0], 4410));
    }
    for (std::size_t a = 0; a < brightness.size(); ++a)
        for (std::size_t b = a + 1; b < brightness.size(); ++b) {
            // The larger count over the smaller, with the smaller raised to at least 1 so a pad
            // with no crossings cannot divide by zero; 120 and 90 give 1.33 and pass, 100 and 90
            // give 1.11 and fail.
            const double ratio =
                double(std::max(brightness[a], brightness[b])) / std::max(1, std::min(brightness[a], brightness[b]));
            // Each of the six pairs of the four pads is checked, numbered from 1.
            EXPECT_GT(ratio, 1.25) << "pads " << a + 1 << " and " << b + 1 << " sound alike";
        }
}
