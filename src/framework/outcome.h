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

// Success: mark on, shield up, `method` (ToWin) after the delay, right sound.
void succeed(engine::Component& logic, engine::GameObject* mark, float winDelay = 0.8f, const char* method = "ToWin");
// The feedback of a wrong action: the mark replays, a rumble where allowed, the wrong sound.
void wrongFeedback(engine::GameObject* mark);
// A wrong action that lets the player go on: the level counts as tried more than once, then the feedback.
void failFeedback(engine::GameObject* mark);
// A wrong action that restarts the level: feedback, shield up, `method` (ToLose) after the delay.
void failAndRestart(engine::Component& logic, engine::GameObject* mark, float loseDelay = 1.0f, const char* method = "ToLose");

// What ToWin and ToLose do.
void reportWin();
void reloadLevel();

}  // namespace framework::outcome
