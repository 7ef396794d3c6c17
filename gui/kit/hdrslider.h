#pragma once
// The parameter slider of the docks and windows: range texts, name, number
// box and unit above a thin slider. Values live in slider units; the number
// box shows them divided by a scale. Reports a changed value apart from the
// end of an interaction, restores a default on a quick double press, rounds
// to a quantum and can let its range follow the engine's kernel multiplier.

#include <QAbstractSlider>
#include <QSlider>
#include <QString>

class QLabel;
class QSpacerItem;

namespace GUI {
class CSpinBox;
}

class _QSlider : public QSlider {
  Q_OBJECT
 public:
  explicit _QSlider(QWidget* parent);
  // Shortest time between two accepted key presses (100 ms unless set).
  void setKeyInterval(double ms) { m_dKeyInterval = ms; }

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  double m_dKeyInterval = 100.0;
  double m_dLastKeyTime = 0.0;
};

class HDRSlider : public QAbstractSlider {
  Q_OBJECT

 public:
  HDRSlider(QWidget* parent, const QString& name, const QString& minText, const QString& maxText,
            const QString& unit, int min, int max, int step, int quantum, bool tracking, QString gradientStops,
            bool centred, int scale);
  HDRSlider(QWidget* parent, const QString& name, const QString& minText, const QString& maxText,
            const QString& unit, int min, int max, bool centred);
  HDRSlider(QWidget* parent, const QString& name, const QString& minText, const QString& maxText, bool centred);
  HDRSlider(QWidget* parent, const QString& minText, const QString& maxText);
  ~HDRSlider() override;

  static constexpr int kNone = 2147483647;

  int intValue() const { return value(); }
  void setSliderValue(int v);
  float relativeValue() const;
  float relativeValueClamped() const;
  void setRelativeValue(float f);
  void initRelativeValue(float f);
  void setRelativeValueRounded(float f);
  void setDefaultValue(int v);
  int defaultValue() const { return m_iDefaultValue; }
  void setRelativeDefaultValue(float f);
  void setRelativeDefaultValueRounded(float f);
  float relativeDefaultValue() const;
  void resetToDefault();

  void setText(const QString& name);
  void setGrooveGradient(QString stops);
  void setGrooveStyle(QString stops, QString extra);
  void setFontSizes(int name, int unit, int minimum, int maximum);
  void setSpinBoxVisible(bool visible);
  void setSliderEnabled(bool enabled);
  void updateStyle();

  QString getName() const { return m_strName; }
  QString getUnit() const { return m_strUnit; }
  int scale() const { return m_iScale; }
  int quantum() const { return m_iQuantum; }
  int lastReportedValue() const { return m_iLastValue; }

  GUI::CSpinBox* m_pSpinBox = nullptr;
  _QSlider* m_pSlider = nullptr;
  QLabel* m_pMinLabel = nullptr;
  QLabel* m_pMaxLabel = nullptr;
  QLabel* m_pNameLabel = nullptr;
  QLabel* m_pUnitLabel = nullptr;
  bool m_bTracking = false;
  bool m_bDoubleClickReset = true;
  bool m_bKernelScaledRange = false;

 Q_SIGNALS:
  void valueUpdated();
  void controlUpdated();
  void controlFinished();

 public Q_SLOTS:
  void spinboxUpdated();
  void sliderUpdated();
  void sliderClicked();
  void updateSpinBoxValue(int v);

 public:
  // What the slider does, for a tool tip's body: its name, its range texts
  // and the double-click reset, in the user's language.
  QString toolTipBody() const;

 protected:
  void wheelEvent(QWheelEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void showEvent(QShowEvent* e) override;
  // A tool tip set with a heading and no body ("<H4>...</H4><p></p>") gets
  // the slider's own body.
  bool event(QEvent* e) override;

 private:
  void Build(const QString& name, const QString& minText, const QString& maxText, const QString& unit, int min,
             int max, int step, int quantum, const QString& gradientStops, bool centred, int scale,
             bool showNumberBox);
  void SetBoxValue(int v);

  bool m_bStyled = false;
  double m_dLastPressTime = 0.0;
  int m_iDefaultValue = 0;
  int m_iQuantum = 1;
  QString m_strName;
  QString m_strUnit;
  QSpacerItem* m_pLeftSpacer = nullptr;
  QSpacerItem* m_pRightSpacer = nullptr;
  int m_iBaseMinimum = 0;
  int m_iBaseMaximum = 0;
  int m_iLastValue = kNone;
  int m_iScale = 1;
  int m_iFontSizeName = 12;
  int m_iFontSizeUnit = 10;
  int m_iFontSizeMin = 9;
  int m_iFontSizeMax = 9;
};
