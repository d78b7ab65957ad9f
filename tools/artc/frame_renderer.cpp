/*
 * Draws SVG files in order onto one cairo surface and returns its pixels as an Image. render()
 * asks handle() for each parsed document, which is loaded, checked and cached on first use, then
 * fits it into the viewport under the draw's matrix. The cairo objects are freed by hand, so a
 * drawing fault is passed on only after they are released.
 */
#include "frame_renderer.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstring>
#include <iostream>

#include "art_error.hpp"

namespace hopland::artc {

// The rectangle must lie inside the image; the row copies aren't bounds checked.
Image Image::crop(int x, int y, int w, int h) const {
  Image out{w, h, std::vector<std::uint32_t>(static_cast<size_t>(w) * h)};
  for (int row = 0; row < h; ++row)
    std::memcpy(&out.pixels[static_cast<size_t>(row) * w],
                &pixels[static_cast<size_t>(y + row) * width + x], sizeof(std::uint32_t) * w);
  return out;
}

struct FrameRenderer::Handle {
  RsvgHandle* rsvg = nullptr;
  double width = 0, height = 0;  // the document's own size, 0 when it has none
  ~Handle() {
    if (rsvg) g_object_unref(rsvg);
  }
};

// Defined here because destroying handles_ needs the complete Handle type.
FrameRenderer::FrameRenderer() = default;
FrameRenderer::~FrameRenderer() = default;

FrameRenderer::Handle& FrameRenderer::handle(const SvgDraw& draw) {
  std::string key = draw.svg.string();
  // The stylesheet that hides ids is set on the handle, so each hidden set needs a handle of its
  // own.
  for (const auto& id : draw.hidden) key += "|" + id;
  if (auto it = handles_.find(key); it != handles_.end()) return *it->second;

  // Cached only once it has passed all the checks; a throw on the way frees it.
  auto h = std::make_unique<Handle>();
  GError* error = nullptr;
  h->rsvg = rsvg_handle_new_from_file(draw.svg.c_str(), &error);
  if (!h->rsvg) {
    std::string message = error ? error->message : "unreadable SVG";
    if (error) g_error_free(error);
    throw ArtError(draw.svg, "cannot read SVG: " + message);
  }
  if (!draw.shown.empty() && !rsvg_handle_has_sub(h->rsvg, ("#" + draw.shown).c_str()))
    throw ArtError(draw.svg, "no element with id '" + draw.shown + "'");
  if (!draw.hidden.empty()) {
    // the other frame groups are hidden; everything outside them stays drawn
    std::string css;
    // For ids a and b this gives "#a, #b { display: none !important; }", which also beats a
    // display set inline.
    for (const auto& id : draw.hidden) css += (css.empty() ? "#" : ", #") + id;
    css += " { display: none !important; }";
    if (!rsvg_handle_set_stylesheet(h->rsvg, reinterpret_cast<const guint8*>(css.data()),
                                    css.size(), &error)) {
      std::string message = error ? error->message : "stylesheet refused";
      if (error) g_error_free(error);
      throw ArtError(draw.svg, "cannot hide frame groups: " + message);
    }
  }
  gdouble w = 0, hgt = 0;
  if (rsvg_handle_get_intrinsic_size_in_pixels(h->rsvg, &w, &hgt)) {
    h->width = w;
    h->height = hgt;
  } else {
    // No size in pixels, as when width and height are percentages; the viewBox stands in.
    gboolean has_w, has_h, has_vb;
    RsvgLength lw, lh;
    RsvgRectangle vb;
    rsvg_handle_get_intrinsic_dimensions(h->rsvg, &has_w, &lw, &has_h, &lh, &has_vb, &vb);
    if (has_vb) {
      h->width = vb.width;
      h->height = vb.height;
    }
  }
  if (h->width <= 0 || h->height <= 0)
    throw ArtError(draw.svg, "the SVG has neither a viewBox nor a width and height");
  // The map holds pointers, so the reference outlasts later insertions.
  return *handles_.emplace(key, std::move(h)).first->second;
}

Image FrameRenderer::render(const FrameJob& job, int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  std::string fault;
  std::filesystem::path fault_file;
  try {
    for (const auto& draw : job.draws) {
      Handle& h = handle(draw);
      const double view_w = draw.view_width > 0 ? draw.view_width : width;
      const double view_h = draw.view_height > 0 ? draw.view_height : height;
      // insert() succeeds once per path, so a file shared by many frames warns a single time.
      if ((h.width != view_w || h.height != view_h) && size_warned_.insert(draw.svg).second)
        std::cerr << "warning: " << draw.svg.string() << ": SVG size " << h.width << "x" << h.height
                  << " differs from the frame size " << view_w << "x" << view_h
                  << "; it is scaled to fit\n";
      const auto& t = draw.transform;
      cairo_matrix_t m{t.xx, t.yx, t.xy, t.yy, t.x0, t.y0};
      cairo_save(cr);
      cairo_set_matrix(cr, &m);
      RsvgRectangle viewport{0, 0, view_w, view_h};
      GError* error = nullptr;
      if (!rsvg_handle_render_document(h.rsvg, cr, &viewport, &error)) {
        // Kept rather than thrown here, so that the surface and context are released below first.
        fault = error ? error->message : "render failed";
        fault_file = draw.svg;
        if (error) g_error_free(error);
        cairo_restore(cr);
        break;
      }
      cairo_restore(cr);
    }
  } catch (...) {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    throw;
  }
  cairo_surface_flush(surface);
  Image image{width, height, std::vector<std::uint32_t>(static_cast<size_t>(width) * height)};
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // Rows are copied singly because cairo's stride may be wider than the row, while Image has no
  // padding.
  for (int y = 0; y < height; ++y)
    std::memcpy(&image.pixels[static_cast<size_t>(y) * width],
                data + static_cast<size_t>(y) * stride, sizeof(std::uint32_t) * width);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  if (!fault.empty()) throw ArtError(fault_file, "cannot render SVG: " + fault);
  return image;
}

}  // namespace hopland::artc
