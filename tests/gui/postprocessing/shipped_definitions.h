#pragma once
// The operator definitions the program ships, read as the dock reads them.

#include <QFile>
#include <gtest/gtest.h>

#include "postprocessing/pp_definitions.h"

inline SPPDefinitionFile ShippedFile() {
  QFile file(QStringLiteral(":/operators/PPOperators.xml"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return ReadOperatorDefinitions(file.readAll());
}
