/*
 * Mixes named effects and streamed tracks into stereo output on a fixed pool of voices. Game-side
 * calls only change sound and voice records under the mutex; the mix calls then walk the active
 * voices under the same mutex, adding each one's resampled frames and moving its position on. A
 * voice refers to its sound by index into a list that only grows, so an index stays valid once
 * handed out. File reading and track checking happen without the mutex held, because the audio
 * thread would wait for it.
 */
#include "platform/audio_mixer.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace hopland {
namespace {

constexpr std::size_t kScratchFrames = 1024;

// An effect's samples in the shape the mixer reads a track's stream.
struct SampleFrames {
  const AudioSample& s;
  [[nodiscard]] std::size_t frames() const { return s.frames(); }
  [[nodiscard]] int rate() const { return s.rate; }
  [[nodiscard]] int channels() const { return s.channels; }
  // Gives null past the last frame; mix_voice counts on this for the silence that follows a sound
  // played once.
  [[nodiscard]] const std::int16_t* frame(std::size_t k) const {
    return k < s.frames() ? s.data.data() + k * static_cast<std::size_t>(s.channels) : nullptr;
  }
};

// A track's stream, opened on the game's thread; null (the fault printed)
// when the file no longer reads.
std::unique_ptr<MusicStream> open_track(const std::filesystem::path& file) {
  try {
    return std::make_unique<MusicStream>(std::make_unique<OggStream>(read_audio_file(file), file));
  } catch (const AudioLoadError& e) {
    std::cerr << "hopland: " << e.what() << "\n";
    return nullptr;
  }
}

}  // namespace

AudioMixer::AudioMixer(MixerOptions options) : options_(options) {
  // At least one voice must exist, since pick_voice returns a slot of this array even when nothing
  // is free.
  voices_.resize(std::max<std::size_t>(options_.voices, 1));
  scratch_.resize(kScratchFrames * 2);
  set_device_rate(options_.device_rate);
}

AudioMixer::~AudioMixer() = default;

std::vector<std::string> AudioMixer::load_directory(const std::filesystem::path& data_dir) {
  return load_files(data_dir, false);
}

std::vector<std::string> AudioMixer::load_arrivals(const std::filesystem::path& data_dir) {
  return load_files(data_dir, true);
}

// One unreadable file doesn't end the loop: its message is kept and the next file is tried. The
// name is the file name without its extension, so with only_new set a track is also skipped when
// an effect already has its name.
std::vector<std::string> AudioMixer::load_files(const std::filesystem::path& data_dir,
                                                bool only_new) {
  std::vector<std::string> faults;
  for (const auto& file : sound_files(data_dir)) {
    if (only_new && has_sound(file.stem().string())) continue;
    try {
      if (file.extension() == ".wav")
        load_wav(file.stem().string(), file);
      else
        load_ogg(file.stem().string(), file);
    } catch (const AudioLoadError& e) {
      faults.push_back(e.what());
    }
  }
  return faults;
}

void AudioMixer::load_wav(const std::string& name, const std::filesystem::path& file) {
  add_sample(name, hopland::load_wav(file));
}

void AudioMixer::load_ogg(const std::string& name, const std::filesystem::path& file) {
  probe_ogg(read_audio_file(file), file);  // a broken track fails at start-up, not mid-game
  std::lock_guard lock(mutex_);
  auto it = names_.find(name);
  if (it != names_.end()) {
    sounds_[it->second].ogg_file = file;
    sounds_[it->second].group = SoundGroup::Music;
    return;  // a voice may still hold the old samples; they go when it ends
  }
  names_[name] = sounds_.size();
  sounds_.push_back(Sound{nullptr, file, 1.0, SoundGroup::Music});
}

void AudioMixer::add_sample(const std::string& name, AudioSample sample, SoundGroup group) {
  auto pcm = std::make_shared<const AudioSample>(std::move(sample));
  std::shared_ptr<const AudioSample> old;  // freed after the lock is released
  std::lock_guard lock(mutex_);
  auto it = names_.find(name);
  if (it == names_.end()) {
    names_[name] = sounds_.size();
    sounds_.push_back(Sound{std::move(pcm), {}, 1.0, group});
    return;
  }
  // Replacing a sound: its voices stop, since they point into the old samples.
  for (auto& v : voices_)
    if (v.active && v.sound == it->second) v.active = false;
  old = std::move(sounds_[it->second].pcm);
  sounds_[it->second].pcm = std::move(pcm);
  sounds_[it->second].ogg_file.clear();
  sounds_[it->second].group = group;
}

bool AudioMixer::has_sound(const std::string& name) const {
  std::lock_guard lock(mutex_);
  return names_.count(name) > 0;
}

