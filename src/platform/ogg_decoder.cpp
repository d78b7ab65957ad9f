// Ogg Vorbis through libvorbisfile, read from bytes already in memory. A file
// that fails is an AudioLoadError naming it; nothing a file holds can make
// the decoder read outside the bytes or allocate more than a long track.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/ogg_stream.hpp"

namespace hopland {
namespace {

// Longer than any track of the game at any rate it could have; a header
// claiming more is broken, and its claim must not size an allocation.
constexpr std::int64_t kMaxFrames = std::int64_t{48000} * 60 * 15;

struct Memory {
  const std::vector<std::uint8_t>* bytes;
  std::size_t at = 0;
};

std::size_t read_cb(void* out, std::size_t size, std::size_t count, void* source) {
  auto& m = *static_cast<Memory*>(source);
  if (size == 0) return 0;
  const std::size_t left = m.bytes->size() - m.at;
  const std::size_t n = std::min(count, left / size);
  if (n) std::memcpy(out, m.bytes->data() + m.at, n * size);
  m.at += n * size;
  return n;
}

int seek_cb(void* source, ogg_int64_t offset, int whence) {
  auto& m = *static_cast<Memory*>(source);
  const auto size = static_cast<ogg_int64_t>(m.bytes->size());
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR)
    base = static_cast<ogg_int64_t>(m.at);
  else if (whence == SEEK_END)
    base = size;
  else if (whence != SEEK_SET)
    return -1;
  if (offset > size || offset < -size) return -1;
  const ogg_int64_t to = base + offset;
  if (to < 0 || to > size) return -1;
  m.at = static_cast<std::size_t>(to);
  return 0;
}

long tell_cb(void* source) { return static_cast<long>(static_cast<Memory*>(source)->at); }

}  // namespace

struct OggStream::State {
  std::vector<std::uint8_t> bytes;
  Memory memory{&bytes};
  OggVorbis_File vf{};
  bool open = false;
  std::size_t decoded = 0;  // frames handed out since the start
  State() = default;
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State() {
    if (open) ov_clear(&vf);
  }
};

OggStream::OggStream(std::vector<std::uint8_t> bytes, std::filesystem::path file)
    : state_(std::make_unique<State>()), file_(std::move(file)) {
  state_->bytes = std::move(bytes);
  state_->memory = Memory{&state_->bytes};
  const ov_callbacks callbacks{read_cb, seek_cb, nullptr, tell_cb};
  const int error = ov_open_callbacks(&state_->memory, &state_->vf, nullptr, 0, callbacks);
  if (error < 0)
    fail("not a readable Ogg Vorbis stream (decoder error " + std::to_string(error) + ")");
  state_->open = true;  // a failed open clears itself
  const vorbis_info* vi = ov_info(&state_->vf, -1);
  if (!vi) fail("not a readable Ogg Vorbis stream (no stream information)");
  info_.rate = static_cast<int>(std::clamp<long>(vi->rate, 0, 1'000'000));
  info_.channels = vi->channels;
  if (info_.channels != 1 && info_.channels != 2)
    fail(std::to_string(info_.channels) + " channels (1 or 2 are supported)");
  if (info_.rate < 1000 || info_.rate > 192000)
    fail("sample rate " + std::to_string(vi->rate) + " is not usable");
  const ogg_int64_t total = ov_pcm_total(&state_->vf, -1);
  if (total == OV_EINVAL || total <= 0) fail("holds no samples");
  if (total > kMaxFrames)
    fail("claims " + std::to_string(total) + " samples, more than a track may have");
  info_.frames = static_cast<std::size_t>(total);
}

OggStream::~OggStream() = default;

void OggStream::fail(const std::string& what) const {
  throw AudioLoadError(file_.string() + ": " + what);
}

std::size_t OggStream::read(std::int16_t* out, std::size_t frames) {
  const auto ch = static_cast<std::size_t>(info_.channels);
  // never past the length the headers gave, which sized everything else
  frames = std::min(frames, info_.frames - std::min(info_.frames, state_->decoded));
  std::size_t got = 0;  // samples, over all channels
  while (got < frames * ch) {
    int link = 0;
    const long room =
        static_cast<long>(std::min<std::size_t>(frames * ch - got, 4096) * sizeof(std::int16_t));
    const long n = ov_read(&state_->vf, reinterpret_cast<char*>(out + got), static_cast<int>(room),
                           /*bigendianp*/ 0, /*word*/ 2, /*sgned*/ 1, &link);
    if (n == 0) break;
    if (n < 0)
      fail("the stream is damaged after " + std::to_string(state_->decoded + got / ch) +
           " samples");
    // a chained stream may change its shape from one link to the next
    const vorbis_info* vi = ov_info(&state_->vf, link);
    if (!vi || vi->channels != info_.channels || vi->rate != info_.rate)
      fail("changes its channels or rate part-way");
    got += static_cast<std::size_t>(n) / sizeof(std::int16_t);
  }
  state_->decoded += got / ch;
  return got / ch;
}

void OggStream::rewind() {
  if (ov_pcm_seek(&state_->vf, 0) != 0) fail("cannot go back to its start");
  state_->decoded = 0;
}

OggInfo probe_ogg(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file) {
  return OggStream(bytes, file).info();
}

AudioSample decode_ogg(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file) {
  OggStream stream(bytes, file);
  const OggInfo& info = stream.info();
  AudioSample s;
  s.rate = info.rate;
  s.channels = info.channels;
  s.data.resize(info.frames * static_cast<std::size_t>(info.channels));
  const std::size_t got = stream.read(s.data.data(), info.frames);
  if (got < info.frames)
    throw AudioLoadError(file.string() + ": the stream breaks off after " + std::to_string(got) +
                         " of " + std::to_string(info.frames) + " samples");
  return s;
}

}  // namespace hopland
