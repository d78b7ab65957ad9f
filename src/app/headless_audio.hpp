#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/recording_audio.hpp"

namespace hopland {

// Sound for the headless runner and tests: plays nothing, but each built
// sound counts as playing for its real length, and every start is kept for
// the dump by name.
class HeadlessAudio final : public Audio {
 public:
  // A sound file that cannot be read is that one sound missing; its fault is
  // kept in load_faults().
  explicit HeadlessAudio(const std::filesystem::path& data_dir)
      : recorder_(data_dir.empty() ? std::map<std::string, int>{}
                                   : RecordingAudio::durations_from_files(data_dir, 60, &faults_)) {
  }
  [[nodiscard]] const std::vector<std::string>& load_faults() const { return faults_; }
  void play(const std::string& sound, bool loop) override { recorder_.play(sound, loop); }
  [[nodiscard]] bool is_playing(const std::string& sound) const override {
    return recorder_.is_playing(sound);
  }
  void stop(const std::string& sound) override { recorder_.stop(sound); }
  void stop_all() override { recorder_.stop_all(); }
  void set_master_volume(double v) override { recorder_.set_master_volume(v); }
  [[nodiscard]] double master_volume() const override { return recorder_.master_volume(); }
  void set_pitch(const std::string& sound, double pitch) override {
    recorder_.set_pitch(sound, pitch);
  }
  [[nodiscard]] double pitch(const std::string& sound) const { return recorder_.pitch(sound); }
  void advance_frame() override { recorder_.advance_frame(); }
  // The names of the sounds started since the last call.
  std::vector<std::string> take_started() {
    std::vector<std::string> names;
    for (auto& s : recorder_.take_started()) names.push_back(std::move(s.name));
    return names;
  }

 private:
  std::vector<std::string> faults_;  // before the recorder: filled while it is made
  RecordingAudio recorder_;
};

}  // namespace hopland
