#include "core/save_store.hpp"

#include <array>
#include <charconv>
#include <stdexcept>
#include <system_error>

namespace hopland {

namespace {

constexpr std::size_t kMaxFaultMessages = 20;
constexpr int kMaxAsideFiles = 1000;

std::string_view trim(std::string_view text) {
  const auto is_space = [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
  };
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return text;
}

// A number as the file holds it: our own shortest form ("12", "0.1",
// "1e+21"), or the quoted form other INI writers use ("12.000000" in
// quotes). Anything else is not a number.
std::optional<double> parse_number(std::string_view text) {
  text = trim(text);
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    text = trim(text.substr(1, text.size() - 2));
  }
  if (text.empty()) return std::nullopt;
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
  if (error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Shortest text that reads back to exactly the same double.
std::string format_number(double value) {
  std::array<char, 32> buffer{};
  const auto [ptr, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return error == std::errc() ? std::string(buffer.data(), ptr) : std::string("0");
}

bool storable_key(std::string_view key) {
  if (key.empty() || key != trim(key)) return false;
  if (key.front() == '[' || key.front() == ';' || key.front() == '#') return false;
  return key.find_first_of("=\n\r") == std::string_view::npos;
}

struct ParsedSave {
  std::vector<std::pair<std::string, double>> entries;  // may repeat keys; later wins
  std::vector<std::string> other_lines;
  std::vector<std::string> faults;
  std::size_t fault_count = 0;
};

// Reads the INI text line by line. What is understood is kept; anything
// else becomes a fault message, and the caller keeps the original bytes.
// Comments (";" or "#") and blank lines carry nothing and are dropped.
ParsedSave parse_save(std::string_view text, const std::string& file_name) {
  ParsedSave parsed;
  const auto fault = [&](std::size_t line_number, std::string_view what) {
    if (parsed.fault_count++ < kMaxFaultMessages) {
      parsed.faults.push_back(file_name + " line " + std::to_string(line_number) + ": " +
                              std::string(what));
    }
  };
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  enum class Section { None, Save, Other };
  Section section = Section::None;
  std::size_t line_number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view raw = text.substr(start, end - start);
    start = end + 1;
    ++line_number;

    const std::string_view line = trim(raw);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      const std::string_view name =
          line.back() == ']' ? trim(line.substr(1, line.size() - 2)) : std::string_view();
      if (line.back() != ']' || name.empty()) {
        fault(line_number, "a broken section header");
        section = Section::None;
      } else if (name == SaveStore::kSection) {
        section = Section::Save;
      } else {
        section = Section::Other;
        parsed.other_lines.emplace_back(line);
      }
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      fault(line_number, "a line that is not key=value");
      continue;
    }
    const std::string_view key = trim(line.substr(0, equals));
    if (key.empty()) {
      fault(line_number, "a value without a key");
      continue;
    }
    if (section == Section::None) {
      fault(line_number, "a key outside any section");
    } else if (section == Section::Other) {
      // Another program's values: not ours to judge, kept as they are.
      parsed.other_lines.emplace_back(line);
    } else if (const auto number = parse_number(line.substr(equals + 1))) {
      parsed.entries.emplace_back(std::string(key), *number);
    } else {
      // The key counts as absent, so every read site's own default applies,
      // exactly as on a fresh install; the text stays in the kept-aside copy.
      fault(line_number, "\"" + std::string(key) + "\" has no number");
    }
  }
  if (parsed.fault_count > kMaxFaultMessages) {
    parsed.faults.push_back(
        file_name + ": " + std::to_string(parsed.fault_count - kMaxFaultMessages) + " more faults");
  }
  return parsed;
}

}  // namespace

// ---------------------------------------------------------------- life cycle

SaveStore::SaveStore(std::filesystem::path save_dir)
    : SaveStore(std::move(save_dir), std::make_unique<PosixFileSystem>()) {}

SaveStore::SaveStore(std::filesystem::path save_dir, std::unique_ptr<FileSystem> files)
    : owned_files_(std::move(files)), files_(owned_files_.get()), dir_(std::move(save_dir)) {}

SaveStore::SaveStore(std::filesystem::path save_dir, FileSystem& files)
    : files_(&files), dir_(std::move(save_dir)) {}

SaveStore::Opening::Opening(SaveStore& store) : store_(store) { store_.open(); }

SaveStore::Opening::~Opening() {
  if (store_.is_open()) store_.close();
}

void SaveStore::require_open(const char* operation) const {
  if (!open_) throw std::logic_error(std::string("SaveStore::") + operation + " while closed");
}

void SaveStore::open() {
  if (open_) throw std::logic_error("SaveStore::open while already open");
  open_ = true;
  load_if_needed();
}

double SaveStore::read_number(std::string_view key, double fallback) const {
  require_open("read_number");
  const auto found = index_.find(key);
  return found == index_.end() ? fallback : entries_[found->second].value;
}

void SaveStore::write_number(std::string_view key, double value) {
  require_open("write_number");
  if (!storable_key(key)) {
    throw std::invalid_argument("SaveStore::write_number: \"" + std::string(key) +
                                "\" cannot be a key of the save");
  }
  const auto found = index_.find(key);
  if (found != index_.end() && entries_[found->second].value == value) return;
  set(key, value);
  dirty_ = true;
}

void SaveStore::close() {
  require_open("close");
  open_ = false;
  if (dirty_) persist();
}

std::vector<std::pair<std::string, double>> SaveStore::entries() const {
  std::vector<std::pair<std::string, double>> out;
  out.reserve(entries_.size());
  for (const Entry& entry : entries_) out.emplace_back(entry.key, entry.value);
  return out;
}

void SaveStore::set(std::string_view key, double value) {
  const auto found = index_.find(key);
  if (found != index_.end()) {
    entries_[found->second].value = value;
    return;
  }
  index_.emplace(std::string(key), entries_.size());
  entries_.push_back(Entry{std::string(key), value});
}

// ---------------------------------------------------------------- loading

void SaveStore::load_if_needed() {
  if (loaded_) return;
  FileRead read = files_->read_whole(file());
  if (read.status == FileRead::Status::Error) {
    // Not knowing what the save holds, the store must not replace it: it
    // stays unloaded (writes wait in memory) and the next opening retries.
    faults_ = {file().string() + ": cannot be read (" + read.error + ")"};
    return;
  }
  ParsedSave parsed;
  if (read.status == FileRead::Status::Ok) parsed = parse_save(read.contents, file().string());

  // Values written while the file could not be read win over the file's.
  std::vector<Entry> written = std::move(entries_);
  entries_.clear();
  index_.clear();
  for (auto& [key, value] : parsed.entries) {
    if (index_.count(key) != 0)
      parsed.faults.push_back(file().string() + ": \"" + key +
                              "\" appears twice; the later value counts");
    set(key, value);
  }
  for (const Entry& entry : written) set(entry.key, entry.value);
  other_lines_ = std::move(parsed.other_lines);
  faults_ = std::move(parsed.faults);
  if (!faults_.empty()) unreadable_original_ = std::move(read.contents);
  loaded_ = true;
}

// ---------------------------------------------------------------- writing

std::string SaveStore::format() const {
  std::string text;
  text.reserve(16 + entries_.size() * 24);
  text += '[';
  text += kSection;
  text += "]\n";
  for (const Entry& entry : entries_) {
    text += entry.key;
    text += '=';
    text += format_number(entry.value);
    text += '\n';
  }
  for (const std::string& line : other_lines_) {
    text += line;
    text += '\n';
  }
  return text;
}

bool SaveStore::persist() {
  load_if_needed();
  if (!loaded_) return false;
  if (!files_->exists(dir_) && !files_->create_directories(dir_)) return false;
  if (unreadable_original_ && !keep_aside()) return false;
  if (!replace_file(file(), format(), true)) return false;
  dirty_ = false;
  return true;
}

// The unreadable original goes beside the save under a name of its own
// before anything replaces it; the save's own directory flush, which comes
// right after, makes both names durable.
bool SaveStore::keep_aside() {
  for (int n = 1; n <= kMaxAsideFiles; ++n) {
    std::filesystem::path aside = file();
    aside += ".unreadable-" + std::to_string(n);
    if (files_->exists(aside)) continue;
    if (!replace_file(aside, *unreadable_original_, false)) return false;
    unreadable_original_.reset();
    kept_aside_ = std::move(aside);
    return true;
  }
  return false;
}

bool SaveStore::replace_file(const std::filesystem::path& target, std::string_view contents,
                             bool flush_directory) {
  std::filesystem::path temp = file();
  temp += ".tmp";
  auto out = files_->create(temp);
  bool ok = out != nullptr && out->write(contents) && out->flush() && out->close();
  ok = ok && files_->rename(temp, target);
  if (!ok) {
    out.reset();
    files_->remove(temp);
    return false;
  }
  return !flush_directory || files_->flush_directory(dir_);
}

}  // namespace hopland
