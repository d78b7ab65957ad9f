#include "core/save_store.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include "core/save_file_format.hpp"

namespace hopland {

namespace {

constexpr std::string_view kAsideInfix = ".unreadable-";

void report_to_stderr(const std::string& message) { std::cerr << "hopland: " << message << '\n'; }

// N of "gamedata.ini.unreadable-N", or nothing for any other name.
std::optional<unsigned long long> aside_number(std::string_view name) {
  const std::string prefix = std::string(SaveStore::kFileName) + std::string(kAsideInfix);
  if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
  const std::string_view digits = name.substr(prefix.size());
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  unsigned long long n = 0;
  const auto [ptr, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (error != std::errc() || ptr != digits.data() + digits.size()) return std::nullopt;
  return n;
}

}  // namespace

// ---------------------------------------------------------------- life cycle

SaveStore::SaveStore(std::filesystem::path save_dir)
    : SaveStore(std::move(save_dir), std::make_unique<PosixFileSystem>()) {}

SaveStore::SaveStore(std::filesystem::path save_dir, std::unique_ptr<FileSystem> files)
    : owned_files_(std::move(files)),
      files_(owned_files_.get()),
      dir_(std::move(save_dir)),
      reporter_(report_to_stderr) {}

SaveStore::SaveStore(std::filesystem::path save_dir, FileSystem& files)
    : files_(&files), dir_(std::move(save_dir)), reporter_(report_to_stderr) {}

SaveStore::~SaveStore() {
  try {
    if (!open_) flush();
  } catch (...) {
    // nothing can be told any more; the disk keeps the last whole save
  }
}

SaveStore::Opening::Opening(SaveStore& store) : store_(store) { store_.open(); }

// Closing cannot fail: the opening only ends, and writing waits for a flush.
SaveStore::Opening::~Opening() { store_.open_ = false; }

void SaveStore::require_open(const char* operation) const {
  if (!open_) throw std::logic_error(std::string("SaveStore::") + operation + " while closed");
}

void SaveStore::open() {
  if (open_) throw std::logic_error("SaveStore::open while already open");
  open_ = true;
  guessed_ = false;
  load_if_needed();
}

double SaveStore::read_number(std::string_view key, double fallback) const {
  require_open("read_number");
  if (!loaded_ && known_.find(key) == known_.end()) guessed_ = true;
  return current(key, fallback);
}

double SaveStore::current(std::string_view key, double fallback) const {
  const auto found = index_.find(key);
  return found == index_.end() ? fallback : entries_[found->second].value;
}

void SaveStore::write_number(std::string_view key, double value) {
  require_open("write_number");
  if (!storable_save_key(key)) {
    throw std::invalid_argument("SaveStore::write_number: \"" + std::string(key) +
                                "\" cannot be a key of the save");
  }
  if (!std::isfinite(value)) return;
  const auto found = index_.find(key);
  if (loaded_ && found != index_.end() && entries_[found->second].value == value) return;
  if (!accept_change(key, value, false, 0)) return;
  set(key, value);
  changed();
}

double SaveStore::add_number(std::string_view key, double amount, double fallback) {
  require_open("add_number");
  if (!storable_save_key(key)) {
    throw std::invalid_argument("SaveStore::add_number: \"" + std::string(key) +
                                "\" cannot be a key of the save");
  }
  const double before = current(key, fallback);
  const double total = before + amount;
  if (!std::isfinite(total) || amount == 0) return before;
  if (!accept_change(key, amount, true, fallback)) return before;
  set(key, total);
  changed();
  return total;
}

bool SaveStore::accept_change(std::string_view key, double value, bool add, double fallback) {
  if (loaded_) return true;
  if (guessed_) {
    // Made from a default that stands in for a value the file may hold.
    ++dropped_writes_;
    return false;
  }
  deferred_.push_back(Deferred{std::string(key), value, add, fallback});
  if (!add) known_.emplace(key);
  return true;
}

void SaveStore::changed() {
  dirty_ = true;
  changed_this_frame_ = true;
}

void SaveStore::close() {
  require_open("close");
  open_ = false;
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
    // stays unloaded and the next opening tries again.
    faults_ = {file().string() + ": cannot be read (" + read.error + ")"};
    failed("cannot be read (" + read.error + ")");
    return;
  }
  ParsedSave parsed;
  if (read.status == FileRead::Status::Ok) parsed = parse_save(read.contents, file().string());

