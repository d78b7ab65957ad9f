#include "app/room_warmup.hpp"

#include <algorithm>
#include <fstream>
#include <map>

namespace hopland {

void RoomWarmup::read_list(const std::filesystem::path& list_file) {
  std::map<std::string, int> by_name;  // a page's file name -> its index
  for (std::size_t i = 0; i < bank_->atlas_files.size(); ++i)
    by_name.emplace(std::filesystem::path(bank_->atlas_files[i]).filename().string(),
                    static_cast<int>(i));
  std::map<int, double> wanted;  // the half-size copy, where one was drawn from
  std::ifstream in(list_file);
  const std::string half = ".half.png";
  for (std::string line; std::getline(in, line);) {
    double scale = 1;
    if (line.size() > half.size() &&
        line.compare(line.size() - half.size(), half.size(), half) == 0) {
      line = line.substr(0, line.size() - half.size()) + ".png";
      scale = 0.5;
    }
    const auto it = by_name.find(line);
    if (it == by_name.end()) continue;  // a page of no sheet (a picture of its own)
    const auto [at, fresh] = wanted.emplace(it->second, scale);
    if (!fresh) at->second = std::min(at->second, scale);
  }
  todo_.assign(wanted.begin(), wanted.end());
}

bool RoomWarmup::ready(const std::filesystem::path& layout_file, WindowLoop& loop) {
  if (layout_file != room_) {
    room_ = layout_file;
    next_ = 0;
    todo_.clear();
    read_list(std::filesystem::path(layout_file).replace_extension(".pages"));
  }
  // Pages already loaded cost nothing: on to the first that must be. The
  // room starts in a frame that loaded none.
  while (next_ < todo_.size()) {
    const auto [atlas, scale] = todo_[next_++];
    if (loop.warm_page(atlas, scale)) return false;
  }
  return true;
}

}  // namespace hopland
