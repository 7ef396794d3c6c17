// A user recolours a red patch with the colour module: the photo opens, the
// post-processing dock's colour-module button opens the colour-adjust
// window, a new layer picks the red patch in the image, its destination hue
// is typed as green and the window is closed; the post-processed preview is
// green where the red was and unchanged elsewhere. The project is saved;
// session 2 opens it in a fresh program and finds the layer and the green
// preview again.
#include <QAbstractButton>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "windows/preview/image_preview.h"
#include "mainwindow/main_window.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/workspace.h"
#include "support/shown_work.h"
#include "postprocessing/panel_tools.h"
#include "postprocessing/pp_dock.h"
#include "program/user_driver.h"
#include "kit/pushbutton.h"
#include "kit/slider.h"
#include "kit/spinbox.h"
#include "windows/colormodule/cm_controls.h"
#include "windows/colormodule/cm_image.h"
#include "windows/colormodule/cm_layer.h"
#include "windows/colormodule/color_module.h"
#include "gui/mainwindow/window_lookup.h"

namespace {

using namespace userpath;

constexpr int kW = 600, kH = 400;
// The red patch and a place far from it, as fractions of the photo.
const QRectF kPatch(0.2, 0.25, 0.3, 0.4);
const QPointF kInside(0.35, 0.45), kOutside(0.8, 0.75);

QString Photo() { return Work(QStringLiteral("patch.png")); }
QString Project() { return Work(QStringLiteral("patch.vexoProject")); }

// The post-processed preview's colour at a fraction of the image (8 bits).
bool PreviewAt(HDRMainWindow& w, QPointF at, QColor* colour) {
  int pw = 0, ph = 0;
  const uint16_t* image = shownwork::PostProcessingImage(w, &pw, &ph);
  if (!image || pw < 1 || ph < 1) return false;
  const int x = std::min(pw - 1, int(at.x() * pw)), y = std::min(ph - 1, int(at.y() * ph));
  const uint16_t* p = image + (size_t(y) * pw + x) * 3;
  *colour = QColor(p[0] >> 8, p[1] >> 8, p[2] >> 8);
  return true;
}

bool IsGreen(const QColor& c) { return c.green() > 2 * c.red() + 20 && c.green() > 2 * c.blue() + 20; }
bool IsRed(const QColor& c) { return c.red() > 2 * c.green() + 20 && c.red() > 2 * c.blue() + 20; }

CColorModule* Module(HDRMainWindow& w) {
  return dynamic_cast<CColorModule*>(winlookup::ToolWindow(w, "color_adjust_window"));
}

// How many pixels of the preview on the screen are clearly red and green.
std::pair<int, int> ScreenRedGreen(HDRMainWindow& w) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!winlookup::Preview(w) || !screen) return {0, 0};
  // What the X server shows, not what the widget would paint.
  const QRect r(winlookup::Preview(w)->mapToGlobal(QPoint(0, 0)), winlookup::Preview(w)->size());
  const QImage shown = screen->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
  int red = 0, green = 0;
  for (int y = 0; y < shown.height(); y += 2)
    for (int x = 0; x < shown.width(); x += 2) {
      const QColor c = shown.pixelColor(x, y);
      red += IsRed(c);
      green += IsGreen(c);
    }
  return {red, green};
}

