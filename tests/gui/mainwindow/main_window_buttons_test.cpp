// No blank buttons: the program as shipped, shown with a photo, its docks
// and each of their pages opened in turn; every visible button says what it
// does by a text or by an icon the program carries in its own icon theme.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <map>

#include "kit/collapsible.h"
#include "postprocessing/pp_dock.h"
#include "production_fixture.h"
#include "window_lookup.h"
#include "support/shown_work.h"

namespace mwtest {
namespace {

// A button shows nothing when its text is empty or not drawn (an icon-only
// tool button) and it has no icon, or its icon names a theme icon the
// program's icon set does not hold (the system's themes are not shipped).
// Check boxes, radio buttons and arrow buttons draw their own mark, and a
// colour swatch (the filter categories) is painted by its own style sheet.
bool IsBlank(const QAbstractButton& b) {
  if (qobject_cast<const QCheckBox*>(&b) || qobject_cast<const QRadioButton*>(&b)) return false;
  if (b.styleSheet().contains(QLatin1String("background")) || b.styleSheet().contains(QLatin1String("image")))
    return false;
  const auto* tool = qobject_cast<const QToolButton*>(&b);
  if (tool && tool->arrowType() != Qt::NoArrow) return false;
  const bool textShown =
      !b.text().trimmed().isEmpty() && !(tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly);
  if (textShown) return false;
  const QIcon icon = b.icon();
  if (icon.isNull()) return true;
  const QString name = icon.name();
  return !name.isEmpty() && !QFile::exists(QStringLiteral(":/icons/silk/16x16/") + name + QStringLiteral(".png"));
}

// Where a button sits: its object name, else its parents' and its class.
QString Describe(const QAbstractButton& b) {
  QString path;
  for (const QObject* o = &b; o; o = o->parent()) {
    if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_"))) {
      path = o->objectName() + (path.isEmpty() ? QString() : QStringLiteral("/") + path);
      if (o == &b) break;
    } else if (o == &b) {
      path = QLatin1String(o->metaObject()->className());
    }
  }
  // An unnamed button is told apart by its tool tip.
  QString tip = b.toolTip();
  tip.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  if (!tip.isEmpty() && b.objectName().isEmpty())
    path += QStringLiteral(" \"") + tip.left(60) + QStringLiteral("\"");
  return path;
}

// The texture selector's cells show thumbnails of the textures the engine
// loaded; the test's engine has none, the program's user paths show them.
const QStringList kPictureWindows = {QStringLiteral("texture_selector_window")};

// Windows that start a timed run when shown: walked once, then closed, so
// their ticks do not run through every later step.
const QStringList kRunningWindows = {QStringLiteral("benchmark_window")};

TEST_F(ProductionMainWindowTest, EveryVisibleButtonOfTheWindowItsDocksAndPagesHasATextOrAnIcon) {
  HDRMainWindow& w = buildProduction();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  auto& dock = dynamic_cast<HDRPostProcessingDockWidget&>(*winlookup::PostProcessingDock(w));

  // Each step opens one view; the walk after it lists what it shows blank.
  struct SStep {
    QString name;
    std::function<void()> open;
  };
  std::vector<SStep> steps = {
      {QStringLiteral("window at start"), [] {}},
      {QStringLiteral("photo loaded"), [&] { ASSERT_TRUE(shownwork::DropFile(w, photo(64, 48))); }},
      {QStringLiteral("every dock shown, every section open"),
       [&] {
         for (QDockWidget* d : w.findChildren<QDockWidget*>()) {
           d->show();
           d->raise();
         }
         for (HDRCollapsible* c : w.findChildren<HDRCollapsible*>()) c->setCollapsed(true);
       }},
      {QStringLiteral("every window the program built shown"),
       [&] {
         for (QWidget* top : QApplication::topLevelWidgets()) {
           const Qt::WindowType type = top->windowType();
           if (top != &w && top->parentWidget() == &w && !qobject_cast<QDockWidget*>(top) &&
               !kPictureWindows.contains(top->objectName()) &&
               (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool))
             top->show();
         }
       }},
      {QStringLiteral("running windows closed"),
       [&] {
         for (QWidget* top : QApplication::topLevelWidgets())
           if (kRunningWindows.contains(top->objectName())) top->close();
       }},
      {QStringLiteral("expert mode"), [&] { dock.m_pExpertModeButton->click(); }},
      {QStringLiteral("finish mode"), [&] { dock.m_pFinishModeButton->click(); }},
  };
  for (QStackedWidget* stack : w.findChildren<QStackedWidget*>())
    for (int i = 0; i < stack->count(); ++i)
      steps.push_back(
          {stack->objectName() + QStringLiteral(" page %1").arg(i), [stack, i] { stack->setCurrentIndex(i); }});
  for (QTabWidget* tabs : w.findChildren<QTabWidget*>())
    for (int i = 0; i < tabs->count(); ++i)
      steps.push_back(
          {tabs->objectName() + QStringLiteral(" tab %1").arg(i), [tabs, i] { tabs->setCurrentIndex(i); }});

  std::map<QString, QString> blank;  // button -> first step that showed it
  for (const SStep& step : steps) {
    step.open();
    QApplication::processEvents();
    // One pass over every widget: a visible button lies in a visible window
    // (the window itself, were it a button, is not walked).
    for (QWidget* widget : QApplication::allWidgets()) {
      auto* b = qobject_cast<QAbstractButton*>(widget);
      if (b && b->isVisible() && b->window() != b && IsBlank(*b)) blank.emplace(Describe(*b), step.name);
    }
  }
  QStringList list;
  for (const auto& [button, step] : blank) list << button + QStringLiteral(" (") + step + QStringLiteral(")");
  EXPECT_TRUE(list.isEmpty()) << list.size() << " blank buttons:\n" << list.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace mwtest
