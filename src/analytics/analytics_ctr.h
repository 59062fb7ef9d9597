#pragma once
// Starts the analytics: the event-analytics service at once, the app-services dependency check shortly after.
#include <string>

#include "analytics/app_services.h"
#include "analytics/event_services.h"
#include "engine/reflect.h"

namespace analytics {

class AnalyticsCtr : public engine::Component {
 public:
  std::string _androidApiKey;  // empty: the key of data/settings/analytics.json
  bool CrashReporting = true;
  bool LogEnabled = true;
  ServiceLogLevel LogLevel = ServiceLogLevel::Verbose;
  bool Messaging = true;

  // The app-services default app, once its dependency check has succeeded.
  const AppServicesApp* app() const { return AppServices::get().app(); }
  void CheckDependencies();

  void Awake() override;
  void Update(float) override;
  void OnDestroy() override;
  static void describe(engine::ClassBuilder<AnalyticsCtr>& c);
};

}  // namespace analytics
