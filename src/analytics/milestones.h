#pragma once
// The milestone check after every passed level (won or skipped): attribution events at pass counts, and from
// the second generation on (the player's recorded version 3.5 or later) a plausibility check of ads and levels.
namespace analytics {

inline constexpr int kMilestones[] = {15, 30, 60, 150, 250, 500, 750};
inline constexpr float kSecondGenerationVersion = 3.5f;

// Runs right after the pass counter went up by one.
void MilestoneEvent();

}  // namespace analytics
