/*
 * Checks what happens before the game opens: reading the command line into Options and the
 * settings file into Settings. Faults in either are thrown as StartError, whose text has to name
 * the wrong entry or file. The settings tests begin with the shipped file, so it is itself tested
 * and its text serves as the pattern for the broken ones.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "platform/files/disk.hpp"
#include "platform/options.hpp"
#include "platform/settings.hpp"
#include "platform/start_error.hpp"
#include "support/temp_folder.hpp"

namespace moss {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::filesystem::path shipped_settings = POCKETMOSS_SOURCE_DIR "/data/platform.json";

struct CommandLine : testing::Test {
  std::optional<Options> parse(std::vector<const char*> arguments) {
    // The parser expects the program's name first, as main receives it.
    arguments.insert(arguments.begin(), "pocketmoss");
    return parse_options(static_cast<int>(arguments.size()), arguments.data(), printed);
  }

  std::ostringstream printed;
};

TEST_F(CommandLine, FlagsChangeThePlayersDefaults) {
  // With no flags the game runs as on Android; the desktop has to be asked for.
  EXPECT_EQ(parse({})->os, Os::android);
  EXPECT_EQ(parse({})->project, std::nullopt);

  const auto options =
      parse({"--platform", "desktop", "--size", "800x600", "--fullscreen", "--storage", "my game"});
  EXPECT_EQ(options->os, Os::desktop);
  EXPECT_EQ(options->size, Size(800, 600));
  EXPECT_TRUE(options->fullscreen);
  EXPECT_EQ(options->storage, "my game");
}

TEST_F(CommandLine, HelpAndVersionAnswerAndStartNothing) {
  // An empty result tells the caller to end without starting; the answer itself goes to the
  // stream.
  EXPECT_FALSE(parse({"--help"}));
  EXPECT_THAT(printed.str(), HasSubstr("--settings FILE"));
  EXPECT_FALSE(parse({"--version"}));
  EXPECT_THAT(printed.str(), testing::ContainsRegex("Pocketmoss [0-9]+\\."));
}

TEST_F(CommandLine, ABadFlagIsAFaultAtStart) {
  // The sizes lack a height, have a zero side, have a third part, have no numbers or overflow. The
  // storage flag lacks its value.
  for (const char* flag : {"--platform=toaster", "--size=800", "--size=0x600", "--size=800x600x2", "--size=x",
                           "--size=99999999999x1", "--storage", "--unknown"}) {
    EXPECT_THROW(parse({flag}), StartError) << flag;
  }
}

TEST(SettingsFile, TheShippedOneLoads) {
  const Settings settings = load_settings(shipped_settings);
  EXPECT_NE(settings.android.privacy_policy, settings.ios.privacy_policy);
  EXPECT_THAT(settings.support_mail, testing::StartsWith("mailto:"));
  EXPECT_EQ(settings.stand_ins.remote_values.at("no_ads_first_session_test"), 1);
}

TEST(SettingsFile, AFaultNamesWhatIsWrong) {
  struct Case {
    std::string right, wrong, complaint;
  };
  const TempFolder folder;
  // Each case swaps the first match of one piece of the shipped text. The piece must occur there,
  // since replace throws out_of_range when find has found nothing. The number put in quotes shows
  // that remote values have to be real numbers.
  for (const Case& edit :
       {Case{"{", "[", "is not a JSON object"}, Case{"web_date", "web_day", "no valid web_date"},
        Case{"\"fill\"", "\"full\"", "no valid stand_ins/ads"},
        Case{": 1}", ": \"1\"}", "no valid stand_ins/remote_values"},
        Case{"exampleiostoken2", "short", "no valid ios/ad_tokens/1"}}) {
    // Read afresh for each case, so that every edited file has a single fault.
    std::string text = *read_file(shipped_settings);
    const auto file =
        folder.write("edited.json", text.replace(text.find(edit.right), edit.right.size(), edit.wrong));
    EXPECT_THAT([&] { load_settings(file); }, ThrowsMessage<StartError>(HasSubstr(edit.complaint)));
  }
  EXPECT_THAT([&] { load_settings(folder / "lost.json"); },
              ThrowsMessage<StartError>(HasSubstr("lost.json")));
}

}  // namespace
}  // namespace moss
