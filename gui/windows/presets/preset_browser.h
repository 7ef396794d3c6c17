#pragma once
// HDRAlgorithmBrowser: the variant browser. Shows up to 512 previews with
// their captions side by side; a click on one picks it and closes the
// window. After it closed, selectedIndex() is the picked preview, -1 when
// it was closed without a pick, -2 when closeWithoutSelection closed it.

#include <QStringList>

#include <array>
#include <cstdint>

#include "windows/common/child_window.h"

class QGridLayout;
class QPushButton;
class QScrollArea;

class HDRAlgorithmBrowser : public IChildWindow {
  Q_OBJECT
 public:
  static constexpr int kMaxPreviews = 512;
  explicit HDRAlgorithmBrowser(QWidget* parent);
  ~HDRAlgorithmBrowser() override;

  void setPreviewAmount(int count);
  // 8-bit RGB, 3 bytes per pixel, rows packed; the buffer stays the
  // caller's until the browser closed. Ignored without a buffer or for an
  // index outside 0..511.
  void setPreviewImage(const uint8_t* rgb, int index, int width, int height);
  void setPreviewNames(const QStringList& names);
  // The preview standing for the current setting (framed).
  void setCurrentPreview(int index) { m_iCurrent = index; }
  int selectedIndex() const { return m_iSelected; }
  void closeWithoutSelection();

  // The button of preview k once the window is shown (tests click it).
  QPushButton* previewButton(int index) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct SPreview {
    const uint8_t* pRgb = nullptr;
    int iWidth = 0, iHeight = 0;
  };
  void build();
  std::array<SPreview, kMaxPreviews> m_previews{};
  QStringList m_names;
  QList<QPushButton*> m_buttons;
  QScrollArea* m_pArea = nullptr;
  int m_iAmount = 0;
  int m_iCurrent = -1;
  int m_iSelected = -1;
};
