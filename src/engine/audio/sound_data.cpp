/*
 * Turns the recipe of a sound into mono samples. Synthesize mixes each note of each layer into one
 * buffer through AddNote, where an Oscillator makes the raw wave and filters and envelopes shape
 * it. Echo, seam and scaling to the peak then work on the whole mix, in that order. One random
 * stream, seeded by the variant, runs through the notes in turn, so reordering layers changes
 * their noise. Check states the ranges that the arithmetic relies on.
 */
#include "engine/audio/sound_data.h"

#include "engine/data/archive.h"
#include "engine/math/random.h"

namespace orsk {
namespace {

constexpr float SampleSeconds = 1.f / SoundData::SampleRate;
constexpr float SeamSeconds = 0.1f;
/// The least that a layer takes to end, so that none ends in a click.
constexpr float ReleaseSeconds = 0.008f;

int SampleCount(float seconds) { return RoundToInt(seconds * SoundData::SampleRate); }
float Sine(float turns) { return std::sin(2 * Pi * turns); }
/// Even in octaves, as the ear hears it.
float Sweep(Vec2 range, float t) { return range.x == range.y ? range.x : range.x * std::pow(range.y / range.x, t); }

// Adding up the phase sample by sample lets the pitch sweep without a jump in the wave. The random
// stream is borrowed and must outlive the oscillator.
class Oscillator {
public:
    Oscillator(Waveform form, RandomStream& random) : wave(form), noise(random) {}

    float Next(float hertz, float brightness) {
        const float stride = hertz * SampleSeconds;
        turns += stride;
        const float phase = Phase(1);
        switch (wave) {
        case Waveform::Sine: return Sine(phase);
        // Shifted by three quarters so that it starts at 0 and peaks at a quarter turn, as the
        // sine does.
        case Waveform::Triangle: return 4 * std::abs(Repeat(phase + 0.75f, 1) - 0.5f) - 1;
        // Two sawtooths half a turn apart leave a level of -1, then 1, with both edges rounded by
        // Ramp.
        case Waveform::Square: return Ramp(phase, stride) - Ramp(Repeat(phase + 0.5f, 1), stride);
        case Waveform::Saw: return Ramp(phase, stride);
        case Waveform::Bell:
            // Brightness is the note's envelope, so the upper partials die away faster than the
            // base tone, the highest fastest.
            return 0.7f * Sine(phase) + brightness * (0.35f * Sine(Phase(2.76)) + brightness * 0.2f * Sine(Phase(5.4)));
        case Waveform::Noise: return noise.Range(-1.f, 1.f);
        case Waveform::Crackle:
            // The stride is the chance of a spark in one sample, which averages to the pitch in
            // sparks a second. A spark halves in about 46 samples, or a millisecond.
            spark = noise.Chance(stride) ? noise.Range(0.5f, 2.f) : spark * 0.985f;
            return spark * noise.Range(-1.f, 1.f);
        }
        return 0;
    }

private:
    // The turns are kept whole, not wrapped at 1, because a partial such as 2.76 would jump at
    // each wrap. Double precision keeps the fraction exact as they grow.
    float Phase(double partial) const { return static_cast<float>(turns * partial - std::floor(turns * partial)); }

    /// A sawtooth with its jump rounded off, which would otherwise alias.
    static float Ramp(float phase, float stride) {
        // Each term is above 0 only within one stride of the jump. At phase 0 the result is -1 + 1
        // = 0, the middle of the jump.
        const float after = Max(1 - phase / stride, 0);
        const float before = Max(1 - (1 - phase) / stride, 0);
        return 2 * phase - 1 + after * after - before * before;
    }

    Waveform wave;
    RandomStream& noise;
    double turns = 0;
    float spark = 0;
};

/// A state-variable filter, which stays stable while its frequency sweeps.
struct Filter {
    void Feed(float input, float hertz, float damping) {
        // The tangent grows without bound towards half the sample rate, so the frequency is capped
        // at 0.45 of it.
        const float g = std::tan(Pi * Min(hertz * SampleSeconds, 0.45f));
        band = (bandState + g * (input - lowState)) / (1 + g * (g + damping));
        low = lowState + g * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
    }

    float low = 0;
    float band = 0;
    float lowState = 0;
    float bandState = 0;
};

// Adds to what is there, so notes may overlap. The span starts at the note's first sample, and
// whatever would run past its end is cut.
void AddNote(std::span<float> samples, const SoundLayer& layer, float transpose, RandomStream& noise) {
    Oscillator oscillator(layer.wave, noise);
    Filter lowFilter;
    Filter bandFilter;
    const int count = Min(SampleCount(layer.length), Count(samples));
    for (int i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) * SampleSeconds;
        const float t = time / layer.length;
        // Half way from the attack to the end, a decay of 2 leaves 0.25 and a decay of 0 leaves 1.
        const float fall = std::pow(1 - InverseLerp(layer.attack, layer.length, time), layer.decay);
        const float waver = 1 + layer.vibrato.y * Sine(layer.vibrato.x * time);
        float value = oscillator.Next(Sweep(layer.pitch, t) * transpose * waver, fall);
        if (layer.lowPass.x > 0) {
            // The filters are transposed with the note, so that its colour stays the same at
            // another pitch.
            lowFilter.Feed(value, Sweep(layer.lowPass, t) * transpose, 1.2f);
            value = lowFilter.low;
        }
        if (layer.bandPass.x > 0) {
            bandFilter.Feed(value, Sweep(layer.bandPass, t) * transpose, 0.5f);
            value = bandFilter.band;
        }
        const float edges = Clamp01(time / layer.attack) * Clamp01((layer.length - time) / ReleaseSeconds);
        // A depth of 0.3 swings the level between 0.7 and 1.
        const float pulse = 1 - layer.tremolo.y * (0.5f + 0.5f * Sine(layer.tremolo.x * time));
        samples[i] += value * fall * edges * pulse * layer.gain;
    }
}

/// A few muffled echoes of unrelated lengths, which together sound like a hall.
void AddEcho(std::vector<float>& samples, float seconds) {
    // Each echo line is fed from this copy; otherwise the later ones would repeat the earlier
    // ones.
    const std::vector<float> dry = samples;
    for (const float delay : {0.0297f, 0.0371f, 0.0531f, 0.0719f, 0.0893f}) {
        // Chosen so that the repeats fall to a hundredth after `seconds`: with a delay of 0.0297
        // and 1 second, each pass keeps about 0.87.
        const float feedback = std::pow(0.01f, delay / seconds);
        std::vector<float> line(SampleCount(delay));
        float muffled = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // The line is a ring: the slot holds what was written one delay ago and is read before
            // it is overwritten.
            float& slot = line[i % line.size()];
            muffled = Lerp(muffled, slot, 0.5f);
            slot = (dry[i] + muffled) * feedback;
            // The last factor fades the echo to nothing by the end of the buffer.
            samples[i] += 0.12f * muffled * Clamp01(static_cast<float>(samples.size() - i) * SampleSeconds / seconds);
        }
    }
}

