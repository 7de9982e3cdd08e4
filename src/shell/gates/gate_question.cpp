/*
 * Draws an addition sum with four shuffled answers and writes it out as text.
 */
#include "shell/gates/gate_question.hpp"

#include <fmt/format.h>

#include "core/util/utilities.hpp"

namespace moss {

GateQuestion draw_gate_question(Random& random) {
  GateQuestion question;
  question.a = random.integer(0, GateQuestion::largest_number);
  // The limit keeps the sum within 10: with a = 7, b is at most 3.
  question.b = random.integer(0, GateQuestion::largest_number - question.a);

  const std::span answers(question.answers);
  answers[0] = question.right_answer();
  for (std::size_t i = 1; i < answers.size(); ++i) {
    // The numbers already placed are passed along to be avoided, so the right answer goes in
    // first.
    answers[i] = irandom_ex_(random, GateQuestion::largest_number, answers.first(i));
  }
  random.shuffle(question.answers);
  return question;
}

std::string task_text(const GateQuestion& question) {
  return fmt::format("{} + {} = ?", question.a, question.b);
}

}  // namespace moss
