#pragma once
// The rows of the translated view and level texts, and the fixed Spanish table.
#include <string>
#include <vector>

#include "engine/reflect.h"

namespace localization {

enum class whereTxt {
  settingView, dayGiftView, skipView, ADSFialView, passView, RateView, exitView, hintView, changeLgView,
  lv14, lv23, lv26, lv61, lv63, lv64, lv78, lv81, lv83, lv94, lv95, lv96, lv116, lv118, lv122, lv131_140,
  lv186, lv233, lv261, lv272, lv277, lv27, lv278, lv332, lv76
};
inline constexpr int kWhereTxtCount = 34;
const std::vector<std::string>& whereTxtNames();
std::vector<std::vector<std::string>> spanishTable();

}  // namespace localization

template <>
struct engine::EnumNames<localization::whereTxt> {
  static const std::vector<std::string>* names() { return &localization::whereTxtNames(); }
};
