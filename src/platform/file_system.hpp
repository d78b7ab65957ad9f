#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hopland {

// The few file operations the save store needs, so that a save can be
// written safely (temporary file, flush, rename) and so that tests can make
// any of those steps fail, or stop the process in the middle of one.
enum class FileStep {
  CreateDirectories,
  Create,
  Write,
  Flush,
  Close,
  Rename,
  FlushDirectory,
  Remove,
};

[[nodiscard]] std::string_view file_step_name(FileStep step);

struct FileRead {
  // Error covers anything that is there but cannot be read as a file: a
  // failing card, a locked file, a FIFO or a directory under the save's name.
  enum class Status { Ok, Missing, Error };
  Status status = Status::Missing;
  std::string contents;  // the whole file when Ok
  std::string error;     // what went wrong when Error
};

// A file being written. Every operation says whether it succeeded; a file
// that is dropped without close() is closed quietly.
class WritableFile {
 public:
  virtual ~WritableFile() = default;
  // Writes all of bytes or fails (possibly after writing part of them).
  virtual bool write(std::string_view bytes) = 0;
  // Forces what was written onto the storage device (fsync).
  virtual bool flush() = 0;
  virtual bool close() = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Only a regular file is read; anything else under the name is an Error,
  // found without waiting (a FIFO never blocks the game).
  [[nodiscard]] virtual FileRead read_whole(const std::filesystem::path& file) = 0;
  [[nodiscard]] virtual bool exists(const std::filesystem::path& file) = 0;
  // The names in a directory (not "." and ".."); empty when it cannot be read.
  [[nodiscard]] virtual std::vector<std::string> list(const std::filesystem::path& dir) = 0;
  virtual bool create_directories(const std::filesystem::path& dir) = 0;
  // Creates the file, or empties it when it is a regular file; nullptr on
  // failure, and for anything else under the name (a link is not followed).
  [[nodiscard]] virtual std::unique_ptr<WritableFile> create(const std::filesystem::path& file) = 0;
  // Replaces `to` by `from` in one step: a reader sees one or the other.
  virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Makes a directory's entries (a rename into it) durable.
  virtual bool flush_directory(const std::filesystem::path& dir) = 0;
  virtual bool remove(const std::filesystem::path& file) = 0;
  // Why the last step that failed did, for the player's notice ("No space
  // left on device").
  [[nodiscard]] virtual std::string last_error() const = 0;
};

// The real thing, on POSIX calls. A test can hand it a hook that runs
// before every step that changes the disk, and a small write chunk so that
// one write becomes many steps; a child process that stops inside the hook
// can then be killed at any point of a save.
class PosixFileSystem final : public FileSystem {
 public:
  using StepHook = std::function<void(FileStep)>;

  PosixFileSystem() = default;
  explicit PosixFileSystem(StepHook before_step, std::size_t write_chunk = 0);

  FileRead read_whole(const std::filesystem::path& file) override;
  bool exists(const std::filesystem::path& file) override;
  std::vector<std::string> list(const std::filesystem::path& dir) override;
  bool create_directories(const std::filesystem::path& dir) override;
  std::unique_ptr<WritableFile> create(const std::filesystem::path& file) override;
  bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  bool flush_directory(const std::filesystem::path& dir) override;
  bool remove(const std::filesystem::path& file) override;
  [[nodiscard]] std::string last_error() const override { return last_error_; }

  // Keeps errno's text of a step that failed; the files it hands out report here.
  bool failed();

 private:
  void before(FileStep step) const;

  StepHook before_step_;
  std::size_t write_chunk_ = 0;  // 0: one write call per write()
  std::string last_error_;
};

}  // namespace hopland
