/*
 * Keeps the language choice in the plain store and mirrors it in strArr and currentLanguage. Awake
 * fills in a missing choice before applying it. ChangeLanguage only rereads the store, so the new
 * choice must be written there first; listeners then run with the new table already in place.
 */
#include "localization/multilingualism_ctr.h"

#include "core/game_state.h"
#include "core/stores.h"
#include "engine/callback_list.h"
#include "engine/platform.h"

namespace localization {

namespace {
const char* kChoiceKey = "Multilingualism";
engine::CallbackList& listeners() {
  // Built on first use, so a listener can be added before any controller exists.
  static engine::CallbackList list;
  return list;
}
}  // namespace

int MultilingualismCtr::addListener(std::function<void()> fn) { return listeners().add(std::move(fn)); }

void MultilingualismCtr::removeListener(int id) { listeners().remove(id); }

void MultilingualismCtr::Awake() {
  instance = this;
  auto& plain = core::plainStore();
  if (plain.getString(kChoiceKey, "").empty()) {
    // A player on level 1 with an "es" device starts in Spanish; on level 5 the same device gives
    // English.
    bool newPlayer = core::levelPlaying() == 1;
    bool spanishDevice = engine::platform::device().systemLanguage == "es";
    plain.setString(kChoiceKey, newPlayer && spanishDevice ? "es" : "en");
  }
  applyStoredChoice();
}

void MultilingualismCtr::OnDestroy() {
  // Another instance may have taken the pointer since, and it must stay registered.
  if (instance == this) instance = nullptr;
}

void MultilingualismCtr::applyStoredChoice() {
  bool spanish = core::plainStore().getString(kChoiceKey, "") == "es";
  // Any stored value other than "es" counts as English.
  strArr = spanish ? &strArrSpanish : &strArrEnglish;
  currentLanguage = spanish ? language::Spanish : language::English;
}

void MultilingualismCtr::ChangeLanguage() {
  applyStoredChoice();
  listeners().call();
}

void MultilingualismCtr::describe(engine::ClassBuilder<MultilingualismCtr>& c) {
  c.method("ChangeLanguage", &MultilingualismCtr::ChangeLanguage);
}
NOGGLE_COMPONENT(MultilingualismCtr)

bool isSpanish() {
  return MultilingualismCtr::instance && MultilingualismCtr::instance->currentLanguage == language::Spanish;
}

}  // namespace localization
