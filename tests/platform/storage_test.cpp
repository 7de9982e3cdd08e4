/*
 * Exercises how game data reaches the disk and comes back, through Storage, the protected map
 * encoding, Package and BoundedLog. The fixture gives each test a fresh folder and a recording
 * log, and several tests write through one object and then look at the same folder through
 * another, such as a Package or plain file calls. FullDisk makes writes fail for the length of a
 * scope. Folders and logs are declared before the objects that use them, so they also outlive
 * them.
 */
#include "platform/storage.hpp"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "platform/files/bounded_log.hpp"
#include "platform/files/protected_map.hpp"
#include "platform/headless/recordings.hpp"
#include "platform/package.hpp"
#include "platform/start_error.hpp"
#include "support/temp_folder.hpp"

namespace moss {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Holds the awkward cases of a map: an empty key, a key outside ASCII, a negative fraction and a
// text with a zero byte inside. The s suffix matters, as a plain literal would end at that zero.
const ValueMap saved_game = {{"coins", 12.0}, {"", -0.25}, {"lang", "ru"}, {"имя", "a\0b"s}};

/// While it lives, no file can grow beyond four bytes.
class FullDisk {
 public:
  // Passing the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with an error that the tested code can handle.
  FullDisk() : old_handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &old_limit_);
    // Lowers the soft limit and keeps the hard one, because an unprivileged process could not
    // raise a hard limit again in the destructor.
    const rlimit tiny{4, old_limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &old_limit_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  void (*old_handler_)(int);
  rlimit old_limit_{};
};

// Members are built from top to bottom and destroyed in reverse, so the storage goes before the
// log and the folder it was given.
struct StorageTest : testing::Test {
  TempFolder folder;
  RecordingLog log;
  Storage storage{folder / "game", log};
};

TEST_F(StorageTest, WritesOnlyChangedBytes) {
  EXPECT_TRUE(storage.write("./saves/dogs.map", "red"));
  // The same file under another spelling and with the same bytes, so the count stays at one.
  EXPECT_TRUE(storage.write("saves/dogs.map", "red"));
  EXPECT_EQ(storage.disk_writes(), 1);

  EXPECT_TRUE(storage.write("saves/dogs.map", "re"));
  EXPECT_EQ(storage.read("saves/dogs.map"), "re");

  // After a removal the earlier bytes must no longer count as saved, or the next equal write would
  // be skipped and leave no file. The writes that count are "red", "re" and "re" again, which
  // makes 3.
  storage.remove("saves/dogs.map");
  EXPECT_FALSE(storage.exists("saves/dogs.map"));
  EXPECT_TRUE(storage.write("saves/dogs.map", "re"));
  EXPECT_EQ(storage.disk_writes(), 3);
}

TEST_F(StorageTest, AFullDiskLeavesTheOldFileIsLoggedOnceAndIsTriedAgain) {
  storage.write("pet", "old");
  bool written = false;
  {
    const FullDisk full;
    // The operator |= calls write in each round and stays false just when all three attempts fail.
    // The new text has 14 bytes against a limit of four.
    for (int attempt = 0; attempt < 3; ++attempt) written |= storage.write("pet", "new and longer");
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(storage.read("pet"), "old");
  EXPECT_THAT(log.lines.take(), ElementsAre(HasSubstr("pet cannot be saved")));
  // The listing also shows that a failed attempt leaves no half-written file beside the old one.
  EXPECT_THAT(Package(folder / "game").list("", "*"), ElementsAre("pet"));

  // The same text as in the failed attempts must not pass for already saved.
  EXPECT_TRUE(storage.write("pet", "new and longer"));
  EXPECT_EQ(storage.read("pet"), "new and longer");
}

TEST_F(StorageTest, ADamagedMapIsKeptBesideItsName) {
  // A missing file is no damage: the answer is empty and nothing is logged.
  EXPECT_EQ(storage.load_map("setting.json"), std::nullopt);
  EXPECT_THAT(log.lines.take(), IsEmpty());

  storage.save_map("setting.json", saved_game);
  EXPECT_EQ(storage.load_map("setting.json"), saved_game);

  // A plain write puts bytes there that do not decode as a protected map. Loading then moves them
  // to the .damaged name, which frees the original name and keeps the content.
  storage.write("setting.json", "scribble");
  EXPECT_EQ(storage.load_map("setting.json"), std::nullopt);
  EXPECT_FALSE(storage.exists("setting.json"));
  EXPECT_EQ(storage.read("setting.json.damaged"), "scribble");
}

TEST_F(StorageTest, NoPathLeavesTheFolder) {
  const fs::path secret = folder.write("secret", "kept");
  const Package package(folder / "game");
  // Climbs out directly, climbs after a step down, uses a backslash, starts at the root, hides a
  // zero byte, and names nothing at all.
  for (const std::string& path :
       {"../secret"s, "a/../../secret"s, "..\\secret"s, secret.string(), "a\0b"s, ""s}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(storage.read(path), std::nullopt);
    EXPECT_EQ(package.read(path), std::nullopt);
    EXPECT_FALSE(storage.write(path, "overwritten"));
    storage.remove(path);
    storage.keep_damaged(path);
  }
  EXPECT_THAT(package.list("..", "*"), IsEmpty());
  EXPECT_EQ(read_file(secret), "kept");
  // An empty path could be taken for the folder itself, so removing it must leave the folder
  // standing.
  EXPECT_TRUE(fs::is_directory(folder / "game"));
}

TEST(StorageLock, ASecondCopyIsRefusedUntilTheFirstEnds) {
  const TempFolder folder;
  RecordingLog log;
  {
    const Storage first(folder.path(), log);
    EXPECT_THAT([&] { Storage(folder.path(), log); },
                testing::ThrowsMessage<StartError>(HasSubstr("already running")));
  }
  // The first storage ended with the block above, and the same folder can be opened again.
  EXPECT_NO_THROW(Storage(folder.path(), log));
  EXPECT_THROW(Storage(folder.write("a file", ""), log), StartError);
}

TEST(ProtectedMap, EveryCutAndEveryFlippedBitIsNoticed) {
  const std::string bytes = encode_protected_map(saved_game);
  // Cutting at each place gives every proper prefix, from the empty text up to one byte short, and
  // each byte then has its eight bits flipped one at a time.
  for (std::size_t place = 0; place < bytes.size(); ++place) {
    EXPECT_EQ(decode_protected_map(bytes.substr(0, place)), std::nullopt) << place;
    for (int bit = 0; bit < 8; ++bit) {
      std::string flipped = bytes;
      flipped[place] ^= 1 << bit;
      EXPECT_EQ(decode_protected_map(flipped), std::nullopt) << place;
    }
  }
}

// The checksums in these files are right, so that it is the content that is judged.
TEST(ProtectedMap, ReadsItsOwnVersionAndNothingMalformed) {
  // Octal escapes end after three digits at most, while a hex escape would swallow a following
  // letter such as a or b. The suffix s keeps the zero bytes.
  EXPECT_EQ(decode_protected_map("MOSS\1\1\0\0\0an\0\0\0\0\0\0\0\100\1\0\0\0bt\1\0\0\0x\350\73\266j"s),
            (ValueMap{{"a", 2.0}, {"b", "x"}}));

  EXPECT_EQ(decode_protected_map("MOSS\2\334\334T\264"s), std::nullopt) << "a later version";
  EXPECT_EQ(decode_protected_map("MOSS\1\377\377\377\377a\66\245E\210"s), std::nullopt) << "a key of 4 GB";
  EXPECT_EQ(decode_protected_map("MOSS\1\1\0\0\0aq\342\363S\277"s), std::nullopt) << "an unknown kind";
  EXPECT_EQ(decode_protected_map("MOSS\1\1\0\0\0an\0\0\0\0\377\73H\302"s), std::nullopt) << "half a number";
}

TEST(PackageTest, FindsFilesInAnyLetterCase) {
  const TempFolder folder;
  folder.write("ui/Icons/coin.png", "round");
  folder.write("ui/Icons/Apple.PNG", "");
  folder.write("ui/Icons/notes.txt", "");
  const Package package(folder.path());

  EXPECT_EQ(package.read("./UI/icons/COIN.png"), "round");
  // The second argument caps the number of bytes read.
  EXPECT_EQ(package.read("ui/icons/coin.png", 2), "ro");
  EXPECT_FALSE(package.exists("ui/icons"));
  EXPECT_FALSE(package.exists("ui/icons/coin.png/more"));
  // Names come back as they are spelled on disk, in order, and the pattern ignores letter case
  // too.
  EXPECT_THAT(package.list("UI/icons/", "*.png"), ElementsAre("Apple.PNG", "coin.png"));
}

TEST(PackageTest, InPartsHasAFileAndARoomOnceTheirPartHasArrived) {
  const TempFolder folder;
  for (const char* file : {"logo/a.png", "ui/b.png", "ui/big/c.png", "paint/spr_gallery_d.png", "race/e.png"})
    folder.write(file, "x");
  Package package(folder.path());
  package.expect_parts(
      PackageParts::parse("# The start.\npart start\nroom rm_start\nlogo/\nui/big/C.png  # early\n"
                          "part house\nroom rm_house\nUI/\npaint/spr_gallery_*\n"));

  EXPECT_TRUE(package.exists("logo/a.png"));
  EXPECT_TRUE(package.exists("UI/big/c.png"));
  EXPECT_FALSE(package.exists("ui/b.png"));
  EXPECT_THAT(package.list("ui/big", "*"), ElementsAre("c.png"));
  EXPECT_TRUE(package.has_room("rm_start"));
  // The refused file above did not set this flag, but asking for a room whose part is still to
  // come does.
  EXPECT_FALSE(package.is_awaited());
  EXPECT_FALSE(package.has_room("rm_house"));
  EXPECT_TRUE(package.is_awaited());

  package.part_arrived();
  EXPECT_FALSE(package.is_awaited());
  EXPECT_TRUE(package.has_room("rm_house"));
  EXPECT_TRUE(package.exists("paint/spr_gallery_d.png"));
  // No part lists this file or rm_race, so both wait until the last arrival has made the package
  // whole.
  EXPECT_FALSE(package.exists("race/e.png"));
  EXPECT_FALSE(package.has_room("rm_race"));

  package.part_arrived();
  EXPECT_TRUE(package.is_whole());
  EXPECT_TRUE(package.exists("race/e.png"));
  EXPECT_TRUE(package.has_room("rm_race"));
  EXPECT_FALSE(package.is_awaited());

  // An entry before the first part line belongs to no part and is refused.
  EXPECT_THROW(PackageParts::parse("logo/\npart start\n"), std::invalid_argument);
}

TEST(BoundedLogTest, KeepsTheNewestLinesWithinItsLimitAcrossRuns) {
  const TempFolder folder;
  const fs::path file = folder / "logs/crash.log";
  // Each line is written by a new log, so the size must be taken from the file. With line ends,
  // "one" and "two" make 8 bytes, and "three" would make 14, over 12, so they move to the old
  // file. "three" and "four" make 11, and "five" moves them in turn, which drops the first pair.
  for (const char* line : {"one", "two", "three", "four", "five"}) BoundedLog(file, 12).write(line);
  EXPECT_EQ(read_file(folder / "logs/crash.log.old"), "three\nfour\n");
  EXPECT_EQ(read_file(file), "five\n");

  BoundedLog log(file, 12);
  // A line longer than the whole limit is cut to fit, so the file ends at exactly 12 bytes.
  for (int line = 0; line < 3; ++line) log.write(std::string(100, 'x'));
  EXPECT_EQ(fs::file_size(file), 12);
}

}  // namespace
}  // namespace moss
