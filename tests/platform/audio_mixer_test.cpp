#include "platform/audio_mixer.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

namespace hopland {
namespace {

constexpr float kTolerance = 1e-4f;

AudioSample mono(int rate, std::vector<std::int16_t> data) {
  return AudioSample{rate, 1, std::move(data)};
}

AudioSample constant(int rate, std::size_t frames, std::int16_t value) {
  return mono(rate, std::vector<std::int16_t>(frames, value));
}

// Left channel of `frames` mixed frames.
std::vector<float> mix_left(AudioMixer& mixer, std::size_t frames) {
  std::vector<float> out(frames * 2);
  mixer.mix(out.data(), frames);
  std::vector<float> left(frames);
  for (std::size_t i = 0; i < frames; ++i) left[i] = out[2 * i];
  return left;
}

std::size_t sounding_frames(const std::vector<float>& left) {
  return static_cast<std::size_t>(
      std::count_if(left.begin(), left.end(), [](float v) { return v != 0.0f; }));
}

MixerOptions options(int rate, std::size_t voices = 8, double fade = 0.0) {
  MixerOptions o;
  o.device_rate = rate;
  o.voices = voices;
  o.stop_fade = fade;
  return o;
}

struct LengthCase {
  int sample_rate;
  int device_rate;
  double pitch;
  std::size_t expected_frames;
};

void PrintTo(const LengthCase& c, std::ostream* os) {
  *os << c.sample_rate << " Hz at " << c.device_rate << " Hz, pitch " << c.pitch;
}

class OneShotLength : public ::testing::TestWithParam<LengthCase> {};

// 1000 frames of sound last 1000 / step device frames, step being the rate
// ratio times the pitch.
TEST_P(OneShotLength, FollowsRateAndPitch) {
  const auto c = GetParam();
  AudioMixer mixer(options(c.device_rate));
  mixer.add_sample("beep", constant(c.sample_rate, 1000, 8000));
  mixer.set_pitch("beep", c.pitch);
  mixer.play("beep", false);
  const auto left = mix_left(mixer, 6000);
  EXPECT_NEAR(static_cast<double>(sounding_frames(left)), static_cast<double>(c.expected_frames),
              1.0);
  EXPECT_FALSE(mixer.is_playing("beep"));
}

INSTANTIATE_TEST_SUITE_P(Mixer, OneShotLength,
                         ::testing::Values(LengthCase{8000, 8000, 1.0, 1000},
                                           LengthCase{8000, 8000, 2.0, 500},
                                           LengthCase{8000, 8000, 0.5, 2000},
                                           LengthCase{22050, 44100, 1.0, 2000},
                                           LengthCase{22050, 44100, 2.0, 1000}));

TEST(Mixer, PitchChangesVoicesAlreadyPlaying) {
  AudioMixer mixer(options(8000));
  mixer.add_sample("beep", constant(8000, 1000, 8000));
  mixer.play("beep", false);
  mix_left(mixer, 500);  // half of it at pitch 1
  mixer.set_pitch("beep", 2.0);
  const auto rest = mix_left(mixer, 1000);
  EXPECT_NEAR(static_cast<double>(sounding_frames(rest)), 250.0, 1.0);
}

TEST(Mixer, LoopingVoiceWrapsWithoutAGap) {
  // A ramp 0, 100, ... 9900: played at the sample's own rate, the output is
  // the ramp again and again with no silent frame at the join.
  std::vector<std::int16_t> ramp(100);
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(100 * i + 100);
  AudioMixer mixer(options(8000));
  mixer.add_sample("ramp", mono(8000, ramp));
  mixer.play("ramp", true);
  const auto left = mix_left(mixer, 350);
  for (std::size_t f = 0; f < left.size(); ++f)
    ASSERT_NEAR(left[f], ramp[f % ramp.size()] / 32768.0f, kTolerance) << "frame " << f;
  EXPECT_TRUE(mixer.is_playing("ramp"));
}

TEST(Mixer, LoopJoinInterpolatesFromLastFrameToFirst) {
  // At half speed the frame between the last and the first sample lies
  // halfway between them, as anywhere else in the loop.
  AudioMixer mixer(options(8000));
  mixer.add_sample("two", mono(8000, {1000, 3000}));
  mixer.set_pitch("two", 0.5);
  mixer.play("two", true);
  const auto left = mix_left(mixer, 8);
  const float expected[] = {1000, 2000, 3000, 2000, 1000, 2000, 3000, 2000};
  for (std::size_t f = 0; f < 8; ++f) EXPECT_NEAR(left[f], expected[f] / 32768.0f, kTolerance);
}

TEST(Mixer, StopAllSilencesEverySound) {
  AudioMixer mixer(options(8000, 8, 0.004));
  mixer.add_sample("music", constant(8000, 400, 6000));
  mixer.add_sample("beep", constant(8000, 4000, 6000));
  mixer.play("music", true);
  mixer.play("beep", false);
  mix_left(mixer, 100);
  mixer.stop_all();
  EXPECT_FALSE(mixer.is_playing("music"));
  EXPECT_FALSE(mixer.is_playing("beep"));
  const auto left = mix_left(mixer, 200);
  // A 4 ms fade (32 frames), falling from where the sound was, then silence.
  EXPECT_NEAR(left[0], 12000 / 32768.0f, kTolerance);
  for (std::size_t f = 1; f < 32; ++f) EXPECT_LT(left[f], left[f - 1]);
  for (std::size_t f = 32; f < left.size(); ++f) ASSERT_EQ(left[f], 0.0f) << "frame " << f;
}

TEST(Mixer, StopEndsOnlyThatSound) {
  AudioMixer mixer(options(8000));
  mixer.add_sample("a", constant(8000, 400, 6000));
  mixer.add_sample("b", constant(8000, 400, 6000));
  mixer.play("a", true);
  mixer.play("b", true);
  mixer.stop("a");
  EXPECT_FALSE(mixer.is_playing("a"));
  EXPECT_TRUE(mixer.is_playing("b"));
}

TEST(Mixer, MasterVolumeZeroOutputsZeros) {
  AudioMixer mixer(options(8000));
  mixer.add_sample("loud", constant(8000, 400, 30000));
  mixer.play("loud", true);
  mixer.set_master_volume(0.0);
  EXPECT_EQ(mixer.master_volume(), 0.0);
  std::vector<float> f(512, 1.0f);
  mixer.mix(f.data(), 256);
  EXPECT_TRUE(std::all_of(f.begin(), f.end(), [](float v) { return v == 0.0f; }));
  std::vector<std::int16_t> s(6000, 7);  // more than one scratch chunk
  mixer.mix(s.data(), 3000);
  EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](std::int16_t v) { return v == 0; }));
  EXPECT_TRUE(mixer.is_playing("loud"));  // muted, not stopped
}

