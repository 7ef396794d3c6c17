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

// How many operator elements the shipped file holds, counted in its text.
inline int ShippedOperatorElements() {
  QFile file(QStringLiteral(":/operators/PPOperators.xml"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return int(file.readAll().count("<operator "));
}

// How many of the shipped definitions the dock loads.
inline int ShippedLoadableOperators() {
  int n = 0;
  for (const SPPOperatorDefinition& op : ShippedFile().operators) n += op.bLoadable ? 1 : 0;
  return n;
}

// How many of them the dock lists with the post-processing operators: all
// but the tone mapping ones, which have a list of their own.
inline int ShippedPostProcessOperators() {
  int n = 0;
  for (const SPPOperatorDefinition& op : ShippedFile().operators)
    n += op.bLoadable && op.strType != QLatin1String("tonemapping") ? 1 : 0;
  return n;
}
