/*
 * Carries out the feedback and the endings that level logics ask for. The controllers and the
 * sound control are reached through their static instances, and a step whose instance is null does
 * nothing, so callers need no checks of their own. Larger steps are built from smaller ones:
 * failFeedback records the retry and then runs wrongFeedback, which replays the mark before the
 * vibration and the sound.
 */
#include "framework/outcome.h"

#include "core/game_sence_ctr.h"
#include "core/game_sence_view_ctr.h"
#include "core/game_state.h"
#include "engine/tween.h"
#include "framework/control_sound.h"

namespace framework::outcome {

void showShield() {
  if (auto* view = core::GameSenceViewCtr::instance; view && view->cantClick) view->cantClick->setActive(true);
}

void hideShield() {
  if (auto* view = core::GameSenceViewCtr::instance; view && view->cantClick) view->cantClick->setActive(false);
}

void playRight() {
  if (ControlSound::instance) ControlSound::instance->PlaySoundTrue();
}

void playWrong() {
  if (ControlSound::instance) ControlSound::instance->PlaySoundFalse();
}

void vibrateIfAllowed() {
  if (ControlSound::instance) ControlSound::instance->Tip();
}

void markRetry() {
  if (core::GameSenceCtr::instance) core::GameSenceCtr::instance->isTryManyTimes = true;
}

void replayMark(engine::GameObject* mark) {
  if (!mark) return;
  // Activating a mark that is still showing would not enable it again. Switching it off first lets
  // a component such as FadingSelf stop its tweens in OnDisable and start over in OnEnable.
  mark->setActive(false);
  mark->setActive(true);
}

void shakeNo(engine::GameObject* obj) {
  if (!obj) return;
  constexpr float kSeconds = 0.35f, kUnits = 18, kSwings = 3;
  // The place held at the time of the call is what the swings are measured from and what the
  // object returns to.
  engine::Vec3 home = obj->localPosition();
  engine::Ref<engine::GameObject> target(obj);
  engine::tween::custom(obj, kSeconds, [target, home](float k) {
    if (target) target->setLocalPosition(home + engine::Vec3{kUnits * engine::dampedWave(k, kSwings), 0, 0});
  }).ease(engine::Ease::Linear).onComplete([target, home] {
    // Setting home outright makes the end position exact, whatever the last wave value was.
    if (target) target->setLocalPosition(home);
  });
}

void showSuccess(engine::GameObject* mark) {
  if (mark) mark->setActive(true);
  showShield();
}

void wrongFeedback(engine::GameObject* mark) {
  replayMark(mark);
  vibrateIfAllowed();
  playWrong();
}

void failFeedback(engine::GameObject* mark) {
  markRetry();
  wrongFeedback(mark);
}

void reportWin() {
  if (core::GameSenceViewCtr::instance) core::GameSenceViewCtr::instance->Win();
}

void reloadLevel() {
  // chosenLevel is read when the reload runs, not when a delayed lose was scheduled.
  if (core::GameSenceCtr::instance) core::GameSenceCtr::instance->LoadLevel(core::GameState::chosenLevel);
}

}  // namespace framework::outcome
