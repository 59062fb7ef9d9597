/*
 * Writes the current language's texts and sprites into a view while it is enabled, and picks
 * between whole English and Spanish objects in two smaller components. On its first enable a view
 * saves its authored content as the English source, then apply writes the chosen language over it.
 * A listener held from OnEnable to OnDisable repeats apply on each switch, and a disabled view
 * catches up when enabled again. The two smaller components read the language only in Start, so a
 * later switch does not change them.
 */
#include "localization/multilingualism_sons.h"

#include "engine/log.h"
#include "localization/multilingualism_ctr.h"

namespace localization {

void MultilingualismSons::takeAuthoredContent() {
  auto* ctr = MultilingualismCtr::instance;
  auto& row = ctr->strArrEnglish[static_cast<size_t>(wt)];
  // English rows start empty and only grow. Views with the same wt share a row, and the last one
  // to save overwrites the entries they have in common.
  if (row.size() < Txts.size()) row.resize(Txts.size());
  for (size_t i = 0; i < Txts.size(); ++i)
    if (Txts[i]) row[i] = Txts[i]->text;
  if (ctr->currentLanguage != language::Spanish) ctr->strArr = &ctr->strArrEnglish;
  sEnglish.clear();
  // A null image still gets an entry, so sEnglish[i] stays matched to imgs[i].
  for (auto& img : imgs) sEnglish.push_back(img ? img->sprite : engine::SpriteRef{});
  b = true;
}

void MultilingualismSons::apply() {
  auto* ctr = MultilingualismCtr::instance;
  if (!ctr || !ctr->strArr) return;
  const auto& row = (*ctr->strArr)[static_cast<size_t>(wt)];
  if (row.size() < Txts.size())
    engine::log::errorOnce("text row " + whereTxtNames()[static_cast<size_t>(wt)] + " has fewer entries than the view " +
                           gameObject()->path() + " has texts");
  // With four texts and a row of three, the fourth text keeps what it shows.
  for (size_t i = 0; i < Txts.size() && i < row.size(); ++i)
    if (Txts[i]) Txts[i]->text = row[i];
  if (!imgs.empty()) isNeedImg = true;
  if (!isNeedImg) return;
  bool spanish = ctr->currentLanguage == language::Spanish;
  for (size_t i = 0; i < imgs.size(); ++i) {
    if (!imgs[i]) continue;
    const auto& list = spanish ? sSpanish : sEnglish;
    // An image with no entry in the chosen list keeps its present sprite.
    if (i >= list.size()) continue;
    imgs[i]->sprite = list[i];
    imgs[i]->SetNativeSize();
  }
}

void MultilingualismSons::OnEnable() {
  if (!MultilingualismCtr::instance) return;
  // Must run before apply and only once: afterwards the texts may be Spanish, and saving them
  // would spoil the English row.
  if (!b) takeAuthoredContent();
  apply();
  engine::Ref<MultilingualismSons> self(this);
  listener_ = MultilingualismCtr::addListener([self] {
    if (self) self->apply();
  });
}

void MultilingualismSons::OnDisable() {
  if (listener_) MultilingualismCtr::removeListener(listener_);
  listener_ = 0;
}

void MultilingualismSons::describe(engine::ClassBuilder<MultilingualismSons>& c) {
  c.field("wt", &MultilingualismSons::wt)
      .field("Txts", &MultilingualismSons::Txts)
      .field("isNeedImg", &MultilingualismSons::isNeedImg)
      .field("imgs", &MultilingualismSons::imgs)
      .field("sSpanish", &MultilingualismSons::sSpanish);
}
NOGGLE_COMPONENT(MultilingualismSons)

void MultilingualismLevelCtr::Start() {
  // Without a language controller this is false, so the English object is shown.
  bool spanish = isSpanish();
  if (gSpanish) gSpanish->setActive(spanish);
  if (gEnglish) gEnglish->setActive(!spanish);
}

void MultilingualismLevelCtr::describe(engine::ClassBuilder<MultilingualismLevelCtr>& c) {
  c.field("gEnglish", &MultilingualismLevelCtr::gEnglish).field("gSpanish", &MultilingualismLevelCtr::gSpanish);
}
NOGGLE_COMPONENT(MultilingualismLevelCtr)

void MoreLgLvTool::Start() {
  bool spanish = isSpanish();
  if (en) en->setActive(!spanish);
  if (es) es->setActive(spanish);
}

void MoreLgLvTool::describe(engine::ClassBuilder<MoreLgLvTool>& c) {
  c.field("en", &MoreLgLvTool::en).field("es", &MoreLgLvTool::es);
}
NOGGLE_COMPONENT(MoreLgLvTool)

}  // namespace localization
