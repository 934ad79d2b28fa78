// SPDX-License-Identifier: MIT
#include "app/sdl/ToneSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Matches anywhere in the string, not on word boundaries, and is case-sensitive, so callers lower
// the name first.
bool Has(const std::string& s, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (s.find(w) != std::string::npos) return true;
    return false;
}

// Equal temperament around note 69 at 440 Hz: 12 notes up doubles the frequency, so 81 gives 880.
double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// sin(2 pi p) for p in [0, 1) from a table: the tunes are rendered when the
// game starts, and libm's sin was most of the start-up time.
double FastSine(double p) {
    // The table has one entry more than kSize, so interpolating in the last cell can read its
    // right neighbour. It is built on the first call. `p` must stay below 1, or that read would
    // pass the end.
    constexpr int kSize = 4096;
    static const std::vector<double> table = [] {
        std::vector<double> t(kSize + 1);
        for (int i = 0; i <= kSize; ++i) t[i] = std::sin(2 * kPi * i / kSize);
        return t;
    }();
    double x = p * kSize;
    int i = static_cast<int>(x);
    double f = x - i;
    return table[i] + (table[i + 1] - table[i]) * f;
}

enum class Wave { Sine, Triangle, Square, Saw };

double Osc(Wave w, double phase) {
    double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine: return FastSine(p);
        case Wave::Triangle: return 4 * std::fabs(p - 0.5) - 1;
        case Wave::Square: return p < 0.5 ? 0.6 : -0.6;
        case Wave::Saw: return (2 * p - 1) * 0.6;
    }
    return 0;
}

// One voice of a score: a note with a quick attack and an exponential decay
// (`slide` bends the pitch), or a burst of low-passed noise.
struct Event {
    bool noise;
    std::size_t s0, n;
    double length, freq, gain, decay, slide, lowpass;
    Wave wave;
    std::uint32_t seed;
};

}  // namespace

// What a piece is made of: its voices in the order they were written, which is
// also the order they are summed in, so any slicing gives the same floats.
struct ToneScore {
    int rate;
    std::size_t frames;
    std::vector<Event> events;
    std::vector<std::size_t> byStart;  // event indices ordered by first sample
    double master = 1;

    void Seal() {
        byStart.resize(events.size());
        for (std::size_t i = 0; i < events.size(); ++i) byStart[i] = i;
        std::stable_sort(byStart.begin(), byStart.end(),
                         [this](std::size_t a, std::size_t b) { return events[a].s0 < events[b].s0; });
    }
};

namespace {

// A voice being played: how far into its event it is, and its running state.
struct Sounding {
    std::size_t event, i = 0;
    double phase = 0, y = 0, fall = 1, step = 1;
    std::uint32_t seed = 0;
};

// Walks one pass of a score, mixing the next samples into a slice; only the
// voices sounding now are held.
class Cursor {
public:
    explicit Cursor(const ToneScore& score) : score_(&score) {}
    std::size_t Pos() const { return pos_; }
    bool Done() const { return pos_ >= score_->frames; }
    void Restart() {
        pos_ = next_ = 0;
        sounding_.clear();
    }
    std::size_t Voices() const { return sounding_.capacity(); }

