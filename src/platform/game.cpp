#include "platform/game.hpp"

#include <iostream>

#include "platform/layout_properties.hpp"
#include "platform/room.hpp"
#include "platform/tiled_loader.hpp"

namespace hopland {

Game::Game(GameSetup setup, TypeRegistry types, SpriteBank sprites, GameServicesBundle services)
    : setup_(std::move(setup)),
      types_(std::move(types)),
      sprites_(std::move(sprites)),
      services_(services),
      random_(setup_.seed) {}

Game::~Game() {
  if (room_) room_->end();
}

std::filesystem::path Game::room_file(const std::string& name) const {
  for (const auto& [room, file] : setup_.room_files)
    if (room == name) return file;
  return setup_.data_dir / "rooms" / (name + ".tmj");
}

void Game::set_room_file(const std::string& name, const std::filesystem::path& file) {
  for (auto& [room, f] : setup_.room_files)
    if (room == name) {
      f = file;
      return;
    }
  setup_.room_files.emplace_back(name, file);
}

std::optional<std::string> Game::next_room_name() const {
  if (!room_) return std::nullopt;
  const auto& order = setup_.room_order;
  for (std::size_t i = 0; i + 1 < order.size(); ++i)
    if (order[i] == room_->name()) return order[i + 1];
  return std::nullopt;
}

void Game::report_error(std::string message) {
  std::cerr << "hopland: " << message << '\n';
  errors_.push_back(std::move(message));
}

bool Game::start_room(const std::string& name) {
  if (!has_arrived(name)) {
    waiting_room_ = name;
    return true;
  }
  return build([&] { return load_tiled_room(room_file(name), name); });
}

bool Game::start_layout(const RoomLayout& layout) {
  return build([&] { return layout; });
}

// Everything about the next room that can fail happens while the current
// room still runs: the layout is read and checked whole and the next room's
// shell is made. Only then does the current room end, so a bad layout leaves
// it running. The new room's objects are made after the old room's end, as
// they may open panels, add touch areas or start tweens of their own.
bool Game::build(const std::function<RoomLayout()>& make_layout) {
  RoomLayout layout;
  std::unique_ptr<Room> next;
  try {
    layout = make_layout();
    validate_layout(layout, types_, sprites_);
    next = std::make_unique<Room>(*this, layout);
  } catch (const std::exception& e) {
    report_error(e.what());
    return false;
  }
  if (room_) room_->end();
  tweens_.clear();
  room_.reset();
  use_buffer_ = false;
  try {
    next->place_objects(layout);
  } catch (const std::exception& e) {
    // A fault the whole-layout check could not see: the old room is gone, so
    // the game stops, and says why.
    report_error(e.what());
    stopped_on_error_ = true;
    quit_ = true;
    return false;
  }
  room_ = std::move(next);
  if (on_room_built) on_room_built(*room_);
  room_->start();
  return true;
}

void Game::goto_room(const std::string& name) {
  if (!pending_room_) pending_room_ = name;
}

void Game::restart_room() {
  if (room_) goto_room(room_->name());
}

void Game::post_event(AsyncEvent event) { events_.push_back(std::move(event)); }

void Game::app_will_enter_background() {
  if (room_) room_->deliver(AsyncEvent{kAppWillEnterBackground});
  for (const auto& hook : background_hooks_) hook();
}

void Game::app_did_enter_foreground() {
  if (room_) room_->deliver(AsyncEvent{kAppDidEnterForeground});
}

void Game::log_call(std::string call) { calls_.push_back(std::move(call)); }

std::vector<std::string> Game::take_calls() {
  std::vector<std::string> out;
  out.swap(calls_);
  return out;
}

int Game::room_speed() const { return room_ ? room_->speed : 60; }

bool Game::has_arrived(const std::string& room) const {
  return !room_arrived_ || room_arrived_(room);
}

void Game::change_room_now() {
  const std::string target = *pending_room_;
  pending_room_.reset();
  if (!has_arrived(target)) {
    waiting_room_ = target;
    return;
  }
  if (!start_room(target) && !room_) {
    stopped_on_error_ = true;
    quit_ = true;
  }
}

// One frame, in the order every object can rely on: answers that arrived
// since the last frame; start-of-frame updates; countdowns; touch handlers;
// the per-frame update; built-in motion; contacts; end-of-frame updates;
// animation; then the room is drawn and the screen layer over it.
void Game::advance_frame() {
  if (waiting_room_ && has_arrived(*waiting_room_)) {
    pending_room_ = std::move(waiting_room_);
    waiting_room_.reset();
    change_room_now();
  }
  if (waiting_room_) {
    wait_a_frame();
    return;
  }
  if (!room_) {
    quit_ = true;
    return;
  }
  std::vector<AsyncEvent> events;
  events.swap(events_);
  for (const AsyncEvent& e : events) room_->deliver(e);

  input_.begin_frame();
  Room& room = *room_;
  room.run_begin_step();
  room.run_countdowns();
  room.run_touches(input_);
  room.run_step();
  room.apply_motion();
  room.run_contacts();
  room.run_end_step();
  room.advance_animations();
  tweens_.advance(room, 1000.0 / room.speed);

  const bool room_changed = pending_room_.has_value();
  if (room_changed) change_room_now();
  if (waiting_room_)
    draw_waiting();
  else
    draw();
  services_.audio->advance_frame();
  input_.end_frame();
  ++frame_number_;
  for (const auto& hook : frame_end_hooks_) hook(room_changed);
}

namespace {

bool anything_pressed(const Input& input) {
  if (!input.codes_pressed().empty()) return true;
  for (const Pointer& p : input.pointers())
    if (p.pressed) return true;
  for (int slot = 0; slot < kPadSlots; ++slot)
    for (const Button& b : input.pad(slot).buttons)
      if (b.pressed) return true;
  return false;
}

}  // namespace

// Nothing of the game runs while it waits for a room's data: the frame
// passes with its input and sound, and shows the loading state.
void Game::wait_a_frame() {
  input_.begin_frame();
  if (arrival_retry_ && anything_pressed(input_)) {
    const auto retry = std::move(arrival_retry_);
    arrival_retry_ = nullptr;
    retry();
  }
  draw_waiting();
  services_.audio->advance_frame();
  input_.end_frame();
  ++frame_number_;
}

// A plain screen: the view's size kept from the last room (or the game's
// usual one before any), black, with one line of text in its middle.
void Game::draw_waiting() {
  clear_frame(true, false);
  frame_.background = kBlack;
  if (frame_.port_w <= 0 || frame_.port_h <= 0) {
    frame_.view = Box{0, 0, 1280, 720};
    frame_.port_w = 1280;
    frame_.port_h = 720;
  }
  const double x = frame_.view.width() / 2, y = frame_.view.height() / 2;
  Canvas screen(frame_.screen);
  if (!arrival_retry_) {
    screen.text("font_main", "Loading…", x, y, HAlign::Center, VAlign::Middle);
    return;
  }
  screen.text("font_main", "The connection failed.", x, y - 30, HAlign::Center, VAlign::Middle);
  screen.text("font_main", "Tap or press a key to try again.", x, y + 30, HAlign::Center,
              VAlign::Middle);
}

void Game::clear_frame(bool drawn, bool use_buffer) {
  frame_.number = frame_number_;
  frame_.room.clear();
  frame_.screen.clear();
  frame_.drawn = drawn;
  frame_.use_buffer = use_buffer;
}

void Game::draw() {
  clear_frame(drawing_enabled_, use_buffer_);
  if (!room_) return;
  room_->update_view();
  if (drawing_enabled_)
    room_->draw(frame_);
  else {
    frame_.view = room_->view.box();
    frame_.port_w = room_->view.port_w;
    frame_.port_h = room_->view.port_h;
  }
}

}  // namespace hopland
