/*
 * Sends each disk-changing operation through step_fails, which numbers and logs it and decides
 * whether it fails before the inner file system is asked. Files handed out by create report back
 * to the same object, so their writes, flushes and closes fall into one sequence with renames and
 * removals. Reads have a counter and faults of their own.
 */
#include "support/faulty_file_system.hpp"

#include <algorithm>
#include <utility>

namespace hopland {

namespace {

// Holds a plain reference to the file system that made it, so it must not outlive that object.
class FaultyWritableFile final : public WritableFile {
 public:
  FaultyWritableFile(FaultyFileSystem& owner, std::unique_ptr<WritableFile> inner,
                     std::filesystem::path file)
      : owner_(owner), inner_(std::move(inner)), file_(std::move(file)) {}

  // On an injected failure half the bytes, rounded down, still reach the inner file: 5 bytes leave
  // 2, and 1 byte leaves none.
  bool write(std::string_view bytes) override {
    if (owner_.step_fails(FileStep::Write, file_)) {
      // A full disk takes part of the data before it refuses the rest.
      inner_->write(bytes.substr(0, bytes.size() / 2));
      return false;
    }
    return inner_->write(bytes);
  }
  bool flush() override { return !owner_.step_fails(FileStep::Flush, file_) && inner_->flush(); }
  bool close() override {
    // The inner file is closed even when a failure is injected, so the handle is not left open;
    // only the reported result changes.
    const bool fails = owner_.step_fails(FileStep::Close, file_);
    const bool closed = inner_->close();
    return !fails && closed;
  }

 private:
  FaultyFileSystem& owner_;
  std::unique_ptr<WritableFile> inner_;
  std::filesystem::path file_;
};

}  // namespace

// Disarms the faults but keeps the counts and the log, so step numbers run on from where they
// were.
void FaultyFileSystem::heal() {
  fail_step_ = 0;
  fail_from_ = 0;
  fail_kinds_.clear();
  fail_reads_ = false;
  fail_reads_left_ = 0;
}

std::vector<FileStep> FaultyFileSystem::step_kinds() const {
  std::vector<FileStep> kinds;
  kinds.reserve(step_log_.size());
  for (const LoggedStep& logged : step_log_) kinds.push_back(logged.step);
  return kinds;
}

// Numbering starts again at 1 while armed faults stay: after this, fail_step(2) hits the second
// new step.
void FaultyFileSystem::reset_counts() {
  steps_ = 0;
  reads_ = 0;
  step_log_.clear();
}

// Counting comes before comparing, so the first step is 1 and a fail_step_ of 0 never matches.
// fail_from_ needs its own check for 0, since every step number is above it. Failed steps are
// logged too. With 3, fail_step stops only the third step, fail_from the third and all later ones.
bool FaultyFileSystem::step_fails(FileStep step, const std::filesystem::path& file) {
  ++steps_;
  step_log_.push_back(LoggedStep{step, file});
  injected_last_ = steps_ == fail_step_ || (fail_from_ > 0 && steps_ >= fail_from_) ||
                   std::find(fail_kinds_.begin(), fail_kinds_.end(), step) != fail_kinds_.end();
  return injected_last_;
}

// Speaks for the last counted step. Injected read failures carry their message in the FileRead
// instead.
std::string FaultyFileSystem::last_error() const {
  return injected_last_ ? std::string("injected failure") : inner_.last_error();
}

FileRead FaultyFileSystem::read_whole(const std::filesystem::path& file) {
  ++reads_;
  // The limited failures are used up first, even while fail_reads_ is on.
  if (fail_reads_left_ > 0) {
    --fail_reads_left_;
    return FileRead{FileRead::Status::Error, {}, "injected read failure"};
  }
  if (fail_reads_) return FileRead{FileRead::Status::Error, {}, "injected read failure"};
  return inner_.read_whole(file);
}

bool FaultyFileSystem::exists(const std::filesystem::path& file) { return inner_.exists(file); }

std::vector<std::string> FaultyFileSystem::list(const std::filesystem::path& dir) {
  return inner_.list(dir);
}

bool FaultyFileSystem::create_directories(const std::filesystem::path& dir) {
  return !step_fails(FileStep::CreateDirectories, dir) && inner_.create_directories(dir);
}

// Null means either an injected failure or a refusal by the inner file system; the step is counted
// both ways.
std::unique_ptr<WritableFile> FaultyFileSystem::create(const std::filesystem::path& file) {
  if (step_fails(FileStep::Create, file)) return nullptr;
  auto inner = inner_.create(file);
  if (!inner) return nullptr;
  return std::make_unique<FaultyWritableFile>(*this, std::move(inner), file);
}

bool FaultyFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return !step_fails(FileStep::Rename, to) && inner_.rename(from, to);
}

bool FaultyFileSystem::flush_directory(const std::filesystem::path& dir) {
  return !step_fails(FileStep::FlushDirectory, dir) && inner_.flush_directory(dir);
}

// An injected failure skips the inner call, so the file stays where it is.
bool FaultyFileSystem::remove(const std::filesystem::path& file) {
  return !step_fails(FileStep::Remove, file) && inner_.remove(file);
}

}  // namespace hopland
