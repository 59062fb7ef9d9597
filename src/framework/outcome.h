#pragma once
// How every level ends: shield the screen, give feedback, then report the win or reload the level.
#include "engine/component.h"
#include "engine/object.h"

namespace framework::outcome {

void showShield();
void hideShield();
void playRight();
void playWrong();
void vibrateIfAllowed();
void markRetry();  // the player has failed on this level at least once
// Deactivates and at once reactivates a mark so its appear animation starts over.
void replayMark(engine::GameObject* mark);
// A quick sideways shake of an object, a silent "no" (0.35 s, back where it was).
void shakeNo(engine::GameObject* obj);
// The success mark on and the shield up.
void showSuccess(engine::GameObject* mark);

// Success: mark on, shield up, `method` (ToWin) after the delay, right sound.
template <class Logic>
void succeed(Logic& logic, engine::GameObject* mark, float winDelay = 0.8f, void (Logic::*method)() = &Logic::ToWin) {
  showSuccess(mark);
  logic.Invoke(method, winDelay);
  playRight();
}
// The feedback of a wrong action: the mark replays, a rumble where allowed, the wrong sound.
void wrongFeedback(engine::GameObject* mark);
// A wrong action that lets the player go on: the level counts as tried more than once, then the feedback.
void failFeedback(engine::GameObject* mark);
// A wrong action that restarts the level: feedback, shield up, `method` (ToLose) after the delay.
template <class Logic>
void failAndRestart(Logic& logic, engine::GameObject* mark, float loseDelay = 1.0f, void (Logic::*method)() = &Logic::ToLose) {
  failFeedback(mark);
  showShield();
  logic.Invoke(method, loseDelay);
}

// What ToWin and ToLose do.
void reportWin();
void reloadLevel();

}  // namespace framework::outcome
