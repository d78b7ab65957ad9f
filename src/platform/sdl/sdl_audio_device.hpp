#pragma once
#include <cstdint>
#include <string>

namespace hopland {

class AudioMixer;

// The sound card: an SDL output device whose callback pulls stereo frames
// from the mixer on SDL's audio thread. When no device can be opened the game
// goes on silent: the mixer still takes every command, nobody pulls from it.
class SdlAudioDevice {
 public:
  explicit SdlAudioDevice(AudioMixer& mixer);
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  [[nodiscard]] bool is_open() const { return device_ != 0; }
  [[nodiscard]] int rate() const { return rate_; }
  // Why the device is closed, when it is.
  [[nodiscard]] const std::string& error() const { return error_; }
  // Holds the output while the game is in the background.
  void pause(bool paused);

 private:
  static void callback(void* self, std::uint8_t* stream, int bytes);

  AudioMixer& mixer_;
  std::uint32_t device_ = 0;
  int rate_ = 0;
  bool float_output_ = true;
  bool started_subsystem_ = false;
  std::string error_;
};

}  // namespace hopland
