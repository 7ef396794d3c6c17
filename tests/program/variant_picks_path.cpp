// The variant the user picks in the variant browser is the one applied, to
// the preview and to the saved render, whichever browse button opened it
// (the LUT database, an operator's layer mode, the presets dock) and whether
// the pick was a double click or Return. The browser draws the
// variants one after another, so a pick other than the last one drawn tells
// a pick applied from one left over. Each pick is checked against the
// browser's own preview of it: the same picture, not the variant applied
// twice.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <memory>

#include "gui/mainwindow/window_lookup.h"
#include "kit/combobox.h"
#include "kit/pushbutton.h"
#include "kit/tooltip.h"
#include "mainwindow/main_window.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/workspace.h"
#include "support/shown_work.h"
#include "postprocessing/panel_lut.h"
#include "postprocessing/panel_lut_state.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_dock.h"
#include "program/lut_panel_steps.h"
#include "program/user_driver.h"
#include "windows/presets/presets_dock.h"
#include "windows/variantbrowser/variant_browser.h"

namespace {

using namespace userpath;

constexpr int kW = 1200, kH = 800;

// An operator whose page has a layer mode, in a preset the user saved.
constexpr char kLayerKernel[] = "MP_calcPixelAirbag";
const QString kLayerPreset = QStringLiteral("Airbag");

struct SMean {
  double r = 0, g = 0, b = 0;
  double distance(const SMean& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
  QString text() const {
    return QStringLiteral("(%1, %2, %3)").arg(r, 0, 'f', 1).arg(g, 0, 'f', 1).arg(b, 0, 'f', 1);
  }
};

SMean MeanOf8(const unsigned char* rgb, int w, int h) {
  SMean m;
  if (!rgb || w < 1 || h < 1) return m;
  const size_t n = size_t(w) * size_t(h);
  for (size_t i = 0; i < n; ++i) {
    m.r += rgb[3 * i];
    m.g += rgb[3 * i + 1];
    m.b += rgb[3 * i + 2];
  }
  m.r /= double(n), m.g /= double(n), m.b /= double(n);
  return m;
}

SMean ImageMean(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB888);
  SMean m;
  for (int y = 0; y < image.height(); ++y) {
    const SMean row = MeanOf8(image.constScanLine(y), image.width(), 1);
    m.r += row.r, m.g += row.g, m.b += row.b;
  }
  const double n = std::max(1, image.height());
  m.r /= n, m.g /= n, m.b /= n;
  return m;
}

// The picture the main window's preview shows.
bool ShownMean(HDRMainWindow& w, SMean* mean) {
  const QPixmap shown = shownwork::ShownPixmap(w);
  if (shown.isNull()) return false;
  *mean = ImageMean(shown.toImage());
  return true;
}

SMean FileMean(const QString& path) { return ImageMean(QImage(path)); }

// What the user saw and picked in one run of the browser.
struct SPick {
  QString name, last;
  SMean picked, lastDrawn;
  bool done = false;
};

QPoint CellCentre(const HDRAlgorithmBrowser& b, int slot) {
  const int columns = std::max(1, b.m_iColumns), rows = std::max(1, b.m_iRows);
  return {int((float(slot % columns) + 0.5f) * float(b.m_iViewWidth) / float(columns)),
          int((float(slot / columns) + 0.5f) * float(b.m_iViewHeight) / float(rows))};
}

// The browser: the variant `wanted` (or, when empty, the one whose preview
// differs most from the last one drawn) is picked by a double click or by
// Return with the pointer over it.
CUser::Step PickInBrowser(std::shared_ptr<SPick> pick, QString wanted, bool byReturn) {
  return [pick, wanted, byReturn](QWidget* modal) {
    auto* b = qobject_cast<HDRAlgorithmBrowser*>(modal);
    if (!Check(b != nullptr,
               QStringLiteral("the variant browser expected, got ") + modal->metaObject()->className())) {
      modal->close();
      return;
    }
    Check(QTest::qWaitForWindowActive(b), QStringLiteral("the browser never became active"));
    const int n = b->m_iPreviewAmount;
    if (!Check(n >= 2, QStringLiteral("the browser holds %1 variants").arg(n))) {
      b->reject();
      return;
    }
    const auto mean = [b](int k) {
      return MeanOf8(b->m_pPreviewImage[size_t(k)], b->m_iPreviewWidth[size_t(k)], b->m_iPreviewHeight[size_t(k)]);
    };
    const int last = n - 1;
    int slot = wanted.isEmpty() ? -1 : int(b->m_slPreviewNames.indexOf(wanted));
    if (wanted.isEmpty()) {
      double farthest = -1;
      for (int k = 0; k < last; ++k)
        if (mean(k).distance(mean(last)) > farthest) farthest = mean(k).distance(mean(last)), slot = k;
    }
    if (!Check(slot >= 0 && slot != last, QStringLiteral("no variant \"%1\" before the last one: %2")
                                              .arg(wanted, b->m_slPreviewNames.join(QStringLiteral(", "))))) {
      b->reject();
      return;
    }
    pick->name = b->m_slPreviewNames.value(slot);
    pick->last = b->m_slPreviewNames.value(last);
    pick->picked = mean(slot);
    pick->lastDrawn = mean(last);
    Check(pick->picked.distance(pick->lastDrawn) > 6.0,
          QStringLiteral("\"%1\" %2 and the last variant \"%3\" %4 look alike")
              .arg(pick->name, pick->picked.text(), pick->last, pick->lastDrawn.text()));
    Shot(QStringLiteral("browser_") + QString::number(slot));
    QWidget* view = b->m_pScrollArea->viewport();
    const QPoint at = CellCentre(*b, slot);
    MoveTo(view, at);
    WaitFor([&] { return b->m_iHoverIndex == slot; }, QStringLiteral("the pointer is over ") + pick->name, 5000);
    if (byReturn) Key(b, Qt::Key_Return);
    else DoubleClick(view, Qt::LeftButton, {}, at);
    WaitFor([&] { return !b->isVisible(); }, QStringLiteral("the pick closes the browser"), 5000);
    pick->done = true;
  };
}

// The preview after the browser shows the picked variant as the browser did.
void CheckApplied(HDRMainWindow& w, const SPick& pick, const QString& button) {
  if (!Check(pick.done, button + QStringLiteral(": nothing was picked"))) return;
  SMean shown;
  const bool same =
      QTest::qWaitFor([&] { return ShownMean(w, &shown) && shown.distance(pick.picked) < 4.0; }, 30000);
  Check(same, QStringLiteral("%1: the preview shows %2, not \"%3\" %4 (the last variant drawn, \"%5\", is %6)")
                  .arg(button, shown.text(), pick.name, pick.picked.text(), pick.last, pick.lastDrawn.text()));
  Shot(QStringLiteral("applied_") + pick.name);
}

HDRPostProcessingDockWidget* Dock(HDRMainWindow& w) {
  return dynamic_cast<HDRPostProcessingDockWidget*>(winlookup::PostProcessingDock(w));
}

// Saves the result through Datei › save result and compares it with the
// preview of the pick.
void CheckRender(HDRMainWindow& w, CUser& user, const SPick& pick, const QString& path) {
  user.expect(QStringLiteral("compare window"), [](QWidget* modal) {
    auto* accept = modal->findChild<QAbstractButton*>(QStringLiteral("sr_compare_accept"));
    if (!Check(accept != nullptr, QStringLiteral("the compare window expected, got ") + modal->objectName())) {
      modal->close();
      return;
    }
    WaitShown(modal);
    Click(accept);
  });
  user.expect(QStringLiteral("save dialog"), TypeFileName(path));
  ClickMenu(w, "saveResultImageAct");
  if (!WaitFor([&] { return QFileInfo(path).isFile(); }, QStringLiteral("the result ") + path, 120000)) return;
  user.checkDone(QStringLiteral("saving the render"));
  // The save has ended once its windows have gone and the file reads whole.
  if (!WaitFor([&] { return QApplication::activeModalWidget() == nullptr && !QImage(path).isNull(); },
               QStringLiteral("the save ends"), 30000))
    return;
  const SMean saved = FileMean(path);
  Check(saved.distance(pick.picked) < 6.0,
        QStringLiteral("the saved render is %1, not \"%2\" %3 (the last variant drawn, \"%4\", is %5)")
            .arg(saved.text(), pick.name, pick.picked.text(), pick.last, pick.lastDrawn.text()));
}

// Session 1, on the photo in the finishing mode: the LUT database.
void DriveLUT(HDRMainWindow& w, CUser& user) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  HDRPostProcessingDockWidget* dock = Dock(w);
  CLUTPanel* panel = ShowLUTPanel(w, dock);
  if (!panel) return;
  // The LUT database: "cool" by a double click, then "mono" by Return.
  auto cool = std::make_shared<SPick>();
  user.expect(QStringLiteral("variant browser (LUT)"), PickInBrowser(cool, QStringLiteral("cool"), false));
  ClickInScrollArea(panel->m_pLUTBrowserButton);
  user.checkDone(QStringLiteral("the LUT browse button"));
  CheckApplied(w, *cool, QStringLiteral("LUT database"));
  auto mono = std::make_shared<SPick>();
  // A LUT in use: the browser first asks whether to leave it.
  user.expect(QStringLiteral("leave the LUT question"), AnswerYes());
  user.expect(QStringLiteral("variant browser (LUT, Return)"), PickInBrowser(mono, QStringLiteral("mono"), true));
  ClickInScrollArea(panel->m_pLUTBrowserButton);
  user.checkDone(QStringLiteral("the LUT browse button, second time"));
  CheckApplied(w, *mono, QStringLiteral("LUT database by Return"));
  CheckRender(w, user, *mono, Work(QStringLiteral("lut_render.png")));
  // The LUT's layer modes stay hidden; the rest of the run works without it.
  ClickInScrollArea(panel->m_pLUTResetButton);
  QTest::qWait(500);
  // Kept as the project the second session starts on in the expert mode.
  SaveProjectThroughShortcut(w, user, EditingProject());
}

