// Every text the program as shipped shows is worded in each of its three
// languages: the window with a photo, every dock and every window it builds
// shown, each stacked page, tab and mode opened in turn, every operator's
// parameter page of the post-processing dock picked. A walk over every
// widget's text, tool tip, title and item text fails on a translation key
// (recognisable by its form) and on a tool tip that wraps no text; every
// lookup the translation file cannot answer fails too, since it puts the
// source text (German, or a key) on the screen. Windows a later change adds
// are covered because the walk takes whatever the window built.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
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
#include <QVBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <functional>
#include <iostream>
#include <map>
#include <set>

#include "foreign_texts.h"
#include "kit/collapsible.h"
#include "kit/hdrslider.h"
#include "kit/screen_fit.h"
#include "kit/tooltip.h"
#include "kit/pushbutton.h"
#include "postprocessing/panel_tools.h"
#include "postprocessing/pp_dock.h"
#include "postprocessing/sr_panel.h"
#include "production_fixture.h"
#include "windows/progress/progress_window.h"
#include "windows/shortcuts/shortcut_window.h"
#include "window_lookup.h"
#include "support/shown_work.h"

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

// A tool tip of the program's form "<H4><p>heading</p></H4><p>body</p>"
// whose body says nothing.
bool ToolTipBodyEmpty(const QString& tip) {
  const int end = tip.indexOf(QLatin1String("</H4>"), 0, Qt::CaseInsensitive);
  if (end < 0) return false;
  return Plain(tip.mid(end + 5)).isEmpty() && !Plain(tip.left(end)).isEmpty();
}

// A body that only repeats its heading says nothing either.
bool ToolTipBodyRepeatsHeading(const QString& tip) {
  const int end = tip.indexOf(QLatin1String("</H4>"), 0, Qt::CaseInsensitive);
  if (end < 0) return false;
  const QString heading = Plain(tip.left(end));
  return !heading.isEmpty() && Plain(tip.mid(end + 5)).compare(heading, Qt::CaseInsensitive) == 0;
}

// The tool tips of the walk that still have a heading and no body; lower it
// as bodies are written, never raise it.
constexpr int kMostToolTipsWithoutBody = 0;
// The same for the distinct tips of the post-processing operators' parameter
// pages (sliders, curves, pickers, blend-mode boxes), each page opened as
// picking its operator in the dock's list opens it.
constexpr int kMostParameterTipsWithoutBody = 0;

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

// Why the shown text of a label or button does not fit its widget, or empty
// when it fits (or is not one the check measures: wrapped or
// rich text, pictures, elided item views). A fixed size set for the German wording cuts a longer translation at
// the edge, where a user reads half a word.
// The width a text takes: its advance, or its ink where that is narrower (a
// glyph centred in a tight box, such as an arrow); a glyph's ink reaching a
// pixel past its advance is no cut either.
int Width(const QFontMetrics& metrics, const QString& text) {
  return std::min(metrics.horizontalAdvance(text), metrics.tightBoundingRect(text).width());
}

QString CutText(QWidget& w) {
  if (!w.isVisible() || w.width() <= 0) return {};
  auto cut = [&](const QString& text, int needed, int room) {
    return needed > room + 1 ? QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(needed).arg(room)
                             : QString();
  };
  if (auto* l = qobject_cast<QLabel*>(&w)) {
    const QString text = l->text();
    if (text.isEmpty() || l->wordWrap() || !l->pixmap().isNull() || l->textFormat() == Qt::RichText ||
        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)) || text.contains(QLatin1Char('\n')))
      return {};
    const int room = l->contentsRect().width() - 2 * std::max(0, l->margin()) - std::max(0, l->indent());
    return cut(text, Width(l->fontMetrics(), text), room);
  }
  auto* b = qobject_cast<QAbstractButton*>(&w);
  if (!b || b->text().isEmpty()) return {};
  QString text = b->text();
  text.replace(QLatin1String("&&"), QLatin1String("\x01"))
      .remove(QLatin1Char('&'))
      .replace(QLatin1Char('\x01'), QLatin1Char('&'));
  const int textWidth = Width(b->fontMetrics(), text);
  const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
  QStyleOptionButton option;
  option.initFrom(b);
  option.text = b->text();
  option.icon = b->icon();
  option.iconSize = b->iconSize();
  QStyle::SubElement contents;
  if (qobject_cast<QPushButton*>(b)) contents = QStyle::SE_PushButtonContents;
  else if (qobject_cast<QCheckBox*>(b)) contents = QStyle::SE_CheckBoxContents;
  else if (qobject_cast<QRadioButton*>(b)) contents = QStyle::SE_RadioButtonContents;
  else return {};  // tool buttons show their icons
  const QRect room = b->style()->subElementRect(contents, &option, b);
  return cut(text, textWidth + (contents == QStyle::SE_PushButtonContents ? icon : 0), room.width());
}

