#include "services/feedback_links.h"

#include "core/game_state.h"
#include "core/stores.h"
#include "engine/events.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/world.h"
#include "services/service_settings.h"

namespace services {

namespace {
// Mail composers read the body as a URL query: line breaks go escaped, the rest is sent as written.
const char* kLineBreak = "%0d%0a";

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
  return "mailto:" + serviceSettings().supportAddress + "?subject=" + "Noggle Contact" + "&body=" + feedbackMailBody();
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