    // Mixes samples [Pos, Pos + n) into `out` (n zeroed floats); n stays within the pass.
    void Render(float* out, std::size_t n) {
        const std::size_t end = pos_ + n;
        const auto& ev = score_->events;
        while (next_ < score_->byStart.size() && ev[score_->byStart[next_]].s0 < end) {
            Sounding v;
            v.event = score_->byStart[next_++];
            const Event& e = ev[v.event];
            v.step = std::exp(-e.decay / score_->rate);
            v.seed = e.seed;
            auto at = std::upper_bound(sounding_.begin(), sounding_.end(), v.event,
                                       [](std::size_t k, const Sounding& s) { return k < s.event; });
            sounding_.insert(at, v);
        }
        const double rate = score_->rate;
        for (Sounding& v : sounding_) {
            const Event& e = ev[v.event];
            for (; v.i < e.n && e.s0 + v.i < score_->frames && e.s0 + v.i < end; ++v.i, v.fall *= v.step) {
                double t = static_cast<double>(v.i) / rate;
                float& slot = out[e.s0 + v.i - pos_];
                if (e.noise) {
                    v.seed = v.seed * 1664525u + 1013904223u;
                    double white = static_cast<double>(v.seed >> 8) / (1u << 24) * 2 - 1;
                    v.y += e.lowpass * (white - v.y);
                    slot += static_cast<float>(e.gain * v.y * v.fall * std::min(1.0, (e.length - t) * 80));
                } else {
                    double env = std::min(1.0, t * 400) * v.fall * std::min(1.0, (e.length - t) * 60);
                    v.phase += (e.freq * (1 + e.slide * t / e.length)) / rate;
                    slot += static_cast<float>(e.gain * env * Osc(e.wave, v.phase));
                }
            }
        }
        sounding_.erase(std::remove_if(sounding_.begin(), sounding_.end(),
                                       [&](const Sounding& v) {
                                           const Event& e = ev[v.event];
                                           return v.i >= e.n || e.s0 + v.i >= score_->frames;
                                       }),
                        sounding_.end());
        pos_ = end;
    }

private:
    const ToneScore* score_;
    std::size_t pos_ = 0, next_ = 0;
    std::vector<Sounding> sounding_;
};

double GainFor(double master, float peak) { return master / std::max(1.0, static_cast<double>(peak)); }

std::int16_t ToSample(float v, double gain) { return static_cast<std::int16_t>(std::clamp(v * gain, -1.0, 1.0) * 32000); }

// A whole pass of a score at once, scaled by its loudest sample.
std::vector<std::int16_t> WholeStereo(const ToneScore& sc) {
    std::vector<float> data(sc.frames, 0.f);
    Cursor(sc).Render(data.data(), data.size());
    float peak = 0.001f;
    for (float v : data) peak = std::max(peak, std::fabs(v));
    double k = GainFor(sc.master, peak);
    std::vector<std::int16_t> out(data.size() * 2);
    for (std::size_t i = 0; i < data.size(); ++i) out[2 * i] = out[2 * i + 1] = ToSample(data[i], k);
    return out;
}

// Writes a piece's voices as a score; Stereo renders it whole (effects and
// whole tunes), TuneStream slice by slice.
struct Mix {
    ToneScore score;
    Mix(int r, double seconds) {
        score.rate = r;
        score.frames = static_cast<std::size_t>(seconds * r) + 1;
    }
    using Wave = ::Wave;
    void Note(double start, double length, double freq, double gain, Wave w, double decay = 6, double slide = 0) {
        score.events.push_back({false, static_cast<std::size_t>(start * score.rate),
                                static_cast<std::size_t>(length * score.rate), length, freq, gain, decay, slide, 0, w, 0});
    }
    void Noise(double start, double length, double gain, double decay, std::uint32_t seed, double lowpass = 0.3) {
        score.events.push_back({true, static_cast<std::size_t>(start * score.rate), static_cast<std::size_t>(length * score.rate),
                                length, 0, gain, decay, 0, lowpass, Wave::Sine, seed});
    }
    ToneScore Sealed(double master) {
        score.master = master;
        score.Seal();
        return std::move(score);
    }
    std::vector<std::int16_t> Stereo(double master) { return WholeStereo(Sealed(master)); }
};

struct Style {
    double bpm;
    int root;  // MIDI note of the key
    bool minor;
    int chords[4];  // scale degrees (0-based) of the four chords
    Wave lead, pad;
    int beatsPerBar;
    double drive;  // 0 calm .. 1 driving bass and drums
    std::uint32_t seed;
};

// The chord numbers are scale degrees, not semitones: {0, 4, 5, 3} in major on root 60 gives chord
// roots 60, 67, 69 and 65.
Style StyleOf(ToneSynth::Tune t) {
    using T = ToneSynth::Tune;
    switch (t) {
        case T::Title: return {100, 60, false, {0, 4, 5, 3}, Wave::Triangle, Wave::Sine, 4, 0.4, 11};
        case T::Home: return {88, 65, false, {0, 5, 3, 4}, Wave::Triangle, Wave::Sine, 4, 0.2, 23};
        case T::Quest: return {120, 62, true, {0, 6, 5, 6}, Wave::Square, Wave::Triangle, 4, 0.6, 37};
        case T::Bar: return {150, 67, false, {0, 3, 4, 0}, Wave::Square, Wave::Triangle, 3, 0.4, 41};
        case T::Shop: return {112, 60, false, {0, 3, 1, 4}, Wave::Square, Wave::Sine, 4, 0.4, 53};
        case T::Forest: return {80, 69, true, {0, 5, 2, 6}, Wave::Sine, Wave::Triangle, 4, 0.1, 61};
        case T::Harvest: return {132, 69, false, {0, 3, 4, 0}, Wave::Triangle, Wave::Square, 4, 0.7, 67};
        case T::Mine: return {96, 52, true, {0, 3, 6, 4}, Wave::Triangle, Wave::Saw, 4, 0.5, 71};
        case T::DayEnd: return {76, 58, false, {0, 4, 5, 4}, Wave::Sine, Wave::Triangle, 4, 0.1, 83};
        case T::Story: return {70, 63, false, {0, 5, 3, 4}, Wave::Sine, Wave::Sine, 4, 0.0, 97};
        case T::Boss: return {144, 48, true, {0, 5, 6, 4}, Wave::Saw, Wave::Square, 4, 1.0, 101};
        case T::Finale: return {96, 62, false, {0, 4, 5, 3}, Wave::Triangle, Wave::Triangle, 4, 0.6, 113};
    }
    // Reached only for a value outside the enum; the row equals the one for Home.
    return {88, 65, false, {0, 5, 3, 4}, Wave::Triangle, Wave::Sine, 4, 0.2, 23};
}

int ScaleNote(int root, bool minor, int degree) {
    static const int major[7] = {0, 2, 4, 5, 7, 9, 11};
    static const int minorScale[7] = {0, 2, 3, 5, 7, 8, 10};
    // Rounds down for negative degrees too, so the index stays within 0 to 6. Degree -1 gives
    // octave -1 and index 6, in major one semitone below the root; degree 8 gives octave 1 and
    // index 1, 14 semitones above it.
    int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    int idx = degree - octave * 7;
    return root + octave * 12 + (minor ? minorScale[idx] : major[idx]);
}

}  // namespace

