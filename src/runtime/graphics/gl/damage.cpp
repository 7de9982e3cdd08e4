#include "runtime/graphics/gl/damage.hpp"

#include <algorithm>
#include <cstring>
#include <optional>

namespace moss {
namespace {

/// Beyond this share of the target, one pass over all of it is cheaper than passes over its parts.
constexpr double whole_share = 0.7;

double area_of(const Rect& area) {
  return area.has_area() ? area.width() * area.height() : 0;
}

/// Whether the textures from `first` on were as drawn on in both.
bool read_the_same_pixels(const DrawCall& a, const DrawCall& b, std::size_t first = 0) {
  return std::equal(
      a.textures.begin() + first, a.textures.end(), b.textures.begin() + first,
      [](const TextureUse& one, const TextureUse& other) { return one.version == other.version; });
}

bool is_same(std::span<const Vertex> a, std::span<const Vertex> b) {
  // An empty span may have no data at all, which memcmp must not be given.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

/// The pixels that the call's triangle, or strip of triangles, with these corners may change.
Rect pixels_of(const DrawCall& call, const HeldCall& held, std::span<const Vertex> corners) {
  const Rect room = bounds_of(corners);
  return whole_pixels(Transform::between(call.view, call.port).apply(room)).grown(1).cropped(held.reach);
}

/// Adds the pixels of each triangle whose corners moved, recoloured or took other parts of the texture.
void add_changed_triangles(const HeldCall& before, const HeldCall& now, std::vector<Rect>& damage) {
  const std::span<const Vertex> old_corners = before.call.vertices;
  const std::span<const Vertex> new_corners = now.call.vertices;
  const std::size_t step = now.call.primitive == Primitive::triangle_strip ? 1 : 3;
  for (std::size_t first = 0; first + 3 <= new_corners.size(); first += step) {
    const auto old_triangle = old_corners.subspan(first, 3);
    const auto new_triangle = new_corners.subspan(first, 3);
    if (is_same(old_triangle, new_triangle)) continue;
    damage.push_back(pixels_of(before.call, before, old_triangle));
    damage.push_back(pixels_of(now.call, now, new_triangle));
  }
}

/// Where the call shows `areas` of the texture that it reads on unit 0; none when that cannot be told, as
/// under a shader of the game's, which may read anywhere, or a texture that repeats.
std::optional<std::vector<Rect>> areas_shown(const HeldCall& held, const Texture& texture,
                                             std::span<const Rect> areas) {
  const DrawCall& call = held.call;
  if (call.shaded || call.vertices.empty() || call.textures[0].sampling == Sampling::repeating) {
    return std::nullopt;
  }
  const Transform to_pixels = Transform::between(call.view, call.port);
  const Vec2 texels = texture.size();
  std::vector<Rect> shown;
  const std::size_t step = call.primitive == Primitive::triangle_strip ? 1 : 3;
  for (std::size_t first = 0; first + 3 <= call.vertices.size(); first += step) {
    const std::span<const Vertex> corner = std::span(call.vertices).subspan(first, 3);
    const Rect triangle = pixels_of(call, held, corner);
    const auto uv = [&](int i) { return Vec2{corner[i].u, corner[i].v} * texels; };
    const auto at = [&](int i) { return Vec2{corner[i].x, corner[i].y}; };
    // The map from texels to room units that takes the triangle's texture onto it.
    const Vec2 du = uv(1) - uv(0);
    const Vec2 dv = uv(2) - uv(0);
    const double determinant = du.x * dv.y - dv.x * du.y;
    if (std::abs(determinant) < 1e-9) {
      shown.push_back(triangle);
      continue;
    }
    const Vec2 dp = at(1) - at(0);
    const Vec2 dq = at(2) - at(0);
    Transform from_texels{
        (dp * dv.y - dq * du.y) / determinant, (dq * du.x - dp * dv.x) / determinant, {0, 0}};
    from_texels.origin = at(0) - from_texels.apply_to_offset(uv(0));
    for (const Rect& area : areas) {
      // A texel more all round, which filtering mixes in.
      const Rect room = from_texels.apply(area.grown(1));
      shown.push_back(whole_pixels(to_pixels.apply(room)).grown(1).cropped(triangle));
    }
  }
  return shown;
}

}  // namespace

void add_damage(const HeldCall* before, const HeldCall* now, std::vector<Rect>& damage) {
  if (!before || !now || !now->call.is_set_up_as(before->call)) {
    if (before) damage.push_back(before->reach);
    if (now) damage.push_back(now->reach);
    return;
  }
  const std::vector<Vertex>& old_corners = before->call.vertices;
  const std::vector<Vertex>& new_corners = now->call.vertices;
  const bool same_corners = old_corners.size() == new_corners.size() && is_same(old_corners, new_corners);
  const bool same_pixels = read_the_same_pixels(before->call, now->call);
  if (same_pixels) {
    if (same_corners) return;
    if (old_corners.size() == new_corners.size()) return add_changed_triangles(*before, *now, damage);
  } else if (same_corners) {
    const bool only_unit_0 = read_the_same_pixels(before->call, now->call, 1);
    const TextureUse& read = now->call.textures[0];
    const Texture::Change* change =
        only_unit_0 && read.texture ? read.texture->change_since(before->call.textures[0].version) : nullptr;
    const auto shown = change ? areas_shown(*now, *read.texture, change->areas) : std::nullopt;
    if (shown) {
      damage.insert(damage.end(), shown->begin(), shown->end());
      return;
    }
  }
  damage.push_back(before->reach);
  damage.push_back(now->reach);
}

std::vector<Rect> disjoint_cover(std::span<const Rect> areas, const Rect& whole, int most) {
  std::vector<Rect> cover;
  // Takes in the area, and whatever it overlaps or can join without drawing more.
  const auto absorb = [&cover](Rect area) {
    for (std::size_t i = 0; i < cover.size();) {
      const Rect joined = cover[i].joined(area);
      if (cover[i].cropped(area).has_area() || area_of(joined) <= area_of(cover[i]) + area_of(area)) {
        area = joined;
        cover.erase(cover.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
      } else {
        ++i;
      }
    }
    cover.push_back(area);
  };
  // Joins the two that waste the least, until there are few enough.
  const auto thin_out = [&](std::size_t limit) {
    while (cover.size() > limit) {
      std::pair<std::size_t, std::size_t> best{0, 1};
      double least = -1;
      for (std::size_t i = 0; i < cover.size(); ++i)
        for (std::size_t j = i + 1; j < cover.size(); ++j) {
          const double waste = area_of(cover[i].joined(cover[j])) - area_of(cover[i]) - area_of(cover[j]);
          if (least < 0 || waste < least) best = {i, j}, least = waste;
        }
      const Rect joined = cover[best.first].joined(cover[best.second]);
      cover.erase(cover.begin() + static_cast<std::ptrdiff_t>(best.second));
      cover.erase(cover.begin() + static_cast<std::ptrdiff_t>(best.first));
      absorb(joined);
    }
  };

  const auto limit = static_cast<std::size_t>(std::max(most, 1));
  for (const Rect& area : areas) {
    const Rect inside = area.cropped(whole);
    if (!inside.has_area()) continue;
    absorb(inside);
    if (cover.size() > 4 * limit) thin_out(limit);
  }
  thin_out(limit);

  double covered = 0;
  for (const Rect& area : cover) covered += area_of(area);
  if (covered > whole_share * area_of(whole)) return {whole};
  return cover;
}

}  // namespace moss
