/*
 * Spells words out as a row of phones by looking their letters up in a table. Pairs are tried
 * before single letters, stops get a closed stretch before them, and a gap parts the words. Some
 * phones have no formants of their own, so once the whole row stands, a backward pass lends them
 * those of their neighbours.
 */
#include "bake/sound/phones.hpp"

#include <algorithm>
#include <string_view>

#include "bake/sound/notation.hpp"

namespace moss::synth {
namespace {

struct Letter {
  std::string_view name;
  Phone phone;
  double closure_beats = 0;  ///< A stop shuts the mouth for so long before it bursts.
};

// The formants are a small child's. A letter without any takes those of the letter after it.
constexpr std::array<Letter, 25> letters{{
    {"a", {{{1050, 1600, 3300}, 1}, 1}},
    {"e", {{{680, 2450, 3400}, 0.95}, 1}},
    {"i", {{{420, 3000, 3750}, 0.85}, 1}},
    {"o", {{{640, 1080, 3200}, 1}, 1}},
    {"u", {{{430, 950, 3100}, 0.9}, 1}},
    {"m", {{{280, 1150, 2700}, 0.5}, 0.6}},
    {"n", {{{280, 1900, 3000}, 0.5}, 0.5}},
    {"l", {{{400, 1650, 3500}, 0.55}, 0.45}},
    {"r", {{{480, 1400, 2100}, 0.6}, 0.45}},
    {"w", {{{360, 720, 2900}, 0.5}, 0.5}},
    {"y", {{{340, 3050, 3800}, 0.5}, 0.45}},
    {"b", {{{300, 900, 2700}, 0.35, 0, 0.1, 900}, 0.08}, 0.35},
    {"d", {{{300, 2300, 3400}, 0.35, 0, 0.15, 3800}, 0.08}, 0.35},
    {"g", {{{300, 2500, 2900}, 0.35, 0, 0.15, 2300}, 0.1}, 0.35},
    {"p", {{{}, 0, 0.25, 0.2, 1000}, 0.15}, 0.4},
    {"t", {{{}, 0, 0.15, 0.3, 6000}, 0.18}, 0.4},
    {"k", {{{}, 0, 0.2, 0.3, 2300}, 0.2}, 0.4},
    {"ch", {{{}, 0, 0, 0.3, 3300}, 0.5}, 0.3},
    {"sh", {{{}, 0, 0, 0.25, 3100}, 0.8}},
    {"s", {{{}, 0, 0, 0.16, 7500}, 0.7}},
    {"f", {{{}, 0, 0.1, 0.1, 2000}, 0.6}},
    {"z", {{{300, 1900, 3200}, 0.35, 0, 0.12, 6500}, 0.6}},
    {"v", {{{300, 1200, 2900}, 0.35, 0, 0.06, 2200}, 0.45}},
    {"h", {{{}, 0, 0.3}, 0.55}},
    {",", {{}, 1.2}},
}};

// Has neither sound nor formants; share_formants gives it those of the next word, so the mouth
// moves there during the pause.
constexpr Phone word_gap{{}, 0.35};

/// Gives each phone without formants those of the next that has some, or else of the last.
void share_formants(std::vector<Phone>& phones) {
  // The formants of "a" serve when no phone has any, as in a lone "sh".
  auto formants = letters.front().phone.mouth.formants;
  const auto take_or_give = [&](Phone& phone) {
    if (phone.mouth.formants[0] > 0) formants = phone.mouth.formants;
    phone.mouth.formants = formants;
  };
  // Phones at the very end have nothing after them, so the walk starts with the last known
  // formants: in "ash" the "sh" takes those of "a".
  const auto last_formed = std::find_if(phones.rbegin(), phones.rend(),
                                        [](const Phone& phone) { return phone.mouth.formants[0] > 0; });
  if (last_formed != phones.rend()) formants = last_formed->mouth.formants;
  // Going backwards, the formants at hand are always those of the nearest later phone that has
  // some: in "asi" the "s" takes those of "i".
  std::for_each(phones.rbegin(), phones.rend(), take_or_give);
}

}  // namespace

std::vector<Phone> pronounce(const std::vector<std::string>& words) {
  std::vector<Phone> phones;
  for (std::string_view word : words) {
    if (!phones.empty()) phones.push_back(word_gap);
    while (!word.empty()) {
      // The pair wins, so "s" before "h" is always "sh". With one letter left, the piece is that
      // letter alone. An unknown letter throws a Mistake.
      const Letter* pair = find_named(letters, word.substr(0, 2));
      const Letter& letter = pair ? *pair : choose_named(letters, word.substr(0, 1));
      word.remove_prefix(letter.name.size());
      // A stop that opens the whole speech has no sound before it to shut off, so it gets no
      // closure.
      if (letter.closure_beats > 0 && !phones.empty()) {
        const Mouth& burst = letter.phone.mouth;
        // A third of the voice hums on behind shut lips: about 0.12 for "b" and none for "p".
        phones.push_back({{.formants = burst.formants, .voice = burst.voice / 3}, letter.closure_beats});
      }
      phones.push_back(letter.phone);
    }
  }
  share_formants(phones);
  return phones;
}

}  // namespace moss::synth