QString Describe(const QColor& c) {
  return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// In the colour-adjust window: a new layer, the red patch picked, the
// destination hue typed as 120 degrees, closed.
CUser::Step Recolour() {
  return [](QWidget* modal) {
    auto* module = qobject_cast<CColorModule*>(modal);
    if (!Check(module && modal->objectName() == QLatin1String("color_adjust_window"),
               QStringLiteral("the colour-adjust window expected, got \"%1\"").arg(modal->objectName()))) {
      modal->close();
      return;
    }
    WaitShown(modal);
    Shot(QStringLiteral("colour_module_open"));
    auto* add = modal->findChild<QAbstractButton*>(QStringLiteral("cm_add_layer"));
    if (!Check(add && add->isEnabled(), QStringLiteral("no add-layer button"))) {
      modal->close();
      return;
    }
    ClickInScrollArea(add);
    ColorModule::CColorControls* list = module->ColorControls();
    if (!WaitFor([&] { return list->Count() == 1 && list->OpenLayer(); }, QStringLiteral("a new open layer"),
                 5000)) {
      modal->close();
      return;
    }
    ColorModule::CColorLayer* layer = list->Layers().front();
    ClickInScrollArea(layer->m_pPickSrcButton);
    WaitFor([&] { return layer->m_bPickSrcColor; }, QStringLiteral("the layer picks its source colour"), 5000);
    ColorModule::CImage* view = module->ImageView();
    const QRectF r = view->ImageRect();
    const QPoint at(int(r.x() + kInside.x() * r.width()), int(r.y() + kInside.y() * r.height()));
    MoveTo(view, at);
    WaitFor([&] { return view->underMouse(); }, QStringLiteral("the pointer is over the picture"), 5000);
    Shot(QStringLiteral("picking_source"));
    Click(view, Qt::LeftButton, {}, at);
    if (!WaitFor([&] { return !layer->m_bPickSrcColor && layer->m_Data.m_bActive; },
                 QStringLiteral("the click picks the red patch"), 5000)) {
      modal->close();
      return;
    }
    Check(layer->m_Data.m_fSrcHueMin > layer->m_Data.m_fSrcHueMax,
          QStringLiteral("the picked window %1..%2 does not lie around red")
              .arg(layer->m_Data.m_fSrcHueMin)
              .arg(layer->m_Data.m_fSrcHueMax));
    // The destination hue typed into its number box.
    GUI::CSpinBoxExt* box = layer->m_pDstControls->m_pHueSlider->NumberBox();
    if (Check(box != nullptr, QStringLiteral("the destination hue has no number box"))) {
      ClickInScrollArea(box);
      QLineEdit* edit = box->findChild<QLineEdit*>();
      if (edit) Key(edit, Qt::Key_A, Qt::ControlModifier);
      Type(edit ? static_cast<QWidget*>(edit) : static_cast<QWidget*>(box), QStringLiteral("120"));
      Key(edit ? static_cast<QWidget*>(edit) : static_cast<QWidget*>(box), Qt::Key_Return);
    }
    WaitFor([&] { return std::abs(layer->m_Data.m_fDstHue - 1.0f / 3.0f) < 0.01f; },
            QStringLiteral("the destination hue becomes green"), 5000);
    Shot(QStringLiteral("recoloured"));
    auto* close = modal->findChild<QAbstractButton*>(QStringLiteral("cm_close"));
    if (Check(close && close->isEnabled(), QStringLiteral("no close button"))) ClickInScrollArea(close);
    else modal->close();
  };
}

void SessionOne(HDRMainWindow& w, CUser& user) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  QColor before, outsideBefore;
  if (!WaitFor([&] { return PreviewAt(w, kInside, &before) && IsRed(before); },
               QStringLiteral("the post-processed preview shows the red patch"), 30000))
    return;
  PreviewAt(w, kOutside, &outsideBefore);
  CToolWindowPanels* tools = ColourModulePanels(w);
  if (!tools) return;
  Check(tools->m_pColorModuleOpenButton->isEnabled(), QStringLiteral("the colour-module button is disabled"));
  user.expect(QStringLiteral("colour-adjust window"), Recolour());
  ClickInScrollArea(tools->m_pColorModuleOpenButton);
  user.checkDone(QStringLiteral("the colour-module button"));
  QColor inside, outside;
  WaitFor([&] { return PreviewAt(w, kInside, &inside) && IsGreen(inside); },
          QStringLiteral("the preview turns green where the red patch was"), 30000);
  Check(IsGreen(inside), QStringLiteral("the patch is %1, not green").arg(Describe(inside)));
  const bool shown = WaitFor(
      [&] {
        const auto [red, green] = ScreenRedGreen(w);
        return red == 0 && green > 1000;
      },
      QStringLiteral("the preview on the screen turns green where the red patch was"), 30000);
  if (!shown) {
    const auto [red, green] = ScreenRedGreen(w);
    Fail(QStringLiteral("the preview on the screen shows %1 red and %2 green pixels").arg(red).arg(green));
  }
  PreviewAt(w, kOutside, &outside);
  Check(outside == outsideBefore, QStringLiteral("away from the patch the preview changed from %1 to %2")
                                      .arg(Describe(outsideBefore), Describe(outside)));
  Shot(QStringLiteral("preview_green"));

  // The switch beside the window's button leaves the module's layers out of
  // the result and brings them back.
  GUI::CPushButton* active = tools->m_pColorModuleActiveButton;
  if (Check(active != nullptr && active->isChecked(), QStringLiteral("the colour-module switch is not on"))) {
    ClickInScrollArea(active);
    WaitFor([&] { return PreviewAt(w, kInside, &inside) && IsRed(inside); },
            QStringLiteral("switched off, the preview shows the red patch again"), 30000);
    Shot(QStringLiteral("switched_off"));
    ClickInScrollArea(active);
    WaitFor([&] { return PreviewAt(w, kInside, &inside) && IsGreen(inside); },
            QStringLiteral("switched on, the preview is green again"), 30000);
  }

  SaveProjectThroughShortcut(w, user, Project());
}

