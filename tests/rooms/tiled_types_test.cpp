// The object types Tiled offers a designer (data/rooms/objecttypes.json,
// named by data/rooms/hopland.tiled-project) are the game's own: the file
// `hopland --export-tiled-types` writes from the type registry is the one
// committed, and it holds every registered type with every field it takes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

#include "app/game_assembly.hpp"
#include "platform/json_reader.hpp"
#include "support/test_paths.hpp"

namespace hopland::test {
namespace {

std::filesystem::path committed() {
  return source_dir().parent_path() / "data" / "rooms" / "objecttypes.json";
}

TEST(TiledTypes, TheExportedFileIsTheCommittedOne) {
  const auto out = std::filesystem::temp_directory_path() /
                   ("hopland-types-" + std::to_string(::getpid()) + ".json");
  const std::string cmd = game_exe().string() + " --export-tiled-types " + out.string();
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  const std::string made = read_text(out);
  std::filesystem::remove(out);
  EXPECT_FALSE(made.empty());
  EXPECT_TRUE(made == read_text(committed()))
      << "data/rooms/objecttypes.json is out of date: run build/hopland --export-tiled-types "
         "data/rooms/objecttypes.json";
}

// Lists a fresh object's own field names.
class Names final : public FieldVisitor {
 public:
  std::set<std::string> names;
  void field(std::string_view n, double&) override { names.emplace(n); }
  void field(std::string_view n, std::string&) override { names.emplace(n); }
};

TEST(TiledTypes, EveryRegisteredTypeAppearsWithItsFieldsAndTheBuiltIns) {
  const nlohmann::json doc = read_json_file(committed());
  std::map<std::string, std::map<std::string, std::string>> declared;  // type: property: kind
  for (const auto& t : doc) {
    auto& props = declared[t.at("name").get<std::string>()];
    for (const auto& p : t.at("properties"))
      props[p.at("name").get<std::string>()] = p.at("type").get<std::string>();
  }
  const TypeRegistry types = make_type_registry();
  ASSERT_EQ(static_cast<int>(declared.size()), types.size());
  for (TypeId id = 0; id < types.size(); ++id) {
    const TypeInfo& t = types.get(id);
    ASSERT_TRUE(declared.count(t.name)) << t.name;
    const auto& props = declared[t.name];
    for (const char* b : {"depth", "xscale", "yscale", "angle", "alpha", "frame", "frame_speed"})
      EXPECT_EQ(props.at(b), "float") << t.name << " " << b;
    EXPECT_EQ(props.at("visible"), "bool") << t.name;
    EXPECT_EQ(props.at("sprite"), "string") << t.name;
    Names fields;
    t.make()->fields(fields);
    for (const std::string& f : fields.names) EXPECT_TRUE(props.count(f)) << t.name << " " << f;
  }
  // The project names the types file beside it.
  const nlohmann::json project =
      read_json_file(source_dir().parent_path() / "data" / "rooms" / "hopland.tiled-project");
  EXPECT_EQ(project.at("objectTypesFile"), "objecttypes.json");
}

}  // namespace
}  // namespace hopland::test