void AudioMixer::set_device_rate(int rate) {
  std::lock_guard lock(mutex_);
  // The floor of 1000 keeps the division by the device rate in mix_voice sound even for a rate of
  // zero or less.
  options_.device_rate = std::max(rate, 1000);
  // With the default fade of 0.004 s, 48000 Hz gives 192 frames and 44100 Hz gives 176.
  fade_frames_ = static_cast<int>(std::lround(options_.stop_fade * options_.device_rate));
}

// Finds the slot for a new voice in one pass: the first idle one, else the oldest fading, else the
// oldest of the same sound, else the oldest of all. With every slot busy and serials 4 (coin), 5
// (jump) and 6 (coin, fading), a new jump takes 6; were 6 not fading, it would take 5.
// voices_.size() stands for "none found". The caller must hold the lock.
std::size_t AudioMixer::pick_voice(std::size_t sound) const {
  std::size_t fading = voices_.size(), same = voices_.size(), oldest = 0;
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    const Voice& v = voices_[i];
    if (!v.active) return i;
    if (v.fade_left >= 0 && (fading == voices_.size() || v.serial < voices_[fading].serial))
      fading = i;
    if (v.sound == sound && (same == voices_.size() || v.serial < voices_[same].serial)) same = i;
    if (v.serial < voices_[oldest].serial) oldest = i;
  }
  if (fading < voices_.size()) return fading;  // already on its way out
  if (same < voices_.size()) return same;
  return oldest;
}

void AudioMixer::play(const std::string& sound, bool loop) {
  std::unique_lock lock(mutex_);
  auto it = names_.find(sound);
  if (it == names_.end()) {
    // The set remembers names already reported, so a sound asked for every frame prints a single
    // line.
    if (reported_unknown_.insert(sound).second)
      std::cerr << "hopland: no sound named \"" << sound << "\"\n";
    return;
  }
  // An index is kept, not a reference, because sounds_ may grow and move its elements while the
  // lock is released below.
  const std::size_t index = it->second;
  std::unique_ptr<MusicStream> stream;
  if (!sounds_[index].pcm) {
    // Open the track without holding the lock, so the device keeps playing.
    const auto file = sounds_[index].ogg_file;
    lock.unlock();
    // Each play opens a stream of its own, so two voices of one track keep separate read
    // positions.
    stream = open_track(file);
    lock.lock();
    if (!stream) return;
  } else if (sounds_[index].pcm->frames() == 0) {
    return;
  }
  Voice& v = voices_[pick_voice(index)];
  Voice old = std::move(v);  // its stream is let go after the lock
  v = Voice{true, index, sounds_[index].pcm.get(), std::move(stream),
            0.0,  loop,  next_serial_++,           -1};
  // The unlock has to be explicit: `old` was declared after `lock`, so at the closing brace it
  // would be destroyed first, with the lock still held.
  lock.unlock();
}

bool AudioMixer::is_playing(const std::string& sound) const {
  std::lock_guard lock(mutex_);
  auto it = names_.find(sound);
  if (it == names_.end()) return false;
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) {
    // A fading voice counts as stopped, so right after stop() this is false although the last few
    // milliseconds are still being mixed.
    return v.active && v.fade_left < 0 && v.sound == it->second;
  });
}

// Leaves a fade already running alone; otherwise stopping a sound every frame would keep setting
// it back to full volume. The caller holds the lock.
void AudioMixer::begin_fade(Voice& v) {
  if (!v.active || v.fade_left >= 0) return;
  if (fade_frames_ <= 0)
    v.active = false;
  else
    v.fade_left = fade_frames_;
}

void AudioMixer::stop(const std::string& sound) {
  std::lock_guard lock(mutex_);
  auto it = names_.find(sound);
  if (it == names_.end()) return;
  for (auto& v : voices_)
    if (v.sound == it->second) begin_fade(v);
}

void AudioMixer::stop_all() {
  std::lock_guard lock(mutex_);
  for (auto& v : voices_) begin_fade(v);
}

void AudioMixer::set_master_volume(double volume) {
  std::lock_guard lock(mutex_);
  master_ = std::clamp(volume, 0.0, 1.0);
}

double AudioMixer::master_volume() const {
  std::lock_guard lock(mutex_);
  return master_;
}

void AudioMixer::set_group_volume(SoundGroup group, double volume) {
  // mix_voice reads these volumes on the audio thread, hence the lock; sounding voices follow the
  // change from the next mix.
  std::lock_guard lock(mutex_);
  group_volumes_[index(group)] = std::clamp(volume, 0.0, 1.0);
}

double AudioMixer::group_volume(SoundGroup group) const {
  std::lock_guard lock(mutex_);
  return group_volumes_[index(group)];
}

