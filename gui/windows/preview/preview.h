#pragma once
// The image preview's interface as the processing stages call it, every call
// pure; the preview of this folder implements it (what the window shell,
// the exports and the docks' hosts call is the preview's own).

#include <QPixmap>
#include <QWidget>

class IImagePreview : public QWidget {
 public:
  explicit IImagePreview(QWidget* parent);
  ~IImagePreview() override;
  virtual void setPreviewPixmap(const QPixmap& pixmap) = 0;
  virtual void clearImage() = 0;
  // The preview and the tool bar of its buttons shown (a work is open).
  virtual void showWithToolBar() = 0;
  // A change of the picture ends (`changed`: one the user made).
  virtual void finishChange(bool changed) = 0;
  virtual void setChangePending(bool pending) = 0;
  // The histogram shown in the picture's place, fitted to the window once.
  virtual void setFitPending(bool pending) = 0;
  virtual void saveZoomAndScroll() = 0;
  virtual void restoreZoomAndScroll() = 0;
  virtual void actualSizeClicked() = 0;
  virtual void showBorderPixelButton() = 0;
  virtual void hideBorderPixelButton() = 0;
  virtual void hidePreviewModeButton() = 0;
  // The preview-mode switch as its button shows it: a toggle recomputes the
  // image at the other size.
  virtual void togglePreviewMode() = 0;
  // The histogram shown beside the picture; the status row shown.
  virtual bool histogramShown() const = 0;
  virtual void setStatusBarShown(bool shown) = 0;
  // The buttons as a fresh program shows them.
  virtual void resetButtons() = 0;
};