// The first matching line wins, so the order is part of the mapping: "level_clear" is a Success,
// not a LevelUp. A name that matches nothing, the empty one included, becomes a Click.
ToneSynth::Effect ToneSynth::EffectFor(const std::string& raw) {
    std::string n = Lower(raw);
    if (Has(n, {"move", "fade", "change"})) return Effect::Move;
    if (Has(n, {"title", "start"})) return Effect::Title;
    if (Has(n, {"fail", "miss", "lose"})) return Effect::Failure;
    if (Has(n, {"success", "rankup", "rank_up", "clear", "win"})) return Effect::Success;
    if (Has(n, {"level", "lvup", "chime", "skill", "awake"})) return Effect::LevelUp;
    if (Has(n, {"hire", "fellow", "join", "recruit", "renew", "reload"})) return Effect::Hire;
    if (Has(n, {"coin", "sell", "sale", "buy", "purchase", "money", "gold", "replenish", "pay"})) return Effect::Coins;
    if (Has(n, {"notice", "alert", "boss", "bell", "open", "treasure"})) return Effect::Notice;
    // Has to come before the Harvest line, whose "pick" would also match "pickaxe".
    if (Has(n, {"dig", "pick_axe", "pickaxe"})) return Effect::Digging;
    if (Has(n, {"smith", "kaji", "anvil", "hammer", "upgrade", "forge", "reborn", "rebirth"})) return Effect::Anvil;
    if (Has(n, {"harvest", "pick", "food", "ready", "crop", "pantry", "bonus"})) return Effect::Harvest;
    return Effect::Click;
}

