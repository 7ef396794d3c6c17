// The selective painter's tools on the program as shipped: the painter (on
// no menu; the dock's hidden button opens it) shows the pick methods as
// buttons once the pipette is taken and the brush types once a brush is;
// "by luminance" picks the bright half of a photo of a dark and a bright
// half; Escape puts the tool down and leaves the window open; Accept
// brightens the bright half of the preview and leaves the dark one.
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTest>

#include "mainwindow/main_window.h"
#include "program/selective_painter_steps.h"
#include "program/user_driver.h"
#include "windows/selectivepainter/selective_painter.h"
#include "windows/selectivepainter/sp_image.h"
#include "windows/selectivepainter/sp_painter.h"

namespace {

using namespace userpath;

constexpr int kW = 600, kH = 400;
const QPointF kBright(0.75, 0.5), kDark(0.25, 0.5);

QString Photo() { return Work(QStringLiteral("halves.png")); }

QStringList Arguments(int) {
  QImage photo(kW, kH, QImage::Format_RGB32);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) photo.setPixel(x, y, x < kW / 2 ? qRgb(50, 52, 50) : qRgb(150, 152, 150));
  Check(photo.save(Photo(), "PNG"), QStringLiteral("the photo could not be written"));
  return {Photo()};
}

// The named button, shown on the screen with a text, clicked.
bool ClickShown(QWidget* window, const char* name) {
  auto* b = window->findChild<QAbstractButton*>(QLatin1String(name));
  if (!Check(b != nullptr, QStringLiteral("no button ") + QLatin1String(name))) return false;
  // Its tab brought forward, as the user does.
  if (!ScrollIntoView(b)) return false;
  Check(!b->text().trimmed().isEmpty(), QStringLiteral("the button %1 has no text").arg(QLatin1String(name)));
  Click(b);
  return true;
}

CUser::Step UseTheTools() {
  return [](QWidget* modal) {
    CSelectivePainter* painter = PainterOnTheExposureMask(modal);
    if (!painter) return;
    (void)QTest::qWaitForWindowActive(modal);
    CSePa_PaintControls& controls = painter->PaintControls();
    auto record = [&] { return controls.GetPaintParam(painter->Masks().Selected())->m_Current; };
    // The pipette shows the pick methods; "by luminance" is taken.
    bool ok =
        ClickShown(modal, "sp_edit_pick") &&
        WaitFor([&] { return painter->Painter().Mode() == 6; }, QStringLiteral("the pipette is active"), 5000) &&
        ClickShown(modal, "sp_pick_luminance") &&
        WaitFor([&] { return record().m_iPickMode == 2; }, QStringLiteral("the pick by luminance"), 5000);
    Shot(QStringLiteral("pick_methods"));
    if (ok) {
      CSePa_Image* view = painter->View();
      const QRect r = view->ImageRect();
      const QPoint at(int(r.x() + kBright.x() * r.width()), int(r.y() + kBright.y() * r.height()));
      MoveTo(view, at);
      Click(view, Qt::LeftButton, {}, at);
      const TSePa_MaskBuffer& mask = painter->Masks().GetMaskBuffer(painter->Masks().Selected());
      ok = WaitFor([&] { return mask.pState && mask.pState->bActive && mask.pState->bHasContent; },
                   QStringLiteral("the pick fills the mask"), 5000);
    }
    // Escape puts the pipette down; the window stays.
    if (ok) {
      Key(QApplication::focusWidget() ? QApplication::focusWidget() : modal, Qt::Key_Escape);
      ok = WaitFor([&] { return painter->Painter().Mode() == 0; }, QStringLiteral("Escape puts the pipette down"),
                   5000);
      Check(painter->isVisible(), QStringLiteral("Escape with a tool in hand closed the painter"));
      for (const char* tool : {"sp_edit_fill", "sp_edit_erase", "sp_edit_smooth", "sp_edit_pick"})
        if (auto* b = modal->findChild<QAbstractButton*>(QLatin1String(tool)))
          Check(!b->isChecked(), QStringLiteral("the tool %1 stays checked").arg(b->objectName()));
    }
    // A brush shows the brush types; the ray-cast brush is taken and put down.
    ok = ok && ClickShown(modal, "sp_edit_fill") && ClickShown(modal, "sp_brush_ray_cast") &&
         WaitFor([&] { return record().m_bRayCastEnabled; }, QStringLiteral("the ray-cast brush"), 5000);
    Shot(QStringLiteral("brush_types"));
    if (ok) {
      Key(QApplication::focusWidget() ? QApplication::focusWidget() : modal, Qt::Key_Escape);
      ok = WaitFor([&] { return painter->Painter().Mode() == 0; }, QStringLiteral("Escape puts the brush down"),
                   5000);
    }
    auto* accept = modal->findChild<QAbstractButton*>(QStringLiteral("sp_accept"));
    if (ok && Check(accept && accept->isEnabled(), QStringLiteral("no accept button"))) Click(accept);
    else modal->close();
  };
}

void Session(HDRMainWindow& w, CUser& user) {
  PaintAndCheckThePreview(w, user, UseTheTools(), {kBright, QStringLiteral("where the luminance was picked")},
                          {kDark, QStringLiteral("in the dark half")});
  Shot(QStringLiteral("preview_brightened"));
}

}  // namespace

// CTest: ShippedWindow.SelectivePainterPicksByLuminanceAndEscapePutsTheToolDown selective_painter_tools
VEXO_SHIPPED_WINDOW({QStringLiteral("selective_painter_tools"), &Arguments,
                     [](HDRMainWindow& w, CUser& user, int) { Session(w, user); }, nullptr});
