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
}  // namespace moss

int main(int argc, char** argv) {
  try {
    const auto options = moss::parse_options(argc, argv, std::cout);
    if (!options) return EXIT_SUCCESS;

    if (options->message_box) {
      moss::run_message_box(*options->message_box);
    } else {
      moss::play(*options);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return EXIT_FAILURE;
  }
}
