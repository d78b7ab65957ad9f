// Pieces the software renderer copies into its picture itself must give the
// picture SDL's own blits give, byte for byte.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "platform/sdl/sdl_direct_blits.hpp"

namespace hopland {
namespace {

// unique_ptr skips its deleter for null, so the empty from of a blended pass needs no care.
struct Free {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, Free>;

// Borrows the surface's own pixels without copying: the surface must outlive the view, and what a
// blit writes through it lands in the surface.
PixelRows rows_of(SDL_Surface* s) {
  return PixelRows{static_cast<std::uint8_t*>(s->pixels), s->pitch, s->w, s->h};
}

// The same size, format and seed give the same bytes, which is how sdl and ours start out equal in
// each test. Opacity climbs from 0 to 255 over 256 pixels and then stays at 255 for 44 more, so a
// full stretch of 300 holds one clear pixel and 45 opaque ones in a row.
SurfacePtr noise(int w, int h, std::uint32_t format, std::uint32_t seed) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
  std::mt19937 rng(seed);
  auto* p = static_cast<std::uint32_t*>(s->pixels);
  for (int i = 0; i < s->pitch / 4 * h; ++i) p[i] = rng();
  // every opacity, clear and opaque among them, in runs and alone
  for (int i = 0; i < w * h; ++i)
    p[i] = (p[i] & 0x00FFFFFFu) | (static_cast<std::uint32_t>(i % 300 < 256 ? i % 300 : 255) << 24);
  return s;
}

// Goes row by row, as the two pitches may differ, and takes the size from a, so b must be at least
// as large. All four bytes of a pixel count, the unused one of an RGB888 screen included.
bool same_pixels(SDL_Surface* a, SDL_Surface* b) {
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<std::uint8_t*>(a->pixels) + y * a->pitch,
                    static_cast<std::uint8_t*>(b->pixels) + y * b->pitch, a->w * 4) != 0)
      return false;
  return true;
}

// x and y say where the piece's top left corner lands on the screen and may be negative; clip is
// in screen pixels too.
struct Case {
  const char* what;
  std::uint32_t screen;
  int x, y;
  PixelRect clip;
};

TEST(DirectBlits, BlendAndCopyGiveSdlsPictureInsideTheClip) {
  const Case cases[] = {
      {"inside, ARGB screen", SDL_PIXELFORMAT_ARGB8888, 5, 7, {0, 0, 64, 48}},
      {"inside, RGB screen", SDL_PIXELFORMAT_RGB888, 9, 3, {0, 0, 64, 48}},
      {"over the left and top edges", SDL_PIXELFORMAT_RGB888, -6, -5, {0, 0, 64, 48}},
      {"cut by a clip", SDL_PIXELFORMAT_ARGB8888, 20, 10, {23, 12, 17, 9}},
      {"wholly outside the clip", SDL_PIXELFORMAT_RGB888, 50, 40, {0, 0, 20, 20}},
  };
  // The page is larger than the piece and the piece starts off its corner, so a mix-up of the
  // page's width or origin with the piece's shows in the picture.
  const SurfacePtr page = noise(61, 33, SDL_PIXELFORMAT_ARGB8888, 7);
  const PixelRect piece{3, 2, 41, 27};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const bool blend : {true, false}) {
      SurfacePtr sdl = noise(64, 48, c.screen, 11), ours = noise(64, 48, c.screen, 11);
      // copy_piece is told no pixel format, so its source must already have the screen's; the page
      // is converted first and SDL copies from that same surface.
      SurfacePtr from =
          blend ? nullptr : SurfacePtr(SDL_ConvertSurfaceFormat(page.get(), c.screen, 0));
      SDL_Surface* src = blend ? page.get() : from.get();
      // Set for the copy as well, because SDL gives surfaces with an alpha channel blending by
      // default.
      SDL_SetSurfaceBlendMode(src, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      const SDL_Rect clip{c.clip.x, c.clip.y, c.clip.w, c.clip.h};
      SDL_SetClipRect(sdl.get(), &clip);
      // SDL writes the clipped rectangle back into dst, so both rectangles are made anew for each
      // pass and the call under test takes c.x and c.y instead.
      SDL_Rect src_rect{piece.x, piece.y, piece.w, piece.h}, dst{c.x, c.y, piece.w, piece.h};
      ASSERT_EQ(SDL_BlitSurface(src, &src_rect, sdl.get(), &dst), 0);
      if (blend)
        blend_piece(rows_of(src), piece, rows_of(ours.get()), c.x, c.y, c.clip);
      else
        copy_piece(rows_of(src), piece, rows_of(ours.get()), c.x, c.y, c.clip);
      EXPECT_TRUE(same_pixels(sdl.get(), ours.get())) << (blend ? "blended" : "copied");
    }
  }
}

