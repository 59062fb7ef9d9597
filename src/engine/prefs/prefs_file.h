#pragma once
// One preference store on disk: an SQLite file of (key, value) byte rows, read whole at open and
// written through on every change, each change its own durable transaction. A file that is
// damaged is moved aside and the store starts from defaults; a store that cannot be written
// keeps its values in memory for the session. Every such event is logged with the file's name.
#include <memory>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::prefs {

class PrefsFile {
 public:
  explicit PrefsFile(std::string path);

  const std::string& path() const { return path_; }
  bool empty() const { return rows_.empty(); }
  // The stored bytes for `key`, or nullptr when the key holds nothing.
  const std::string* find(const std::string& key) const;
  void put(const std::string& key, const std::string& value);

  // The file cannot be used (`why` says so in a few words): it is moved aside and an empty
  // store starts in its place.
  void startOver(const std::string& why);
  // Stops writing the file; values written from now on last only for this session.
  void keepInMemory(const std::string& why);

 private:
  struct CloseDatabase {
    void operator()(sqlite3* db) const;
  };
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
  };

  bool openAndLoad(std::string& why);
  bool run(const char* sql, std::string& why);
  bool passesQuickCheck(std::string& why);
  bool loadRows(std::string& why);
  bool prepareWrite(std::string& why);
  void closeFile();

  std::string path_;
  std::unique_ptr<sqlite3, CloseDatabase> db_;
  std::unique_ptr<sqlite3_stmt, FinalizeStatement> writeRow_;
  bool inMemory_ = false;
  std::unordered_map<std::string, std::string> rows_;
};

}  // namespace engine::prefs
