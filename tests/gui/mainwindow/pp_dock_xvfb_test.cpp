// Runs only on a real X server (xvfb_test.sh): the window opens a photo and
// shows the post-processing stage; a double click in the operator catalogue
// changes nothing (the chain changes as a whole); an operator put into the
// chain at its defaults gets its page, a click on one of its sliders moves
// it, and the preview on screen follows.
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "kit/collapsible.h"
#include "kit/hdrslider.h"
#include "windows/preview/image_preview.h"
#include "mw_fixture.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_definitions.h"
#include "postprocessing/pp_dock.h"
#include "postprocessing/pp_list_widgets.h"
#include "window_lookup.h"
#include "support/shown_work.h"

namespace mwtest {
namespace {

// The preview label's pixels as the screen shows them.
QImage Grab(QWidget* label) {
  const QRect visible = label->visibleRegion().boundingRect();
  if (visible.isEmpty()) return QImage();
  const QPoint origin = label->mapToGlobal(visible.topLeft());
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, origin.x(), origin.y(), visible.width(), visible.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

TEST_F(MainWindowTest, XvfbAnOperatorPutInTheChainGetsItsPageAndASliderChangesThePreview) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
  HDRMainWindow& w = build({photo(300, 200)});
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  winlookup::Action(w, "postProcessingAct")->trigger();
  auto* dock = dynamic_cast<HDRPostProcessingDockWidget*>(winlookup::PostProcessingDock(w));
  ASSERT_NE(dock, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return dock->isVisible(); }, 5000));
  ASSERT_NE(shownwork::CurrentChain(w), nullptr);
  const auto before = shownwork::CurrentChain(w)->m_vOperators.size();
  // The expert mode, clicked as a user does, shows the chain and the
  // operator pages (the finishing mode the dock starts in hides them).
  if (!dock->m_pExpertModeButton->isChecked()) QTest::mouseClick(dock->m_pExpertModeButton, Qt::LeftButton);
  ASSERT_TRUE(dock->m_pExpertModeButton->isChecked());
  for (const char* name : {"m_pToolbarEffectListButton", "m_pToolbarChoosenEffectsButton"})
    if (QPushButton* b = dock->toolbarButton(name); b && b->isVisible() && !b->isChecked())
      QTest::mouseClick(b, Qt::LeftButton);
  QTest::qWait(300);
  _QPreviewLabel* label = winlookup::Preview(w)->m_pPreviewLabel;
  const QImage start = Grab(label);
  ASSERT_FALSE(start.isNull());

  // The exposure operator, found in the catalogue and double-clicked.
  QListWidget* catalogue = dock->m_pPostProcessListWidget;
  const uint hash = PPKernelHash(QStringLiteral("MP_calcPixelExposureValue"));
  QListWidgetItem* item = nullptr;
  for (int i = 0; i < catalogue->count() && !item; ++i)
    if (catalogue->item(i)->data(Qt::UserRole).toUInt() == hash && !catalogue->item(i)->isHidden())
      item = catalogue->item(i);
  ASSERT_NE(item, nullptr);
  if (dock->m_pPostProcessCollapsible && !dock->m_pPostProcessCollapsible->IsOpened())
    QTest::mouseClick(dock->m_pPostProcessCollapsible->m_pHeader, Qt::LeftButton);
  catalogue->scrollToItem(item);
  // The catalogue's section is hidden in both editing modes (neither shows
  // its tool-bar button), so the double click goes to the list unseen.
  QTest::qWait(100);
  const QPoint at = catalogue->visualItemRect(item).center();
  QTest::mouseClick(catalogue->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(catalogue->viewport(), Qt::LeftButton, {}, at);
  QTest::qWait(100);
  CPostProcessing* chain = shownwork::CurrentChain(w);
  ASSERT_EQ(chain->m_vOperators.size(), before);

  // The exposure operator at its defaults, shown as a preset's chain is.
  const int k = dock->GetOperatorIndex(hash);
  ASSERT_GE(k, 0);
  SPPOperator record = dock->m_vOperatorDefinitions[k].op;
  record.vParameters = dock->defaultRows(k);
  record.bActive = true;
  chain->m_vOperators.append(record);
  dock->SetPostProcessing(chain);
  ASSERT_EQ(dock->m_pOperatorStackList->count(), int(before) + 1);
  EXPECT_EQ(shownwork::CurrentChain(w)->m_vOperators.back().uiKernelHash, hash);
  QTest::qWait(300);
  const QImage added = Grab(label);

  // Its first slider, clicked near its right end.
  const int row = dock->m_pOperatorStackList->count() - 1;
  dock->selectOperator(row);
  HDRSlider* slider = dock->operatorWidgets(dock->GetOperatorIndexOfRow(row)).vpSlider[0];
  ASSERT_NE(slider, nullptr);
  dock->ensurePolished();
  ASSERT_TRUE(QTest::qWaitFor([&] { return slider->m_pSlider->isVisible(); }, 5000));
  const float value = shownwork::CurrentChain(w)->m_vOperators.back().vParameters[0].pfValues[0];
  QWidget* handle = slider->m_pSlider;
  QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(handle->width() - 3, handle->height() / 2));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return shownwork::CurrentChain(w)->m_vOperators.back().vParameters[0].pfValues[0] != value; }, 5000));
  // The screen shows the new preview.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Grab(label) != added; }, 10000));
  EXPECT_NE(Grab(label), start);
  EXPECT_TRUE(w.close());
}

}  // namespace
}  // namespace mwtest
