/*
 * Turns the short texts of a skeleton file into tracks, timed events and colours, and throws at
 * the first thing that does not fit. `parse_tracks` looks the channel up in a table and hands the
 * text to a TrackParser, which fills one track for each neighbouring Channel in step. Lists are
 * cut by `split_notation`, and both keys and events go through `parse_entry`, which checks the
 * frame against the animation's length.
 */
#include "runtime/skeleton/format/notation.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>

#include "platform/ascii.hpp"

namespace moss {
namespace {

using Words = std::span<const std::string_view>;

/// A channel as files name it: `count` neighbouring Channels.
struct NamedChannel {
  std::string_view name;
  Channel first;
  std::size_t count = 1;
};

constexpr std::array<NamedChannel, 9> named_channels{{
    {"move", Channel::x, 2},
    {"x", Channel::x},
    {"y", Channel::y},
    {"turn", Channel::turn},
    {"scale", Channel::scale_x, 2},
    {"alpha", Channel::alpha},
    {"color", Channel::red, 3},
    {"show", Channel::show},
    {"order", Channel::order},
}};

/// In the order of Ease.
constexpr std::array<std::string_view, 8> ease_names{"smooth", "linear", "in",     "out",
                                                     "back",   "bounce", "spring", "step"};

// The whole word must be a number, so "5px" gives nothing. Infinity and NaN, which `from_chars`
// accepts, fail the range test.
std::optional<double> as_number(std::string_view word) {
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
  return std::abs(number) <= max_channel_value ? std::optional(number) : std::nullopt;
}

double parse_number(std::string_view word) {
  if (const std::optional<double> number = as_number(word)) return *number;
  refuse_skeleton("\"{}\" is not a number within a million of zero", word);
}

Ease parse_ease(std::string_view word) {
  const auto* name = std::find(ease_names.begin(), ease_names.end(), word);
  if (name == ease_names.end()) refuse_skeleton("unknown ease \"{}\"", word);
  // The position in `ease_names` becomes the Ease, so the two lists must change together.
  return static_cast<Ease>(name - ease_names.begin());
}

/// "frame: rest".
struct Entry {
  double frame = 0;
  std::string_view rest;
};

// Splits at the first colon: "12: 5 linear" gives frame 12 and the rest "5 linear". Frame 0 and
// the animation's last frame are both allowed.
Entry parse_entry(std::string_view text, int frames) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) refuse_skeleton("\"{}\" is not \"frame: value\"", text);
  const Entry entry{parse_number(trim_blanks(text.substr(0, colon))), trim_blanks(text.substr(colon + 1))};
  if (entry.frame < 0 || entry.frame > frames) {
    refuse_skeleton("frame {} lies beyond the animation's {} frames", entry.frame, frames);
  }
  if (entry.rest.empty()) refuse_skeleton("frame {} has no value", entry.frame);
  return entry;
}

