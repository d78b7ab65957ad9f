#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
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
// kept in memory; a later opening sees every earlier write at once.
//
// The disk hears of changes in batches, so that a frame of coins never waits
// for it: a change is written once it has waited a few frames (end_frame),
// and at once when flush() is called, which the game does at every room
// change, on pausing, and when the app goes to the background or quits.
//
// Phones kill apps, fill up and lose power, so a save is never written in
// place: "gamedata.ini.tmp" is written, flushed to the device, closed and
// renamed over the save, and the directory is flushed. At any moment the
// disk holds the old save or the new one, whole. A write that fails keeps
// the changes in memory and is tried again; it is reported once (and once
// more when saving works again), and saving_fails() tells the game to show
// its notice meanwhile.
//
// A save that cannot be fully read (a line that is not key=number, a value
// that is not a finite number) is used as far as it can be read, and before
// it is first rewritten its exact bytes are kept beside it as
// "gamedata.ini.unreadable-N"; only the newest few such copies are kept.
//
// A save that exists but cannot be read at all (a read error, something
// other than a regular file under its name) is never replaced: reads give
// their defaults, and nothing computed from those defaults may overwrite a
// stored value. Until a read succeeds, an opening that read no guessed value
// may still set values and add to counters (a coin adds 5 to the wallet);
// those changes are applied over the file's values once it reads. Writes of
// an opening that did read a guessed value are dropped.
class SaveStore {
 public:
  static constexpr std::string_view kFileName = "gamedata.ini";
  static constexpr std::string_view kSection = "save1";
  // A change waits this many frames for others to join it before it is
  // written, or up to kMostFramesWaiting while changes keep coming.
  static constexpr int kFramesBetweenWrites = 30;
  static constexpr int kMostFramesWaiting = 120;
  static constexpr std::size_t kAsideCopiesKept = 5;

  // Uses the real file system.
  explicit SaveStore(std::filesystem::path save_dir);
  SaveStore(std::filesystem::path save_dir, std::unique_ptr<FileSystem> files);
  // Uses a file system owned by the caller, which must outlive the store.
  SaveStore(std::filesystem::path save_dir, FileSystem& files);
  // Writes what is still waiting.
  ~SaveStore();

  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  // Opening twice, or reading, writing or closing while closed, is a
  // programming error and throws std::logic_error. An `Opening` closes for
  // its handler even when the handler leaves early.
  void open();
  // The stored number, or `fallback` when the key is absent. A key whose
  // value in the file is not a finite number counts as absent.
  [[nodiscard]] double read_number(std::string_view key, double fallback) const;
  // Replaces the value in memory; later reads see it. Keys come from the key
  // catalogue; a key that cannot be stored as a line of the file (empty,
  // with "=", a line break or outer spaces) throws std::invalid_argument. A
  // value that is not finite is not stored (the old one stays).
  void write_number(std::string_view key, double value);
  // A counter's read-modify-write in one step (the wallet): the stored value
  // (or `fallback`) plus `amount`, which is returned.
  double add_number(std::string_view key, double amount, double fallback);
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

  // --- when the disk hears of it ---
  // Once at the end of every frame: writes the changes that have waited
  // long enough, or tries a failed write again.
  void end_frame();
  // Writes every change now. True when the disk holds everything.
  bool flush();

  // Where the reports go (stderr unless set): one line when saving starts
  // failing, one when it works again.
  using Reporter = std::function<void(const std::string&)>;
  void set_reporter(Reporter reporter) { reporter_ = std::move(reporter); }
  // The last attempt to read or write the save failed, and progress is not
  // on the disk.
  [[nodiscard]] bool saving_fails() const { return failing_; }

  // --- for the headless dump, the runner and tests ---
  [[nodiscard]] std::filesystem::path file() const { return dir_ / kFileName; }
  // Values written that are not on disk yet.
  [[nodiscard]] bool has_unsaved_changes() const { return dirty_; }
  // What the load could not read, one message per fault, naming the file
  // and the line; empty for a clean save.
  [[nodiscard]] const std::vector<std::string>& faults() const { return faults_; }
  // Where the unreadable original was kept, once it was.
  [[nodiscard]] const std::optional<std::filesystem::path>& kept_aside() const {
    return kept_aside_;
  }
  // Writes dropped because they were made from defaults of a save that
  // could not be read.
  [[nodiscard]] int dropped_writes() const { return dropped_writes_; }
  // Every key of "save1" with its number, in file order.
  [[nodiscard]] std::vector<std::pair<std::string, double>> entries() const;

 private:
  struct Entry {
    std::string key;
    double value;
  };
  // A change made while the file could not be read, applied once it can.
  struct Deferred {
    std::string key;
    double value;  // the value set, or the amount added
    bool add;
    double fallback;  // for an add: the counter's value when absent
  };

  void require_open(const char* operation) const;
  void load_if_needed();
  [[nodiscard]] double current(std::string_view key, double fallback) const;
  void set(std::string_view key, double value);
  // False when the change must be dropped; records it while unread.
  bool accept_change(std::string_view key, double value, bool add, double fallback);
  void changed();
  bool persist();
  // These say why they failed in `why`.
  bool keep_aside(std::string& why);
  bool replace_file(const std::filesystem::path& target, std::string_view contents,
                    std::string& why);
  void prune_aside_copies();
  bool failed(const std::string& why);
  void recovered();
  [[nodiscard]] std::string format() const;

  std::unique_ptr<FileSystem> owned_files_;
  FileSystem* files_;
  std::filesystem::path dir_;
  Reporter reporter_;

  bool open_ = false;
  bool loaded_ = false;  // false until the file was read (or found missing)
  bool dirty_ = false;
  std::vector<Entry> entries_;  // "save1" in file order, new keys at the end
  std::map<std::string, std::size_t, std::less<>> index_;
  std::vector<std::string> other_lines_;  // other sections, kept as they were
  std::vector<std::string> faults_;
  std::optional<std::string> unreadable_original_;  // bytes still to keep aside
  std::optional<std::filesystem::path> kept_aside_;

  // while the file cannot be read
  std::vector<Deferred> deferred_;
  std::set<std::string, std::less<>> known_;  // keys set (not guessed) meanwhile
  mutable bool guessed_ = false;              // this opening read a default in their place
  int dropped_writes_ = 0;

  // batching and reporting
  int frames_waiting_ = 0;
  bool changed_this_frame_ = false;
  bool failing_ = false;
};

}  // namespace hopland
