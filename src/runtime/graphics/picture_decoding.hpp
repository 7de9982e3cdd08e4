#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "runtime/background_work.hpp"
#include "runtime/graphics/image.hpp"

namespace moss {

/// Gives a picture's pixels. It may be called on another thread.
using PixelSource = std::function<std::optional<Image>()>;

/// None when the source fails, or gives another size than was promised.
std::optional<Image> fetch_pixels(const PixelSource& source, const PictureInfo& info);

/// What lets drawing skip part of a frame, or its blending. In pixels.
struct FrameAreas {
  Rect visible;  ///< Around the pixels that are not fully transparent.
  Rect solid;    ///< A band of whole rows without any transparency; it may be empty.
};

/// All the work between a picture's file and its upload.
class PictureDecoding final : public Errand {
 public:
  PictureDecoding(PixelSource source, const PictureInfo& info, ChannelOrder order)
      : source_(std::move(source)), info_(info), order_(order) {}

  /// The results, to be read after see_through. No frames when the pixels could not be fetched.
  Image strip;
  std::vector<FrameAreas> frames;

 private:
  void run() override;

  PixelSource source_;
  PictureInfo info_;
  ChannelOrder order_;
};

}  // namespace moss