TEST(DirectBlits, APiecesOpaquePartCopiedStraightGivesSdlsPicture) {
  const Case cases[] = {
      {"inside", SDL_PIXELFORMAT_RGB888, 5, 7, {0, 0, 64, 48}},
      {"over the left and top edges", SDL_PIXELFORMAT_ARGB8888, -9, -8, {0, 0, 64, 48}},
      {"cut through the opaque part by a clip", SDL_PIXELFORMAT_RGB888, 20, 10, {29, 16, 9, 7}},
  };
  SurfacePtr page = noise(61, 33, SDL_PIXELFORMAT_ARGB8888, 3);
  // opaque counts from the piece's corner, not the page's: its first pixel is (3 + 6, 2 + 4) = (9,
  // 6) on the page. In the last case it covers columns 26 to 48 and rows 14 to 28 of the screen,
  // so the clip, columns 29 to 37 and rows 16 to 22, shows nothing but opaque pixels.
  const PixelRect piece{3, 2, 41, 27}, opaque{6, 4, 23, 15};  // within the piece
  // The caller's word that this part is opaque has to be true, so its alpha is forced to 255 while
  // the colours stay noise.
  for (int y = opaque.y; y < opaque.y + opaque.h; ++y)
    for (int x = opaque.x; x < opaque.x + opaque.w; ++x)
      static_cast<std::uint32_t*>(page->pixels)[(piece.y + y) * page->pitch / 4 + piece.x + x] |=
          0xFF000000u;
  SDL_SetSurfaceBlendMode(page.get(), SDL_BLENDMODE_BLEND);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SurfacePtr sdl = noise(64, 48, c.screen, 11), ours = noise(64, 48, c.screen, 11);
    const SDL_Rect clip{c.clip.x, c.clip.y, c.clip.w, c.clip.h};
    SDL_SetClipRect(sdl.get(), &clip);
    SDL_Rect src_rect{piece.x, piece.y, piece.w, piece.h}, dst{c.x, c.y, piece.w, piece.h};
    ASSERT_EQ(SDL_BlitSurface(page.get(), &src_rect, sdl.get(), &dst), 0);
    // SDL is given no hint and blends the whole piece, so the straight copy must equal a blend at
    // full opacity.
    blend_piece(rows_of(page.get()), piece, rows_of(ours.get()), c.x, c.y, c.clip, opaque);
    EXPECT_TRUE(same_pixels(sdl.get(), ours.get()));
  }
}

