/*
 * Reads a recipe file into a book, then synthesises and encodes its sounds on the job's workers.
 * Each result waits in the slot of its sound's number, so the files are written in the book's
 * order, whichever was ready first.
 */
#include "bake/sound/bake_sounds.hpp"

#include <utility>

#include "bake/sound/ogg_encoder.hpp"
#include "bake/sound/synthesiser.hpp"

namespace moss {

void bake_sounds(BakeJob& job) {
  const synth::RecipeBook book =
      synth::read_recipes(job.name(), [&](const std::string& path) { return job.read("art/" + path); });
  std::vector<std::string> files(book.sounds.size());
  job.workers().for_each(files.size(), [&](std::size_t number) {
    files[number] = synth::encode_ogg(synth::synthesise(book, book.sounds[number]));
  });
  for (std::size_t number = 0; number < files.size(); ++number) {
    job.write(book.sounds[number].name, std::move(files[number]));
  }
}

}  // namespace moss
