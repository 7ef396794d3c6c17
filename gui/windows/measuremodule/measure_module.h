#pragma once
// The measuring tool: a modal window in which the user places measuring
// lines on the post-processing result and reads their length against a
// reference length. Element coordinates are relative to the image (0..1),
// so they stay valid at any display size. Profiles keep their files under
// the user folder's "Measure Profiles".

#include <QImage>
#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "formats/measure_profile.h"
#include "kit/baselabel.h"
#include "windows/selectivepainter/sp_display.h"
#include "windows/common/child_window.h"
#include "windows/measuremodule/measuremodule.h"
#include "windows/common/tool_row.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QPushButton;

namespace GUI {
class CSlider;
}

namespace MeasureModule {

class CImage;
struct CElement : CLine {
  CImage* pOwner = nullptr;
  int32_t iKind = 0;  // 0 empty, 1 measuring line
};

enum EGridType { eGridNone = 0, eGridRectangle = 1, eGridCircle = 2 };

class CImage : public GUI::CBaseLabel {
  Q_OBJECT
 public:
  explicit CImage(QWidget* parent);

  void SetSource(const uint16_t* image, int width, int height);
  bool UpdateImage();
  void AddElement();
  CElement GetFirstSelectedElement() const;
  const std::vector<CElement>& Elements() const { return m_Elements; }

  void CalcGeometry();
  void SetZoomParamRel(QPointF centre, float zoom);
  float GetDisplayScale(double w, double h) const;
  float GetZoomForScale(float f) const;
  float GetMaxZoom() const;
  float GetRelativeZoom() const;
  void SetRelativeZoom(float t);
  QPointF ToRelativeImagePos(QPoint p) const;
  bool IsPointOnImage(QPoint p) const;
  float Zoom() const { return m_fZoom; }
  QPointF Centre() const { return m_Centre; }
  QRectF VisibleArea() const { return m_Visible; }
  QRectF ImageRect() const { return m_rImage; }
  // Grid cell size in pixels for a grid size 0..1.
  float GridCellSize(float gridSize) const;
  // The grid drawn over the picture; grid only leaves the picture out.
  void SetGrid(int type, bool only, float size);
  // Whether the measuring lines are drawn (not over the reference picture).
  void SetElementsShown(bool shown) { m_bElementsShown = shown; }
  float m_fScreenStep = 10.0f;
  // The widget point of a relative image point.
  QPointF ToWidget(QPointF rel) const;

 public Q_SLOTS:
  void OnSetZoomCenter(QPointF rel);
  void OnDoubleClick(QPointF rel);
  void OnWheel(int delta);
  void OnZoomIn();
  void OnZoomOut();
  void OnZoom1To1();

 Q_SIGNALS:
  void SigUpdate(uint flags);
  void SigSetZoomArea(QRectF visible);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  const uint16_t* m_pSource = nullptr;
  int m_iSourceWidth = 0, m_iSourceHeight = 0;
  std::vector<uint32_t> m_Pixels;
  QImage m_Image;
  float m_fZoom = 1.0f, m_fDisplayScale = 1.0f, m_fFitScale = 1.0f;
  QPointF m_Centre{0.5, 0.5}, m_Offset;
  QRectF m_rImage, m_Visible;
  std::vector<CElement> m_Elements;
  int m_iGridType = eGridNone;
  bool m_bGridOnly = false;
  float m_fGridSize = 0.0f;
  bool m_bElementsShown = true;
  // The end point being dragged: element index and 0 start, 1 end.
  int m_iDragElement = -1, m_iDragPoint = 0;
};

// The navigator: the shown picture reduced, the visible part marked.
class CRadarImage : public CSePa_Radar {
  Q_OBJECT
 public:
  explicit CRadarImage(QWidget* parent) : CSePa_Radar(parent) {}
 public Q_SLOTS:
  void OnSetZoomArea(QRectF visible) { OnSetZoomAera(visible); }
};

}  // namespace MeasureModule

