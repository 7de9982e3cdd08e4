/*
 * Turns the command line into a PreviewOptions and a list of things, picks the preview by the form
 * of that list, and writes the returned image as a PNG. The option callbacks fill the same options
 * object during parsing, so it is complete only once CLI11_PARSE is past. An exception from a
 * callback, a preview or the writing ends in the one handler of main, which prints it and fails.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bake/files.hpp"
#include "platform/files/paths.hpp"
#include "preview/preview.hpp"

namespace moss {
namespace {

constexpr const char* examples = R"(Examples:
  preview art/pet/pet.svg -o sheet.png
  preview assets/anim_char.json --animations 'idle*,walk' --frames 10 --scale 0.5
  preview --view 0 0 1024 575 rooms/wall.png@0,0 assets/anim_char.json:idle:12@500,480)";

// A lone "pet.svg" is drawn as a sheet and a lone "char.json" as strips. "char.json:idle" no
// longer ends with ".json", so it makes a scene, as two or more things do. The list must not be
// empty, which required() on the option sees to.
Image preview(const std::vector<std::string>& things, const PreviewOptions& options) {
  const std::string& first = things.front();
  if (things.size() == 1 && first.ends_with(".svg")) return preview_sheet(first, options);
  if (things.size() == 1 && first.ends_with(".json")) return preview_strips(first, options);
  return preview_scene(things, options);
}

}  // namespace
}  // namespace moss

int main(int argc, char** argv) {
  moss::PreviewOptions options;
  std::vector<std::string> things;
  std::string output = "preview.png";
  const auto set_view = [&](const std::array<double, 4>& view) {
    options.view = moss::Rect::at({view[0], view[1]}, {view[2], view[3]});
  };
  // Base 16 turns "E9EEF3" into 0xE9EEF3. Text that does not start with a number makes stoi throw,
  // which main reports as an error.
  const auto set_paper = [&](const std::string& hex) {
    options.paper = moss::Color::hex(std::stoi(hex, nullptr, 16));
  };

  CLI::App app("Draws a sheet, a skeleton's animations or a scene into a PNG file.");
  app.footer(moss::examples);
  app.add_option("things", things,
                 "A sheet's file; or a skeleton's packaged path; or a scene, from back to front, of\n"
                 "PICTURE.png[:FRAME] and SKELETON.json[:ANIMATION[:FRAME[:SKIN]]],\n"
                 "each followed by @X,Y[,SCALE[,Y_SCALE]]")
      ->required();
  app.add_option("-o,--output", output, "The file to write")->capture_default_str();
  app.add_option("-s,--scale", options.scale, "Pixels a unit")
      ->check(CLI::Range(0.01, 100.0))
      ->capture_default_str();
  app.add_option_function<std::array<double, 4>>("--view", set_view, "X Y WIDTH HEIGHT to show, in units");
  // Without allow_extra_args(false) the option would also swallow the things that follow it; so it
  // takes one argument, split at the commas.
  app.add_option("-a,--animations", options.animations, "Names or wildcards, separated by commas")
      ->delimiter(',')
      ->allow_extra_args(false);
  app.add_option("-n,--frames", options.frames, "Frames in a strip")
      ->check(CLI::Range(1, 100))
      ->capture_default_str();
  app.add_option("--skin", options.skin, "The skeletons' skin");
  app.add_flag("--box", options.boxes, "Show the bounding boxes");
  app.add_option_function<std::string>("--paper", set_paper, "The background, as RRGGBB");
  app.add_option("--data", options.baked_data, "The baked data");

  try {
    // Returns from main by itself on a parse error or a request for help, so nothing below runs
    // then.
    CLI11_PARSE(app, argc, argv);
    if (options.baked_data.empty()) options.baked_data = moss::packaged_data_directory();
    moss::write_whole_file(output, moss::encode_png(moss::preview(things, options)));
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
