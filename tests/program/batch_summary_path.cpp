// After a batch run the window says what the run did: Tools › batch
// processing on a folder of three photos and a text file named ".jpg", a
// target typed, start; once the run ends the window shows, in view, how many
// results were written, how many failed and how many were left out, with the
// file left out named. It stays while the next run is prepared and goes when
// that run starts or the window closes. The next run has a photo whose name
// is as long as a file name can be, and its result's name is taken in the
// target: the result's next free name is longer than the file system
// allows, so that result fails and the summary counts it and names it first,
// before the three text files of that folder it left out.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "mainwindow/main_window.h"
#include "program/batch_steps.h"
#include "program/user_driver.h"
#include "windows/batch/batch_window.h"

namespace {

using namespace userpath;

QStringList Results(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

// A photo's title of 251 characters: with a four-character ending, its name
// is 255, the most a file name holds.
QString LongTitle() { return QString(251, QLatin1Char('x')); }

void WritePhotos(const QString& folder, int count) {
  QDir().mkpath(folder);
  for (int i = 1; i <= count; ++i) {
    QImage image(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 320; ++x) image.setPixel(x, y, qRgb((x + 40 * i) % 256, y, 120 + 30 * i));
    Check(image.save(folder + QStringLiteral("/IMG_%1.jpg").arg(i), "JPG", 90),
          QStringLiteral("a photo not written"));
  }
}

QStringList SummaryArguments(int) {
  const QString in = Work(QStringLiteral("photos"));
  WritePhotos(in, 3);
  WritePhotos(Work(QStringLiteral("photos2")), 2);
  Check(QFile::copy(in + QStringLiteral("/IMG_1.jpg"),
                    Work(QStringLiteral("photos2/")) + LongTitle() + QStringLiteral(".jpg")),
        QStringLiteral("the photo with the longest name not written"));
  QDir().mkpath(Work(QStringLiteral("results2")));
  for (const char* text : {"photos/notes.jpg", "photos2/a_list.jpg", "photos2/b_letter.jpg", "photos2/c_poem.jpg"})
    WriteTextAsPhoto(QLatin1String(text));
  QDir().mkpath(Work(QStringLiteral("results")));
  return {};
}

void RunAndRead(HDRMainWindow& w, CUser& user, int) {
  if (!WaitShown(&w, QStringLiteral("the main window"))) return;
  const QString in = Work(QStringLiteral("photos")), out = Work(QStringLiteral("results"));
  const QString in2 = Work(QStringLiteral("photos2")), out2 = Work(QStringLiteral("results2"));
  QPointer<HDRBatchWindow> window;
  user.expect(QStringLiteral("first-start information"), &ClickFirstButton);
  user.expect(QStringLiteral("batch window"), [&](QWidget* modal) {
    HDRBatchWindow* bw = BatchWindowShown(modal);
    if (!bw) return;
    window = bw;
    QLabel* summary = bw->findChild<QLabel*>(QStringLiteral("m_pSummaryLabel"));
    Check(!summary || !summary->isVisible(), QStringLiteral("a summary shows before any run"));
    TypeInto(bw->m_pSourcePathLineEdit, in);
    if (!WaitFor([&] { return !bw->m_bLoading && bw->m_bPreviewsDone && bw->m_pSeriesWidgets.size() == 3; },
                 QStringLiteral("the folder's three photos are listed"), 120000)) {
      bw->close();
      return;
    }
    TypeInto(bw->m_pTargetPathLineEdit, out);
    Click(bw->m_pStartButton);
    if (!WaitFor([&] { return !bw->runActive() && Results(out).size() == 3; },
                 QStringLiteral("the run writes three results"), 240000)) {
      bw->close();
      return;
    }
    // What the run did stays in view.
    if (!WaitFor(
            [&] { return summary && summary->isVisible() && ReachProblem(summary, EInput::eMove, {}).isEmpty(); },
            QStringLiteral("the run's summary is in view"), 10000)) {
      Click(bw->m_pCancelButton);
      return;
    }
    Shot(QStringLiteral("summary"));
    const QString text = summary->text();
    Check(text.contains(QStringLiteral("3 written")) && text.contains(QStringLiteral("0 failed")) &&
              text.contains(QStringLiteral("1 left out")),
          QStringLiteral("the summary does not count the run: ") + text);
    Check(text.contains(QStringLiteral("notes.jpg")),
          QStringLiteral("the summary does not name the file left out: ") + text);

    // The long-named photo's result name taken in the second target, with
    // the ending the first run's results have.
    const QString ending = QFileInfo(Results(out).value(0)).completeSuffix();
    QFile taken(out2 + QLatin1Char('/') + LongTitle() + QLatin1Char('.') + ending);
    Check(ending.size() == 3 && taken.open(QIODevice::WriteOnly),
          QStringLiteral("the long result name could not be taken: .") + ending);
    taken.close();

    // It stays while the next run is prepared, goes as that run starts, and
    // then tells that run.
    TypeInto(bw->m_pSourcePathLineEdit, in2);
    if (!WaitFor([&] { return !bw->m_bLoading && bw->m_bPreviewsDone && bw->m_pSeriesWidgets.size() == 3; },
                 QStringLiteral("the second folder's three photos are listed"), 120000)) {
      bw->close();
      return;
    }
    Check(summary->isVisible() && summary->text() == text,
          QStringLiteral("the summary went before the next run started: ") + summary->text());
    TypeInto(bw->m_pTargetPathLineEdit, out2);
    // The failed result holds the run's report on the screen until the user
    // continues.
    CProgressReportWatch report;
    Click(bw->m_pStartButton);
    Check(!summary->isVisible(), QStringLiteral("the last run's summary stays as the next run starts"));
    if (!WaitFor([&] { return !bw->runActive() && Results(out2).size() == 3; },
                 QStringLiteral("the second run writes two results beside the taken name"), 240000)) {
      bw->close();
      return;
    }
    if (!WaitFor([&] { return summary->isVisible(); }, QStringLiteral("the second run's summary is in view"),
                 10000)) {
      Click(bw->m_pCancelButton);
      return;
    }
    Check(summary->text().contains(QStringLiteral("2 written")) &&
              summary->text().contains(QStringLiteral("1 failed")) &&
              summary->text().contains(QStringLiteral("3 left out")),
          QStringLiteral("the summary does not tell the second run: ") + summary->text());
    Check(report.continued(), QStringLiteral("the failed result's report was not shown"));
    // The failed write comes first, in view; the files left out, which the
    // window listed before Start, after it.
    const QStringList lines = summary->text().split(QLatin1Char('\n'));
    Check(lines.value(1).contains(LongTitle().left(40)),
          QStringLiteral("the summary does not name the result that failed first: ") + summary->text());
    Check(lines.value(2).contains(QStringLiteral("a_list.jpg")) ||
              lines.value(2).contains(QStringLiteral("b_letter.jpg")) ||
              lines.value(2).contains(QStringLiteral("c_poem.jpg")),
          QStringLiteral("the summary does not name the files left out after the failure: ") + summary->text());
    Shot(QStringLiteral("second_summary"));
    Click(bw->m_pCancelButton);
  });
  ClickMenu(w, "batchProcessingAct");
  user.checkDone(QStringLiteral("Tools › batch processing"));
  QLabel* summary = window ? window->findChild<QLabel*>(QStringLiteral("m_pSummaryLabel")) : nullptr;
  Check(summary && summary->isHidden(), QStringLiteral("the summary outlives the window"));
}

// CTest: Program.ABatchRunsSummaryStaysInViewUntilTheNextRunOrTheWindowCloses batch_summary
VEXO_USER_PATH({QStringLiteral("batch_summary"), &SummaryArguments, &RunAndRead, nullptr});

}  // namespace