// Folds the last 0.1 seconds over the first. The new first sample is the one that used to follow
// the last kept one, so the loop runs on without a step. Square roots hold the loudness level
// where the two parts are unrelated. The sound must be longer than the seam.
void CloseSeam(std::vector<float>& samples) {
    const int seam = SampleCount(SeamSeconds);
    const int kept = Count(samples) - seam;
    for (int i = 0; i < seam; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(seam);
        samples[i] = samples[i] * std::sqrt(t) + samples[kept + i] * std::sqrt(1 - t);
    }
    samples.resize(kept);
}

/// One number holds steady; a pair sweeps.
struct SweepField {
    Vec2& range;

    friend void Transfer(Archive& a, SweepField& field) {
        if (a.IsReading() && a.Peek() == Archive::Shape::Number) {
            a.Value(field.range.x);
            field.range.y = field.range.x;
        } else {
            Transfer(a, field.range);
        }
        // Sweep divides by the first value and raises the ratio to a power, so both ends must be
        // above 0.
        if (field.range.x <= 0 || field.range.y <= 0) {
            a.Fail("a frequency must be above 0");
        }
    }
};

} // namespace

void SoundLayer::Fields(Archive& a) {
    SweepField sweeps[] = {{pitch}, {lowPass}, {bandPass}};
    a.Require("wave", wave)("pitch", sweeps[0])("lowPass", sweeps[1])("bandPass", sweeps[2]);
    a("start", start)("length", length)("attack", attack)("decay", decay)("gain", gain);
    a("vibrato", vibrato)("tremolo", tremolo)("notes", notes)("step", step);
}

void SoundData::Fields(Archive& a) {
    a.Require("layers", layers)("variants", variants)("volume", volume)("pitchSpread", pitchSpread)("echo", echo);
    a("seamless", seamless)("maxVoices", maxVoices)("channel", channel);
}

void SoundData::Check(Problems& problems) const {
    problems.Require(!layers.empty() && !variants.empty(), "needs a layer and a variant");
    problems.Require(std::ranges::all_of(variants, [](float pitch) { return pitch > 0; }), "a variant must be above 0");
    problems.Require(volume > 0 && volume <= 1, "the volume must be above 0 and at most 1");
    problems.Require(maxVoices > 0 && echo >= 0, "maxVoices must be above 0, and the echo not below");
    problems.Require(!seamless || DryDuration() > 2 * SeamSeconds, "is too short to be seamless");
    for (const SoundLayer& layer : layers) {
        // AddNote divides by the attack and measures the decay from there to the layer's end.
        problems.Require(layer.attack > 0 && layer.attack < layer.length, "an attack must lie within its layer");
        problems.Require(layer.start >= 0 && layer.step >= 0 && layer.decay >= 0, "a layer has a negative number");
    }
}

float SoundData::DryDuration() const {
    float end = 0;
    for (const SoundLayer& layer : layers) {
        // Three notes 0.1 apart, each 0.2 long, end at 0.4 seconds.
        end = Max(end, layer.start + layer.step * static_cast<float>(Count(layer.notes) - 1) + layer.length);
    }
    return end;
}

// Has to match what Synthesize returns: the echo lengthens the buffer and the seam shortens it.
float SoundData::Duration() const { return DryDuration() + echo - (seamless ? SeamSeconds : 0); }

std::vector<float> SoundData::Synthesize(int variant) const {
    std::vector<float> samples(SampleCount(DryDuration() + echo));
    RandomStream noise(variant);
    for (const SoundLayer& layer : layers) {
        float start = layer.start;
        for (const float note : layer.notes) {
            const auto rest = std::span(samples).subspan(Min(SampleCount(start), Count(samples)));
            // 12 semitones double the pitch. A note that starts beyond the buffer gets an empty
            // span.
            AddNote(rest, layer, variants[variant] * std::exp2(note / 12), noise);
            start += layer.step;
        }
    }
    if (echo > 0) {
        AddEcho(samples, echo);
    }
    if (seamless) {
        CloseSeam(samples);
    }

    // The floor keeps a silent mix from dividing by 0. Otherwise a peak of 0.25 with a volume of
    // 0.5 doubles each sample.
    float peak = 1e-3f;
    for (const float sample : samples) {
        peak = Max(peak, std::abs(sample));
    }
    for (float& sample : samples) {
        sample *= volume / peak;
    }
    return samples;
}

} // namespace orsk
