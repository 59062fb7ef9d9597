#pragma once
#include <string>

#include "app/options.h"

namespace app {

// Content folders, stores, device facts, clock and scenes: everything before the first frame.
// Returns false (and says why) when the data folder cannot be made.
bool setupGame(const Options& options, bool headless, std::string& error);
// Starts the boot scene.
void startGame();
// Opens the game scene on a level, unlocking it (test scripts and screenshots).
void openLevel(int level);
void shutdownGame();

}  // namespace app
