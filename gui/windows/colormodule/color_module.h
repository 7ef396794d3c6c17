#pragma once
// The colour-adjust window: up to ten colour layers, each moving the colours
// it selects in the post-processing image to a destination colour, with an
// image view, a radar overview, a histogram and the layer list. Every page
// reports a change through SigUpdate(uint) with bits of EUpdateFlag; OnUpdate
// recomputes what the bits ask for. The post-processing pipeline applies the
// same layers through CreateExternalCalcParams.

#include <QSize>

#include <functional>
#include <memory>

#include "formats/cm_layer_data.h"
#include "kit/growing_buffer.h"
#include "project/project_registry.h"
#include "windows/colormodule/colormodule.h"
#include "windows/common/child_window.h"
#include "windows/common/dialog_folder.h"
#include "windows/common/tool_row.h"

class QShortcut;
class CShortcutManager;

namespace ColorModule {

enum EUpdateFlag : unsigned {
  eUF_CALC_RESULT = 1,
  eUF_DISPLAY_IMAGE = 2,
  eUF_REPAINT = 4,
  eUF_RADAR = 8,
  eUF_LAYER_COLORS = 16,
  eUF_HISTOGRAM = 32,
  eUF_MASK = 64,
  eUF_COLOR_WHEEL = 128,
};

class CImage;
class CImageControls;
class CRadarControls;
class CHistogrammControls;
class CDisplayControls;
class CColorControls;
class CPageControls;

// What the window reaches of the main window: the post-processing image
// (RGB48, null with 0 x 0 when there is none), writing a 16-bit mask the
// user names, and the start folder of the layer file dialogs with the
// keeper of the last folder chosen.
class IColorModuleHost : public IDialogFolderHost {
 public:
  virtual const uint16_t* postProcessingImage(int* width, int* height) = 0;
  virtual void saveMask(int width, int height, const uint16_t* mask) = 0;
};

}  // namespace ColorModule

class CColorModule : public CChildWindow, public IColorModule, public IProject {
  Q_OBJECT

 public:
  // host: not null.
  CColorModule(QWidget* parent, std::unique_ptr<ColorModule::IColorModuleHost> host);
  ~CColorModule() override;

  // Runs the window modally; false when it could not be prepared (no image).
  bool ShowModule() override;
  void Reset() override { Clear(); }
  void Clear() override;
  void SetShortcuts(CShortcutManager* manager) override;

  // The record for the pipeline: every active layer, no image.
  const SCMCalcParams* CreateExternalCalcParams() override;
  // The record for the window's own result (or, with mask, the mask-source
  // buffer) from the post-processing image, layers below `limit` (all for a
  // negative limit). Throws CExceptionInvalidImageMetric when both images are
  // valid but differ in size.
  SCMCalcParams* CreateCalcParams(int limit, bool mask);
  // Computes the record's buffer unless it equals the cached record of its
  // mode; false when the engine refuses it.
  bool CalcImage(SCMCalcParams* params);
  bool AnyLayerPicks() const;

  const uint16_t* PostProcessingImage(int* width, int* height) const;
  Helper::CRGB48Buffer& ResultBuffer() { return m_bufResult; }
  Helper::CRGB48Buffer& MaskSourceBuffer() { return m_bufMaskSource; }
  QShortcut* AbortShortcut() const { return m_pAbortShortcut; }
  ColorModule::CImage* ImageView() const;
  ColorModule::CColorControls* ColorControls() const { return m_pColorControls; }
  ColorModule::CDisplayControls* DisplayControls() const { return m_pDisplayControls; }
  ColorModule::CRadarControls* RadarControls() const { return m_pRadarControls; }
  ColorModule::CHistogrammControls* HistogrammControls() const { return m_pHistogrammControls; }
  ColorModule::CPageControls* PageControls() const { return m_pPageControls; }
  ColorModule::IColorModuleHost& Host() const { return *m_pHost; }
  // How many calculations ran since the window was built (a skipped one
  // counts not).
  int CalculationCount() const { return m_iCalculations; }

  void SaveProject(QSettings& settings, const QString& dataFolder) override;
  void LoadProject(QSettings& settings, const QString& dataFolder) override;

 public Q_SLOTS:
  void reject() override;
  void OnAbort();
  void OnClose();
  void OnUpdate(unsigned flags);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool Prepare();
  void CleanUp();
  void tCreateImages();
  void ClearRecords();

  std::unique_ptr<ColorModule::IColorModuleHost> m_pHost;
  QSize m_sizeFixed;
  ColorModule::CImageControls* m_pImageControls = nullptr;
  ColorModule::CRadarControls* m_pRadarControls = nullptr;
  ColorModule::CHistogrammControls* m_pHistogrammControls = nullptr;
  ColorModule::CDisplayControls* m_pDisplayControls = nullptr;
  ColorModule::CColorControls* m_pColorControls = nullptr;
  ColorModule::CPageControls* m_pPageControls = nullptr;
  Helper::CRGB48Buffer m_bufResult;
  Helper::CRGB48Buffer m_bufMaskSource;
  SCMCalcParams m_CalcParams{};
  QShortcut* m_pAbortShortcut = nullptr;
  SCMCalcParams m_ResultCache{};
  SCMCalcParams m_MaskCache{};
  bool m_bResultCacheValid = false;
  bool m_bMaskCacheValid = false;
  int m_iCalculations = 0;
};

// The window's row in the program's table of tool windows.
SToolRow ColorModuleToolRow();
