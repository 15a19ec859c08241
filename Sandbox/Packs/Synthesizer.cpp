/*
 * Turns an entry's layers into the bytes of a mono 16-bit wave file. Each layer is one voice: its
 * style names an instrument and its caption is a row of notes, which addVoice renders through play
 * and adds to a track that all layers share. The longest voice, as written, sets the length of the
 * sound. If the first layer has `loop`, closeLoop folds the ringing tail back before waveFile
 * encodes the track. Unknown instruments, bad notes and a sound without notes end in fail.
 */
#include "Synthesizer.h"

#include <array>
#include <cmath>

#include "Dice.h"
#include "Text.h"

namespace sandbox::packs {
namespace {

constexpr std::size_t kSampleRate = 22050;
// Applied before the tanh in waveFile: a lone sample of 1 comes out near 9545 of 32767.
constexpr double kLoudness = 0.3;
/// Seconds over which every note dies away, so that none ends in a click.
constexpr double kRelease = 0.03;

struct Overtone {
    double ratio = 0;
    double level = 0;
};

struct Instrument {
    std::string_view name;
    // Must be above 0, since play divides by it.
    double attack;
    /// Seconds until the note has died away; 0 holds it for as long as it is written.
    double ring;
    /// Octaves that the pitch moves while the note sounds.
    double glide;
    /// The level of noise, filtered at the note's pitch.
    double breath;
    std::array<Overtone, 3> overtones;
};

constexpr Instrument kInstruments[] = {
    {"pluck", 0.004, 1.3, 0, 0, {{{1, 1}, {2, 0.4}, {3, 0.18}}}},
    {"bell", 0.002, 0.8, 0, 0, {{{1, 1}, {2.76, 0.25}, {5.4, 0.08}}}},
    {"gong", 0.01, 2.0, -0.04, 0.1, {{{1, 1}, {1.48, 0.6}, {2.31, 0.4}}}},
    {"block", 0.001, 0.09, 0, 0.2, {{{1, 1}, {2.4, 0.3}}}},
    {"drum", 0.002, 0.32, -1, 0.6, {{{1, 1.3}, {1.6, 0.3}}}},
    {"flute", 0.06, 0, 0, 0.08, {{{1, 0.7}, {2, 0.14}, {3, 0.05}}}},
    {"chirp", 0.01, 0, 1, 0, {{{1, 0.6}}}},
    {"whoosh", 0.06, 0, -1.5, 1.3, {}},
};

const Instrument& instrumentOf(const Layer& layer) {
    const auto* const found = std::ranges::find(kInstruments, layer.style, &Instrument::name);
    if (found == std::end(kInstruments)) fail("unknown instrument '{}'", layer.style);
    return *found;
}

/// "A4" is 440 Hz.
double pitchOf(const std::string& note) {
    // The place in the string is the number of semitones above C, with dots for the notes between
    // the letters.
    constexpr std::string_view kSemitones = "C.D.EF.G.A.B";
    const std::size_t semitone = kSemitones.find(note[0]);
    if (note.size() != 2 || note[0] == '.' || semitone == std::string_view::npos)
        fail("'{}' is not a note", note);
    // C4 is semitone 0, nine below A, and gives 440 * 2^(-9/12), about 261.6 Hz.
    return 440 * std::exp2(toNumber(note.substr(1)) - 4 + (static_cast<double>(semitone) - 9) / 12);
}

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * kSampleRate);
}

std::vector<double> play(const Instrument& instrument, double pitch, double written) {
    // A ringing instrument ignores the written length; a held one gets the release added after it.
    const double length = instrument.ring > 0 ? instrument.ring : written + kRelease;
    std::vector<double> samples(samplesIn(length));
    const auto count = static_cast<double>(samples.size());
    // Factors for one sample, which multiply up over the note: to 2^glide for the pitch, and for
    // the level to e^-5, about 0.007, when ringing or e^-0.6, about 0.55, when held.
    const double glide = std::exp2(instrument.glide / count),
                 decay = std::exp((instrument.ring > 0 ? -5 : -0.6) / count);
    Dice dice(instrument.name);
    double step = kTurn * pitch / kSampleRate, angle = 0, level = 1, noise = 0, time = 0;
    for (double& sample : samples) {
        // A low-pass filter that follows the pitch: at A4 the step is about 0.125. The cap at 1
        // stops it from overshooting.
        if (instrument.breath > 0) noise += std::min(1.0, step) * (dice.between(-1, 1) - noise);
        sample = instrument.breath * noise;
        for (const Overtone& overtone : instrument.overtones)
            sample += overtone.level * std::sin(angle * overtone.ratio);
        sample *= level * std::min(1.0, std::min(time / instrument.attack, (length - time) / kRelease));
        angle += step;
        step *= glide;
        level *= decay;
        time += 1.0 / kSampleRate;
    }
    return samples;
}