// Order matters here as well: "quest_boss" gives Boss because that test runs before the one for
// "quest".
ToneSynth::Tune ToneSynth::TuneFor(const std::string& raw) {
    std::string n = Lower(raw);
    if (Has(n, {"title"})) return Tune::Title;
    if (Has(n, {"boss", "battle"})) return Tune::Boss;
    // The two numbered quests must be caught before the general "quest" test further down.
    if (Has(n, {"final", "ending", "congrat", "quest18", "quest23"})) return Tune::Finale;
    if (Has(n, {"harvest"})) return Tune::Harvest;
    if (Has(n, {"forest"})) return Tune::Forest;
    if (Has(n, {"mine"})) return Tune::Mine;
    if (Has(n, {"dayend", "day_end", "result"})) return Tune::DayEnd;
    if (Has(n, {"event", "story", "opening", "prologue"})) return Tune::Story;
    if (Has(n, {"quest"})) return Tune::Quest;
    if (Has(n, {"bar", "tavern"})) return Tune::Bar;
    if (Has(n, {"shop", "store"})) return Tune::Shop;
    return Tune::Home;
}

// Gains are relative within one effect: if the voices add up to more than 1, Stereo scales the
// whole mix down, so raising one voice can make the others quieter.
std::vector<std::int16_t> ToneSynth::MakeEffect(Effect e) const {
    switch (e) {
        case Effect::Click: {
            Mix m(rate_, 0.08);
            // A decay of 60 over 0.06 s leaves e^-3.6, under 3 percent, by the end, which makes a
            // tick rather than a tone.
            m.Note(0, 0.06, 1250, 0.8, Wave::Sine, 60);
            m.Noise(0, 0.01, 0.3, 200, 7, 0.8);
            return m.Stereo(0.5);
        }
        case Effect::Move: {
            Mix m(rate_, 0.35);
            m.Noise(0, 0.32, 0.8, 8, 19, 0.08);
            // The slide of 1.0 raises the tone from 400 to 800 Hz beneath the dull noise.
            m.Note(0, 0.3, 400, 0.25, Wave::Sine, 10, 1.0);
            return m.Stereo(0.45);
        }
        case Effect::Title: {
            Mix m(rate_, 1.2);
            // Steps of 4 would give 72, 76, 80; taking 1 off the third makes it 79 and completes a
            // major triad.
            for (int i = 0; i < 3; ++i) m.Note(i * 0.06, 1.1, Midi(72 + i * 4 - (i == 2)), 0.5, Wave::Triangle, 3);
            m.Note(0.18, 1.0, Midi(84), 0.35, Wave::Sine, 3);
            return m.Stereo(0.6);
        }
        case Effect::Coins: {
            Mix m(rate_, 0.5);
            m.Note(0, 0.09, Midi(83), 0.6, Wave::Square, 12);
            m.Note(0.08, 0.4, Midi(88), 0.6, Wave::Square, 7);
            return m.Stereo(0.5);
        }
        case Effect::Hire: {
            Mix m(rate_, 0.8);
            int notes[] = {72, 76, 79, 84};
            // Notes start 0.09 s apart but last 0.45 s, so they ring together as a chord.
            for (int i = 0; i < 4; ++i) m.Note(i * 0.09, 0.45, Midi(notes[i]), 0.5, Wave::Triangle, 5);
            return m.Stereo(0.6);
        }
        case Effect::LevelUp: {
            Mix m(rate_, 0.9);
            int notes[] = {67, 71, 74, 79, 83, 86};
            for (int i = 0; i < 6; ++i) m.Note(i * 0.06, 0.4, Midi(notes[i]), 0.45, Wave::Square, 6);
            // Enters at 0.36 s, where a seventh note of the run would fall, and tops it off.
            m.Note(0.36, 0.5, Midi(91), 0.3, Wave::Sine, 4);
            return m.Stereo(0.55);
        }
        case Effect::Success: {
            Mix m(rate_, 1.3);
            int notes[] = {72, 72, 72, 76, 79};
            double at[] = {0, 0.12, 0.24, 0.36, 0.6};
            // The short notes last slightly longer than the 0.12 s between them, so they join up;
            // the fifth is held, with two lower notes entering under it at 0.6 s.
            for (int i = 0; i < 5; ++i) m.Note(at[i], i == 4 ? 0.7 : 0.14, Midi(notes[i]), 0.5, Wave::Square, 4);
            m.Note(0.6, 0.7, Midi(64), 0.35, Wave::Triangle, 3);
            m.Note(0.6, 0.7, Midi(67), 0.35, Wave::Triangle, 3);
            return m.Stereo(0.6);
        }
        case Effect::Failure: {
            Mix m(rate_, 1.0);
            m.Note(0, 0.3, Midi(67), 0.5, Wave::Saw, 4);
            m.Note(0.3, 0.3, Midi(63), 0.5, Wave::Saw, 4);
            // The last and lowest note also sags by 5 percent in pitch.
            m.Note(0.6, 0.4, Midi(58), 0.5, Wave::Saw, 4, -0.05);
            return m.Stereo(0.5);
        }
        case Effect::Notice: {
            Mix m(rate_, 0.9);
            m.Note(0, 0.5, Midi(88), 0.5, Wave::Sine, 5);
            m.Note(0.18, 0.7, Midi(84), 0.5, Wave::Sine, 4);
            // A quiet voice one octave above the first note, with a faster decay, adds a bell-like
            // shimmer.
            m.Note(0, 0.5, Midi(100), 0.12, Wave::Sine, 9);
            return m.Stereo(0.55);
        }
        case Effect::Digging: {
            Mix m(rate_, 0.5);
            m.Noise(0, 0.15, 1.0, 25, 31, 0.15);
            // The pitch drops by 40 percent, from 110 to 66 Hz, which gives the thud under the
            // noise burst. The second blow, 0.22 s later, is softer and lower.
            m.Note(0, 0.12, 110, 0.6, Wave::Sine, 30, -0.4);
            m.Noise(0.22, 0.15, 0.8, 25, 47, 0.15);
            m.Note(0.22, 0.12, 98, 0.5, Wave::Sine, 30, -0.4);
            return m.Stereo(0.6);
        }
        case Effect::Harvest: {
            Mix m(rate_, 0.6);
            int notes[] = {79, 84, 88, 91};
            for (int i = 0; i < 4; ++i) m.Note(i * 0.05, 0.3, Midi(notes[i]), 0.4, Wave::Triangle, 8);
            return m.Stereo(0.5);
        }
        case Effect::Anvil: {
            Mix m(rate_, 0.7);
            // The three frequencies are not whole multiples of one another, which makes the ring
            // sound metallic.
            for (double f : {1500.0, 2350.0, 3100.0}) m.Note(0, 0.6, f, 0.3, Wave::Sine, 9);
            m.Noise(0, 0.04, 0.6, 80, 53, 0.6);
            return m.Stereo(0.5);
        }
    }
    return {};
}

