/*
 * Runs a step in a fixed order: messages, begin-step handlers, alarms, keys, step handlers,
 * simulation, end-step handlers, animation, drawing. The world's `end_step` comes after the draw,
 * and `start` calls it too, so that entering the first room is rounded off as a step is. The sound
 * is updated last.
 */
#include "runtime/engine.hpp"

namespace moss {

Engine::Engine(const Platform& host, Audio::Output sound_output, BackgroundWork::Workers workers)
    : platform(host),
      random(host.random_seed),
      background(workers),
      text(host.package),
      renderer(text),
      audio(host.package, sound_output, [&device = host.device] { return device.lets_sound_play(); }),
      world(*this),
      screen(host.device, world) {}

void Engine::start(RoomId room) {
  world.go_to(room);
  world.end_step();
}

void Engine::step() {
  ++step_count_;
  platform.begin_step();
  // Taken before any handler of this step runs, so `previous_` holds where the instance stood when
  // the step began, whatever moves it later.
  for (Instance& instance : world.all()) instance.previous_ = instance.position();

  deliver_messages();
  world.for_all<Instance>(&Instance::on_begin_step);
  for (Instance& instance : world.all()) instance.tick_alarms(step_count_);
  deliver_keys();
  world.for_all<Instance>(&Instance::on_step);
  if (Simulation* simulation = world.simulation()) simulation->step();
  world.for_all<Instance>(&Instance::on_end_step);
  world.for_all<Instance>(&Instance::animate);
  screen.draw(renderer);
  world.end_step();
  audio.update();
}

void Engine::set_away(bool away) {
  audio.set_away(away);
  if (away) {
    while (background.run_one()) {
    }
  }
}

void Engine::deliver_messages() {
  for (const Message& message : platform.messages.take()) {
    for (Instance& instance : world.all()) instance.on_message(message);
  }
}

void Engine::deliver_keys() {
  for (const Key key : platform.input.pressed_keys()) {
    for (Instance& instance : world.all()) instance.on_key_press(key);
  }
}

}  // namespace moss
