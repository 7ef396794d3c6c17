// Test entry shared by every suite: a core application object, so that the
// global thread pool and Qt's file and settings classes behave as in the program,
// and the engine state put back after every test and every suite.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "support/engine_state_guard.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  InstallEngineStateListener();
  return RUN_ALL_TESTS();
}
