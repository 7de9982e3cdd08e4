/*
 * Turns a sound file into one channel of samples, measures them and lays the figures out as lines
 * of a table. read_sound throws for a file of another kind or rate, since the measures are given
 * samples alone and no rate. Headings and rows are built apart, so their column widths have to be
 * changed together.
 */
#include "meter/meter.hpp"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/sound/measures.hpp"
#include "runtime/audio/ogg_reader.hpp"

namespace moss {

synth::Samples read_sound(const std::filesystem::path& file) {
  const auto reader = OggReader::open(file);
  if (!reader) throw std::runtime_error(file.string() + " is no Ogg Vorbis file");
  if (reader->rate() != synth::sample_rate) throw std::runtime_error(file.string() + " is not at 44.1 kHz");
  const std::vector<std::int16_t> frames = reader->read(reader->frames());
  const auto channels = static_cast<std::size_t>(reader->channels());
  synth::Samples samples(frames.size() / channels);
  // The channels are interleaved, so i / channels is the place in time. Each channel adds its part
  // of the average: stereo values of 16384 and 0 give 0.5 / 2 + 0 = 0.25.
  for (std::size_t i = 0; i < frames.size(); ++i) samples[i / channels] += frames[i] / 32768.0F / channels;
  return samples;
}

SoundFigures measure_sound(const synth::Samples& samples) {
  return {.seconds = synth::to_seconds(samples.size()),
          .lufs = synth::integrated_loudness(samples),
          .peak = synth::peak_decibels(samples),
          .above_300 = synth::share_above(samples, 300),
          .above_8k = synth::share_above(samples, 8000)};
}

std::string table_heading() {
  return fmt::format("{:<52} {:>7} {:>7} {:>7} {:>7} {:>8}", "sound", "seconds", "LUFS", "peak", ">300Hz",
                     ">8kHz");
}

// The shares become percentages, 0.25 printing as 25.0%. The number is one narrower than its
// heading, to leave room for the percent sign.
std::string table_row(const std::string& name, const SoundFigures& figures) {
  return fmt::format("{:<52} {:>7.2f} {:>7.1f} {:>7.1f} {:>6.1f}% {:>7.3f}%", name, figures.seconds,
                     figures.lufs, figures.peak, 100 * figures.above_300, 100 * figures.above_8k);
}

namespace {

// The heading and the rows both walk this list, so an edge added here gets its column in both.
constexpr std::array<double, 5> treble_edges{1000, 2000, 4000, 8000, 12000};

}  // namespace

std::string treble_heading() {
  std::string heading = fmt::format("{:<52}", "sound");
  for (const double edge : treble_edges) heading += fmt::format(" {:>8}", fmt::format(">{}k", edge / 1000));
  return heading;
}

std::string treble_row(const std::string& name, const synth::Samples& samples) {
  // Each column after the name takes nine characters, as in the heading: a space, seven for the
  // number and the percent sign.
  std::string row = fmt::format("{:<52}", name);
  for (const double edge : treble_edges)
    row += fmt::format(" {:>7.3f}%", 100 * synth::share_above(samples, edge));
  return row;
}

}  // namespace moss