// What a walk over shown texts found: keys, tool tips without text or
// without body, and (when German words are given) German or
// identifier-like texts.
class CTextWalk {
 public:
  explicit CTextWalk(const CForeignTexts* foreign) : m_pForeign(foreign) {}
  std::multimap<QString, QString> keys;     // where -> the key shown
  std::multimap<QString, QString> foreign;  // where -> the German or identifier-like text
  std::set<QString> emptyTips, emptyBodies, repeatedHeadings;
  // Sliders whose tip has only the slider's own stand-in body (how to drag
  // it, its end labels): it says nothing of what the value does.
  std::set<QString> standInBodies;
  // Shown texts their label or button cuts.
  std::set<QString> cut;

  void measure(QWidget& widget) {
    if (const QString why = CutText(widget); !why.isEmpty())
      cut.insert(Where(widget) + QStringLiteral(": ") + why);
  }

  void check(const QString& where, const QString& text) {
    if (!m_pForeign || text.isEmpty()) return;
    const QStringList german = m_pForeign->germanWords(text);
    if (!german.isEmpty())
      foreign.emplace(where, QStringLiteral("German ") + german.join(QLatin1Char(' ')) + QStringLiteral(": ") +
                                 CForeignTexts::Plain(text).left(120));
    else if (CForeignTexts::looksLikeIdentifier(text))
      foreign.emplace(where, QStringLiteral("identifier: ") + CForeignTexts::Plain(text).left(120));
  }
  void walk(QWidget& widget) {
    // A slider without its number box never shows its name.
    if (auto* slider = qobject_cast<HDRSlider*>(widget.parentWidget()))
      if (&widget == slider->m_pNameLabel && widget.isHidden()) return;
    Texts(widget, [&](const QString& where, const QString& text) {
      const QString at = Where(widget) + QStringLiteral(" (") + where + QStringLiteral(")");
      if (where.contains(QLatin1String("tool tip")) && !text.isEmpty() && Plain(text).isEmpty())
        emptyTips.insert(Where(widget));
      else if (LooksLikeKey(text)) keys.emplace(at, Plain(text));
      else check(at, text);
      if (where.contains(QLatin1String("tool tip")) && ToolTipBodyEmpty(text))
        emptyBodies.insert(at + QStringLiteral(": ") + Plain(text));
      if (where.contains(QLatin1String("tool tip")) && ToolTipBodyRepeatsHeading(text))
        repeatedHeadings.insert(at + QStringLiteral(": ") + Plain(text));
      if (auto* slider = qobject_cast<HDRSlider*>(&widget); slider && where == QLatin1String("tool tip")) {
        const int end = text.indexOf(QLatin1String("</H4>"), 0, Qt::CaseInsensitive);
        if (end >= 0 && Plain(text.mid(end + 5)) == Plain(slider->toolTipBody().toHtmlEscaped()))
          standInBodies.insert(at + QStringLiteral(": ") + Plain(text.left(end)));
      }
    });
  }

 private:
  const CForeignTexts* m_pForeign;
};

// The walk finds what it must: German texts, identifiers and empty tool-tip
// bodies put into an English window, and nothing in English wording.
TEST(TextWalk, FailsOnGermanAndIdentifierTextsInAnEnglishWindow) {
  CForeignTexts foreign;
  ASSERT_TRUE(foreign.load(QStringLiteral(VEXO_TS_DIR)));
  EXPECT_GT(foreign.size(), 1000);
  struct SCase {
    const char* text;
    bool found;
  } cases[] = {
      {"Datei ist kein Bild", true},
      {"Es konnten nicht alle Bilder geladen werden.", true},
      {"Aus", true},
      {"PatchMethodMetric Aliasing Level (SRpmal)", true},
      {"Multi-Exponent Range (SRmet1, SRmet2)", true},
      {"UNDEFINED", true},
      {"VERSION_NAME_NEUTRAL", true},
      {"menu.file.open", true},
      {"The file is not a picture", false},
      {"Film type", false},
      {"Zoom in", false},
      {"Le fichier n'est pas une image", false},
      {"photo.png: The file could not be loaded.", false},
  };
  QWidget window;
  window.setWindowTitle(QStringLiteral("Vexo"));
  auto* layout = new QVBoxLayout(&window);
  for (const SCase& c : cases) layout->addWidget(new QLabel(QString::fromUtf8(c.text), &window));
  auto* button = new QPushButton(QStringLiteral("Close"), &window);
  button->setToolTip(QStringLiteral("<H4><p>Close</p></H4><p></p>"));
  layout->addWidget(button);
  auto* repeating = new QPushButton(QStringLiteral("Open"), &window);
  repeating->setToolTip(QStringLiteral("<H4><p>Open</p></H4><p>open</p>"));
  layout->addWidget(repeating);
  auto* described = new QPushButton(QStringLiteral("Save"), &window);
  described->setToolTip(QStringLiteral("<H4><p>Save</p></H4><p>Writes the picture to a file you choose.</p>"));
  layout->addWidget(described);
  // A slider given no body shows only its own hint on how to drag it.
  auto slider = [&](const char* tip) {
    auto* s = new HDRSlider(&window, QStringLiteral("Radius"), QStringLiteral("-"), QStringLiteral("+"),
                            QStringLiteral("px"), 0, 100, 5, 1, false, QStringLiteral(" "), false, 1);
    s->setToolTip(QString::fromUtf8(tip));
    layout->addWidget(s);
  };
  slider("<H4><p>Blur – radius</p></H4><p></p>");
  slider("<H4><p>Blur – radius</p></H4><p>How far around each pixel the blur reaches.</p>");
  CTextWalk walk(&foreign);
  walk.walk(window);
  for (QWidget* child : window.findChildren<QWidget*>()) walk.walk(*child);
  QStringList found;
  for (const auto& [where, text] : walk.foreign) found << text;
  for (const auto& [where, text] : walk.keys) found << text;
  for (const SCase& c : cases) {
    bool hit = false;
    for (const QString& f : found) hit = hit || f.endsWith(QString::fromUtf8(c.text));
    EXPECT_EQ(hit, c.found) << c.text;
  }
  EXPECT_EQ(walk.emptyBodies.size(), 1u);
  EXPECT_EQ(walk.repeatedHeadings.size(), 1u);
  EXPECT_EQ(walk.standInBodies.size(), 1u);
  // German words in a German window are the program's own.
  CTextWalk german(nullptr);
  german.walk(window);
  for (QWidget* child : window.findChildren<QWidget*>()) german.walk(*child);
  EXPECT_TRUE(german.foreign.empty());
}

