// The supported camera window: its list, taken from the installed RAW
// library, keeps the list's form; the page follows the maker filter; the
// page file opens through the URL opener; its row builds it with the
// program's user folder.
#include <QDesktopServices>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>
#include <libraw/libraw.h>

#include <memory>

#include "kit/combobox.h"
#include "support/fresh_tool_services.h"
#include "windows/common/window_views.h"
#include "windows/rawformat/rawformat_window.h"

// Takes the URLs the desktop services would hand to the system.
class CUrlRecorder : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public Q_SLOTS:
  void open(const QUrl& url) { urls << url; }
};

namespace {

// The library's own list without its exact repeats, and its makers.
struct SLibraryList {
  QStringList entries;
  QStringList makers;
  SLibraryList() {
    QSet<QString> seen;
    for (const char* const* p = libraw_cameraList(); *p; ++p) {
      const QString e = QString::fromLatin1(*p);
      if (seen.contains(e)) continue;
      seen.insert(e);
      entries << e;
      const QString maker = HDRRawformatWindow::MakerOf(e);
      if (!makers.contains(maker, Qt::CaseInsensitive)) makers << maker;
    }
  }
};

TEST(SupportedCameraList, HoldsTheLibrarysModelsOnceEachMakerTogether) {
  const SLibraryList library;
  const QStringList& list = SupportedCameraList();
  ASSERT_GT(libraw_cameraCount(), 1000);
  EXPECT_EQ(list.size(), library.entries.size());
  EXPECT_EQ(QSet<QString>(list.begin(), list.end()),
            QSet<QString>(library.entries.begin(), library.entries.end()));
  EXPECT_EQ(list.first(), library.entries.first());
  QStringList closed;  // makers whose run of entries has ended
  QString current;
  for (const QString& e : list) {
    SCOPED_TRACE(e.toStdString());
    // Printable ASCII, the maker word, one blank, the model.
    for (QChar c : e) EXPECT_TRUE(c.unicode() >= 0x20 && c.unicode() < 0x7f);
    const int blank = e.indexOf(QLatin1Char(' '));
    ASSERT_GT(blank, 0);
    EXPECT_FALSE(e.mid(blank + 1).isEmpty());
    const QString maker = e.left(blank).toLower();
    if (maker != current) {
      EXPECT_FALSE(closed.contains(maker)) << "a maker's entries stand together";
      if (!current.isEmpty()) closed << current;
      current = maker;
    }
  }
  EXPECT_EQ(QSet<QString>(list.begin(), list.end()).size(), list.size()) << "no entry twice";
}

class RawformatWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    window = std::make_unique<HDRRawformatWindow>(nullptr, dir.path() + QStringLiteral("/"));
  }
  void TearDown() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  int indexOf(const QString& maker) const { return window->m_pProducerComboBox->findText(maker); }
  QTemporaryDir dir;
  std::unique_ptr<HDRRawformatWindow> window;
  const SLibraryList library;
};

TEST_F(RawformatWindow, TheFilterOffersEveryMakerOnceInOrderOfFirstAppearance) {
  GUI::CComboBox* box = window->m_pProducerComboBox;
  EXPECT_EQ(window->m_lProducers, library.makers);
  ASSERT_EQ(box->count(), library.makers.size() + 2);
  EXPECT_EQ(box->itemText(0), QStringLiteral("alle Hersteller"));
  EXPECT_TRUE(box->itemData(1, Qt::AccessibleDescriptionRole).toString() == QStringLiteral("separator"));
  for (int i = 0; i < library.makers.size(); ++i) EXPECT_EQ(box->itemText(i + 2), library.makers.at(i));
  // Every model is found under exactly its own maker by the page's prefix test.
  for (const QString& e : window->m_lCameras) {
    int owners = 0;
    for (const QString& m : window->m_lProducers) owners += e.startsWith(m, Qt::CaseSensitive) ? 1 : 0;
    EXPECT_EQ(owners, 1) << e.toStdString();
  }
}

