#pragma once
#include <cstdint>

namespace hopland {

// A small seedable generator (xoshiro256**) whose sequence is the same on
// every machine and compiler, unlike the standard distributions.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);
  std::uint64_t next();
  // A real number in [0, n).
  double uniform(double n);
  // A whole number in [0, n].
  int irandom(int n);
  // A whole number in [lo, hi].
  int irandom_range(int lo, int hi);

 private:
  std::uint64_t s_[4]{};
};

}  // namespace hopland