std::vector<std::int16_t> ToneSynth::MakeTune(Tune t) const { return TuneStream(rate_, t).Whole(); }

ToneScore ToneSynth::TuneScore(Tune t) const {
    Style s = StyleOf(t);
    double beat = 60.0 / s.bpm;
    int bars = 8;  // four chords, two bars each
    double length = beat * s.beatsPerBar * bars;
    Mix m(rate_, length);
    std::uint32_t rng = s.seed * 2654435761u + 1;
    auto next = [&rng] {
        rng = rng * 1664525u + 1013904223u;
        return rng >> 8;
    };
    // A two-bar melody figure, varied per chord: the loop sounds composed, not random.
    int figure[16];
    for (int& f : figure) f = static_cast<int>(next() % 5) - 1;
    for (int bar = 0; bar < bars; ++bar) {
        int degree = s.chords[(bar / 2) % 4];
        double barStart = bar * beat * s.beatsPerBar;
        // Bass: root on each beat (driving styles) or on the bar.
        int bass = ScaleNote(s.root - 24, s.minor, degree);
        if (s.drive >= 0.5) {
            for (int b = 0; b < s.beatsPerBar * 2; ++b)
                m.Note(barStart + b * beat / 2, beat / 2 * 0.9, Midi(bass + (b % 4 == 3 ? 7 : 0)), 0.35, Wave::Triangle, 5);
        } else {
            for (int b = 0; b < s.beatsPerBar; ++b)
                m.Note(barStart + b * beat, beat * 0.95, Midi(bass + (b == 2 ? 7 : 0)), 0.3, Wave::Sine, 2);
        }
        // Pad: the chord's triad held over the bar.
        for (int k = 0; k < 3; ++k)
            m.Note(barStart, beat * s.beatsPerBar, Midi(ScaleNote(s.root - 12, s.minor, degree + 2 * k)), 0.09, s.pad, 0.6);
        // Lead: eighth notes on chord tones and steps, a rest now and then.
        int steps = s.beatsPerBar * 2;
        for (int i = 0; i < steps; ++i) {
            int idx = (bar % 2) * 8 + i % 8;
            if ((next() % 7) == 0) continue;
            int deg =
                degree + 2 * ((figure[idx] + 4) % 3) + (figure[idx] == -1 ? 1 : 0) + (bar % 2 == 1 && i >= steps - 2 ? -1 : 0);
            double len = (i == steps - 1 && bar % 2 == 1) ? beat : beat / 2;
            m.Note(barStart + i * beat / 2, len * 0.95, Midi(ScaleNote(s.root, s.minor, deg)), 0.22, s.lead, 4);
        }
        // Percussion for the lively styles: a soft kick and a hat.
        if (s.drive > 0.3) {
            for (int b = 0; b < s.beatsPerBar; ++b) {
                double at = barStart + b * beat;
                m.Note(at, 0.12, 90, 0.5 * s.drive, Wave::Sine, 30, -0.5);
                m.Noise(at + beat / 2, 0.05, 0.12 * s.drive, 60, next(), 0.9);
            }
        }
    }
    return m.Sealed(0.45);
}

