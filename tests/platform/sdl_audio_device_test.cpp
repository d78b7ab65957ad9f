/*
 * Runs the audio device against a real mixer, once on SDL's dummy driver and once with a driver
 * name that cannot be opened.
 */
#include "platform/sdl/sdl_audio_device.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio_mixer.hpp"

namespace hopland {
namespace {

TEST(SdlAudioDevice, PullsFromTheMixerOnItsOwnThread) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioMixer mixer;
  mixer.add_sample("blip", AudioSample{8000, 1, std::vector<std::int16_t>(400, 1000)});
  {
    // The inner block ends the device before the mixer it pulls from.
    SdlAudioDevice device(mixer);
    ASSERT_TRUE(device.is_open()) << device.error();
    EXPECT_GE(device.rate(), 8000);
    mixer.play("blip", false);  // 50 ms of sound
    // The wait ends early once the sound is over, and gives up after 400 * 5 ms, about two
    // seconds.
    for (int i = 0; i < 400 && mixer.is_playing("blip"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(mixer.is_playing("blip"));
  }
  unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudioDevice, WithoutADeviceTheGameGoesOnSilent) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  AudioMixer mixer;
  {
    SdlAudioDevice device(mixer);
    EXPECT_FALSE(device.is_open());
    EXPECT_FALSE(device.error().empty());
    device.pause(true);  // harmless when closed
  }
  mixer.add_sample("blip", AudioSample{8000, 1, std::vector<std::int16_t>(400, 1000)});
  mixer.play("blip", true);
  // Nothing pulls from the mixer, yet it still accepts and tracks sounds.
  EXPECT_TRUE(mixer.is_playing("blip"));
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace hopland
