// A user lets the external mask program pick the foreground in the selective
// painter: the photo opens, the painter opens from the post-processing
// dock's button (hidden in the tool bar, its slot triggered on the running
// program), the exposure mask is chosen, "KI Vordergrund" is pressed and its
// strength answered, the mask program runs behind its progress window, and
// the window is accepted; the preview is brighter where the program found
// the foreground and unchanged elsewhere. The mask program stands in for the
// real one where the program looks for it, "Drevok/Drevok" in its folder:
// it writes a result whose left half is foreground.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <FreeImage.h>

#include <memory>
#include <utility>

#include "mainwindow/main_window.h"
#include "mainwindow/workspace.h"
#include "program/selective_painter_steps.h"
#include "program/user_driver.h"
#include "windows/selectivepainter/selective_painter.h"

namespace {

using namespace userpath;

constexpr int kW = 600, kH = 400;
const QPointF kLeft(0.2, 0.5), kRight(0.8, 0.5);

QString Photo() { return Work(QStringLiteral("grey.png")); }

// The stand-in mask program beside the program, with the result it hands
// back: white on the left half, black on the right.
bool InstallMaskProgram() {
  const QDir folder(QDir::currentPath());
  if (!folder.mkpath(QStringLiteral("Drevok/models"))) return false;
  FIBITMAP* result = FreeImage_Allocate(200, 100, 24);
  if (!result) return false;
  for (unsigned y = 0; y < 100; ++y)
    for (unsigned x = 0; x < 200; ++x) {
      const BYTE v = x < 100 ? 255 : 0;
      RGBQUAD c{v, v, v, 0};
      FreeImage_SetPixelColor(result, x, y, &c);
    }
  const QByteArray resultPath = QFile::encodeName(folder.filePath(QStringLiteral("Drevok/result.tif")));
  const bool saved = FreeImage_Save(FIF_TIFF, result, resultPath.constData(), 0);
  FreeImage_Unload(result);
  if (!saved) return false;
  QFile script(folder.filePath(QStringLiteral("Drevok/Drevok")));
  if (!script.open(QIODevice::WriteOnly)) return false;
  script.write(
      "#!/bin/sh\n# Answers only a call with an input picture and one model argument.\n"
      "test $# -eq 4 && test -f \"$1\" && cp \"$(dirname \"$0\")/result.tif\" \"$2\"\n");
  script.close();
  return script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
}

CUser::Step UseForegroundMask(CUser& user) {
  return [&user](QWidget* modal) {
    CSelectivePainter* painter = PainterOnTheExposureMask(modal);
    if (!painter) return;
    auto* ki = modal->findChild<QAbstractButton*>(QStringLiteral("sp_ai_foreground"));
    if (!Check(ki && ki->isEnabled(), QStringLiteral("no enabled \"KI Vordergrund\" button"))) {
      modal->close();
      return;
    }
    // The strength question is modal too: the press comes after this step,
    // so the user can answer it. Once the question has gone the painter is
    // the user's window again; the check and "Übernehmen" follow when both
    // the press has returned and the painter is back.
    auto state = std::make_shared<std::pair<bool, bool>>(false, false);  // pressed, back
    QPointer<CSelectivePainter> window(painter);
    auto finish = [window] {
      if (!window) return;
      Shot(QStringLiteral("foreground_masked"));
      const CSePa_MaskContainer& masks = window->Masks();
      const TSePa_MaskBuffer& mask = window->Masks().GetMaskBuffer(masks.Selected());
      if (Check(mask.IsValid() && mask.pState && mask.pState->bActive && mask.pState->bHasContent,
                QStringLiteral("the mask program's result did not become the active exposure mask"))) {
        const int y = mask.iHeight / 2;
        const uint16_t left = mask.data[size_t(y) * mask.iWidth + mask.iWidth / 5];
        const uint16_t right = mask.data[size_t(y) * mask.iWidth + mask.iWidth * 4 / 5];
        Check(left > 60000 && right == 0,
              QStringLiteral("the mask is %1 on the left and %2 on the right").arg(left).arg(right));
      }
      auto* accept = window->findChild<QAbstractButton*>(QStringLiteral("sp_accept"));
      if (Check(accept && accept->isEnabled(), QStringLiteral("no accept button"))) Click(accept);
      else window->close();
    };
    user.expect(QStringLiteral("foreground strength"),
                AnswerButton(QCoreApplication::translate("CExposureSeries", "Foreground Mitte")));
    user.expect(QStringLiteral("selective painter again"), [state, finish](QWidget*) {
      state->second = true;
      if (state->first) QTimer::singleShot(0, finish);
    });
    QTimer::singleShot(0, painter, [state, finish, ki] {
      Click(ki);
      state->first = true;
      if (state->second) QTimer::singleShot(0, finish);
    });
  };
}

void Session(HDRMainWindow& w, CUser& user) {
  if (!Check(InstallMaskProgram(), QStringLiteral("the stand-in mask program could not be placed"))) return;
  PaintAndCheckThePreview(w, user, UseForegroundMask(user), {kLeft, QStringLiteral("in the foreground")},
                          {kRight, QStringLiteral("in the background")});
  // The exchange files are gone from the user folder.
  Check(!QFileInfo::exists(w.workspace().userFolder() + QStringLiteral("/_input.jpg")) &&
            !QFileInfo::exists(w.workspace().userFolder() + QStringLiteral("/_output.tif")),
        QStringLiteral("an exchange file of the mask program stayed in the user folder"));
  Shot(QStringLiteral("preview_brightened"));
}

}  // namespace

// CTest: ShippedWindow.SelectivePainterMasksTheForegroundWithItsKIButton ai_mask
VEXO_SHIPPED_WINDOW({QStringLiteral("ai_mask"), [](int) { return WriteGreyGradientPhoto(Photo(), kW, kH); },
                     [](HDRMainWindow& w, CUser& user, int) { Session(w, user); }, nullptr});
