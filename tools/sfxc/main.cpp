// sfxc <patch.json> <out.wav>: synthesizes a sound effect from its patch.
#include <exception>
#include <iostream>

#include "patch.hpp"
#include "synth.hpp"
#include "wav_writer.hpp"

int main(int argc, char** argv) {
  // A wrong argument count exits with 2, a failed run with 1.
  if (argc != 3) {
    std::cerr << "usage: sfxc <patch.json> <out.wav>\n";
    return 2;
  }
  // Loading and rendering finish before the output is opened, so a patch that fails leaves an
  // existing file untouched.
  try {
    const auto patch = hopland::sfx::load_patch(argv[1]);
    const auto samples = hopland::sfx::render(patch);
    hopland::sfx::write_wav(argv[2], samples, patch.sample_rate);
  } catch (const std::exception& e) {
    std::cerr << "sfxc: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
