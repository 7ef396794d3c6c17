// The render switches the post-processing dock and the options window keep
// hidden reach the result on the program as shipped. Started on a photo and
// a preset the user saved earlier (average denoising and a local tone
// mapping with micro detail), the tile clicked: the panorama-mode check box changes the
// result at the picture's side edges, the film type's place before the
// chain changes the result and after it brings it back, the dusk light of
// the multiple tone mapping changes it and daylight brings it back, and the
// options' tone-mapping iterations change it and none bring it back. No
// menu, button or mode shows these controls, so the clicks go to controls
// no user sees.
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <cstdint>
#include <vector>

#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "kit/pushbutton.h"
#include "mainwindow/main_window.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/workspace.h"
#include "support/shown_work.h"
#include "options/options_store.h"
#include "options_steps.h"
#include "postprocessing/panel_filmtypes.h"
#include "postprocessing/panel_structure.h"
#include "postprocessing/pp_dock.h"
#include "program/user_driver.h"
#include "services/app_services.h"
#include "gui/mainwindow/window_lookup.h"

namespace {

using namespace userpath;

constexpr int kW = 480, kH = 320;
constexpr char kDenoise[] = "MP_calcPixelDeNoiseAverage";
constexpr char kToneMapping[] = "MP_calcPixelTMmeandiff";

QString Photo() { return Work(QStringLiteral("bands.png")); }

// The post-processing result as it stands (RGB48), empty without one.
std::vector<uint16_t> Result(HDRMainWindow& w) {
  int width = 0, height = 0;
  const uint16_t* image = shownwork::PostProcessingImage(w, &width, &height);
  if (!image || width < 1 || height < 1) return {};
  return std::vector<uint16_t>(image, image + size_t(width) * size_t(height) * 3);
}

// The mean difference of two results, whole or in the two outer columns of
// each side; -1 when their sizes differ.
double Difference(HDRMainWindow& w, const std::vector<uint16_t>& a, const std::vector<uint16_t>& b, bool edges) {
  int width = 0, height = 0;
  shownwork::PostProcessingImage(w, &width, &height);
  if (a.empty() || a.size() != b.size() || a.size() != size_t(width) * size_t(height) * 3) return -1.0;
  double sum = 0.0;
  size_t n = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (edges && x >= 2 && x < width - 2) continue;
      for (int c = 0; c < 3; ++c) {
        const size_t i = (size_t(y) * width + x) * 3 + size_t(c);
        sum += std::abs(int(a[i]) - int(b[i]));
        ++n;
      }
    }
  return n ? sum / double(n) : -1.0;
}

// Waits until the result differs from `before` (by more than 32 on average,
// in 16-bit units) or, with `same`, equals it again.
bool WaitForResult(HDRMainWindow& w, const std::vector<uint16_t>& before, bool same, bool edges,
                   const QString& what) {
  return WaitFor(
      [&] {
        const double d = Difference(w, Result(w), before, edges);
        return same ? d == 0.0 : d > 32.0;
      },
      what, 30000);
}

// The options window at its calculation page: the hidden iterations slider
// to its end (End) or its start (Home), then OK.
CUser::Step SetIterations(Qt::Key key) {
  return [key](QWidget* modal) {
    HDROptionsWindow* options =
        ShowOptionsPage(modal, &HDROptionsWindow::m_pCalcPage, QStringLiteral("calculation"));
    if (!options) return;
    {
      const CPastTheScreen hidden(options->m_pTM3dRSlider);
      Key(options->m_pTM3dRSlider->m_pSlider, key);
    }
    Click(options->m_pConfirmButton);
  };
}

