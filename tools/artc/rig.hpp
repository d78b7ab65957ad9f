#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "frame_job.hpp"

namespace hopland::artc {

// A part of a rig: an SVG drawn in frame coordinates (or, without an SVG, a
// bone that only carries a transform for its children), turning about its
// pivot and following its parent's transform.
struct RigPart {
  std::string name;
  std::optional<std::filesystem::path> svg;
  double pivot_x = 0, pivot_y = 0;
  std::string parent;  // empty: placed in the frame directly
};

struct PartPose {
  double offset_x = 0, offset_y = 0, rotate = 0, scale_x = 1, scale_y = 1;
};

struct RigKey {
  int frame = 0;
  std::map<std::string, PartPose> parts;
};

struct RigAnimation {
  int frames = 0;
  bool smooth = false;  // cosine easing between keys instead of straight lines
  std::vector<RigKey> keys;
};

// A rig file, with the bones and keys of its shared motion file merged in.
struct Rig {
  std::filesystem::path file;
  int width = 0, height = 0;
  std::map<std::string, RigPart> nodes;  // every bone and part, by name
  std::vector<std::string> drawn;        // parts with an SVG, back to front
  std::map<std::string, RigAnimation> animations;
};

// Loads a rig; every fault is an ArtError naming the rig (or motion) file.
Rig load_rig(const std::filesystem::path& file);

// The pose of one part at one frame: keys interpolated, looping to frame 0.
PartPose pose_at(const RigAnimation& animation, const std::string& part, int frame);

// The draws of one frame. `only`, when given, names the parts to draw (the
// others still move their children).
FrameJob rig_frame(const Rig& rig, const std::string& animation, int frame,
                   const std::set<std::string>* only);

}  // namespace hopland::artc
