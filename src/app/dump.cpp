/*
 * Builds the JSON snapshot from the outside in: process-wide state and volumes first, then the
 * room, its view and its instances, and last the caller's sounds and calls and the game's errors.
 * Instances report their own named fields through a visitor, which receives references to live
 * values but only copies them out.
 */
#include "app/dump.hpp"

#include "app/global_state_dump.hpp"
#include "platform/audio.hpp"
#include "platform/game.hpp"
#include "platform/room.hpp"

namespace hopland {

namespace {

class JsonFields final : public FieldVisitor {
 public:
  explicit JsonFields(nlohmann::json& out) : out_(out) {}
  void field(std::string_view name, double& v) override { out_[std::string(name)] = v; }
  void field(std::string_view name, std::string& v) override { out_[std::string(name)] = v; }

 private:
  nlohmann::json& out_;
};

// Whether the type is one of a comma-separated list of names.
bool listed(std::string_view type, std::string_view list) {
  // For the list "Coin,Player" and the type Player, the first pass compares Coin and drops five
  // characters, and the second compares the rest. The break matters: npos + 1 wraps to 0, which
  // would remove nothing and loop for good. Spaces are not trimmed.
  while (!list.empty()) {
    const auto comma = list.find(',');
    if (list.substr(0, comma) == type) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

}  // namespace

nlohmann::json dump_frame(const Game& game, const std::vector<std::string>& sounds,
                          const std::vector<std::string>& calls, const std::string* only) {
  nlohmann::json d;
  d["frame"] = game.frame_number();
  append_global_state(d);
  const Audio& audio = game.audio();
  d["audio"] = {{"master", audio.master_volume()},
                {"music", audio.group_volume(SoundGroup::Music)},
                {"effects", audio.group_volume(SoundGroup::Effects)}};
  // With no room the dump ends here, without instances, sounds, calls or errors, so a reader must
  // not count on those keys.
  if (!game.has_room()) return d;
  const Room& room = game.room();
  d["room"] = room.name();
  d["view"] = {{"x", room.view.x}, {"y", room.view.y},           {"w", room.view.w},
               {"h", room.view.h}, {"port_w", room.view.port_w}, {"port_h", room.view.port_h}};
  d["drawn"] = game.frame().drawn;
  nlohmann::json list = nlohmann::json::array();
  for (Instance* inst : room.everything()) {
    if (inst->type_name() == "Solid" || inst->type_name() == "OneWay")
      continue;  // terrain is static
    if (only && !listed(inst->type_name(), *only)) continue;
    nlohmann::json j;
    j["id"] = inst->id();
    j["type"] = inst->type_name();
    j["x"] = inst->x;
    j["y"] = inst->y;
    j["active"] = inst->active();
    j["visible"] = inst->visible;
    j["depth"] = inst->depth;
    j["sprite"] = inst->sprite == kNoSprite ? "" : game.sprites().get(inst->sprite).name;
    j["frame"] = inst->frame;
    j["xscale"] = inst->xscale;
    j["yscale"] = inst->yscale;
    // Starts as an object so that an instance reporting no fields gives {} and not null.
    nlohmann::json fields = nlohmann::json::object();
    JsonFields visitor(fields);
    inst->fields(visitor);
    j["fields"] = fields;
    list.push_back(std::move(j));
  }
  d["instances"] = std::move(list);
  d["sounds"] = sounds;
  d["calls"] = calls;
  d["errors"] = game.errors();
  return d;
}

}  // namespace hopland
