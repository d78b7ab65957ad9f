#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/audio.hpp"

namespace hopland {

// A sound the game started, and on which frame.
struct StartedSound {
  std::string name;
  bool loop = false;
  std::int64_t frame = 0;
  bool operator==(const StartedSound&) const = default;
};

// Sound without a device, for the headless runner and tests: it plays
// nothing, but a one-shot counts as playing for as many frames as the sound
// really lasts (at its pitch), and a looping one until it is stopped, so the
// game's "is it still playing" tests behave as with real sound.
class RecordingAudio final : public Audio {
 public:
  static constexpr int kDefaultFrames = 30;

  // Durations in frames by sound name; other sounds last default_frames.
  explicit RecordingAudio(std::map<std::string, int> duration_frames = {},
                          int default_frames = kDefaultFrames);
  // The lengths of the built sound and music files, at the given frame rate.
  // A file that cannot be read is left out, its fault added to `faults`.
  static std::map<std::string, int> durations_from_files(
      const std::filesystem::path& data_dir, double frames_per_second,
      std::vector<std::string>* faults = nullptr);

  void play(const std::string& sound, bool loop) override;
  [[nodiscard]] bool is_playing(const std::string& sound) const override;
  void stop(const std::string& sound) override;
  void stop_all() override;
  void set_master_volume(double volume) override { volume_ = volume; }
  [[nodiscard]] double master_volume() const override { return volume_; }
  void set_pitch(const std::string& sound, double pitch) override;
  void advance_frame() override;

  // The sounds started since the last call, in order; clears the list.
  std::vector<StartedSound> take_started();
  [[nodiscard]] std::int64_t frame() const { return frame_; }
  [[nodiscard]] double pitch(const std::string& sound) const;

 private:
  struct Voice {
    std::string name;
    bool loop = false;
    double frames_left = 0;  // in frames at pitch 1
  };

  std::map<std::string, int> durations_;
  int default_frames_;
  std::map<std::string, double> pitch_;
  std::vector<Voice> voices_;
  std::vector<StartedSound> started_;
  std::int64_t frame_ = 0;
  double volume_ = 1;
};

}  // namespace hopland