TEST(DirectBlits, ATintedPieceGivesSdlsModulatedBlend) {
  // In the last case the piece ends at screen row 21 and the clip at row 22, so one row inside the
  // clip must keep its noise.
  const Case cases[] = {
      {"inside, ARGB screen", SDL_PIXELFORMAT_ARGB8888, 5, 7, {0, 0, 64, 48}},
      {"inside, RGB screen", SDL_PIXELFORMAT_RGB888, 9, 3, {0, 0, 64, 48}},
      {"over the edges, cut by a clip", SDL_PIXELFORMAT_RGB888, -6, -5, {2, 3, 30, 20}},
  };
  const SurfacePtr page = noise(61, 33, SDL_PIXELFORMAT_ARGB8888, 9);
  SDL_SetSurfaceBlendMode(page.get(), SDL_BLENDMODE_BLEND);
  const PixelRect piece{3, 2, 41, 27};
  for (const Case& c : cases)
    for (const SDL_Color tint : {SDL_Color{64, 64, 64, 255}, SDL_Color{0, 0, 0, 255},
                                 SDL_Color{255, 254, 1, 255}, SDL_Color{17, 200, 129, 255}}) {
      SCOPED_TRACE(c.what);
      // Green differs in all four tints, so it is enough to tell which one failed.
      SCOPED_TRACE(static_cast<int>(tint.g));
      SurfacePtr sdl = noise(64, 48, c.screen, 11), ours = noise(64, 48, c.screen, 11);
      const SDL_Rect clip{c.clip.x, c.clip.y, c.clip.w, c.clip.h};
      SDL_SetClipRect(sdl.get(), &clip);
      // The tint stays on the surface until the next call, so it is set before each blit. It
      // leaves the page's bytes alone, which is why blend_tinted_piece gets it as arguments.
      SDL_SetSurfaceColorMod(page.get(), tint.r, tint.g, tint.b);
      SDL_Rect src_rect{piece.x, piece.y, piece.w, piece.h}, dst{c.x, c.y, piece.w, piece.h};
      ASSERT_EQ(SDL_BlitSurface(page.get(), &src_rect, sdl.get(), &dst), 0);
      ASSERT_TRUE(blend_tinted_piece(rows_of(page.get()), piece, rows_of(ours.get()), c.screen, c.x,
                                     c.y, c.clip, tint.r, tint.g, tint.b));
      EXPECT_TRUE(same_pixels(sdl.get(), ours.get()));
    }
  // A screen with red and blue the other way round is turned down with false.
  SurfacePtr other = noise(8, 8, SDL_PIXELFORMAT_BGR888, 1);
  EXPECT_FALSE(blend_tinted_piece(rows_of(page.get()), piece, rows_of(other.get()),
                                  SDL_PIXELFORMAT_BGR888, 0, 0, PixelRect{0, 0, 8, 8}, 1, 2, 3));
}

TEST(DirectBlits, BlendedFillGivesSdlsPicture) {
  for (const std::uint32_t screen : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
    for (const int a : {0, 1, 77, 128, 254, 255}) {
      SCOPED_TRACE(a);
      SurfacePtr sdl = noise(64, 48, screen, 5), ours = noise(64, 48, screen, 5);
      // The fill runs off the screen at the left and past the clip at the bottom: what remains is
      // columns 4 to 36 and rows 10 to 42.
      const SDL_Rect clip{4, 3, 50, 40}, rect{-3, 10, 40, 60};
      SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl.get());
      ASSERT_NE(renderer, nullptr) << SDL_GetError();
      SDL_RenderSetClipRect(renderer, &clip);
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer, 200, 90, 31, static_cast<Uint8>(a));
      ASSERT_EQ(SDL_RenderFillRect(renderer, &rect), 0);
      // The renderer may hold drawing back in a queue, so it is flushed before it goes and before
      // the surface is compared.
      SDL_RenderFlush(renderer);
      SDL_DestroyRenderer(renderer);
      ASSERT_TRUE(blend_fill(rows_of(ours.get()), screen, PixelRect{-3, 10, 40, 60},
                             PixelRect{4, 3, 50, 40}, 200, 90, 31, static_cast<std::uint8_t>(a)));
      EXPECT_TRUE(same_pixels(sdl.get(), ours.get()));
    }
  SurfacePtr other = noise(8, 8, SDL_PIXELFORMAT_ABGR8888, 1);
  EXPECT_FALSE(blend_fill(rows_of(other.get()), SDL_PIXELFORMAT_ABGR8888, PixelRect{0, 0, 8, 8},
                          PixelRect{0, 0, 8, 8}, 1, 2, 3, 4));
}

TEST(DirectBlits, TakenOnlyWhereSdlBlendsTheSameWay) {
  EXPECT_TRUE(direct_blits_match(SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888));
  EXPECT_TRUE(direct_blits_match(SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB8888));
  // Blue-first pairs match here, although blend_tinted_piece and blend_fill refuse the blue-first
  // screens tried above: a match does not promise those two.
  EXPECT_TRUE(direct_blits_match(SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_BGR888));
  EXPECT_FALSE(direct_blits_match(SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_BGR888));
  // Equal formats are not enough: with alpha in the lowest byte the pair is refused.
  EXPECT_FALSE(direct_blits_match(SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_RGBA8888));
  EXPECT_FALSE(direct_blits_match(SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB565));
}

}  // namespace
}  // namespace hopland