// The walk measures what labels and buttons show against their room: a
// translation longer than the fixed size made for the German text is found,
// one that fits is not.
TEST(TextWalk, FailsOnATextItsLabelOrButtonCuts) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  const QString longText = QStringLiteral("Ouvrir dans le navigateur");
  struct SCase {
    QWidget* widget;
    bool cut;
  };
  auto label = [&](const QString& text, int width) {
    auto* l = new QLabel(text, &window);
    l->setFixedWidth(width);
    layout->addWidget(l);
    return l;
  };
  auto button = [&](const QString& text, int width) {
    auto* b = new QPushButton(text, &window);
    b->setFixedWidth(width);
    layout->addWidget(b);
    return b;
  };
  auto* check = new QCheckBox(longText, &window);
  check->setFixedWidth(60);
  layout->addWidget(check);
  const QList<SCase> cases = {
      {label(longText, 60), true},
      {label(QStringLiteral("Dark :"), 80), false},
      {button(longText, 60), true},
      {button(QStringLiteral("Fermer"), 126), false},
      {check, true},
      {label(QStringLiteral("<b>") + longText + QStringLiteral("</b>"), 60), false},  // rich text: not measured
  };
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (const SCase& c : cases)
    EXPECT_EQ(!CutText(*c.widget).isEmpty(), c.cut)
        << Where(*c.widget).toStdString() << " " << CutText(*c.widget).toStdString();
  CTextWalk walk(nullptr);
  for (QWidget* child : window.findChildren<QWidget*>()) walk.measure(*child);
  EXPECT_EQ(walk.cut.size(), 3u);
}

