#pragma once
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_system.hpp"

namespace hopland {

// The game's only persistent memory: numeric keys in section "save1" of
// "gamedata.ini" inside the directory it is given (the platform's preference
// path, or the runner's --save-dir; the store never picks one itself).
//
// A handler opens the store, reads and writes in program order and closes
// it before it returns. The file is read once, at the first opening, and
// kept in memory; a close rewrites it only when a value changed since the
// last successful write.
//
// Phones kill apps, fill up and lose power, so a save is never written in
// place: close() writes "gamedata.ini.tmp", flushes it to the device,
// renames it over the save and flushes the directory. At any moment the
// disk holds the old save or the new one, whole. A close that fails keeps
// the changes in memory and the next close tries again; the player is not
// told.
//
// A save that cannot be fully read is used as far as it can be read, and
// before it is first rewritten its exact bytes are kept beside it as
// "gamedata.ini.unreadable-N", so nothing the player had is destroyed by
// the rewrite.
class SaveStore {
 public:
  static constexpr std::string_view kFileName = "gamedata.ini";
  static constexpr std::string_view kSection = "save1";

  // Uses the real file system.
  explicit SaveStore(std::filesystem::path save_dir);
  SaveStore(std::filesystem::path save_dir, std::unique_ptr<FileSystem> files);
  // Uses a file system owned by the caller, which must outlive the store.
  SaveStore(std::filesystem::path save_dir, FileSystem& files);

  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  // Opening twice, or reading, writing or closing while closed, is a
  // programming error and throws std::logic_error. An `Opening` closes for
  // its handler even when the handler leaves early.
  void open();
  // The stored number, or `fallback` when the key is absent. A key whose
  // value in the file is not a number counts as absent.
  [[nodiscard]] double read_number(std::string_view key, double fallback) const;
  // Replaces the value in memory; later reads of this opening see it. Keys
  // come from the key catalogue; a key that cannot be stored as a line of
  // the file (empty, with "=", a line break or outer spaces) throws
  // std::invalid_argument.
  void write_number(std::string_view key, double value);
  void close();
  [[nodiscard]] bool is_open() const { return open_; }

  class Opening {
   public:
    explicit Opening(SaveStore& store);
    ~Opening();
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;
    [[nodiscard]] double read_number(std::string_view key, double fallback) const {
      return store_.read_number(key, fallback);
    }
    void write_number(std::string_view key, double value) { store_.write_number(key, value); }
    [[nodiscard]] SaveStore& store() const { return store_; }

   private:
    SaveStore& store_;
  };

  // --- for the headless dump, the runner and tests ---
  [[nodiscard]] std::filesystem::path file() const { return dir_ / kFileName; }
  // Values written that are not on disk yet (a close failed, or none ran).
  [[nodiscard]] bool has_unsaved_changes() const { return dirty_; }
  // What the load could not read, one message per fault, naming the file
  // and the line; empty for a clean save.
  [[nodiscard]] const std::vector<std::string>& faults() const { return faults_; }
  // Where the unreadable original was kept, once it was.
  [[nodiscard]] const std::optional<std::filesystem::path>& kept_aside() const {
    return kept_aside_;
  }
  // Every key of "save1" with its number, in file order.
  [[nodiscard]] std::vector<std::pair<std::string, double>> entries() const;

 private:
  struct Entry {
    std::string key;
    double value;
  };

  void require_open(const char* operation) const;
  void load_if_needed();
  void set(std::string_view key, double value);
  bool persist();
  bool keep_aside();
  bool replace_file(const std::filesystem::path& target, std::string_view contents,
                    bool flush_directory);
  [[nodiscard]] std::string format() const;

  std::unique_ptr<FileSystem> owned_files_;
  FileSystem* files_;
  std::filesystem::path dir_;

  bool open_ = false;
  bool loaded_ = false;  // false until the file was read (or found missing)
  bool dirty_ = false;
  std::vector<Entry> entries_;  // "save1" in file order, new keys at the end
  std::map<std::string, std::size_t, std::less<>> index_;
  std::vector<std::string> other_lines_;  // other sections, kept as they were
  std::vector<std::string> faults_;
  std::optional<std::string> unreadable_original_;  // bytes still to keep aside
  std::optional<std::filesystem::path> kept_aside_;
};

}  // namespace hopland
