// A user picks a preset in the variant browser: the colour photo opens, the
// presets dock's "Browser öffnen" renders one preview per shipped preset
// into the browser, the monochrome preset's preview is grey and the others'
// are not all grey, and double-clicking the monochrome one applies it: the
// post-processed preview turns grey.
#include <QTest>

#include <cstdlib>

#include "kit/pushbutton.h"
#include "mainwindow/main_window.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/workspace.h"
#include "support/shown_work.h"
#include "postprocessing/post_processing.h"
#include "program/user_driver.h"
#include "gui/mainwindow/window_lookup.h"
#include "windows/presets/preset_tile.h"
#include "windows/presets/presets_dock.h"
#include "windows/variantbrowser/variant_browser.h"

namespace {

using namespace userpath;

constexpr int kW = 1200, kH = 800;

QString Photo() { return Work(QStringLiteral("colours.png")); }

bool Grey(const QColor& c) { return std::abs(c.red() - c.green()) <= 2 && std::abs(c.green() - c.blue()) <= 2; }
QString Describe(const QColor& c) {
  return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

HDRPresetsDockWidget* Dock(HDRMainWindow& w) {
  return dynamic_cast<HDRPresetsDockWidget*>(winlookup::PresetsDock(w));
}

QPoint CellCentre(const HDRAlgorithmBrowser& b, int slot) {
  const int columns = std::max(1, b.m_iColumns), rows = std::max(1, b.m_iRows);
  return {int((float(slot % columns) + 0.5f) * float(b.m_iViewWidth) / float(columns)),
          int((float(slot / columns) + 0.5f) * float(b.m_iViewHeight) / float(rows))};
}

CUser::Step PickMonochrome(const QString& monochrome, int tiles) {
  return [monochrome, tiles](QWidget* modal) {
    auto* b = qobject_cast<HDRAlgorithmBrowser*>(modal);
    if (!Check(b != nullptr,
               QStringLiteral("the variant browser expected, got ") + modal->metaObject()->className())) {
      modal->close();
      return;
    }
    Check(QTest::qWaitForWindowActive(b), QStringLiteral("the browser never became active"));
    const int mono = int(b->m_slPreviewNames.indexOf(monochrome));
    if (!Check(b->m_iPreviewAmount == tiles && mono >= 0,
               QStringLiteral("the browser holds %1 previews (%2 tiles): %3")
                   .arg(b->m_iPreviewAmount)
                   .arg(tiles)
                   .arg(b->m_slPreviewNames.join(QStringLiteral(", "))))) {
      b->reject();
      return;
    }
    QWidget* view = b->m_pScrollArea->viewport();
    const QPoint at = CellCentre(*b, mono);
    QColor seen;
    WaitFor(
        [&] {
          seen = b->m_pViewLabel->pixmap().toImage().pixelColor(at);
          return b->m_fAppear[size_t(mono)] >= 1.0f && Grey(seen) && seen.value() > 20;
        },
        QStringLiteral("the monochrome preset's preview is grey (it shows %1)").arg(Describe(seen)), 10000);
    int coloured = 0;
    for (int i = 0; i < b->m_iPreviewAmount; ++i)
      coloured += Grey(b->m_pViewLabel->pixmap().toImage().pixelColor(CellCentre(*b, i))) ? 0 : 1;
    Check(coloured > 0, QStringLiteral("every preset's preview is grey"));
    Shot(QStringLiteral("preset_browser"));
    MoveTo(view, at);
    WaitFor([&] { return b->m_iHoverIndex == mono; }, QStringLiteral("the pointer is over the monochrome preset"),
            5000);
    DoubleClick(view, Qt::LeftButton, {}, at);
    WaitFor([&] { return !b->isVisible(); }, QStringLiteral("the double click closes the browser"), 5000);
    Check(b->m_iResultIndex == mono,
          QStringLiteral("the browser's result is %1, not %2").arg(b->m_iResultIndex).arg(mono));
  };
}

void Drive(HDRMainWindow& w, CUser& user) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  HDRPresetsDockWidget* dock = Dock(w);
  if (!Check(dock != nullptr, QStringLiteral("no presets dock"))) return;
  if (!dock->isVisible()) ClickToolButton(w, "postProcessingAct");
  if (!WaitFor([&] { return dock->isVisible(); }, QStringLiteral("the presets dock shows"), 10000)) return;
  HDRPresetGroupBox* mono = nullptr;
  int tiles = 0;
  for (HDRPresetGroupBox* t : dock->m_pPresetGroupBoxes) {
    if (!t->m_bVisibleState) continue;
    ++tiles;
    if (t->m_pPostProcessing->m_strCategory == QStringLiteral("monochrome")) mono = t;
  }
  if (!Check(mono != nullptr && tiles > 1, QStringLiteral("no monochrome preset among %1 tiles").arg(tiles)))
    return;
  const QString name = mono->m_pPostProcessing->GetTranslatedDisplayName();
  Shot(QStringLiteral("presets_dock"));
  user.expect(QStringLiteral("variant browser"), PickMonochrome(name, tiles));
  Click(dock->m_pBrowserButton);
  user.checkDone(QStringLiteral("the presets dock's browser button"));
  WaitFor([&] { return shownwork::CurrentChain(w) == mono->m_pPostProcessing; },
          QStringLiteral("the picked preset is the current one"), 10000);
  QColor seen;
  WaitFor(
      [&] {
        int pw = 0, ph = 0;
        const uint16_t* image = shownwork::PostProcessingImage(w, &pw, &ph);
        if (!image || pw < 1 || ph < 1) return false;
        const uint16_t* p = image + (size_t(ph / 2) * size_t(pw) + size_t(pw / 2)) * 3;
        seen = QColor(p[0] >> 8, p[1] >> 8, p[2] >> 8);
        return Grey(seen);
      },
      QStringLiteral("the post-processed preview is grey (it shows %1)").arg(Describe(seen)), 30000);
  Shot(QStringLiteral("preset_applied"));
}

}  // namespace

// CTest: Program.PresetsDockBrowserPicksTheMonochromePreset presets_browser
VEXO_USER_PATH({QStringLiteral("presets_browser"),
                [](int) {
                  QImage photo(kW, kH, QImage::Format_RGB32);
                  for (int y = 0; y < kH; ++y)
                    for (int x = 0; x < kW; ++x)
                      photo.setPixel(x, y, qRgb(220 - x * 120 / kW, 60 + y * 140 / kH, 40 + x * 150 / kW));
                  Check(photo.save(Photo(), "PNG"), QStringLiteral("the photo could not be written"));
                  return QStringList{Photo()};
                },
                [](HDRMainWindow& w, CUser& user, int) { Drive(w, user); }, nullptr});
