/*
 * Reads compiled sheets back and draws them as labelled rows of frames for viewing. Catalogue
 * loads each index with its pages and owns the surfaces; sprite_rows() and composition_rows() turn
 * its sprites into Rows, each with a cell size and a draw callback; write_rows() spreads the Rows
 * over sheets and calls back once per frame. Frames, callbacks and layers hold plain pointers into
 * the Catalogue, so it must be filled before Rows are made and must outlive them. Faults are added
 * to the error list, and later sheets are still tried.
 */
#include "contact_sheet.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "art_error.hpp"
#include "json_fields.hpp"

namespace hopland::artc {
namespace {

constexpr int kSheetWidth = 2048;
constexpr int kMaxSheetHeight = 4096;
constexpr double kCell = 176;  // frames are shown at most this large
constexpr int kLabel = 22;
constexpr int kGap = 8;

struct Frame {
  cairo_surface_t* page = nullptr;
  int x = 0, y = 0, w = 0, h = 0;
};

struct LoadedSprite {
  std::string name;
  int width = 0, height = 0;
  double origin_x = 0, origin_y = 0, box[4] = {0, 0, 0, 0};
  std::vector<Frame> frames;
};

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

class Catalogue {
 public:
  void load(const std::filesystem::path& file) {
    const auto json = read_json_file(file);
    Fields top(json, file, "");
    // Page names are looked up only within this file, so the map is local.
    std::map<std::string, cairo_surface_t*> pages;
    for (const auto& p : json.at("pages")) {
      const auto name = p.at("file").get<std::string>();
      Surface s(cairo_image_surface_create_from_png((file.parent_path() / name).c_str()));
      // Cairo returns an error surface rather than null on failure, so the status is what tells.
      if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
        throw ArtError(file.parent_path() / name, "cannot read PNG");
      pages[name] = s.get();
      surfaces_.push_back(std::move(s));
    }
    auto& list = sheets_[top.string("sheet")];
    for (const auto& s : json.at("sprites")) {
      LoadedSprite sprite;
      sprite.name = s.at("name").get<std::string>();
      sprite.width = s.at("size")[0].get<int>();
      sprite.height = s.at("size")[1].get<int>();
      sprite.origin_x = s.at("origin")[0].get<double>();
      sprite.origin_y = s.at("origin")[1].get<double>();
      for (int i = 0; i < 4; ++i) sprite.box[i] = s.at("box")[i].get<double>();
      for (const auto& f : s.at("frames")) {
        const auto& r = f.at("rect");
        sprite.frames.push_back({pages.at(f.at("page").get<std::string>()), r[0].get<int>(),
                                 r[1].get<int>(), r[2].get<int>(), r[3].get<int>()});
      }
      // For find() the last sprite loaded under a name wins; the sheet's list keeps them all.
      by_name_[sprite.name] = sprite;
      list.push_back(sprite);
    }
  }
  [[nodiscard]] const std::map<std::string, std::vector<LoadedSprite>>& sheets() const {
    return sheets_;
  }
  [[nodiscard]] const LoadedSprite* find(const std::string& name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : &it->second;
  }

 private:
  std::vector<Surface> surfaces_;
  std::map<std::string, std::vector<LoadedSprite>> sheets_;
  std::map<std::string, LoadedSprite> by_name_;
};

// Paints 8 pixel squares as a backdrop that shows up transparency. The clip cuts the last ones: a
// width of 20 draws three squares, 24 pixels, and keeps 20.
void checker(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  for (int j = 0; j * 8 < h; ++j)
    for (int i = 0; i * 8 < w; ++i) {
      const double v = (i + j) % 2 ? 0.86 : 0.95;
      cairo_set_source_rgb(cr, v, v, v);
      cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
      cairo_fill(cr);
    }
  cairo_restore(cr);
}

// Moves the page so that the frame's corner lies at (x, y). The clip is needed because cairo_paint
// would otherwise put the neighbouring frames of the page there too.
void draw_frame(cairo_t* cr, const Frame& f, double x, double y, double scale) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_rectangle(cr, 0, 0, f.w, f.h);
  cairo_clip(cr);
  cairo_set_source_surface(cr, f.page, -f.x, -f.y);
  cairo_paint(cr);
  cairo_restore(cr);
}

void label(cairo_t* cr, double x, double y, const std::string& text) {
  cairo_set_source_rgb(cr, 0.17, 0.11, 0.18);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 15);
  cairo_move_to(cr, x, y + 16);
  cairo_show_text(cr, text.c_str());
}

