// What a new photo and a new project reset in the tool windows: every
// window whose row gives it a reset role is edited (or shown) with one photo
// open, then another photo is opened, or a new project started; the window
// is then as a fresh one (closed, its state forgotten) and the preview shows
// the other photo as it shows it opened in a fresh program. The expectations
// are this table's, not read from the rows, so a row that loses its role
// fails here.
#include <QColor>
#include <QImage>
#include <QSet>

#include <functional>
#include <vector>

#include "formats/cm_layer_data.h"
#include "mainwindow/tool_registry.h"
#include "mw_fixture.h"
#include "series/raw_value_block.h"
#include "window_lookup.h"
#include "windows/colormodule/cm_controls.h"
#include "windows/colormodule/color_module.h"
#include "windows/panorama/panorama_view.h"
#include "windows/rawmodule/raw_controls.h"
#include "windows/rawmodule/raw_module.h"
#include "windows/selectivepainter/selective_painter.h"
#include "windows/selectivepainter/sp_masks.h"
#include "windows/sequence/sequence_player.h"
#include "windows/srcompare/sr_compare_window.h"
#include "windows/stencil/stencil_painter.h"
#include "support/shown_work.h"

namespace mwtest {
namespace {

// What a reset does to a window, as a user sees it.
struct SResetCase {
  const char* id;
  // Shown, it is closed (a dialog rejected, a window or module closed).
  bool closes = false;
  // An edit of what the window keeps of a photo, and whether the window
  // holds it still; null: the window keeps nothing of a photo.
  std::function<void(CChildWindow&)> edit;
  std::function<bool(CChildWindow&)> edited;
};

template <typename T>
T& As(CChildWindow& window) {
  return dynamic_cast<T&>(window);
}

float& RawTemperature(SRawModuleData& data) {
  return *data.GetFloatValue(SRawModuleData::eWHITEBALANCE_TEMPERATURE);
}

std::vector<SResetCase> Cases() {
  return {
      {"about_window", true, nullptr, nullptr},
      {"shortcut_window", true, nullptr, nullptr},
      {"Rawformat window", true, nullptr, nullptr},
      {"tmstyle_window", true, nullptr, nullptr},
      {"graindefault_window", true, nullptr, nullptr},
      {"gradient_window", true, nullptr, nullptr},
      {"history_window", true, nullptr, nullptr},
      {"HDRalgorithmbrowser", true, nullptr, nullptr},
      {"benchmark_window", true, nullptr, nullptr},
      {"crop_window", true, nullptr, nullptr},
      {"geometry_painter_window", true, nullptr, nullptr},
      // A layer turning the red photo green: carried on, it recolours the next one.
      {"color_adjust_window", false,
       [](CChildWindow& w) {
         SColorLayerData layer;
         layer.m_bActive = true;
         layer.SetSrcColor(QColor(220, 30, 30), QPointF(0.5, 0.5));
         layer.SetDstColor(QColor(30, 220, 30), QPointF(0.5, 0.5));
         As<CColorModule>(w).ColorControls()->SetLayerData({layer});
       },
       [](CChildWindow& w) { return !As<CColorModule>(w).ColorControls()->GetLayerData().empty(); }},
      {"panorama_window", false,
       [](CChildWindow& w) {
         auto& view = As<HDRPanoramaView>(w);
         view.m_pAutoButton->setChecked(true);
         view.m_fYaw = 1.0f;
       },
       [](CChildWindow& w) {
         auto& view = As<HDRPanoramaView>(w);
         return view.m_pAutoButton->isChecked() || view.m_fYaw == 1.0f;
       }},
      {"selective_painter_window", false,
       [](CChildWindow& w) { ASSERT_TRUE(As<CSelectivePainter>(w).Masks().Allocate(64, 48)); },
       [](CChildWindow& w) { return As<CSelectivePainter>(w).Masks().IsReady(); }},
      {"raw_adjust_window", true,
       [](CChildWindow& w) {
         CRawModuleModel& model = As<CRawModule>(w).Model();
         RawTemperature(model.Current) = RawTemperature(model.Defaults) + 900.0f;
       },
       [](CChildWindow& w) {
         CRawModuleModel& model = As<CRawModule>(w).Model();
         return RawTemperature(model.Current) != RawTemperature(model.Defaults);
       }},
      {"sequence_player_window", true,
       [](CChildWindow& w) {
         auto& player = As<CSequencePlayer>(w);
         player.m_state.fPosition = 2.5f;
         player.m_state.fSpeed = 40.0f;
       },
       [](CChildWindow& w) {
         const SSequenceState& state = As<CSequencePlayer>(w).m_state;
         return state.fPosition != 0.0f || state.fSpeed != 0.0f;
       }},
      {"super_resolution_compare_window", true,
       [](CChildWindow& w) {
         CSuRe_TopControls& top = *As<CSRCompareWindow>(w).m_pTopControls;
         top.m_iQuality = 1;
         top.m_bLoupe = true;
       },
       [](CChildWindow& w) {
         const CSuRe_TopControls& top = *As<CSRCompareWindow>(w).m_pTopControls;
         return top.m_iQuality != 0 || top.m_bLoupe;
       }},
      {"stencil_painter_window", true,
       [](CChildWindow& w) { As<CStencilPainter>(w).m_pVariationButton->setChecked(true); },
       [](CChildWindow& w) { return As<CStencilPainter>(w).IsVariationOn(); }},
  };
}

// The post-processed preview's pixels (RGB48), empty without one.
std::vector<uint16_t> Preview(HDRMainWindow& w) {
  int width = 0, height = 0;
  const uint16_t* data = shownwork::PostProcessingImage(w, &width, &height);
  if (!data) return {};
  return std::vector<uint16_t>(data, data + size_t(width) * size_t(height) * 3);
}

class ToolReset : public MainWindowTest {
 protected:
  // A flat photo of the colour.
  QString flatPhoto(const QString& name, QColor colour) {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = workPath(name);
    EXPECT_TRUE(image.save(path));
    return path;
  }
};

TEST_F(ToolReset, EveryRowWithAResetRoleIsResetByAnotherPhotoAndANewProject) {
  const std::vector<SResetCase> cases = Cases();
  QSet<QString> covered;
  for (const SResetCase& c : cases) covered.insert(QLatin1String(c.id));
  // Every row with a role has its case here (a new row gets one).
  for (const SToolRow& row : ToolRegistry())
    if (row.reset != eResetNothing) {
      EXPECT_TRUE(covered.contains(QLatin1String(row.id))) << row.id;
    }

  const QString first = flatPhoto(QStringLiteral("first.png"), QColor(220, 30, 30));
  const QString other = flatPhoto(QStringLiteral("other.png"), QColor(210, 40, 35));
  HDRMainWindow& w = build();
  w.show();
  // The other photo's preview in a fresh program.
  ASSERT_TRUE(shownwork::DropFile(w, other));
  const std::vector<uint16_t> fresh = Preview(w);
  ASSERT_FALSE(fresh.empty());

  int tried = 0;
  for (const bool newProject : {false, true}) {
    for (const SResetCase& c : cases) {
      SCOPED_TRACE(std::string(c.id) + (newProject ? ", a new project" : ", another photo"));
      CChildWindow* window = winlookup::ToolWindow(w, c.id);
      ASSERT_NE(window, nullptr);
      ASSERT_TRUE(shownwork::DropFile(w, first));
      if (c.edit) {
        c.edit(*window);
        ASSERT_TRUE(c.edited(*window));
      }
      if (c.closes) {
        window->show();
        ASSERT_TRUE(window->isVisible());
      }
      if (newProject) {
        ASSERT_TRUE(CWorkspaceParts::stages(w.workspace()).series.newProject());
        EXPECT_EQ(w.workspace().series(), nullptr);
      } else {
        ASSERT_TRUE(shownwork::DropFile(w, other));
      }
      EXPECT_FALSE(window->isVisible());
      if (c.edited) {
        EXPECT_FALSE(c.edited(*window));
      }
      window->hide();
      // The other photo shows as in a fresh program.
      if (newProject) {
        ASSERT_TRUE(shownwork::DropFile(w, other));
      }
      EXPECT_TRUE(Preview(w) == fresh);
      ++tried;
    }
  }
  EXPECT_EQ(tried, int(2 * cases.size()));
}

}  // namespace
}  // namespace mwtest
