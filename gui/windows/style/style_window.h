#pragma once
// HDRStyleSelectWindow: the own interface colour, picked in a colour field
// (hue across, towards grey downwards) with a swatch, a bright variant of
// the field and the rounded design. It only edits the two values; the
// caller reads m_iStyleColor and m_bStyleBorder after it closed.
// HDRTMStyleWindow: five tone-mapping styles as picture buttons; the caller
// reads m_iSelectedStyle (-1 without a choice).

#include <QLabel>

#include "windows/common/child_window.h"
#include "windows/style/style.h"
#include "windows/common/tool_row.h"

class QCheckBox;
class QPushButton;
namespace GUI {
class CPushButton;
}

// A label that reports mouse positions as fractions 0.001 .. 0.999.
class HDRStyleColorLabel : public QLabel {
  Q_OBJECT
 public:
  explicit HDRStyleColorLabel(QWidget* parent) : QLabel(parent) {}
  static float Fraction(int position, int extent);
 Q_SIGNALS:
  void valueSelected(float x, float y);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void report(const QPointF& position);
};

class HDRStyleSelectWindow : public CChildWindow, public IStyleSelectWindow {
  Q_OBJECT
 public:
  explicit HDRStyleSelectWindow(QWidget* parent);
  ~HDRStyleSelectWindow() override;

  void setCurrentStyle(int colour, bool rounded);
  void chooseStyle(int& colour, bool& rounded) override;
  // The field's size: 350 (large screen: 525) x (L + 2) * 75.
  static QSize FieldSize();

  int m_iStyleColor = 0;
  bool m_bStyleBorder = false;
  int m_iSelectedColor = 0;
  bool m_bSelectedBorder = false;
  float m_fColorFieldX = 0.5f;
  float m_fColorFieldY = 0.5f;
  HDRStyleColorLabel* m_pColorFieldLabel = nullptr;
  HDRStyleColorLabel* m_pColorPreviewLabel = nullptr;
  QCheckBox* m_pBorderCheckBox = nullptr;
  QCheckBox* m_pBrightCheckBox = nullptr;
  QPushButton* m_pDiscardButton = nullptr;
  QPushButton* m_pConfirmButton = nullptr;

 public Q_SLOTS:
  void styleColorSelected(float x, float y);
  void brightCheckBoxClicked();
  void borderCheckBoxClicked();
  void discardClicked();
  void confirmClicked();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void render();
};

class HDRTMStyleWindow : public CChildWindow {
  Q_OBJECT
 public:
  explicit HDRTMStyleWindow(QWidget* parent);
  ~HDRTMStyleWindow() override;

  int m_iSelectedStyle = -1;
  QLabel* m_pHeadlineLabel = nullptr;
  QLabel* m_pTMStyleLabel[5] = {};
  GUI::CPushButton* m_pTMStyleButton[5] = {};

 public Q_SLOTS:
  void tmstyleButtonClicked();
  void confirmClicked();

 protected:
  void showEvent(QShowEvent* event) override;
};

// The window's row in the program's table of tool windows.
SToolRow TMStyleToolRow();
SToolRow StyleSelectToolRow();
