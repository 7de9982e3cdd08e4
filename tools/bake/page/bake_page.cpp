/*
 * Cuts a page into pictures and writes them with a rig that hangs each picture's slot on its
 * layer's bone. Layers are cut by the workers, but slots are listed and files written afterwards
 * in layer order, so the result does not depend on which worker ends first.
 */
#include "bake/page/bake_page.hpp"

#include <nlohmann/json.hpp>

#include "bake/page/page_cutter.hpp"

namespace moss {
namespace {

using nlohmann::json;

json bones_of(const PageLayout& layout) {
  json bones = json::array();
  for (const PageBone& bone : layout.bones) {
    json& entry = bones.emplace_back(json{{"name", bone.name}});
    if (bone.hidden) entry["alpha"] = 0;
    // A negative parent marks a root, which gets neither "parent" nor "at".
    if (bone.parent < 0) continue;
    const PageBone& parent = layout.bones[bone.parent];
    entry["parent"] = parent.name;
    // Pivots share the page's coordinates, but the rig wants offsets: a bone at (130, 40) under a
    // parent at (100, 50) gets (30, -10).
    entry["at"] = {bone.pivot.x - parent.pivot.x, bone.pivot.y - parent.pivot.y};
  }
  return bones;
}

/// The game knows a region's slots by "slot" and its number.
std::string slot_name(const PageLayout& layout, const PagePiece& piece, std::size_t layer) {
  if (!piece.region) return fmt::format("lines_{}", layer);
  return fmt::format("slot{}_{}_{}", *piece.region, layout.regions[*piece.region], layer);
}

std::string as_png(const BakedPicture& picture) {
  return encode_picture(picture.image, picture.info);
}

}  // namespace

void bake_page(BakeJob& job) {
  std::string name = std::filesystem::path(job.source()).filename();
  // The source's name must end in `page_suffix`: "cat.page.svg" becomes "cat".
  name.resize(name.size() - page_suffix.size());
  const std::string folder = fmt::format("paint/animations/{}/", name);

  const SvgDocument page(job.source(), [&](const std::string& path) { return job.read(path); });
  const PageLayout layout = read_page_layout(page);
  std::vector<std::vector<PagePiece>> pieces(layout.layers.size());
  job.workers().for_each(pieces.size(), [&](std::size_t layer) {
    // Each task fills only its own entry of a vector sized beforehand, so the tasks need no lock.
    pieces[layer] = cut_layer(page, layout, layout.layers[layer]);
  });

  json slots = json::array();
  std::vector<bool> shown(layout.regions.size());
  for (std::size_t layer = 0; layer < pieces.size(); ++layer) {
    for (const PagePiece& piece : pieces[layer]) {
      const std::string slot = slot_name(layout, piece, layer);
      slots.push_back(
          {{"name", slot}, {"parent", layout.bones[layout.layers[layer].bone].name}, {"show", slot}});
      job.write(folder + slot + ".png", as_png(piece.picture));
      // One visible piece on any layer is enough; `cut_layer` leaves out pieces without visible
      // pixels.
      if (piece.region) shown[*piece.region] = true;
    }
  }
  for (std::size_t region = 0; region < shown.size(); ++region) {
    if (!shown[region]) throw BakeError("nothing shows the region \"{}\"", layout.regions[region]);
  }

  const json rig{{"pictures", folder}, {"bones", bones_of(layout)}, {"slots", slots}};
  job.write(folder + "rig.part.json", rig.dump(1));
  job.write(fmt::format("paint/spr_gallery_{}.png", name), as_png(draw_page_preview(page)));
}

}  // namespace moss
