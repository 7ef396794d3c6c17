// A batch into a folder that takes no files: Start is refused at once, the
// refusal names the folder and says why, and nothing is rendered or written.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "kit/combobox.h"
#include "mainwindow/main_window.h"
#include "program/batch_steps.h"
#include "program/user_driver.h"
#include "windows/batch/batch_window.h"

namespace {

using namespace userpath;

QString g_strTarget;

void AllowRemovingTheTarget() {
  if (::geteuid() == 0) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), g_strTarget});
  ::chmod(QFile::encodeName(g_strTarget).constData(), 0755);
}

QStringList Arguments(int) {
  const QString photos = Work(QStringLiteral("photos"));
  g_strTarget = Work(QStringLiteral("locked"));
  QDir().mkpath(photos);
  QDir().mkpath(g_strTarget);
  for (int i = 1; i <= 3; ++i) {
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(qRgb(60 * i, 120, 200 - 40 * i));
    Check(image.save(photos + QStringLiteral("/IMG_%1.jpg").arg(i), "JPG", 90), QStringLiteral("a photo"));
  }
  // Read-only for root too (immutable).
  ::chmod(QFile::encodeName(g_strTarget).constData(), 0555);
  if (::geteuid() == 0) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), g_strTarget});
  std::atexit(&AllowRemovingTheTarget);
  Check(!QDir(g_strTarget).mkdir(QStringLiteral("probe")), QStringLiteral("the target takes folders"));
  return {};
}

void Drive(HDRMainWindow& w, CUser& user, int) {
  bool refused = false;
  user.expect(QStringLiteral("first-start information"), &ClickFirstButton);
  user.expect(QStringLiteral("batch window"), [&](QWidget* modal) {
    HDRBatchWindow* bw = BatchWindowShown(modal);
    if (!bw) return;
    TypeInto(bw->m_pSourcePathLineEdit, Work(QStringLiteral("photos")));
    Shot(QStringLiteral("source_typed"));
    if (WaitFor([&] { return !bw->m_bLoading && bw->m_bPreviewsDone && !bw->m_pSeriesWidgets.empty(); },
                QStringLiteral("the photos are listed"), 60000)) {
      TypeInto(bw->m_pTargetPathLineEdit, g_strTarget);
      Shot(QStringLiteral("target_typed"));
      // The refusal comes inside the batch window's own loop: a watch answers it.
      AnswerModalWhenShown([&](QWidget* box) {
        if (box == bw) return false;
        auto* message = qobject_cast<QMessageBox*>(box);
        WaitShown(box);
        Shot(QStringLiteral("refused"));
        const QString expected =
            QCoreApplication::translate("FolderAccess", "Der Ordner %1 ist schreibgeschützt.").arg(g_strTarget);
        Check(message && message->text() == expected, QStringLiteral("the refusal reads \"%1\", not \"%2\"")
                                                          .arg(message ? message->text() : QString(), expected));
        // Refused before the first render: no run, no progress.
        Check(!bw->runActive() && !bw->m_pProcessThread, QStringLiteral("the run started"));
        refused = true;
        ClickFirstButton(box);
        return true;
      });
      Click(bw->m_pStartButton);
      WaitFor([&] { return refused; }, QStringLiteral("Start is refused"), 30000);
      // A fixed wait: the check below is that no run starts in it.
      QTest::qWait(500);
      Check(!bw->runActive() && bw->m_pStartButton->isEnabled(),
            QStringLiteral("the window does not take Start again"));
    }
    Click(bw->m_pCancelButton);
  });
  ClickMenu(w, "batchProcessingAct");
  user.checkDone(QStringLiteral("Extras › Stapelverarbeitung into a read-only folder"));
  Check(QDir(g_strTarget).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringLiteral("something was written into the read-only folder"));
}

// CTest: Program.ABatchIntoAReadOnlyFolderIsRefusedBeforeItRenders batch_read_only
VEXO_USER_PATH({QStringLiteral("batch_read_only"), &Arguments, &Drive, nullptr});

}  // namespace
