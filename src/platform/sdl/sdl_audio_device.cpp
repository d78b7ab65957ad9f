#include "platform/sdl/sdl_audio_device.hpp"

#include <SDL.h>

#include <iostream>

#include "platform/audio_mixer.hpp"

namespace hopland {

SdlAudioDevice::SdlAudioDevice(AudioMixer& mixer) : mixer_(mixer) {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error_ = SDL_GetError();
      std::cerr << "hopland: no audio (" << error_ << "); the game plays silent\n";
      return;
    }
    started_subsystem_ = true;
  }
  // Float at 48 kHz first, then 16-bit at 44.1 kHz; SDL converts whatever
  // the hardware really wants, and tells us the rate it settled on.
  struct Try {
    int rate;
    SDL_AudioFormat format;
  };
  for (const Try t : {Try{48000, AUDIO_F32SYS}, Try{44100, AUDIO_S16SYS}}) {
    SDL_AudioSpec want{};
    want.freq = t.rate;
    want.format = t.format;
    want.channels = 2;
    want.samples = 1024;  // about 21 ms: short enough for a jump to feel instant
    want.callback = &SdlAudioDevice::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID id =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0) {
      error_ = SDL_GetError();
      continue;
    }
    device_ = id;
    rate_ = have.freq;
    float_output_ = have.format == AUDIO_F32SYS;
    mixer_.set_device_rate(rate_);
    SDL_PauseAudioDevice(device_, 0);
    error_.clear();
    return;
  }
  std::cerr << "hopland: no audio device (" << error_ << "); the game plays silent\n";
  if (started_subsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    started_subsystem_ = false;
  }
}

SdlAudioDevice::~SdlAudioDevice() {
  // Closing waits for a callback in progress, so the mixer outlives its last use.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (started_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::pause(bool paused) {
  if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SdlAudioDevice::callback(void* self, std::uint8_t* stream, int bytes) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  if (device->float_output_) {
    device->mixer_.mix(reinterpret_cast<float*>(stream),
                       static_cast<std::size_t>(bytes) / (2 * sizeof(float)));
  } else {
    device->mixer_.mix(reinterpret_cast<std::int16_t*>(stream),
                       static_cast<std::size_t>(bytes) / (2 * sizeof(std::int16_t)));
  }
}

}  // namespace hopland
