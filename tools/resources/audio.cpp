#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <span>

#include "jobs.h"
#include "support.h"

namespace parvola::tools {
namespace {

using Samples = std::vector<float>;

constexpr std::size_t kRate = 44100;
constexpr auto kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Levels, as shares of full scale. The music lies well under the effects, and so do the hums of machines.
constexpr float kEffectLoudness = 0.13f;
constexpr float kLoopLoudness = 0.06f;
constexpr float kMusicLoudness = 0.11f;
constexpr float kHighestPeak = 0.6f;
/// An effect that sounds this long or longer is a hum under the play, and is levelled like the loops: at the same
/// loudest tenth of a second it would sound far louder than a tap.
constexpr std::size_t kHumLength = 2 * kRate;
constexpr float kSilence = 0.001f;

constexpr std::size_t kLoudnessWindow = kRate / 10;
constexpr std::size_t kLoopOverlap = kRate / 10;
constexpr std::size_t kEndFade = kRate / 200;

Samples readSamples(const fs::path& file) {
    const std::string bytes = readFile(file);
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

/// Gives the loudest tenth of a second this RMS, unless a peak would then be too high.
void level(Samples& samples, float loudness) {
    double mostEnergy = 0;
    for (std::size_t start = 0; start < samples.size(); start += kLoudnessWindow / 4) {
        const auto window = std::span{samples}.subspan(start, std::min(kLoudnessWindow, samples.size() - start));
        mostEnergy = std::max(mostEnergy, std::inner_product(window.begin(), window.end(), window.begin(), 0.0));
    }
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    if (peak < kSilence) fail("it is silent");

    const auto rms = static_cast<float>(std::sqrt(mostEnergy / kLoudnessWindow));
    const float gain = std::min(loudness / rms, kHighestPeak / peak);
    for (float& sample : samples) sample *= gain;
}

void trimEnd(Samples& samples) {
    while (!samples.empty() && std::abs(samples.back()) < kSilence) samples.pop_back();
    for (std::size_t i = 0; i < std::min(kEndFade, samples.size()); ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / kEndFade;
    }
}

/// Fades the end over into the start, so that the two join without a click.
void closeLoop(Samples& samples) {
    if (samples.size() < 2 * kLoopOverlap) fail("it is too short to loop");
    const std::size_t length = samples.size() - kLoopOverlap;
    for (std::size_t i = 0; i < kLoopOverlap; ++i) {
        samples[i] = std::lerp(samples[length + i], samples[i], static_cast<float>(i) / kLoopOverlap);
    }
    samples.resize(length);
}

/// With lame, whose header tells a decoder how much padding to drop.
void encode(const Samples& samples, int channels, const fs::path& file) {
    std::vector<std::int16_t> pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(), [](float sample) { return std::lround(sample * 32767); });
    const ScratchFolder scratch;
    writeFile(scratch / "pcm", {reinterpret_cast<const char*>(pcm.data()), pcm.size() * sizeof(std::int16_t)});
    runProgram({"lame", "--quiet", "-r", "-s", "44.1", "-m", channels == 1 ? "m" : "j", "-b", "160", "--noreplaygain",
                scratch / "pcm", file});
}

void makeSound(const std::string& recipe, bool loops, const fs::path& file) {
    const ScratchFolder scratch;
    Words sox{"sox", "-R", "-r", "44100", "-n", "-t", "f32", "-c", "1", scratch / "raw"};
    std::ranges::copy(wordsOf(recipe), std::back_inserter(sox));
    runProgram(sox);

    Samples samples = readSamples(scratch / "raw");
    level(samples, loops || samples.size() >= kHumLength ? kLoopLoudness : kEffectLoudness);
    loops ? closeLoop(samples) : trimEnd(samples);
    encode(samples, 1, file);
}

void makeMusic(const fs::path& tune, const fs::path& file) {
    constexpr std::string_view kLengthNote = "% seconds:";
    const std::string notation = readFile(tune);
    const auto note = notation.find(kLengthNote);
    if (note == std::string::npos) fail("it does not say how long one round is (\"{} 48\")", kLengthNote);
    const double seconds = std::stod(notation.substr(note + kLengthNote.size()));

    const ScratchFolder scratch;
    runProgram({"abc2midi", tune, "-o", scratch / "midi"});
    runProgram({"fluidsynth", "-niq", "-r", "44100", "-T", "raw", "-O", "float", "-F", scratch / "raw", kSoundFont,
                scratch / "midi"});

    // What rings on after the last bar belongs over the first.
    const Samples played = readSamples(scratch / "raw");
    Samples round(2 * std::lround(seconds * kRate));
    if (round.empty() || played.size() < round.size() * 9 / 10) fail("it is shorter than {} seconds", seconds);
    for (std::size_t i = 0; i < played.size(); ++i) round[i % round.size()] += played[i];
    level(round, kMusicLoudness);
    encode(round, 2, file);
}

}  // namespace

Jobs planSounds(const fs::path& assets) {
    Jobs jobs;
    for (const fs::path& list : filesIn(assets / "sounds", ".txt")) {
        for (const std::string& line : linesOf(list)) {
            const Words fields = fieldsOf(line, '|');
            const bool loops = fields.size() == 3 && fields[2] == "loop";
            if (fields.size() != 2 && !loops)
                fail("{}: not \"name | recipe [| loop]\": {}", list.filename().string(), line);
            jobs.push_back({.source = fmt::format("{}, {}", list.filename().string(), fields[0]),
                            .input = line,
                            .files = {fields[0]},
                            .make = [=](const fs::path& folder) { makeSound(fields[1], loops, folder / fields[0]); }});
        }
    }
    return jobs;
}

Jobs planMusic(const fs::path& assets) {
    Jobs jobs;
    for (const fs::path& tune : filesIn(assets / "music", ".abc")) {
        const std::string file = tune.stem().string() + ".mp3";
        jobs.push_back(
            {.source = tune.filename(), .input = readFile(tune), .files = {file}, .make = [=](const fs::path& folder) {
                 makeMusic(tune, folder / file);
             }});
    }
    return jobs;
}

}  // namespace parvola::tools
