#include "platform/file_system.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace hopland {

std::string_view file_step_name(FileStep step) {
  switch (step) {
    case FileStep::CreateDirectories:
      return "create directories";
    case FileStep::Create:
      return "create";
    case FileStep::Write:
      return "write";
    case FileStep::Flush:
      return "flush";
    case FileStep::Close:
      return "close";
    case FileStep::Rename:
      return "rename";
    case FileStep::FlushDirectory:
      return "flush directory";
    case FileStep::Remove:
      return "remove";
  }
  return "unknown";
}

// ---------------------------------------------------------------- POSIX

namespace {

class PosixWritableFile final : public WritableFile {
 public:
  PosixWritableFile(int fd, PosixFileSystem& owner, const PosixFileSystem::StepHook* hook,
                    std::size_t chunk)
      : fd_(fd), owner_(owner), hook_(hook), chunk_(chunk) {}
  ~PosixWritableFile() override {
    if (fd_ >= 0) ::close(fd_);
  }
  PosixWritableFile(const PosixWritableFile&) = delete;
  PosixWritableFile& operator=(const PosixWritableFile&) = delete;

  bool write(std::string_view bytes) override {
    if (fd_ < 0) return false;
    const std::size_t chunk = chunk_ == 0 ? bytes.size() : chunk_;
    std::size_t done = 0;
    do {
      before(FileStep::Write);
      const std::size_t want = std::min(chunk, bytes.size() - done);
      std::size_t part = 0;
      while (part < want) {
        const ssize_t n = ::write(fd_, bytes.data() + done + part, want - part);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return owner_.failed();
        part += static_cast<std::size_t>(n);
      }
      done += part;
    } while (done < bytes.size());
    return true;
  }

  bool flush() override {
    if (fd_ < 0) return false;
    before(FileStep::Flush);
    return ::fsync(fd_) == 0 || owner_.failed();
  }

  bool close() override {
    if (fd_ < 0) return false;
    before(FileStep::Close);
    const int fd = std::exchange(fd_, -1);
    // A failed close may mean a lost write on some file systems; the caller
    // treats it as a failed save. Retrying close after EINTR is wrong on
    // Linux (the descriptor is already gone), so there is no retry.
    return ::close(fd) == 0 || owner_.failed();
  }

 private:
  void before(FileStep step) const {
    if (hook_ != nullptr && *hook_) (*hook_)(step);
  }

  int fd_;
  PosixFileSystem& owner_;
  const PosixFileSystem::StepHook* hook_;
  std::size_t chunk_;
};

}  // namespace

PosixFileSystem::PosixFileSystem(StepHook before_step, std::size_t write_chunk)
    : before_step_(std::move(before_step)), write_chunk_(write_chunk) {}

void PosixFileSystem::before(FileStep step) const {
  if (before_step_) before_step_(step);
}

bool PosixFileSystem::failed() {
  last_error_ = std::strerror(errno);
  return false;
}

namespace {

// Opens without waiting: O_NONBLOCK keeps a FIFO from holding the game until
// some writer comes; a regular file reads as it always does.
int open_no_wait(const std::filesystem::path& file, int flags) {
  int fd = -1;
  do {
    fd = ::open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

bool is_regular(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

FileRead PosixFileSystem::read_whole(const std::filesystem::path& file) {
  FileRead result;
  const int fd = open_no_wait(file, O_RDONLY);
  if (fd < 0) {
    if (errno == ENOENT) {
      result.status = FileRead::Status::Missing;
    } else {
      result.status = FileRead::Status::Error;
      result.error = std::strerror(errno);
    }
    return result;
  }
  if (!is_regular(fd)) {
    ::close(fd);
    result.status = FileRead::Status::Error;
    result.error = "not a regular file";
    return result;
  }
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.status = FileRead::Status::Error;
      result.error = std::strerror(errno);
      result.contents.clear();
      ::close(fd);
      return result;
    }
    if (n == 0) break;
    result.contents.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  result.status = FileRead::Status::Ok;
  return result;
}

bool PosixFileSystem::exists(const std::filesystem::path& file) {
  struct stat info {};
  return ::lstat(file.c_str(), &info) == 0;
}

std::vector<std::string> PosixFileSystem::list(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  const std::filesystem::path target = dir.empty() ? std::filesystem::path(".") : dir;
  DIR* stream = ::opendir(target.c_str());
  if (stream == nullptr) return names;
  while (const dirent* entry = ::readdir(stream)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(stream);
  return names;
}

bool PosixFileSystem::create_directories(const std::filesystem::path& dir) {
  before(FileStep::CreateDirectories);
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (!error && std::filesystem::is_directory(dir, error)) return true;
  last_error_ = error ? error.message() : std::string("not a directory");
  return false;
}

std::unique_ptr<WritableFile> PosixFileSystem::create(const std::filesystem::path& file) {
  before(FileStep::Create);
  // A link is not followed (it could point anywhere), and the file is only
  // emptied once it is known to be a regular one.
  const int fd = open_no_wait(file, O_WRONLY | O_CREAT | O_NOFOLLOW);
  if (fd < 0) {
    failed();
    return nullptr;
  }
  if (!is_regular(fd)) {
    ::close(fd);
    last_error_ = "not a regular file";
    return nullptr;
  }
  if (::ftruncate(fd, 0) != 0) {
    failed();
    ::close(fd);
    return nullptr;
  }
  // Writes to a regular file never wait on O_NONBLOCK; it is cleared anyway
  // so that a short write always means a real fault.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return std::make_unique<PosixWritableFile>(fd, *this, &before_step_, write_chunk_);
}

bool PosixFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  before(FileStep::Rename);
  return ::rename(from.c_str(), to.c_str()) == 0 || failed();
}

bool PosixFileSystem::flush_directory(const std::filesystem::path& dir) {
  before(FileStep::FlushDirectory);
  const std::filesystem::path target = dir.empty() ? std::filesystem::path(".") : dir;
  int fd = -1;
  do {
    fd = ::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return failed();
  const bool ok = ::fsync(fd) == 0 || failed();
  ::close(fd);
#if defined(__EMSCRIPTEN__)
  // In a browser the folder lives in the page's memory: what has just become
  // durable here is copied to the browser's lasting storage (IndexedDB).
  if (ok)
    EM_ASM({
      if (Module.hoplandKeepSaves) Module.hoplandKeepSaves();
    });
#endif
  return ok;
}

bool PosixFileSystem::remove(const std::filesystem::path& file) {
  before(FileStep::Remove);
  return ::unlink(file.c_str()) == 0 || failed();
}

}  // namespace hopland