TEST(Mixer, MusicAndEffectsVolumesScaleTheirOwnVoicesUnderTheMaster) {
  AudioMixer mixer(options(8000));
  mixer.add_sample("track", constant(8000, 400, 8000), SoundGroup::Music);
  mixer.add_sample("coin", constant(8000, 400, 4000));
  mixer.play("track", true);
  mixer.play("coin", true);
  mixer.set_group_volume(SoundGroup::Music, 0.5);
  mixer.set_group_volume(SoundGroup::Effects, 0.25);
  std::vector<float> out(8);
  mixer.mix(out.data(), 4);
  EXPECT_NEAR(out[0], (8000 * 0.5 + 4000 * 0.25) / 32768.0, kTolerance);
  mixer.set_group_volume(SoundGroup::Music, 0);
  mixer.mix(out.data(), 4);
  EXPECT_NEAR(out[0], 4000 * 0.25 / 32768.0, kTolerance);
  mixer.set_master_volume(0);  // the mute silences both whatever their volumes
  mixer.set_group_volume(SoundGroup::Music, 1);
  mixer.mix(out.data(), 4);
  EXPECT_EQ(out[0], 0.0f);
}

TEST(Mixer, MixClampsAndScalesIntoSixteenBits) {
  AudioMixer mixer(options(8000));
  mixer.add_sample("loud", constant(8000, 400, 30000));
  mixer.play("loud", true);
  mixer.play("loud", true);  // two voices sum past full scale
  std::vector<std::int16_t> s(20);
  mixer.mix(s.data(), 10);
  EXPECT_EQ(s[0], 32767);
  mixer.set_master_volume(0.25);
  mixer.mix(s.data(), 10);
  EXPECT_NEAR(s[0], 32767 * 0.25 * 60000 / 32768.0, 2);
}

