#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/audio.hpp"

namespace hopland {

// Sound for the headless runner: plays nothing, remembers what was started.
class HeadlessAudio final : public Audio {
 public:
  explicit HeadlessAudio(const std::filesystem::path& data_dir) {}
  void play(const std::string& sound, bool loop) override {
    started_.push_back(sound);
    playing_[sound] = loop ? -1 : 30;
  }
  [[nodiscard]] bool is_playing(const std::string& sound) const override {
    return playing_.count(sound) > 0;
  }
  void stop(const std::string& sound) override { playing_.erase(sound); }
  void stop_all() override { playing_.clear(); }
  void set_master_volume(double v) override { volume_ = v; }
  [[nodiscard]] double master_volume() const override { return volume_; }
  void set_pitch(const std::string&, double) override {}
  void advance_frame() override {
    for (auto it = playing_.begin(); it != playing_.end();)
      it = (it->second > 0 && --it->second == 0) ? playing_.erase(it) : std::next(it);
  }
  std::vector<std::string> take_started() {
    std::vector<std::string> out;
    out.swap(started_);
    return out;
  }

 private:
  std::vector<std::string> started_;
  std::map<std::string, int> playing_;
  double volume_ = 1;
};

}  // namespace hopland