// Parses the text of one named channel. It holds references to the channel and the picture lookup,
// so it must not outlive them, and `parse` moves the tracks out, so it serves for a single text.
class TrackParser {
 public:
  TrackParser(const NamedChannel& channel, const PictureNumbers& pictures)
      : channel_(channel), pictures_(pictures), tracks_(channel.count) {
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
      tracks_[i].channel = channel_index(0, channel.first) + static_cast<int>(i);
    }
  }

  // A colon marks a list of keys. Without one, the text is a wave or a single value, which becomes
  // a key at frame 0. A lone "wave" counts as a value, so a picture may have that name.
  std::vector<Track> parse(std::string_view text, int frames) && {
    if (text.find(':') != std::string_view::npos) {
      add_keys(split_notation(text, ';'), frames);
      return std::move(tracks_);
    }
    const std::vector<std::string_view> words = split_notation(text, ' ');
    if (words.empty()) refuse_skeleton("the track is empty");
    if (words.size() > 1 && words.front() == "wave") {
      set_wave(Words(words).subspan(1));
    } else {
      add_key(0, words);
    }
    return std::move(tracks_);
  }

 private:
  using Values = std::array<double, 3>;

  void add_keys(Words entries, int frames) {
    // `entries` cannot be empty, as the text has a colon. The piece with the colon also remains
    // once "repeat" is taken off.
    const bool repeats = entries.back() == "repeat";
    if (repeats) entries = entries.first(entries.size() - 1);
    for (Track& track : tracks_) {
      track.repeats = repeats;
      track.keys.reserve(entries.size());
    }
    // Starting below zero lets the first key lie on frame 0; after that, frames must strictly
    // rise.
    double last = -1;
    for (const std::string_view text : entries) {
      const Entry entry = parse_entry(text, frames);
      if (entry.frame <= last) refuse_skeleton("keys out of order: frame {} follows {}", entry.frame, last);
      add_key(entry.frame, split_notation(entry.rest, ' '));
      last = entry.frame;
    }
    // With its last key on frame 0, the cycle would have no length.
    if (repeats && last <= 0) refuse_skeleton("\"repeat\" needs a key after frame 0");
  }

  void add_key(double frame, Words words) {
    Ease ease = Ease::smooth;
    // A last word that is not a number names the ease, but only if another word is left as the
    // value: "10 20 linear" has one, "10 20" stays smooth.
    if (words.size() > 1 && !as_number(words.back())) {
      ease = parse_ease(words.back());
      words = words.first(words.size() - 1);
    }
    // A discrete channel steps whatever ease was written, though an unknown name has already been
    // refused.
    if (is_discrete(channel_.first)) ease = Ease::step;
    const Values values = parse_values(words);
    for (std::size_t i = 0; i < tracks_.size(); ++i) tracks_[i].keys.push_back({frame, values[i], ease});
  }

  void set_wave(Words words) {
    if (is_slot_channel(channel_.first)) refuse_skeleton("\"{}\" cannot wave", channel_.name);
    // At least one word is left for the period. For "x", "4 60 15" means amplitude 4, period 60
    // and delay 15; for "move", "3 5 60" means amplitudes 3 and 5 and period 60. Likewise three
    // numbers for "scale" are two amplitudes and a period, so a shared amplitude cannot take a
    // delay.
    const std::size_t amplitudes = std::min(channel_.count, words.size() - 1);
    const Words timing = words.subspan(amplitudes);
    if (amplitudes == 0 || timing.size() > 2) refuse_skeleton("expected \"wave amplitude period [delay]\"");
    const Values values = parse_values(words.first(amplitudes));
    const double period = parse_number(timing[0]);
    const double delay = timing.size() > 1 ? parse_number(timing[1]) : 0;
    if (period < 1) refuse_skeleton("a wave's period is at least one frame");
    for (std::size_t i = 0; i < tracks_.size(); ++i) tracks_[i].wave = Track::Wave{values[i], period, delay};
  }

  Values parse_values(Words words) const {
    // A colour is one word although it fills three channels.
    const std::size_t expected = is_slot_channel(channel_.first) ? 1 : channel_.count;
    const bool is_even_scale = channel_.first == Channel::scale_x && words.size() == 1;
    if (words.size() != expected && !is_even_scale) {
      refuse_skeleton("\"{}\" takes {} value(s), not {}", channel_.name, expected, words.size());
    }
    if (channel_.first == Channel::show) return {static_cast<double>(pictures_(words.front()))};
    if (channel_.first == Channel::red) {
      const Color color = parse_slot_color(words.front());
      return {static_cast<double>(color.red()), static_cast<double>(color.green()),
              static_cast<double>(color.blue())};
    }
    // With a single word, front and back are the same, so a scale of "2" gives 2 for both axes.
    // For a channel with one track the second value goes unread.
    return {parse_number(words.front()), parse_number(words.back())};
  }

  const NamedChannel& channel_;
  const PictureNumbers& pictures_;
  std::vector<Track> tracks_;
};

}  // namespace

// The pieces point into `text`, which must outlive them. Empty text gives an empty list.
std::vector<std::string_view> split_notation(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  pieces.reserve(std::count(text.begin(), text.end(), separator) + 1);
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(separator), text.size());
    if (const std::string_view piece = trim_blanks(text.substr(0, end)); !piece.empty())
      pieces.push_back(piece);
    // The last piece has no separator after it, so the step is capped at what is left.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

Color parse_slot_color(std::string_view text) {
  constexpr std::string_view form = "#RRGGBB";
  unsigned value = 0;
  const char* end = text.data() + text.size();
  // The length is tested first, which makes the reads of the first two characters valid. Parsing
  // must also reach the end, so all six places have to be hex digits.
  if (text.size() != form.size() || text[0] != '#' || std::from_chars(&text[1], end, value, 16).ptr != end) {
    refuse_skeleton("\"{}\" is not a colour of the form {}", text, form);
  }
  return Color::hex(static_cast<int>(value));
}

std::vector<Track> parse_tracks(std::string_view channel, std::string_view text, int frames,
                                const PictureNumbers& pictures) {
  for (const NamedChannel& named : named_channels) {
    if (named.name == channel) return TrackParser(named, pictures).parse(text, frames);
  }
  refuse_skeleton("unknown channel \"{}\"", channel);
}

std::vector<TimedEvent> parse_events(std::string_view text, int frames) {
  std::vector<TimedEvent> events;
  for (const std::string_view piece : split_notation(text, ';')) {
    const auto [frame, rest] = parse_entry(piece, frames);
    // Unlike keys, events may share a frame.
    if (!events.empty() && frame < events.back().frame) {
      refuse_skeleton("events out of order: frame {} follows {}", frame, events.back().frame);
    }
    // The name ends at the first space: "12: step left foot" gives "step" and "left foot". Without
    // a space the whole rest is the name and the second text is empty.
    const std::string_view name = rest.substr(0, rest.find(' '));
    events.push_back({frame, {std::string(name), std::string(trim_blanks(rest.substr(name.size())))}});
  }
  return events;
}

}  // namespace moss
