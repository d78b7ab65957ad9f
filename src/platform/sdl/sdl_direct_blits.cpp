/*
 * Writes 32-bit pixels straight into a picture in memory, with integer arithmetic that rounds the
 * way SDL's software blitters do. The copy and the two piece blends pass through cut, which trims
 * the piece to a visible span, and then walk that span row by row; the fill clips its own
 * rectangle. With SSE2 the blends take four pixels at a time and a scalar loop finishes the row,
 * so both must give the same bytes. Nothing is kept between calls. copy_piece and blend_piece see
 * no pixel format, so their caller settles that first, while the tinted blend and the fill check
 * the destination's and return false if it doesn't suit.
 */
#include "platform/sdl/sdl_direct_blits.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hopland {

namespace {

// The part of the piece that lands inside the clip, as SDL_UpperBlit cuts
// it: first to the source's own bounds, then to the clip.
struct Span {
  // Positions count from each picture's own top left corner; after a successful cut, w and h are
  // at least 1.
  int src_x, src_y, dst_x, dst_y, w, h;
};

// Returns false, leaving `out` alone, when nothing shows. The destination's size is not looked at,
// so `clip` must already lie within it. With s.x = -3, s.w = 10 and x = 5, the piece becomes 7
// wide at x = 8; a clip starting at 10 then gives src_x = 2 and, if nothing cuts the right side, w
// = 5.
bool cut(const PixelRows& src, PixelRect s, int x, int y, const PixelRect& clip, Span& out) {
  if (s.x < 0) s.w += s.x, x -= s.x, s.x = 0;
  if (s.y < 0) s.h += s.y, y -= s.y, s.y = 0;
  s.w = std::min(s.w, src.w - s.x);
  s.h = std::min(s.h, src.h - s.y);
  const int left = std::max(x, clip.x), top = std::max(y, clip.y);
  const int right = std::min(x + s.w, clip.x + clip.w);
  const int bottom = std::min(y + s.h, clip.y + clip.h);
  if (right <= left || bottom <= top) return false;
  out = Span{s.x + (left - x), s.y + (top - y), left, top, right - left, bottom - top};
  return true;
}

// The pitch is in bytes, so the row is found on the byte pointer, and x is added after the cast to
// count in pixels. y is widened first so that the product is not limited to an int.
const std::uint32_t* src_row(const PixelRows& p, int x, int y) {
  return reinterpret_cast<const std::uint32_t*>(p.pixels +
                                                static_cast<std::ptrdiff_t>(y) * p.pitch) +
         x;
}
std::uint32_t* dst_row(const PixelRows& p, int x, int y) {
  return reinterpret_cast<std::uint32_t*>(p.pixels + static_cast<std::ptrdiff_t>(y) * p.pitch) + x;
}

// SDL's x86 per-pixel alpha blend (BlitRGBtoRGBPixelAlphaMMX): a clear pixel
// leaves the picture alone, an opaque one replaces it, any other gives each
// colour s * a / 256 + d * (255 - a) / 256 and the alpha s * 255 / 256 +
// d * (255 - a) / 256, each part rounded down, the sum held to 255.
std::uint32_t blend_one(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24;
  if (a == 0) return d;
  // The formula cannot stand in for this case: 255 * 255 / 256 is 254, so an opaque white would
  // come out slightly darker.
  if (a == 255) return s;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
    // The top byte is the alpha itself and is weighted by 255, not by a. A piece's alpha of 128
    // over 255 gives 127 + 126 = 253, while a colour of 255 at that alpha over 100 gives 127 + 49
    // = 176.
    const std::uint32_t m = shift == 24 ? 255 : a;
    out |= std::min<std::uint32_t>(255, ((sc * m) >> 8) + ((dc * (255 - a)) >> 8)) << shift;
  }
  return out;
}

