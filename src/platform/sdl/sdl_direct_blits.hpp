#pragma once
#include <cstdint>

namespace hopland {

// Pieces copied straight into the software renderer's picture in memory, for
// the two draws that fill most of a level's frame: an opaque piece (the
// backdrop) copied row by row, and a translucent piece at its own size
// blended four pixels at a time. SDL's software blitters do the same a pixel
// (or two) at a time; these follow their arithmetic exactly, so the picture
// is the one SDL draws.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};
struct PixelRows {
  std::uint8_t* pixels = nullptr;
  int pitch = 0;  // bytes from one row to the next
  int w = 0, h = 0;
};

// Whether these copies make SDL's picture for pieces in `src_format` drawn
// onto `dst_format`: 32-bit layouts with the colours in the same places, the
// piece's alpha in its top byte, where SDL takes its x86 per-pixel blend.
bool direct_blits_match(std::uint32_t src_format, std::uint32_t dst_format);

// What SDL_BlitSurface does with `src_rect` of `src` put at (x, y) of `dst`,
// inside `clip` (within `dst`): without blending (the same layout on both
// sides) or with SDL's per-pixel alpha blend.
void copy_piece(const PixelRows& src, PixelRect src_rect, const PixelRows& dst, int x, int y,
                const PixelRect& clip);
// `opaque`, a rectangle of the piece (in its own pixels, from the corner of
// `src_rect`) that is opaque throughout, is copied without blending.
void blend_piece(const PixelRows& src, PixelRect src_rect, const PixelRows& dst, int x, int y,
                 const PixelRect& clip, const PixelRect& opaque = {});

// What SDL_BlitSurface does blending an ARGB8888 piece tinted by (r, g, b)
// (not white) onto an ARGB8888 or RGB888 `dst`: SDL's own modulated blend,
// each step rounded down; false, drawing nothing, for any other layout.
bool blend_tinted_piece(const PixelRows& src, PixelRect src_rect, const PixelRows& dst,
                        std::uint32_t dst_format, int x, int y, const PixelRect& clip,
                        std::uint8_t r, std::uint8_t g, std::uint8_t b);

// What SDL_BlendFillRect does blending (r, g, b) at opacity `a` over `rect`
// of `dst` inside `clip`, for the 32-bit layouts with red in the third byte
// (with or without alpha) that SDL fills with its own code; false, drawing
// nothing, for any other layout.
bool blend_fill(const PixelRows& dst, std::uint32_t dst_format, PixelRect rect,
                const PixelRect& clip, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                std::uint8_t a);

}  // namespace hopland
