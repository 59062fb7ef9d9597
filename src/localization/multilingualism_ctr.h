#pragma once
// The interface language: chosen on the first run, switched in the settings, announced to listeners.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/reflect.h"
#include "localization/text_tables.h"

namespace localization {

enum class language { English = 0, Spanish = 1 };

class MultilingualismCtr : public engine::Component {
 public:
  inline static MultilingualismCtr* instance = nullptr;
  language currentLanguage = language::English;
  using Table = std::vector<std::vector<std::string>>;
  Table* strArr = nullptr;
  Table strArrEnglish = Table(kWhereTxtCount);
  Table strArrSpanish = spanishTable();

  // Listeners of a language switch; add returns an id to remove with.
  static int addListener(std::function<void()> fn);
  static void removeListener(int id);

  void ChangeLanguage();
  void Awake() override;
  void OnDestroy() override;
  static void describe(engine::ClassBuilder<MultilingualismCtr>& c);

 private:
  void applyStoredChoice();
};

// Shortcuts for the rest of the game.
bool isSpanish();

}  // namespace localization