// Gives each pixel what blend_one would; the vector loop stops while fewer than four pixels
// remain, so it never reads or writes past w.
void blend_row(const std::uint32_t* s, std::uint32_t* d, int w) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i ff = _mm_set1_epi16(0xFF);
  // Lanes are listed from the highest down, so 0xFF falls on each pixel's alpha. ORed with any a
  // it gives 255, the weight blend_one uses for the top byte.
  const __m128i alpha_lane = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
  const __m128i opaque = _mm_set1_epi32(255);
  for (; i + 4 <= w; i += 4) {
    const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i a32 = _mm_srli_epi32(sp, 24);
    const __m128i clear = _mm_cmpeq_epi32(a32, zero);
    const __m128i full = _mm_cmpeq_epi32(a32, opaque);
    if (_mm_movemask_epi8(clear) == 0xFFFF) continue;  // nothing of these four shows
    if (_mm_movemask_epi8(full) == 0xFFFF) {           // all four replace the picture
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), sp);
      continue;
    }
    const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    const __m128i a16 = _mm_or_si128(a32, _mm_slli_epi32(a32, 16));  // a in both halves
    // Each pixel's pair of alphas is doubled to fill four lanes, one for each of its channels, two
    // pixels to a register.
    const __m128i alo = _mm_unpacklo_epi32(a16, a16), ahi = _mm_unpackhi_epi32(a16, a16);
    auto half = [&](__m128i sv, __m128i dv, __m128i av) {
      const __m128i src = _mm_srli_epi16(_mm_mullo_epi16(sv, _mm_or_si128(av, alpha_lane)), 8);
      // XOR with 0xFF is 255 - a for a byte. The products reach at most 65025, so the low 16 bits
      // hold them whole and the shift must be the logical one.
      const __m128i dst = _mm_srli_epi16(_mm_mullo_epi16(dv, _mm_xor_si128(av, ff)), 8);
      return _mm_add_epi16(src, dst);
    };
    const __m128i lo = half(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero), alo);
    const __m128i hi = half(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero), ahi);
    __m128i out = _mm_packus_epi16(lo, hi);
    // In a mixed group the clear and opaque pixels are put back from their originals, because the
    // formula would shift them: 200 under a clear pixel would become 200 * 255 / 256 = 199.
    out = _mm_or_si128(_mm_andnot_si128(_mm_or_si128(clear, full), out),
                       _mm_or_si128(_mm_and_si128(clear, dp), _mm_and_si128(full, sp)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
  }
#endif
  for (; i < w; ++i) d[i] = blend_one(s[i], d[i]);
}

}  // namespace

// The destination's alpha mask is not compared, so ARGB8888 onto RGB888 matches; onto ABGR8888 it
// fails, as red and blue change places. The source's alpha must be the top byte because blend_one
// reads it from there.
bool direct_blits_match(std::uint32_t src_format, std::uint32_t dst_format) {
#if defined(__x86_64__) || defined(_M_X64)
  auto rgb_masks = [](std::uint32_t f, std::uint32_t m[4]) {
    int bpp = 0;
    return SDL_PixelFormatEnumToMasks(f, &bpp, &m[0], &m[1], &m[2], &m[3]) == SDL_TRUE && bpp == 32;
  };
  std::uint32_t s[4], d[4];
  return rgb_masks(src_format, s) && rgb_masks(dst_format, d) && s[3] == 0xFF000000u &&
         s[0] == d[0] && s[1] == d[1] && s[2] == d[2];
#else
  // Elsewhere SDL blends with other code, rounding its own way.
  (void)src_format, (void)dst_format;
  return false;
#endif
}

// Copies the alpha byte along with the colours and converts nothing. Source and destination rows
// must not overlap, as memcpy requires.
void copy_piece(const PixelRows& src, PixelRect src_rect, const PixelRows& dst, int x, int y,
                const PixelRect& clip) {
  Span c{};
  if (!cut(src, src_rect, x, y, clip, c)) return;
  for (int r = 0; r < c.h; ++r)
    std::memcpy(dst_row(dst, c.dst_x, c.dst_y + r), src_row(src, c.src_x, c.src_y + r),
                static_cast<std::size_t>(c.w) * 4);
}