// The tool-tip bodies are entries of the translation files beside their
// headings (the heading's key, disambiguated "body"): each stands beside its
// heading, says more than it and is written in all three languages.
TEST(ToolTipBodies, EveryBodyHasItsHeadingAndIsWrittenInEveryLanguage) {
  struct SFile {
    std::map<std::pair<QString, QString>, QString> headings, bodies;  // (context, key) -> text
  };
  std::map<QString, SFile> files;
  for (const char* language : {"de_DE", "en_GB", "fr_FR"}) {
    QFile file(QStringLiteral(VEXO_TS_DIR "/translation_") + QLatin1String(language) + QStringLiteral(".ts"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << language;
    SFile& f = files[QLatin1String(language)];
    QXmlStreamReader xml(&file);
    QString context, source, comment;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      if (xml.name() == QLatin1String("name")) context = xml.readElementText();
      else if (xml.name() == QLatin1String("message")) source.clear(), comment.clear();
      else if (xml.name() == QLatin1String("source")) source = xml.readElementText();
      else if (xml.name() == QLatin1String("comment")) comment = xml.readElementText();
      else if (xml.name() == QLatin1String("translation"))
        (comment == QLatin1String("body") ? f.bodies : f.headings)[{context, source}] = xml.readElementText();
    }
    ASSERT_FALSE(xml.hasError()) << language << ": " << xml.errorString().toStdString();
  }
  const SFile& german = files[QStringLiteral("de_DE")];
  EXPECT_GT(german.bodies.size(), 50u);
  for (const auto& [language, f] : files) {
    QStringList faults;
    for (const auto& [at, body] : f.bodies) {
      const QString where = at.first + QStringLiteral(" / ") + at.second;
      const auto heading = f.headings.find(at);
      if (heading == f.headings.end()) faults << where + QStringLiteral(": no heading");
      else if (body.trimmed().isEmpty() || Plain(body).compare(Plain(heading->second), Qt::CaseInsensitive) == 0)
        faults << where + QStringLiteral(": the body says no more than the heading");
      if (!german.bodies.count(at)) faults << where + QStringLiteral(": no German body");
    }
    for (const auto& [at, body] : german.bodies)
      if (!f.bodies.count(at))
        faults << at.first + QStringLiteral(" / ") + at.second + QStringLiteral(": missing");
    EXPECT_TRUE(faults.isEmpty()) << language.toStdString() << ":\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
  }
}

// Controls the walk shows only in a state it does not reach (the progress
// window's buttons after an error or in a batch, a photo with a GPS
// position, the batch window as the image-data browser, the colour module's
// layers, the stencil painter's detail map): their tips say what they do in
// every language, and the progress window's icon buttons have a name.
TEST(ToolTipBodies, ControlsShownOnlyInSomeStatesHaveThem) {
  const std::pair<const char*, const char*> keys[] = {
      {"ColorModule::CColorLayer", "tooltip Color Adjust Window Layer Active"},
      {"ColorModule::CColorLayer", "tooltip Color Adjust Window Parameters Area"},
      {"ColorModule::CColorLayer", "tooltip Color Adjust Window Show Source Base Parameters"},
      {"ColorModule::CColorLayer", "tooltip Color Adjust Window Copy Source Parameters To Destination"},
      {"CStencilPainter", "tooltip Stencil Window Variation Intensity"},
      {"HDRExifDockwidget", "tooltip GPS auf Google Maps öffnen"},
      {"HDRBatchWindow", "Browser beenden"},
  };
  for (const char* language : {"de_DE", "en_GB", "fr_FR"}) {
    QTranslator shipped;
    ASSERT_TRUE(shipped.load(QStringLiteral("translation_") + QLatin1String(language),
                             QStringLiteral(VEXO_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&shipped);
    for (const auto& [context, key] : keys)
      EXPECT_FALSE(ToolTipBodyEmpty(GUI::ToolTip(context, key))) << language << ": " << context << " / " << key;
    HDRProgressWindow window;
    for (QPushButton* b : {window.continueButton(), window.stopButton()}) {
      EXPECT_FALSE(ToolTipBodyEmpty(b->toolTip())) << language << ": " << b->objectName().toStdString();
      EXPECT_FALSE(b->accessibleName().isEmpty()) << language << ": " << b->objectName().toStdString();
      EXPECT_FALSE(LooksLikeKey(b->accessibleName())) << b->accessibleName().toStdString();
    }
    QCoreApplication::removeTranslator(&shipped);
  }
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

// The shortcut page builds its description keys from the categories and
// action names, so no lookup in the code names them: each has its wording,
// and the key words are translated once each and only as whole names
// (German "Umschalt" keeps its "alt", "Backspace" its "space").
TEST(ShortcutPageTexts, EveryKeyHasWordingAndKeyWordsAreTranslatedOnce) {
  struct SCase {
    const char* language;
    const char* altShiftLeft;
    const char* ctrlBackspace;
    const char* shiftSpace;
  } cases[] = {
      {"de_DE", "Alt Umschalt Pfeil links", "Strg Rücktaste", "Umschalt Leertaste"},
      {"en_GB", "Alt Shift Left", "Ctrl Backspace", "Shift Space"},
      {"fr_FR", "Alt Maj Gauche", "Ctrl Retour arrière", "Maj Espace"},
  };
  for (const SCase& c : cases) {
    QTranslator shipped;
    ASSERT_TRUE(shipped.load(QStringLiteral("translation_") + QLatin1String(c.language),
                             QStringLiteral(VEXO_TRANSLATIONS_DIR)));
    QStringList untranslated;
    for (const QString& key : HDRShortcutWindow::PageKeys())
      if (shipped.translate("HDRShortcutWindow", key.toUtf8().constData()).isEmpty()) untranslated << key;
    EXPECT_TRUE(untranslated.isEmpty())
        << c.language << ": " << untranslated.join(QStringLiteral(", ")).toStdString();
    QCoreApplication::installTranslator(&shipped);
    const std::pair<QKeySequence, const char*> keys[] = {
        {QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Left), c.altShiftLeft},
        {QKeySequence(Qt::CTRL | Qt::Key_Backspace), c.ctrlBackspace},
        {QKeySequence(Qt::SHIFT | Qt::Key_Space), c.shiftSpace},
    };
    for (const auto& [sequence, shown] : keys)
      EXPECT_EQ(HDRShortcutWindow::KeyText(sequence).toStdString(), shown) << c.language;
    QCoreApplication::removeTranslator(&shipped);
  }
}

// Window titles and labels that stayed in the source's English or German:
// each is in the language of its translation.
TEST(LanguageTexts, TitlesAndLabelsAreInTheirLanguage) {
  struct SCase {
    const char* language;
    const char* context;
    const char* source;
    const char* shown;
  } cases[] = {
      {"fr_FR", "HDRRAWDevelopmentWindow", "Darkframe:", "Noir :"},
      {"fr_FR", "HDRRAWDevelopmentWindow", "Flatframe:", "Plage unie :"},
      {"fr_FR", "HDRPostProcessingDockWidget", "Virtual Detail", "Détail virtuel"},
      {"fr_FR", "HDRPostProcessingDockWidget", "small Pic", "Petite image"},
      {"fr_FR", "HDRPostProcessingDockWidget", "Patch Denoise Max", "Débruitage maximal des patchs"},
      {"de_DE", "CRawModule", "Raw Adjust Window", "RAW-Entwicklungsfenster"},
      {"de_DE", "HDRPanoramaView", "Panorama Viewer", "Panorama-Betrachter"},
  };
  for (const SCase& c : cases) {
    QTranslator shipped;
    ASSERT_TRUE(shipped.load(QStringLiteral("translation_") + QLatin1String(c.language),
                             QStringLiteral(VEXO_TRANSLATIONS_DIR)));
    EXPECT_EQ(shipped.translate(c.context, c.source).toStdString(), c.shown) << c.language << " " << c.source;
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
  // Windows fit the screen as in the program as shipped.
  GUI::CScreenFit fit;
  qApp->installEventFilter(&fit);

  // English and French show no German word and no identifier.
  const bool foreignChecked = language != QLatin1String("de_DE");
  CForeignTexts foreign;
  ASSERT_TRUE(foreign.load(QStringLiteral(VEXO_TS_DIR))) << "the translation sources in " << VEXO_TS_DIR;

  // The shipped shortcuts, which the welcome page names.
  ASSERT_TRUE(QFile::copy(QStringLiteral(VEXO_PRESETS_SOURCE_DIR "/shortcuts.ini"),
                          QStringLiteral("settings/shortcuts.ini")));
  HDRMainWindow& w = buildProduction();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // A file that is no picture first: its lines in the progress log and the
  // messages it brings are walked below.
  {
    QFile junk(workPath(QStringLiteral("no_picture.jpg")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("this is text, not a picture");
  }
  shownwork::DropFile(w, workPath(QStringLiteral("no_picture.jpg")));
  QApplication::processEvents();
  ASSERT_TRUE(shownwork::DropFile(w, photo(320, 200)));
  QApplication::processEvents();
  // The welcome page names the entries of this language's menus.
  {
    const QString welcome = w.workspace().startPage().welcomeText();
    EXPECT_FALSE(welcome.contains(QLatin1String("CODE_MENU"))) << language.toStdString();
    for (const char* action :
         {"loadImageAct", "saveResultImageAct", "batchProcessingAct", "propertiesAct", "shortcutWindowAct"}) {
      QAction* a = w.findChild<QAction*>(QLatin1String(action));
      ASSERT_NE(a, nullptr) << action;
      EXPECT_TRUE(welcome.contains(a->text().remove(QLatin1Char('&')).toHtmlEscaped()))
          << language.toStdString() << ": the welcome page does not name " << action;
    }
    // What no menu holds is named by its shortcut.
    for (const char* action : {"openProjectAct", "saveProjectAsAct"}) {
      QAction* a = w.findChild<QAction*>(QLatin1String(action));
      ASSERT_NE(a, nullptr) << action;
      const QString keys = a->shortcut().toString(QKeySequence::NativeText);
      EXPECT_FALSE(keys.isEmpty()) << action;
      EXPECT_TRUE(welcome.contains(keys.toHtmlEscaped()))
          << language.toStdString() << ": the welcome page does not name " << action << "'s "
          << keys.toStdString();
      EXPECT_FALSE(welcome.contains(a->text().remove(QLatin1Char('&')).toHtmlEscaped()))
          << language.toStdString() << ": the welcome page names " << action << ", which no menu holds";
    }
    if (language == QLatin1String("en_GB")) {
      for (const char* entry : {"File › Vexo Lumora: load single image...", "Information › Keyboard shortcuts...",
                                "Ctrl+O", "Ctrl+Shift+S", "presets on the left", "the dock on the right"})
        EXPECT_TRUE(welcome.contains(QString::fromUtf8(entry))) << entry;
    }
    // The presets dock is on the left, the post-processing dock on the right.
    auto* presets = dynamic_cast<QDockWidget*>(winlookup::PresetsDock(w));
    auto* expert = dynamic_cast<QDockWidget*>(winlookup::PostProcessingDock(w));
    ASSERT_TRUE(presets && expert);
    EXPECT_EQ(w.dockWidgetArea(presets), Qt::LeftDockWidgetArea);
    EXPECT_EQ(w.dockWidgetArea(expert), Qt::RightDockWidgetArea);
  }
  // The main window with the photo, as a user of this language sees it.
  const QString out = QStringLiteral(VEXO_TEST_OUTPUT_DIR);
  QDir().mkpath(out);
  EXPECT_TRUE(w.grab().save(out + QStringLiteral("/main_window_") + language + QStringLiteral(".png")));

  auto& dock = dynamic_cast<HDRPostProcessingDockWidget&>(*winlookup::PostProcessingDock(w));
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
              (top->windowType() == Qt::Window || top->windowType() == Qt::Dialog ||
               top->windowType() == Qt::Tool))
            top->show();
      },
      // The benchmark starts a timed run when shown: walked once, then closed.
      [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
          if (top->objectName() == QLatin1String("benchmark_window")) top->close();
      },
      // Each mode with every section its dock can show ("Show all
      // sections"), each section opened.
      [&] { dock.m_pExpertModeButton->click(); },
      [&] { dock.m_pToolbarAllOnButton->click(); },
      [&] { dock.m_pFinishModeButton->click(); },
      [&] {
        dock.m_pToolbarAllOnButton->click();
        for (HDRCollapsible* c : dock.findChildren<HDRCollapsible*>()) c->setCollapsed(true);
      },
  };
  CTextWalk findings(foreignChecked ? &foreign : nullptr);
  auto walk = [&](QWidget& widget) { findings.walk(widget); };
  auto checkForeign = [&](const QString& where, const QString& text) { findings.check(where, text); };
  auto walkShown = [&](QWidget& root) {
    if (!root.isVisible()) return;
    walk(root);
    findings.measure(root);
    for (QWidget* child : root.findChildren<QWidget*>())
      if (child->isVisible()) {
        walk(*child);
        findings.measure(*child);
      }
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
  // Every operator's parameter page, as the expert mode shows it when the
  // operator is picked in the list.
  CTextWalk parameters(foreignChecked ? &foreign : nullptr);
  {
    dock.m_pExpertModeButton->click();
    QApplication::processEvents();
    QStackedWidget& pages = *dock.m_pOperatorPageStack;
    ASSERT_TRUE(pages.isVisible()) << "the expert mode shows no operator page";
    EXPECT_EQ(pages.count(), dock.m_vOperatorDefinitions.size());
    for (int i = 0; i < dock.m_vOperatorDefinitions.size(); ++i) {
      pages.setCurrentIndex(i);  // shows the page and hides the last at once
      parameters.walk(*pages.widget(i));
      for (QWidget* child : pages.widget(i)->findChildren<QWidget*>())
        if (child->isVisible()) {
          parameters.walk(*child);
          findings.measure(*child);
        }
    }
    dock.m_pFinishModeButton->click();
    QApplication::processEvents();
    // What else the pages show is checked with the rest.
    findings.keys.insert(parameters.keys.begin(), parameters.keys.end());
    findings.foreign.insert(parameters.foreign.begin(), parameters.foreign.end());
    findings.emptyTips.insert(parameters.emptyTips.begin(), parameters.emptyTips.end());
    findings.repeatedHeadings.insert(parameters.repeatedHeadings.begin(), parameters.repeatedHeadings.end());
  }
  // Hidden controls of the enlargement panel that a mode shows: named in the language.
  for (const auto& [name, source] :
       {std::pair{dock.m_pSRPanel->m_pSRSplitButton[3]->text(), "small Pic"},
        std::pair{dock.m_pSRPanel->m_pSRPatchDenoiseMaxSlider->m_pNameLabel->text(), "Patch Denoise Max"}})
    EXPECT_EQ(name, QCoreApplication::translate("HDRPostProcessingDockWidget", source)) << language.toStdString();
  // The tool sections' icon-only switches name themselves to a screen reader.
  for (QAbstractButton* b : {static_cast<QAbstractButton*>(dock.toolWindowPanels()->m_pStencilActiveButton),
                             static_cast<QAbstractButton*>(dock.toolWindowPanels()->m_pColorModuleActiveButton)}) {
    const QString name = b->accessibleName();
    EXPECT_TRUE(!name.isEmpty() && !LooksLikeKey(name))
        << language.toStdString() << ": \"" << name.toStdString() << '"';
  }
  // The menus are walked whether open or not: every entry can be reached.
  for (QMenu* menu : w.findChildren<QMenu*>()) walk(*menu);
  // Hidden controls too: a mode or a page shows them later (the
  // enlargement's expert settings, collapsed sections), and what they say
  // must be in the language then.
  CTextWalk hidden(foreignChecked ? &foreign : nullptr);
  for (QWidget* top : QApplication::topLevelWidgets()) {
    hidden.walk(*top);
    for (QWidget* child : top->findChildren<QWidget*>())
      if (!child->isVisible()) hidden.walk(*child);
  }
  // Controls no step of the walk showed (sections never shown, buttons of
  // unused modes): counted for information only.
  std::cout << language.toStdString() << ": " << hidden.emptyBodies.size()
            << " tool tips with a heading and no body on controls the walk did not show" << std::endl;
  for (const auto& [where, text] : hidden.foreign)
    findings.foreign.emplace(where + QStringLiteral(" [hidden]"), text);

  // What the messages and the progress windows' logs said.
  for (const GUI::SPrompt& p : prompt.asked()) {
    checkForeign(QStringLiteral("message title"), p.strTitle);
    checkForeign(QStringLiteral("message"), p.strText);
    checkForeign(QStringLiteral("message button"), p.strAccept);
    checkForeign(QStringLiteral("message button"), p.strReject);
  }
  int logLines = 0;
  for (const SProgressWindowSeen& seen : watcher->windows) {
    for (const QString& title : seen.titles) checkForeign(QStringLiteral("progress window title"), title);
    for (const QString& line : seen.strLog.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
      checkForeign(QStringLiteral("progress log line"), line);
      ++logLines;
    }
  }
  EXPECT_GT(logLines, 0) << "the file that is no picture left no line in a progress window's log";

  QStringList shownKeys, unansweredList, foreignList;
  for (const auto& [where, text] : findings.foreign) foreignList << where + QStringLiteral(": ") + text;
  EXPECT_TRUE(foreignList.isEmpty()) << language.toStdString() << ": " << foreignList.size()
                                     << " German or identifier-like texts:\n"
                                     << foreignList.join(QLatin1Char('\n')).toStdString();
  // Tool tips whose heading has no body: the count only falls.
  EXPECT_LE(int(findings.emptyBodies.size()), kMostToolTipsWithoutBody)
      << language.toStdString() << ": tool tips with a heading and no body";
  std::cout << language.toStdString() << ": " << findings.emptyBodies.size()
            << " tool tips with a heading and no body" << std::endl;
  const int parameterTipsWithoutBody = int(parameters.emptyBodies.size() + parameters.standInBodies.size());
  EXPECT_LE(parameterTipsWithoutBody, kMostParameterTipsWithoutBody)
      << language.toStdString() << ": parameter tips with a heading and no body";
  std::cout << language.toStdString() << ": " << parameterTipsWithoutBody
            << " parameter tips with a heading and no body" << std::endl;
  // VEXO_LIST_EMPTY_BODIES=1 lists them, for whoever writes the next bodies.
  if (qEnvironmentVariableIsSet("VEXO_LIST_EMPTY_BODIES")) {
    for (const QString& at : findings.emptyBodies) std::cout << "  " << at.toStdString() << std::endl;
    for (const QString& at : hidden.emptyBodies) std::cout << "  hidden " << at.toStdString() << std::endl;
    for (const auto* found : {&parameters.emptyBodies, &parameters.standInBodies})
      for (const QString& at : *found) std::cout << "  parameter " << at.toStdString() << std::endl;
  }
  EXPECT_TRUE(findings.repeatedHeadings.empty())
      << language.toStdString() << ": tool tips whose body repeats the heading:\n"
      << QStringList(findings.repeatedHeadings.begin(), findings.repeatedHeadings.end())
             .join(QLatin1Char('\n'))
             .toStdString();
  for (const auto& [where, text] : findings.keys)
    shownKeys << where + QStringLiteral(": \"") + text + QLatin1Char('"');
  for (const auto& [context, text] : unanswered.seen())
    unansweredList << context + QStringLiteral(": \"") + text + QLatin1Char('"');
  EXPECT_TRUE(shownKeys.isEmpty()) << language.toStdString() << ": " << shownKeys.size() << " keys shown:\n"
                                   << shownKeys.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(findings.cut.empty())
      << language.toStdString() << ": " << findings.cut.size() << " texts cut by their label or button:\n"
      << QStringList(findings.cut.begin(), findings.cut.end()).join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(findings.emptyTips.empty())
      << language.toStdString() << ": tool tips without text:\n"
      << QStringList(findings.emptyTips.begin(), findings.emptyTips.end()).join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(unansweredList.isEmpty())
      << language.toStdString() << ": " << unansweredList.size() << " texts the translation lacks:\n"
      << unansweredList.join(QLatin1Char('\n')).toStdString();
}

// The shortcut page, as the user opens it, names each menu entry as its
// menu does, in each language, and names no key by its code name.
TEST_P(TranslatedTexts, ShortcutPageNamesEachMenuEntryAsItsMenu) {
  const QString language = QLatin1String(GetParam());
  QTranslator shipped;
  ASSERT_TRUE(shipped.load(QStringLiteral("translation_") + language, QStringLiteral(VEXO_TRANSLATIONS_DIR)));
  QCoreApplication::installTranslator(&shipped);
  struct SRemove {
    QTranslator* t;
    ~SRemove() { QCoreApplication::removeTranslator(t); }
  } remove{&shipped};
  ASSERT_TRUE(QFile::copy(QStringLiteral(VEXO_PRESETS_SOURCE_DIR "/shortcuts.ini"),
                          QStringLiteral("settings/shortcuts.ini")));
  HDRMainWindow& w = buildProduction();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QWidget* window = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == QLatin1String("shortcut_window")) window = top;
  ASSERT_NE(window, nullptr) << "no shortcut page";
  window->show();
  auto* page = window->findChild<QTextBrowser*>();
  ASSERT_NE(page, nullptr);
  const QStringList lines = page->toPlainText().split(QLatin1Char('\n'));
  // Every entry of a menu that has a shortcut of the menus' table.
  int named = 0;
  QStringList differ;
  for (QMenu* menu : w.findChildren<QMenu*>())
    for (QAction* a : menu->actions()) {
      if (a->objectName().isEmpty() || a->isSeparator() || a->menu() || a->shortcut().isEmpty()) continue;
      const QString name = a->text().remove(QLatin1Char('&')).trimmed();
      if (lines.contains(name)) ++named;
      else differ << a->objectName() + QStringLiteral(" \"") + name + QLatin1Char('"');
    }
  EXPECT_GE(named, 10) << language.toStdString();
  EXPECT_TRUE(differ.isEmpty()) << language.toStdString()
                                << ": menu entries the shortcut page names otherwise or not at all:\n"
                                << differ.join(QLatin1Char('\n')).toStdString();
  // Every key the page shows is a word of the language, none the key's code name.
  for (const char* code : {"Return", "PgUp", "Del"})
    if (language != QLatin1String("en_GB")) {
      EXPECT_FALSE(
          page->toPlainText().contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(code)))))
          << language.toStdString() << ": the page shows the key " << code;
    }
  window->close();
}

