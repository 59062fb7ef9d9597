#pragma once
// The game's two preference stores, opened once at start in the data folder.
#include <string>

#include "engine/prefs/encrypted_prefs.h"
#include "engine/prefs/plain_prefs.h"

namespace core {

void openStores(const std::string& dataDir);
void closeStores();
// The folder that holds the stores (local analytics logs live there too).
const std::string& dataDir();
engine::EncryptedPrefs& encryptedStore();
engine::PlainPrefs& plainStore();
// A stored value as text, looked up in the plain store first (test scripts name keys, not stores).
std::string storedText(const std::string& key);

// Several stored values changed as one, across both stores: a kill or a power cut in the middle
// leaves all of them written or none (a skip never takes the hints without passing the level).
class StoreChange {
 public:
  StoreChange();
  ~StoreChange();
  StoreChange(const StoreChange&) = delete;
  StoreChange& operator=(const StoreChange&) = delete;
};

}  // namespace core