struct TuneStream::State {
    ToneScore score;
    Cursor play, measure;
    std::vector<float> slice;
    float peak = 0.001f;
    bool measured = false;
    explicit State(ToneScore sc) : score(std::move(sc)), play(score), measure(score), slice(kSliceFrames) {}
    void Advance(std::size_t frames) {
        while (frames > 0 && !measure.Done()) {
            std::size_t n = std::min({frames, kSliceFrames, score.frames - measure.Pos()});
            std::fill(slice.begin(), slice.begin() + n, 0.f);
            measure.Render(slice.data(), n);
            for (std::size_t i = 0; i < n; ++i) peak = std::max(peak, std::fabs(slice[i]));
            frames -= n;
        }
        if (measure.Done()) {
            measured = true;
            measure.Restart();  // lets go of its voices
        }
    }
};

TuneStream::TuneStream(int rate, ToneSynth::Tune tune, float knownPeak)
    : s_(std::make_unique<State>(ToneSynth(rate).TuneScore(tune))) {
    if (knownPeak > 0) {
        s_->peak = knownPeak;
        s_->measured = true;
    }
}
TuneStream::~TuneStream() = default;
TuneStream::TuneStream(TuneStream&&) noexcept = default;
TuneStream& TuneStream::operator=(TuneStream&&) noexcept = default;

bool TuneStream::Measured() const { return s_->measured; }
float TuneStream::Peak() const { return s_->peak; }
std::size_t TuneStream::LoopFrames() const { return s_->score.frames; }

void TuneStream::Measure() {
    while (!s_->measured) s_->Advance(s_->score.frames);
}

std::size_t TuneStream::HeldBytes() const {
    return sizeof(State) + s_->score.events.capacity() * sizeof(Event) + s_->score.byStart.capacity() * sizeof(std::size_t) +
           s_->slice.capacity() * sizeof(float) + (s_->play.Voices() + s_->measure.Voices()) * sizeof(Sounding);
}

void TuneStream::Fill(std::int16_t* out, std::size_t frames) {
    State& s = *s_;
    if (!s.measured) {
        s.Advance(frames * kMeasureAhead);
        std::fill(out, out + frames * 2, std::int16_t{0});
        return;
    }
    const double gain = GainFor(s.score.master, s.peak);
    while (frames > 0) {
        if (s.play.Done()) s.play.Restart();
        std::size_t n = std::min({frames, kSliceFrames, s.score.frames - s.play.Pos()});
        std::fill(s.slice.begin(), s.slice.begin() + n, 0.f);
        s.play.Render(s.slice.data(), n);
        for (std::size_t i = 0; i < n; ++i) out[2 * i] = out[2 * i + 1] = ToSample(s.slice[i], gain);
        out += 2 * n;
        frames -= n;
    }
}

std::vector<std::int16_t> TuneStream::Whole() { return WholeStereo(s_->score); }