void blend_piece(const PixelRows& src, PixelRect src_rect, const PixelRows& dst, int x, int y,
                 const PixelRect& clip, const PixelRect& opaque) {
  Span c{};
  if (!cut(src, src_rect, x, y, clip, c)) return;
  // The opaque part's columns and rows within the span.
  const int o_left = std::clamp(src_rect.x + opaque.x - c.src_x, 0, c.w);
  // src_rect is still uncut here, since cut works on its own copy, so the opaque part is measured
  // from the original corner. With src_rect.x = 10, opaque.x = 2, opaque.w = 20 and a span
  // starting at source column 15, the bounds -3 and 17 become 0 and 17. Using o_left as the lower
  // bound keeps the width from going negative.
  const int o_right = std::clamp(src_rect.x + opaque.x + opaque.w - c.src_x, o_left, c.w);
  const int o_top = src_rect.y + opaque.y, o_bottom = o_top + opaque.h;
  for (int r = 0; r < c.h; ++r) {
    const std::uint32_t* s = src_row(src, c.src_x, c.src_y + r);
    std::uint32_t* d = dst_row(dst, c.dst_x, c.dst_y + r);
    const int sy = c.src_y + r;
    if (opaque.w <= 0 || sy < o_top || sy >= o_bottom || o_right <= o_left) {
      blend_row(s, d, c.w);
      continue;
    }
    // Splitting the row changes no pixel, because blend_row also replaces the picture where alpha
    // is 255. That holds only if the rectangle really is opaque throughout.
    blend_row(s, d, o_left);
    std::memcpy(d + o_left, s + o_left, static_cast<std::size_t>(o_right - o_left) * 4);
    blend_row(s + o_right, d + o_right, c.w - o_right);
  }
}

bool blend_tinted_piece(const PixelRows& src, PixelRect src_rect, const PixelRows& dst,
                        std::uint32_t dst_format, int x, int y, const PixelRect& clip,
                        std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  const bool with_alpha = dst_format == SDL_PIXELFORMAT_ARGB8888;
  if (!with_alpha && dst_format != SDL_PIXELFORMAT_RGB888) return false;
  Span c{};
  // Nothing shows, yet the piece is dealt with: false would send the caller on to draw it through
  // SDL.
  if (!cut(src, src_rect, x, y, clip, c)) return true;
  // Each colour: s * tint / 255, times the alpha / 255 unless opaque, plus
  // d * (255 - alpha) / 255; the alpha a + d * (255 - a) / 255 (none
  // without an alpha channel).
  std::uint8_t tinted[3][256];
  // Blue first, so that index ch matches the byte at shift 8 * ch.
  const unsigned mod[3] = {b, g, r};
  for (int ch = 0; ch < 3; ++ch)
    for (unsigned v = 0; v < 256; ++v) tinted[ch][v] = static_cast<std::uint8_t>(v * mod[ch] / 255);
#if defined(__SSE2__)
  // Two pixels to a register of 16-bit lanes; x / 255 rounded down is
  // (x + 1 + x / 256) / 256 for every product of two bytes, and the opaque
  // case needs no test (v * 255 / 255 is v).
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), ff = _mm_set1_epi16(0xFF);
  const __m128i mods = _mm_set_epi16(255, r, g, b, 255, r, g, b);
  // All bits set, then masked with ff, makes the alpha lane's weight 255, so the piece's alpha
  // passes through unscaled.
  const __m128i alpha_lane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  const __m128i keep_lanes =
      with_alpha ? _mm_set1_epi16(-1) : _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
  // For the largest product, 65025 + 1 + 254 = 65280 still fits 16 bits and gives 255; 254 gives 0
  // and 255 gives 1.
  auto div255 = [&](__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
  };
  auto two = [&](__m128i sv, __m128i dv) {
    const __m128i tinted = div255(_mm_mullo_epi16(sv, mods));
    // Copies each pixel's alpha, its fourth lane, over all four of its lanes; the low and high
    // pixel need a shuffle each.
    __m128i a = _mm_shufflelo_epi16(sv, _MM_SHUFFLE(3, 3, 3, 3));
    a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i v =
        div255(_mm_mullo_epi16(tinted, _mm_and_si128(_mm_or_si128(a, alpha_lane), ff)));
    const __m128i kept = div255(_mm_mullo_epi16(dv, _mm_sub_epi16(ff, a)));
    return _mm_and_si128(_mm_add_epi16(v, kept), keep_lanes);
  };
#endif
  for (int row = 0; row < c.h; ++row) {
    const std::uint32_t* sp = src_row(src, c.src_x, c.src_y + row);
    std::uint32_t* dp = dst_row(dst, c.dst_x, c.dst_y + row);
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= c.w; i += 4) {
      const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sp + i));
      const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dp + i));
      const __m128i out =
          _mm_packus_epi16(two(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero)),
                           two(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dp + i), out);
    }