TEST(Mixer, StereoSamplesKeepTheirSides) {
  AudioMixer mixer(options(8000));
  mixer.add_sample("wide", AudioSample{8000, 2, {4000, -4000, 4000, -4000}});
  mixer.play("wide", true);
  std::vector<float> out(8);
  mixer.mix(out.data(), 4);
  for (int f = 0; f < 4; ++f) {
    EXPECT_NEAR(out[2 * f], 4000 / 32768.0f, kTolerance);
    EXPECT_NEAR(out[2 * f + 1], -4000 / 32768.0f, kTolerance);
  }
}

TEST(Mixer, FullVoicesStealTheOldestOfTheSameSoundFirst) {
  std::vector<std::int16_t> ramp(1000);
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(10 * i);
  AudioMixer mixer(options(8000, 2));
  mixer.add_sample("a", mono(8000, ramp));
  mixer.add_sample("b", constant(8000, 1000, 1000));
  mixer.add_sample("c", constant(8000, 1000, 2000));
  mixer.play("a", true);
  mixer.play("b", true);
  mix_left(mixer, 500);   // the first "a" is at frame 500 of its ramp
  mixer.play("a", true);  // both voices busy: the old "a" gives way, "b" plays on
  EXPECT_TRUE(mixer.is_playing("a"));
  EXPECT_TRUE(mixer.is_playing("b"));
  EXPECT_NEAR(mix_left(mixer, 1)[0], (0 + 1000) / 32768.0f, kTolerance);  // new "a" from its start
  mixer.play("c", true);  // no "c" to steal: the oldest voice ("b") goes
  EXPECT_FALSE(mixer.is_playing("b"));
  EXPECT_TRUE(mixer.is_playing("a"));
  EXPECT_TRUE(mixer.is_playing("c"));
}

TEST(Mixer, UnknownSoundIsIgnored) {
  AudioMixer mixer(options(8000));
  mixer.play("nothing", false);
  EXPECT_FALSE(mixer.is_playing("nothing"));
  EXPECT_EQ(sounding_frames(mix_left(mixer, 16)), 0u);
}

// --- files ---

class AudioFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("hopland_audio_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "sound");
    std::filesystem::create_directories(dir_ / "music");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path write(const std::string& relative, const std::string& bytes) {
    const auto path = dir_ / relative;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  std::filesystem::path dir_;
};

std::string le32(std::uint32_t v) {
  return std::string{char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff),
                     char(v >> 24 & 0xff)};
}
std::string le16(std::uint16_t v) { return std::string{char(v & 0xff), char(v >> 8)}; }

std::string wav_bytes(std::uint16_t format, std::uint16_t channels, std::uint16_t bits,
                      const std::string& data) {
  std::string fmt = le16(format) + le16(channels) + le32(22050) +
                    le32(22050 * channels * bits / 8) +
                    le16(static_cast<std::uint16_t>(channels * bits / 8)) + le16(bits);
  std::string body =
      "WAVEfmt " + le32(16) + fmt + "data" + le32(static_cast<std::uint32_t>(data.size())) + data;
  return "RIFF" + le32(static_cast<std::uint32_t>(body.size())) + body;
}

TEST_F(AudioFiles, ReadsSixteenBitWav) {
  const auto file = write(
      "sound/pop.wav", wav_bytes(1, 1, 16, le16(1000) + le16(static_cast<std::uint16_t>(-1000))));
  const AudioSample s = load_wav(file);
  EXPECT_EQ(s.rate, 22050);
  EXPECT_EQ(s.channels, 1);
  EXPECT_EQ(s.data, (std::vector<std::int16_t>{1000, -1000}));
}

