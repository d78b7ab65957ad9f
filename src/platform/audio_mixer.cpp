#include "platform/audio_mixer.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace hopland {
namespace {

constexpr std::size_t kScratchFrames = 1024;

// A whole track; one that will not decode stays silent and is not retried.
std::shared_ptr<const AudioSample> decode_track(const std::filesystem::path& file) {
  try {
    return std::make_shared<const AudioSample>(decode_ogg(read_audio_file(file), file));
  } catch (const AudioLoadError& e) {
    std::cerr << "hopland: " << e.what() << "\n";
    return std::make_shared<const AudioSample>();
  }
}

}  // namespace

AudioMixer::AudioMixer(MixerOptions options) : options_(options) {
  voices_.resize(std::max<std::size_t>(options_.voices, 1));
  scratch_.resize(kScratchFrames * 2);
  set_device_rate(options_.device_rate);
}

AudioMixer::~AudioMixer() {
  std::vector<Decode> decodes;
  {
    std::lock_guard lock(mutex_);
    decodes.swap(decodes_);
  }
  for (auto& d : decodes) d.thread.join();
}

std::vector<std::string> AudioMixer::load_directory(const std::filesystem::path& data_dir) {
  std::vector<std::string> faults;
  for (const auto& file : sound_files(data_dir)) {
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
  sounds_.push_back(Sound{nullptr, file, 1.0, false, SoundGroup::Music});
}

void AudioMixer::add_sample(const std::string& name, AudioSample sample, SoundGroup group) {
  auto pcm = std::make_shared<const AudioSample>(std::move(sample));
  std::shared_ptr<const AudioSample> old;  // freed after the lock is released
  std::lock_guard lock(mutex_);
  auto it = names_.find(name);
  if (it == names_.end()) {
    names_[name] = sounds_.size();
    sounds_.push_back(Sound{std::move(pcm), {}, 1.0, false, group});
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
  options_.device_rate = std::max(rate, 1000);
  fade_frames_ = static_cast<int>(std::lround(options_.stop_fade * options_.device_rate));
}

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
  std::vector<std::shared_ptr<const AudioSample>> dropped;  // freed after unlocking
  std::unique_lock lock(mutex_);
  auto it = names_.find(sound);
  if (it == names_.end()) {
    if (reported_unknown_.insert(sound).second)
      std::cerr << "hopland: no sound named \"" << sound << "\"\n";
    return;
  }
  const std::size_t index = it->second;
  if (!sounds_[index].pcm && options_.decode_music_in_background) {
    if (!sounds_[index].decoding) decode_in_background(index);
    Voice& v = voices_[pick_voice(index)];
    v = Voice{true, index, nullptr, 0.0, loop, next_serial_++, -1};
    return;
  }
  if (!sounds_[index].pcm) {
    // Decode the track without holding the lock, so the device keeps playing.
    const auto file = sounds_[index].ogg_file;
    lock.unlock();
    std::shared_ptr<const AudioSample> pcm = decode_track(file);
    lock.lock();
    if (!sounds_[index].pcm) install_track(index, std::move(pcm), dropped);
  }
  const AudioSample* pcm = sounds_[index].pcm.get();
  if (pcm->frames() == 0) return;
  Voice& v = voices_[pick_voice(index)];
  v = Voice{true, index, pcm, 0.0, loop, next_serial_++, -1};
}

void AudioMixer::install_track(std::size_t index, std::shared_ptr<const AudioSample> pcm,
                               std::vector<std::shared_ptr<const AudioSample>>& dropped) {
  // Tracks are large: only the ones sounding stay decoded.
  for (std::size_t i = 0; i < sounds_.size(); ++i) {
    if (i == index || sounds_[i].ogg_file.empty() || !sounds_[i].pcm) continue;
    const bool in_use = std::any_of(voices_.begin(), voices_.end(),
                                    [&](const Voice& v) { return v.active && v.sound == i; });
    if (!in_use) dropped.push_back(std::move(sounds_[i].pcm));
  }
  sounds_[index].pcm = std::move(pcm);
  const AudioSample* ready = sounds_[index].pcm.get();
  for (Voice& v : voices_)
    if (v.active && v.sound == index && !v.pcm) {
      v.pcm = ready;
      if (ready->frames() == 0) v.active = false;  // a track that would not decode stays silent
    }
}

void AudioMixer::decode_in_background(std::size_t index) {
  // Threads that have finished are joined here, on the game's thread.
  for (auto it = decodes_.begin(); it != decodes_.end();)
    if (it->done->load()) {
      it->thread.join();
      it = decodes_.erase(it);
    } else {
      ++it;
    }
  sounds_[index].decoding = true;
  auto done = std::make_shared<std::atomic<bool>>(false);
  const std::filesystem::path file = sounds_[index].ogg_file;
  std::thread t([this, index, file, done] {
    std::shared_ptr<const AudioSample> pcm = decode_track(file);
    std::vector<std::shared_ptr<const AudioSample>> dropped;  // freed after unlocking
    {
      std::lock_guard lock(mutex_);
      sounds_[index].decoding = false;
      if (!sounds_[index].pcm) install_track(index, std::move(pcm), dropped);
    }
    done->store(true);
  });
  decodes_.push_back(Decode{std::move(t), std::move(done)});
}

bool AudioMixer::is_playing(const std::string& sound) const {
  std::lock_guard lock(mutex_);
  auto it = names_.find(sound);
  if (it == names_.end()) return false;
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) {
    return v.active && v.fade_left < 0 && v.sound == it->second;
  });
}

