#pragma once
// What the post-processing dock's panels share: the services they reach
// beyond the dock (presets dock tiles, variant browser, tool windows, image
// series, options), the base of a panel and the small builders every panel
// uses for its frame, sliders and tooltips.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <functional>
#include <initializer_list>

class CExposure;
class CExposureSeries;
class IStencilPainter;
class HDRPostProcessingDockWidget;
class HDRSlider;
class IPostProcessingDockHost;
class QGroupBox;
class QHBoxLayout;
class QVBoxLayout;

// One run of the variant browser: previews as 8-bit RGB (null for a preview
// whose buffer could not be had), their captions and the preselected one.
struct SVariantBrowserRun {
  QVector<const uint8_t*> previews;
  QVector<int> widths, heights;
  QStringList names;
  // The reference preview; -1 keeps the one of the browser's last run.
  int iPreselected = -1;
};

// Two images of one size side by side in the compare window, with the
// window's title and the two captions.
struct SImageCompare {
  QString strTitle, strLeft, strRight;
  const uint16_t* pLeft = nullptr;
  const uint16_t* pRight = nullptr;
  int iWidth = 0, iHeight = 0;
};

// The variant browser's result when the project reset closed it.
inline constexpr int PP_BROWSER_PROJECT_RESET = -2;

// The structure-detection values handed to every preset tile.
struct SStructureDetection {
  int iType = 0;
  float fSmooth = 0.25f;
  float afValues[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  bool bShow = false;
  uint32_t auiColors[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
};

class IPPPanelServices {
 public:
  virtual ~IPPPanelServices();
  // The presets dock: values every tile's preset receives, and its visibility.
  virtual void setGreyScaleForAllPresets(float colour, float saturation) = 0;
  virtual void setFilmTypeForAllPresets(int filmType) = 0;
  virtual void setStructureDetectionForAllPresets(const SStructureDetection& s) = 0;
  virtual bool isPresetsDockVisible() const = 0;
  // The presets dock's intensity slider (relative position).
  virtual void setPresetsIntensity(float relative) = 0;
  // The variant browser run modally: the chosen preview, -2 when the project
  // reset closed it, another negative value without a choice.
  virtual int runVariantBrowser(const SVariantBrowserRun& run) = 0;
  // The displayed image and the post-processing result (RGB48), null with
  // 0 x 0 when there is none.
  virtual const uint16_t* getCurrentImageData(int* width, int* height) = 0;
  virtual const uint16_t* getPostProcessingImageData(int* width, int* height) = 0;
  // The series' HDR image (RGB48) before the post-processing; null with 0 x 0
  // without a series.
  virtual const uint16_t* getHDRImageData(int* width, int* height) = 0;
  // The image file the user picks in the main window's image dialog (empty:
  // none).
  virtual QString selectImageFile() = 0;
  // Writes an RGB48 image in the format its file ending names, as results are
  // written; false when nothing was written.
  virtual bool writeResultImage(const QString& path, const uint16_t* image, int width, int height) = 0;
  // The folder the file dialogs start in and its memory, and the options'
  // presets and results folders (empty when not set).
  virtual QString lastDialogPath() const = 0;
  virtual void saveLastDialogPath(const QString& file) = 0;
  virtual QString presetsPath() const = 0;
  virtual QString resultsPath() const = 0;
  // The image preview's magnification and scroll position around a tool window.
  virtual void saveZoomAndScroll() = 0;
  virtual void restoreZoomAndScroll() = 0;
  // Lets the application process pending events (the recomputation runs).
  virtual void processEvents() = 0;
  // The stencil painter and the colour-adjust window, run modally; true when
  // the user's changes were taken over. Clear resets them.
  virtual bool hasStencilPainter() const = 0;
  virtual bool showStencilPainter(const uint16_t* image, int width, int height) = 0;
  virtual void clearStencilPainter() = 0;
  // The painter's stencil hooks for the project section; null without it.
  virtual IStencilPainter* stencilPainter() const = 0;
  // The selective painter run modally on an image (true when its changes
  // were taken over); while suspended its effects stay out of the result.
  virtual bool hasSelectivePainter() const = 0;
  virtual bool showSelectivePainter(const uint16_t* image, int width, int height) = 0;
  virtual void setSelectivePaintSuspended(bool on) = 0;
  // The measuring tool run modally on an image.
  virtual bool hasMeasureModule() const = 0;
  virtual bool showMeasureModule(const uint16_t* image, int width, int height) = 0;
  virtual bool hasColorModule() const = 0;
  virtual bool showColorModule() = 0;
  virtual void clearColorModule() = 0;
  // The RAW Adjust Window on the loaded series; false when there is none.
  virtual bool openRawModule() = 0;
  // Options window: undo points before the tool windows, the main window's
  // undo and its post-processing action.
  virtual bool isAutoUndoStencilChecked() const = 0;
  virtual bool isAutoUndoColorModuleChecked() const = 0;
  virtual void setUndo() = 0;
  virtual bool isPostProcessingActionChecked() const = 0;
  // The image series and its recalculation.
  virtual CExposureSeries* exposureSeries() const = 0;
  virtual void recalculateHDR(bool force) = 0;
  // The compare window on two images, run modally; false when there is none.
  virtual bool showImageCompare(const SImageCompare& compare) = 0;
  // The web animation of the current image; false when nothing was written.
  virtual bool saveWebAnimation(int jpegQuality, const QString& author, const QString& title) = 0;
  // The same animation as a video file; false when nothing was written.
  virtual bool saveAnimationVideo(int jpegQuality, const QString& author, const QString& title) = 0;
};

// A panel of the dock: a QObject whose slots the panel's controls reach.
class CDockPanel : public QObject {
  Q_OBJECT
 public:
  explicit CDockPanel(HDRPostProcessingDockWidget& dock);

 protected:
  IPostProcessingDockHost& host() const;
  IPPPanelServices& services() const;
  // The update request: the plain form marks the current preset (both change
  // flags) and asks the main window to recompute; the preview form stops the
  // tile previews first and refreshes the selected tile after.
  void RequestUpdate() const;
  void RequestUpdatePreview() const;
  // A section frame of the dock's width (254 px plus the width step),
  // appended to the dock's content layout, with a vertical layout.
  QGroupBox* NewSection(const QString& title, const char* tipKey, QVBoxLayout** layout) const;
  // Renders one preview per entry whose text is not empty (show(i) makes
  // entry i current and recomputes) and runs the variant browser on them.
  // Returns the chosen entry, `current` without a choice, or
  // PP_BROWSER_PROJECT_RESET. The preview of `current` is the browser's
  // reference; without one, the preview `referenceWithoutMatch`, or for -1
  // the reference of the browser's last run.
  int RenderAndBrowse(const QStringList& texts, int current, const std::function<void(int)>& show,
                      int referenceWithoutMatch = -1) const;
  // A yes/no question ("Ja" / "Nein") and a notice with "Ok" over the dock.
  bool Ask(const QString& title, const QString& text) const;
  void Inform(const QString& title, const QString& text) const;

  HDRPostProcessingDockWidget& m_dock;
};

namespace PPPanel {
QString Tr(const char* text);
QString Tip(const QString& text);
QString TipKey(const char* key);
// A tip whose heading says more than a key (a material's name, a folder),
// with the body of bodyKey.
QString TipWithBody(const QString& heading, const char* bodyKey);
// 1 on a large screen, else 0.
int Large();
// An HDRSlider with the panels' usual form: integer box, scale 1, tracking off
// and a key interval of 400 ms.
HDRSlider* NewSlider(QWidget* parent, const QString& name, const QString& minText, const QString& maxText,
                     const QString& unit, int min, int max, int quantum, const QString& stops, const char* tipKey);
// A horizontal line of the given height in the style's border colour.
QWidget* NewSeparator(QWidget* parent, int height);
// A row of the widgets, added to the layout.
QHBoxLayout* AddRow(QVBoxLayout* layout, std::initializer_list<QWidget*> widgets);
// The relative positions a slider takes, set without a change report.
void SetSilently(HDRSlider* slider, float relative);
// 8-bit RGB of the high bytes of an RGB48 image; null when memory fails.
uint8_t* HighBytes(const uint16_t* image, int width, int height);
}  // namespace PPPanel
