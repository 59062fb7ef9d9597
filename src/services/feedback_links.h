#pragma once
// The two ways a player reaches the makers: the game's store page and a feedback mail with device details.
#include <string>

namespace services {

// The store's app-details page of this game.
std::string storePageAddress();
// The mail composer address: support address, subject and a body listing the device and progress.
std::string feedbackMailAddress();

// Hands an address to the device (and names it in the event stream).
void openAddress(const std::string& address);
// Once the player has been to rating or feedback, no rating view is offered again.
void markRated();
// Marks the game rated and opens the store page.
void rateInStore();
// Marks the game rated and opens the feedback mail.
void sendFeedbackMail();

}  // namespace services