void AudioMixer::begin_fade(Voice& v) {
  if (!v.active || v.fade_left >= 0) return;
  if (!v.pcm) {  // still waiting for its track: nothing has sounded to fade
    v.active = false;
    return;
  }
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
  if (it == names_.end() || !std::isfinite(pitch)) return;
  sounds_[it->second].pitch = std::clamp(pitch, 0.01, 16.0);
}

void AudioMixer::mix_locked(float* out, std::size_t frames) {
  std::fill(out, out + frames * 2, 0.0f);
  constexpr float kScale = 1.0f / 32768.0f;
  for (Voice& v : voices_) {
    if (!v.active || !v.pcm) continue;
    const AudioSample& s = *v.pcm;
    const std::size_t n = s.frames();
    const std::size_t ch = static_cast<std::size_t>(s.channels);
    // Linear interpolation both resamples to the device and applies the pitch.
    const Sound& sound = sounds_[v.sound];
    const double step = static_cast<double>(s.rate) / options_.device_rate * sound.pitch;
    const float volume = static_cast<float>(group_volumes_[index(sound.group)]);
    for (std::size_t f = 0; f < frames; ++f) {
      if (v.position >= static_cast<double>(n)) {
        if (!v.loop) {
          v.active = false;
          break;
        }
        v.position = std::fmod(v.position, static_cast<double>(n));
      }
      const auto i = static_cast<std::size_t>(v.position);
      const auto frac = static_cast<float>(v.position - static_cast<double>(i));
      // The frame after the last is the first again when looping, else silence.
      const std::size_t j = i + 1 < n ? i + 1 : (v.loop ? 0 : n);
      const float l0 = s.data[i * ch];
      const float l1 = j < n ? s.data[j * ch] : 0.0f;
      float left = l0 + (l1 - l0) * frac, right = left;
      if (ch == 2) {
        const float r0 = s.data[i * ch + 1];
        const float r1 = j < n ? s.data[j * ch + 1] : 0.0f;
        right = r0 + (r1 - r0) * frac;
      }
      float gain = kScale * volume;
      if (v.fade_left >= 0) {
        gain *= static_cast<float>(v.fade_left) / static_cast<float>(std::max(fade_frames_, 1));
        if (--v.fade_left < 0) v.active = false;
      }
      out[2 * f] += left * gain;
      out[2 * f + 1] += right * gain;
      v.position += step;
      if (!v.active) break;
    }
  }
  const auto master = static_cast<float>(master_);
  for (std::size_t k = 0; k < frames * 2; ++k) out[k] = std::clamp(out[k] * master, -1.0f, 1.0f);
}

void AudioMixer::mix(float* out, std::size_t frames) {
  std::lock_guard lock(mutex_);
  mix_locked(out, frames);
}

void AudioMixer::mix(std::int16_t* out, std::size_t frames) {
  std::lock_guard lock(mutex_);
  while (frames > 0) {
    const std::size_t chunk = std::min(frames, kScratchFrames);
    mix_locked(scratch_.data(), chunk);
    for (std::size_t k = 0; k < chunk * 2; ++k)
      out[k] = static_cast<std::int16_t>(std::lround(scratch_[k] * 32767.0f));
    out += chunk * 2;
    frames -= chunk;
  }
}

}  // namespace hopland
