#pragma once
// A colour shown as up to three component boxes and an optional colour field.
// Mode 0: red, green, blue; mode 1: hue, saturation (HSV), lightness (HSL);
// mode 2: the field only.

#include <QColor>
#include <QLabel>
#include <QSize>
#include <QWidget>

namespace GUI {

class CSpinBoxExt;

class CColorElement : public QWidget {
  Q_OBJECT
 public:
  class CNestedColorFieldLabel : public QLabel {
   public:
    using QLabel::QLabel;

   protected:
    void showEvent(QShowEvent* event) override;
  };

  CColorElement(int mode, bool withField, QWidget* parent);
  CColorElement(int mode, const QSize& fieldSize, QWidget* parent);
  ~CColorElement() override;

  void SetColor(const QColor& colour);
  QColor Color() const { return m_Color; }
  void SetEnabled(bool enabled);
  void SetReadOnly(bool readOnly);
  int Mode() const { return m_iMode; }
  CSpinBoxExt* Box(int i) const { return m_pBoxes[i]; }
  QLabel* Field() const { return m_pField; }

  // The colour of hue (0..359), HSV saturation and HSL lightness (0..255).
  static QColor FromHueSatLightness(int hue, int saturation, int lightness);

 Q_SIGNALS:
  void SigValueChanged();

 public Q_SLOTS:
  void OnComponentChanged();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Build(const QSize& fieldSize);
  void FillBoxes();
  void PaintField();
  bool HasBoxes() const { return m_pBoxes[0] && m_pBoxes[1] && m_pBoxes[2]; }

  int m_iMode;
  QColor m_Color{0, 0, 0};
  CSpinBoxExt* m_pBoxes[3] = {nullptr, nullptr, nullptr};
  CNestedColorFieldLabel* m_pField = nullptr;
  QPixmap* m_pFieldPixmap = nullptr;
};

}  // namespace GUI