// One figure per row: a label line, then its frames left to right (wrapping).
struct Row {
  std::string title;
  int frames = 0;
  double cell_w = 0, cell_h = 0, scale = 1;
  std::function<void(cairo_t*, int frame, double x, double y, double scale)> draw;
};

void write_rows(const std::vector<Row>& rows, const std::filesystem::path& out_dir,
                const std::string& stem, std::vector<std::string>& errors) {
  std::vector<std::vector<const Row*>> sheets(1);
  std::vector<int> heights(1, kGap);
  auto row_height = [](const Row& r) {
    // Cells are counted with their gap. At cell_w 176 that is 2040 / 184, so 11 per line; 25
    // frames need 3 lines, and with cell_h 100 the row takes 22 + 3 * 108 + 8 = 354 pixels.
    const int per_line = std::max(1, static_cast<int>((kSheetWidth - kGap) / (r.cell_w + kGap)));
    const int lines = (r.frames + per_line - 1) / per_line;
    return kLabel + lines * static_cast<int>(r.cell_h + kGap) + kGap;
  };
  for (const auto& r : rows) {
    const int h = row_height(r);
    // A row isn't split. One taller than the limit gets a sheet of its own, and the empty check
    // stops a blank sheet before it.
    if (heights.back() + h > kMaxSheetHeight && !sheets.back().empty()) {
      sheets.emplace_back();
      heights.push_back(kGap);
    }
    sheets.back().push_back(&r);
    heights.back() += h;
  }
  for (size_t n = 0; n < sheets.size(); ++n) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSheetWidth, heights[n]));
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    double y = kGap;
    for (const Row* r : sheets[n]) {
      label(cr, kGap, y, r->title);
      double x = kGap, line_y = y + kLabel;
      for (int f = 0; f < r->frames; ++f) {
        if (x + r->cell_w > kSheetWidth) {
          x = kGap;
          line_y += r->cell_h + kGap;
        }
        checker(cr, x, line_y, r->cell_w, r->cell_h);
        r->draw(cr, f, x, line_y, r->scale);
        x += r->cell_w + kGap;
      }
      // The same function that sized the sheet, so drawing stays in step with its height.
      y += row_height(*r);
    }
    cairo_destroy(cr);
    const auto file = out_dir / (stem + "_" + std::to_string(n) + ".png");
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
      errors.push_back(file.string() + ": cannot write PNG");
  }
}