void SessionTwo(HDRMainWindow& w, CUser&) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the project opens"))) return;
  CColorModule* module = Module(w);
  if (!Check(module != nullptr, QStringLiteral("the program has no colour module"))) return;
  WaitFor([&] { return module->ColorControls()->Count() == 1; }, QStringLiteral("the layer is back"), 30000);
  if (module->ColorControls()->Count() == 1) {
    const SColorLayerData d = module->ColorControls()->GetLayerData().front();
    Check(d.m_bActive && std::abs(d.m_fDstHue - 1.0f / 3.0f) < 0.01f,
          QStringLiteral("the reloaded layer is %1 with destination hue %2").arg(d.m_bActive).arg(d.m_fDstHue));
  }
  QColor inside;
  WaitFor([&] { return PreviewAt(w, kInside, &inside) && IsGreen(inside); },
          QStringLiteral("the reopened preview is green where the red patch was"), 30000);
  // The welcome window of a fresh start covers the preview: closed first.
  if (QWidget* welcome = VisibleTopLevel("HDRWelcomeWindow")) welcome->close();
  WaitFor(
      [&] {
        const auto [red, green] = ScreenRedGreen(w);
        return red == 0 && green > 1000;
      },
      QStringLiteral("the reopened preview on the screen is green"), 30000);
  Shot(QStringLiteral("reopened_green"));
}

}  // namespace

// CTest: Program.RecoloursARedPatchWithTheColourModuleAndKeepsItInTheProject color_module SESSIONS 2
VEXO_USER_PATH({QStringLiteral("color_module"),
                [](int session) {
                  if (session != 1) return QStringList{Project()};
                  QImage photo(kW, kH, QImage::Format_RGB32);
                  for (int y = 0; y < kH; ++y)
                    for (int x = 0; x < kW; ++x) {
                      const bool patch = kPatch.contains(QPointF((x + 0.5) / kW, (y + 0.5) / kH));
                      photo.setPixel(x, y,
                                     patch ? qRgb(220, 20, 20) : qRgb(60 + x * 60 / kW, 90, 160 + y * 60 / kH));
                    }
                  Check(photo.save(Photo(), "PNG"), QStringLiteral("the photo could not be written"));
                  return QStringList{Photo()};
                },
                [](HDRMainWindow& w, CUser& user, int session) {
                  if (session == 1) SessionOne(w, user);
                  else SessionTwo(w, user);
                },
                nullptr});
