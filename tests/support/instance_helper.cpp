// A stand-in first instance for the start-up tests: takes the single-instance
// lock of the user folder given as its argument, prints "first" or
// "running", and prints every argument list a second start hands it (the
// count, then one argument per line) until it is killed.
#include <QCoreApplication>

#include <cstdio>

#include "instance/hdr_application.h"
#include "instance/single_instance.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) return 2;
  CSingleInstance instance(SingleInstanceKey(), QString::fromLocal8Bit(argv[1]));
  std::printf("%s\n", instance.isRunning() ? "running" : "first");
  std::fflush(stdout);
  if (instance.isRunning()) return 0;
  QObject::connect(&instance, &CSingleInstance::argumentsAvailable, [](const QStringList& arguments) {
    std::printf("ARGS %d\n", int(arguments.size()));
    for (const QString& a : arguments) std::printf("%s\n", a.toUtf8().constData());
    std::fflush(stdout);
  });
  return QCoreApplication::exec();
}