// Session 2, on the project in the expert mode: the blend mode of an
// operator, the browse button beside its layer-mode box, the mode that
// differs most from the last one drawn; then the presets dock's browser.
void DriveLayerAndPresets(HDRMainWindow& w, CUser& user) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the project opens"))) return;
  HDRPostProcessingDockWidget* dock = ShowOperatorDock(w);
  if (!dock) return;
  // The user's preset with the operator, then its row in the chain.
  if (!ApplyPresetTile(w, kLayerPreset)) return;
  if (QPushButton* b = dock->toolbarButton("m_pToolbarEffectParamsButton"); b && b->isVisible() && !b->isChecked())
    Click(b);
  const int k = SelectChainRow(*dock, QLatin1String(kLayerKernel));
  if (k < 0) return;
  if (!Check(!dock->operatorWidgets(k).vpComboBox.isEmpty() && !dock->operatorWidgets(k).vpComboBox[0]->isHidden(),
             QStringLiteral("the operator's page has no layer mode")))
    return;
  QComboBox* modes = dock->operatorWidgets(k).vpComboBox[0];
  QPushButton* browse = nullptr;
  const QString tip = GUI::ToolTip("HDRPostProcessingDockWidget", "Tooltip LayerMode Browser Button");
  for (QPushButton* b : modes->parentWidget()->findChildren<QPushButton*>())
    if (b->toolTip() == tip && b->parentWidget() && !b->isHidden() &&
        std::abs(b->geometry().center().y() - modes->geometry().center().y()) < 20)
      browse = b;
  if (!browse)
    for (QPushButton* b : dock->findChildren<QPushButton*>())
      if (b->toolTip() == tip && b->isVisible()) browse = b;
  if (!Check(browse != nullptr, QStringLiteral("no layer-mode browse button"))) return;
  if (!WaitFor([&] { return browse->isVisible(); }, QStringLiteral("the layer-mode browse button shows"), 10000))
    return;
  auto layer = std::make_shared<SPick>();
  user.expect(QStringLiteral("variant browser (layer mode)"), PickInBrowser(layer, QString(), false));
  ClickInScrollArea(browse);
  user.checkDone(QStringLiteral("the layer-mode browse button"));
  Check(modes->currentText() == layer->name,
        QStringLiteral("the layer-mode box says \"%1\", not the picked \"%2\"")
            .arg(modes->currentText(), layer->name));
  CheckApplied(w, *layer, QStringLiteral("layer mode"));

  // The presets dock's browser, by Return.
  auto* presets = w.findChild<HDRPresetsDockWidget*>();
  if (!Check(presets != nullptr && presets->isVisible(), QStringLiteral("the presets dock is not shown"))) return;
  auto preset = std::make_shared<SPick>();
  user.expect(QStringLiteral("variant browser (presets)"), PickInBrowser(preset, QString(), true));
  Click(presets->m_pBrowserButton);
  user.checkDone(QStringLiteral("the presets dock's browser button"));
  CheckApplied(w, *preset, QStringLiteral("presets dock"));
  CheckRender(w, user, *preset, Work(QStringLiteral("preset_render.png")));
}

