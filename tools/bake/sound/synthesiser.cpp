/*
 * Plays a sound's recipe by mixing its layers, each of which is a built-in source or a definition
 * with layers of its own, so playing recurses. A performance carries pitch, tempo and stretch
 * downwards, and each level changes its own copy; the dice are shared, so one run of random
 * numbers goes through the whole sound. Settings are checked for leftovers only after everything
 * that may read them has run. Mastering comes last, on the finished mix.
 */
#include "bake/sound/synthesiser.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "bake/sound/effects.hpp"
#include "bake/sound/mastering.hpp"
#include "bake/sound/primitives.hpp"
#include "bake/sound/score.hpp"
#include "bake/sound/speech.hpp"

namespace moss::synth {
namespace {

// 0 must be allowed, since "at" falls back to it.
constexpr Limits any_time{0, any_length.most};
constexpr Limits any_pitch{0.05, 20};
constexpr int steps_per_beat = 2;

double bar_seconds(const Performance& performance) {
  return performance.step_seconds * performance.steps_per_bar;
}

/// Takes the pitch and the metre that a "sound" or "define" line sets.
Performance under_heading(const Line& heading, Performance performance) {
  // The pitch multiplies what comes from outside, while tempo, beats and swing replace it. A tempo
  // of 120 makes steps of 0.25 s.
  performance.pitch *= heading.number("pitch", any_pitch).value_or(1);
  if (const auto tempo = heading.number("tempo", {20, 400}))
    performance.step_seconds = 60 / *tempo / steps_per_beat;
  if (const auto beats = heading.number("beats", {1, 16})) {
    // Half beats work too: 3.5 beats give 7 steps.
    performance.steps_per_bar = static_cast<int>(*beats * steps_per_beat);
  }
  performance.swing = heading.number("swing", {0, 0.5}).value_or(performance.swing);
  return performance;
}

// "bar" wins over "at" and counts from 1, so bar 3 starts after two whole bars. A "+" counts from
// the end of the layer before: +0.5 after an end at 2 s gives 2.5 s. That end is stretched
// already, so only the number is multiplied.
double start_of(const Line& layer, double previous_end, const Performance& performance) {
  if (const auto bar = layer.number("bar", {1, 200})) {
    return (*bar - 1) * bar_seconds(performance) * performance.stretch;
  }
  const std::string_view at = layer.text("at").value_or("0");
  return (at.starts_with('+') ? previous_end : 0) + parse_number(at, any_time) * performance.stretch;
}

/// Plays recipes, layer by layer. Lines are copied, since reading one marks it and books are shared.
class Player {
 public:
  explicit Player(const RecipeBook& book) : book_(book) {}

  // The heading is the caller's copy: this marks what it reads, and the caller checks it
  // afterwards.
  Clip play(const Recipe& recipe, const Line& heading, const Performance& outer) {
    const Performance performance = under_heading(heading, outer);
    Clip mix;
    double previous_end = 0;
    for (Line layer : recipe.layers) {
      at_place(layer.place(), [&] {
        const double start = start_of(layer, previous_end, performance);
        const Clip clip = play_layer(layer, performance);
        mix_into(mix.samples, clip.samples, start, layer.number("gain", {0, 10}).value_or(1));
        // Goes by the clip's length and not its samples, so what rings on overlaps a layer placed
        // with "+".
        previous_end = start + clip.seconds;
        layer.check_all_read();
      });
      mix.seconds = std::max(mix.seconds, previous_end);
    }
    apply_colour(mix, heading, performance);
    apply_space(mix, heading);
    return mix;
  }

