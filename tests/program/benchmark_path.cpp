// Extras › "Benchmark" on the program as shipped: the run shows a moving
// picture under the speedometer, takes its full 25 seconds, and then the
// report holds the five steps, the score and the stars; the exit button
// closes the window.
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

#include "kit/combobox.h"
#include "mainwindow/main_window.h"
#include "program/user_driver.h"
#include "windows/benchmark/benchmark_window.h"

namespace {

using namespace userpath;

void Drive(HDRMainWindow& w, CUser& user, int) {
  QElapsedTimer clock;
  user.expect(QStringLiteral("the benchmark window"), [&clock](QWidget* modal) {
    auto* window = qobject_cast<HDRBenchmarkWindow*>(modal);
    if (!Check(window != nullptr, QStringLiteral("the benchmark window expected, got ") +
                                      QLatin1String(modal->metaObject()->className()))) {
      modal->close();
      return;
    }
    // Every text on the window is translated.
    Check(window->windowTitle() != QLatin1String("Benchmark Window Title") && !window->windowTitle().isEmpty(),
          QStringLiteral("the window title is a key: ") + window->windowTitle());
    Check(window->m_pExitButton->text() != QLatin1String("Benchmark Exit"),
          QStringLiteral("the exit button shows its key"));
    Check(!window->m_pTextSizeComboBox->itemText(0).startsWith(QLatin1String("textgröße")),
          QStringLiteral("the text-size list shows its keys"));

    // Fixed waits: the check below is that the picture moves between them.
    QTest::qWait(1000);
    const QImage first = window->m_pImageLabel->grab().toImage();
    QTest::qWait(1500);
    const QImage second = window->m_pImageLabel->grab().toImage();
    Check(!first.isNull() && first != second, QStringLiteral("the picture does not move"));
    // The speedometer sits in the top-left corner over the picture.
    Check(first.pixel(35, 35) != first.pixel(200, 200), QStringLiteral("no speedometer"));
    Shot(QStringLiteral("running"));
    Check(window->reportHtml().contains(QStringLiteral("#4f0f0f")), QStringLiteral("no step is highlighted"));

    WaitFor([window] { return window->isFinished(); }, QStringLiteral("the run ends"), 90000);
    const qint64 ran = clock.elapsed();
    Check(ran >= 24000, QStringLiteral("the run took only %1 ms").arg(ran));
    QTest::qWait(300);
    const QString report = window->m_pReportBrowser->toPlainText();
    for (const char* step : {"Strukturbeleuchtung", "Geometrie", "Details extrahieren", "Farbtöne", "Skizze"})
      Check(report.contains(QCoreApplication::translate("Benchmark", step)),
            QStringLiteral("the report lacks the step ") + QString::fromUtf8(step));
    const QString unit = QCoreApplication::translate("Statistic", "Megapixel/Sekunde");
    const QRegularExpression rate(QStringLiteral("(-?\\d+\\.\\d\\d) ") + QRegularExpression::escape(unit));
    int rates = 0;
    for (auto it = rate.globalMatch(report); it.hasNext();) {
      const double r = it.next().captured(1).toDouble();
      Check(r > 0.0, QStringLiteral("a step rates %1").arg(r));
      ++rates;
    }
    Check(rates == 5, QStringLiteral("the report lacks a rate: ") + report);
    Check(report.contains(QStringLiteral("/5)")), QStringLiteral("the report has no rating"));
    Check(window->reportHtml().count(QStringLiteral("<img ")) == 5, QStringLiteral("the report shows no stars"));
    Shot(QStringLiteral("result"));
    const QImage late = window->m_pImageLabel->grab().toImage();
    // A fixed wait: the check below is that the picture moves on in it.
    QTest::qWait(500);
    Check(late != window->m_pImageLabel->grab().toImage(), QStringLiteral("the picture stops after the run"));
    Click(window->m_pExitButton);
  });
  clock.start();
  ClickMenu(w, "benchmarkAct");
  WaitFor([&user] { return user.done(); }, QStringLiteral("the benchmark window opens"), 120000);
  WaitFor([] { return VisibleTopLevel("HDRBenchmarkWindow") == nullptr; }, QStringLiteral("the window closes"));
  Shot(QStringLiteral("closed"));
}

// CTest: Program.BenchmarkRatesTheComputerInTwentyFiveSeconds benchmark TIMEOUT 300
VEXO_USER_PATH({QStringLiteral("benchmark"), nullptr, &Drive, nullptr});

}  // namespace
