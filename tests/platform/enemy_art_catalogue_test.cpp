// The compiled enemy art holds every walker sprite that data/art/ENEMIES.md
// names, with at least the frames listed there, drawn by the feet and with a
// collision box on the body. The catalogue is read from the document itself,
// so a name added there is checked here without touching this test.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sprite_atlas_loader.hpp"
#include "support/test_paths.hpp"

namespace hopland {
namespace {

// One row of the walker table: each animation name with its minimum frame
// count and the roles (idle, run, jump, dead) that it plays.
struct WalkerArt {
  std::string type;
  struct Anim {
    std::string name;
    int min_frames = 0;
    std::vector<std::string> roles;
  };
  std::vector<Anim> anims;
};

std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::stringstream in(s);
  for (std::string part; std::getline(in, part, sep);) out.push_back(part);
  return out;
}

// Reads the "| `Type` | world | roles | min frames | box |" rows. A row whose
// names and counts do not pair up is reported as a fault of the document.
std::vector<WalkerArt> read_catalogue(const std::filesystem::path& file,
                                      std::vector<std::string>& faults) {
  std::ifstream in(file);
  if (!in) {
    faults.push_back("cannot open " + file.string());
    return {};
  }
  const std::regex row(R"(^\|\s*`([A-Za-z0-9]+)`\s*\|[^|]*\|([^|]*)\|([^|]*)\|)");
  const std::regex role_and_name(R"(^\s*([a-z =]+?)\s*`([a-z0-9_]+)`)");
  const std::regex count(R"(\d+)");
  std::vector<WalkerArt> rows;
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, row)) continue;
    WalkerArt w{m[1].str(), {}};
    const std::string counts = m[3].str();
    std::vector<int> mins;
    for (auto it = std::sregex_iterator(counts.begin(), counts.end(), count);
         it != std::sregex_iterator(); ++it)
      mins.push_back(std::stoi(it->str()));
    for (const auto& segment : split(m[2].str(), ';')) {
      std::smatch r;
      if (!std::regex_search(segment, r, role_and_name)) continue;
      WalkerArt::Anim a{r[2].str(), 0, {}};
      for (auto role : split(r[1].str(), '=')) {
        role.erase(0, role.find_first_not_of(' '));
        role.erase(role.find_last_not_of(' ') + 1);
        a.roles.push_back(role);
      }
      w.anims.push_back(a);
    }
    if (w.anims.size() != mins.size()) {
      faults.push_back(w.type + ": " + std::to_string(w.anims.size()) + " names but " +
                       std::to_string(mins.size()) + " frame counts");
      continue;
    }
    for (size_t i = 0; i < mins.size(); ++i) w.anims[i].min_frames = mins[i];
    rows.push_back(std::move(w));
  }
  return rows;
}

bool plays(const WalkerArt::Anim& a, const std::string& role) {
  for (const auto& r : a.roles)
    if (r == role) return true;
  return false;
}

class EnemyArtCatalogue : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    bank_ = std::make_unique<SpriteBank>();
    load_errors_ = load_sprite_atlases(HOPLAND_DEFAULT_DATA_DIR, *bank_);
    walkers_ = read_catalogue(test::source_dir() / "../data/art/ENEMIES.md", doc_faults_);
  }
  static void TearDownTestSuite() { bank_.reset(); }

  static const Sprite* sprite(const std::string& name) {
    const auto id = bank_->find(name);
    return id ? &bank_->get(*id) : nullptr;
  }

  static inline std::unique_ptr<SpriteBank> bank_;
  static inline std::vector<std::string> load_errors_;
  static inline std::vector<std::string> doc_faults_;
  static inline std::vector<WalkerArt> walkers_;
};

TEST_F(EnemyArtCatalogue, CatalogueListsEveryWalkerTypeWithPairedFrameCounts) {
  for (const auto& f : doc_faults_) ADD_FAILURE() << f;
  for (const auto& f : load_errors_) ADD_FAILURE() << f;
  // the walker table has 21 types, the turtle and the piranha among them
  EXPECT_EQ(walkers_.size(), 21u);
  for (const auto& w : walkers_) {
    bool has_dead = false;
    for (const auto& a : w.anims) has_dead = has_dead || plays(a, "dead");
    EXPECT_TRUE(has_dead) << w.type << " names no dead animation";
  }
}

TEST_F(EnemyArtCatalogue, EveryNamedSpriteHasItsMinimumFrames) {
  for (const auto& w : walkers_)
    for (const auto& a : w.anims) {
      const Sprite* s = sprite(a.name);
      if (!s) {
        ADD_FAILURE() << w.type << ": missing sprite " << a.name;
        continue;
      }
      const auto frames = static_cast<int>(s->frames.size());
      EXPECT_GE(frames, a.min_frames) << a.name;
      // the game picks jump frames 0-2 by vertical speed and holds dead frame 2
      if (plays(a, "jump") || plays(a, "dead")) {
        EXPECT_GE(frames, 3) << a.name;
      }
      // a walk cycle of fewer frames stutters at the slow enemy speeds
      if (plays(a, "run")) {
        EXPECT_GE(frames, 6) << a.name;
      }
      // held on frame 2 at its end, so a longer death would snap back
      if (plays(a, "dead") && !plays(a, "run")) {
        EXPECT_EQ(frames, 3) << a.name;
      }
    }
}

TEST_F(EnemyArtCatalogue, WalkersStandOnTheirFeetWithABodyBox) {
  for (const auto& w : walkers_)
    for (const auto& a : w.anims) {
      const Sprite* s = sprite(a.name);
      if (!s) continue;  // reported above
      const Box& b = s->box;
      // box relative to the feet point, in art units
      const double left = b.left - s->origin_x, right = b.right - s->origin_x;
      const double top = b.top - s->origin_y, bottom = b.bottom - s->origin_y;
      EXPECT_NEAR(bottom, 0, 2) << a.name << ": the box stands on the feet";
      // mirrored for walking left about the origin, so the box is centred on it
      EXPECT_NEAR(left + right, 0, 2) << a.name;
      EXPECT_GE(right - left, 40) << a.name;
      EXPECT_LE(-top, 200) << a.name << ": taller than a walker is drawn";
      // the body, not the whole frame: trimmed art reaches past the box
      EXPECT_LT((right - left) * (bottom - top), double(s->width) * s->height) << a.name;
      if (!plays(a, "dead")) {
        // the feet touch the bottom of the art: little is drawn below them
        EXPECT_LE(s->height - s->origin_y, 8) << a.name;
        EXPECT_GE(s->origin_x, 0) << a.name;
        EXPECT_LE(s->origin_x, s->width) << a.name;
      }
    }
}

TEST_F(EnemyArtCatalogue, AWalkersAnimationsShareOneBox) {
  // the game takes the idle sprite's box for every animation, so a box that
  // differs elsewhere would hide a body drawn another size
  for (const auto& w : walkers_) {
    const Sprite* first = w.anims.empty() ? nullptr : sprite(w.anims.front().name);
    if (!first) continue;
    for (const auto& a : w.anims) {
      const Sprite* s = sprite(a.name);
      if (!s) continue;
      EXPECT_NEAR(s->box.left - s->origin_x, first->box.left - first->origin_x, 1) << a.name;
      EXPECT_NEAR(s->box.top - s->origin_y, first->box.top - first->origin_y, 1) << a.name;
      EXPECT_NEAR(s->box.right - s->origin_x, first->box.right - first->origin_x, 1) << a.name;
    }
  }
}

}  // namespace
}  // namespace hopland
