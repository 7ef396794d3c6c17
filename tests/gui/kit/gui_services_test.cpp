// Gui services: scoped contexts copy the outer one and restore it; scripted window runs end the
// window.
#include <gtest/gtest.h>

#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit_test_support.h"

namespace {

class Options : public GUI::IOptionsLink {
 public:
  bool isSecurityQueryChecked() const override { return true; }
  bool isInformationChecked() const override { return true; }
};

}  // namespace

// A scoped context starts as a copy of the one in use (so the strict prompt
// of the test binary stays), changes only itself and puts the outer back.
TEST(GuiServices, ScopedContextsCopyTheOuterOneAndRestoreIt) {
  const GUI::SGuiServices& before = GUI::GuiServices();
  ASSERT_NE(before.pPrompt, nullptr);  // the test binary's strict prompt
  Options options;
  kittest::FakeEngine engine;
  {
    GUI::CScopedGuiServices outer;
    outer.services.pOptions = &options;
    {
      GUI::CScopedGuiServices inner;
      inner.services.pEngine = &engine;
      EXPECT_EQ(GUI::GuiServices().pOptions, &options);
      EXPECT_EQ(GUI::GuiServices().pPrompt, before.pPrompt);
      EXPECT_EQ(&GUI::GuiServices().engine(), &engine);
    }
    EXPECT_EQ(GUI::GuiServices().pOptions, &options);
    EXPECT_NE(&GUI::GuiServices().engine(), &engine);
  }
  EXPECT_EQ(&GUI::GuiServices(), &before);
}

// A scripted window run shows the window only while the script runs it; an
// unscripted one is never shown and answers as rejected.
TEST(GuiServices, ScriptedWindowRunsEndTheWindow) {
  GUI::CScriptedPrompt prompt;
  int unscripted = 0;
  prompt.onUnscripted = [&unscripted](const GUI::SPrompt&) { ++unscripted; };
  QDialog window;
  GUI::SPrompt run;
  run.eKind = GUI::EPromptKind::eModalWindow;
  run.pDialog = &window;
  prompt.queueWindow(nullptr, QDialog::Accepted);
  GUI::SPromptAnswer answer = prompt.ask(run);
  EXPECT_TRUE(answer.bAccepted);
  EXPECT_EQ(answer.iResult, int(QDialog::Accepted));
  EXPECT_FALSE(window.isVisible());
  answer = prompt.ask(run);
  EXPECT_EQ(unscripted, 1);
  EXPECT_FALSE(answer.bAccepted);
  EXPECT_EQ(answer.iResult, int(QDialog::Rejected));
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(prompt.asked().size(), 2u);
}
