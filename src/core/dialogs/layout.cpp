/*
 * Looks up and saves element positions by key. A table is parsed at its first lookup and then kept
 * with the game; saving rewrites the table's source file and drops the parsed copy, so that the
 * next lookup reads the file again.
 */
#include "core/dialogs/layout.hpp"

#include "core/analytics/debug_log.hpp"
#include "core/dialogs/dlg.hpp"
#include "core/dialogs/layout_table.hpp"
#include "core/util/project_files.hpp"
#include "platform/files/disk.hpp"

namespace moss {
namespace {

struct TableSource {
  std::string_view file;  ///< In the checkout's scripts folder.
  std::string_view built_in;
};

// The build turns each source into a string literal.
constexpr TableSource table_sources[]{
    {
        "get_btn_pos/get_btn_pos.txt",
#include "get_btn_pos.inc"
    },
    {
        "get_text_pos/get_text_pos.txt",
#include "get_text_pos.inc"
    },
    {
        "get_pic_pos/get_pic_pos.txt",
#include "get_pic_pos.inc"
    },
};

struct LoadedTables {
  std::map<LayoutTable, LayoutPositions> positions;
};

const TableSource& source_of(LayoutTable table) {
  // The enum value is the index, so table_sources must keep the order of LayoutTable: buttons,
  // texts, pictures.
  return table_sources[static_cast<int>(table)];
}

/// The checkout's source comes first, so that a saved position takes effect without a new build.
const LayoutPositions& positions_of(Game& game, LayoutTable table) {
  const auto [entry, is_new] = game.fields<LoadedTables>().positions.try_emplace(table);
  if (is_new) {
    const auto file = project_file(game, "scripts", source_of(table).file);
    const auto edited = file ? read_file(*file) : std::nullopt;
    entry->second = parse_layout_table(edited ? *edited : source_of(table).built_in);
  }
  return entry->second;
}

// The inverse of placing by key: the dialog's position is taken off and the scrolling undone. An
// element at height 350, scrolled up by 80 in a dialog at 400, gives 350 - 400 + 80 = 30.
Vec2 unscrolled_offset(const GameObject& element) {
  const Dlg* dialog = dialog_owning(element);
  if (!dialog) return element.position();
  const double scrolled = dialog->scroll.contains(element) ? dialog->scroll.position() : 0;
  return element.position() - dialog->position() + Vec2{0, scrolled};
}

}  // namespace

Vec2 layout_position(Game& game, LayoutTable table, std::string_view key) {
  const LayoutPositions& positions = positions_of(game, table);
  const auto found = positions.find(key);
  return found == positions.end() ? Vec2{0, 0} : found->second;
}

void save_layout_position(const GameObject& element, LayoutTable table, std::string_view key) {
  Game& game = element.game();
  const auto file = project_file(game, "scripts", source_of(table).file);
  if (!file || key.empty()) return;

  const Vec2 position = unscrolled_offset(element);
  // An unreadable file counts as empty text, which holds neither key nor marker, so it ends in the
  // message below and nothing is written.
  const auto source = with_layout_position(read_file(*file).value_or(""), key, position);
  const bool is_saved = source && replace_file(*file, *source) == std::error_code{};
  if (!is_saved) return dlog(game, "Could not save to " + file->string());
  // This ends the life of the table that positions_of() returned by reference, so such a reference
  // must not be kept across a save.
  game.fields<LoadedTables>().positions.erase(table);

  const std::string line = "save: " + layout_line(key, position);
  if (table == LayoutTable::buttons) {
    dlog(game, line);
  } else {
    sd(game, line);
  }
}

}  // namespace moss
