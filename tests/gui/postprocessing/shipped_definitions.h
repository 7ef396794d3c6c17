#pragma once
// The operator definitions the program ships, read as the dock reads them.

#include <QFile>
#include <gtest/gtest.h>

#include "postprocessing/pp_definitions.h"

// The file as written, without what the argument tables give.
inline SPPDefinitionFile ShippedFileAsWritten() {
  QFile file(QStringLiteral(":/operators/PPOperators.xml"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return ReadOperatorDefinitions(file.readAll());
}

// The definitions as the dock builds them: the file completed from the
// operators' argument tables.
inline SPPDefinitionFile ShippedFile() {
  SPPDefinitionFile file = ShippedFileAsWritten();
  PPApplyArgumentTables(file);
  return file;
}
