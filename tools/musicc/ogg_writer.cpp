/*
 * Encodes interleaved stereo floats as an Ogg Vorbis file. Samples pass from the analysis buffer
 * into blocks, from blocks into packets, and from packets into pages, which are written as the
 * stream releases them. The order of calls in write_ogg() matters: comments before headers(),
 * headers before samples, a call with zero frames to end the stream, and finish() last.
 */
#include "ogg_writer.hpp"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace hopland::music {
namespace {

// Owns the encoder's C structures for the length of one file.
class Encoder {
 public:
  Encoder(int rate, double quality, std::uint32_t serial) {
    vorbis_info_init(&vi_);
    if (vorbis_encode_init_vbr(&vi_, 2, rate, static_cast<float>(quality)) != 0) {
      // The destructor does not run when the constructor throws, so vi_ is cleared by hand.
      vorbis_info_clear(&vi_);
      throw std::runtime_error("the Vorbis encoder refused rate " + std::to_string(rate) +
                               " at quality " + std::to_string(quality));
    }
    vorbis_comment_init(&vc_);
    vorbis_analysis_init(&vd_, &vi_);
    vorbis_block_init(&vd_, &vb_);
    ogg_stream_init(&os_, static_cast<int>(serial));
  }
  // Clears in the reverse order of setup, since the block refers to the analysis state and that
  // state to vi_.
  ~Encoder() {
    ogg_stream_clear(&os_);
    vorbis_block_clear(&vb_);
    vorbis_dsp_clear(&vd_);
    vorbis_comment_clear(&vc_);
    vorbis_info_clear(&vi_);
  }
  // A copy would share the library's allocations and free them twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  void comment(const std::string& tag, const std::string& value) {
    vorbis_comment_add_tag(&vc_, tag.c_str(), value.c_str());
  }

  // Flushing forces out part-filled pages, so the audio starts on a fresh page, as Ogg Vorbis
  // requires.
  void headers(std::ofstream& out) {
    ogg_packet id, comm, code;
    vorbis_analysis_headerout(&vd_, &vc_, &id, &comm, &code);
    ogg_stream_packetin(&os_, &id);
    ogg_stream_packetin(&os_, &comm);
    ogg_stream_packetin(&os_, &code);
    while (ogg_stream_flush(&os_, &og_) != 0) write_page(out);
  }

  // frames == 0 marks the end of the stream.
  void samples(std::ofstream& out, const float* stereo, long frames) {
    if (frames > 0) {
      // The library wants one array per channel, so the interleaved pairs are split here.
      float** buffer = vorbis_analysis_buffer(&vd_, static_cast<int>(frames));
      for (long i = 0; i < frames; ++i) {
        buffer[0][i] = stereo[2 * i];
        buffer[1][i] = stereo[2 * i + 1];
      }
    }
    vorbis_analysis_wrote(&vd_, static_cast<int>(frames));
    // Blocks overlap, so a chunk may yield none or several; the loop takes what is ready and the
    // rest waits for later samples.
    while (vorbis_analysis_blockout(&vd_, &vb_) == 1) {
      vorbis_analysis(&vb_, nullptr);
      vorbis_bitrate_addblock(&vb_);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd_, &op) != 0) {
        ogg_stream_packetin(&os_, &op);
        while (ogg_stream_pageout(&os_, &og_) != 0) write_page(out);
      }
    }
  }

  void finish(std::ofstream& out) {
    while (ogg_stream_flush(&os_, &og_) != 0) write_page(out);
  }

 private:
  // The page points into memory held by os_, so it must be written before the next call that
  // changes the stream.
  void write_page(std::ofstream& out) {
    out.write(reinterpret_cast<const char*>(og_.header), og_.header_len);
    out.write(reinterpret_cast<const char*>(og_.body), og_.body_len);
  }

  vorbis_info vi_{};
  vorbis_comment vc_{};
  vorbis_dsp_state vd_{};
  vorbis_block vb_{};
  ogg_stream_state os_{};
  ogg_page og_{};
};

}  // namespace

void write_ogg(const std::filesystem::path& file, const Rendered& audio, double quality,
               const std::string& title) {
  std::ofstream out(file, std::ios::binary);
  if (!out) throw std::runtime_error(file.string() + ": cannot be written");
  // A fixed stream serial keeps the build's output the same from run to run.
  Encoder enc(audio.rate, quality, 0x486f704cu);
  if (!title.empty()) enc.comment("TITLE", title);
  enc.comment("ARTIST", "The Hopland team");
  enc.headers(out);
  const long chunk = 4096;
  const long frames = static_cast<long>(audio.frames());
  // The position counts frames of two floats, hence the doubled pointer offset. 10000 frames go
  // out as 4096, 4096 and 1808.
  for (long at = 0; at < frames; at += chunk)
    enc.samples(out, audio.stereo.data() + 2 * at, std::min(chunk, frames - at));
  enc.samples(out, nullptr, 0);
  enc.finish(out);
  if (!out) throw std::runtime_error(file.string() + ": write failed");
}

}  // namespace hopland::music