void Session(HDRMainWindow& w, CUser& user) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  if (!ApplyUserPresetTile(w, QLatin1String(kDenoise))) return;
  auto* dock = dynamic_cast<HDRPostProcessingDockWidget*>(winlookup::PostProcessingDock(w));
  if (!Check(dock && dock->filmTypePanel() && dock->structurePanel() && dock->m_pPanoramaModeCheckBox,
             QStringLiteral("no post-processing dock with its panels")))
    return;
  if (!WaitFor([&] { return !Result(w).empty(); }, QStringLiteral("a post-processing result"))) return;
  const std::vector<uint16_t> plain = Result(w);
  Shot(QStringLiteral("preset"));

  // Panorama mode: the side edges meet, the denoising mixes them.
  QCheckBox* panorama = dock->m_pPanoramaModeCheckBox;
  Check(panorama->isHidden(), QStringLiteral("the panorama-mode check box shows"));
  auto clickPanorama = [&] {
    const CPastTheScreen hidden(panorama);
    Click(panorama);
  };
  clickPanorama();
  WaitForResult(w, plain, false, true, QStringLiteral("in panorama mode the side edges change"));
  Shot(QStringLiteral("panorama"));
  clickPanorama();
  WaitForResult(w, plain, true, false, QStringLiteral("without panorama mode the result is as before"));

  // The film type: a sepia film after the chain, then before it. The film
  // type's section shows in no mode.
  {
    CFilmTypePanel* film = dock->filmTypePanel();
    const CPastTheScreen filmSection(film->m_pFilmTypGroupBox);
    GUI::CComboBox* films = film->m_pFilmTypComboBox;
    const int sepia = films->findText(QStringLiteral("Sepia"));
    if (!Check(sepia > 0, QStringLiteral("no sepia film type"))) return;
    // The keyboard walks the list down to the film type.
    for (int i = 0; i < films->count() && films->currentIndex() != sepia; ++i) Key(films, Qt::Key_Down);
    if (!Check(films->currentIndex() == sepia, QStringLiteral("the keys did not reach the sepia film type")))
      return;
    WaitForResult(w, plain, false, false, QStringLiteral("the sepia film type changes the result"));
    const std::vector<uint16_t> after = Result(w);
    Check(film->m_pFilmTypPostButton->isChecked(), QStringLiteral("the film type does not start after the chain"));
    Click(film->m_pFilmTypPreButton);
    WaitForResult(w, after, false, false, QStringLiteral("the film type before the chain changes the result"));
    Shot(QStringLiteral("film_before_chain"));
    Click(film->m_pFilmTypPreButton);
    WaitForResult(w, after, true, false, QStringLiteral("the film type after the chain gives the result back"));
    Key(films, Qt::Key_Home);
    WaitForResult(w, plain, true, false, QStringLiteral("without a film type the result is as before"));
  }

  // The multiple tone mapping: dusk adds its passes, daylight has none.
  CStructurePanel* structure = dock->structurePanel();
  {
    const CPastTheScreen lightSection(structure->m_pTonemappingMultipleGroupBox);
    Click(structure->m_pTonemappingMultipleDuskButton);
    WaitForResult(w, plain, false, false, QStringLiteral("dusk light changes the tone mapping"));
    Shot(QStringLiteral("dusk"));
    Click(structure->m_pTonemappingMultipleDaylightButton);
    WaitForResult(w, plain, true, false, QStringLiteral("daylight gives the result back"));
  }

  // The options' tone-mapping iterations, taken by the next render.
  auto render = [&] {
    clickPanorama();
    clickPanorama();
  };
  user.expect(QStringLiteral("options window"), SetIterations(Qt::Key_End));
  ClickMenu(w, "propertiesAct");
  user.checkDone(QStringLiteral("the options menu entry"));
  Check(SettingsOf(AppServices().pSettings).tm3dLevel == 20,
        QStringLiteral("the options hold %1 iterations").arg(SettingsOf(AppServices().pSettings).tm3dLevel));
  render();
  WaitForResult(w, plain, false, false, QStringLiteral("the tone-mapping iterations change the result"));
  Shot(QStringLiteral("iterations"));
  user.expect(QStringLiteral("options window"), SetIterations(Qt::Key_Home));
  ClickMenu(w, "propertiesAct");
  user.checkDone(QStringLiteral("the options menu entry"));
  render();
  WaitForResult(w, plain, true, false, QStringLiteral("without iterations the result is as before"));
}

}  // namespace

// CTest: ShippedWindow.TheHiddenRenderSwitchesReachTheResult hidden_render_switches
VEXO_SHIPPED_WINDOW({QStringLiteral("hidden_render_switches"),
                     [](int) {
                       // Dark bands on a bright ground, one at each side edge.
                       QImage photo(kW, kH, QImage::Format_RGB32);
                       for (int y = 0; y < kH; ++y)
                         for (int x = 0; x < kW; ++x) {
                           const bool band = (x / 24) % 2 == 0;
                           const int v = band ? 40 + y % 30 : 200 - x % 40;
                           photo.setPixel(x, y, qRgb(v, v * 9 / 10, v * 8 / 10));
                         }
                       Check(photo.save(Photo(), "PNG"), QStringLiteral("the photo could not be written"));
                       // The tone mapping with micro detail, which its iterations sharpen.
                       std::vector<SPresetRow> toneMapping = StartRows(QLatin1String(kToneMapping));
                       if (Check(toneMapping.size() > 4,
                                 QStringLiteral("the tone mapping has no micro-detail row")))
                         toneMapping[4].values = {0.7f};
                       WriteUserPreset(0, QStringLiteral("Bänder"),
                                       {{QLatin1String(kDenoise), StartRows(QLatin1String(kDenoise))},
                                        {QLatin1String(kToneMapping), toneMapping}});
                       return QStringList{Photo()};
                     },
                     [](HDRMainWindow& w, CUser& user, int) { Session(w, user); }, nullptr});
