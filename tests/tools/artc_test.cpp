// The art compiler, run as the build runs it, on small source sheets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "support/test_paths.hpp"

namespace hopland {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

struct ArtcRun {
  int status = -1;
  std::string output;
};

// artc is built beside the data folder it fills
fs::path artc() { return fs::path(HOPLAND_DEFAULT_DATA_DIR).parent_path() / "tools/artc/artc"; }

ArtcRun compile(const std::string& sheet, const fs::path& out) {
  const fs::path log = out / "artc.log";
  fs::create_directories(out);
  const std::string cmd = artc().string() + " " + test::fixture("tools/art/" + sheet).string() +
                          " " + out.string() + " > " + log.string() + " 2>&1";
  const int raw = std::system(cmd.c_str());
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text.str()};
}

fs::path scratch(const std::string& name) {
  auto dir = fs::path(::testing::TempDir()) / ("artc_test_" + name);
  fs::remove_all(dir);
  return dir;
}

TEST(Artc, CompilesFramesGroupsAndRigsIntoPagesAndMetadata) {
  const auto out = scratch("good");
  const ArtcRun run = compile("good_sheet", out);
  ASSERT_EQ(run.status, 0) << run.output;
  std::ifstream in(out / "good_sheet.json");
  const auto sheet = nlohmann::json::parse(in);
  // three families (the first word of a name), each on a page of its own:
  // a room that draws one of them loads only its page
  ASSERT_EQ(sheet["pages"].size(), 3u);
  for (const auto& page : sheet["pages"])
    EXPECT_TRUE(fs::exists(out / page["file"].get<std::string>()));

  std::map<std::string, nlohmann::json> by_name;
  std::set<std::string> pages_used;
  for (const auto& s : sheet["sprites"]) {
    by_name[s["name"]] = s;
    pages_used.insert(s["frames"][0]["page"].get<std::string>());
  }
  ASSERT_EQ(by_name.size(), 3u);
  EXPECT_EQ(pages_used.size(), 3u);

  // two frames drawn from the same SVG are stored once
  const auto& still = by_name["still"];
  EXPECT_EQ(still["frames"][0]["rect"], still["frames"][1]["rect"]);
  EXPECT_EQ(still["box"], nlohmann::json({8.0, 10.0, 16.0, 22.0}));

  // each frame group is its own picture
  const auto& blink = by_name["blink"];
  ASSERT_EQ(blink["frames"].size(), 2u);
  EXPECT_NE(blink["frames"][0]["rect"], blink["frames"][1]["rect"]);

  // the rig bobs its 8x12 block 4 units up and back over 4 frames; trimmed to
  // the painted area of all frames, with the origin still at the feet
  const auto& bob = by_name["bob"];
  ASSERT_EQ(bob["frames"].size(), 4u);
  EXPECT_EQ(bob["size"], nlohmann::json({8, 16}));
  EXPECT_EQ(bob["origin"], nlohmann::json({8.0, 26.0}));
  EXPECT_EQ(bob["frames"][1]["rect"], bob["frames"][3]["rect"])
      << "halfway up and halfway down match";
  EXPECT_NE(bob["frames"][0]["rect"], bob["frames"][2]["rect"]);
}

TEST(Artc, MalformedSourcesFailNamingTheFileAndTheFault) {
  struct Case {
    const char* sheet;
    const char* file;
    const char* fault;
  };
  const Case cases[] = {
      {"missing_origin", "missing_origin/sheet.json", "sprites.a.origin: missing field"},
      {"unknown_field", "unknown_field/sheet.json", "sprites.a.frame: unknown field"},
      {"bad_json", "bad_json/sheet.json", "invalid JSON"},
      {"missing_svg", "missing_svg/sheet.json", "file not found"},
      {"bad_frame_id", "bad_frame_id/groups.svg", "no element with id 'zz'"},
      {"bad_key_part", "bad_key_part/r.rig.json", "parts.blok: no such part in the rig"},
      {"parent_cycle", "parent_cycle/r.rig.json", "is its own ancestor"},
  };
  for (const auto& c : cases) {
    const auto out = scratch(c.sheet);
    const ArtcRun run = compile(c.sheet, out);
    EXPECT_EQ(run.status, 1) << c.sheet << ": " << run.output;
    EXPECT_THAT(run.output, HasSubstr(std::string(c.file) + ": ")) << c.sheet;
    EXPECT_THAT(run.output, HasSubstr(c.fault)) << c.sheet;
    EXPECT_FALSE(fs::exists(out / (std::string(c.sheet) + ".json"))) << c.sheet << " wrote output";
  }
}

}  // namespace
}  // namespace hopland
