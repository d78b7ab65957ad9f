#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/audio.hpp"
#include "platform/audio_sample.hpp"
#include "platform/music_stream.hpp"

namespace hopland {

struct MixerOptions {
  int device_rate = 48000;
  std::size_t voices = 32;  // fixed; a new sound steals when all are busy
  // A stopped voice fades over this many seconds instead of stopping dead,
  // so stopping a sound and restarting it (the coin) does not click.
  double stop_fade = 0.004;
};

// The game's sound: named samples played on a fixed set of voices and mixed
// into the device's stereo buffer. The game calls the Audio side from its own
// thread; the device calls mix() from its audio thread. Both take one lock;
// mix() never allocates and never touches the disk.
class AudioMixer final : public Audio {
 public:
  explicit AudioMixer(MixerOptions options = {});
  ~AudioMixer() override;

  // Loads every sound/<name>.wav and music/<name>.ogg under the data folder.
  // Sounds are decoded now; music is checked now and streamed when played:
  // each playing track holds its compressed bytes and a small window of
  // decoded frames, decoded on the audio thread as it plays. A file that
  // cannot be read is that one sound missing: its fault,
  // naming the file, comes back with the others'.
  [[nodiscard]] std::vector<std::string> load_directory(const std::filesystem::path& data_dir);
  // The same for the files that came since (a browser's page gets each
  // world's music after the game has started): a name already known is
  // left as it is, so nothing playing stops.
  [[nodiscard]] std::vector<std::string> load_arrivals(const std::filesystem::path& data_dir);
  void load_wav(const std::string& name, const std::filesystem::path& file);
  void load_ogg(const std::string& name, const std::filesystem::path& file);
  // Music comes from the .ogg tracks; a sample given here is an effect
  // unless said otherwise.
  void add_sample(const std::string& name, AudioSample sample,
                  SoundGroup group = SoundGroup::Effects);
  [[nodiscard]] bool has_sound(const std::string& name) const;

  // The device may settle on another rate than asked for.
  void set_device_rate(int rate);

  // Audio
  void play(const std::string& sound, bool loop) override;
  [[nodiscard]] bool is_playing(const std::string& sound) const override;
  void stop(const std::string& sound) override;
  void stop_all() override;
  void set_master_volume(double volume) override;
  void set_group_volume(SoundGroup group, double volume) override;
  [[nodiscard]] double group_volume(SoundGroup group) const override;
  [[nodiscard]] double master_volume() const override;
  void set_pitch(const std::string& sound, double pitch) override;

  // Device side: writes `frames` interleaved stereo frames.
  void mix(float* out, std::size_t frames);
  void mix(std::int16_t* out, std::size_t frames);

 private:
  struct Sound {
    std::shared_ptr<const AudioSample> pcm;  // an effect, decoded whole
    std::filesystem::path ogg_file;          // a track, streamed from this file
    double pitch = 1.0;
    SoundGroup group = SoundGroup::Effects;
  };
  struct Voice {
    bool active = false;
    std::size_t sound = 0;
    const AudioSample* pcm = nullptr;     // an effect's samples, or
    std::unique_ptr<MusicStream> stream;  // a track's stream (kept until the voice is reused)
    double position = 0;                  // in frames of the sound
    bool loop = false;
    std::uint64_t serial = 0;  // start order, for stealing the oldest
    int fade_left = -1;        // frames left of a stop fade, -1 when not stopping
  };

  std::vector<std::string> load_files(const std::filesystem::path& data_dir, bool only_new);
  std::size_t pick_voice(std::size_t sound) const;
  void begin_fade(Voice& v);
  template <typename Frames>
  void mix_voice(Voice& v, Frames& frames, float* out, std::size_t count);
  void mix_locked(float* out, std::size_t frames);

  MixerOptions options_;
  mutable std::mutex mutex_;
  std::map<std::string, std::size_t> names_;
  std::vector<Sound> sounds_;
  std::vector<Voice> voices_;
  std::vector<float> scratch_;  // for the 16-bit output, sized once
  std::uint64_t next_serial_ = 1;
  double master_ = 1.0;
  std::array<double, 2> group_volumes_{1.0, 1.0};
  int fade_frames_ = 0;
  std::set<std::string> reported_unknown_;
};

}  // namespace hopland
