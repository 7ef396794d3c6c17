// Slots of the post-processing dock and the main window that no control of
// the shipped composition reaches yet, on the program's own composition:
// the video save of the web-animation panel, the info box of the combined
// info buttons, the played-back slider's text and the homepage link.
#include <QCoreApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

#include "kit/combobox.h"
#include "windows/preview/image_preview.h"
#include "postprocessing/panel_tools.h"
#include "postprocessing/pp_dock.h"
#include "production_fixture.h"
#include "window_lookup.h"
#include "support/shown_work.h"

namespace mwtest {
namespace {

class DockSlots : public ProductionMainWindowTest {};

TEST_F(DockSlots, EachSlotDoesWhatItsControlAsks) {
  HDRMainWindow& w = buildProduction();
  auto* dock = dynamic_cast<HDRPostProcessingDockWidget*>(winlookup::PostProcessingDock(w));
  ASSERT_NE(dock, nullptr);
  ASSERT_TRUE(shownwork::DropFile(w, photo(64, 48)));
  CToolWindowPanels* tools = dock->toolWindowPanels();
  ASSERT_NE(tools, nullptr);
  tools->m_pWebAnimTitleEdit->setText(QStringLiteral("Titel A"));
  tools->m_pWebAnimAuthorEdit->setText(QStringLiteral("Autor B"));

  // Info buttons as a builder would place them.
  QPushButton raw(dock), selective(dock), stencil(dock), other(dock);
  dock->m_pCombinedRAWInfoButton = &raw;
  dock->m_pCombinedSelectivePainterInfoButton = &selective;
  dock->m_pCombinedStencilPainterInfoButton = &stencil;
  for (QPushButton* b : {&raw, &selective, &stencil, &other})
    QObject::connect(b, &QPushButton::clicked, dock,
                     &HDRPostProcessingDockWidget::combinedRAWSelectiveStencilInfoButtonClicked);

  struct Case {
    const char* what;
    std::function<void()> act;
    // The prompt the user gets (its kind, title, text), or none.
    bool prompts;
    GUI::EPromptKind kind;
    QString title, text;
  };
  auto tr = [](const char* key) { return QCoreApplication::translate("HDRPostProcessingDockWidget", key); };
  const QString infoTitle = tr("combinedRAWSelectiveStencil Info Message Box Title");
  const Case cases[] = {
      {"video save asks where the video goes", [&] { tools->webAnimVideoSaveButtonClicked(); }, true,
       GUI::EPromptKind::eSaveFile, QCoreApplication::translate("HDRMainWindow", "Video speichern"), QString()},
      {"RAW info", [&] { raw.click(); }, true, GUI::EPromptKind::eInformation, infoTitle,
       tr("combinedRAWSelectiveStencil Info RAW Message Text")},
      {"selective painter info", [&] { selective.click(); }, true, GUI::EPromptKind::eInformation, infoTitle,
       tr("combinedRAWSelectiveStencil Info SelectivePainter Message Text")},
      {"stencil painter info", [&] { stencil.click(); }, true, GUI::EPromptKind::eInformation, infoTitle,
       tr("combinedRAWSelectiveStencil Info StencilPainter Message Text")},
      {"any other sender shows nothing", [&] { other.click(); }, false, {}, {}, {}},
      {"a direct call shows nothing",
       [&] { dock->combinedRAWSelectiveStencilInfoButtonClicked(); },
       false,
       {},
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t before = prompt.asked().size();
    if (c.prompts) prompt.queueNo();  // the user closes the box or cancels the dialog
    c.act();
    ASSERT_EQ(prompt.asked().size(), before + (c.prompts ? 1 : 0));
    if (!c.prompts) continue;
    const GUI::SPrompt& asked = prompt.asked().back();
    EXPECT_EQ(asked.eKind, c.kind);
    EXPECT_EQ(asked.strTitle, c.title);
    if (!c.text.isEmpty()) {
      EXPECT_EQ(asked.strText, c.text);
    }
  }

  // The dock's slider playback hands its text to the image preview.
  dock->host().setPressedSliderName(QStringLiteral("Helligkeit 42%"));
  EXPECT_EQ(winlookup::Preview(w)->m_strPressedSliderButtonName, QStringLiteral("Helligkeit 42%"));
  // The homepage link the window holds, as a copy.
  w.workspace().startPage().setHomepageUrl(QStringLiteral("https://example.org/vexo"));
  QString copy = w.workspace().startPage().homepageUrl();
  copy.append(QLatin1Char('x'));
  EXPECT_EQ(w.workspace().startPage().homepageUrl(), QStringLiteral("https://example.org/vexo"));
}

}  // namespace
}  // namespace mwtest
