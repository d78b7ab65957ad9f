/*
 * Loads a jointed figure from JSON and works out where its SVG parts lie in a given frame of an
 * animation. load_rig() reads the shared motion file first and the rig file second into the same
 * Rig, so the second can add to what the first set up, and then checks the parent links and sorts
 * the keys. rig_frame() relies on both steps: for each part to draw it blends the keys with
 * pose_at(), turns the pose into a matrix about the pivot, and chains it with the matrices of the
 * part's ancestors.
 */
#include "rig.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art_error.hpp"
#include "json_fields.hpp"

namespace hopland::artc {

// A point maps as x' = xx*x + xy*y + x0, and likewise for y. The order matters: a shift of 5
// followed by a doubling gives x0 = 10, while the doubling followed by the shift gives 5.
Affine Affine::compose(const Affine& a, const Affine& b) {
  // b ∘ a: apply a, then b.
  Affine r;
  r.xx = b.xx * a.xx + b.xy * a.yx;
  r.yx = b.yx * a.xx + b.yy * a.yx;
  r.xy = b.xx * a.xy + b.xy * a.yy;
  r.yy = b.yx * a.xy + b.yy * a.yy;
  r.x0 = b.xx * a.x0 + b.xy * a.y0 + b.x0;
  r.y0 = b.yx * a.x0 + b.yy * a.y0 + b.y0;
  return r;
}

namespace {

void read_parts(const Fields& rig, const std::filesystem::path& dir, bool allow_svg, Rig& out) {
  const auto& list = rig.raw().at("parts");
  if (!list.is_array()) rig.fail("parts", "expected a list of parts");
  for (size_t i = 0; i < list.size(); ++i) {
    Fields p(list[i], rig.file(), rig.where() + "parts[" + std::to_string(i) + "]");
    p.require_object();
    p.only({"name", "svg", "pivot", "parent"});
    RigPart part;
    part.name = p.string("name");
    const auto existing = out.nodes.find(part.name);
    if (existing != out.nodes.end()) part = existing->second;  // an SVG hung on a shared bone
    if (p.has("parent")) part.parent = p.string("parent");
    if (p.has("pivot")) {
      auto v = p.numbers("pivot", 2);
      part.pivot_x = v[0];
      part.pivot_y = v[1];
    } else if (existing == out.nodes.end() && !part.parent.empty()) {
      // A new part without a pivot turns about its parent's, but only a parent listed earlier can
      // be found here; otherwise the pivot stays at 0, 0.
      auto parent = out.nodes.find(part.parent);
      if (parent != out.nodes.end()) {
        part.pivot_x = parent->second.pivot_x;
        part.pivot_y = parent->second.pivot_y;
      }
    }
    if (p.has("svg")) {
      if (!allow_svg) p.fail("svg", "a motion file holds bones only");
      part.svg = dir / p.string("svg");
      if (!std::filesystem::is_regular_file(*part.svg))
        p.fail("svg", "file not found: " + part.svg->string());
      if (std::find(out.drawn.begin(), out.drawn.end(), part.name) != out.drawn.end())
        p.fail("name", "part '" + part.name + "' is listed twice");
      out.drawn.push_back(part.name);
    }
    out.nodes[part.name] = part;
  }
}

// Fields left out keep the base value. Keys pass a default pose as the base, so a key that gives
// only "rotate" means offset 0 and scale 1 there, not the values of the key before.
PartPose read_pose(const Fields& f, const PartPose& base) {
  f.only({"offset", "rotate", "scale"});
  PartPose pose = base;
  if (f.has("offset")) {
    auto v = f.numbers("offset", 2);
    pose.offset_x = v[0];
    pose.offset_y = v[1];
  }
  if (f.has("rotate")) pose.rotate = f.number("rotate");
  if (f.has("scale")) {
    if (f.raw().at("scale").is_number()) {
      pose.scale_x = pose.scale_y = f.number("scale");
    } else {
      auto v = f.numbers("scale", 2);
      pose.scale_x = v[0];
      pose.scale_y = v[1];
    }
  }
  return pose;
}

void read_animations(const Fields& rig, Rig& out) {
  if (!rig.has("animations")) return;
  Fields anims = rig.at("animations");
  for (const auto& [name, value] : anims.raw().items()) {
    Fields a(value, rig.file(), anims.where() + "." + name);
    a.require_object();
    a.only({"frames", "keys", "interpolation"});
    // Finds the entry made by the motion file or creates one with frames = 0, which serves below
    // as the mark for a length not given yet.
    RigAnimation& anim = out.animations[name];
    if (a.has("frames")) {
      const int frames = a.integer("frames");
      if (frames < 1) a.fail("frames", "must be at least 1");
      if (anim.frames != 0 && anim.frames != frames)
        a.fail("frames", "differs from the motion file's " + std::to_string(anim.frames));
      anim.frames = frames;
    }
    if (anim.frames == 0) a.fail("frames", "missing field");
    if (a.has("interpolation")) {
      const auto how = a.string("interpolation");
      if (how != "linear" && how != "smooth")
        a.fail("interpolation", "expected \"linear\" or \"smooth\"");
      anim.smooth = how == "smooth";
    }
    if (!a.has("keys")) continue;
    const auto& keys = value.at("keys");
    if (!keys.is_array()) a.fail("keys", "expected a list of keys");
    for (size_t i = 0; i < keys.size(); ++i) {
      Fields k(keys[i], rig.file(), a.where() + ".keys[" + std::to_string(i) + "]");
      k.require_object();
      k.only({"frame", "parts"});
      RigKey key;
      key.frame = k.integer("frame");
      if (key.frame < 0 || key.frame >= anim.frames)
        k.fail("frame", "outside 0.." + std::to_string(anim.frames - 1));
      Fields parts = k.at("parts");
      for (const auto& [part, pose] : parts.raw().items()) {
        if (!out.nodes.contains(part)) parts.fail(part, "no such part in the rig");
        Fields pf(pose, rig.file(), parts.where() + "." + part);
        pf.require_object();
        key.parts[part] = read_pose(pf, PartPose{});
        // The motion file's keys are in this list too, so a rig can add keys but not replace one.
        // Without the check, the pose at that frame would hang on the order of the keys.
        for (const auto& other : anim.keys)
          if (other.frame == key.frame && other.parts.contains(part))
            parts.fail(part, "keyed twice at frame " + std::to_string(key.frame));
      }
      anim.keys.push_back(std::move(key));
    }
  }
}

void check_parents(const Rig& rig) {
  for (const auto& [name, part] : rig.nodes) {
    std::string at = name;
    for (size_t depth = 0; !rig.nodes.at(at).parent.empty(); ++depth) {
      const auto& parent = rig.nodes.at(at).parent;
      if (!rig.nodes.contains(parent))
        throw ArtError(rig.file, "part '" + at + "' has unknown parent '" + parent + "'");
      // A chain without a loop passes each node at most once, so more steps than there are nodes
      // prove a loop. Without this check the recursion in rig_frame() would not end.
      if (depth > rig.nodes.size())
        throw ArtError(rig.file, "part '" + name + "' is its own ancestor");
      at = parent;
    }
  }
}

// The shift terms are chosen so that the pivot lands on pivot + offset. With pivot (10, 20) and
// rotate 90, the matrix is xx = 0, yx = -1, xy = 1, yy = 0 and the shift (-10, 30); the point (20,
// 20), right of the pivot, goes to (10, 10), straight above it.
Affine local_transform(const RigPart& part, const PartPose& pose) {
  // translate by offset, then rotate (counter-clockwise on screen, so
  // negated for the y-down frame) and scale about the pivot
  const double a = -pose.rotate * std::numbers::pi / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  Affine m;
  m.xx = c * pose.scale_x;
  m.yx = s * pose.scale_x;
  m.xy = -s * pose.scale_y;
  m.yy = c * pose.scale_y;
  const double px = part.pivot_x, py = part.pivot_y;
  m.x0 = px + pose.offset_x - (m.xx * px + m.xy * py);
  m.y0 = py + pose.offset_y - (m.yx * px + m.yy * py);
  return m;
}

}  // namespace

Rig load_rig(const std::filesystem::path& file) {
  const auto json = read_json_file(file);
  Fields f(json, file, "");
  f.require_object();
  f.only({"size", "motion", "parts", "animations"});
  Rig rig;
  rig.file = file;
  auto size = f.numbers("size", 2);
  rig.width = static_cast<int>(size[0]);
  rig.height = static_cast<int>(size[1]);
  // The casts drop a fraction, so comparing back with the doubles catches sizes such as 64.5.
  if (rig.width < 1 || rig.height < 1 || rig.width != size[0] || rig.height != size[1])
    f.fail("size", "expected two positive whole numbers");
  if (f.has("motion")) {
    const auto motion_file = file.parent_path() / f.string("motion");
    const auto motion_json = read_json_file(motion_file);
    Fields m(motion_json, motion_file, "");
    m.require_object();
    m.only({"size", "parts", "animations"});
    if (m.has("size")) {
      auto ms = m.numbers("size", 2);
      if (ms[0] != rig.width || ms[1] != rig.height) m.fail("size", "differs from the rig's size");
    }
    // Bones come before animations, as a key may only name a part already known. Parts that only
    // the rig file lists can therefore be keyed there but not in the motion file.
    if (m.has("parts")) read_parts(m, motion_file.parent_path(), false, rig);
    read_animations(m, rig);
  }
  if (!f.has("parts")) f.fail("parts", "missing field");
  read_parts(f, file.parent_path(), true, rig);
  read_animations(f, rig);
  // Runs after both lists are in, so a part may name a parent that is listed later.
  check_parents(rig);
  if (rig.drawn.empty()) f.fail("parts", "no part has an svg");
  for (auto& [_, anim] : rig.animations)
    std::stable_sort(anim.keys.begin(), anim.keys.end(),
                     [](const RigKey& a, const RigKey& b) { return a.frame < b.frame; });
  return rig;
}

// Needs the keys in ascending frame order, as load_rig() leaves them. With 8 frames and keys at 2
// and 6, frame 0 lies between 6 - 8 = -2 and 2, so t = 0.5; frame 7 lies between 6 and 2 + 8 = 10,
// so t = 0.25. A part without keys gets the default pose, and one with a single key holds it
// throughout.
PartPose pose_at(const RigAnimation& anim, const std::string& part, int frame) {
  std::vector<std::pair<int, const PartPose*>> keys;
  for (const auto& k : anim.keys)
    if (auto it = k.parts.find(part); it != k.parts.end()) keys.emplace_back(k.frame, &it->second);
  if (keys.empty()) return {};
  if (keys.size() == 1) return *keys.front().second;
  // the key at or before the frame and the one after it, wrapping around the loop
  int before = -1;
  for (size_t i = 0; i < keys.size(); ++i)
    if (keys[i].first <= frame) before = static_cast<int>(i);
  std::pair<int, const PartPose*> k0, k1;
  if (before < 0) {
    k0 = {keys.back().first - anim.frames, keys.back().second};
    k1 = keys.front();
  } else {
    k0 = keys[before];
    k1 = before + 1 < static_cast<int>(keys.size())
             ? keys[before + 1]
             : std::pair{keys.front().first + anim.frames, keys.front().second};
  }
  double t = static_cast<double>(frame - k0.first) / (k1.first - k0.first);
  // Starts and ends each span slowly: t = 0.25 becomes about 0.15, while 0, 0.5 and 1 stay as they
  // are.
  if (anim.smooth) t = (1 - std::cos(t * std::numbers::pi)) / 2;
  auto mix = [t](double a, double b) { return a + (b - a) * t; };
  const PartPose &a = *k0.second, &b = *k1.second;
  // Angles are mixed as plain degrees: from 350 to 10 the part turns back through 180, not onward
  // across 0.
  return {mix(a.offset_x, b.offset_x), mix(a.offset_y, b.offset_y), mix(a.rotate, b.rotate),
          mix(a.scale_x, b.scale_x), mix(a.scale_y, b.scale_y)};
}

FrameJob rig_frame(const Rig& rig, const std::string& animation, int frame,
                   const std::set<std::string>* only) {
  const RigAnimation& anim = rig.animations.at(animation);
  std::map<std::string, Affine> world;
  auto world_of = [&](auto&& self, const std::string& name) -> Affine {
    // Parts that share an ancestor reuse its matrix, so a node is worked out at most once per
    // frame.
    if (auto it = world.find(name); it != world.end()) return it->second;
    const RigPart& part = rig.nodes.at(name);
    Affine m = local_transform(part, pose_at(anim, name, frame));
    // The part's own motion comes first and the parent's after it, so pivots stay in the
    // coordinates of the unposed frame.
    if (!part.parent.empty()) m = Affine::compose(m, self(self, part.parent));
    world[name] = m;
    return m;
  };
  FrameJob job;
  for (const auto& name : rig.drawn) {
    if (only && !only->contains(name)) continue;
    job.draws.push_back({*rig.nodes.at(name).svg, {}, world_of(world_of, name), {}});
  }
  return job;
}

}  // namespace hopland::artc
