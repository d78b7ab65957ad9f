/*
 * Turns one sheet of sprites into packed PNG pages and a JSON index. Each sprite's frames are
 * rendered, trimmed if asked, and looked up by hash in one list of unique images; from then on
 * sprites hold only indices into that list. The list is packed family by family, each page is
 * filled and written, and the index follows. Rendering faults are gathered over all sprites before
 * the first write, so one run reports them together. The index comes after the pages it names, so
 * a page that can't be written leaves the previous index in place.
 */
#include "atlas_writer.hpp"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "art_error.hpp"
#include "atlas_packer.hpp"
#include "frame_renderer.hpp"

namespace hopland::artc {
namespace {

// Must stay at least 1, since extrude() writes one pixel beyond each side of a frame.
constexpr int kBorder = 1;

// A sprite after rendering, with size, origin and box in trimmed coordinates if it was trimmed.
// source points into the caller's SheetSource, which must outlive it.
struct RenderedSprite {
  const SpriteSource* source = nullptr;
  int width = 0, height = 0;
  double origin_x = 0, origin_y = 0;
  double box[4] = {0, 0, 0, 0};
  std::vector<int> frames;  // indices into the unique images
};

// The smallest rectangle holding every painted pixel of all the frames.
void trim_sprite(std::vector<Image>& frames, RenderedSprite& s) {
  // Start inside out, so the first painted pixel sets all four edges; right and bottom are
  // exclusive. If painted pixels span x = 10 to 19, left is 10, right is 20 and the new width is
  // 10.
  int left = s.width, top = s.height, right = 0, bottom = 0;
  for (const auto& img : frames)
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x)
        if (img.alpha(x, y)) {
          left = std::min(left, x);
          top = std::min(top, y);
          right = std::max(right, x + 1);
          bottom = std::max(bottom, y + 1);
        }
  if (right <= left) left = top = 0, right = bottom = 1;  // nothing painted: keep one clear pixel
  // All frames are cut by the same rectangle, so one origin and one box still fit them all.
  for (auto& img : frames) img = img.crop(left, top, right - left, bottom - top);
  s.width = right - left;
  s.height = bottom - top;
  // Shift origin and box by the cut so they stay on the same pixels: with left = 10 an origin at x
  // = 32 becomes 22. They aren't clamped and may fall outside the trimmed frame.
  s.origin_x -= left;
  s.origin_y -= top;
  s.box[0] -= left, s.box[2] -= left;
  s.box[1] -= top, s.box[3] -= top;
}

// Copies the outermost ring of pixels one step outwards, so that a filtered
// sample at the edge of a frame sees the frame's own colour.
void extrude(std::uint32_t* page, int stride, const Image& img, int x0, int y0) {
  auto at = [&](int x, int y) -> std::uint32_t& {
    return page[static_cast<size_t>(y) * stride + x];
  };
  // The left and right columns go first; the rows below then run from -1 to width and copy their
  // ends too, which fills the four corners.
  for (int y = 0; y < img.height; ++y) {
    at(x0 - 1, y0 + y) = img.pixels[static_cast<size_t>(y) * img.width];
    at(x0 + img.width, y0 + y) = img.pixels[static_cast<size_t>(y) * img.width + img.width - 1];
  }
  for (int x = -1; x <= img.width; ++x) {
    at(x0 + x, y0 - 1) = at(x0 + x, y0);
    at(x0 + x, y0 + img.height) = at(x0 + x, y0 + img.height - 1);
  }
}

void write_png(const std::filesystem::path& file, const std::vector<std::uint32_t>& pixels, int w,
               int h) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  // Row by row, because cairo's stride may be wider than w pixels.
  for (int y = 0; y < h; ++y)
    std::memcpy(data + static_cast<size_t>(y) * stride, &pixels[static_cast<size_t>(y) * w],
                sizeof(std::uint32_t) * w);
  cairo_surface_mark_dirty(s);
  const auto status = cairo_surface_write_to_png(s, file.c_str());
  cairo_surface_destroy(s);
  if (status != CAIRO_STATUS_SUCCESS)
    throw ArtError(file, std::string("cannot write PNG: ") + cairo_status_to_string(status));
}