struct BadFile {
  const char* name;
  const char* relative;
  std::string bytes;
  const char* fault;  // part of the message
};

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class MalformedAudio : public AudioFiles, public ::testing::WithParamInterface<BadFile> {};

std::string file_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string built_track() {
  return file_bytes(std::filesystem::path(HOPLAND_DEFAULT_DATA_DIR) / "music/menu_loop.ogg");
}

// A broken file beside good ones: only it is missing, in the window's mixer
// and in the lengths the headless runner plays by, and its fault is named.
TEST_P(MalformedAudio, IsTheOneSoundMissing) {
  const auto& c = GetParam();
  const auto bad = write(c.relative, c.bytes);
  write("sound/good.wav", wav_bytes(1, 1, 16, le16(1000) + le16(2000)));
  write("music/good_track.ogg", built_track());
  auto expect_named = [&](const std::vector<std::string>& faults) {
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find(bad.string()), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
  };

  AudioMixer mixer(options(48000));
  expect_named(mixer.load_directory(dir_));
  EXPECT_FALSE(mixer.has_sound(bad.stem().string()));
  EXPECT_TRUE(mixer.has_sound("good"));
  EXPECT_TRUE(mixer.has_sound("good_track"));

  std::vector<std::string> faults;
  const auto lengths = read_sound_lengths(dir_, &faults);
  expect_named(faults);
  EXPECT_FALSE(lengths.count(bad.stem().string()));
  EXPECT_TRUE(lengths.count("good"));
  EXPECT_GT(lengths.at("good_track"), 45);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MalformedAudio,
    ::testing::Values(
        BadFile{"NotRiff", "sound/a.wav", "hello, world", "not a RIFF/WAVE"},
        BadFile{"NoData", "sound/a.wav", "RIFF" + le32(4) + "WAVE", "no fmt chunk"},
        BadFile{"ChunkPastEnd", "sound/a.wav", "RIFF" + le32(20) + "WAVEfmt " + le32(400) + "xx",
                "past the end"},
        BadFile{"Adpcm", "sound/a.wav", wav_bytes(2, 1, 4, "abcd"), "format 2"},
        BadFile{"SixChannels", "sound/a.wav", wav_bytes(1, 6, 16, std::string(24, '\0')),
                "6 channels"},
        BadFile{"GarbageOgg", "music/t.ogg", "OggS but not really a vorbis stream", "Ogg Vorbis"},
        BadFile{"EmptyOgg", "music/t.ogg", "", "Ogg Vorbis"},
        BadFile{"OggCutShort", "music/t.ogg", built_track().substr(0, 194), "Ogg Vorbis"},
        BadFile{"OggHeadersOnly", "music/t.ogg", built_track().substr(0, 4000),
                "holds no samples"}),
    [](const auto& info) { return std::string(info.param.name); });

// A track whose headers read but whose audio is damaged gets past the check
// at start-up; its decode then fails with the file named, never reading past
// the bytes (the mixer keeps such a track silent).
TEST_F(AudioFiles, DamagedOggAudioFailsItsDecodeNamingTheFile) {
  std::string bytes = built_track();
  for (std::size_t i = bytes.size() / 3; i < bytes.size() / 3 + 4000; ++i)
    bytes[i] = static_cast<char>(i * 37);
  const auto file = write("music/damaged.ogg", bytes);
  try {
    decode_ogg(read_audio_file(file), file);
    FAIL() << "decoded";
  } catch (const AudioLoadError& e) {
    EXPECT_NE(std::string(e.what()).find("damaged.ogg: the stream is damaged"), std::string::npos)
        << e.what();
  }
}

TEST_F(AudioFiles, AFolderOrAFifoIsNotReadAsASound) {
  std::filesystem::create_directories(dir_ / "sound/folder.wav");
  ::mkfifo((dir_ / "music/fifo.ogg").c_str(), 0600);
  AudioMixer mixer(options(48000));
  const auto faults = mixer.load_directory(dir_);
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_NE(faults[0].find("folder.wav: is not a regular file"), std::string::npos) << faults[0];
  EXPECT_NE(faults[1].find("fifo.ogg: is not a regular file"), std::string::npos) << faults[1];
}

