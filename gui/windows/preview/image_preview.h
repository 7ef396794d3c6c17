#pragma once
// The central image preview: the picture in a scroll area with zoom, drag,
// swap view and a navigator while dragging, the tool-bar buttons (preview
// mode, display quality, clipped pixels, zoom, image tools) and a status row
// with the pixel under the mouse.

#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QString>

#include "windows/preview/preview.h"

class QAction;
class QToolBar;
class HDRSlider;
namespace GUI {
class CPushButton;
}

// What the preview asks of the main window.
class IPreviewOwner {
 public:
  virtual ~IPreviewOwner();
  virtual void previewModeToggled(bool previewMode) = 0;
  virtual void OnImageCrop() = 0;
  virtual void Mirror() = 0;
  virtual void Flip() = 0;
  virtual void RotateLeft() = 0;
  virtual void RotateRight() = 0;
  // The picture the swap view shows, and the one shown now.
  virtual QPixmap getSwapPixmap() = 0;
  virtual QPixmap getDisplayedPixmap() = 0;
  // finishChange with true: enable saving, count the change (the timeline is
  // deselected above 2), refresh the title.
  virtual void previewChangeFinished() = 0;
  virtual void addToCounter(const QString& counter) = 0;
  // The status row's source; false without a series.
  struct SStatus {
    QString name;
    int exposures = 0;
    int width = 0, height = 0;            // full size
    int shownWidth = 0, shownHeight = 0;  // size of the picture by preview mode
    int iso = -1;
    QString model;
    int reduction = 1;
  };
  virtual bool statusSource(SStatus* status) const = 0;
  // The preview's zoom changed (slider, buttons, wheel, fit, restore).
  virtual void previewZoomChanged() = 0;
};

class _QScrollArea : public QScrollArea {
  Q_OBJECT
 public:
  explicit _QScrollArea(QWidget* parent);
  QPoint m_ptPressPos;
  int m_iPressScrollX = 0, m_iPressScrollY = 0;
  bool m_bPressed = false;
  int m_iDragDistance2 = 0;
  bool m_bLeftPressed = false;
 Q_SIGNALS:
  void cursorDrag(qint32 dx, qint32 dy, quint32 hStart, quint32 vStart);
  void sizeUpdated();
  void doubleClick();
  void drawQuit();
  void SigSwapImage(bool swap);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

class _QPreviewLabel : public QLabel {
  Q_OBJECT
 public:
  explicit _QPreviewLabel(_QScrollArea* parent);
  ~_QPreviewLabel() override;
  // The pixmap pixel under a label position.
  QPoint toPixmapPixel(const QPointF& labelPos) const;
  _QScrollArea* m_pParentScrollArea = nullptr;
  bool m_bMouseInside = false;
  bool m_bNavigatorShown = false;
  QLabel* m_pLoupe = nullptr;  // the magnifier window while a pipette is active
 Q_SIGNALS:
  void moveSignal(QPoint pixel, QRgb colour);
  void leaveSignal();
  void wheelZoom(qint32 delta, QPoint pixel);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void paintNavigator(class QPainter& painter);
  void paintGenerationNotice(QPainter& painter);
  // The cursor of a running pick (cross or pipette), or the scroll area's.
  void applyCursorMode();
};

class HDRImagePreview : public IImagePreview {
  Q_OBJECT
 public:
  HDRImagePreview(QWidget* parent, IPreviewOwner* owner, QToolBar* toolBar, QToolBar* secondToolBar);
  ~HDRImagePreview() override;

