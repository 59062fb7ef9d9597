/*
 * Owns the encrypted and plain preference stores, opening them on first use and bracketing writes
 * to both as one change.
 */
#include "core/stores.h"

#include <memory>

namespace core {

namespace {
std::unique_ptr<engine::EncryptedPrefs>& encrypted() {
  static std::unique_ptr<engine::EncryptedPrefs> s;
  return s;
}
std::unique_ptr<engine::PlainPrefs>& plain() {
  static std::unique_ptr<engine::PlainPrefs> s;
  return s;
}
std::string& dataDirSlot() {
  static std::string dir = ".";
  return dir;
}
}  // namespace

void openStores(const std::string& dataDir) {
  dataDirSlot() = dataDir;
  // Reopening ends the earlier stores first, so references handed out before become invalid.
  closeStores();
  encrypted() = std::make_unique<engine::EncryptedPrefs>(dataDir + "/state.db", dataDir + "/state.key");
  plain() = std::make_unique<engine::PlainPrefs>(dataDir + "/prefs.db");
  encrypted()->file().attach(plain()->file());
}

const std::string& dataDir() { return dataDirSlot(); }

void closeStores() {
  plain().reset();
  encrypted().reset();
}

engine::EncryptedPrefs& encryptedStore() {
  if (!encrypted()) openStores(".");
  return *encrypted();
}

engine::PlainPrefs& plainStore() {
  // Without an earlier openStores call, both stores open in the working folder.
  if (!plain()) openStores(".");
  return *plain();
}

StoreChange::StoreChange() {
  encryptedStore().file().begin();
  plainStore().file().begin();
}

StoreChange::~StoreChange() {
  // Leaving the scope commits, early returns included; the encrypted store began first and commits
  // last.
  plainStore().file().commit();
  encryptedStore().file().commit();
}

std::string storedText(const std::string& key) {
  if (auto v = plainStore().textOf(key)) return *v;
  if (auto v = encryptedStore().textOf(key)) return *v;
  // A missing key and a stored empty text look the same to the caller.
  return "";
}

}  // namespace core
