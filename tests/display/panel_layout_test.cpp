// Every panel keeps its pieces apart and on itself: on the dialogs and the
// service screens, the pause menu and the shop's skills page, no two
// pressable or text elements overlap and none crosses its panel's edge, on
// the desktop's 1280 × 720, a 2400 × 1080 phone and a 2048 × 1536 tablet.
// Texts are measured with the game's own fonts, as the window draws them.
#include <gtest/gtest.h>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "display_game.hpp"
#include "level/level_control.hpp"
#include "results/pause_buttons.hpp"
#include "results/pause_menu.hpp"
#include "services/ad_panel.hpp"
#include "services/dialog_panels.hpp"
#include "services/services_screen_panel.hpp"
#include "shop/shop_page.hpp"

namespace hopland::test {
namespace {

// Half a unit of rounding is no overlap.
constexpr double kSlack = 0.5;
// The shop's boards are framed by a plum outline and a rim this wide.
constexpr double kBoardRim = 8;

std::string show(const Box& b) {
  std::ostringstream o;
  o << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
  return o.str();
}

// Boxes count as overlapping only when they share more than kSlack on both axes. With a.right at
// 100, a box starting at 99.5 merely touches, while one starting at 99 overlaps.
bool overlap(const Box& a, const Box& b) {
  return a.left < b.right - kSlack && b.left < a.right - kSlack && a.top < b.bottom - kSlack &&
         b.top < a.bottom - kSlack;
}

bool inside(const Box& inner, const Box& outer) {
  return inner.left >= outer.left - kSlack && inner.top >= outer.top - kSlack &&
         inner.right <= outer.right + kSlack && inner.bottom <= outer.bottom + kSlack;
}

// The centre decides which button or panel a text belongs to, so a label that spills over the edge
// is still matched to its button and then reported.
bool contains_centre(const Box& outer, const Box& b) {
  return outer.contains((b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

// The boxes texts take, from the fonts of fonts.json: the em is the size a
// font is opened at, a line is the font's line skip, as in the window.
class TextMeasure {
 public:
  // Each key of the JSON object is a font role, the name that draw commands refer to. A font file
  // that can't be read only leaves its face not ok, whereas a missing or malformed fonts.json
  // makes the parse throw.
  explicit TextMeasure(const std::filesystem::path& data_dir) {
    std::ifstream in(data_dir / "fonts" / "fonts.json");
    const nlohmann::json doc = nlohmann::json::parse(in);
    for (const auto& [role, v] : doc.items()) {
      Face& f = faces_[role];
      f.size = v.at("size").get<double>();
      std::ifstream file(v.at("file").get<std::string>(), std::ios::binary);
      f.bytes.assign(std::istreambuf_iterator<char>(file), {});
      // stb_truetype keeps a pointer into these bytes instead of copying them, so they must stay
      // unchanged for as long as the face is used. The face is filled in place in its map node,
      // which does not move when more roles are added.
      f.ok = !f.bytes.empty() &&
             stbtt_InitFont(&f.info, reinterpret_cast<const unsigned char*>(f.bytes.data()), 0);
    }
  }
  // An empty font list counts as a failure too, or the layout tests would run with nothing to
  // measure by.
  [[nodiscard]] bool ok() const {
    for (const auto& [role, f] : faces_)
      if (!f.ok) return false;
    return !faces_.empty();
  }
  // Gives the box in the same coordinates as the command's x and y. A font role that fonts.json
  // doesn't list makes at() throw.
  [[nodiscard]] Box extent(const DrawTextCmd& t) const {
    const Face& f = faces_.at(t.font);
    const double k = stbtt_ScaleForMappingEmToPixels(&f.info, static_cast<float>(f.size * t.scale));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&f.info, &ascent, &descent, &gap);
    // The descent is negative in stb_truetype, so subtracting it adds to the height: ascent 800,
    // descent -200 and gap 0 at a scale of 0.02 make a line of 20.
    const double line = (ascent - descent + gap) * k;
    double widest = 0;
    int lines = 0;
    std::istringstream text(t.text);
    // A # breaks the line, so "Not enough lives! #Do you want to watch a video to revive?" is
    // measured as two lines, and the wider one sets the box's width.
    for (std::string part; std::getline(text, part, '#'); ++lines) {
      double w = 0;
      int prev = 0;
      // Each byte is looked up as one code point, which fits plain ASCII text. The unsigned type
      // keeps bytes above 127 from turning into negative code points.
      for (unsigned char c : part) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&f.info, c, &advance, &bearing);
        // Kerning belongs to a pair of letters, so the first letter of a line, where prev is still
        // 0, gets none.
        if (prev) w += stbtt_GetCodepointKernAdvance(&f.info, prev, c) * k;
        w += advance * k;
        prev = c;
      }
      widest = std::max(widest, w);
    }
    // An empty string yields no lines from getline, yet still takes the height of one.
    const double h = line * std::max(lines, 1);
    // x and y are the anchor that the alignment refers to, and are moved here to the top left
    // corner. Two lines of 20 with Middle alignment at y 100 run from 80 to 120.
    double left = t.x, top = t.y;
    if (t.halign == HAlign::Center) left -= widest / 2;
    if (t.halign == HAlign::Right) left -= widest;
    if (t.valign == VAlign::Middle) top -= h / 2;
    if (t.valign == VAlign::Bottom) top -= h;
    return {left, top, left + widest, top + h};
  }

 private:
  struct Face {
    double size = 0;
    std::string bytes;
    stbtt_fontinfo info{};
    bool ok = false;
  };
  std::map<std::string, Face> faces_;
};

// The fonts are read once, on first use, and shared by all the tests of the program.
const TextMeasure& measure() {
  static const TextMeasure m(game_exe().parent_path() / "data");
  return m;
}

struct Piece {
  std::string name;
  Box box;
};

// A text and its shadow copies (the same words a few units off) are one piece.
std::vector<Piece> texts_of(const std::vector<DrawCmd>& cmds, double dx = 0, double dy = 0) {
  std::vector<Piece> out;
  for (const DrawCmd& cmd : cmds) {
    const auto* t = std::get_if<DrawTextCmd>(&cmd);
    if (!t || t->text.empty() || t->alpha <= 0) continue;
    // The offset turns room coordinates into screen ones: callers pass the negated view origin for
    // the room layer and nothing for the screen layer.
    const Box b = measure().extent(*t).moved(dx, dy);
    bool merged = false;
    for (Piece& p : out)
      if (p.name == t->text && std::abs(p.box.left - b.left) < 6 &&
          std::abs(p.box.top - b.top) < 6) {
        // The piece grows to cover text and shadow together. A copy at (103, 103) of a text at
        // (100, 100) joins it, while the same words 6 units or more away on either axis stay a
        // piece of their own and can be reported as an overlap.
        p.box = {std::min(p.box.left, b.left), std::min(p.box.top, b.top),
                 std::max(p.box.right, b.right), std::max(p.box.bottom, b.bottom)};
        merged = true;
      }
    if (!merged) out.push_back({t->text, b});
  }
  return out;
}

// The rules over one panel: each button on the panel and clear of the other
// buttons; each text either a button's label, wholly on that button, or
// clear of every button and every other text; everything on its panel.
void check_panel(const std::string& where, const Box& panel, const std::vector<Piece>& buttons,
                 const std::vector<Piece>& texts) {
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_TRUE(inside(buttons[i].box, panel))
        << where << ": button " << buttons[i].name << " " << show(buttons[i].box)
        << " crosses the panel's edge " << show(panel);
    // Starting at i + 1 compares each pair once and keeps a button from being compared with
    // itself.
    for (std::size_t j = i + 1; j < buttons.size(); ++j)
      EXPECT_FALSE(overlap(buttons[i].box, buttons[j].box))
          << where << ": buttons " << buttons[i].name << " and " << buttons[j].name << " overlap";
  }
  // Holds the texts checked so far that are not on a button. Each new one is compared with those
  // before it, which covers every pair once; labels stay out of it.
  std::vector<const Piece*> free_texts;
  for (const Piece& t : texts) {
    const Piece* owner = nullptr;
    for (const Piece& b : buttons)
      if (contains_centre(b.box, t.box)) owner = &b;
    // A label has to fit its own button only. As the buttons are checked against each other above,
    // it needs no comparison with the rest.
    if (owner) {
      EXPECT_TRUE(inside(t.box, owner->box))
          << where << ": label \"" << t.name << "\" " << show(t.box) << " spills off its button "
          << show(owner->box);
      continue;
    }
    EXPECT_TRUE(inside(t.box, panel)) << where << ": text \"" << t.name << "\" " << show(t.box)
                                      << " crosses the panel's edge " << show(panel);
    for (const Piece& b : buttons)
      EXPECT_FALSE(overlap(t.box, b.box))
          << where << ": text \"" << t.name << "\" overlaps button " << b.name;
    for (const Piece* other : free_texts)
      EXPECT_FALSE(overlap(t.box, other->box))
          << where << ": texts \"" << t.name << "\" and \"" << other->name << "\" overlap";
    free_texts.push_back(&t);
  }
}

// What a button's picture covers at rest: its labels belong on it, whatever
// its touch box.
Box picture_box(const Instance& b) {
  // Without a sprite there is no picture to measure, so the touch box stands in.
  if (b.sprite == kNoSprite) return b.box();
  const Sprite& art = b.sprites().get(b.sprite);
  // A mirrored sprite has a negative scale, which would swap the box's edges. With width 100,
  // origin 50, scale 2 and x 300, the picture runs from 200 to 400.
  const double sx = std::abs(b.xscale), sy = std::abs(b.yscale);
  return {b.x - art.origin_x * sx, b.y - art.origin_y * sy, b.x + (art.width - art.origin_x) * sx,
          b.y + (art.height - art.origin_y) * sy};
}

const std::vector<DisplayShape>& shapes() {
  static const std::vector<DisplayShape> s{
      {"other", 1280, 720}, {"android", 2400, 1080}, {"ios", 2048, 1536}};
  return s;
}

class PanelLayout : public ::testing::TestWithParam<DisplayShape> {
 protected:
  // A fatal failure in SetUp makes gtest skip the test body, so no test measures with a font that
  // failed to load.
  void SetUp() override { ASSERT_TRUE(measure().ok()) << "the game's fonts could not be read"; }
};

std::vector<Piece> panel_buttons(const ModalPanel& panel, double w, double h) {
  std::vector<Piece> out;
  for (const PanelButton& b : panel.buttons(w, h)) out.push_back({b.label, b.box});
  return out;
}

// The panels are built and drawn straight into command lists, without being opened in the game.
// The started level only supplies the view's size, the sprites and the game object some panels
// need.
TEST_P(PanelLayout, DialogsAndServiceScreens) {
  DisplayGame g(GetParam());
  ASSERT_TRUE(g.start("Level1"));
  g.frames(2);
  const View& v = g.room().view;
  // Long names and values fill the rows: even rows get the score, odd ones "Unlocked". The
  // achievements are laid out with fourteen rows, the leaderboards with seven.
  std::vector<ServicesScreenPanel::Row> rows;
  for (int i = 0; i < 14; ++i)
    rows.push_back({"Treasure chest (5000 coins)", i % 2 ? "Unlocked" : "Best: 1234567", 0.5});
  std::vector<std::pair<std::string, std::unique_ptr<ModalPanel>>> panels;
  panels.emplace_back("purchase question",
                      std::make_unique<QuestionPanel>(
                          g.game(), 1, "Do you want to buy this samurai hat for 10000 coins?"));
  panels.emplace_back(
      "revive question",
      std::make_unique<QuestionPanel>(
          g.game(), 2, "Not enough lives! #Do you want to watch a video to revive?"));
  panels.emplace_back("no video message",
                      std::make_unique<MessagePanel>(
                          "Sorry, no rewarded videos available, please try again later."));
  panels.emplace_back("achievements", std::make_unique<ServicesScreenPanel>("Achievements", rows));
  rows.resize(7);
  panels.emplace_back("leaderboards", std::make_unique<ServicesScreenPanel>("Leaderboards", rows));
  AdPanel::Setup video;
  video.format = AdPanel::Format::RewardedVideo;
  video.test_ad = true;
  panels.emplace_back("house ad", std::make_unique<AdPanel>(g.game(), video, [] {}));

  for (const auto& [name, panel] : panels) {
    const std::string where = shape_name(GetParam()) + " " + name;
    std::vector<DrawCmd> cmds;
    Canvas canvas(cmds);
    panel->draw(canvas, v.w, v.h, g.game().sprites());
    const Box screen{0, 0, v.w, v.h};
    // the card is the panel's picture; the advertisement is its own screen
    Box card = screen;
    // The first sprite drawn is taken as the card, and its x and y as the top left corner. A panel
    // that draws another picture before its card would be checked against the wrong box. The
    // advertisement is picked out by the name given above, so the two strings must match.
    if (name != "house ad")
      for (const DrawCmd& cmd : cmds)
        if (const auto* d = std::get_if<DrawSpriteCmd>(&cmd); d && d->sprite != kNoSprite) {
          const Sprite& art = g.game().sprites().get(d->sprite);
          card = {d->x, d->y, d->x + art.width * d->xscale, d->y + art.height * d->yscale};
          break;
        }
    // The button labels are drawn into a list of their own and then added to the panel's texts, so
    // that check_panel can match each label to its button.
    std::vector<DrawCmd> labels;
    Canvas label_canvas(labels);
    const auto buttons = panel->buttons(v.w, v.h);
    for (const PanelButton& b : buttons)
      panel_style::draw_button(label_canvas, g.game().sprites(), b, false, false);
    auto texts = texts_of(cmds);
    for (const Piece& p : texts_of(labels)) texts.push_back(p);
    EXPECT_TRUE(inside(card, screen)) << where << ": the card leaves the screen";
    check_panel(where, card, panel_buttons(*panel, v.w, v.h), texts);
  }
}

TEST_P(PanelLayout, PauseMenu) {
  DisplayGame g(GetParam());
  ASSERT_TRUE(g.start("Level1"));
  g.frames(3);
  // The key is held for one frame to open the menu, then released; the 90 frames after it let the
  // menu settle before anything is measured.
  g.input().key_event(Key::P, true);
  g.frames(1);
  g.input().key_event(Key::P, false);
  g.frames(90);
  auto* menu = g.room().first_of<PauseMenu>();
  ASSERT_NE(menu, nullptr);
  menu->toggle_controls();  // its message shows too
  g.frames(1);
  const View& v = g.room().view;
  const double s = menu->scale();
  // The menu's x and y are its top left corner in the room. Taking off the view's origin gives
  // screen coordinates, which the figures, buttons and texts below share: a menu at x 150 in a
  // view starting at 100 lies at 50.
  const Box panel = Box{menu->x, menu->y, menu->x + PauseMenu::kPanelWidth * s,
                        menu->y + PauseMenu::kPanelHeight * s}
                        .moved(-v.x, -v.y);
  const Box figures = Box{0, 0, PauseMenu::kFiguresSize * s, PauseMenu::kFiguresSize * s}.moved(
      panel.right + PauseMenu::kFiguresGap * s, panel.top + PauseMenu::kFiguresTop * s);
  std::vector<Piece> buttons;
  for (Instance* inst : g.room().everything())
    if (auto* b = dynamic_cast<PauseButton*>(inst))
      buttons.push_back({b->type_name(), b->box().moved(-v.x, -v.y)});
  ASSERT_EQ(buttons.size(), 4u);
  // The sound toggle is kept out of the button list because check_panel would demand that it lie
  // on the panel, while the checks at the end want it clear of both cards.
  Instance* mute = nullptr;
  for (Instance* inst : g.room().everything())
    if (inst->type_name() == "Mute") mute = inst;
  ASSERT_NE(mute, nullptr);
  const Box mute_box = mute->box().moved(-v.x, -v.y);

  // the room layer's texts, but the HUD's, and the message on the screen layer
  std::vector<Piece> on_panel, on_figures;
  // Texts centred on neither card, such as the HUD's, are dropped here and not checked.
  auto sort_text = [&](const Piece& t) {
    if (contains_centre(figures, t.box))
      on_figures.push_back(t);
    else if (contains_centre(panel, t.box))
      on_panel.push_back(t);
  };
  for (const Piece& t : texts_of(g.game().frame().room, -v.x, -v.y)) sort_text(t);
  for (const Piece& t : texts_of(g.game().frame().screen)) sort_text(t);
  // the message stands in the header in place of the title it covers
  std::erase_if(on_panel, [](const Piece& p) { return p.name == "PAUSED"; });
  const std::string where = shape_name(GetParam()) + " pause menu";
  check_panel(where, panel, buttons, on_panel);
  // With no buttons passed, every text on the figures card counts as free: it must lie on the card
  // and clear of the others.
  check_panel(where + " figures", figures, {}, on_figures);
  EXPECT_EQ(on_figures.size(), 4u) << where << ": title, coins, stars and time";
  const Box screen{0, 0, v.w, v.h};
  for (const Box& b : {panel, figures, mute_box})
    EXPECT_TRUE(inside(b, screen)) << where << " " << show(b) << " leaves the screen";
  EXPECT_FALSE(overlap(panel, figures)) << where;
  EXPECT_FALSE(overlap(mute_box, panel)) << where << ": the sound toggle covers the panel";
  EXPECT_FALSE(overlap(mute_box, figures)) << where;
}

TEST_P(PanelLayout, ShopPages) {
  DisplayGame g(GetParam());
  ASSERT_TRUE(g.start("ShopRoom"));
  g.frames(2);
  // Both pages are visited in one running room. Setting the page on the switch is not enough by
  // itself: the list is reset for it, then given three frames before the measuring.
  for (int page = 0; page < 2; ++page) {
    auto* change = g.room().first_of<ShopChange>();
    ASSERT_NE(change, nullptr);
    change->shop = page;
    reset_shop_list(g.room());
    g.frames(3);
    const View& v = g.room().view;
    const std::string where = shape_name(GetParam()) + (page ? " skills page" : " outfits page");
    std::vector<Piece> buttons;
    // The four types named here are left out, so neither the overlap checks nor the edge checks
    // below cover them.
    for (Instance* inst : g.room().everything())
      if (inst->is(Kind::Button) && inst->visible && inst->type_name() != "Buy" &&
          inst->type_name() != "Hat" && inst->type_name() != "Costume" &&
          inst->type_name() != "Powers")
        buttons.push_back({inst->type_name(), picture_box(*inst).moved(-v.x, -v.y)});
    ASSERT_FALSE(buttons.empty()) << where;
    // the skills page's names and the switch's label against every button
    std::vector<Piece> texts;
    for (const Piece& t : texts_of(g.game().frame().room, -v.x, -v.y))
      if (t.name == "JUMP" || t.name == "RUN" || t.name == "FIRE" || t.name == "SKILLS" ||
          t.name == "OUTFITS")
        texts.push_back(t);
    // the names, the tab bar's SKILLS and the switch's OUTFITS
    if (page == 1) {
      EXPECT_EQ(texts.size(), 5u) << where;
    }
    // the list's board is the panel of the skills' names
    Box board{0, 0, v.w, v.h};
    for (Instance* inst : g.room().everything())
      if (inst->type_name() == "ShopBoard") {
        // Of the boards in the room, the one under the word JUMP is the skills list. Its rim is
        // taken off each side, so a board from 100 to 500 leaves 108 to 492 for the names. Where
        // no JUMP is drawn, the whole view stays as the panel.
        const Box b = inst->box().moved(-v.x, -v.y);
        for (const Piece& t : texts)
          if (t.name == "JUMP" && contains_centre(b, t.box))
            board = {b.left + kBoardRim, b.top + kBoardRim, b.right - kBoardRim,
                     b.bottom - kBoardRim};
      }
    // The two groups follow different rules: SKILLS and OUTFITS may be labels on a button, while
    // the skills' names must stay clear of every button.
    std::vector<Piece> names, labels;
    for (const Piece& t : texts)
      (t.name == "SKILLS" || t.name == "OUTFITS" ? labels : names).push_back(t);
    check_panel(where, Box{0, 0, v.w, v.h}, buttons, labels);
    // The names are checked against the board without the buttons, since check_panel would also
    // require each button to lie on that board. The loop below makes up for it by comparing every
    // name with every button.
    check_panel(where + " list", board, {}, names);
    for (const Piece& n : names)
      for (const Piece& b : buttons)
        EXPECT_FALSE(overlap(n.box, b.box)) << where << ": " << n.name << " overlaps " << b.name;
  }
}

// Each test runs once per shape, under names such as Shapes/PanelLayout.PauseMenu/other_1280x720.
// The shapes must differ in system or size, as gtest refuses duplicate names.
INSTANTIATE_TEST_SUITE_P(Shapes, PanelLayout, ::testing::ValuesIn(shapes()),
                         [](const auto& info) { return shape_name(info.param); });

}  // namespace
}  // namespace hopland::test
