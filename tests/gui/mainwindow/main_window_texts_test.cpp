// Every text the program as shipped shows is worded in each of its three
// languages: the window with a photo, every dock and every window it builds
// shown, each stacked page, tab and mode opened in turn. A walk over every
// widget's text, tool tip, title and item text fails on a translation key
// (recognisable by its form) and on a tool tip that wraps no text; every
// lookup the translation file cannot answer fails too, since it puts the
// source text (German, or a key) on the screen. Windows a later change adds
// are covered because the walk takes whatever the window built.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMutex>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>

#include <functional>
#include <map>
#include <set>

#include "kit/collapsible.h"
#include "postprocessing/pp_dock.h"
#include "production_fixture.h"
#include "windows/progress/progress_window.h"

namespace mwtest {
namespace {

QString Plain(QString text) {
  text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
  text.remove(QLatin1Char('&'));  // mnemonics
  return text.trimmed();
}

// A translation key rather than wording: a phrase naming a control or
// what the key is for, a trailing "::", a build placeholder or a member name.
bool LooksLikeKey(const QString& shown) {
  static const QRegularExpression prefix(QStringLiteral("^(tooltip |SR |PP |Messagebox|Infobox)"),
                                         QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression form(
      QStringLiteral("::$|\\b(Button|Buttons|Groupbox|GroupBox|Messagebox|MessageBox|Infobox|InfoBox|ProgressBar|"
                     "Progressbar|Checkbox|CheckBox|Combobox|ComboBox|Spinbox|SpinBox|LineEdit|Tooltip|ToolTip|"
                     "RadioButton|Abkürzung|Überschrift|NEUTRAL)\\b|\\bm_p[A-Z]\\w+|\\b[A-Z]{2,}_[A-Z_]{2,}\\b"));
  const QString text = Plain(shown);
  return !text.isEmpty() && (prefix.match(text).hasMatch() || form.match(text).hasMatch());
}

// Keys a translation may give its own text for; without one the window
// builds the text itself (the About window's credits from the components
// in use, with their versions).
const QStringList kOptionalKeys = {QStringLiteral("NEUTRAL About copyright text & links"),
                                   QStringLiteral("About credits Liste NEUTRAL"),
                                   QStringLiteral("About License Liste")};

// Installed below the language's own translator: it is asked only for what
// that translator cannot answer and records it.
class CUnansweredLookups : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (!source || !*source) return {};
    // Qt's own dialogs and controls look their texts up in Qt's contexts.
    if (context && context[0] == 'Q' && context[1] >= 'A' && context[1] <= 'Z') return {};
    const QString text = QString::fromUtf8(source);
    // Lookups of texts no translation could hold: numbers and signs, and the
    // names and paths of the user's own files.
    if (!text.contains(QRegularExpression(QStringLiteral("[A-Za-zÄÖÜäöüß]{2}")))) return {};
    if (kOptionalKeys.contains(text)) return {};
    QMutexLocker lock(&m_mutex);
    m_seen.emplace(QString::fromUtf8(context), text);
    return {};
  }
  bool isEmpty() const override { return false; }
  std::set<std::pair<QString, QString>> seen() const {
    QMutexLocker lock(&m_mutex);
    return m_seen;
  }

