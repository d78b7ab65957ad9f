// The save file: whatever bytes "gamedata.ini" holds, the store opens, reads
// with its defaults, writes, closes and flushes to the disk without failing,
// and what it wrote reads back as the same values.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/save_store.hpp"

namespace {

// In memory where the machine has it: the store flushes every save to the
// device, which on a disk would be most of the time spent.
std::filesystem::path save_dir() {
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                         ? "/dev/shm"
                                         : std::filesystem::temp_directory_path();
  std::string templ = (base / "hopland-fuzz-save-XXXXXX").string();
  if (!mkdtemp(templ.data())) std::abort();
  return templ;
}

bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path dir = save_dir();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    std::filesystem::remove_all(entry, ec);
  std::ofstream(dir / "gamedata.ini", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  hopland::SaveStore store(dir);
  {
    hopland::SaveStore::Opening o(store);
    const double money = o.read_number("money", 0);
    (void)o.read_number("player", 1);
    (void)o.read_number("jump upgrade", 0);
    o.write_number("money", std::isfinite(money) ? money + 5 : 5);
  }
  if (!store.flush()) __builtin_trap();
  const auto written = store.entries();
  hopland::SaveStore again(dir);
  hopland::SaveStore::Opening o(again);
  for (const auto& [key, value] : written)
    if (!same(o.read_number(key, -12345.5), value)) __builtin_trap();
  return 0;
}
