#include "engine/prefs/encrypted_prefs.h"

#include <sodium.h>

#include "engine/log.h"
#include "engine/media/file_access.h"
#include "engine/prefs/pref_value.h"
#include "engine/prefs/store_files.h"

namespace engine {
namespace {

// Both working keys come from the one install secret, each for its own purpose.
constexpr char kKeyContext[crypto_kdf_CONTEXTBYTES + 1] = "NogPrefs";
constexpr std::uint64_t kNameKeyId = 1;
constexpr std::uint64_t kValueKeyId = 2;
// A secret file longer than this is not ours; it is refused before it is read.
constexpr size_t kSecretFileLimit = 4096;
constexpr size_t kSealOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;

unsigned char* bytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* bytesOf(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

static_assert(crypto_kdf_KEYBYTES == 32 && crypto_generichash_KEYBYTES == 32 && crypto_secretbox_KEYBYTES == 32,
              "the store's keys are 32 bytes");

EncryptedPrefs::EncryptedPrefs(std::string filePath, std::string secretPath) : file_(std::move(filePath)) {
  if (sodium_init() < 0) {
    file_.keepInMemory("cannot be sealed (libsodium did not start)");
    return;
  }
  useSecret(secretPath);
}

void EncryptedPrefs::useSecret(const std::string& secretPath) {
  std::string why;
  auto secret = readWholeFile(secretPath, why, kSecretFileLimit);
  if (secret && secret->size() != crypto_kdf_KEYBYTES) {
    why = "has the wrong size";
    secret.reset();
  }
  const std::string master = secret ? *secret : replaceSecret(secretPath, why);
  crypto_kdf_derive_from_key(nameKey_.data(), nameKey_.size(), kNameKeyId, kKeyContext, bytesOf(master));
  crypto_kdf_derive_from_key(valueKey_.data(), valueKey_.size(), kValueKeyId, kKeyContext, bytesOf(master));
}

// Without its secret the store's rows are noise, so they go aside with the old secret file.
std::string EncryptedPrefs::replaceSecret(const std::string& secretPath, const std::string& why) {
  if (!file_.empty()) file_.startOver("its secret " + secretPath + " " + why);
  if (const auto aside = prefs::moveAside(secretPath)) {
    log::info("preferences: secret " + secretPath + " " + why + "; kept it as " + *aside + " and made a new one");
  }
  std::string secret(crypto_kdf_KEYBYTES, '\0');
  crypto_kdf_keygen(bytesOf(secret));
  std::string writeWhy;
  if (!prefs::writePrivateFile(secretPath, secret, writeWhy)) {
    file_.keepInMemory("has no secret (" + secretPath + " cannot be written: " + writeWhy + ")");
  }
  return secret;
}

std::string EncryptedPrefs::rowKeyOf(const std::string& key) const {
  std::string rowKey(crypto_generichash_BYTES, '\0');
  crypto_generichash(bytesOf(rowKey), rowKey.size(), bytesOf(key), key.size(), nameKey_.data(), nameKey_.size());
  return rowKey;
}

// Sealed form: random nonce, then the authenticated ciphertext of the tagged value.
std::string EncryptedPrefs::seal(const std::string& plain) const {
  std::string sealed(kSealOverhead + plain.size(), '\0');
  unsigned char* nonce = bytesOf(sealed);
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, bytesOf(plain), plain.size(), nonce, valueKey_.data());
  return sealed;
}

std::optional<std::string> EncryptedPrefs::unseal(const std::string& sealed) const {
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
  const std::string* sealed = file_.find(rowKeyOf(key));
  if (!sealed) return std::nullopt;
  auto plain = unseal(*sealed);
  if (!plain) {
    log::errorOnce("preferences: " + file_.path() + " holds a value for \"" + key +
                   "\" that does not decrypt; it reads as absent");
  }
  return plain;
}

template <typename T>
T EncryptedPrefs::valueOr(const std::string& key, const T& def) const {
  const auto plain = storedValue(key);
  if (!plain) return def;
  return prefs::decodePref<T>(*plain).value_or(def);
}

template <typename T>
void EncryptedPrefs::store(const std::string& key, const T& value) {
  file_.put(rowKeyOf(key), seal(prefs::encodePref(value)));
}

int EncryptedPrefs::getInt(const std::string& key, int def) const { return valueOr(key, def); }
void EncryptedPrefs::setInt(const std::string& key, int value) { store(key, value); }
float EncryptedPrefs::getFloat(const std::string& key, float def) const { return valueOr(key, def); }
void EncryptedPrefs::setFloat(const std::string& key, float value) { store(key, value); }
double EncryptedPrefs::getDouble(const std::string& key, double def) const { return valueOr(key, def); }
void EncryptedPrefs::setDouble(const std::string& key, double value) { store(key, value); }
bool EncryptedPrefs::getBool(const std::string& key, bool def) const { return valueOr(key, def); }
void EncryptedPrefs::setBool(const std::string& key, bool value) { store(key, value); }

std::optional<std::string> EncryptedPrefs::textOf(const std::string& key) const {
  const auto plain = storedValue(key);
  if (!plain) return std::nullopt;
  return prefs::prefText(*plain);
}

}  // namespace engine
