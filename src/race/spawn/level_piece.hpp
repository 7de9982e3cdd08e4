#pragma once

#include <memory>

#include "core/game_object.hpp"
#include "race/level/level_data.hpp"

namespace moss {

/// Whatever spawns level records: the room's controller, and every piece for the records nested in its own.
class LevelSpawner : public GameObject {
 public:
  /// The offset of the whole level, by which terrain moves its baked meshes.
  Vec2 shader_pos_sm{0, 0};

  /// A trigger that it spawned has been driven through.
  virtual void trigger() {}
};

/// The base of everything that a level's records create. The spawner hands it its record and calls init at
/// once; one step later it arms itself.
class LevelPiece : public LevelSpawner {
 public:
  bool inited = false;

  /// Builds the piece and spawns what is nested in its record, once. Without a record the piece goes.
  void init();

 protected:
  /// Null until the spawner has given it one.
  virtual std::shared_ptr<LevelData> record() const = 0;
  /// The only time at which the level's vertex block can be read.
  virtual void build() {}
  virtual void arm() {}
  /// Draws it into the world view.
  virtual void draw_in_world(Renderer& renderer) { self_draw(renderer); }

  void on_create() override { arming_.set(1); }
  void on_draw(Renderer& renderer) override;

  /// A mesh out of the vertex block; empty when no level is being loaded.
  VertexBuffer load_mesh(VertexSlice slice) const;

 private:
  Alarm arming_{*this, [this] {
                  init();
                  if (is_alive()) arm();
                }};
};

/// A piece with its kind of record.
template <class Record>
class PieceOf : public LevelPiece {
 public:
  /// Its part of the level's description, which lives as long as any of its pieces.
  std::shared_ptr<Record> data;

 private:
  std::shared_ptr<LevelData> record() const final { return data; }
};

}  // namespace moss
