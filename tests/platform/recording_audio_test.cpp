/*
 * Drives RecordingAudio by hand, one advance_frame at a time, and checks its two records: the list
 * of started sounds and which sounds still count as playing. Time moves only through
 * advance_frame, so each expected frame number or duration is a count of those calls. Durations
 * come from the map given to the constructor, from a default, or, in the last test, from the built
 * sound files.
 */
#include "platform/recording_audio.hpp"

#include <gtest/gtest.h>

namespace hopland {
namespace {

// Frames for which the sound counts as playing after it starts.
int frames_playing(RecordingAudio& audio, const std::string& sound) {
  int frames = 0;
  // The limit ends the count for a sound that never stops, such as a loop, which would return
  // 1000.
  while (audio.is_playing(sound) && frames < 1000) {
    audio.advance_frame();
    ++frames;
  }
  return frames;
}

TEST(RecordingAudio, RecordsEveryStartWithItsFrame) {
  RecordingAudio audio;
  audio.play("sfx_jump", false);
  audio.advance_frame();
  audio.advance_frame();
  audio.play("world1", true);
  audio.play("sfx_jump", false);
  // The number is the frame of the start: 0 before any advance, then 2 for both sounds after two
  // advances.
  EXPECT_EQ(audio.take_started(),
            (std::vector<StartedSound>{
                {"sfx_jump", false, 0}, {"world1", true, 2}, {"sfx_jump", false, 2}}));
  EXPECT_TRUE(audio.take_started().empty());  // taken means cleared
  audio.play("sfx_coin", false);
  // Taking the list clears the starts but not the frame counter, so this one is still at frame 2.
  EXPECT_EQ(audio.take_started(), (std::vector<StartedSound>{{"sfx_coin", false, 2}}));
}

TEST(RecordingAudio, OneShotPlaysForItsDuration) {
  RecordingAudio audio({{"sfx_coin", 14}});
  audio.play("sfx_coin", false);
  EXPECT_EQ(frames_playing(audio, "sfx_coin"), 14);
  audio.play("sfx_other", false);
  // A sound missing from the duration map plays for the default length.
  EXPECT_EQ(frames_playing(audio, "sfx_other"), RecordingAudio::kDefaultFrames);
}

TEST(RecordingAudio, PitchShortensOneShotsAlreadyPlaying) {
  RecordingAudio audio({{"sfx_coin", 20}});
  // The pitch is set before the sound starts and still applies: 20 frames at double speed last 10.
  audio.set_pitch("sfx_coin", 2.0);
  audio.play("sfx_coin", false);
  EXPECT_EQ(frames_playing(audio, "sfx_coin"), 10);
  audio.set_pitch("sfx_coin", 1.0);
  audio.play("sfx_coin", false);
  for (int i = 0; i < 10; ++i) audio.advance_frame();
  audio.set_pitch("sfx_coin", 2.0);  // the last 10 frames of sound go by in 5
  EXPECT_EQ(frames_playing(audio, "sfx_coin"), 5);
}

TEST(RecordingAudio, LoopPlaysUntilStopped) {
  RecordingAudio audio({{"world1", 5}});
  audio.play("world1", true);
  audio.play("sfx_jump", false);
  // 100 frames are far past the 5 given for world1, so only looping can keep it playing.
  for (int i = 0; i < 100; ++i) audio.advance_frame();
  EXPECT_TRUE(audio.is_playing("world1"));
  EXPECT_FALSE(audio.is_playing("sfx_jump"));
  audio.stop("world1");
  EXPECT_FALSE(audio.is_playing("world1"));
  audio.play("world1", true);
  audio.play("sfx_jump", false);
  audio.stop_all();
  EXPECT_FALSE(audio.is_playing("world1"));
  EXPECT_FALSE(audio.is_playing("sfx_jump"));
}

TEST(RecordingAudio, StoppingOneSoundLeavesTheOthers) {
  RecordingAudio audio;
  audio.play("a", true);
  audio.play("b", true);
  audio.stop("a");
  EXPECT_FALSE(audio.is_playing("a"));
  EXPECT_TRUE(audio.is_playing("b"));
  audio.set_master_volume(0);
  EXPECT_EQ(audio.master_volume(), 0.0);
}

TEST(RecordingAudio, DurationsComeFromTheBuiltFiles) {
  const auto frames = RecordingAudio::durations_from_files(HOPLAND_DEFAULT_DATA_DIR, 60);
  ASSERT_TRUE(frames.count("sfx_coin"));
  EXPECT_GE(frames.at("sfx_coin"), 12);  // about 0.22 s
  EXPECT_LE(frames.at("sfx_coin"), 15);
  ASSERT_TRUE(frames.count("world1"));
  // At 60 frames a second this is 2700 frames, a track of at least 45 seconds.
  EXPECT_GE(frames.at("world1"), 45 * 60);
}

}  // namespace
}  // namespace hopland
