/*
 * Builds the store page and mail addresses from the service settings and the device's details,
 * then opens them. Both player actions take the same path: set the rated mark, build the address,
 * and let openAddress put it in the event stream before the platform gets it. No address is cached
 * here, so a mail reports the screen size and level of the moment it is asked for.
 */
#include "services/feedback_links.h"

#include <cctype>

#include "core/game_state.h"
#include "core/stores.h"
#include "engine/events.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/world.h"
#include "services/service_settings.h"

namespace services {

namespace {
// Percent-encoded in the body this becomes %0D%0A, the form mailto links use for a line break.
const char* kLineBreak = "\r\n";

// The subject and body are parts of a URL query: every byte but the unreserved ones goes percent-encoded,
// so a device model holding '&', '#' or a line break cannot end the body early or add fields to the mail.
std::string percentEncoded(const std::string& text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  // The unsigned type matters: a byte above 0x7F as a negative char would index kHex out of range.
  // '&' is 0x26, so it gives digits 2 and 6: "%26".
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string appIdentifier() {
  const std::string& configured = serviceSettings().appIdentifier;
  return configured.empty() ? engine::platform::device().appIdentifier : configured;
}

std::string feedbackMailBody() {
  const auto& device = engine::platform::device();
  const auto& world = engine::World::get();
  std::string body;
  for (int i = 0; i < 5; ++i) body += kLineBreak;
  body += "Please don't delete the important info below!";
  body += kLineBreak;
  body += "System Vecsion:" + device.operatingSystem + kLineBreak;
  body += "Model:" + device.model + kLineBreak;
  body += "Screen:" + std::to_string(world.screenWidth()) + "x" + std::to_string(world.screenHeight()) + kLineBreak;
  body += "App Version:" + device.appVersion + kLineBreak;
  body += "Level:" + std::to_string(core::levelPlaying()) + kLineBreak;
  return body;
}
}  // namespace

std::string storePageAddress() { return serviceSettings().storeAddress + "/store/apps/details?id=" + appIdentifier(); }

std::string feedbackMailAddress() {
  // Only subject and body are encoded. The support address goes in as it stands, which is why the
  // settings check refuses '?', '&' and '#' in it.
  return "mailto:" + serviceSettings().supportAddress + "?subject=" + percentEncoded("Noggle Contact") +
         "&body=" + percentEncoded(feedbackMailBody());
}

void openAddress(const std::string& address) {
  engine::events::emit({{"event", "url"}, {"address", address}});
  engine::platform::openUrl(address);
}

void markRated() { core::encryptedStore().setBool("rate", true); }

void rateInStore() {
  markRated();
  openAddress(storePageAddress());
  engine::log::info("rate!");
}

void sendFeedbackMail() {
  markRated();
  openAddress(feedbackMailAddress());
  engine::log::info("e-mail!");
}

}  // namespace services
