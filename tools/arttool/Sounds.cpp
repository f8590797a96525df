/*
 * Synthesises short effects and two looping themes as mono float samples and writes each one out
 * as an MP3. An effect is a closure that paints tones and noise into a Track, while a theme is a
 * table of chords and scale degrees that makeTheme turns into bass, plucks, drums and melody.
 * Layers are added into one sample buffer and may pass full scale on the way, so a track has to go
 * through normalise before encode. Each sound gets its own Dice made from its name, so editing one
 * sound does not shift the random draws of another.
 */
#include "Sounds.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "Painter.h"

namespace art {

namespace {

// Samples per second, for the synthesis and for both the input and output rate of the encoder, so
// nothing is resampled.
constexpr int kRate = 44100;

enum class Wave { Sine, Triangle, Square, Saw };

// The phase counts cycles, not radians, and only its fraction matters. Square and saw are held to
// 0.6 and 0.7 because their harmonics sound louder than a sine of the same height. The triangle
// starts at its peak (p = 0 gives 4 * 0.5 - 1 = 1), so it relies on the attack ramp to start
// without a click.
double osc(Wave w, double phase) {
    double p = phase - std::floor(phase);
    switch (w) {
    case Wave::Sine: return std::sin(2 * M_PI * p);
    case Wave::Triangle: return 4 * std::fabs(p - 0.5) - 1;
    case Wave::Square: return p < 0.5 ? 0.6 : -0.6;
    case Wave::Saw: return (2 * p - 1) * 0.7;
    }
    return 0;
}

// A mono buffer whose length is fixed at construction. Painters add to what is there and stop at
// the end, so a layer that is too long is cut rather than growing the track.
struct Track {
    std::vector<float> s;
    explicit Track(double seconds) : s(size_t(seconds * kRate), 0.f) {}

    // A tone gliding from f0 to f1 with an attack and an exponential decay.
    void tone(double at, double dur, double f0, double f1, Wave w, double amp, double attack = 0.005,
              double decay = 0, double vibrato = 0) {
        // Times are in seconds and must not be negative, since they are converted to unsigned
        // sample counts.
        size_t start = size_t(at * kRate), n = size_t(dur * kRate);
        double phase = 0;
        for (size_t i = 0; i < n && start + i < s.size(); ++i) {
            double t = double(i) / kRate, k = t / dur;
            // The glide is geometric, equal pitch steps in equal times: 300 to 700 Hz passes about
            // 458 Hz halfway, not 500. Both ends must therefore be above zero. Vibrato is a
            // fraction of the frequency, so 0.01 swings it by 1 % either way, 5.5 times a second.
            double f = f0 * std::pow(f1 / f0, k) * (1 + vibrato * std::sin(2 * M_PI * 5.5 * t));
            // Summing the phase keeps the wave continuous while f changes; computing f * t instead
            // would bend the pitch wrongly during a glide.
            phase += f / kRate;
            // A decay of 0 means the tone holds its level; the attack is a divisor and must be
            // above zero.
            double env = std::min(1.0, t / attack) * (decay > 0 ? std::exp(-t / decay) : 1.0);
            // The ramp covers the last 10 ms of dur, so a tone cut off by the end of the track
            // does not get it.
            env *= std::min(1.0, (dur - t) / 0.01);  // no click at the end
            s[start + i] += float(amp * env * osc(w, phase));
        }
    }

    // Noise through a one-pole low-pass whose cut-off glides from c0 to c1 (0..1).
    void noise(double at, double dur, double c0, double c1, double amp, double decay, Dice& dice) {
        size_t start = size_t(at * kRate), n = size_t(dur * kRate);
        double y = 0;
        for (size_t i = 0; i < n && start + i < s.size(); ++i) {
            double t = double(i) / kRate, k = t / dur;
            double c = c0 + (c1 - c0) * k;
            // y moves the fraction c of the way to a new random value: at 1 the noise passes
            // unchanged, near 0 it turns dull and also quieter. Each sample takes one draw, so
            // changing the length of one burst alters the noise of the later bursts in the same
            // sound.
            y += c * (dice.real(-1, 1) - y);
            // Unlike in tone, a decay of 0 has no special meaning here; a steady noise needs a
            // decay much longer than dur.
            double env = std::min(1.0, t / 0.002) * std::exp(-t / decay) * std::min(1.0, (dur - t) / 0.005);
            s[start + i] += float(amp * env * y);
        }
    }