// The clip keeps the marks inside the cell: after trimming, origin and box may lie outside the
// frame.
void marks(cairo_t* cr, const LoadedSprite& s, double x, double y, double scale) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, std::max(8.0, std::ceil(s.width * scale)),
                  std::max(8.0, std::ceil(s.height * scale)));
  cairo_clip(cr);
  cairo_set_line_width(cr, 1);
  cairo_set_source_rgba(cr, 0.2, 0.4, 1, 0.7);
  // The half pixel and the -1 keep the one pixel stroke inside the box: 0 to 16 becomes 0.5 to
  // 15.5, whose stroke covers 0 to 16.
  cairo_rectangle(cr, x + s.box[0] * scale + 0.5, y + s.box[1] * scale + 0.5,
                  (s.box[2] - s.box[0]) * scale - 1, (s.box[3] - s.box[1]) * scale - 1);
  cairo_stroke(cr);
  cairo_set_source_rgba(cr, 1, 0, 0, 0.9);
  const double ox = x + s.origin_x * scale, oy = y + s.origin_y * scale;
  cairo_move_to(cr, ox - 5, oy);
  cairo_line_to(cr, ox + 5, oy);
  cairo_move_to(cr, ox, oy - 5);
  cairo_line_to(cr, ox, oy + 5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

std::vector<Row> sprite_rows(const std::vector<LoadedSprite>& sprites) {
  std::vector<Row> rows;
  for (const auto& s : sprites) {
    Row r;
    r.title = s.name + "  (" + std::to_string(s.frames.size()) + " frame" +
              (s.frames.size() == 1 ? "" : "s") + ", " + std::to_string(s.width) + "x" +
              std::to_string(s.height) + ")";
    r.frames = static_cast<int>(s.frames.size());
    // Shrinks to fit kCell but never enlarges: 352x100 gets scale 0.5 and a 176x50 cell. The
    // minimum of 8 below keeps the cell of a very thin sprite visible.
    r.scale = std::min(1.0, kCell / std::max(s.width, s.height));
    r.cell_w = std::max(8.0, std::ceil(s.width * r.scale));
    r.cell_h = std::max(8.0, std::ceil(s.height * r.scale));
    const LoadedSprite* sp = &s;
    r.draw = [sp](cairo_t* cr, int f, double x, double y, double scale) {
      draw_frame(cr, sp->frames[f], x, y, scale);
      marks(cr, *sp, x, y, scale);
    };
    rows.push_back(std::move(r));
  }
  return rows;
}

std::vector<Row> composition_rows(const Catalogue& cat, const std::filesystem::path& file) {
  const auto json = read_json_file(file);
  Fields top(json, file, "");
  std::vector<Row> rows;
  const auto& list = json.at("compositions");
  for (size_t i = 0; i < list.size(); ++i) {
    Fields c(list[i], file, "compositions[" + std::to_string(i) + "]");
    std::vector<const LoadedSprite*> layers;
    for (const auto& name : c.strings("layers")) {
      const LoadedSprite* s = cat.find(name);
      if (!s) c.fail("layers", "no compiled sprite '" + name + "'");
      layers.push_back(s);
    }
    // the union of the layers' extents around the shared origin
    double left = 0, top_ = 0, right = 0, bottom = 0;
    int frames = 0;
    // Each layer spans -origin to size - origin. The edges start at 0, so the origin itself is
    // always inside. Sizes 30x40 with origin (10, 20) and 8x8 with origin (4, 6) give left -10,
    // right 20, top_ -20, bottom 20.
    for (const auto* s : layers) {
      left = std::min(left, -s->origin_x);
      top_ = std::min(top_, -s->origin_y);
      right = std::max(right, s->width - s->origin_x);
      bottom = std::max(bottom, s->height - s->origin_y);
      frames = std::max(frames, static_cast<int>(s->frames.size()));
    }
    Row r;
    r.title = c.string("title") + "  (" + std::to_string(frames) + " frames)";
    r.frames = frames;
    r.scale = std::min(1.0, kCell / std::max(right - left, bottom - top_));
    // A given scale replaces the fitted one, so kCell no longer limits the cell.
    if (c.has("scale")) r.scale = c.number("scale");
    r.cell_w = std::ceil((right - left) * r.scale);
    r.cell_h = std::ceil((bottom - top_) * r.scale);
    r.draw = [layers, left, top_](cairo_t* cr, int f, double x, double y, double scale) {
      // Shorter layers start over: at f = 5 a layer of 4 frames shows frame 1. In the example
      // above, the second layer is drawn 10 - 4 = 6 right and 20 - 6 = 14 down at scale 1, which
      // puts both origins on one point.
      for (const auto* s : layers)
        draw_frame(cr, s->frames[f % s->frames.size()], x + (-left - s->origin_x) * scale,
                   y + (-top_ - s->origin_y) * scale, scale);
    };
    rows.push_back(std::move(r));
  }
  return rows;
}

}  // namespace

void write_contact_sheets(const std::vector<std::filesystem::path>& compiled,
                          const std::filesystem::path& compositions,
                          const std::filesystem::path& out_dir, std::vector<std::string>& errors) {
  // All sheets are loaded first, because a composition may stack sprites from several.
  Catalogue cat;
  for (const auto& file : compiled) {
    try {
      cat.load(file);
    } catch (const ArtError& e) {
      errors.emplace_back(e.what());
    } catch (const std::exception& e) {
      // Errors from the JSON library don't name the file, so it is put in front; ArtError, caught
      // first, already does.
      errors.push_back(file.string() + ": not a compiled sheet: " + e.what());
    }
  }
  std::filesystem::create_directories(out_dir);
  for (const auto& [sheet, sprites] : cat.sheets())
    write_rows(sprite_rows(sprites), out_dir, sheet, errors);
  // An empty path means there are no compositions to draw.
  if (compositions.empty()) return;
  try {
    write_rows(composition_rows(cat, compositions), out_dir, "compositions", errors);
  } catch (const ArtError& e) {
    errors.emplace_back(e.what());
  } catch (const std::exception& e) {
    errors.push_back(compositions.string() + ": " + e.what());
  }
}

}  // namespace hopland::artc
