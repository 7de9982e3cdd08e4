/*
 * Carries the host's questions and orders to the page, and brings the answers back. Small
 * JavaScript bodies either ask the browser directly or call `Module.page`, which must be in place
 * by then; the C++ functions below wrap them and convert flags, numbers and texts. No state is
 * kept on this side. What arrives in its own time, such as replies, questions and back presses, is
 * collected by polling the functions that take it.
 */
#include "platform/browser/page.hpp"

#include <cstdlib>
#include <memory>

#include <emscripten.h>

// Texts cross as UTF-8: to the page as a pointer and a length, back as a string that the page allocated. The
// script below is C++ tokens to the compiler, so its strings take double quotes only.

namespace moss::page {
namespace {

// clang-format off
EM_JS(char*, js_address, (), { return allocateUTF8(location.origin + location.pathname); });
// Only the name counts, so `?playtest=0` is a playtest too.
EM_JS(int, js_is_playtest, (), { return new URLSearchParams(location.search).has("playtest") ? 1 : 0; });
EM_JS(int, js_is_apple_mobile, (), {
  // An iPad asks for the desktop pages, but has a touch screen.
  return /iPhone|iPad|iPod/.test(navigator.userAgent) ||
         (navigator.platform === "MacIntel" && navigator.maxTouchPoints > 1) ? 1 : 0;
});
EM_JS(char*, js_language, (), {
  const named = (navigator.languages && navigator.languages[0]) || navigator.language || "";
  return allocateUTF8(named);
});
// True says only that the device has a network, not that a server can be reached.
EM_JS(int, js_is_online, (), { return navigator.onLine ? 1 : 0; });
// Asking again for the same kind of context returns the one that the canvas has, with the
// attributes it was made with. The game's context must therefore exist first: on a bare canvas
// this call would create one with default attributes.
EM_JS(int, js_keeps_canvas_pixels, (), {
  const context = Module.canvas.getContext("webgl2");
  return context && context.getContextAttributes().preserveDrawingBuffer ? 1 : 0;
});
// Fills four doubles: width, height, pixel ratio and quarter turns. The shift by 3 makes a byte
// address an index of 8-byte numbers. The client sizes ignore the transform, so the turn is read
// from its matrix: rotated by 90 degrees, a is 0 and b is 1, the angle is half of pi, and the
// result is 1; by 270 degrees it is -1.
EM_JS(void, js_canvas_shape, (double* shape), {
  const canvas = Module.canvas;
  const transform = getComputedStyle(canvas).transform;
  const turn = transform && transform !== "none" ? new DOMMatrix(transform) : null;
  const values = [canvas.clientWidth, canvas.clientHeight, window.devicePixelRatio || 1,
                  turn ? Math.round(Math.atan2(turn.b, turn.a) / (Math.PI / 2)) : 0];
  values.forEach((value, index) => { HEAPF64[(shape >> 3) + index] = value; });
});
// For example, rgb(18, 52, 86) gives 0x123456. A fourth part, the alpha, is dropped, and a part
// that is no number counts as 0.
EM_JS(int, js_background_color, (), {
  const color = getComputedStyle(document.getElementById("loading")).backgroundColor;  // rgb(R, G, B)
  const [red, green, blue] = color.slice(color.indexOf("(") + 1).split(",").map((part) => parseInt(part, 10) || 0);
  return (red << 16) | (green << 8) | blue;
});
EM_JS(int, js_lets_sound_play, (), { return Module.page.hasBeenTouched() ? 1 : 0; });
EM_JS(int, js_take_back_presses, (), { return Module.page.takeBackPresses(); });
EM_JS(void, js_keep_awake, (), { Module.page.keepAwake(); });
EM_JS(void, js_open, (const char* address, int length), {
  window.open(UTF8ToString(address, length), "_blank", "noopener");
});
EM_JS(void, js_show_notice, (const char* text, int length), { Module.page.showNotice(UTF8ToString(text, length)); });
EM_JS(void, js_show_game, (), { Module.page.showGame(); });
EM_JS(void, js_save_storage, (), { Module.page.saveStorage(); });
EM_JS(int, js_loads_in_parts, (), { return Module.page.loadsInParts() ? 1 : 0; });
EM_JS(int, js_take_arrived_parts, (), { return Module.page.takeArrivedParts(); });
EM_JS(void, js_show_waiting, (int waiting), { Module.page.showWaiting(waiting !== 0); });
EM_JS(void, js_fetch, (int request, const char* address, int length), {
  Module.page.fetch(request, UTF8ToString(address, length));
});
EM_JS(char*, js_take_reply, (), {
  const reply = Module.page.takeReply();
  return reply === undefined ? 0 : allocateUTF8(reply);
});
EM_JS(char*, js_take_question, (), {
  const question = Module.page.takeQuestion();
  return question === undefined ? 0 : allocateUTF8(question);
});
EM_JS(void, js_answer, (const char* json, int length), { Module.page.answer(UTF8ToString(json, length)); });
// clang-format on

/// Takes over a text that the page allocated.
std::optional<std::string> adopt(char* text) {
  // Null means that the page had nothing to give; an empty text still comes as a pointer, to a
  // lone zero byte.
  if (!text) return std::nullopt;
  // The page allocates with malloc, hence `free`, which also runs if making the copy throws.
  const std::unique_ptr<char, void (*)(void*)> owned(text, std::free);
  return std::string(owned.get());
}

// The length goes along because a view need not end in a zero byte.
int length_of(std::string_view text) {
  return static_cast<int>(text.size());
}

}  // namespace

std::string address() {
  return adopt(js_address()).value_or("");
}

bool is_playtest() {
  return js_is_playtest() != 0;
}

bool is_apple_mobile() {
  return js_is_apple_mobile() != 0;
}

std::string language() {
  return adopt(js_language()).value_or("");
}

bool is_online() {
  return js_is_online() != 0;
}

bool keeps_canvas_pixels() {
  return js_keeps_canvas_pixels() != 0;
}

CanvasShape canvas_shape() {
  double shape[4] = {0, 0, 1, 0};
  js_canvas_shape(shape);
  return {{static_cast<int>(shape[0]), static_cast<int>(shape[1])}, shape[2], static_cast<int>(shape[3])};
}

int background_color() {
  return js_background_color();
}

bool lets_sound_play() {
  return js_lets_sound_play() != 0;
}

int take_back_presses() {
  return js_take_back_presses();
}

void keep_awake() {
  js_keep_awake();
}

void open_in_new_tab(std::string_view address) {
  js_open(address.data(), length_of(address));
}

void show_notice(std::string_view text) {
  js_show_notice(text.data(), length_of(text));
}

void show_game() {
  js_show_game();
}

bool loads_in_parts() {
  return js_loads_in_parts() != 0;
}

int take_arrived_parts() {
  return js_take_arrived_parts();
}

void show_waiting(bool waiting) {
  js_show_waiting(waiting);
}

void save_storage() {
  js_save_storage();
}

void fetch(int request, std::string_view address) {
  // The address is copied into a JavaScript string during the call, so the view need not outlive
  // it, though the answer comes later.
  js_fetch(request, address.data(), length_of(address));
}

std::optional<std::string> take_reply() {
  return adopt(js_take_reply());
}

std::optional<std::string> take_question() {
  return adopt(js_take_question());
}

void answer(std::string_view json) {
  js_answer(json.data(), length_of(json));
}

}  // namespace moss::page