// A sprite's family: the first word of its name ("char1" of char1_body_run),
// or its first two where every sprite of the sheet shares the first
// ("backdrop_snow"). A room draws few families of a sheet, and the game
// loads whole pages, so families never share a page.
std::vector<std::string> families_of(const std::vector<RenderedSprite>& sprites) {
  auto words = [](const std::string& name, int n) {
    std::size_t end = 0;
    // Each round moves end to the next underscore: for "char1_body_run" one round stops at 5
    // ("char1") and two at 10 ("char1_body"). A name with too few words is returned whole.
    for (int i = 0; i < n && end != std::string::npos; ++i) end = name.find('_', end ? end + 1 : 0);
    return end == std::string::npos ? name : name.substr(0, end);
  };
  std::vector<std::string> first;
  for (const auto& s : sprites) first.push_back(words(s.source->name, 1));
  const bool one_family =
      std::all_of(first.begin(), first.end(), [&](const auto& f) { return f == first[0]; });
  if (!one_family || sprites.size() < 2) return first;
  std::vector<std::string> two;
  for (const auto& s : sprites) two.push_back(words(s.source->name, 2));
  return two;
}

// Packs each family's frames into pages of their own; a frame two families
// share goes with the first sprite that uses it.
PackResult pack_by_family(const std::vector<RenderedSprite>& sprites,
                          const std::vector<Image>& unique) {
  const std::vector<std::string> families = families_of(sprites);
  std::vector<std::string> order;
  // -1 marks a frame no family has claimed yet; the first claim stands.
  std::vector<int> family_of_frame(unique.size(), -1);
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    auto it = std::find(order.begin(), order.end(), families[i]);
    // Taken before the push_back, which may invalidate the iterator. For a new family it is the
    // old size, the very index the name is about to get.
    const int fam = static_cast<int>(it - order.begin());
    if (it == order.end()) order.push_back(families[i]);
    for (int f : sprites[i].frames)
      if (family_of_frame[static_cast<std::size_t>(f)] < 0)
        family_of_frame[static_cast<std::size_t>(f)] = fam;
  }
  PackResult all;
  all.placements.resize(unique.size());
  for (int fam = 0; fam < static_cast<int>(order.size()); ++fam) {
    std::vector<PackItem> items;
    std::vector<std::size_t> which;
    for (std::size_t f = 0; f < unique.size(); ++f)
      if (family_of_frame[f] == fam) {
        items.push_back({unique[f].width, unique[f].height});
        which.push_back(f);
      }
    // Earlier families may have claimed each of this one's frames.
    if (items.empty()) continue;
    const PackResult part = pack(items, kMaxPageSide, kBorder);
    const int first_page = static_cast<int>(all.pages.size());
    for (std::size_t k = 0; k < which.size(); ++k) {
      // pack() counts pages from 0 for each family, so they are shifted past those already there:
      // after two pages, this family's page 0 becomes page 2.
      Placement p = part.placements[k];
      p.page += first_page;
      all.placements[which[k]] = p;
    }
    all.pages.insert(all.pages.end(), part.pages.begin(), part.pages.end());
  }
  return all;
}

}  // namespace

