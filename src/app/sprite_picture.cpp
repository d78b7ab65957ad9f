/*
 * Paints sprite draws into an RGBA picture in software and writes it as a PNG. Each draw becomes a
 * Placement, which maps art pixels to room units for the bounds and room units back to art pixels
 * for sampling. Painting goes draw by draw in list order, later ones over earlier ones, in
 * premultiplied alpha that is converted to straight alpha once at the end. Atlas pages are loaded
 * on first use and kept by the painter, which also collects the load errors.
 */
#include "app/sprite_picture.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>

#include "app/output_file.hpp"

// The implementations stay private to this file, so that nothing else that
// compiles stb clashes with them; their own warnings are not ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace hopland {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSamples = 3;  // per pixel and direction, so half-size figures stay smooth

// A sprite draw as a map from the frame's art pixels to room units and back:
// scale about the origin, then turn counter-clockwise by the angle.
struct Placement {
  double ox, oy, sx, sy, cos_a, sin_a, x, y;
  explicit Placement(const DrawSpriteCmd& d, const Sprite& s)
      : ox(s.origin_x),
        oy(s.origin_y),
        sx(d.xscale),
        sy(d.yscale),
        cos_a(std::cos(d.angle * kPi / 180)),
        sin_a(std::sin(d.angle * kPi / 180)),
        x(d.x),
        y(d.y) {}
  // Room y grows downwards, hence the minus sign: at 90 degrees and scale 1, the art point one
  // unit right of the origin lands at (x, y - 1), straight above it.
  [[nodiscard]] std::array<double, 2> to_room(double qx, double qy) const {
    const double dx = (qx - ox) * sx, dy = (qy - oy) * sy;
    return {x + dx * cos_a + dy * sin_a, y - dx * sin_a + dy * cos_a};
  }
  // The exact inverse of to_room, undone in reverse order: shift, turn back, then divide by the
  // scale. The scales must not be zero, which drawable checks before a Placement is made.
  [[nodiscard]] std::array<double, 2> to_art(double px, double py) const {
    const double dx = px - x, dy = py - y;
    const double ux = dx * cos_a - dy * sin_a, uy = dx * sin_a + dy * cos_a;
    return {ux / sx + ox, uy / sy + oy};
  }
};

// Both bounds_of and paint filter by this, so the code after it may index the bank, take a frame
// and divide by the scales.
bool drawable(const DrawSpriteCmd& d, const SpriteBank& bank) {
  return d.sprite >= 0 && d.sprite < bank.size() && !bank.get(d.sprite).frames.empty() &&
         d.xscale != 0 && d.yscale != 0;
}

const SpriteFrame& frame_of(const DrawSpriteCmd& d, const Sprite& s) {
  const int n = static_cast<int>(s.frames.size());
  // Wraps the frame number into range from either side: with 4 frames, 5 gives 1 and -1 gives
  // ((-1) + 4) % 4 = 3. The list must not be empty, since n divides.
  return s.frames[static_cast<std::size_t>(((d.frame % n) + n) % n)];
}

}  // namespace

DrawBounds bounds_of(const std::vector<DrawSpriteCmd>& draws, const SpriteBank& bank) {
  DrawBounds b;
  for (const DrawSpriteCmd& d : draws) {
    if (!drawable(d, bank)) continue;
    const Sprite& s = bank.get(d.sprite);
    const Placement p(d, s);
    // A turn or a negative scale can make any corner the outermost one, so all four are mapped.
    for (const auto& [qx, qy] : {std::array<double, 2>{0, 0},
                                 {double(s.width), 0},
                                 {0, double(s.height)},
                                 {double(s.width), double(s.height)}}) {
      const auto [x, y] = p.to_room(qx, qy);
      // The first corner seeds the box; growing it from the default zeros would pull (0, 0) into
      // every result.
      if (b.empty) b = {x, y, x, y, false};
      b.left = std::min(b.left, x);
      b.top = std::min(b.top, y);
      b.right = std::max(b.right, x);
      b.bottom = std::max(b.bottom, y);
    }
  }
  return b;
}

