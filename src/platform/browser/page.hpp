#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/vec2.hpp"

// What the host asks of the page around the game: its own script (site/page.js and pre.js) answers.

namespace moss::page {

/// The page's address, without its query or fragment.
std::string address();
/// Opened as index.html?playtest.
bool is_playtest();
/// An iPhone, an iPad or an iPod.
bool is_apple_mobile();
/// Two lower-case letters, or empty when the browser names no language.
std::string language();
bool is_online();
/// Whether the canvas's drawing stays from one frame to the next, until the canvas changes size.
bool keeps_canvas_pixels();

/// The canvas as the page's style lays it out.
struct CanvasShape {
  /// In CSS pixels, before any turn; 0 x 0 while a sentence shows in its place.
  Size points{0, 0};
  /// The screen's pixels to a CSS pixel.
  double pixel_ratio = 1;
  /// Clockwise, as the style shows it.
  int quarter_turns = 0;

  friend bool operator==(const CanvasShape&, const CanvasShape&) = default;
};
CanvasShape canvas_shape();
/// The loading screen's background, as 0xRRGGBB.
int background_color();
/// True once the player has touched the page, clicked or pressed a key.
bool lets_sound_play();
/// How often the browser's back gesture was made since the last call. It stays on the page.
int take_back_presses();

/// Asks the browser to keep the screen on while the page shows.
void keep_awake();
void open_in_new_tab(std::string_view address);
/// Shows a sentence in place of the game, which has ended or cannot run.
void show_notice(std::string_view text);
/// Takes the loading screen away.
void show_game();

/// Whether the page fetches the package part after part, with only the first in place as the game starts.
bool loads_in_parts();
/// How many further parts of the package the page has put in place since the last call.
int take_arrived_parts();
/// Shows the loading bar over the game while a room waits for a part, and takes it away again.
void show_waiting(bool waiting);

/// Copies the storage folder to the browser's persistent storage, one copy at a time.
void save_storage();

/// Sends a request by fetch; its answer waits for `take_reply`.
void fetch(int request, std::string_view address);
/// The next answer, as {"id", "status", "headers"}; none while there is none.
std::optional<std::string> take_reply();

/// The next line given to window.pocketmoss.ask, which waits for `answer`.
std::optional<std::string> take_question();
void answer(std::string_view json);

}  // namespace moss::page
