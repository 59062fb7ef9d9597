/*
 * Keeps a whole preference table in memory and mirrors each change to SQLite through one prepared
 * statement. Opening checks the file, loads its rows and prepares that statement; a failure is
 * sorted into damage, which moves the file aside, or other trouble, which ends in keepInMemory.
 * Reads use rows_ alone, so they go on working after the file is given up. An attached guest has
 * no connection of its own: its statement, transactions and error messages go through its host,
 * and closeFile and leaveHost undo that link from either side.
 */
#include "engine/prefs/prefs_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/log.h"
#include "engine/media/file_access.h"
#include "engine/prefs/store_files.h"

namespace engine::prefs {
namespace fs = std::filesystem;
namespace {

// Another copy of the game writing the same store waits this long for its turn.
constexpr int kBusyWaitMs = 250;

bool pathExists(const std::string& path) {
  std::error_code error;
  // The link itself is examined, not what it points to, so a dangling link counts as existing.
  return fs::exists(fs::symlink_status(path, error));
}

void createParentFolder(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  if (parent.empty()) return;
  std::error_code ignored;
  fs::create_directories(parent, ignored);
}

std::string goodCopyOf(const std::string& path) { return path + ".good"; }

std::string columnBytes(sqlite3_stmt* statement, int column) {
  // A zero-length blob comes back as a null pointer, which becomes an empty string here.
  const void* bytes = sqlite3_column_blob(statement, column);
  const int size = sqlite3_column_bytes(statement, column);
  if (!bytes) return {};
  return std::string(static_cast<const char*>(bytes), static_cast<size_t>(size));
}

void bindBytes(sqlite3_stmt* statement, int index, const std::string& bytes) {
  // SQLITE_TRANSIENT makes SQLite take its own copy. An empty string still has a non-null data
  // pointer, so it is bound as an empty blob and not as NULL, which the table forbids.
  sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
}

// The low byte of an extended code is its primary code: SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff
// is 11, SQLITE_CORRUPT.
bool isDamage(int code) { return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB; }

}  // namespace

void PrefsFile::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void PrefsFile::FinalizeStatement::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PrefsFile::PrefsFile(std::string path) : path_(std::move(path)) {
  // Has to be asked before openAndLoad, which creates a missing file.
  const bool existed = pathExists(path_);
  if (!existed) createParentFolder(path_);
  Trouble trouble;
  if (openAndLoad(trouble)) {
    keepGoodCopy();
    return;
  }
  if (trouble.damage) {
    recoverFromDamage(trouble.why);
    return;
  }
  keepInMemory((existed ? "cannot be opened (" : "cannot be created (") + trouble.why + ")");
}

PrefsFile::~PrefsFile() {
  // The host must drop its pointer to this object before it dies; closeFile then gives this
  // object's own guests their connections back.
  leaveHost();
  closeFile();
}

const std::string* PrefsFile::find(const std::string& key) const {
  // The pointer returned survives puts of other keys, but not the clearing of rows_ in setAside; a
  // put of the same key changes the string it points to.
  const auto row = rows_.find(key);
  return row == rows_.end() ? nullptr : &row->second;
}

void PrefsFile::put(const std::string& key, const std::string& value) {
  // Memory is updated first, so the new value is readable even if the write below fails or there
  // is no file to write to.
  rows_[key] = value;
  if (!writeRow_) return;
  sqlite3_stmt* statement = writeRow_.get();
  bindBytes(statement, 1, key);
  bindBytes(statement, 2, value);
  const int result = sqlite3_step(statement);
  // The statement is reused by the next put, so it is rewound and its copies of key and value are
  // released.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  // The message is copied into a string before keepInMemory closes the connection it comes from.
  if (result != SQLITE_DONE) keepInMemory("cannot be written (" + std::string(sqlite3_errmsg(connection())) + ")");
}

void PrefsFile::setAside(const std::string& why) {
  closeFile();
  rows_.clear();
  const auto aside = moveAside(path_);
  if (!aside) return keepInMemory("cannot be used (" + why + ") nor moved aside");
  std::error_code ignored;
  // SQLite finds a rollback journal by the database's name, so one left behind could be replayed
  // into the fresh file. When there is no journal the rename just fails, and that is ignored.
  fs::rename(path_ + "-journal", *aside + "-journal", ignored);
  log::error("preferences: " + path_ + " cannot be used (" + why + "); moved it to " + *aside +
             " and started from defaults");
  Trouble trouble;
  if (!openAndLoad(trouble)) keepInMemory("cannot be created (" + trouble.why + ")");
}

// A damaged file goes aside like any unusable one, but the copy from the last healthy start, when
// there is one, brings back everything the player had then.
void PrefsFile::recoverFromDamage(const std::string& why) {
  closeFile();
  rows_.clear();
  const auto aside = moveAside(path_);
  if (!aside) return keepInMemory("is damaged (" + why + ") and cannot be moved aside");
  std::error_code ignored;
  fs::rename(path_ + "-journal", *aside + "-journal", ignored);
  if (restoreGoodCopy()) {
    log::error("preferences: " + path_ + " is damaged (" + why + "); moved it to " + *aside +
               " and went back to the copy kept at the last healthy start");
    return;
  }
  log::error("preferences: " + path_ + " is damaged (" + why + "); moved it to " + *aside +
             " and started from defaults");
  Trouble trouble;
  if (!openAndLoad(trouble)) keepInMemory("cannot be created (" + trouble.why + ")");
}

bool PrefsFile::restoreGoodCopy() {
  std::string why;
  const auto copy = readWholeFile(goodCopyOf(path_), why);
  // The copy is written to the real path and then has to pass the same checks as any other file.
  if (!copy || !writePrivateFile(path_, *copy, why)) return false;
  Trouble trouble;
  if (openAndLoad(trouble)) return true;
  closeFile();
  rows_.clear();
  std::error_code ignored;
  // A copy that fails is removed, so the caller's next openAndLoad creates an empty store instead
  // of meeting the same bytes again.
  fs::remove(path_, ignored);
  return false;
}

void PrefsFile::keepGoodCopy() const {
  std::string why;
  const auto bytes = readWholeFile(path_, why);
  // The copy is rewritten only when the bytes differ, so a start with unchanged preferences writes
  // nothing here.
  if (!bytes || readWholeFile(goodCopyOf(path_), why) == bytes) return;
  if (!writePrivateFile(goodCopyOf(path_), *bytes, why))
    log::errorOnce("preferences: cannot keep a copy of " + path_ + " (" + why + ")");
}

void PrefsFile::keepInMemory(const std::string& why) {
  // Closing also rolls back a change still open on this connection. rows_ is left alone, so values
  // already read or set stay available.
  closeFile();
  leaveHost();
  // Later calls still close and detach, but only the first one is logged.
  if (inMemory_) return;
  inMemory_ = true;
  log::error("preferences: " + path_ + " " + why + "; changes are kept in memory for this session only");
}

bool PrefsFile::attach(PrefsFile& guest) {
  // Links are one level deep: neither side may already be a guest, and a store cannot be attached
  // to itself.
  if (!db_ || host_ || !guest.db_ || guest.host_ || &guest == this) return false;
  const std::string schema = "guest" + std::to_string(guests_.size() + 1);
  const std::string sql = "ATTACH DATABASE ?1 AS " + schema;
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) return false;
  std::unique_ptr<sqlite3_stmt, FinalizeStatement> attachFile(raw);
  // Binding the path as a parameter spares quoting it inside the SQL.
  sqlite3_bind_text(raw, 1, guest.path_.c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_step(raw) != SQLITE_DONE) return false;
  Trouble trouble;
  // The synchronous setting belongs to each attached database, so the host's own does not cover
  // the guest.
  run(("PRAGMA " + schema + ".synchronous=FULL").c_str(), trouble);
  guest.closeFile();
  // Must be set before prepareWrite, which asks connection() for the handle and would otherwise
  // get the guest's closed one.
  guest.host_ = this;
  guests_.push_back(&guest);
  if (guest.prepareWrite(schema, trouble)) return true;
  guest.keepInMemory("cannot be written (" + trouble.why + ")");
  return false;
}

