/*
 * Simulates a crowd of short-lived particles in whole steps and draws them as one blended group.
 * Births and rebirths both go through born_at, which draws from the system's one random generator,
 * so the order of calls decides what a seed gives. Colour and glint follow from age when drawing,
 * while update moves, ages and removes.
 */
#include "runtime/graphics/particles.hpp"

namespace moss {
namespace {

/// A wiggle swings to and fro once in so many steps.
constexpr double wiggle_period = 16;

Color mix(Color from, Color to, double share) {
  const auto channel = [share](double a, double b) {
    return static_cast<int>(std::lround(approach(a, b, share)));
  };
  return Color::rgb(channel(from.red(), to.red()), channel(from.green(), to.green()),
                    channel(from.blue(), to.blue()));
}

// At a quarter of its life a particle is halfway from the first colour to the second; at exactly
// half it has the second.
Color color_at(const std::array<Color, 3>& colors, double share_of_life) {
  return share_of_life < 0.5 ? mix(colors[0], colors[1], 2 * share_of_life)
                             : mix(colors[1], colors[2], 2 * share_of_life - 1);
}

}  // namespace

double ParticleSystem::Particle::wiggle() const {
  return std::sin(2 * std::numbers::pi * (phase + age / wiggle_period));
}

// The negative half is cut off first, since the even power would turn it into a second glint. A
// wiggle of 0.9 gives about 0.28, one of 0.5 almost nothing.
double ParticleSystem::Particle::glint() const {
  constexpr int sharpness = 12;
  return std::pow(std::max(wiggle(), 0.0), sharpness);
}

ParticleSystem::ParticleSystem(ParticleType type, std::uint64_t seed)
    : type_(std::move(type)), random_(seed) {}

// Life is at least one step, because draw divides by it.
ParticleSystem::Particle ParticleSystem::born_at(Vec2 at) {
  const auto within = [this](Range range) { return random_.real(range.low, range.high); };
  return {.at = at,
          .size = within(type_.size),
          .speed = within(type_.speed),
          .direction = within(type_.direction),
          .phase = random_.real(0, 1),
          .life = std::max(1, static_cast<int>(std::lround(within(type_.life))))};
}

void ParticleSystem::emit(Vec2 at, int count) {
  for (int i = 0; i < count; ++i) particles_.push_back(born_at(at));
}

void ParticleSystem::update() {
  for (Particle& particle : particles_) {
    // Under a negative acceleration a particle comes to rest instead of flying backwards.
    particle.speed = std::max(0.0, particle.speed + type_.acceleration);
    particle.at += polar(particle.speed, particle.direction + type_.direction_wiggle * particle.wiggle());
    const bool dies = ++particle.age >= particle.life;
    // The newcomer takes the dead one's slot with age 0, so the erasure below spares it and the
    // vector does not grow during the loop.
    if (dies && type_.reborn_one_in > 0 && random_.integer(1, type_.reborn_one_in) == 1)
      particle = born_at(particle.at);
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::draw(Renderer& renderer, Vec2 offset) const {
  if (particles_.empty() || renderer.is_discarding()) return;
  std::vector<std::pair<Vec2, Look>> shown;
  shown.reserve(particles_.size());
  for (const Particle& particle : particles_) {
    shown.emplace_back(
        particle.at + offset,
        Look{.scale = Vec2{particle.size + type_.size_wiggle * particle.glint()},
             .blend = color_at(type_.colors, static_cast<double>(particle.age) / particle.life),
             .alpha = type_.alpha});
  }
  // Sizes take different levels of the texture. Unsorted, nearly every particle would be a batch of its own.
  std::ranges::sort(shown, {}, [](const auto& particle) { return particle.second.scale.x; });

  // One scope around the whole loop, since opening a scope flushes the batch.
  const auto blending = renderer.use_blend(type_.blend);
  for (const auto& [at, look] : shown) renderer.draw(type_.shape, at, look);
}

}  // namespace moss
