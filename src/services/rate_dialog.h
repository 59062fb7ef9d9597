#pragma once
// The rating view: one to five stars; five lead to the store page (and, in the reward variant, pay 5 hints).
#include <vector>

#include "engine/reflect.h"

namespace services {

// Pays a five-star reward that a kill kept from being paid (called once at start).
void payRatingRewardStillDue();

class RateDialog : public engine::Component {
 public:
  bool isIndia = false;  // the variant that pays for a five-star rating
  engine::Ref<engine::GameObject> allStar;
  std::vector<engine::Ref<engine::GameObject>> stars;
  engine::Vec3 v3;
  int starNum = 0;

  void ClickStar(int n);
  void GoToGooglePlay();
  void Rate();
  void E_mail();

  void OnEnable() override;
  static void describe(engine::ClassBuilder<RateDialog>& c);

 private:
  void nudgeStarRow();
  void payRewardLater();
  void close();
};

}  // namespace services
