#pragma once
// A panel section that the user opens and closes by clicking its header.

#include <QGroupBox>
#include <QMargins>
#include <QVarLengthArray>
#include <QWidget>

class QLabel;
class QLayout;
class QVBoxLayout;

class HDRCollapsibleHeader : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;

 Q_SIGNALS:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

class HDRCollapsible : public QGroupBox {
  Q_OBJECT

 public:
  explicit HDRCollapsible(QWidget* parent);
  ~HDRCollapsible() override;

  void setTitle(const QString& title);
  void transferToolTip();
  void addWidget(QWidget* widget, bool addToLayout, bool collapsible);
  void addCollapsibleWidget(QWidget* widget);
  void addLayout(QLayout* layout, bool collapsible);
  // true opens the section, false closes it; nothing while collapsing is off.
  void setCollapsed(bool open);
  bool IsOpened() const { return m_bOpen; }
  void setChanged(bool changed);
  void updateArrow();
  void setCollapsible(bool enable);

  // Title width: 200 plus nine tenths of the screen-class extra.
  static int TitleWidth();

  QVBoxLayout* m_pMainLayout = nullptr;
  HDRCollapsibleHeader* m_pHeader = nullptr;
  QLabel* m_pTitleLabel = nullptr;
  QLabel* m_pArrowLabel = nullptr;

 Q_SIGNALS:
  void collapse();

 public Q_SLOTS:
  void collapseClicked();

 private:
  void setTitleSheet(bool collapsible);

  bool m_bOpen = true;
  bool m_bChanged = false;
  bool m_bCollapsible = true;
  bool m_bRememberedOpen = true;
  QVarLengthArray<QWidget*, 256> m_CollapsibleWidgets;
  QVarLengthArray<QLayout*, 256> m_CollapsibleLayouts;
  QVarLengthArray<QMargins, 256> m_LayoutMargins;
};