TEST_F(AudioFiles, MissingFileIsNamed) {
  AudioMixer mixer(options(48000));
  try {
    mixer.load_wav("gone", dir_ / "sound/gone.wav");
    FAIL();
  } catch (const AudioLoadError& e) {
    EXPECT_NE(std::string(e.what()).find("gone.wav"), std::string::npos);
  }
}

// --- the built sounds and music ---

TEST(BuiltAudio, EverySoundAndTrackLoadsAndMusicLoopsCleanly) {
  const std::filesystem::path data = HOPLAND_DEFAULT_DATA_DIR;
  const auto lengths = read_sound_lengths(data);
  for (const char* sfx :
       {"sfx_jump", "sfx_doublejump", "sfx_damage", "sfx_spring", "sfx_laser", "sfx_death",
        "sfx_coin", "sfx_break", "sfx_hit", "sfx_1up", "sfx_star", "sfx_click"}) {
    ASSERT_TRUE(lengths.count(sfx)) << sfx;
    EXPECT_GT(lengths.at(sfx), 0.02) << sfx;
    EXPECT_LT(lengths.at(sfx), 1.5) << sfx << " is an effect, not a tune";
  }
  EXPECT_LT(lengths.at("sfx_coin"), 0.3);  // restarted many times a second
  for (const char* track :
       {"world1", "world2", "world3", "world4", "world5", "world6", "menu_loop"}) {
    ASSERT_TRUE(lengths.count(track)) << track;
    EXPECT_GE(lengths.at(track), 45.0) << track;
    // The join from the last frame to the first is no bigger a step than the
    // music makes between its own neighbouring frames.
    const auto file = data / "music" / (std::string(track) + ".ogg");
    const AudioSample s = decode_ogg(read_audio_file(file), file);
    ASSERT_EQ(s.channels, 2);
    int biggest_step = 0;
    for (std::size_t i = 2; i < s.data.size(); i += 2)
      biggest_step = std::max(biggest_step, std::abs(s.data[i] - s.data[i - 2]));
    const int seam = std::abs(s.data[0] - s.data[s.data.size() - 2]);
    EXPECT_LT(seam, biggest_step / 2) << track;
  }
  AudioMixer mixer(options(48000));
  EXPECT_THAT(mixer.load_directory(data), ::testing::IsEmpty());
  EXPECT_TRUE(mixer.has_sound("sfx_coin"));
  EXPECT_TRUE(mixer.has_sound("menu_loop"));
}

TEST(BuiltAudio, CoinRestartedTenTimesASecondDoesNotClick) {
  const std::filesystem::path data = HOPLAND_DEFAULT_DATA_DIR;
  // The biggest step between neighbouring frames of the coin played once,
  // against the same when it is stopped and restarted every 100 ms.
  auto biggest_step = [&](bool restart) {
    AudioMixer mixer(MixerOptions{});
    mixer.load_wav("sfx_coin", data / "sound/sfx_coin.wav");
    float biggest = 0, last = 0;
    std::vector<float> out(4800 * 2);
    for (int i = 0; i < 10; ++i) {
      if (i == 0 || restart) {
        mixer.stop("sfx_coin");
        mixer.play("sfx_coin", false);
      }
      mixer.mix(out.data(), 4800);
      for (std::size_t f = 0; f < 4800; ++f) {
        biggest = std::max(biggest, std::abs(out[2 * f] - last));
        last = out[2 * f];
      }
    }
    return biggest;
  };
  EXPECT_LT(biggest_step(true), biggest_step(false) * 1.25f);
}

// Music plays from its Ogg stream a window at a time: what it sounds like is
// the whole decoded track played as an effect, through the loop's join (a
// rewind of the stream), at the track's own rate, resampled and pitched.
struct StreamCase {
  int device_rate;
  double pitch;
};

void PrintTo(const StreamCase& c, std::ostream* os) {
  *os << c.device_rate << " Hz, pitch " << c.pitch;
}

class StreamedMusic : public ::testing::TestWithParam<StreamCase> {};