  void setPreviewPixmap(const QPixmap& pixmap) override;
  void clearImage() override;
  void showWithToolBar() override;
  void finishChange(bool changed) override;
  void setChangePending(bool pending) override { m_bChangePending = pending; }
  void setFitPending(bool pending) override;
  void centerView() { setViewCenter(0.5f, 0.5f); }
  void getViewCenter(float* x, float* y) const;
  void setViewCenter(float x, float y);
  void saveZoomAndScroll() override;
  void restoreZoomAndScroll() override;
  void showBorderPixelButton() override;
  void hideBorderPixelButton() override;
  // The text of the slider the post-processing dock plays back ("Name 42%").
  void setPressedSliderButtonName(const QString& text) { m_strPressedSliderButtonName = text; }
  void hidePreviewModeButton() override;
  // The preview-mode switch as its button shows it: a toggle recomputes the
  // image at the other size (the owner's previewModeToggled).
  void togglePreviewMode() override;
  bool previewModeChecked() const;
  bool previewModeButtonShown() const;
  // A switch of the preview mode shows the picture 1:1 and the enlargement
  // follows the zoom; a switch made only for a render keeps the zoom the
  // user chose.
  void togglePreviewModeKeepingZoom();
  // The zoom buttons as a click on them: fit (unless it is on) and 1:1.
  void fitToScreenOnce();
  void showActualSize();
  HDRSlider* zoomSlider() const { return m_pZoomSlider; }
  // The second preview's switch.
  bool additionalShown() const;
  void setAdditionalShown(bool shown);
  // The frame colour again (after a style change).
  void restyleFrame() { updateFrameColor(m_bFrameColor); }
  // The histogram shown beside the picture; the status row shown.
  bool histogramShown() const override { return m_bHistogramShown; }
  void setStatusBarShown(bool shown) override;
  // The picture shown now.
  QPixmap shownPixmap() const;
  // The operator slider the post-processing dock plays back.
  void setActiveSliderName(const QString& name) { m_strActiveSliderName = name; }
  void resetButtons() override;
  // Zoom as a factor (1 = 100 per cent).
  float zoomFactor() const;
  void setZoomValue(qint64 value);  // slider units (10000000 = 100 per cent), clamped

  // Members read by the main window.
  GUI::CPushButton* m_pPreviewModeButton = nullptr;
  QAction* m_pPreviewModeAction = nullptr;
  bool m_bChangePending = false;
  unsigned char m_ucFrameColor[3] = {46, 46, 46};
  GUI::CPushButton* m_pDisplayQualityButton = nullptr;
  QAction* m_pDisplayQualityAction = nullptr;
  GUI::CPushButton* m_pBorderPixelButton = nullptr;
  QAction* m_pBorderPixelAction = nullptr;
  HDRSlider* m_pZoomSlider = nullptr;
  GUI::CPushButton* m_pZoom1to1Button = nullptr;
  GUI::CPushButton* m_pZoomFitButton = nullptr;
  GUI::CPushButton* m_pAdditionalButton = nullptr;
  QWidget* m_pAdditionalSpacer = nullptr;
  QAction* m_pAdditionalSpacerAction = nullptr;
  GUI::CPushButton* m_pCropButton = nullptr;
  GUI::CPushButton* m_pMirrorButton = nullptr;
  GUI::CPushButton* m_pFlipButton = nullptr;
  GUI::CPushButton* m_pRotateLeftButton = nullptr;
  GUI::CPushButton* m_pRotateRightButton = nullptr;
  _QScrollArea* m_pScrollArea = nullptr;
  _QPreviewLabel* m_pPreviewLabel = nullptr;
  int m_iImageWidth = -1, m_iImageHeight = -1;
  QWidget* m_pStatusBarWidget = nullptr;
  bool m_bFitPending = false;
  bool m_bHistogramShown = false;
  bool m_bFrameColor = false;
  QLabel* m_pStatusLabel[8] = {};
  float m_fSavedZoom = 1.0f, m_fSavedScrollX = 0.5f, m_fSavedScrollY = 0.5f;
  QString m_strPressedSliderButtonName;
  QString m_strActiveSliderName;

 Q_SIGNALS:
  void showLimitsClicked();
  void showHeatmapClicked();
  void geometryClicked();

 public Q_SLOTS:
  void zoomInClicked();
  void zoomOutClicked();
  void actualSizeClicked() override;
  void fitToScreenClicked();
  void fitToScreenResize();
  void wheelZoom(qint32 delta, QPoint pixel);
  void cursorDrag(qint32 dx, qint32 dy, quint32 hStart, quint32 vStart);
  void doubleClick();
  void previewModeIconToggled(bool checked);
  void sliderValueUpdated();
  void resizeLabel(bool keepRelative = true);
  void updateFrameColor(bool on);
  void updateDisplayQuality();
  void updateShowLimits();
  void updateStatusBar(QPoint pixel, QRgb colour);
  void clearStatusBar();
  void additionalButtonToggled(bool checked);
  void OnSwapImage(bool swap);

 private:
  GUI::CPushButton* makeButton(QToolBar* bar, const char* icon, const char* tip, bool checkable, QAction** action);
  IPreviewOwner* m_pOwner;
  QToolBar* m_pToolBar;
};