/// Mixes the layer into the track, and gives the seconds that its notes take as written.
double addVoice(std::vector<double>& track, const Layer& layer) {
    layer.allowOnly("step volume repeat loop");
    const Instrument& instrument = instrumentOf(layer);
    const double step = layer.number("step", 0.1), volume = layer.number("volume", 1);
    const auto notes = wordsOf(layer.caption);
    // Instrument and step are fixed within a layer, so note and length are enough as a key.
    std::map<std::pair<std::string, std::size_t>, std::vector<double>> played;

    const auto total = notes.size() * static_cast<std::size_t>(std::max(1.0, layer.number("repeat", 1)));
    for (std::size_t i = 0; i < total; ++i) {
        const std::string& note = notes[i % notes.size()];
        if (note == "." || note == "-") continue;
        // Counts the dashes after the note, even across a repeat: `A4 - C4 .` at step 0.1 holds A4
        // for 0.2 seconds.
        std::size_t held = 1;
        while (i + held < total && notes[(i + held) % notes.size()] == "-") ++held;
        auto& samples = played[{note, held}];
        if (samples.empty()) samples = play(instrument, pitchOf(note), step * static_cast<double>(held));

        std::size_t at = samplesIn(step * static_cast<double>(i));
        track.resize(std::max(track.size(), at + samples.size()));
        for (const double sample : samples) track[at++] += volume * sample;
    }
    return step * static_cast<double>(total);
}

/// Folds what rings on after the last beat onto the start, so that the track repeats without a seam.
void closeLoop(std::vector<double>& track, std::size_t length) {
    // `length` must be above 0, which synthesize checks. The remainder also handles tails longer
    // than the loop: with length 100, sample 250 goes to 50.
    for (std::size_t i = length; i < track.size(); ++i) track[i % length] += track[i];
    track.resize(length);
}

std::string waveFile(const std::vector<double>& track) {
    constexpr std::size_t kSampleBytes = 2, kHeaderRest = 36, kFormatBytes = 16, kPcm = 1, kChannels = 1;
    std::string bytes = "RIFF";
    appendLittleEndian(bytes, kHeaderRest + track.size() * kSampleBytes, 4);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, kFormatBytes, 4);
    appendLittleEndian(bytes, kPcm, 2);
    appendLittleEndian(bytes, kChannels, 2);
    appendLittleEndian(bytes, kSampleRate, 4);
    appendLittleEndian(bytes, kSampleRate * kSampleBytes, 4);
    appendLittleEndian(bytes, kSampleBytes, 2);
    appendLittleEndian(bytes, kSampleBytes * 8, 2);
    bytes += "data";
    appendLittleEndian(bytes, track.size() * kSampleBytes, 4);
    // Negative values wrap when cast, and their low two bytes are the two's complement form that
    // the format expects.
    for (const double sample : track) {
        // tanh rounds off the peaks where many notes meet, instead of clipping them.
        appendLittleEndian(bytes,
                           static_cast<std::size_t>(std::lround(std::tanh(sample * kLoudness) * 32767)), 2);
    }
    return bytes;
}

}  // namespace

std::string synthesize(const Entry& entry) {
    std::vector<double> track;
    double seconds = 0;
    for (const Layer& layer : entry.layers) seconds = std::max(seconds, addVoice(track, layer));
    // Also guards what follows: `front` needs a layer, and closeLoop a length above 0.
    if (track.empty() || samplesIn(seconds) == 0) fail("the sound has no notes");
    if (entry.layers.front().has("loop")) closeLoop(track, samplesIn(seconds));
    return waveFile(track);
}

}  // namespace sandbox::packs
