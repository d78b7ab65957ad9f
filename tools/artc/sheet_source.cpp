/*
 * Turns a sheet's JSON into sprites whose frames are lists of SVG draws, with files and fields
 * checked on the way. load_sheet() lays each sprite over the sheet's defaults and hands the result
 * to read_sprite(), which builds the frames from one of three sources: separate SVG files, one SVG
 * with an id per frame, or an animation of a rig. Rigs are cached for the length of one load.
 * Errors are caught per sprite, so one load can report several.
 */
#include "sheet_source.hpp"

#include <map>
#include <memory>
#include <set>

#include "art_error.hpp"
#include "json_fields.hpp"
#include "rig.hpp"

namespace hopland::artc {

// Compares with fixed character ranges, so the locale plays no part. The first character must be a
// letter: "coin_2" passes, "2coins" and "_coin" do not.
bool is_snake_case(const std::string& name) {
  if (name.empty() || name[0] < 'a' || name[0] > 'z') return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

namespace {

using RigCache = std::map<std::filesystem::path, std::shared_ptr<const Rig>>;

// The reference stays valid as long as the cache lives. A rig that fails to load is not stored, so
// the next sprite that names it tries again and reports the fault for itself.
const Rig& cached_rig(RigCache& cache, const std::filesystem::path& file) {
  auto it = cache.find(file);
  if (it == cache.end()) it = cache.emplace(file, std::make_shared<Rig>(load_rig(file))).first;
  return *it->second;
}

std::filesystem::path existing_svg(const Fields& f, const std::filesystem::path& dir,
                                   const std::string& key, const std::string& name) {
  auto path = dir / name;
  if (!std::filesystem::is_regular_file(path)) f.fail(key, "file not found: " + path.string());
  return path;
}

SpriteSource read_sprite(const std::string& name, const Fields& f, const std::filesystem::path& dir,
                         RigCache& rigs) {
  f.only({"size", "origin", "box", "frames", "svg", "frame_ids", "rig", "animation", "parts",
          "trim", "pad"});
  if (!is_snake_case(name)) f.fail("sprite names are lower snake case");
  SpriteSource s;
  s.name = name;
  // The defaults are merged in by now, so a source named there counts too: "rig" in the defaults
  // and "svg" in the sprite make two and fail.
  const int kinds = int(f.has("frames")) + int(f.has("svg")) + int(f.has("rig"));
  if (kinds != 1)
    f.fail("give exactly one of \"frames\", \"svg\" + \"frame_ids\", \"rig\" + \"animation\"");

  const Rig* rig = nullptr;
  if (f.has("rig")) {
    const auto rig_file = dir / f.string("rig");
    rig = &cached_rig(rigs, rig_file);
  }
  if (f.has("size")) {
    auto v = f.numbers("size", 2);
    s.width = static_cast<int>(v[0]);
    s.height = static_cast<int>(v[1]);
    if (s.width < 1 || s.height < 1 || v[0] != s.width || v[1] != s.height)
      f.fail("size", "expected two positive whole numbers");
    if (rig && (s.width != rig->width || s.height != rig->height))
      f.fail("size", "differs from the rig's size " + std::to_string(rig->width) + "x" +
                         std::to_string(rig->height));
  } else if (rig) {
    s.width = rig->width;
    s.height = rig->height;
  } else {
    f.fail("size", "missing field");
  }
  auto origin = f.numbers("origin", 2);
  s.origin_x = origin[0];
  s.origin_y = origin[1];
  if (f.has("box")) {
    auto b = f.numbers("box", 4);
    if (b[2] <= b[0] || b[3] <= b[1]) f.fail("box", "right must exceed left and bottom top");
    for (int i = 0; i < 4; ++i) s.box[i] = b[i];
  } else {
    s.box[2] = s.width;
    s.box[3] = s.height;
  }
  if (f.has("trim")) {
    if (!f.raw().at("trim").is_boolean()) f.fail("trim", "expected true or false");
    s.trim = f.raw().at("trim").get<bool>();
  }

  if (f.has("frames")) {
    for (const auto& file : f.strings("frames"))
      s.frames.push_back({{{existing_svg(f, dir, "frames", file), {}, {}, {}}}});
  } else if (f.has("svg")) {
    const auto svg = existing_svg(f, dir, "svg", f.string("svg"));
    if (!f.has("frame_ids")) f.fail("frame_ids", "missing field");
    const auto ids = f.strings("frame_ids");
    if (std::set<std::string>(ids.begin(), ids.end()).size() != ids.size())
      f.fail("frame_ids", "an id is listed twice");
    for (const auto& id : ids) {
      SvgDraw draw{svg, {}, {}, id};
      // The frames share one file and differ in what is hidden: with ids a, b and c, the frame for
      // b hides a and c.
      for (const auto& other : ids)
        if (other != id) draw.hidden.push_back(other);
      s.frames.push_back({{draw}});
    }
  } else {
    if (f.has("frame_ids")) f.fail("frame_ids", "only with \"svg\"");
    const auto anim = f.string("animation");
    if (!rig->animations.contains(anim))
      f.fail("animation", "the rig " + rig->file.string() + " has no animation '" + anim + "'");
    std::set<std::string> only;
    if (f.has("parts")) {
      for (const auto& p : f.strings("parts")) {
        if (!rig->nodes.contains(p) || !rig->nodes.at(p).svg)
          f.fail("parts", "the rig has no drawn part '" + p + "'");
        only.insert(p);
      }
    }
    // An empty filter would draw nothing, so a null pointer stands for no filter.
    for (int i = 0; i < rig->animations.at(anim).frames; ++i)
      s.frames.push_back(rig_frame(*rig, anim, i, f.has("parts") ? &only : nullptr));
  }
  if (f.has("parts") && !f.has("rig")) f.fail("parts", "only with \"rig\"");
  if (f.has("pad")) {
    // room around the art for parts that swing past the frame's edge; the
    // frame grows on every side and origin and box move with the art
    const int pad = f.integer("pad");
    if (pad < 0 || pad > 512) f.fail("pad", "expected 0..512");
    for (auto& frame : s.frames)
      for (auto& draw : frame.draws) {
        // Records the size from before the padding, so this loop must run ahead of the growth
        // below. A 32x32 frame with origin (16, 32) and pad 4 becomes 40x40 with origin (20, 36),
        // and the art shifts by 4 after its own transform.
        draw.view_width = s.width;
        draw.view_height = s.height;
        draw.transform =
            Affine::compose(draw.transform, Affine{1, 0, 0, 1, double(pad), double(pad)});
      }
    s.width += 2 * pad;
    s.height += 2 * pad;
    s.origin_x += pad;
    s.origin_y += pad;
    for (int i = 0; i < 4; ++i) s.box[i] += pad;
  }
  return s;
}

}  // namespace

SheetSource load_sheet(const std::filesystem::path& dir, std::vector<std::string>& errors) {
  SheetSource sheet;
  sheet.dir = dir;
  sheet.name = std::filesystem::absolute(dir).lexically_normal().filename().string();
  // A path with a trailing slash has an empty last element: "art/coins/" gives no name above,
  // while its parent path "art/coins" gives "coins".
  if (sheet.name.empty())
    sheet.name = std::filesystem::absolute(dir).parent_path().filename().string();
  const auto file = dir / "sheet.json";
  try {
    if (!is_snake_case(sheet.name)) throw ArtError(dir, "sheet folder names are lower snake case");
    const auto json = read_json_file(file);
    Fields top(json, file, "");
    top.require_object();
    top.only({"sprites", "defaults"});
    nlohmann::json defaults = nlohmann::json::object();
    if (top.has("defaults")) defaults = top.at("defaults").raw();
    Fields sprites = top.at("sprites");
    if (sprites.raw().empty()) sprites.fail("the sheet has no sprites");
    RigCache rigs;
    for (const auto& [name, value] : sprites.raw().items()) {  // nlohmann sorts object keys
      try {
        if (!value.is_object()) Fields(value, file, "sprites." + name).fail("expected an object");
        nlohmann::json merged = defaults;
        // Replaces whole fields, without merging inside them: a "size" in the sprite takes the
        // place of the default one. The defaults are copied for each sprite, so one sprite's
        // values do not reach the next.
        merged.update(value);
        sheet.sprites.push_back(
            read_sprite(name, Fields(merged, file, "sprites." + name), dir, rigs));
      } catch (const ArtError& e) {
        // Keeps the loop going; an ArtError from outside the sprites, such as broken JSON, reaches
        // the outer handler instead and ends the load.
        errors.emplace_back(e.what());
      }
    }
  } catch (const ArtError& e) {
    errors.emplace_back(e.what());
  }
  return sheet;
}

}  // namespace hopland::artc
