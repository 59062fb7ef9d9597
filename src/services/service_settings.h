#pragma once
// Where the store page and the feedback mail go: read once from data/settings/services.json.
#include <string>
#include <vector>

namespace services {

struct ServiceSettings {
  std::string supportAddress = "support@noggle.game";       // receives the feedback mail
  std::string storeAddress = "https://play.google.com";      // the store's site, without a trailing slash
  std::string appIdentifier;                                  // empty: the device's application identifier
};

inline const char* kServiceSettingsFile = "settings/services.json";

// Reads the settings file; every problem is appended to errors and that value keeps its default.
ServiceSettings loadServiceSettings(std::vector<std::string>& errors);
// The settings of this run, read on first use; problems go to the error log once.
const ServiceSettings& serviceSettings();
// Forgets the settings read so far (tests that change the content folders).
void reloadServiceSettings();

}  // namespace services
