/*
 * Stands in for sound output by keeping books: play() logs a start and adds a voice, and
 * advance_frame() runs the voices down until they end. Pitches are kept by name, apart from the
 * voices, so they outlast a stop.
 */
#include "platform/recording_audio.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio_sample.hpp"

namespace hopland {

RecordingAudio::RecordingAudio(std::map<std::string, int> duration_frames, int default_frames)
    : durations_(std::move(duration_frames)), default_frames_(std::max(default_frames, 1)) {}

std::map<std::string, int> RecordingAudio::durations_from_files(
    const std::filesystem::path& data_dir, double frames_per_second,
    std::vector<std::string>* faults) {
  std::map<std::string, int> frames;
  // Rounds up: at 60 frames per second, 0.51 seconds is 30.6 frames and counts as 31.
  for (const auto& [name, seconds] : read_sound_lengths(data_dir, faults))
    frames[name] = std::max(1, static_cast<int>(std::ceil(seconds * frames_per_second)));
  return frames;
}

// Playing a sound again adds a second voice beside the first; stop() removes both.
void RecordingAudio::play(const std::string& sound, bool loop) {
  started_.push_back({sound, loop, frame_});
  auto it = durations_.find(sound);
  voices_.push_back(
      {sound, loop, static_cast<double>(it != durations_.end() ? it->second : default_frames_)});
}

bool RecordingAudio::is_playing(const std::string& sound) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.name == sound; });
}

void RecordingAudio::stop(const std::string& sound) {
  std::erase_if(voices_, [&](const Voice& v) { return v.name == sound; });
}

void RecordingAudio::stop_all() { voices_.clear(); }

void RecordingAudio::set_pitch(const std::string& sound, double pitch) {
  // A pitch of zero or below would keep a voice from ever running out, so such values are ignored
  // and the old pitch stays.
  if (std::isfinite(pitch) && pitch > 0) pitch_[sound] = pitch;
}

double RecordingAudio::pitch(const std::string& sound) const {
  auto it = pitch_.find(sound);
  return it == pitch_.end() ? 1.0 : it->second;
}

void RecordingAudio::advance_frame() {
  ++frame_;
  // A faster sound (higher pitch) uses up its length sooner, as on a device.
  for (auto& v : voices_)
    if (!v.loop) v.frames_left -= pitch(v.name);
  // The small tolerance absorbs rounding: one frame at pitch 0.1 leaves a tiny remainder after ten
  // steps, and the voice still ends on the tenth.
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.frames_left <= 1e-9; });
}

std::vector<StartedSound> RecordingAudio::take_started() {
  // The swap empties the log, so each start is handed out once.
  std::vector<StartedSound> out;
  out.swap(started_);
  return out;
}

}  // namespace hopland
