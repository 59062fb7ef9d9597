#pragma once
// A short buzz for the player's hand (phone vibrator or gamepad), where there is one.

namespace engine::haptics {

// Rumbles the first device that can for `milliseconds`. False when there is none (or the
// duration is not positive); it never blocks.
bool rumble(int milliseconds);

}  // namespace engine::haptics
