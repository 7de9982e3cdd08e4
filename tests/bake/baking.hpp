/*
 * Gives the bake tests a project in a temporary folder, with helpers that write sheets into it,
 * bake it and read back the results. Sheets go into art, and outputs are looked for in build/data.
 * GoogleTest makes a new fixture for each test, so no test sees another's files or ledger.
 */
#pragma once

#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "bake/bake.hpp"
#include "platform/files/disk.hpp"
#include "runtime/graphics/image.hpp"
#include "runtime/math/color.hpp"
#include "support/temp_folder.hpp"

namespace moss {

/// A small project to bake.
class Baking : public testing::Test {
 protected:
  void write_sheet(const std::string& name, const std::string& content, const std::string& attributes = "") {
    project_.write("art/" + name, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)",
                                              attributes, content));
  }

  /// A picture of a square from (0, 0) to (10, 10).
  static std::string square(const std::string& id, const std::string& fill = "red") {
    // The id doubles as the output's path within the package.
    return fmt::format(R"(<g id="{}"><rect width="10" height="10" fill="{}"/></g>)", id, fill);
  }

  BakeReport bake() { return bake_project({project_.path(), project_.path() / "build"}); }
  // Each call bakes the project again; the result is empty when nothing failed.
  std::string errors() { return fmt::to_string(fmt::join(bake().errors, "\n")); }

  std::filesystem::path packaged(const std::string& path) const {
    return project_.path() / "build/data" / path;
  }
  PictureInfo info(const std::string& path) const {
    return read_picture_info(read_file(packaged(path)).value()).value();
  }
  Image image(const std::string& path) const {
    // Both value() calls throw if the picture is missing or cannot be decoded, which fails the
    // test.
    return decode_picture(read_file(packaged(path)).value()).value();
  }

  static Color color_at(const Image& image, Size pixel) {
    // Only the first three bytes of the pixel are read, so its alpha plays no part.
    const std::uint8_t* bytes = &image.bytes.at(image.offset(pixel));
    return Color::rgb(bytes[0], bytes[1], bytes[2]);
  }

  TempFolder project_;
};

}  // namespace moss
