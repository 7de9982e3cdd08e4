/*
 * Turns the command line into one run of the program: a message box, or the game in a window until
 * the host's loop ends. A std::exception from either, or from reading the options, ends up in
 * run_program, which reports it.
 */
#include "app/program.hpp"

#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/make_game.hpp"
#include "platform/options.hpp"
#include "platform/window/message_box.hpp"
#include "platform/window/window_host.hpp"

namespace moss {
namespace {

void play(const Options& options) {
  WindowHost host(options);
  const auto game = make_game(host.platform(), Audio::Output::device);
  game->start(rm_start);
  host.run([&] {
    game->step();
    return game->screen.new_picture();
  });
}

}  // namespace

int run_program(int argc, const char* const* argv, const ShowSentence& show_fault) {
  try {
    const auto options = parse_options(argc, argv, std::cout);
    // No options means there is nothing to run, which counts as success.
    if (!options) return EXIT_SUCCESS;

    if (options->message_box) {
      run_message_box(*options->message_box);
    } else {
      play(*options);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    show_fault(fault.what());
    return EXIT_FAILURE;
  }
}

}  // namespace moss