    // To a peak level, but no louder on average than `rms`, so that buzzy
    // effects do not stand out against soft ones (and MP3 does not clip).
    void normalise(double peak, double rms = 1.0) {
        // The floor keeps the gain finite for a silent track.
        double m = 0.0001, sum = 0;
        for (float v : s) {
            m = std::max(m, double(std::fabs(v)));
            sum += double(v) * v;
        }
        double now = std::sqrt(sum / std::max<size_t>(s.size(), 1));
        // The smaller gain wins. With limits 0.78 and 0.2, a track of peak 0.5 and average 0.1
        // gets min(1.56, 2) and reaches the peak; with average 0.25 it gets min(1.56, 0.8) and
        // stops at a peak of 0.4.
        double k = std::min(peak / m, now > 0 ? rms / now : peak / m);
        for (float& v : s) v = float(v * k);
    }
};

// Encodes in memory first and opens the file only when that worked, so an encoder failure leaves
// an earlier file as it was.
bool encode(const Track& t, const std::string& path, int kbps) {
    lame_global_flags* gf = lame_init();
    if (!gf) return false;
    lame_set_in_samplerate(gf, kRate);
    lame_set_out_samplerate(gf, kRate);
    lame_set_num_channels(gf, 1);
    lame_set_mode(gf, MONO);
    lame_set_brate(gf, kbps);
    lame_set_quality(gf, 5);
    // With the tag on, LAME puts out a placeholder frame that has to be overwritten after the
    // flush; here the bytes are written once, in order.
    lame_set_bWriteVbrTag(gf, 0);
    // The settings above take effect here, so they must all come before this call.
    if (lame_init_params(gf) < 0) {
        lame_close(gf);
        return false;
    }
    // LAME's worst case is 1.25 bytes per sample plus 7200; the other 16384 bytes leave room for
    // the flush.
    std::vector<unsigned char> mp3(t.s.size() * 5 / 4 + 7200 + 16384);
    // One channel is encoded, so the same samples stand in for left and right. This call expects
    // them within -1..1, which normalise has seen to.
    int n = lame_encode_buffer_ieee_float(gf, t.s.data(), t.s.data(), int(t.s.size()), mp3.data(), int(mp3.size()));
    int total = n < 0 ? -1 : n;
    if (total >= 0) {
        // The encoder holds back samples until a frame is full; without the flush the end of the
        // sound would be missing.
        int tail = lame_encode_flush(gf, mp3.data() + total, int(mp3.size()) - total);
        total = tail < 0 ? -1 : total + tail;
    }
    lame_close(gf);
    if (total < 0) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(mp3.data(), 1, size_t(total), f) == size_t(total);
    // fclose comes first in the test so that the file is closed even after a short write; it also
    // reports errors in data that was still buffered.
    return std::fclose(f) == 0 && ok;
}

// Equal temperament, twelve steps to a doubling: note(3) is about 523 Hz, note(-12) is 220 Hz.
double note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// ---- effects ----

struct Effect {
    // Also the file name without its extension, and what the Dice is made from.
    const char* name;
    double seconds;
    std::function<void(Track&, Dice&)> make;
};

// Three sine partials whose ratios are not whole numbers, which gives a metallic ring. The higher
// ones are weaker and die sooner. The lengths are several decays each, so the lowest has fallen to
// e^-5, under 1 %, when it ends.
void bell(Track& t, double at, double f, double amp, double decay) {
    t.tone(at, decay * 5, f, f, Wave::Sine, amp, 0.002, decay);
    t.tone(at, decay * 3, f * 2.76, f * 2.76, Wave::Sine, amp * 0.3, 0.002, decay * 0.5);
    t.tone(at, decay * 2, f * 5.4, f * 5.4, Wave::Sine, amp * 0.12, 0.001, decay * 0.3);
}

// A 50 ms burst of noise that grows duller, over a sine that falls an octave.
void pop(Track& t, double at, double f, double amp, Dice& d) {
    t.noise(at, 0.05, 0.9, 0.3, amp, 0.012, d);
    t.tone(at, 0.06, f, f * 0.5, Wave::Sine, amp * 0.8, 0.001, 0.015);
}

std::vector<Effect> effects() {
    std::vector<Effect> e;
    e.push_back({"fx_catalogue_page_turn", 0.42, [](Track& t, Dice& d) {
                     t.noise(0.0, 0.25, 0.05, 0.5, 0.6, 0.12, d);
                     t.noise(0.18, 0.22, 0.4, 0.08, 0.5, 0.08, d);
                 }});
    e.push_back({"coins", 0.6, [](Track& t, Dice&) {
                     bell(t, 0.0, note(26), 0.5, 0.08);
                     // This ring would last until 0.68 s; the track cuts it at 0.6 s, when it is
                     // down to about 1 %.
                     bell(t, 0.08, note(31), 0.5, 0.12);
                 }});
    e.push_back({"levelup", 1.1, [](Track& t, Dice&) {
                     // A major arpeggio, the last note an octave above the first. The notes start
                     // 0.11 s apart, so the held top note at 0.44 s falls on the next step.
                     const int steps[] = {3, 7, 10, 15};
                     for (int i = 0; i < 4; ++i)
                         t.tone(i * 0.11, 0.5, note(steps[i]), note(steps[i]), Wave::Square, 0.25, 0.005, 0.12);
                     t.tone(0.44, 0.6, note(15), note(15), Wave::Triangle, 0.4, 0.01, 0.25, 0.01);
                     bell(t, 0.44, note(27), 0.25, 0.12);
                 }});
    e.push_back({"window_open", 0.5, [](Track& t, Dice& d) {
                     t.noise(0.0, 0.35, 0.02, 0.2, 0.5, 0.2, d);
                     t.tone(0.0, 0.3, 300, 700, Wave::Triangle, 0.2, 0.02, 0.15);
                     pop(t, 0.32, 900, 0.4, d);
                 }});
    e.push_back({"buttonclick", 0.1, [](Track& t, Dice& d) { pop(t, 0.0, 1500, 0.6, d); }});
    e.push_back({"icecream_grab", 0.25, [](Track& t, Dice& d) {
                     t.tone(0.0, 0.18, 500, 900, Wave::Sine, 0.5, 0.003, 0.06);
                     t.noise(0.0, 0.05, 0.6, 0.2, 0.2, 0.02, d);
                 }});
    e.push_back({"scoop_grab", 0.3, [](Track& t, Dice& d) {
                     t.noise(0.0, 0.22, 0.04, 0.12, 0.7, 0.08, d);
                     t.tone(0.02, 0.2, 420, 220, Wave::Sine, 0.35, 0.01, 0.07);
                 }});
    e.push_back({"scoop_put", 0.3, [](Track& t, Dice& d) {
                     t.tone(0.0, 0.2, 180, 90, Wave::Sine, 0.6, 0.002, 0.05);
                     t.noise(0.0, 0.1, 0.1, 0.03, 0.4, 0.04, d);
                 }});
    e.push_back({"tray_dray_grab", 0.3, [](Track& t, Dice& d) {
                     // Bursts of 40 ms every 35 ms, so they overlap slightly and are heard as a
                     // rattle.
                     for (int i = 0; i < 5; ++i) t.noise(i * 0.035, 0.04, 0.8, 0.5, 0.35, 0.01, d);
                 }});
    e.push_back({"tray_dray_put", 0.3, [](Track& t, Dice& d) {
                     for (int i = 0; i < 4; ++i) t.noise(i * 0.05, 0.05, 0.5, 0.2, 0.4, 0.012, d);
                     t.tone(0.0, 0.1, 200, 150, Wave::Sine, 0.2, 0.002, 0.03);
                 }});
    e.push_back({"froyo_machine_handle", 0.35, [](Track& t, Dice& d) {
                     t.noise(0.0, 0.06, 0.7, 0.3, 0.5, 0.015, d);
                     t.tone(0.0, 0.12, 240, 160, Wave::Square, 0.2, 0.002, 0.03);
                     t.noise(0.17, 0.06, 0.6, 0.3, 0.5, 0.015, d);
                     t.tone(0.17, 0.12, 200, 140, Wave::Square, 0.2, 0.002, 0.03);
                 }});
    e.push_back({"froyo_machine", 0.9, [](Track& t, Dice& d) {
                     // Decay 0 holds the motor at full level. The sine below runs an octave higher
                     // with the same glide and vibrato, so the two stay in step.
                     t.tone(0.0, 0.85, 90, 110, Wave::Saw, 0.3, 0.08, 0, 0.03);
                     t.tone(0.0, 0.85, 180, 220, Wave::Sine, 0.2, 0.08, 0, 0.03);
                     // Over 0.85 s a decay of 10 loses only about 8 %, which amounts to a steady
                     // hiss.
                     t.noise(0.0, 0.85, 0.05, 0.05, 0.15, 10, d);
                 }});
    e.push_back({"stand_grab", 0.2, [](Track& t, Dice& d) {
                     t.tone(0.0, 0.12, 350, 700, Wave::Triangle, 0.4, 0.002, 0.05);
                     pop(t, 0.0, 1000, 0.2, d);
                 }});
    e.push_back({"stand_put", 0.2, [](Track& t, Dice& d) {
                     t.tone(0.0, 0.12, 600, 300, Wave::Triangle, 0.4, 0.002, 0.05);
                     pop(t, 0.05, 700, 0.25, d);
                 }});
    e.push_back({"syrup_grab", 0.4, [](Track& t, Dice&) {
                     t.tone(0.0, 0.14, 300, 160, Wave::Sine, 0.5, 0.005, 0.06);
                     t.tone(0.12, 0.2, 200, 520, Wave::Sine, 0.5, 0.005, 0.07);
                 }});
    for (int k = 0; k < 5; ++k) {
        static const char* names[] = {"popcorn_pop_0", "popcorn_pop_1", "popcorn_pop_2", "popcorn_pop_3",
                                      "popcorn_pop_4"};
        // k is captured by value because the closure is called after the loop has ended.
        e.push_back({names[k], 0.15, [k](Track& t, Dice& d) {
                         // From k = 0 to 4 the pitch rises from 700 to 1420 Hz, while the noise
                         // starts duller and rings longer.
                         double f = 700 + 180 * k;
                         t.noise(0.0, 0.07, 0.95 - 0.08 * k, 0.3, 0.8, 0.01 + 0.002 * k, d);
                         t.tone(0.0, 0.05, f, f * 0.6, Wave::Sine, 0.4, 0.001, 0.012);
                     }});
    }
    e.push_back({"garbage_open", 0.5, [](Track& t, Dice& d) {
                     const double parts[] = {420, 1130, 1780, 2650};
                     for (double f : parts) t.tone(0.0, 0.45, f, f * 0.99, Wave::Sine, 0.2, 0.001, 0.09);
                     t.noise(0.0, 0.05, 0.9, 0.5, 0.4, 0.01, d);
                 }});
    e.push_back({"garbage_close", 0.5, [](Track& t, Dice& d) {
                     const double parts[] = {300, 810, 1390, 2100};
                     for (double f : parts) t.tone(0.0, 0.4, f, f * 0.99, Wave::Sine, 0.2, 0.001, 0.06);
                     t.noise(0.0, 0.06, 0.7, 0.3, 0.5, 0.015, d);
                 }});
    e.push_back({"customer_goes_away_0", 0.9, [](Track& t, Dice&) {
                     t.tone(0.0, 0.3, note(-2), note(-4), Wave::Square, 0.25, 0.01, 0.2, 0.01);
                     t.tone(0.3, 0.55, note(-5), note(-9), Wave::Square, 0.25, 0.01, 0.3, 0.02);
                 }});
    e.push_back({"customer_goes_away_1", 0.9, [](Track& t, Dice&) {
                     t.tone(0.0, 0.2, note(0), note(0), Wave::Triangle, 0.35, 0.01, 0.15);
                     t.tone(0.2, 0.2, note(-3), note(-3), Wave::Triangle, 0.35, 0.01, 0.15);
                     t.tone(0.4, 0.45, note(-7), note(-8), Wave::Triangle, 0.35, 0.01, 0.3, 0.015);
                 }});
    return e;
}

// ---- themes ----

struct Theme {
    const char* name;
    double bpm;
    int root;                 // semitones from A4 of the key's tonic
    std::vector<int> chords;  // scale degree of each bar's chord (0 = I)
    // -98 lengthens the note before it. The list must not be empty, since its size is used as a
    // divisor; a list shorter than eight entries per bar repeats.
    std::vector<int> melody;  // scale degrees per eighth note, -99 rest
};

int degreeToSemitone(int degree) {
    static const int major[] = {0, 2, 4, 5, 7, 9, 11};
    // Rounds down, not towards zero, so that d stays in 0..6 for degrees below the tonic: -3 gives
    // octave -1 and d = 4, hence 7 - 12 = -5 semitones.
    int octave = int(std::floor(degree / 7.0));
    int d = degree - octave * 7;
    return major[d] + 12 * octave;
}

Track makeTheme(const Theme& th, Dice& dice) {
    double beat = 60.0 / th.bpm, eighth = beat / 2;
    int bars = int(th.chords.size());
    // Four beats to a bar: 16 bars at 128 bpm make 30 s, plus 20 ms of tail.
    Track t(bars * 4 * beat + 0.02);
    for (int bar = 0; bar < bars; ++bar) {
        double t0 = bar * 4 * beat;
        int chord = th.chords[size_t(bar)];
        // Bass: root and fifth on the beats.
        for (int b = 0; b < 4; ++b) {
            // Degrees count from 0, so +4 is the fifth; -14 puts the bass two octaves down.
            int deg = chord + ((b % 2) ? 4 : 0) - 14;
            double f = note(th.root + degreeToSemitone(deg));
            t.tone(t0 + b * beat, beat * 0.9, f, f, Wave::Triangle, 0.32, 0.005, beat * 0.6);
        }
        // Off-beat chord plucks.
        for (int b = 0; b < 4; ++b)
            for (int k = 0; k < 3; ++k) {
                // Stacks every other scale degree, so the scale itself decides major or minor:
                // chord 5 gives semitones 9, 12 and 16, a minor triad.
                double f = note(th.root + degreeToSemitone(chord + 2 * k));
                t.tone(t0 + b * beat + eighth, eighth * 0.9, f, f, Wave::Square, 0.045, 0.003, eighth * 0.4);
            }
        // Drums: kick on 1 and 3, snare on 2 and 4, hats on eighths.
        for (int b = 0; b < 4; ++b) {
            double at = t0 + b * beat;
            if (b % 2 == 0) t.tone(at, 0.15, 150, 50, Wave::Sine, 0.55, 0.001, 0.05);
            else t.noise(at, 0.15, 0.6, 0.4, 0.25, 0.05, dice);
            t.noise(at + eighth, 0.04, 0.98, 0.98, 0.07, 0.01, dice);
        }
        // Melody.
        for (int e = 0; e < 8; ++e) {
            size_t i = size_t(bar * 8 + e) % th.melody.size();
            int deg = th.melody[i];
            if (deg == -99) continue;
            // Counts the holds that follow: 7, H, 4 gives the 7 a length of two eighths. Counting
            // stops at the bar line, so a hold in the first slot of a bar would be silent.
            int len = 1;
            while (e + len < 8 && th.melody[(i + size_t(len)) % th.melody.size()] == -98) ++len;
            // Its time already belongs to the note that started earlier.
            if (deg == -98) continue;
            double f = note(th.root + 12 + degreeToSemitone(deg));
            t.tone(t0 + e * eighth, eighth * len * 0.92, f, f, Wave::Triangle, 0.3, 0.006, eighth * len * 0.9, 0.006);
            // A faint octave above that fades sooner, brightening the start of the note.
            t.tone(t0 + e * eighth, eighth * len * 0.92, f * 2, f * 2, Wave::Sine, 0.06, 0.006, eighth * len * 0.5);
        }
    }
    // With the default rms of 1.0 the peak alone sets the gain, as the average of a track cannot
    // exceed its peak.
    t.normalise(0.72);
    return t;
}

std::vector<Theme> themes() {
    const int R = -99, H = -98;  // rest, hold
    // Sixteen chords go with 128 melody entries, eight to a bar; adding or dropping one entry
    // shifts all later notes against the chords.
    Theme start{"theme_start", 116, 3, {0, 5, 3, 4, 0, 5, 1, 4, 0, 5, 3, 4, 3, 4, 0, 0},
                {4, 2, 4, 7, H, 4, 5, 4,   2, 0, 2, 5, H, 4, 2, R,   3, 5, 7, 8, H, 7, 5, 3,  4, H, 2, H, 1, H, R, R,
                 4, 2, 4, 7, H, 9, 8, 7,   5, H, 4, 5, 7, H, 5, 4,   3, 4, 5, 3, 1, H, 2, 3,  4, H, 6, H, 7, H, R, R,
                 9, 8, 7, 9, H, 7, 5, 4,   5, 4, 2, 5, H, 4, 2, 0,   3, 5, 8, 7, H, 5, 3, 5,  4, H, 2, 4, 6, H, 7, H,
                 8, H, 7, 5, 3, H, 5, 3,   4, 6, 8, H, 7, H, 6, H,   7, H, 4, H, 2, H, 4, 5,  7, H, H, H, R, R, R, R}};
    Theme game{"theme_gameplay", 128, -4, {0, 3, 4, 0, 5, 3, 1, 4, 0, 3, 4, 5, 3, 4, 0, 0},
               {0, 2, 4, 2, 5, 4, 2, R,   3, 5, 7, 5, 3, H, R, 3,   4, 6, 8, 6, 4, H, 2, 1,  0, H, 2, 4, 7, H, R, R,
                5, 7, 9, 7, 5, 4, 2, 4,   3, 2, 3, 5, 7, H, 5, R,   1, 3, 5, 3, 6, 5, 4, 3,  4, H, 2, H, 6, H, R, R,
                0, 2, 4, 2, 5, 4, 2, 0,   3, 5, 7, 9, 7, H, 5, 3,   4, 6, 8, 6, 4, 6, 8, 9,  9, H, 7, 5, 4, H, 2, H,
                3, 5, 7, 5, 3, 2, 1, 3,   4, H, 6, H, 8, H, 7, 6,   7, H, 4, 2, 0, H, 2, 4,  7, H, H, H, R, R, R, R}};
    return {start, game};
}

}  // namespace

// Built from the same two lists that writeSounds walks, so a new entry there shows up in both.
std::vector<std::string> soundFileNames() {
    std::vector<std::string> names;
    for (const Effect& e : effects()) names.push_back(std::string(e.name) + ".mp3");
    for (const Theme& t : themes()) names.push_back(std::string(t.name) + ".mp3");
    return names;
}

// A failed file is reported and the rest are still written; the result is false if at least one
// failed. The folder must exist already.
bool writeSounds(const std::string& dir) {
    bool ok = true;
    for (const Effect& e : effects()) {
        Track t(e.seconds);
        Dice dice(e.name);
        e.make(t, dice);
        t.normalise(0.78, 0.2);
        std::string path = dir + "/" + e.name + ".mp3";
        if (!encode(t, path, 96)) {
            std::fprintf(stderr, "arttool: cannot write %s\n", path.c_str());
            ok = false;
        }
    }
    for (const Theme& th : themes()) {
        Dice dice(th.name);
        // makeTheme has already normalised the track, so it goes straight to encode.
        Track t = makeTheme(th, dice);
        std::string path = dir + "/" + th.name + ".mp3";
        if (!encode(t, path, 112)) {
            std::fprintf(stderr, "arttool: cannot write %s\n", path.c_str());
            ok = false;
        }
    }
    return ok;
}

}  // namespace art
