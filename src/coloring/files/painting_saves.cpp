/*
 * Saves paintings in the background, in the order in which they were asked for. Each save becomes
 * a Write that holds its own copy of the data and a link to the Write before it, whatever the
 * picture. The game's side keeps them in a list, oldest first, and takes them off from the front:
 * it sees each one through, settles its files and logs a failure. Readers of a picture's files
 * call wait_for first.
 */
#include "coloring/files/painting_saves.hpp"

#include "coloring/files/painting_files.hpp"
#include "core/analytics/debug_log.hpp"
#include "core/game.hpp"
#include "platform/files/protected_map.hpp"

namespace moss {

/// One save. It runs after the save before it, so that two never write one file at once, and a later save
/// always lands last.
class PaintingSaves::Write final : public Errand {
 public:
  Write(Storage& storage, std::string picture, Job job, std::shared_ptr<Errand> before)
      : picture(std::move(picture)), storage_(storage), job_(std::move(job)), before_(std::move(before)) {}

  const std::string picture;
  /// To be read once it is done.
  std::vector<Storage::Written> written;

  // Acquire pairs with the release in run: whoever sees true here also sees `written` complete.
  bool is_done() const { return done_.load(std::memory_order_acquire); }
  void settle() const {
    for (const Storage::Written& file : written) storage_.settle(file);
  }

 private:
  void run() override {
    // Taking the link out frees the earlier save once it is through. Otherwise each save would
    // keep all those before it alive.
    if (const auto before = std::exchange(before_, nullptr)) before->see_through();
    written = job_(storage_);
    job_ = nullptr;  // Lets its pixels go.
    done_.store(true, std::memory_order_release);
  }

  Storage& storage_;
  Job job_;
  std::shared_ptr<Errand> before_;
  std::atomic<bool> done_ = false;
};

PaintingSaves::~PaintingSaves() {
  // The jobs use the game's storage by reference, so none may be left running once this object is
  // gone.
  for (const auto& write : writes_) {
    try {
      write->see_through();
      write->settle();
    } catch (const std::exception&) {
      continue;  // The game has gone, and with it the log for this.
    }
  }
}

void PaintingSaves::save_colors(Game& game, std::string_view picture, const RegionColors& colors) {
  // The job owns its path and colours, so painting can go on while it waits its turn.
  add(game, picture, [path = colors_path(picture), colors](Storage& storage) {
    return std::vector{storage.write_aside(path, encode_protected_map(colors_map(colors)))};
  });
}

void PaintingSaves::save_export(Game& game, std::string_view picture, PaintingExport painting) {
  add(game, picture, [path = export_path(picture), painting = std::move(painting)](Storage& storage) {
    return std::vector{storage.write_aside(path, encode_export(painting))};
  });
}

void PaintingSaves::save_blank(Game& game, std::string_view picture) {
  add(game, picture, [png = export_path(picture), map = colors_path(picture)](Storage& storage) {
    storage.remove(png);
    // An empty map is enough, because read_colors takes missing regions as unpainted.
    return std::vector{storage.write_aside(map, encode_protected_map({}))};
  });
}

void PaintingSaves::add(Game& game, std::string_view picture, Job job) {
  settle_done(game);
  // Fetched before the new save joins the list; afterwards back() would be the new save, which
  // would wait for itself.
  std::shared_ptr<Errand> before = writes_.empty() ? nullptr : writes_.back();
  auto& write = writes_.emplace_back(std::make_shared<Write>(game.platform.storage, std::string(picture),
                                                             std::move(job), std::move(before)));
  game.background.add(write);
}

void PaintingSaves::wait_for(Game& game, std::string_view picture) {
  const auto last = std::find_if(writes_.rbegin(), writes_.rend(),
                                 [&](const auto& write) { return write->picture == picture; });
  // Counts the saves up to and including the picture's newest. With saves of a, b, a, c, waiting
  // for a settles the first three and leaves c. A picture without saves gives 0.
  settle_first(game, static_cast<std::size_t>(writes_.rend() - last));
}

void PaintingSaves::wait_for_all(Game& game) {
  settle_first(game, writes_.size());
}

void PaintingSaves::settle_done(Game& game) {
  // Stops at the first save still running, even if later ones were done, so that files are settled
  // in order. This never waits.
  const auto running = std::ranges::find_if(writes_, [](const auto& write) { return !write->is_done(); });
  settle_first(game, static_cast<std::size_t>(running - writes_.begin()));
}

void PaintingSaves::settle_first(Game& game, std::size_t count) {
  for (; count > 0; --count) {
    // The save leaves the list before it is settled, so a failing one is not met again, and the
    // loop goes on with the next. The local pointer keeps it alive for the log.
    const std::shared_ptr<Write> write = std::move(writes_.front());
    writes_.pop_front();
    try {
      write->see_through();
      write->settle();
    } catch (const std::exception& error) {
      dlog(game, write->picture + " cannot be saved: " + error.what());
    }
  }
}

PaintingSaves& painting_saves(Game& game) {
  return game.fields<PaintingSaves>();
}

}  // namespace moss