const SpritePainter::Page* SpritePainter::page(int atlas) {
  // An entry without pixels records an earlier failure, so a bad page is neither read nor reported
  // again.
  if (auto it = pages_.find(atlas); it != pages_.end())
    return it->second.rgba.empty() ? nullptr : &it->second;
  // The entry is made before loading so that a failure is remembered too. Pointers to pages stay
  // valid as others are added, because a std::map does not move its elements.
  Page& p = pages_[atlas];
  if (atlas < 0 || atlas >= static_cast<int>(bank_->atlas_files.size())) return nullptr;
  const std::string& file = bank_->atlas_files[static_cast<std::size_t>(atlas)];
  int n = 0;
  // The final 4 asks for RGBA whatever channels the file has, which the size and indexing below
  // rely on.
  stbi_uc* pixels = stbi_load(file.c_str(), &p.w, &p.h, &n, 4);
  if (!pixels) {
    errors_.push_back(file + ": cannot read the atlas page");
    return nullptr;
  }
  p.rgba.assign(pixels, pixels + static_cast<std::size_t>(p.w) * p.h * 4);
  stbi_image_free(pixels);
  return &p;
}

Picture SpritePainter::paint(const std::vector<DrawSpriteCmd>& draws, int width, int height,
                             double origin_x, double origin_y) {
  Picture out;
  out.width = width;
  out.height = height;
  out.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
  for (const DrawSpriteCmd& d : draws)
    if (drawable(d, *bank_)) paint_one(d, out, origin_x, origin_y);
  // back from premultiplied to straight alpha, as PNG keeps it
  for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
    // Divides the colour by alpha with rounding: a stored 64 at alpha 128 becomes (64 * 255 + 64)
    // / 128 = 128. Pixels with alpha 0 are skipped, as there is nothing to divide by.
    const int a = out.rgba[i + 3];
    for (int c = 0; c < 3 && a > 0; ++c)
      out.rgba[i + c] =
          static_cast<std::uint8_t>(std::min(255, (out.rgba[i + c] * 255 + a / 2) / a));
  }
  return out;
}