 private:
  mutable QMutex m_mutex;
  mutable std::set<std::pair<QString, QString>> m_seen;
};

// What one widget shows in words, each with where it stands.
void Texts(QWidget& w, const std::function<void(const QString& where, const QString& text)>& take) {
  if (w.isWindow() || qobject_cast<QDockWidget*>(&w)) take(QStringLiteral("title"), w.windowTitle());
  take(QStringLiteral("tool tip"), w.toolTip());
  if (auto* b = qobject_cast<QAbstractButton*>(&w)) take(QStringLiteral("text"), b->text());
  if (auto* l = qobject_cast<QLabel*>(&w)) take(QStringLiteral("text"), l->text());
  if (auto* g = qobject_cast<QGroupBox*>(&w)) take(QStringLiteral("title"), g->title());
  if (auto* e = qobject_cast<QLineEdit*>(&w)) take(QStringLiteral("placeholder"), e->placeholderText());
  if (auto* c = qobject_cast<QComboBox*>(&w))
    for (int i = 0; i < c->count(); ++i) {
      take(QStringLiteral("item"), c->itemText(i));
      take(QStringLiteral("item tool tip"), c->itemData(i, Qt::ToolTipRole).toString());
    }
  if (auto* t = qobject_cast<QTabBar*>(&w))
    for (int i = 0; i < t->count(); ++i) {
      take(QStringLiteral("tab"), t->tabText(i));
      take(QStringLiteral("tab tool tip"), t->tabToolTip(i));
    }
  if (auto* l = qobject_cast<QListWidget*>(&w))
    for (int i = 0; i < l->count(); ++i) {
      take(QStringLiteral("item"), l->item(i)->text());
      take(QStringLiteral("item tool tip"), l->item(i)->toolTip());
    }
  if (auto* t = qobject_cast<QTreeWidget*>(&w)) {
    for (int c = 0; c < t->columnCount(); ++c) take(QStringLiteral("header"), t->headerItem()->text(c));
    for (QTreeWidgetItemIterator it(t); *it; ++it)
      for (int c = 0; c < t->columnCount(); ++c) {
        take(QStringLiteral("item"), (*it)->text(c));
        take(QStringLiteral("item tool tip"), (*it)->toolTip(c));
      }
  }
  if (auto* t = qobject_cast<QTableWidget*>(&w)) {
    for (int c = 0; c < t->columnCount(); ++c)
      if (t->horizontalHeaderItem(c)) take(QStringLiteral("header"), t->horizontalHeaderItem(c)->text());
    for (int r = 0; r < t->rowCount(); ++r)
      for (int c = 0; c < t->columnCount(); ++c)
        if (t->item(r, c)) take(QStringLiteral("item"), t->item(r, c)->text());
  }
  if (auto* m = qobject_cast<QMenu*>(&w)) take(QStringLiteral("menu"), m->title());
  for (QAction* a : w.actions()) {
    take(QStringLiteral("action"), a->text());
    take(QStringLiteral("action tool tip"), a->toolTip());
  }
}

QString Where(const QWidget& w) {
  QString path;
  for (const QObject* o = &w; o; o = o->parent()) {
    const QString name = o->objectName().isEmpty() || o->objectName().startsWith(QLatin1String("qt_"))
                             ? QLatin1String(o->metaObject()->className())
                             : o->objectName();
    path = path.isEmpty() ? name : name + QLatin1Char('/') + path;
    if (!o->objectName().isEmpty() && o != &w && o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow())
      break;
  }
  return path;
}

// The progress window's times name their units through a variable, so the
// text walk finds a unit only when a run happens to show it: every unit, in
// the singular and the plural, in each shipped translation.
TEST(ProgressTimeTexts, EveryUnitIsTranslated) {
  struct SCase {
    const char* language;
    const char* singular;  // 1 day 1 hour 1 minute 1 second
    const char* plural;    // 2 of each
  } cases[] = {
      {"de_DE", "1 Tag 1 Stunde 1 Minute 1 Sekunde", "2 Tage 2 Stunden 2 Minuten 2 Sekunden"},
      {"en_GB", "1 day 1 hour 1 minute 1 second", "2 days 2 hours 2 minutes 2 seconds"},
      {"fr_FR", "1 jour 1 heure 1 minute 1 seconde", "2 jours 2 heures 2 minutes 2 secondes"},
  };
  for (const SCase& c : cases) {
    QTranslator shipped;
    ASSERT_TRUE(shipped.load(QStringLiteral("translation_") + QLatin1String(c.language),
                             QStringLiteral(VEXO_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&shipped);
    EXPECT_EQ(FormatProgressTimes(90061000.0f, 0.5f).strElapsed.toStdString(), c.singular) << c.language;
    EXPECT_EQ(FormatProgressTimes(180122000.0f, 0.5f).strElapsed.toStdString(), c.plural) << c.language;
    QCoreApplication::removeTranslator(&shipped);
  }
}

class TranslatedTexts : public ProductionMainWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TranslatedTexts, EveryWindowDockAndPageShowsWordingAndNoKey) {
  const QString language = QLatin1String(GetParam());
  QTranslator shipped;
  ASSERT_TRUE(shipped.load(QStringLiteral("translation_") + language, QStringLiteral(VEXO_TRANSLATIONS_DIR)))
      << "the build compiles " << language.toStdString() << " into " << VEXO_TRANSLATIONS_DIR;
  CUnansweredLookups unanswered;
  QCoreApplication::installTranslator(&unanswered);
  QCoreApplication::installTranslator(&shipped);
  struct SRemove {
    QTranslator *a, *b;
    ~SRemove() {
      QCoreApplication::removeTranslator(a);
      QCoreApplication::removeTranslator(b);
    }
  } remove{&shipped, &unanswered};

  HDRMainWindow& w = buildProduction();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ASSERT_TRUE(w.loadImage(photo(320, 200)));
  QApplication::processEvents();
  // The main window with the photo, as a user of this language sees it.
  const QString out = QStringLiteral(VEXO_TEST_OUTPUT_DIR);
  QDir().mkpath(out);
  EXPECT_TRUE(w.grab().save(out + QStringLiteral("/main_window_") + language + QStringLiteral(".png")));

  auto& dock = dynamic_cast<HDRPostProcessingDockWidget&>(*w.parts().m_pPostProcessingDockWidget);
  std::vector<std::function<void()>> steps = {
      [] {},
      [&] {
        for (QDockWidget* d : w.findChildren<QDockWidget*>()) d->show();
        for (HDRCollapsible* c : w.findChildren<HDRCollapsible*>()) c->setCollapsed(true);
      },
      [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
          if (top != &w && top->parentWidget() == &w && !qobject_cast<QDockWidget*>(top) &&
              !qobject_cast<QMenu*>(top) &&
              (top->windowType() == Qt::Window || top->windowType() == Qt::Dialog || top->windowType() == Qt::Tool))
            top->show();
      },
      // The benchmark starts a timed run when shown: walked once, then closed.
      [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
          if (top->objectName() == QLatin1String("benchmark_window")) top->close();
      },
      [&] { dock.m_pExpertModeButton->click(); },
      [&] { dock.m_pFinishModeButton->click(); },
  };
  std::map<QString, QString> keys;  // where -> the key shown
  std::set<QString> emptyTips;
  auto walk = [&](QWidget& widget) {
    Texts(widget, [&](const QString& where, const QString& text) {
      if (where.contains(QLatin1String("tool tip")) && !text.isEmpty() && Plain(text).isEmpty())
        emptyTips.insert(Where(widget));
      else if (LooksLikeKey(text))
        keys.emplace(Where(widget) + QStringLiteral(" (") + where + QStringLiteral(")"), Plain(text));
    });
  };
  auto walkShown = [&](QWidget& root) {
    if (!root.isVisible()) return;
    walk(root);
    for (QWidget* child : root.findChildren<QWidget*>())
      if (child->isVisible()) walk(*child);
  };
  for (const auto& step : steps) {
    step();
    QApplication::processEvents();
    for (QWidget* top : QApplication::topLevelWidgets()) walkShown(*top);
  }
  // Every page of every stack and tab, as it shows when opened.
  for (QStackedWidget* stack : w.findChildren<QStackedWidget*>())
    for (int i = 0; i < stack->count(); ++i) {
      stack->setCurrentIndex(i);
      QApplication::processEvents();
      walkShown(*stack->widget(i));
    }
  for (QTabWidget* tabs : w.findChildren<QTabWidget*>())
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      QApplication::processEvents();
      walkShown(*tabs->widget(i));
    }
  // The menus are walked whether open or not: every entry can be reached.
  for (QMenu* menu : w.findChildren<QMenu*>()) walk(*menu);

  QStringList shownKeys, unansweredList;
  for (const auto& [where, text] : keys) shownKeys << where + QStringLiteral(": \"") + text + QLatin1Char('"');
  for (const auto& [context, text] : unanswered.seen())
    unansweredList << context + QStringLiteral(": \"") + text + QLatin1Char('"');
  EXPECT_TRUE(shownKeys.isEmpty()) << language.toStdString() << ": " << shownKeys.size() << " keys shown:\n"
                                   << shownKeys.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(emptyTips.empty()) << language.toStdString() << ": tool tips without text:\n"
                                 << QStringList(emptyTips.begin(), emptyTips.end()).join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(unansweredList.isEmpty()) << language.toStdString() << ": " << unansweredList.size()
                                        << " texts the translation lacks:\n"
                                        << unansweredList.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedTexts, ::testing::Values("de_DE", "en_GB", "fr_FR"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace mwtest