CompileStats compile_sheet(const SheetSource& sheet, const std::filesystem::path& out_dir,
                           std::vector<std::string>& errors) {
  CompileStats stats;
  FrameRenderer renderer;
  std::vector<Image> unique;
  // Maps a hash to indices into unique; a multimap because different images may share a hash.
  std::multimap<std::size_t, int> by_hash;
  std::vector<RenderedSprite> sprites;
  const auto errors_before = errors.size();

  for (const auto& src : sheet.sprites) {
    try {
      RenderedSprite s{&src,
                       src.width,
                       src.height,
                       src.origin_x,
                       src.origin_y,
                       {src.box[0], src.box[1], src.box[2], src.box[3]},
                       {}};
      // Checked before rendering and on the untrimmed size. pack() relies on it, as it would place
      // an oversized item anyway. With a side of 2048 and a border of 1 the limit is 2046.
      if (src.width + 2 * kBorder > kMaxPageSide || src.height + 2 * kBorder > kMaxPageSide)
        throw ArtError(sheet.dir / "sheet.json",
                       "sprites." + src.name + ".size: larger than an atlas page (" +
                           std::to_string(kMaxPageSide - 2 * kBorder) + " pixels at most)");
      std::vector<Image> frames;
      for (const auto& job : src.frames)
        frames.push_back(renderer.render(job, src.width, src.height));
      if (src.trim) trim_sprite(frames, s);
      for (auto& img : frames) {
        std::size_t hash = std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(img.pixels.data()),
                             img.pixels.size() * sizeof(std::uint32_t)));
        // Mixes in the shape, because the bytes alone can't tell a clear 2x3 image from a clear
        // 3x2 one.
        hash ^= static_cast<std::size_t>(img.width) * 1000003u + img.height;
        int found = -1;
        for (auto [it, end] = by_hash.equal_range(hash); it != end; ++it)
          if (unique[it->second] == img) found = it->second;
        if (found < 0) {
          found = static_cast<int>(unique.size());
          unique.push_back(std::move(img));
          by_hash.emplace(hash, found);
        }
        s.frames.push_back(found);
      }
      stats.frames += static_cast<int>(s.frames.size());
      sprites.push_back(std::move(s));
    } catch (const ArtError& e) {
      errors.emplace_back(std::string(e.what()) + " (in sprite " + src.name + ")");
    }
  }
  if (errors.size() != errors_before) return stats;

  const PackResult packed = pack_by_family(sprites, unique);

  std::filesystem::create_directories(out_dir);
  nlohmann::json pages = nlohmann::json::array();
  for (size_t p = 0; p < packed.pages.size(); ++p) {
    const auto& size = packed.pages[p];
    std::vector<std::uint32_t> pixels(static_cast<size_t>(size.width) * size.height, 0);
    for (size_t i = 0; i < unique.size(); ++i) {
      const auto& place = packed.placements[i];
      if (place.page != static_cast<int>(p)) continue;
      const auto& img = unique[i];
      for (int y = 0; y < img.height; ++y)
        std::memcpy(&pixels[static_cast<size_t>(place.y + y) * size.width + place.x],
                    &img.pixels[static_cast<size_t>(y) * img.width],
                    sizeof(std::uint32_t) * img.width);
      extrude(pixels.data(), size.width, img, place.x, place.y);
    }
    const std::string file = sheet.name + "_" + std::to_string(p) + ".png";
    try {
      write_png(out_dir / file, pixels, size.width, size.height);
    } catch (const ArtError& e) {
      errors.emplace_back(e.what());
      return stats;
    }
    pages.push_back({{"file", file}, {"size", {size.width, size.height}}});
    stats.page_pixels += static_cast<long long>(size.width) * size.height;
  }

  nlohmann::json out_sprites = nlohmann::json::array();
  for (const auto& s : sprites) {
    nlohmann::json frames = nlohmann::json::array();
    for (int f : s.frames) {
      // Frames that share an image get the same page and rect. The rect leaves out the extruded
      // ring.
      const auto& place = packed.placements[f];
      frames.push_back({{"page", pages[place.page]["file"]},
                        {"rect", {place.x, place.y, unique[f].width, unique[f].height}}});
    }
    out_sprites.push_back({{"name", s.source->name},
                           {"size", {s.width, s.height}},
                           {"origin", {s.origin_x, s.origin_y}},
                           {"box", {s.box[0], s.box[1], s.box[2], s.box[3]}},
                           {"frames", frames}});
  }
  // one sprite per line: small diffs, still easy to read
  std::string out = "{\n \"sheet\": " + nlohmann::json(sheet.name).dump() +
                    ",\n \"pages\": " + pages.dump() + ",\n \"sprites\": [";
  for (size_t i = 0; i < out_sprites.size(); ++i)
    out += (i ? ",\n  " : "\n  ") + out_sprites[i].dump();
  out += "\n ]\n}";
  const auto json_file = out_dir / (sheet.name + ".json");
  // Written under another name and renamed into place, so the index isn't seen half written while
  // the text goes out. The inner block closes the stream before the rename.
  const auto tmp = out_dir / (sheet.name + ".json.tmp");
  {
    std::ofstream o(tmp, std::ios::binary);
    o << out << "\n";
    if (!o) {
      errors.emplace_back(tmp.string() + ": cannot write file");
      return stats;
    }
  }
  std::filesystem::rename(tmp, json_file);
  // pages left over from an earlier, larger build of this sheet
  for (size_t p = packed.pages.size();; ++p) {
    const auto stale = out_dir / (sheet.name + "_" + std::to_string(p) + ".png");
    // Pages are numbered from 0 without gaps, so the first missing number ends the search.
    if (!std::filesystem::remove(stale)) break;
  }
  // Set only on success; after a fault these counts stay 0.
  stats.sprites = static_cast<int>(sprites.size());
  stats.unique_frames = static_cast<int>(unique.size());
  stats.pages = static_cast<int>(packed.pages.size());
  return stats;
}

}  // namespace hopland::artc