// Where a title or caption of a dock stands in its dock, and what cuts it:
// the text wider than its widget, a part outside the widgets around it, or
// another widget lying over it (a widget that no layout placed).
QStringList CutTitles(QDockWidget& dock) {
  QStringList cut;
  const QList<QWidget*> all = dock.findChildren<QWidget*>();
  auto shown = [&](const QWidget* w) { return w->isVisibleTo(&dock) && w->width() > 0 && w->height() > 0; };
  // The part of w the widgets around it leave visible, in dock coordinates.
  auto visiblePart = [&](const QWidget* w, QRect r) {
    r.translate(w->mapTo(&dock, QPoint(0, 0)));
    for (const QWidget* p = w->parentWidget(); p && p != &dock; p = p->parentWidget())
      r &= QRect(p->mapTo(&dock, QPoint(0, 0)), p->size());
    return r & dock.rect();
  };
  auto related = [](const QWidget* a, const QWidget* b) {
    return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
  };
  auto check = [&](QWidget* w, const QString& text, const QRect& textRect) {
    if (Plain(text).isEmpty()) return;
    const QString name = Where(*w) + QStringLiteral(" \"") + Plain(text) + QLatin1Char('"');
    if (textRect.right() > w->width() + 1) {
      cut << name + QStringLiteral(": wider than its widget");
      return;
    }
    const QRect inDock = visiblePart(w, textRect);
    if (inDock.isEmpty()) return;  // scrolled out of view
    for (QWidget* other : all)
      if (other != w && shown(other) && !related(w, other) && other->isWindow() == false &&
          !other->testAttribute(Qt::WA_TransparentForMouseEvents) &&
          // Only what is painted over the text: a later sibling of the text
          // widget or of one of its ancestors.
          [&] {
            for (const QWidget* a = w; a && a != &dock; a = a->parentWidget())
              if (a->parentWidget() && a->parentWidget()->isAncestorOf(other)) {
                const QObjectList& kids = a->parentWidget()->children();
                const QObject* top = other;
                while (top->parent() != a->parentWidget()) top = top->parent();
                return kids.indexOf(top) > kids.indexOf(a);
              }
            return false;
          }() &&
          visiblePart(other, other->rect()).intersects(inDock)) {
        cut << name + QStringLiteral(": under ") + Where(*other);
        break;
      }
  };
  for (QWidget* w : all) {
    if (!shown(w)) continue;
    if (auto* box = qobject_cast<QGroupBox*>(w); box && !box->title().isEmpty()) {
      QStyleOptionGroupBox option;
      option.initFrom(box);
      option.text = box->title();
      option.lineWidth = 1;
      option.textAlignment = box->alignment();
      option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
      if (box->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
      if (box->isFlat()) option.features |= QStyleOptionFrame::Flat;
      const QRect label =
          box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
      check(box, box->title(), label);
    } else if (auto* l = qobject_cast<QLabel*>(w);
               l && !l->wordWrap() && l->pixmap().isNull() && !l->text().contains(QLatin1Char('<'))) {
      const int width = l->fontMetrics().horizontalAdvance(Plain(l->text()));
      const int x = l->alignment() & Qt::AlignRight     ? l->contentsRect().right() - width
                    : l->alignment() & Qt::AlignHCenter ? l->contentsRect().center().x() - width / 2
                                                        : l->contentsRect().left();
      check(l, l->text(), QRect(x, l->contentsRect().top(), width, l->contentsRect().height()));
    }
  }
  return cut;
}

class DockTitles : public ProductionMainWindowTest, public ::testing::WithParamInterface<const char*> {};

// At the default size, in each language, each visible dock shows its titles
// and captions whole: none is cut by its widget's edge or covered by another.
TEST_P(DockTitles, NoneIsCutAtTheDefaultSize) {
  QTranslator shipped;
  ASSERT_TRUE(shipped.load(QStringLiteral("translation_") + QLatin1String(GetParam()),
                           QStringLiteral(VEXO_TRANSLATIONS_DIR)));
  QCoreApplication::installTranslator(&shipped);
  struct SRemove {
    QTranslator* t;
    ~SRemove() { QCoreApplication::removeTranslator(t); }
  } remove{&shipped};
  HDRMainWindow& w = buildProduction();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ASSERT_TRUE(shownwork::DropFile(w, photo(320, 200)));
  QApplication::processEvents();
  QStringList cut;
  int docks = 0;
  for (QDockWidget* dock : w.findChildren<QDockWidget*>())
    if (dock->isVisible()) {
      ++docks;
      cut << CutTitles(*dock);
    }
  EXPECT_GT(docks, 1);
  EXPECT_TRUE(cut.isEmpty()) << GetParam() << ": " << cut.size() << " cut titles:\n"
                             << cut.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, DockTitles, ::testing::Values("de_DE", "en_GB", "fr_FR"),
                         [](const auto& info) { return std::string(info.param); });

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedTexts, ::testing::Values("de_DE", "en_GB", "fr_FR"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace mwtest
