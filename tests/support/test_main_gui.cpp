// Test entry of the GUI suites: a widget application on the offscreen
// platform, a throw-away home folder (settings files of the program never
// reach the real one) and a message handler that turns every style-sheet
// parse warning of Qt into a test failure.
#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

QtMessageHandler g_previousHandler = nullptr;

void FailOnStyleSheetWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.contains(QLatin1String("parse"), Qt::CaseInsensitive) &&
      message.contains(QLatin1String("stylesheet"), Qt::CaseInsensitive)) {
    ADD_FAILURE() << "Qt style-sheet warning: " << message.toStdString();
  }
  if (g_previousHandler) g_previousHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  if (!home.isValid()) {
    std::fprintf(stderr, "cannot create a temporary home folder\n");
    return 2;
  }
  qputenv("HOME", home.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
  qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toLocal8Bit());
  qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/.cache")).toLocal8Bit());

  g_previousHandler = qInstallMessageHandler(FailOnStyleSheetWarning);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