void WriteCube(const QString& folder, const char* title, const char* rows) {
  QFile cube(folder + QLatin1String(title) + QStringLiteral(".cube"));
  Check(cube.open(QIODevice::WriteOnly), QStringLiteral("the LUT could not be written"));
  cube.write(QByteArray("TITLE \"") + title + "\"\nLUT_3D_SIZE 2\n" + rows);
}

}  // namespace

// CTest: Program.TheVariantPickedInTheBrowserIsTheOneAppliedToPreviewAndRender variant_picks SESSIONS 2 TIMEOUT
// CTest+ 600 ENV VEXO_XVFB_WM=openbox
VEXO_USER_PATH(
    {QStringLiteral("variant_picks"),
     [](int session) {
       if (session != 1) return EditingProjectArguments();
       QImage photo(kW, kH, QImage::Format_RGB32);
       for (int y = 0; y < kH; ++y)
         for (int x = 0; x < kW; ++x)
           photo.setPixel(x, y, qRgb(200 + x * 40 / kW, 60 + y * 60 / kH, 30 + (x / 40 % 2) * 40));
       const QString path = Work(QStringLiteral("warm.png"));
       Check(photo.save(path, "PNG"), QStringLiteral("the photo could not be written"));
       const QString folder = HDRPostProcessingDockWidget::GetLUTDatabasePath();
       QDir().mkpath(folder);
       // cool swaps red and blue, mono rotates the channels, warm keeps them.
       WriteCube(folder, "cool", "0 0 0\n0 0 1\n0 1 0\n0 1 1\n1 0 0\n1 0 1\n1 1 0\n1 1 1\n");
       WriteCube(folder, "mono", "0 0 0\n0 1 0\n0 0 1\n0 1 1\n1 0 0\n1 1 0\n1 0 1\n1 1 1\n");
       WriteCube(folder, "warm", "0 0 0\n1 0 0\n0 1 0\n1 1 0\n0 0 1\n1 0 1\n0 1 1\n1 1 1\n");
       WriteUserPreset(0, kLayerPreset, {{QLatin1String(kLayerKernel), StartRows(QLatin1String(kLayerKernel))}});
       return QStringList{path};
     },
     [](HDRMainWindow& w, CUser& user, int session) {
       if (session == 1) DriveLUT(w, user);
       else DriveLayerAndPresets(w, user);
     },
     nullptr});