void PrefsFile::begin() {
  if (host_) return host_->begin();
  // The depth is counted even with no file open, so each later commit still finds its begin.
  if (changeDepth_++ > 0 || !db_) return;
  Trouble trouble;
  // IMMEDIATE takes the write lock now, so a competing writer shows up here and not halfway
  // through the group. If it fails, the puts that follow are separate transactions.
  changeOpen_ = run("BEGIN IMMEDIATE", trouble);
  if (!changeOpen_) log::error("preferences: " + path_ + " cannot group changes (" + trouble.why + ")");
}

void PrefsFile::commit() {
  if (host_) return host_->commit();
  // For begin, begin, commit, commit the depth runs 1, 2, 1, 0, and only the last step goes on to
  // COMMIT.
  if (changeDepth_ == 0 || --changeDepth_ > 0 || !changeOpen_) return;
  changeOpen_ = false;
  Trouble trouble;
  if (run("COMMIT", trouble)) return;
  keepInMemory("cannot be written (" + trouble.why + ")");  // closing rolls the change back as a whole
}

bool PrefsFile::openAndLoad(Trouble& trouble) {
  sqlite3* db = nullptr;
  const int result = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite can hand back a handle even when opening fails, so it is owned before the result is
  // looked at.
  db_.reset(db);
  if (result != SQLITE_OK) {
    trouble = {isDamage(result), db ? sqlite3_errmsg(db) : sqlite3_errstr(result)};
    closeFile();
    return false;
  }
  sqlite3_busy_timeout(db, kBusyWaitMs);
  // The order matters: the file is checked before CREATE TABLE may write to it, and the table must
  // exist before it is read or a statement is prepared on it. The chain stops at the first
  // failure, whose reason is left in trouble.
  const bool ready = passesChecks(trouble) && run("PRAGMA synchronous=FULL", trouble) &&
                     run("CREATE TABLE IF NOT EXISTS prefs (key BLOB PRIMARY KEY NOT NULL, value BLOB NOT NULL) "
                         "WITHOUT ROWID",
                         trouble) &&
                     loadRows(trouble) && prepareWrite("main", trouble);
  if (!ready) closeFile();
  return ready;
}