TEST_F(RawformatWindow, ThePageListsAllMakersOrTheChosenOneWithTheWholeCountInItsTitle) {
  const QString total = QStringLiteral(" (%1)</b>").arg(library.entries.size());
  window->buildPage();
  const QString all = window->m_sHTML;
  EXPECT_TRUE(all.contains(total));
  EXPECT_FALSE(all.contains(QStringLiteral("Suchfilter")));
  EXPECT_FALSE(all.contains(QStringLiteral("KEY_MODEL_")));
  EXPECT_EQ(all.count(QStringLiteral("<u>")), library.makers.size());
  // One paragraph per model besides the title, the program line and the headings.
  EXPECT_EQ(all.count(QStringLiteral("<p>")) - 2 - library.makers.size(), library.entries.size());

  int canonCount = 0;
  for (const QString& e : library.entries) canonCount += e.startsWith(QStringLiteral("Canon ")) ? 1 : 0;
  ASSERT_GT(canonCount, 100);
  window->m_pProducerComboBox->setCurrentIndex(indexOf(QStringLiteral("Canon")));  // rebuilds the page
  const QString canon = window->m_sHTML;
  EXPECT_TRUE(canon.contains(total));
  EXPECT_TRUE(canon.contains(QStringLiteral("<i>Suchfilter: Canon</i>")));
  EXPECT_EQ(canon.count(QStringLiteral("<u>")), 1);
  EXPECT_TRUE(canon.contains(QStringLiteral("<u>Canon (%1)</u>").arg(canonCount)));
  EXPECT_TRUE(canon.contains(QStringLiteral("<p>EOS 5D</p>")));
  EXPECT_FALSE(canon.contains(QStringLiteral("<p>Canon ")));
  EXPECT_EQ(window->m_pTextBrowser->toPlainText().contains(QStringLiteral("EOS 5D")), true);

  // Every occurrence of the maker word with its blank is cut.
  window->m_pProducerComboBox->setCurrentIndex(indexOf(QStringLiteral("Ricoh")));
  if (library.entries.contains(QStringLiteral("Ricoh GXR Ricoh Lens A16 24-85mm F3.5-5.5"))) {
    EXPECT_TRUE(window->m_sHTML.contains(QStringLiteral("<p>GXR Lens A16 24-85mm F3.5-5.5</p>")));
  }
  EXPECT_FALSE(window->m_sHTML.contains(QStringLiteral("Ricoh Lens")));
}

TEST_F(RawformatWindow, TheBrowserButtonWritesTheFilteredPageAsUtf8AndOpensIt) {
  CUrlRecorder opener;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "open");
  window->m_pProducerComboBox->setCurrentIndex(indexOf(QStringLiteral("Nikon")));
  window->m_pBrowserButton->click();
  QFile file(window->pageFilePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  const QByteArray head = "<meta charset=\"utf-8\"><font face=Arial,Verdana>";
  EXPECT_TRUE(bytes.startsWith(head));
  EXPECT_EQ(QString::fromUtf8(bytes.mid(head.size())), window->m_sHTML + QLatin1Char('\n'));
  EXPECT_TRUE(bytes.contains("Suchfilter: Nikon"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  ASSERT_EQ(opener.urls.size(), 1);
  EXPECT_EQ(opener.urls.first(), QUrl::fromLocalFile(window->pageFilePath()));
}

TEST(RawformatWindowRow, BuildsTheWindowUnderItsIdWithItsPageInTheUserFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.path() + QStringLiteral("/");
  testsupport::CFreshToolServices services(folder);
  SWindowViews views;
  const SToolRow row = RawformatToolRow();
  const SToolWindow built = row.create({nullptr, views, services});
  const std::unique_ptr<QWidget> owned(built.widget);
  auto* window = qobject_cast<HDRRawformatWindow*>(built.widget);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(built.window, window);
  EXPECT_EQ(window->objectName(), QLatin1String(row.id));
  EXPECT_TRUE(window->pageFilePath().startsWith(folder)) << window->pageFilePath().toStdString();
}

}  // namespace

#include "rawformat_window_test.moc"