TEST_P(StreamedMusic, SoundsLikeTheWholeDecodedTrackThroughItsLoop) {
  const auto c = GetParam();
  const auto file = std::filesystem::path(HOPLAND_DEFAULT_DATA_DIR) / "music/menu_loop.ogg";
  AudioSample whole = decode_ogg(read_audio_file(file), file);
  const std::size_t track_frames = whole.frames();
  AudioMixer streamed(options(c.device_rate)), decoded(options(c.device_rate));
  streamed.load_ogg("track", file);
  decoded.add_sample("track", std::move(whole));
  for (AudioMixer* m : {&streamed, &decoded}) {
    m->set_pitch("track", c.pitch);
    m->play("track", true);
  }
  // a little past one and a half passes of the track, in device-sized buffers
  const auto device_frames =
      static_cast<std::size_t>(static_cast<double>(track_frames) * 1.6 * c.device_rate /
                               (whole.rate ? whole.rate : 44100) / c.pitch);
  std::vector<float> a(2048), b(2048);
  for (std::size_t done = 0; done < device_frames; done += 1024) {
    streamed.mix(a.data(), 1024);
    decoded.mix(b.data(), 1024);
    ASSERT_EQ(a, b) << "buffer from device frame " << done;
  }
  EXPECT_TRUE(streamed.is_playing("track"));
}

INSTANTIATE_TEST_SUITE_P(Mixer, StreamedMusic,
                         ::testing::Values(StreamCase{44100, 1.0}, StreamCase{48000, 1.0},
                                           StreamCase{48000, 1.7}));

// A track damaged past its headers plays on as silence from the damage on
// (the game counts it as playing, as the headless runner does); a track
// whose file has gone since start-up does not play at all.
TEST_F(AudioFiles, DamagedTrackPlaysOnSilentlyAndAVanishedOneNotAtAll) {
  std::string bytes = built_track();
  for (std::size_t i = bytes.size() / 3; i < bytes.size() / 3 + 4000; ++i)
    bytes[i] = static_cast<char>(i * 37);
  write("music/damaged.ogg", bytes);
  write("music/gone.ogg", built_track());
  AudioMixer mixer(options(48000));
  EXPECT_THAT(mixer.load_directory(dir_), ::testing::IsEmpty());
  std::filesystem::remove(dir_ / "music/gone.ogg");
  mixer.play("gone", true);
  EXPECT_FALSE(mixer.is_playing("gone"));
  mixer.play("damaged", true);
  std::size_t sounding = 0, silent_tail = 0;
  for (int second = 0; second < 70; ++second) {
    const auto left = mix_left(mixer, 48000);
    sounding += sounding_frames(left);
    silent_tail = sounding_frames(left) == 0 ? silent_tail + 1 : 0;
  }
  EXPECT_GT(sounding, 48000u);  // the part before the damage sounded
  EXPECT_GE(silent_tail, 20u);  // and the rest is silence, even after the loop
  EXPECT_TRUE(mixer.is_playing("damaged"));
}

// Music that comes after start-up (a world's package in a browser) is taken
// in, and what was there plays on: the playing sound is not reloaded.
TEST_F(AudioFiles, FilesThatArriveLaterAreTakenInAndNothingPlayingStops) {
  write("sound/pop.wav", wav_bytes(1, 1, 16, std::string(2 * 22050, '\x10')));
  AudioMixer mixer(options(48000));
  EXPECT_THAT(mixer.load_directory(dir_), ::testing::IsEmpty());
  mixer.play("pop", true);
  EXPECT_FALSE(mixer.has_sound("late"));
  write("music/late.ogg", built_track());
  write("sound/pop.wav", "not a sound any more");
  EXPECT_THAT(mixer.load_arrivals(dir_), ::testing::IsEmpty());
  EXPECT_TRUE(mixer.is_playing("pop"));
  mixer.play("late", true);
  EXPECT_TRUE(mixer.is_playing("late"));
  EXPECT_GT(sounding_frames(mix_left(mixer, 4800)), 0u);
}

}  // namespace
}  // namespace hopland
