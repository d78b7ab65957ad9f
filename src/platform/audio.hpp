#pragma once
#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace hopland {

// The player sets music and effects loud or soft apart; the master volume
// (the mute) stands over both.
enum class SoundGroup { Music, Effects };

// What the game asks of the sound device. Sounds are named by role
// ("sfx_coin", "world1"); the backend maps names to loaded samples.
class Audio {
 public:
  virtual ~Audio() = default;
  // Starts a new voice of the sound; a sound may play on several voices.
  virtual void play(const std::string& sound, bool loop) = 0;
  [[nodiscard]] virtual bool is_playing(const std::string& sound) const = 0;
  virtual void stop(const std::string& sound) = 0;
  virtual void stop_all() = 0;
  virtual void set_master_volume(double volume) = 0;
  [[nodiscard]] virtual double master_volume() const = 0;
  // The group's volume 0..1, for its voices sounding now and later.
  virtual void set_group_volume(SoundGroup group, double volume) {
    groups_[index(group)] = std::clamp(volume, 0.0, 1.0);
  }
  [[nodiscard]] virtual double group_volume(SoundGroup group) const {
    return groups_[index(group)];
  }
  // Playback speed of every voice of the sound, now and later (1 = as made).
  virtual void set_pitch(const std::string& sound, double pitch) = 0;
  // Advances time by one game frame (headless: ends one-shot voices).
  virtual void advance_frame() {}

 protected:
  static std::size_t index(SoundGroup g) { return g == SoundGroup::Music ? 0 : 1; }

 private:
  std::array<double, 2> groups_{1, 1};
};

}  // namespace hopland