void AudioMixer::set_pitch(const std::string& sound, double pitch) {
  std::lock_guard lock(mutex_);
  auto it = names_.find(sound);
  // NaN has to be turned away here, since std::clamp would let it through and it would spoil the
  // voice's position.
  if (it == names_.end() || !std::isfinite(pitch)) return;
  // The lower bound keeps the step above zero, so a voice always moves on. mix_voice reads the
  // pitch from the sound, so voices already playing change too.
  sounds_[it->second].pitch = std::clamp(pitch, 0.01, 16.0);
}

// Adds up to `count` frames of one voice to `out`, which must already hold the voices before it.
// The template lets effects and streams share this loop; both offer frames(), rate(), channels()
// and frame().
template <typename Frames>
void AudioMixer::mix_voice(Voice& v, Frames& src, float* out, std::size_t count) {
  constexpr float kScale = 1.0f / 32768.0f;
  const std::size_t n = src.frames();
  const bool stereo = src.channels() == 2;
  // Linear interpolation both resamples to the device and applies the pitch.
  const Sound& sound = sounds_[v.sound];
  // Source frames passed per output frame: a 24000 Hz sound on a 48000 Hz device steps by 0.5, or
  // by 1.0 at pitch 2.
  const double step = static_cast<double>(src.rate()) / options_.device_rate * sound.pitch;
  const float volume = static_cast<float>(group_volumes_[index(sound.group)]);
  for (std::size_t f = 0; f < count; ++f) {
    if (v.position >= static_cast<double>(n)) {
      if (!v.loop) {
        v.active = false;
        break;
      }
      // Keeps the overshoot, so the loop has no jump in time: with 1000 frames, position 1000.3
      // becomes 0.3, not 0.
      v.position = std::fmod(v.position, static_cast<double>(n));
    }
    const auto i = static_cast<std::size_t>(v.position);
    const auto frac = static_cast<float>(v.position - static_cast<double>(i));
    // The frame after the last is the first again when looping, else silence.
    const std::size_t j = i + 1 < n ? i + 1 : (v.loop ? 0 : n);
    float l0 = 0, r0 = 0, l1 = 0, r1 = 0;
    if (const std::int16_t* a =
            src.frame(i)) {  // read before the next frame may move a stream's window
      l0 = a[0];
      r0 = stereo ? a[1] : l0;
    }
    if (const std::int16_t* b = src.frame(j)) {
      l1 = b[0];
      r1 = stereo ? b[1] : l1;
    }
    // At position 2.25, between samples 100 and 200, this gives 125.
    const float left = l0 + (l1 - l0) * frac;
    const float right = r0 + (r1 - r0) * frac;
    float gain = kScale * volume;
    if (v.fade_left >= 0) {
      // With 192 fade frames the gain runs 192/192, 191/192 and so on down to 0; the frame at gain
      // 0 is the one that turns the voice off.
      gain *= static_cast<float>(v.fade_left) / static_cast<float>(std::max(fade_frames_, 1));
      if (--v.fade_left < 0) v.active = false;
    }
    out[2 * f] += left * gain;
    out[2 * f + 1] += right * gain;
    v.position += step;
    if (!v.active) break;
  }
}

void AudioMixer::mix_locked(float* out, std::size_t frames) {
  // The buffer must start silent because voices are added to it, and it stays silent when none is
  // active.
  std::fill(out, out + frames * 2, 0.0f);
  for (Voice& v : voices_) {
    if (!v.active) continue;
    if (v.stream) {
      mix_voice(v, *v.stream, out, frames);
    } else if (v.pcm) {
      SampleFrames samples{*v.pcm};
      mix_voice(v, samples, out, frames);
    }
  }
  const auto master = static_cast<float>(master_);
  // Limits the sum only after the master volume: two voices adding up to 1.5 are cut to 1.0 at
  // full volume but pass whole as 0.75 at half. The caller holds the lock.
  for (std::size_t k = 0; k < frames * 2; ++k) out[k] = std::clamp(out[k] * master, -1.0f, 1.0f);
}

void AudioMixer::mix(float* out, std::size_t frames) {
  std::lock_guard lock(mutex_);
  mix_locked(out, frames);
}

void AudioMixer::mix(std::int16_t* out, std::size_t frames) {
  std::lock_guard lock(mutex_);
  while (frames > 0) {
    // Works through the fixed scratch buffer so that no request makes it grow: 2500 frames go as
    // 1024, 1024 and 452.
    const std::size_t chunk = std::min(frames, kScratchFrames);
    mix_locked(scratch_.data(), chunk);
    for (std::size_t k = 0; k < chunk * 2; ++k)
      out[k] = static_cast<std::int16_t>(std::lround(scratch_[k] * 32767.0f));
    out += chunk * 2;
    frames -= chunk;
  }
}

}  // namespace hopland
