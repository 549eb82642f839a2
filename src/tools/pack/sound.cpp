#include "tools/pack/sound.h"

#include <cmath>
#include <iterator>
#include <sstream>

#include <fmt/format.h>

#include "tools/pack/loudness.h"
#include "tools/pack/midi_length.h"
#include "tools/pack/workbench.h"

namespace Pack {
namespace {

using Words = std::vector<std::string>;

constexpr int kSampleRate = 44100;
constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
// The loudest peak of a layer or of a tune as it is played, before it is levelled.
constexpr const char* kWorkingPeak = "-3";
constexpr const char* kTrimSilence = "silence 1 0.001 -50d reverse silence 1 0.01 -55d reverse";

// How far the levelling may leave a sound from its aim, and how close to the highest true peak
// it aims: the encoder adds overshoots of its own, which each pass measures again.
constexpr double kLoudnessSlack = 0.3;
constexpr double kPeakMargin = 0.3;
constexpr int kLevellingPasses = 8;
// The limiter: fast enough to catch a drum, slow enough not to distort a bass.
constexpr const char* kLimiterTimes = "0.0005,0.12";

struct Directives {
  bool loop = false;
  Words effects;
};

Words Split(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<Words> Lines(const std::string& text) {
  std::vector<Words> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(Split(line));
  return lines;
}

// Runs sox on `inputs` and gives the path of the result. -R makes its noise and dither repeatable,
// and 32-bit samples lose nothing from one step to the next.
std::string Sox(const Workbench& bench, const Words& inputs, std::string_view name,
                const Words& effects) {
  std::string output = bench.File(fmt::format("{}.wav", name));
  Words command = {"sox", "-R", "-V1"};
  command.insert(command.end(), inputs.begin(), inputs.end());
  command.insert(command.end(), {"-b", "32", output});
  bench.Run(command, effects);
  return output;
}

std::string Encode(const Workbench& bench, const std::string& wav) {
  const std::string mp3 = bench.File("sound.mp3");
  bench.Run({"lame", "--quiet", "-V", "4", "--resample", "44.1", wav, mp3});
  return bench.Read(mp3);
}

Directives ReadDirectives(const SourceFile& abc) {
  Directives directives;
  int number = 0;
  for (const Words& line : Lines(abc.bytes)) {
    ++number;
    if (line.size() < 2 || line[0] != "%%quindle") continue;
    if (line[1] == "loop") {
      directives.loop = true;
    } else if (line[1] == "sox") {
      directives.effects.insert(directives.effects.end(), line.begin() + 2, line.end());
    } else {
      throw ContentError(abc.path, fmt::format("line {}: unknown directive", number));
    }
  }
  return directives;
}

// Cuts the sound where the music ends, and lays what still rings on over its start.
std::string FoldTail(const Workbench& bench, const std::string& wav, double seconds) {
  const std::string length = fmt::format("{}s", std::llround(seconds * kSampleRate));
  const std::string head = Sox(bench, {wav}, "head", {"pad", "0", length, "trim", "0", length});
  const std::string tail = Sox(bench, {wav}, "tail", {"pad", "0", length, "trim", length, length});
  return Sox(bench, {"--combine", "mix", head, tail}, "loop", {"trim", "0", length});
}

// The effects that raise or lower a sound by `gain` dB and limit its peaks to `ceiling` dBFS.
Words Levelling(double gain, double ceiling) {
  const double threshold = ceiling - gain;  // before the gain
  // Sounds are worked on below full scale, so one turned down by as much as that needs no limiter.
  if (threshold >= 0) return {"gain", fmt::format("{:.2f}", gain)};
  return {"compand",
          kLimiterTimes,
          fmt::format("1:-90,-90,{0:.2f},{0:.2f},0,{0:.2f}", threshold),
          fmt::format("{:.2f}", gain),
          "-90",
          "0"};
}

// Encodes the sound at the aimed loudness, in LUFS: of the whole for music, of its loudest
// 100 ms for an effect, which is what is heard of it over the music. Each pass measures the
// encoded file as the game decodes it and corrects the gain and the limiter by what is off.
std::string Level(const Workbench& bench, const std::string& wav, bool music) {
  const double aim = music ? LoudnessTargets::kMusic : LoudnessTargets::kEffect;
  const double peak_aim = LoudnessTargets::kTruePeak - kPeakMargin;
  double gain = 0;
  double ceiling = peak_aim;
  Loudness figures;
  for (int pass = 0; pass < kLevellingPasses; ++pass) {
    std::string mp3 = Encode(bench, Sox(bench, {wav}, "levelled", Levelling(gain, ceiling)));
    figures = Measure(DecodeMp3(mp3));
    const double heard = music ? figures.integrated : figures.loudest;
    const double peak_over = figures.true_peak - LoudnessTargets::kTruePeak;
    if (std::abs(heard - aim) <= kLoudnessSlack && peak_over <= 0) return mp3;
    gain += aim - heard;
    if (peak_over > -kPeakMargin) ceiling -= figures.true_peak - peak_aim;
  }
  bench.Fail(fmt::format("cannot be levelled: {:.1f} LUFS integrated, {:.1f} loudest, {:.1f} dBTP",
                         figures.integrated, figures.loudest, figures.true_peak));
}

}  // namespace

std::string RenderTune(const SourceFile& abc) {
  const Directives directives = ReadDirectives(abc);
  const Workbench bench(abc);
  const std::string midi = bench.File("tune.mid");
  // It reports most mistakes only in words, and carries on.
  const std::string report = bench.Run({"abc2midi", bench.CopyOfSource(), "-o", midi});
  if (report.find("Error") != std::string::npos) bench.Fail(report);

  std::string wav = bench.File("played.wav");
  bench.Run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-g", "0.5", "-O", "s32",
             "-r", std::to_string(kSampleRate), "-F", wav, kSoundFont, midi});
  wav = Sox(bench, {wav}, "loud", {"gain", "-n", kWorkingPeak});
  if (!directives.loop) wav = Sox(bench, {wav}, "trimmed", Split(kTrimSilence));
  wav = Sox(bench, {wav}, "shaped", directives.effects);
  if (directives.loop) wav = FoldTail(bench, wav, MidiLength(bench.Read(midi)));
  // A looped tune is music; the others are chimes and jingles that play over it.
  return Level(bench, wav, directives.loop);
}

std::string RenderNoise(const SourceFile& recipe) {
  const Workbench bench(recipe);
  const Words silence = {"-n", "-r", std::to_string(kSampleRate), "-c", "1"};
  Words layers;
  Words effects = {"gain", "-n", kWorkingPeak};
  for (const Words& line : Lines(recipe.bytes)) {
    if (line.empty() || line[0].starts_with('#')) continue;
    if (line[0] == "mix:") {
      effects.insert(effects.end(), line.begin() + 1, line.end());
    } else if (line[0] == "synth" || line[0] == "trim") {
      layers.push_back(Sox(bench, silence, fmt::format("layer{}", layers.size()), line));
    } else {
      // Anything else would process endless silence until the disk is full.
      bench.Fail("a layer must begin with synth or trim, not " + line[0]);
    }
  }
  if (layers.empty()) bench.Fail("has no layer");
  if (layers.size() > 1) layers.insert(layers.begin(), {"--combine", "mix"});
  return Level(bench, Sox(bench, layers, "mix", effects), /*music=*/false);
}

}  // namespace Pack