// The measuring tool window.
// What the measuring tool asks of the program: the user folder (empty: then
// "Vexo" in the home folder) and the picture dialog.
class IMeasureModuleHost {
 public:
  virtual ~IMeasureModuleHost();
  virtual QString userFolder() const = 0;
  // The reference picture the user picked; empty when cancelled.
  virtual QString selectImageFile() = 0;
};

class CMeasureModule : public CChildWindow, public IMeasureModule {
  Q_OBJECT
 public:
  // host: where profiles live and the picture dialog; not null.
  CMeasureModule(QWidget* parent, std::unique_ptr<IMeasureModuleHost> host);
  // Runs modally on the image (RGB48, not read after the run).
  bool Show(const uint16_t* image, int width, int height) override;
  // Prepares the window for an image without running it (Show and tests).
  bool Prepare(const uint16_t* image, int width, int height);
  MeasureModule::CImage* View() const { return m_pView; }
  MeasureModule::CRadarImage* Navigator() const { return m_pRadar; }
  float ReferenceLength() { return GetCurrentProfile().fRefLength; }
  // The selected profile, or the cleared default one when none is.
  MeasureModule::SMeasureProfile& GetCurrentProfile();
  const std::vector<MeasureModule::SMeasureProfile>& Profiles() const { return m_Profiles; }
  bool ShowsReference() const { return m_bShowReference; }
  // Reads a picture as the current profile's reference picture and keeps it
  // in the profile's folder; false when it does not read or no profile is
  // selected (nothing is kept then).
  bool LoadReferenceImage(const QString& path);
  // The current profile's reference picture (black at the measured
  // picture's size when it has none); null without a usable profile.
  const uint16_t* GetReferenceImageOfProfile(int* width, int* height);

  QPushButton* m_pShowReferenceButton = nullptr;
  QPushButton* m_pLoadReferenceButton = nullptr;
  QPushButton* m_pNewProfileButton = nullptr;
  QComboBox* m_pProfileBox = nullptr;
  QComboBox* m_pGridBox = nullptr;
  QCheckBox* m_pGridOnlyBox = nullptr;
  GUI::CSlider* m_pGridSizeSlider = nullptr;

  QDoubleSpinBox* m_pReferenceLength = nullptr;
  QDoubleSpinBox* m_pMeasuredLength = nullptr;
  QPushButton* m_pAddLineButton = nullptr;
  QPushButton* m_pZoom1To1Button = nullptr;
  GUI::CSlider* m_pZoomSlider = nullptr;
  QPushButton* m_pCloseButton = nullptr;

 public Q_SLOTS:
  void OnUpdate(uint flags);
  void OnClose();
  void OnShowReferenceImage();
  void OnLoadReferenceImage();
  void OnProfileSelected(int index);
  void OnRefLength(double value);
  void OnNewProfile();
  void OnGridSelected(int index);
  void OnGridSize();
  void OnGridOnly(bool on);

 private:
  QString UserFolder() const;
  std::unique_ptr<IMeasureModuleHost> m_pHost;
  void ReloadProfiles(int selectNumber);
  void UseSource();
  MeasureModule::CImage* m_pView = nullptr;
  MeasureModule::CRadarImage* m_pRadar = nullptr;
  const uint16_t* m_pImage = nullptr;
  int m_iWidth = 0, m_iHeight = 0;
  std::vector<MeasureModule::SMeasureProfile> m_Profiles;
  MeasureModule::SMeasureProfile m_DefaultProfile;
  int m_iCurrentProfile = -1;
  bool m_bShowReference = false;
  std::vector<uint16_t> m_Reference;
  int m_iRefWidth = 0, m_iRefHeight = 0;
  // The zoom and centre of the measured and the reference picture.
  struct SViewState {
    float zoom = 1.0f;
    QPointF centre{0.5, 0.5};
  } m_aViewState[2];
  int m_iGridType = MeasureModule::eGridNone;
  bool m_bGridOnly = false;
  float m_fGridSize = 0.0f;
};

// The window's row in the program's table of tool windows.
SToolRow MeasureModuleToolRow();
