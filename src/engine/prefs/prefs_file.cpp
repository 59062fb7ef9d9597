#include "engine/prefs/prefs_file.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "engine/log.h"
#include "engine/prefs/store_files.h"

namespace engine::prefs {
namespace {

// Another copy of the game writing the same store waits this long for its turn.
constexpr int kBusyWaitMs = 250;

bool fileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

void createParentFolder(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (parent.empty()) return;
  std::error_code ignored;
  std::filesystem::create_directories(parent, ignored);
}

std::string columnBytes(sqlite3_stmt* statement, int column) {
  const void* bytes = sqlite3_column_blob(statement, column);
  const int size = sqlite3_column_bytes(statement, column);
  if (!bytes) return {};
  return std::string(static_cast<const char*>(bytes), static_cast<size_t>(size));
}

void bindBytes(sqlite3_stmt* statement, int index, const std::string& bytes) {
  sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
}

}  // namespace

void PrefsFile::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close(db); }
void PrefsFile::FinalizeStatement::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PrefsFile::PrefsFile(std::string path) : path_(std::move(path)) {
  const bool existed = fileExists(path_);
  if (!existed) createParentFolder(path_);
  std::string why;
  if (openAndLoad(why)) return;
  if (existed) {
    startOver(why);
    return;
  }
  keepInMemory("cannot be created (" + why + ")");
}

const std::string* PrefsFile::find(const std::string& key) const {
  const auto row = rows_.find(key);
  return row == rows_.end() ? nullptr : &row->second;
}

void PrefsFile::put(const std::string& key, const std::string& value) {
  rows_[key] = value;
  if (!writeRow_) return;
  sqlite3_stmt* statement = writeRow_.get();
  bindBytes(statement, 1, key);
  bindBytes(statement, 2, value);
  const int result = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (result != SQLITE_DONE) keepInMemory("cannot be written (" + std::string(sqlite3_errmsg(db_.get())) + ")");
}

void PrefsFile::startOver(const std::string& why) {
  closeFile();
  rows_.clear();
  const auto aside = moveAside(path_);
  if (!aside) {
    keepInMemory("cannot be used (" + why + ") nor moved aside");
    return;
  }
  std::error_code ignored;
  std::filesystem::rename(path_ + "-journal", *aside + "-journal", ignored);
  log::error("preferences: " + path_ + " cannot be used (" + why + "); moved it to " + *aside +
             " and started from defaults");
  std::string reopenWhy;
  if (!openAndLoad(reopenWhy)) keepInMemory("cannot be created (" + reopenWhy + ")");
}

void PrefsFile::keepInMemory(const std::string& why) {
  closeFile();
  if (inMemory_) return;
  inMemory_ = true;
  log::error("preferences: " + path_ + " " + why + "; changes are kept in memory for this session only");
}

bool PrefsFile::openAndLoad(std::string& why) {
  sqlite3* db = nullptr;
  const int result = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(db);
  if (result != SQLITE_OK) {
    why = db ? sqlite3_errmsg(db) : sqlite3_errstr(result);
    closeFile();
    return false;
  }
  sqlite3_busy_timeout(db, kBusyWaitMs);
  const bool ready = passesQuickCheck(why) && run("PRAGMA synchronous=FULL", why) &&
                     run("CREATE TABLE IF NOT EXISTS prefs (key BLOB PRIMARY KEY NOT NULL, value BLOB NOT NULL) "
                         "WITHOUT ROWID",
                         why) &&
                     loadRows(why) && prepareWrite(why);
  if (!ready) closeFile();
  return ready;
}

bool PrefsFile::prepareWrite(std::string& why) {
  sqlite3_stmt* raw = nullptr;
  const char* sql = "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)";
  if (sqlite3_prepare_v2(db_.get(), sql, -1, &raw, nullptr) != SQLITE_OK) {
    why = sqlite3_errmsg(db_.get());
    return false;
  }
  writeRow_.reset(raw);
  return true;
}

bool PrefsFile::run(const char* sql, std::string& why) {
  if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  why = sqlite3_errmsg(db_.get());
  return false;
}

bool PrefsFile::passesQuickCheck(std::string& why) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_.get(), "PRAGMA quick_check", -1, &raw, nullptr) != SQLITE_OK) {
    why = sqlite3_errmsg(db_.get());
    return false;
  }
  std::unique_ptr<sqlite3_stmt, FinalizeStatement> check(raw);
  const int result = sqlite3_step(raw);
  if (result != SQLITE_ROW) {
    why = sqlite3_errmsg(db_.get());
    return false;
  }
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
  const std::string text = verdict ? verdict : "";
  if (text == "ok") return true;
  why = "integrity check: " + text;
  return false;
}

bool PrefsFile::loadRows(std::string& why) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_.get(), "SELECT key, value FROM prefs", -1, &raw, nullptr) != SQLITE_OK) {
    why = sqlite3_errmsg(db_.get());
    return false;
  }
  std::unique_ptr<sqlite3_stmt, FinalizeStatement> select(raw);
  int result = SQLITE_ROW;
  while ((result = sqlite3_step(raw)) == SQLITE_ROW) rows_[columnBytes(raw, 0)] = columnBytes(raw, 1);
  if (result == SQLITE_DONE) return true;
  rows_.clear();
  why = sqlite3_errmsg(db_.get());
  return false;
}

void PrefsFile::closeFile() {
  writeRow_.reset();
  db_.reset();
}

}  // namespace engine::prefs
