// Analytics start-up and the copy of every event to the app-services analytics, switched on by a dependency
// check that completes on a worker thread.
#include "analytics/analytics_ctr.h"
#include "analytics/analytics_events.h"
#include "analytics/event_services.h"
#include "analytics_test_support.h"

namespace {

using analytics::AppServices;
using analytics_test::Json;
using AppServicesCopy = analytics_test::AnalyticsTest;

// Checks when events are copied to the app-services analytics and in what form. Events go through
// logEvent to the event analytics file and the event stream from the beginning, while the copy
// needs a dependency check that has succeeded. The tests start that check directly or through the
// AnalyticsCtr component, wait for its worker with waitForCheck, and only then look at app(),
// which stays null while the copy is off.
TEST_F(AppServicesCopy, StaysOffUntilTheCheckSucceedsThenTakesOneParameterAnEvent) {
  analytics::logEvent("GetProps_TapVideo", {{"ID", "ID"}});
  EXPECT_TRUE(lines(analytics::kAppServicesFile).empty());

  AppServices::get().checkDependencies(dir_.string());
  AppServices::get().waitForCheck();
  ASSERT_NE(AppServices::get().app(), nullptr);
  analytics::logEvent("GetProps_TapVideo", {{"ID", "ID"}});
  analytics::logEvent("Pair", {{"a", "1"}, {"b", "2"}});

  auto copies = lines(analytics::kAppServicesFile);
  // Three lines from two events: one for the tap and one for each of Pair's two parameters. The
  // tap logged before the check is not sent on later.
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_EQ(copies[0].value("name", ""), "GetProps_TapVideo");
  EXPECT_EQ(copies[0]["params"], Json({{"ID", "ID"}}));
  EXPECT_EQ(copies[1]["params"], Json({{"a", "1"}}));
  EXPECT_EQ(copies[2]["params"], Json({{"b", "2"}}));
  auto events = lines(analytics::kEventAnalyticsFile);
  // Here the early tap is counted as well, so Pair is the third line, with both parameters
  // together.
  ASSERT_EQ(events.size(), 3u) << "the event analytics gets every event whole, copy or not";
  EXPECT_EQ(events[2]["params"], Json({{"a", "1"}, {"b", "2"}}));
  EXPECT_EQ(streamed("analytics").size(), 3u);
}

TEST_F(AppServicesCopy, AFailedCheckLeavesItOffAndIsReportedOnce) {
  // The parent folders do not exist, so the check cannot write there.
  AppServices::get().checkDependencies((dir_ / "no" / "such" / "folder").string());
  AppServices::get().waitForCheck();
  EXPECT_EQ(AppServices::get().app(), nullptr);
  auto failure = AppServices::get().takeFailure();
  ASSERT_TRUE(failure.has_value());
  EXPECT_NE(failure->find("cannot write"), std::string::npos) << *failure;
  // Taking the failure also clears it, so a second call finds nothing to report.
  EXPECT_FALSE(AppServices::get().takeFailure().has_value());
}

TEST_F(AppServicesCopy, StartUpOpensASessionWithTheSettingsKeyAndChecksShortlyAfter) {
  auto obj = std::make_unique<engine::GameObject>("Services");
  obj->addComponent<analytics::AnalyticsCtr>();
  goLive(std::move(obj));
  auto session = lines(analytics::kEventAnalyticsFile);
  ASSERT_EQ(session.size(), 1u);
  EXPECT_EQ(session[0]["session"].value("apiKey", ""), "dev-analytics-key");
  EXPECT_EQ(session[0]["session"].value("logLevel", ""), "verbose");

  run(0.05f);
  AppServices::get().waitForCheck();
  EXPECT_EQ(AppServices::get().app(), nullptr) << "the check waits 0.1 s";
  // Brings the total to about 0.15 s, past the 0.1 s delay; the check then still has to finish on
  // its worker, hence the wait before app() is read.
  run(0.1f);
  AppServices::get().waitForCheck();
  EXPECT_NE(AppServices::get().app(), nullptr);

  engine::World::get().reset();
  EXPECT_EQ(AppServices::get().app(), nullptr) << "shutdown switches the copy off";
}

}  // namespace
