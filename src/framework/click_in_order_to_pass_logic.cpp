#include "framework/click_in_order_to_pass_logic.h"

#include "framework/outcome.h"

namespace framework {

void ClickInOrderToPassLogic::markTapped(int i) {
  ++index;
  if (i >= 1 && i <= static_cast<int>(nums.size()) && nums[i - 1]) nums[i - 1]->setActive(true);
  outcome::playRight();
}

void ClickInOrderToPassLogic::setText82Alpha(float alpha) {
  if (txt82) txt82->color = {0.2f, 0.2f, 0.2f, alpha};
}

void ClickInOrderToPassLogic::tappedTooEarly() {
  index = 1;
  if (isLv82) setText82Alpha(1);
  if (isLv281) {
    if (old281) old281->setActive(true);
    if (new281) new281->setActive(false);
  }
  if (_false) _false->setActive(true);
  outcome::markRetry();
  for (auto& n : nums)
    if (n) n->setActive(false);
  outcome::vibrateIfAllowed();
  if (wrongSound) outcome::playWrong();
  if (!isNeedRestart) return;
  outcome::showShield();
  Invoke(&ClickInOrderToPassLogic::ToLose, 1.0f);
}

void ClickInOrderToPassLogic::Click(int i) {
  if (isLv74) {
    if (i == lv74num) {
      outcome::playWrong();  // the same oar again only turns the boat: nothing gained, and the player hears it
      return;
    }
    lv74num = i;
    // Any order counts steps, not elements: the k-th tap shows mark k, so every mark is up when the
    // level is won (with 1, 2, 1 on three marks the third would otherwise never show).
    markTapped(index);
  } else if (i == index) {
    if (isLv82 && i == 1) setText82Alpha(0);
    if (isLv82 && i == 8) setText82Alpha(1);
    if (isLv281 && index == 4) {
      if (old281) old281->setActive(false);
      if (new281) new281->setActive(true);
    }
    markTapped(i);
  } else if (i > index) {
    tappedTooEarly();
  } else if (isLv92 && index == 6 && i == 5) {
    markTapped(6);  // 5 stands in for 6: the mark of 6 shows, and 7 is expected next
  }
  if (index == static_cast<int>(nums.size()) + 1) {
    if (_true) _true->setActive(true);
    outcome::showShield();
    Invoke(&ClickInOrderToPassLogic::ToWin, 0.8f);
  }
}

void ClickInOrderToPassLogic::ToWin() { outcome::reportWin(); }
void ClickInOrderToPassLogic::ToLose() { outcome::reloadLevel(); }

void ClickInOrderToPassLogic::describe(engine::ClassBuilder<ClickInOrderToPassLogic>& c) {
  c.field("nums", &ClickInOrderToPassLogic::nums).required()
      .field("_true", &ClickInOrderToPassLogic::_true).required()
      .field("_false", &ClickInOrderToPassLogic::_false)
      .field("isLv74", &ClickInOrderToPassLogic::isLv74)
      .field("isLv82", &ClickInOrderToPassLogic::isLv82)
      .field("txt82", &ClickInOrderToPassLogic::txt82).requiredWhen(&ClickInOrderToPassLogic::isLv82)
      .field("isLv92", &ClickInOrderToPassLogic::isLv92)
      .field("isLv281", &ClickInOrderToPassLogic::isLv281)
      .field("wrongSound", &ClickInOrderToPassLogic::wrongSound)
      .field("isNeedRestart", &ClickInOrderToPassLogic::isNeedRestart)
      .field("old281", &ClickInOrderToPassLogic::old281).requiredWhen(&ClickInOrderToPassLogic::isLv281)
      .field("new281", &ClickInOrderToPassLogic::new281).requiredWhen(&ClickInOrderToPassLogic::isLv281)
      .method("Click", &ClickInOrderToPassLogic::Click)
      .method("ToWin", &ClickInOrderToPassLogic::ToWin)
      .method("ToLose", &ClickInOrderToPassLogic::ToLose)
      .check([](const ClickInOrderToPassLogic& l, engine::SelfCheck& out) {
        // Any order of the level 74 kind never fails; every other order shows its failure mark.
        if (!l.isLv74) out.needs("_false", l._false, "taps can come in the wrong order");
      });
}
NOGGLE_COMPONENT(ClickInOrderToPassLogic)

}  // namespace framework
