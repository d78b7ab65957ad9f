// Ogg Vorbis through libvorbisfile, read from bytes already in memory. A file
// that fails is an AudioLoadError naming it; nothing a file holds can make
// the decoder read outside the bytes or allocate more than a long track.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/audio_sample.hpp"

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
  if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(m.at);
  else if (whence == SEEK_END) base = size;
  else if (whence != SEEK_SET) return -1;
  if (offset > size || offset < -size) return -1;
  const ogg_int64_t to = base + offset;
  if (to < 0 || to > size) return -1;
  m.at = static_cast<std::size_t>(to);
  return 0;
}

long tell_cb(void* source) { return static_cast<long>(static_cast<Memory*>(source)->at); }

// One stream, cleared when it goes (a failed open clears itself).
struct OpenStream {
  OggVorbis_File vf{};
  bool open = false;
  OpenStream() = default;
  OpenStream(const OpenStream&) = delete;
  OpenStream& operator=(const OpenStream&) = delete;
  ~OpenStream() {
    if (open) ov_clear(&vf);
  }
};

class Decoder {
 public:
  Decoder(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file)
      : memory_{&bytes}, file_(file) {
    const ov_callbacks callbacks{read_cb, seek_cb, nullptr, tell_cb};
    const int error = ov_open_callbacks(&memory_, &stream_.vf, nullptr, 0, callbacks);
    if (error < 0) fail("not a readable Ogg Vorbis stream (decoder error " + std::to_string(error) + ")");
    stream_.open = true;
    const vorbis_info* vi = ov_info(&stream_.vf, -1);
    if (!vi) fail("not a readable Ogg Vorbis stream (no stream information)");
    info_.rate = static_cast<int>(std::clamp<long>(vi->rate, 0, 1'000'000));
    info_.channels = vi->channels;
    if (info_.channels != 1 && info_.channels != 2)
      fail(std::to_string(info_.channels) + " channels (1 or 2 are supported)");
    if (info_.rate < 1000 || info_.rate > 192000)
      fail("sample rate " + std::to_string(vi->rate) + " is not usable");
    const ogg_int64_t total = ov_pcm_total(&stream_.vf, -1);
    if (total == OV_EINVAL || total <= 0) fail("holds no samples");
    if (total > kMaxFrames) fail("claims " + std::to_string(total) + " samples, more than a track may have");
    info_.frames = static_cast<std::size_t>(total);
  }
  [[nodiscard]] const OggInfo& info() const { return info_; }

  AudioSample decode() {
    AudioSample s;
    s.rate = info_.rate;
    s.channels = info_.channels;
    const std::size_t wanted = info_.frames * static_cast<std::size_t>(info_.channels);
    s.data.resize(wanted);
    std::size_t got = 0;  // samples, over all channels
    while (got < wanted) {
      int link = 0;
      const long room = static_cast<long>(std::min<std::size_t>(wanted - got, 4096) * sizeof(std::int16_t));
      const long n = ov_read(&stream_.vf, reinterpret_cast<char*>(s.data.data() + got), static_cast<int>(room),
                             /*bigendianp*/ 0, /*word*/ 2, /*sgned*/ 1, &link);
      if (n == 0) break;
      if (n < 0) fail("the stream is damaged after " + std::to_string(got / s.channels) + " samples");
      // a chained stream may change its shape from one link to the next
      const vorbis_info* vi = ov_info(&stream_.vf, link);
      if (!vi || vi->channels != info_.channels || vi->rate != info_.rate)
        fail("changes its channels or rate part-way");
      got += static_cast<std::size_t>(n) / sizeof(std::int16_t);
    }
    if (got < wanted)
      fail("the stream breaks off after " + std::to_string(got / s.channels) + " of " +
           std::to_string(info_.frames) + " samples");
    return s;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const { throw AudioLoadError(file_.string() + ": " + what); }

  Memory memory_;
  const std::filesystem::path& file_;
  OpenStream stream_;
  OggInfo info_;
};

}  // namespace

OggInfo probe_ogg(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file) {
  return Decoder(bytes, file).info();
}

AudioSample decode_ogg(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file) {
  Decoder d(bytes, file);
  return d.decode();
}

}  // namespace hopland