// Paints one draw over what is there, in premultiplied alpha: each pixel
// averages kSamples x kSamples bilinear samples of the frame.
void SpritePainter::paint_one(const DrawSpriteCmd& d, Picture& out, double origin_x,
                              double origin_y) {
  const Sprite& s = bank_->get(d.sprite);
  const SpriteFrame& f = frame_of(d, s);
  const Page* pg = page(f.atlas);
  if (!pg || f.w <= 0 || f.h <= 0) return;
  const Placement place(d, s);
  // Texels per art pixel, since a frame may be stored at another size than its sprite: 32 texels
  // for a width of 16 gives 2.
  const double kx = static_cast<double>(f.w) / std::max(1, s.width);
  const double ky = static_cast<double>(f.h) / std::max(1, s.height);
  // a texel of the frame, premultiplied; the frame's edge repeats outwards
  auto texel = [&](int x, int y, double out[4]) {
    // Clamping to the frame, not just the page, keeps neighbouring atlas frames from bleeding in
    // at the edges.
    x = std::clamp(x, std::max(f.x, 0), std::min(f.x + f.w, pg->w) - 1);
    y = std::clamp(y, std::max(f.y, 0), std::min(f.y + f.h, pg->h) - 1);
    const std::uint8_t* p = &pg->rgba[(static_cast<std::size_t>(y) * pg->w + x) * 4];
    const double a = p[3] / 255.0;
    // Weighting colour by alpha before blending keeps the hidden colour of transparent texels out
    // of the result.
    out[0] = p[0] * a;
    out[1] = p[1] * a;
    out[2] = p[2] * a;
    out[3] = p[3];
  };
  const double tint[3] = {d.tint.r / 255.0, d.tint.g / 255.0, d.tint.b / 255.0};
  // only the pixels the frame can cover
  const DrawBounds b = bounds_of({d}, *bank_);
  // The bounds are relative to the room's (0, 0), so the origin is added before clipping to the
  // picture. The upper limits are exclusive: a right edge at 15.5 gives 16 + 1 = 17, so column 16
  // is the last visited.
  const int i0 = std::max(0, static_cast<int>(std::floor(b.left + origin_x)));
  const int j0 = std::max(0, static_cast<int>(std::floor(b.top + origin_y)));
  const int i1 = std::min(out.width, static_cast<int>(std::ceil(b.right + origin_x)) + 1);
  const int j1 = std::min(out.height, static_cast<int>(std::ceil(b.bottom + origin_y)) + 1);
  for (int j = j0; j < j1; ++j)
    for (int i = i0; i < i1; ++i) {
      double sum[4] = {0, 0, 0, 0};
      for (int sj = 0; sj < kSamples; ++sj)
        for (int si = 0; si < kSamples; ++si) {
          // Samples sit at the centres of a 3 by 3 grid: pixel 0 is read at 1/6, 1/2 and 5/6, less
          // the origin.
          const double px = i + (si + 0.5) / kSamples - origin_x;
          const double py = j + (sj + 0.5) / kSamples - origin_y;
          const auto [qx, qy] = place.to_art(px, py);
          // A sample outside the art adds nothing, yet the sum is still divided by all nine, which
          // softens edges: three opaque samples give a third of full alpha.
          if (qx < 0 || qy < 0 || qx >= s.width || qy >= s.height) continue;
          // Texel centres lie at half units, hence the - 0.5: with f.x = 10 and kx = 1, qx = 0.5
          // gives exactly 10, so texel 10 gets the full weight.
          const double tx = f.x + qx * kx - 0.5, ty = f.y + qy * ky - 0.5;
          const int x0 = static_cast<int>(std::floor(tx)), y0 = static_cast<int>(std::floor(ty));
          const double fx = tx - x0, fy = ty - y0;
          double t00[4], t10[4], t01[4], t11[4];
          texel(x0, y0, t00);
          texel(x0 + 1, y0, t10);
          texel(x0, y0 + 1, t01);
          texel(x0 + 1, y0 + 1, t11);
          for (int c = 0; c < 4; ++c)
            sum[c] += (t00[c] * (1 - fx) + t10[c] * fx) * (1 - fy) +
                      (t01[c] * (1 - fx) + t11[c] * fx) * fy;
        }
      const double a = sum[3] / (kSamples * kSamples) / 255.0;
      if (a <= 0) continue;
      std::uint8_t* o = &out.rgba[(static_cast<std::size_t>(j) * out.width + i) * 4];
      for (int c = 0; c < 4; ++c) {
        // The tint scales the colour channels only. The source is already premultiplied, so it is
        // added whole, and what lies beneath is kept by 1 - a.
        const double src = sum[c] / (kSamples * kSamples) * (c < 3 ? tint[c] : 1);
        o[c] = static_cast<std::uint8_t>(std::clamp(std::lround(src + o[c] * (1 - a)), 0L, 255L));
      }
    }
}

bool write_png_if_changed(const Picture& picture, const std::filesystem::path& file,
                          std::string* error) {
  int size = 0;
  unsigned char* png = stbi_write_png_to_mem(picture.rgba.data(), picture.width * 4, picture.width,
                                             picture.height, 4, &size);
  if (!png) {
    if (error) *error = file.string() + ": cannot encode the picture";
    return false;
  }
  // Copied so that the encoder's buffer can be freed at once, before any of the returns below.
  const std::string bytes(reinterpret_cast<const char*>(png), static_cast<std::size_t>(size));
  STBIW_FREE(png);
  {
    // The enclosing braces close the reader before the same path is written. A missing file fails
    // the stream test and goes on to be written.
    std::ifstream in(file, std::ios::binary);
    if (in && std::string(std::istreambuf_iterator<char>(in), {}) == bytes) return true;
  }
  return write_output_file(file, bytes, error);
}

}  // namespace hopland
