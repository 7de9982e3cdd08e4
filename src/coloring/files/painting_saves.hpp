#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "coloring/files/painting_files.hpp"
#include "platform/storage.hpp"
#include "runtime/background_work.hpp"
#include "runtime/graphics/image.hpp"

namespace moss {

class Game;

/// The saves that painting makes, encoded and written on other threads, so that a tap need not wait for the
/// disk. They reach it one after another in the order in which they were made, each file replaced whole, and
/// whoever reads a picture's files waits for that picture's saves first.
class PaintingSaves {
 public:
  PaintingSaves() = default;
  PaintingSaves(const PaintingSaves&) = delete;
  PaintingSaves& operator=(const PaintingSaves&) = delete;
  /// Sees every save through.
  ~PaintingSaves();

  void save_colors(Game& game, std::string_view picture, const RegionColors& colors);
  void save_export(Game& game, std::string_view picture, PaintingExport painting);
  /// Removes the export, and leaves the colour map empty.
  void save_blank(Game& game, std::string_view picture);

  /// Returns once the picture's saves, and all made before them, are done.
  void wait_for(Game& game, std::string_view picture);
  void wait_for_all(Game& game);
  /// Does the game's share of the saves that are done, without waiting.
  void settle_done(Game& game);

 private:
  class Write;
  /// What a save does on the other thread.
  using Job = std::function<std::vector<Storage::Written>(Storage&)>;

  void add(Game& game, std::string_view picture, Job job);
  /// Sees the first so many writes through, in order, and lets them go.
  void settle_first(Game& game, std::size_t count);

  std::deque<std::shared_ptr<Write>> writes_;  ///< The oldest first.
};

/// The run's one PaintingSaves.
PaintingSaves& painting_saves(Game& game);

}  // namespace moss
