#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_system.hpp"

namespace hopland {

// One step that changed the disk, and the file it changed (for a rename,
// the name it was given).
struct LoggedStep {
  FileStep step;
  std::filesystem::path file;
  bool operator==(const LoggedStep&) const = default;
};

// Wraps another file system, writes down every step that changes the disk,
// and makes chosen steps fail, for tests of what a full disk or a failing
// card does to a save and of the order a save's steps come in. Steps are
// counted from 1 (reads and exists() are counted apart). A failing write
// first writes half of its bytes, as a disk that fills up does.
class FaultyFileSystem final : public FileSystem {
 public:
  explicit FaultyFileSystem(FileSystem& inner) : inner_(inner) {}

  // The step with this number fails; 0 fails none.
  void fail_step(int step_number) { fail_step_ = step_number; }
  // Every step from this number on fails (a card that was pulled out).
  void fail_from(int step_number) { fail_from_ = step_number; }
  // Every step of this kind fails.
  void fail_kind(FileStep step) { fail_kinds_.push_back(step); }
  void fail_reads(bool on) { fail_reads_ = on; }
  // The next `count` reads fail, then reads work again (a card that
  // answers late).
  void fail_next_reads(int count) { fail_reads_left_ = count; }
  void heal();

  [[nodiscard]] int steps() const { return steps_; }
  [[nodiscard]] int reads() const { return reads_; }
  [[nodiscard]] const std::vector<LoggedStep>& step_log() const { return step_log_; }
  // The kinds of the logged steps, in order.
  [[nodiscard]] std::vector<FileStep> step_kinds() const;
  void reset_counts();

  FileRead read_whole(const std::filesystem::path& file) override;
  bool exists(const std::filesystem::path& file) override;
  std::vector<std::string> list(const std::filesystem::path& dir) override;
  bool create_directories(const std::filesystem::path& dir) override;
  std::unique_ptr<WritableFile> create(const std::filesystem::path& file) override;
  bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  bool flush_directory(const std::filesystem::path& dir) override;
  bool remove(const std::filesystem::path& file) override;
  [[nodiscard]] std::string last_error() const override;

  // Counts a step and says whether it must fail (used by the files it hands out).
  bool step_fails(FileStep step, const std::filesystem::path& file);

 private:
  FileSystem& inner_;
  int fail_step_ = 0;
  int fail_from_ = 0;
  std::vector<FileStep> fail_kinds_;
  bool fail_reads_ = false;
  int fail_reads_left_ = 0;
  int steps_ = 0;
  int reads_ = 0;
  bool injected_last_ = false;
  std::vector<LoggedStep> step_log_;
};

}  // namespace hopland
