#pragma once
// HDRPositionPicker: the widget that edits an operator's non-slider
// parameters: a position, a line, three points, a curve of six control
// points, a colour, or the hidden list of 128 points that holds the
// local-adjustment areas. It shows a small preview of its value, lets the
// user drag the points there or type coordinates and colour values, and
// emits valueUpdated() whenever the value changed.
//
// The preview picture comes from an IPositionPickerRenderer: the picker
// hands it the scene (size, points, mode, current image) and shows the
// picture it returns; a plain painter draws the points and the curve.

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

#include "kit/global_state.h"

class QComboBox;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class CPostProcessing;

namespace GUI {
class CPushButton;
}

inline constexpr int PICKER_POINTS = 128;

// What the renderer draws.
struct SPositionPickerScene {
  int iWidth = 0, iHeight = 0;
  int iMode = 0;                    // 0 position, 1 line, 2 three points, 3 curve, 4 colour, 5 list
  const float* pfPoints = nullptr;  // 128 points (x, y); curve y upwards
  int iPositionType = 0;
  int iColorMode = 0;      // curve tint: 0 none, 1 red, 2 green, 3 blue
  bool bGradation = true;  // curve category 0
  int iHovered = -1;
  QImage background;  // the current image, or null for a plain background
};

class IPositionPickerRenderer {
 public:
  virtual ~IPositionPickerRenderer();
  virtual QImage render(const SPositionPickerScene& scene) = 0;
  // Point-marker half-size in pixels (the hover test uses twice it).
  virtual int markerSize() const = 0;
};

// The renderer of every picker.
IPositionPickerRenderer& PositionPickerRenderer();

// Where a picker finds the current image, the curve clipboard folder and
// the main preview's image label, on which a pick takes positions and
// colours (set by the window that shows the preview).
struct SPositionPickerContext {
  QImage currentImage;    // null: no image loaded
  QString strUserFolder;  // ends with a separator; "" = current directory
  QPointer<QLabel> pMainPreviewLabel;
  // The cursor the main preview's image label shows, read when the mouse
  // enters or moves over it: -1 normal, 0 cross (position pick), 4 pipette
  // (colour pick).
  int iPreviewCursorMode = -1;
  // The program's curve dialogs: the file a curve is saved to or loaded
  // from, empty when the user cancelled. Without them the curve's Save and
  // Load buttons do nothing.
  std::function<QString()> selectCurveFileToSave;
  std::function<QString()> selectCurveFileToLoad;
};
SPositionPickerContext& PositionPickerContext();

class HDRPositionPickerLabel : public QLabel {
  Q_OBJECT
 public:
  explicit HDRPositionPickerLabel(QWidget* parent);
 Q_SIGNALS:
  void mouseMove(float x, float y);
  void mouseDrag(float x, float y);
  void mousePress(float x, float y);
  void mouseRelease(float x, float y);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void fractions(const QPointF& p, float* x, float* y) const;
};

class HDRPositionPicker : public QWidget, public IGlobalStateReceiver {
  Q_OBJECT
 public:
  enum EMode { ePOSITION = 0, eLINE = 1, eTHREE = 2, eCURVE = 3, eCOLOR = 4, eLIST = 5 };

  HDRPositionPicker(int mode, const QString& title, QWidget* parent, int category = 0);
  ~HDRPositionPicker() override;

  // The pick in the main preview (pipette in colour mode, position button in
  // position mode): the application-wide input mode with this picker as
  // receiver.
  void activate() override;
  void deactivate() override;
  bool filter(QObject* watched, QEvent* event) override;