#endif
    for (; i < c.w; ++i) {
      const std::uint32_t s = sp[i], d = dp[i];
      const unsigned a = s >> 24, keep = 255 - a;
      std::uint32_t out = 0;
      for (int ch = 0; ch < 3; ++ch) {
        unsigned v = tinted[ch][(s >> (8 * ch)) & 0xFF];
        if (a < 255) v = v * a / 255;
        // The two parts add up to at most 255, so no channel carries into the next. A black tint
        // at a = 128 over 200 gives 0 + 127 * 200 / 255 = 99.
        out |= (v + keep * ((d >> (8 * ch)) & 0xFF) / 255) << (8 * ch);
      }
      // An opaque picture stays opaque: 128 + 127 * 255 / 255 is 255.
      if (with_alpha) out |= (a + keep * (d >> 24) / 255) << 24;
      dp[i] = out;
    }
  }
  return true;
}

// Unlike the piece blends, this cuts to the picture's own bounds too, so neither `rect` nor `clip`
// has to lie inside it. A fill that is wholly outside returns true, with nothing left to draw.
bool blend_fill(const PixelRows& dst, std::uint32_t dst_format, PixelRect rect,
                const PixelRect& clip, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                std::uint8_t a) {
  const bool with_alpha = dst_format == SDL_PIXELFORMAT_ARGB8888;
  if (!with_alpha && dst_format != SDL_PIXELFORMAT_RGB888) return false;
  const int left = std::max({rect.x, clip.x, 0}), top = std::max({rect.y, clip.y, 0});
  const int right = std::min({rect.x + rect.w, clip.x + clip.w, dst.w});
  const int bottom = std::min({rect.y + rect.h, clip.y + clip.h, dst.h});
  if (right <= left || bottom <= top) return true;
  // Each channel becomes d * (255 - a) / 255 + c * a / 255, both divisions
  // rounded down; the same for every pixel, so looked up.
  const unsigned inva = 255u - a;
  auto mul = [](unsigned x, unsigned y) { return x * y / 255u; };
  std::uint8_t table[4][256];
  // Blue, green, red, alpha, in byte order. For c = 200 and a = 128 the added part is 100; over d
  // = 50 the kept part is 127 * 50 / 255 = 24, making 124.
  const unsigned add[4] = {mul(b, a), mul(g, a), mul(r, a), a};
  for (int c = 0; c < 4; ++c)
    for (unsigned v = 0; v < 256; ++v)
      table[c][v] = static_cast<std::uint8_t>(mul(inva, v) + add[c]);
#if defined(__SSE2__)
  // Four pixels at a time: x / 255 rounded down is (x + 1 + x / 256) / 256
  // for every product of two bytes. Without alpha the top byte becomes 0.
  const auto top_mul = static_cast<short>(with_alpha ? inva : 0);
  const auto top_add = static_cast<short>(with_alpha ? add[3] : 0);
  const auto m = static_cast<short>(inva);
  // Without an alpha channel the top lane is multiplied by 0 and gets 0 added, and (0 + 1 + 0) /
  // 256 keeps it 0, as the scalar loop leaves it.
  const __m128i mul4 = _mm_set_epi16(top_mul, m, m, m, top_mul, m, m, m);
  const __m128i add4 = _mm_set_epi16(
      top_add, static_cast<short>(add[2]), static_cast<short>(add[1]), static_cast<short>(add[0]),
      top_add, static_cast<short>(add[2]), static_cast<short>(add[1]), static_cast<short>(add[0]));
  const __m128i one = _mm_set1_epi16(1), zero = _mm_setzero_si128();
  auto part = [&](__m128i v) {
    const __m128i x = _mm_mullo_epi16(v, mul4);
    const __m128i q = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    return _mm_add_epi16(q, add4);
  };
#endif
  for (int y = top; y < bottom; ++y) {
    std::uint32_t* p = dst_row(dst, left, y);
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= right - left; x += 4) {
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x));
      const __m128i out =
          _mm_packus_epi16(part(_mm_unpacklo_epi8(d, zero)), part(_mm_unpackhi_epi8(d, zero)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(p + x), out);
    }
#endif
    // The last one to three pixels of a row, or the whole row without SSE2, come from the table.
    for (; x < right - left; ++x) {
      const std::uint32_t d = p[x];
      std::uint32_t out = table[0][d & 0xFF] | (table[1][(d >> 8) & 0xFF] << 8) |
                          (static_cast<std::uint32_t>(table[2][(d >> 16) & 0xFF]) << 16);
      if (with_alpha) out |= static_cast<std::uint32_t>(table[3][d >> 24]) << 24;
      p[x] = out;
    }
  }
  return true;
}

}  // namespace hopland
