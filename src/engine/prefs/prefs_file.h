#pragma once
// One preference store on disk: an SQLite file of (key, value) byte rows, read whole at open and
// written through on every change, each change its own durable transaction unless several are grouped
// with begin/commit. Only damage sets a file aside: a damaged file is moved aside and the last good
// copy (kept at every healthy open) takes its place, or the store starts from defaults when there is
// none. Any other trouble (a file the user cannot read, a locked or unwritable folder) leaves the file
// alone and keeps values in memory for the session. Every such event is logged with the file's name.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::prefs {

class PrefsFile {
 public:
  explicit PrefsFile(std::string path);
  ~PrefsFile();
  PrefsFile(const PrefsFile&) = delete;
  PrefsFile& operator=(const PrefsFile&) = delete;

  const std::string& path() const { return path_; }
  bool empty() const { return rows_.empty(); }
  const std::unordered_map<std::string, std::string>& rows() const { return rows_; }
  // The stored bytes for `key`, or nullptr when the key holds nothing.
  const std::string* find(const std::string& key) const;
  void put(const std::string& key, const std::string& value);

  // The file's rows are of no use (`why` says so in a few words): it is moved aside, kept for a
  // person to look at, and an empty store starts in its place.
  void setAside(const std::string& why);
  // Stops writing the file; values written from now on last only for this session.
  void keepInMemory(const std::string& why);

  // From now on `guest`'s writes go through this file's connection, its file attached there, so one
  // change can span both files and still reach the disk all or nothing. False when either is not on disk.
  bool attach(PrefsFile& guest);
  // The writes between begin and commit reach the file (and any attached one) together or not at all.
  // Pairs nest; the outermost commit writes.
  void begin();
  void commit();

 private:
  struct CloseDatabase {
    void operator()(sqlite3* db) const;
  };
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
  };
  struct Trouble {
    bool damage = false;
    std::string why;
  };

  bool openAndLoad(Trouble& trouble);
  bool run(const char* sql, Trouble& trouble);
  bool passesChecks(Trouble& trouble);
  bool loadRows(Trouble& trouble);
  bool prepareWrite(const std::string& schema, Trouble& trouble);
  void recoverFromDamage(const std::string& why);
  bool restoreGoodCopy();
  void keepGoodCopy() const;
  void closeFile();
  void leaveHost();
  sqlite3* connection() const;
  Trouble failure() const;

  std::string path_;
  std::unique_ptr<sqlite3, CloseDatabase> db_;
  std::unique_ptr<sqlite3_stmt, FinalizeStatement> writeRow_;
  bool inMemory_ = false;
  std::unordered_map<std::string, std::string> rows_;
  PrefsFile* host_ = nullptr;
  std::vector<PrefsFile*> guests_;
  int changeDepth_ = 0;
  bool changeOpen_ = false;
};

}  // namespace engine::prefs