  int mode() const { return m_iMode; }
  void setPosition(float x, float y, int index);
  void setDefaultPosition(float x, float y, int index);
  void getPositions(float* out) const;         // 256 floats
  void getDefaultPositions(float* out) const;  // 256 floats
  void setPositionGroup(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, int group);
  void getPositionGroup(float* x0, float* y0, float* x1, float* y1, float* x2, float* y2, float* x3, float* y3,
                        int group) const;
  void setColor(float r, float g, float b);
  void setDefaultColor(float r, float g, float b);
  void setPositionType(int type) { m_iPositionType = type; }
  void setColorMode(int mode) { m_iColorMode = mode; }
  void setPostProcessing(CPostProcessing* pp) { m_pPostProcessing = pp; }
  void setCurvePreset(int category, int index);
  void updatePresetComboFromCurve();
  void resetToDefault(bool redraw);
  void updatePreview();
  void updateImageSize();
  void emitValueUpdated() { Q_EMIT valueUpdated(); }
  // Applies the point constraint of the mode, stores the point and redraws.
  void setPositionConstrained(float x, float y, int index);
  bool loadPointsFromFile(const QString& path);
  void savePointsToFile(const QString& path) const;

  int curveCategory() const { return m_iCategory; }
  int curvePresetIndex() const { return m_iPresetIndex; }
  int hoveredPoint() const { return m_iHovered; }
  QLabel* previewLabel() const { return m_pPreview; }
  QComboBox* presetComboBox() const;
  QSpinBox* spinBox(int i) const { return m_apSpin[size_t(i)]; }
  QPushButton* pipetteButton() const;
  QPushButton* positionButton() const;

  // The curve preset table: category 0 gradation, 1 effect; presets 0..10,
  // six control points each.
  static const float* CurvePreset(int category, int preset);

 Q_SIGNALS:
  void valueUpdated();

 public Q_SLOTS:
  void spinboxEditingFinished();
  void comboBoxIndexChanged(int index);
  void mouseMove(float x, float y);
  void mouseDrag(float x, float y);
  void mousePress(float x, float y);
  void mouseRelease(float x, float y);
  void pipetteButtonClicked();
  void OnPositionButtonClicked();
  void toClipboardButtonClicked();
  void fromClipboardButtonClicked();
  void decreaseButtonClicked();
  void increaseButtonClicked();
  void horMirrorButtonClicked();
  void verMirrorButtonClicked();
  void saveButtonClicked();
  void loadButtonClicked();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void setMode(int mode);
  void setColorRGB(int r, int g, int b);
  void setDefaultColorRGB(int r, int g, int b);
  int handleCount() const;
  void curveEdited();
  void setCombosCustom();
  void pickButtonClicked(QPushButton* button, bool* endedUnderMouse);
  void renderPreview();
  QString clipboardPath() const;

  int m_iMode = -1;
  std::array<float, 2 * PICKER_POINTS> m_afPoints{};
  std::array<float, 2 * PICKER_POINTS> m_afDefaults{};
  int m_iCategory = 0;
  int m_iPresetIndex = 1;
  int m_iColorMode = 0;
  int m_iPositionType = 0;
  int m_iHovered = -1;
  CPostProcessing* m_pPostProcessing = nullptr;
  bool m_bSizeAdjusted = false;
  // The preview changed while the picker was hidden.
  bool m_bPreviewPending = false;
  bool m_bPickInProgress = false;
  // This picker's pick mode runs and has set the override cursor.
  bool m_bPickActive = false;
  bool m_bOverrideCursor = false;
  // Per pick button: under the mouse when the pick mode ended (the press
  // that ended it was on the button; its click only unchecks it).
  bool m_bPipetteEndedUnderMouse = false;
  bool m_bPositionEndedUnderMouse = false;
  bool m_bEndedByPress = false;  // the event that ends the pick is a press

  QLabel* m_pTitle = nullptr;
  QStackedWidget* m_pStack = nullptr;
  GUI::CPushButton* m_pPipetteButton = nullptr;
  GUI::CPushButton* m_pPositionButton = nullptr;
  std::array<QLabel*, 3> m_apLabel{};
  std::array<QSpinBox*, 3> m_apSpin{};
  QComboBox* m_pGradationCombo = nullptr;
  QComboBox* m_pEffectCombo = nullptr;
  HDRPositionPickerLabel* m_pPreview = nullptr;
};
