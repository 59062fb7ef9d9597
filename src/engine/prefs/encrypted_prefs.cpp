/*
 * Stores typed preferences in a file whose row names are keyed hashes and whose values are sealed.
 * At construction the install secret is read or replaced, three keys are derived from it, and
 * every row is then test-opened, so the keys must exist before the rows are checked. A write
 * encodes the value, seals it under its hashed name and puts it in the file; a read runs the same
 * path backwards. Failures while reading end as an absent value, and trouble with the secret moves
 * the old store aside.
 */
#include "engine/prefs/encrypted_prefs.h"

#include <sodium.h>

#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/media/file_access.h"
#include "engine/prefs/pref_value.h"
#include "engine/prefs/store_files.h"

namespace engine {
namespace {

// Both working keys come from the one install secret, each for its own purpose.
constexpr char kKeyContext[crypto_kdf_CONTEXTBYTES + 1] = "NogPrefs";
// These ids and the context are part of the saved format: changing one derives a different key, so
// existing rows would no longer be found or opened.
constexpr std::uint64_t kNameKeyId = 1;
constexpr std::uint64_t kValueKeyId = 2;
constexpr std::uint64_t kBoundKeyId = 3;
// A secret file longer than this is not ours; it is refused before it is read.
constexpr size_t kSecretFileLimit = 4096;
// 24 bytes of nonce and 16 of authentication tag, so a sealed value is 40 bytes longer than its
// plain form.
constexpr size_t kSealOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;

unsigned char* bytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* bytesOf(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

// The derived keys live in 32-byte arrays whose data is handed to libsodium as bare pointers, so a
// different key size has to stop the build.
static_assert(crypto_kdf_KEYBYTES == 32 && crypto_generichash_KEYBYTES == 32 && crypto_secretbox_KEYBYTES == 32 &&
                  crypto_aead_xchacha20poly1305_ietf_KEYBYTES == 32,
              "the store's keys are 32 bytes");
// Lets both sealed forms share kSealOverhead for their length check and plain size.
static_assert(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES + crypto_aead_xchacha20poly1305_ietf_ABYTES == kSealOverhead,
              "values sealed to their name take as much room as older ones");

EncryptedPrefs::EncryptedPrefs(std::string filePath, std::string secretPath) : file_(std::move(filePath)) {
  // A negative result alone means failure; libsodium returns 1 when it was already started. On
  // failure neither the secret nor the rows are touched.
  if (sodium_init() < 0) {
    file_.keepInMemory("cannot be sealed (libsodium did not start)");
    return;
  }
  useSecret(secretPath);
  checkRows(secretPath);
}

void EncryptedPrefs::useSecret(const std::string& secretPath) {
  std::string why;
  auto secret = readWholeFile(secretPath, why, kSecretFileLimit);
  // The size must match exactly: 32 bytes of secret followed by a newline make 33 and count as
  // unusable.
  bool usable = secret && secret->size() == crypto_kdf_KEYBYTES;
  if (secret && !usable) why = "has the wrong size";
  const std::string master = usable ? std::move(*secret) : replaceSecret(secretPath, why);
  crypto_kdf_derive_from_key(nameKey_.data(), nameKey_.size(), kNameKeyId, kKeyContext, bytesOf(master));
  crypto_kdf_derive_from_key(valueKey_.data(), valueKey_.size(), kValueKeyId, kKeyContext, bytesOf(master));
  crypto_kdf_derive_from_key(boundKey_.data(), boundKey_.size(), kBoundKeyId, kKeyContext, bytesOf(master));
}

// Without its secret the store's rows are noise, so they go aside with the old secret file.
std::string EncryptedPrefs::replaceSecret(const std::string& secretPath, const std::string& why) {
  // The old rows go aside before anything is sealed with the new secret, so one file never mixes
  // rows of two secrets.
  if (!file_.empty()) file_.setAside("its secret " + secretPath + " " + why);
  if (const auto aside = prefs::moveAside(secretPath)) {
    log::info("preferences: secret " + secretPath + " " + why + "; kept it as " + *aside + " and made a new one");
  }
  std::string secret(crypto_kdf_KEYBYTES, '\0');
  crypto_kdf_keygen(bytesOf(secret));
  std::string writeWhy;
  // Rows saved under a secret that is not on disk could not be opened in the next run, so the
  // store then stays in memory. The secret is still returned, and this run works as usual.
  if (!prefs::writePrivateFile(secretPath, secret, writeWhy)) {
    file_.keepInMemory("has no secret (" + secretPath + " cannot be written: " + writeWhy + ")");
  }
  return secret;
}

// The hash depends only on the name and nameKey_, so the same name finds its row again in each
// run. The result is raw bytes, not text, and the name cannot be read back from it.
std::string EncryptedPrefs::rowKeyOf(const std::string& key) const {
  std::string rowKey(crypto_generichash_BYTES, '\0');
  crypto_generichash(bytesOf(rowKey), rowKey.size(), bytesOf(key), key.size(), nameKey_.data(), nameKey_.size());
  return rowKey;
}

// Every value is opened once at start. Values from older saves, sealed without their name, are sealed
// again bound to it; a store of which no value opens was sealed with another secret, so it is kept
// aside for that secret rather than overwritten.
void EncryptedPrefs::checkRows(const std::string& secretPath) {
  // An empty store would also count zero opened values below and be set aside for nothing.
  if (file_.empty()) return;
  // Collected first and written after the loop, because a put would change the rows being walked.
  std::vector<std::pair<std::string, std::string>> resealed;
  size_t opened = 0;
  for (const auto& [rowKey, sealed] : file_.rows()) {
    if (unseal(rowKey, sealed)) {
      ++opened;
    } else if (const auto plain = unsealUnbound(sealed)) {
      ++opened;
      resealed.emplace_back(rowKey, seal(rowKey, *plain));
    }
  }
  // One value that opens is enough to show that the secret fits. With three rows of which one
  // opens, the store stays and the other two read as absent.
  if (opened == 0) {
    file_.setAside("none of its " + std::to_string(file_.rows().size()) + " values open with the secret in " +
                   secretPath);
    return;
  }
  // Grouped so that the resealed rows are saved as one change.
  file_.begin();
  for (const auto& [rowKey, sealed] : resealed) file_.put(rowKey, sealed);
  file_.commit();
}

// Sealed form: random nonce, then the authenticated ciphertext of the tagged value, with the row's
// key as associated data so the value opens under that key only.
std::string EncryptedPrefs::seal(const std::string& rowKey, const std::string& plain) const {
  // Room for nonce, ciphertext and tag in one string: a plain value of 5 bytes takes 24 + 5 + 16 =
  // 45.
  std::string sealed(kSealOverhead + plain.size(), '\0');
  unsigned char* nonce = bytesOf(sealed);
  // A new nonce for each call, since one must not repeat under the same key; 24 random bytes make
  // a repeat practically impossible. Storing the same value twice therefore gives different bytes.
  randombytes_buf(nonce, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
  crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES, nullptr,
                                             bytesOf(plain), plain.size(), bytesOf(rowKey), rowKey.size(), nullptr,
                                             nonce, boundKey_.data());
  return sealed;
}

std::optional<std::string> EncryptedPrefs::unseal(const std::string& rowKey, const std::string& sealed) const {
  // Without this check the subtraction below would wrap around to a huge size. Exactly 40 bytes is
  // allowed and holds an empty value.
  if (sealed.size() < kSealOverhead) return std::nullopt;
  std::string plain(sealed.size() - kSealOverhead, '\0');
  const unsigned char* nonce = bytesOf(sealed);
  const unsigned char* cipher = nonce + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
  // Authentication covers the row key as well, so a wrong secret, a changed byte or a value from
  // another row all fail here, and no partly decrypted text is returned.
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(bytesOf(plain), nullptr, nullptr, cipher,
                                                 sealed.size() - crypto_aead_xchacha20poly1305_ietf_NPUBBYTES,
                                                 bytesOf(rowKey), rowKey.size(), nonce, boundKey_.data()) != 0) {
    return std::nullopt;
  }
  return plain;
}

// Opens the older form, which carries no associated data and so cannot tell which row it belongs
// to. Only checkRows calls it; storedValue tries the bound form alone, so older values must be
// resealed before they can be read.
std::optional<std::string> EncryptedPrefs::unsealUnbound(const std::string& sealed) const {
  if (sealed.size() < kSealOverhead) return std::nullopt;
  std::string plain(sealed.size() - kSealOverhead, '\0');
  const unsigned char* nonce = bytesOf(sealed);
  const unsigned char* cipher = nonce + crypto_secretbox_NONCEBYTES;
  if (crypto_secretbox_open_easy(bytesOf(plain), cipher, sealed.size() - crypto_secretbox_NONCEBYTES, nonce,
                                 valueKey_.data()) != 0) {
    return std::nullopt;
  }
  return plain;
}

std::optional<std::string> EncryptedPrefs::storedValue(const std::string& key) const {
  const std::string rowKey = rowKeyOf(key);
  const std::string* sealed = file_.find(rowKey);
  // A missing row is the ordinary case and stays silent, while one that does not open is logged.
  if (!sealed) return std::nullopt;
  auto plain = unseal(rowKey, *sealed);
  if (!plain) {
    log::errorOnce("preferences: " + file_.path() + " holds a value for \"" + key +
                   "\" that does not decrypt; it reads as absent");
  }
  return plain;
}

// T follows from the type of `def`, so the getters below choose the decoding by their default
// alone.
template <typename T>
T EncryptedPrefs::valueOr(const std::string& key, const T& def) const {
  const auto plain = storedValue(key);
  if (!plain) return def;
  return prefs::decodePref<T>(*plain).value_or(def);
}

template <typename T>
void EncryptedPrefs::store(const std::string& key, const T& value) {
  // One row key serves as both the place in the file and the associated data; sealing with any
  // other would leave a value that unseal refuses.
  const std::string rowKey = rowKeyOf(key);
  file_.put(rowKey, seal(rowKey, prefs::encodePref(value)));
}

int EncryptedPrefs::getInt(const std::string& key, int def) const { return valueOr(key, def); }
void EncryptedPrefs::setInt(const std::string& key, int value) { store(key, value); }
float EncryptedPrefs::getFloat(const std::string& key, float def) const { return valueOr(key, def); }
void EncryptedPrefs::setFloat(const std::string& key, float value) { store(key, value); }
double EncryptedPrefs::getDouble(const std::string& key, double def) const { return valueOr(key, def); }
void EncryptedPrefs::setDouble(const std::string& key, double value) { store(key, value); }
bool EncryptedPrefs::getBool(const std::string& key, bool def) const { return valueOr(key, def); }
void EncryptedPrefs::setBool(const std::string& key, bool value) { store(key, value); }

// Needs no expected type from the caller, unlike the getters, as the text is made from the
// decrypted value itself.
std::optional<std::string> EncryptedPrefs::textOf(const std::string& key) const {
  const auto plain = storedValue(key);
  if (!plain) return std::nullopt;
  return prefs::prefText(*plain);
}

}  // namespace engine
