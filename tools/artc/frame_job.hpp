#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace hopland::artc {

// An affine map (x' = xx*x + xy*y + x0, y' = yx*x + yy*y + y0), the same
// layout as cairo_matrix_t so the renderer hands it over unchanged.
struct Affine {
  double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;
  // The map that applies `first`, then `then`.
  static Affine compose(const Affine& first, const Affine& then);
};

// One SVG drawn into a frame: the whole document through `transform`, with
// the element ids in `hidden` left out (the other frames of a frame-group SVG).
struct SvgDraw {
  std::filesystem::path svg;
  std::vector<std::string> hidden;
  Affine transform;
  std::string shown;  // the frame group this draw is for; it must exist in the SVG
  // The size the SVG is fitted into before `transform`; 0 means the frame size.
  double view_width = 0, view_height = 0;
};

// Everything drawn into one frame, back to front.
struct FrameJob {
  std::vector<SvgDraw> draws;
};

}  // namespace hopland::artc