bool PrefsFile::prepareWrite(const std::string& schema, Trouble& trouble) {
  sqlite3_stmt* raw = nullptr;
  // Every store names its table prefs, so the schema, "main" or a name such as "guest1", decides
  // which file the row lands in.
  const std::string sql = "INSERT OR REPLACE INTO " + schema + ".prefs (key, value) VALUES (?1, ?2)";
  if (sqlite3_prepare_v2(connection(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
    trouble = failure();
    return false;
  }
  writeRow_.reset(raw);
  return true;
}

bool PrefsFile::run(const char* sql, Trouble& trouble) {
  if (sqlite3_exec(connection(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  trouble = failure();
  return false;
}

// SQLite's own check of every page, then the file's length against the pages it claims: a file cut
// short by a few bytes still reads, with whatever the missing bytes held quietly turned to zeros.
bool PrefsFile::passesChecks(Trouble& trouble) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_.get(), "PRAGMA integrity_check", -1, &raw, nullptr) != SQLITE_OK) {
    trouble = failure();
    return false;
  }
  std::unique_ptr<sqlite3_stmt, FinalizeStatement> check(raw);
  // The check returns a single row "ok", or rows describing problems, of which the first is
  // enough.
  if (sqlite3_step(raw) != SQLITE_ROW) {
    trouble = failure();
    return false;
  }
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
  const std::string text = verdict ? verdict : "";
  if (text != "ok") {
    trouble = {true, "integrity check: " + text};
    return false;
  }
  check.reset();
  sqlite3_int64 pages = 0, pageSize = 0;
  for (auto [pragma, out] : {std::pair{"PRAGMA page_count", &pages}, std::pair{"PRAGMA page_size", &pageSize}}) {
    if (sqlite3_prepare_v2(db_.get(), pragma, -1, &raw, nullptr) != SQLITE_OK) {
      trouble = failure();
      return false;
    }
    check.reset(raw);
    if (sqlite3_step(raw) == SQLITE_ROW) *out = sqlite3_column_int64(raw, 0);
  }
  std::error_code error;
  const auto size = fs::file_size(path_, error);
  const sqlite3_int64 bytes = error ? 0 : sqlite3_int64(size);
  // Three pages of 4096 bytes need 12288 bytes, so a file of 12285 is reported as damage. A brand
  // new file has no pages and no bytes and passes.
  if (bytes == pages * pageSize) return true;
  trouble = {true, "it is " + std::to_string(bytes) + " bytes long but its pages make " +
                       std::to_string(pages * pageSize)};
  return false;
}

bool PrefsFile::loadRows(Trouble& trouble) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_.get(), "SELECT key, value FROM prefs", -1, &raw, nullptr) != SQLITE_OK) {
    trouble = failure();
    return false;
  }
  std::unique_ptr<sqlite3_stmt, FinalizeStatement> select(raw);
  int result = SQLITE_ROW;
  while ((result = sqlite3_step(raw)) == SQLITE_ROW) rows_[columnBytes(raw, 0)] = columnBytes(raw, 1);
  if (result == SQLITE_DONE) return true;
  // A read that breaks off leaves no partial rows behind.
  rows_.clear();
  trouble = failure();
  return false;
}

PrefsFile::Trouble PrefsFile::failure() const {
  sqlite3* db = connection();
  if (!db) return {false, "not open"};
  // SQLite keeps only the latest error of a connection, so this has to be called before anything
  // else runs on it.
  return {isDamage(sqlite3_extended_errcode(db)), sqlite3_errmsg(db)};
}

sqlite3* PrefsFile::connection() const { return host_ ? host_->db_.get() : db_.get(); }

// A guest whose host goes away writes through a connection of its own again.
void PrefsFile::closeFile() {
  // Statements go before the connection they were prepared on.
  writeRow_.reset();
  changeOpen_ = false;
  // The list is emptied before the loop, so a guest that falls back to memory cannot alter it
  // while it is being walked.
  for (PrefsFile* guest : std::exchange(guests_, {})) {
    guest->writeRow_.reset();
    guest->host_ = nullptr;
    Trouble trouble;
    sqlite3* db = nullptr;
    // Without the CREATE flag, a guest file that has vanished is not replaced by an empty one.
    const bool reopened = sqlite3_open_v2(guest->path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    guest->db_.reset(db);
    if (reopened) sqlite3_busy_timeout(db, kBusyWaitMs);
    if (!reopened || !guest->run("PRAGMA synchronous=FULL", trouble) || !guest->prepareWrite("main", trouble))
      guest->keepInMemory("cannot be written on its own");
  }
  db_.reset();
}

void PrefsFile::leaveHost() {
  if (!host_) return;
  // This statement belongs to the host's connection; with it gone, later puts stay in memory until
  // prepareWrite runs again.
  writeRow_.reset();
  auto& guests = host_->guests_;
  guests.erase(std::remove(guests.begin(), guests.end(), this), guests.end());
  host_ = nullptr;
}

}  // namespace engine::prefs
