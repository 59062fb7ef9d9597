#include "localization/multilingualism_ctr.h"

#include "core/game_state.h"
#include "core/stores.h"
#include "engine/platform.h"

namespace localization {

namespace {
const char* kChoiceKey = "Multilingualism";
std::map<int, std::function<void()>>& listeners() {
  static std::map<int, std::function<void()>> l;
  return l;
}
int& nextListenerId() {
  static int id = 0;
  return id;
}
}  // namespace

int MultilingualismCtr::addListener(std::function<void()> fn) {
  int id = ++nextListenerId();
  listeners()[id] = std::move(fn);
  return id;
}

void MultilingualismCtr::removeListener(int id) { listeners().erase(id); }

void MultilingualismCtr::Awake() {
  instance = this;
  auto& plain = core::plainStore();
  if (plain.getString(kChoiceKey, "").empty()) {
    bool newPlayer = core::levelPlaying() == 1;
    bool spanishDevice = engine::platform::device().systemLanguage == "es";
    plain.setString(kChoiceKey, newPlayer && spanishDevice ? "es" : "en");
  }
  applyStoredChoice();
}

void MultilingualismCtr::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void MultilingualismCtr::applyStoredChoice() {
  bool spanish = core::plainStore().getString(kChoiceKey, "") == "es";
  strArr = spanish ? &strArrSpanish : &strArrEnglish;
  currentLanguage = spanish ? language::Spanish : language::English;
}

void MultilingualismCtr::ChangeLanguage() {
  applyStoredChoice();
  auto copy = listeners();  // listeners may come and go while they are told
  for (auto& [id, fn] : copy)
    if (listeners().count(id)) fn();
}

void MultilingualismCtr::describe(engine::ClassBuilder<MultilingualismCtr>& c) {
  c.method("ChangeLanguage", &MultilingualismCtr::ChangeLanguage);
}
NOGGLE_COMPONENT(MultilingualismCtr)

bool isSpanish() {
  return MultilingualismCtr::instance && MultilingualismCtr::instance->currentLanguage == language::Spanish;
}

}  // namespace localization
