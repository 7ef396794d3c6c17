// A dock as the program builds them (collapsible sections with sliders, spin
// boxes and combo boxes) under every shipped style, with a screenshot of each.
// Set VEXO_DEMO_SHOT_DIR to keep the screenshots as PNG files.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMainWindow>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "kit/checkbox.h"
#include "kit/collapsible.h"
#include "kit/colorelement.h"
#include "kit/combobox.h"
#include "kit/dockwidget.h"
#include "kit/hdrslider.h"
#include "kit/gui_services.h"
#include "kit/line.h"
#include "kit/pushbutton.h"
#include "kit/slider.h"
#include "kit/spinbox.h"
#include "kit/style_manager.h"
#include "kit_test_support.h"
#include "support/fresh_kit_hosts.h"

namespace {

class DemoDock : public HDRDockWidget {
 public:
  explicit DemoDock(QWidget* parent) : HDRDockWidget(QStringLiteral("Nachbearbeitung"), parent) {
    HDRCollapsible* tone = new HDRCollapsible(m_pContentWidget);
    tone->setTitle(QStringLiteral("Tonwerte"));
    HDRSlider* strength = new HDRSlider(tone, QStringLiteral("Stärke"), QStringLiteral("0"), QStringLiteral("100"),
                                        QStringLiteral("%"), 0, 100, 5, 1, false,
                                        QStringLiteral("stop:0 #303030, stop:1 #d0d0d0"), false, 1);
    strength->setSliderValue(35);
    tone->addWidget(strength, true, true);
    HDRSlider* radius = new HDRSlider(tone, QStringLiteral("Radius"), QStringLiteral("klein"),
                                      QStringLiteral("groß"), QStringLiteral("px"), 1, 50, true);
    radius->setSliderValue(12);
    tone->addWidget(radius, true, true);
    GUI::CSlider* detail =
        new GUI::CSlider(tone, QStringLiteral("Details"), QString(), QString(), QStringLiteral("%"), 0, 200, 30);
    detail->SetValue(120, true);
    detail->SetMarkVisible(true);
    detail->SetRelativeMarkValue(0.5f);
    tone->addWidget(detail, true, true);
    tone->addWidget(new GUI::CLine(tone), true, true);
    GUI::CCheckBox* check = new GUI::CCheckBox(tone);
    check->setText(QStringLiteral("Lichter schützen"));
    check->SetMarkChanges(true);
    check->SetChecked(true, true);
    tone->addWidget(check, true, true);
    m_pContentLayout->addWidget(tone);

    HDRCollapsible* colour = new HDRCollapsible(m_pContentWidget);
    colour->setTitle(QStringLiteral("Farbe"));
    QHBoxLayout* row = new QHBoxLayout();
    GUI::CComboBox* mode = new GUI::CComboBox(colour, true);
    mode->addItems({QStringLiteral("Normal"), QStringLiteral("Multiplizieren"), QStringLiteral("Negativ")});
    mode->setCurrentIndex(1);
    row->addWidget(mode);
    GUI::CSpinBox* spin = new GUI::CSpinBox(colour);
    spin->setRange(0, 360);
    spin->setValue(120);
    row->addWidget(spin);
    GUI::CDoubleSpinBox* dspin = new GUI::CDoubleSpinBox(colour);
    dspin->setValue(1.5);
    row->addWidget(dspin);
    colour->addLayout(row, true);
    GUI::CColorElement* element = new GUI::CColorElement(0, true, colour);
    element->SetColor(QColor(200, 120, 40));
    colour->addWidget(element, true, true);
    GUI::CPushButton* apply = new GUI::CPushButton(QStringLiteral("Übernehmen"), colour);
    apply->SetGreenStyle();
    colour->addWidget(apply, true, true);
    m_pContentLayout->addWidget(colour);

    HDRCollapsible* closed = new HDRCollapsible(m_pContentWidget);
    closed->setTitle(QStringLiteral("Schärfe"));
    GUI::CComboBox* kind = new GUI::CComboBox(closed, false);
    kind->addItems({QStringLiteral("Fein"), QStringLiteral("Grob")});
    closed->addWidget(kind, true, true);
    closed->setCollapsed(false);
    closed->setChanged(true);
    m_pContentLayout->addWidget(closed);
    m_pContentLayout->addStretch();
    m_pContentWidget->adjustSize();
  }
  void dockTitle(QString& text) override { text = QStringLiteral("<p>Nachbearbeitung</p>"); }
};

class DemoMainWindow : public testsupport::CFreshMainWindowLink {
 public:
  QWidget* mainWindowWidget() override { return &window; }
  QMainWindow window;
};

QRgb MostFrequentColour(const QImage& image) {
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  QRgb best = 0;
  int bestCount = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > bestCount) {
      best = it.key();
      bestCount = it.value();
    }
  return best;
}

}  // namespace

TEST(Demo, DockUnderEveryShippedStyle) {
  GUI::InitIconTheme();
  kittest::ScopedEngine screen(1920, 1080);
  DemoMainWindow main;
  GUI::CScopedGuiServices context;
  context.services.pMainWindow = &main;
  main.window.resize(900, 760);
  DemoDock* dock = new DemoDock(&main.window);
  main.window.addDockWidget(Qt::LeftDockWidgetArea, dock);
  main.window.setCentralWidget(new QWidget());
  const QString shotDir = qEnvironmentVariable("VEXO_DEMO_SHOT_DIR");
  if (!shotDir.isEmpty()) QDir().mkpath(shotDir);

  for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 99}) {
    GUI::StyleManager().saveStyleSettings(code, 0x63635B, code == 99, 2, QString());
    GUI::StyleManager().loadStyleSheet();
    ASSERT_FALSE(main.window.styleSheet().isEmpty());
    // Widgets with sheets of their own expand them again when shown.
    main.window.hide();
    main.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main.window));
    const QImage shot = dock->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.width(), 362);
    for (QWidget* w : dock->findChildren<QWidget*>())
      EXPECT_FALSE(w->styleSheet().contains(QLatin1String("STYLE_"))) << w->metaObject()->className();
    QColor background;
    ASSERT_TRUE(GUI::StyleColor(QStringLiteral("STYLE_BACKGROUND"), background));
    EXPECT_EQ(MostFrequentColour(shot), background.rgb()) << "style " << code;
    if (!shotDir.isEmpty()) shot.save(QStringLiteral("%1/dock_style_%2.png").arg(shotDir).arg(code));
  }
  main.window.hide();
  QFile::remove(GUI::CStyleManager::StyleSettingsPath());
}
