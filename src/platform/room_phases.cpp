// The frame phases of a room. Each phase visits the instances that existed
// when it began, in creation order; instances created during a phase wait for
// the next one, and removed ones are swept when the phase ends.
#include <algorithm>
#include <cmath>

#include "platform/room.hpp"

namespace hopland {

template <class F>
void Room::run_phase(F&& fn) {
  const std::size_t n = instances_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Instance* inst = instances_[i].get();
    if (!inst->active_ || inst->removed_) continue;
    fn(*inst);
    // the handler may have changed the instance's type: look it up again
    Instance* now = instances_[i].get();
    if (!now->removed_) file(*now);
  }
  sweep();
}

void Room::start() {
  run_phase([](Instance& i) { i.room_start(); });
}

void Room::end() {
  const std::size_t n = instances_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (!instances_[i]->removed_) instances_[i]->room_end();
}

void Room::deliver(const AsyncEvent& event) {
  run_phase([&](Instance& i) { i.async_event(event); });
}

void Room::run_begin_step() {
  run_phase([](Instance& i) { i.begin_step(); });
}

void Room::run_countdowns() {
  run_phase([](Instance& i) {
    for (int c = 0; c < kCountdowns; ++c) {
      int& left = i.countdowns[c];
      if (left < 0) continue;
      // a countdown set to 0 runs out without firing
      if (left == 0) {
        left = -1;
        continue;
      }
      if (--left == 0) {
        left = -1;
        i.countdown(c);
        if (i.removed()) return;
      }
    }
  });
}

void Room::run_touches(const Input& input) {
  const auto& pointers = input.pointers();
  if (pointers.empty()) return;
  run_phase([&](Instance& i) {
    for (const Pointer& p : pointers) {
      if (!p.pressed && !p.released) continue;
      double px = p.x, py = p.y;
      if (!i.touch_on_screen) {
        // screen-layer units to room units through the view
        px = view.x + p.x;
        py = view.y + p.y;
      }
      if (!i.box().contains(px, py)) continue;
      if (p.pressed) i.touch_press(p);
      if (p.released && !i.removed()) i.touch_release(p);
      if (i.removed()) return;
    }
  });
}

void Room::run_step() {
  run_phase([](Instance& i) {
    i.xprevious = i.x;
    i.yprevious = i.y;
    i.step();
  });
}

void Room::apply_motion() {
  run_phase([](Instance& i) {
    i.speed_y += i.gravity;
    i.x += i.speed_x;
    i.y += i.speed_y;
  });
}

void Room::run_contacts() {
  run_phase([&](Instance& self) {
    if (!self.contact_kinds) return;
    const Box box = self.box();
    std::vector<Instance*> hits;
    grid_.visit(box, SpatialGrid::kCell / 2, [&](Instance* o) {
      if (o != &self && o->active_ && !o->removed_ && (o->kinds_ & self.contact_kinds) &&
          o->box().overlaps(box))
        hits.push_back(o);
    });
    std::sort(hits.begin(), hits.end(), [](auto* a, auto* b) { return a->id() < b->id(); });
    hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
    for (Instance* o : hits) {
      if (self.removed() || o->removed()) continue;
      self.contact(*o);
    }
  });
}

void Room::run_end_step() {
  run_phase([](Instance& i) { i.end_step(); });
}

void Room::advance_animations() {
  run_phase([](Instance& i) {
    const int n = i.frame_count();
    if (n == 0 || i.frame_speed == 0) return;
    i.frame += i.frame_speed;
    if (i.frame >= n) {
      i.frame -= n * std::floor(i.frame / n);
      i.animation_end();
    } else if (i.frame < 0) {
      i.frame += n * std::ceil(-i.frame / n);
      if (i.frame >= n) i.frame = 0;
      i.animation_end();
    }
  });
}

void Room::update_view() {
  if (view.follow < 0) return;
  for (const auto& inst : instances_) {
    if (inst->type() != view.follow || !inst->active_ || inst->removed_) continue;
    view.x = std::clamp(inst->x - view.w * view.follow_at_x, 0.0, std::max(0.0, width - view.w));
    view.y = std::clamp(inst->y - view.h * view.follow_at_y, 0.0, std::max(0.0, height - view.h));
    return;
  }
}

namespace {
void draw_tiles(const TileLayer& layer, const std::vector<SpriteId>& sprites, const Box& view,
                Canvas& canvas) {
  if (!layer.visible || layer.columns == 0 || layer.tile_w <= 0 || layer.tile_h <= 0) return;
  // the view may stand anywhere (even NaN): only the tiles inside it are drawn
  const int c0 = floor_to_int(view.left / layer.tile_w, 0, layer.columns);
  const int r0 = floor_to_int(view.top / layer.tile_h, 0, layer.rows);
  const int c1 = floor_to_int(view.right / layer.tile_w, -1, layer.columns - 1);
  const int r1 = floor_to_int(view.bottom / layer.tile_h, -1, layer.rows - 1);
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) {
      const std::size_t cell =
          static_cast<std::size_t>(r) * static_cast<std::size_t>(layer.columns) +
          static_cast<std::size_t>(c);
      const int s = layer.sprite_of_cell[cell];
      if (s < 0) continue;
      canvas.sprite(sprites[static_cast<std::size_t>(s)], layer.frame_of_cell[cell],
                    static_cast<double>(c) * layer.tile_w, static_cast<double>(r) * layer.tile_h);
    }
}
}  // namespace

void Room::draw(Frame& frame) {
  frame.view = view.box();
  frame.port_w = view.port_w;
  frame.port_h = view.port_h;
  frame.background = background;
  Canvas room_canvas(frame.room);
  Canvas screen_canvas(frame.screen);

  // Tile layers and instances together, back to front; ties keep layout order.
  struct Item {
    double depth;
    long order;
    const TileLayer* tiles;
    Instance* inst;
  };
  std::vector<Item> items;
  items.reserve(instances_.size() + tile_layers.size());
  long order = 0;
  for (const auto& layer : tile_layers) items.push_back({layer.depth, order++, &layer, nullptr});
  for (const auto& inst : instances_)
    if (inst->active_ && !inst->removed_ && inst->visible)
      items.push_back({inst->depth, order++, nullptr, inst.get()});
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& a, const Item& b) { return a.depth > b.depth; });
  const Box vbox = view.box();
  for (const Item& item : items) {
    if (item.tiles) {
      std::vector<SpriteId> ids;
      for (const auto& n : item.tiles->sprite_names) ids.push_back(game_->sprites().id(n));
      draw_tiles(*item.tiles, ids, vbox, room_canvas);
    } else {
      item.inst->draw(room_canvas);
    }
  }
  // The screen layer is drawn back to front too, so a panel opened later can
  // still lie under a dialog that sits in front of everything.
  std::vector<Instance*> overlay;
  for (const Item& item : items)
    if (item.inst) overlay.push_back(item.inst);
  for (Instance* inst : overlay) inst->draw_screen(screen_canvas);
}

}  // namespace hopland