  entries_.clear();
  index_.clear();
  for (auto& [key, value] : parsed.entries) {
    if (index_.count(key) != 0)
      parsed.faults.push_back(file().string() + ": \"" + key +
                              "\" appears twice; the later value counts");
    set(key, value);
  }
  // What was changed meanwhile goes over the file's values, in its order: a
  // coin picked up then adds to the wallet the file holds.
  for (const Deferred& change : deferred_) {
    set(change.key,
        change.add ? current(change.key, change.fallback) + change.value : change.value);
  }
  deferred_.clear();
  known_.clear();
  faults_ = std::move(parsed.faults);
  if (faults_.empty()) {
    other_lines_ = std::move(parsed.other_lines);
  } else {
    // Bytes that do not read as a save may look like a section by chance;
    // they stay in the kept-aside copy and are not carried forward.
    other_lines_.clear();
    unreadable_original_ = std::move(read.contents);
  }
  loaded_ = true;
}

// ---------------------------------------------------------------- writing

void SaveStore::end_frame() {
  const bool changed_now = std::exchange(changed_this_frame_, false);
  if (open_ || !dirty_) return;
  ++frames_waiting_;
  // The frame that made a change does not also wait for the disk, unless
  // changes have kept coming for long.
  if (frames_waiting_ < kFramesBetweenWrites) return;
  if (changed_now && frames_waiting_ < kMostFramesWaiting) return;
  frames_waiting_ = 0;
  persist();
}

bool SaveStore::flush() {
  if (open_) throw std::logic_error("SaveStore::flush while open");
  changed_this_frame_ = false;
  frames_waiting_ = 0;
  if (!dirty_) {
    // A save that could not be read is tried again, and the notice goes once it reads.
    load_if_needed();
    if (loaded_) recovered();
    return loaded_;
  }
  return persist();
}

std::string SaveStore::format() const {
  std::string text;
  text.reserve(16 + entries_.size() * 24);
  text += '[';
  text += kSection;
  text += "]\n";
  for (const Entry& entry : entries_) {
    text += entry.key;
    text += '=';
    text += format_save_number(entry.value);
    text += '\n';
  }
  for (const std::string& line : other_lines_) {
    text += line;
    text += '\n';
  }
  return text;
}

bool SaveStore::failed(const std::string& why) {
  if (!failing_)
    reporter_(file().string() + ": progress cannot be saved: " + why + "; the game keeps trying");
  failing_ = true;
  return false;
}

void SaveStore::recovered() {
  if (failing_) reporter_(file().string() + ": progress is saved again");
  failing_ = false;
}

bool SaveStore::persist() {
  load_if_needed();
  if (!loaded_) return false;
  if (!files_->exists(dir_) && !files_->create_directories(dir_))
    return failed(files_->last_error());
  std::string why;
  const bool keeping_aside = unreadable_original_.has_value();
  if (keeping_aside && !keep_aside(why)) return failed(why);
  if (!replace_file(file(), format(), why)) return failed(why);
  dirty_ = false;
  recovered();
  if (keeping_aside) prune_aside_copies();
  return true;
}

// The unreadable original goes beside the save under a name of its own,
// numbered after the newest copy there, before anything replaces it.
bool SaveStore::keep_aside(std::string& why) {
  unsigned long long newest = 0;
  for (const std::string& name : files_->list(dir_))
    if (const auto n = aside_number(name)) newest = std::max(newest, *n);
  std::filesystem::path aside;
  do {
    aside = file();
    aside += std::string(kAsideInfix) + std::to_string(++newest);
  } while (files_->exists(aside));
  if (!replace_file(aside, *unreadable_original_, why)) return false;
  unreadable_original_.reset();
  kept_aside_ = std::move(aside);
  return true;
}

// Old copies beyond the newest few go; one that cannot be removed is left.
void SaveStore::prune_aside_copies() {
  std::vector<unsigned long long> numbers;
  for (const std::string& name : files_->list(dir_))
    if (const auto n = aside_number(name)) numbers.push_back(*n);
  if (numbers.size() <= kAsideCopiesKept) return;
  std::sort(numbers.begin(), numbers.end());
  for (std::size_t i = 0; i + kAsideCopiesKept < numbers.size(); ++i) {
    std::filesystem::path old = file();
    old += std::string(kAsideInfix) + std::to_string(numbers[i]);
    files_->remove(old);
  }
}

// Create, write, flush, close, rename, flush the directory: in this order
// the disk holds the old file or the new one, whole, whatever stops when.
bool SaveStore::replace_file(const std::filesystem::path& target, std::string_view contents,
                             std::string& why) {
  std::filesystem::path temp = file();
  temp += ".tmp";
  auto out = files_->create(temp);
  bool ok = out != nullptr && out->write(contents) && out->flush() && out->close();
  ok = ok && files_->rename(temp, target) && files_->flush_directory(dir_);
  if (ok) return true;
  // the report names the step that failed, not the clean-up after it
  why = files_->last_error();
  out.reset();
  if (files_->exists(temp)) files_->remove(temp);
  return false;
}

}  // namespace hopland
