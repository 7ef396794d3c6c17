#pragma once
// A check box that colours its indicator while its state differs from a
// default state, and reports every change through one signal.

#include <QCheckBox>
#include <QColor>

namespace GUI {

class CCheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit CCheckBox(QWidget* parent);

  void Init();
  bool IsChecked() const;
  void SetMarkChanges(bool on);
  void SetDefaultState(bool checked);
  void SetMarkColor(const QColor& colour);
  bool IsDefaultState() const;
  QString BuildIndicatorStyleSheet() const;
  void UpdateStyle();
  void SetChecked(bool checked, bool silent);
  void SetBaseStyleSheet(const QString& sheet) { m_strStyleSheet = sheet; }

 Q_SIGNALS:
  void SigValueChanged();

 public Q_SLOTS:
  void Toggled(bool checked);

 private:
  bool m_bMarkChanges = false;
  bool m_bDefaultState = false;
  bool m_bLastState = false;
  QColor m_MarkColor;
  QString m_strStyleSheet;
};

}  // namespace GUI