 private:
  Clip play_layer(const Line& layer, const Performance& performance) {
    const int count = static_cast<int>(layer.number("repeat", {1, 500}).value_or(1));
    const auto every = layer.number("every", any_length);
    const double pitch = layer.number("pitch", any_pitch).value_or(1);
    const double rise = layer.number("rise", any_semitones).value_or(0);
    const double vary = layer.number("vary", any_semitones).value_or(0);
    const double scatter = layer.number("scatter", any_fraction).value_or(0);
    const double hurry = layer.number("hurry", {0.5, 2}).value_or(1);

    Clip all;
    double beat = 0;
    for (int i = 0; i < count; ++i) {
      Performance once = performance;
      // Each repeat rises further: a rise of 2 puts the third 4 semitones up. The dice roll even
      // when "vary" is 0, so setting it does not shift the later rolls.
      once.pitch *= pitch * from_semitones(rise * i + vary * performance.dice.roll());
      const Clip clip = play_once(layer, once);
      // Without "every" the repeats follow end to end. A hurry of 1.25 shrinks gaps of 0.5 s to
      // 0.4 and then 0.32.
      const double gap = (every ? *every * performance.stretch : clip.seconds) / std::pow(hurry, i);
      // Scatter moves this start by at most half a gap but leaves the beat alone, so the shifts do
      // not pile up.
      const double start = i == 0 ? 0 : beat + scatter * gap * performance.dice.roll() / 2;
      // Gaps double at a hurry of 0.5, so a few repeats can run very far. The check comes before
      // the mix grows to hold them.
      if (start > any_length.most) throw Mistake("the repeats go on for too long");
      mix_into(all.samples, clip.samples, start);
      all.seconds = std::max(all.seconds, start + clip.seconds);
      beat += gap;
    }
    // Applied to all the repeats together, not to each.
    apply_space(all, layer);
    return all;
  }

  /// Every source comes out equally loud, so that gains can be chosen without listening.
  Clip play_once(const Line& layer, const Performance& performance) {
    constexpr double highest_crest = 5;
    Clip clip = play_source(layer, performance);
    apply_colour(clip, layer, performance);
    normalise(clip.samples, 1, highest_crest);
    return clip;
  }

  Clip play_source(const Line& layer, const Performance& performance) {
    // Each player gives nothing for a line that is not its own. They come first, so a definition
    // that shares a built-in name is not reached.
    for (const auto play_built_in : {play_primitive, play_score, play_speech}) {
      if (auto clip = play_built_in(layer, performance)) return std::move(*clip);
    }
    const Recipe* definition = find_named(book_.definitions, layer.name());
    if (!definition) throw Mistake(fmt::format("nothing is called \"{}\"", layer.name()));

    const auto length = layer.number("len", any_length);
    if (!length) return play_definition(*definition, performance);
    Performance fitted = performance;
    // The definition is played once just to measure it, then again to fit. If it lasts 2 s and
    // "len" asks for 3, the stretch grows by 1.5. The stretch from outside is in the measured
    // length too, so it is multiplied in here to cancel out. The trial uses up rolls of the dice
    // as well.
    fitted.stretch *= *length * performance.stretch / play_definition(*definition, performance).seconds;
    return play_definition(*definition, fitted);
  }

  Clip play_definition(const Recipe& definition, const Performance& performance) {
    if (definition.layers.empty()) throw Mistake(fmt::format("{} has no layers", definition.name));
    // Only definitions still being played count, so one may be used many times over but not within
    // itself.
    if (std::find(open_.begin(), open_.end(), &definition) != open_.end()) {
      throw Mistake(fmt::format("{} is made of itself", definition.name));
    }
    open_.push_back(&definition);
    const Line heading = definition.heading;
    Clip clip = at_place(heading.place(), [&] {
      Clip played = play(definition, heading, performance);
      heading.check_all_read();
      return played;
    });
    // An error skips this, but it also ends the sound, and each sound has a player of its own.
    open_.pop_back();
    return clip;
  }

  const RecipeBook& book_;
  std::vector<const Recipe*> open_;  ///< The definitions being played, outermost first.
};

}  // namespace

Samples synthesise(const RecipeBook& book, const Recipe& sound) {
  const Line heading = sound.heading;
  return at_place(heading.place(), [&] {
    // Seeded by name, so a sound keeps its chance details whatever else is in the book, and a new
    // name changes them.
    Dice dice(sound.name);
    const Performance performance{dice};
    Mastering mastering{.seconds = heading.number("len", any_length),
                        .loop_seconds = heading.number("loop", any_length)};
    mastering.level = heading.number("level", {-60, -10}).value_or(mastering.level);
    if (const auto bars = heading.number("bars", {1, 200})) {
      // Replaces any "loop". The heading's own tempo and beats count: 4 bars of 8 steps at 0.25 s
      // loop after 8 s.
      mastering.loop_seconds = *bars * bar_seconds(under_heading(heading, performance));
    }
    if (sound.layers.empty() && !mastering.seconds)
      throw Mistake("a sound needs layers, or len= for silence");

    Clip clip = Player(book).play(sound, heading, performance);
    heading.check_all_read();
    return master(std::move(clip.samples), mastering);
  });
}

}  // namespace moss::synth
