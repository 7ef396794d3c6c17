// App services: empty context reads the fresh program defaults; scoped contexts nest and restore.
#include <gtest/gtest.h>

#include "exposure/exposure_services.h"
#include "progress/progress.h"
#include "options/options_store.h"
#include "services/app_services.h"
#include "support/fresh_app_hosts.h"

namespace {

class CountingScope : public testsupport::CFreshProgressScope {
 public:
  void Message(const SMessage& message) override { steps.push_back(int(message.uiStepId)); }
  std::vector<int> steps;
};

class CountingWindow : public testsupport::CFreshPostProcessingMainWindow {
 public:
  int incrementChangeCounter() override { return ++changes; }
  int changes = 0;
};

}  // namespace

// An empty context answers as a freshly started program does.
TEST(AppServices, EmptyContextReadsTheFreshProgramDefaults) {
  CScopedAppServices context;
  const SAppServices& s = context.services;
  EXPECT_FLOAT_EQ(s.postProcessingDock().RenderValues().fIntensity, 0.5f);
  EXPECT_FALSE(s.postProcessingDock().RenderValues().bLUTActive);
  EXPECT_EQ(s.mainWindow().incrementChangeCounter(), 0);
  EXPECT_EQ(SettingsOf(s.pSettings).vrMaskMode, 0);
  EXPECT_EQ(ActiveProgressScope(), nullptr);
  // No progress window is made.
  EXPECT_EQ(s.progressWindowFactory, nullptr);
}

// A nested context replaces the outer one only for its lifetime, progress
// reports included.
TEST(AppServices, ScopedContextsNestAndRestore) {
  CountingScope outerScope, innerScope;
  CountingWindow window;
  CScopedAppServices outer;
  outer.services.pProgressScope = &outerScope;
  outer.services.pMainWindow = &window;
  {
    CScopedAppServices inner;
    EXPECT_EQ(&AppServices(), &inner.services);
    EXPECT_EQ(AppServices().mainWindow().incrementChangeCounter(), 0);  // not the outer window
    SetActiveProgressScope(&innerScope);
    ProgressSendMessage(3, QString(), 0, 0.5f);
  }
  EXPECT_EQ(&AppServices(), &outer.services);
  ProgressSendMessage(4, QString(), 0, 0.5f);
  EXPECT_EQ(innerScope.steps, std::vector<int>({3}));
  EXPECT_EQ(outerScope.steps, std::vector<int>({4}));
  EXPECT_EQ(AppServices().mainWindow().incrementChangeCounter(), 1);
}
