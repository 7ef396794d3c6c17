#pragma once
// The engine keeps its switches in process-wide cells (log switch, thread
// count, calculation mode and memory limits, panorama and preview flags, the
// operator defaults, the alignment settings, the drivers registered with the
// name dispatcher, which model slots hold a network). Every test binary runs its tests
// in one process when asked to (`--gtest_shuffle`), so a test that changes a
// cell must not leave it to the next one.
//
// CEngineStateGuard snapshots the cells when it is built and puts back every
// cell that changed when it goes. The test mains install an
// EngineStateListener that holds one guard per test and one per suite, so
// every test (its fixture's SetUp and TearDown included) and every suite's
// SetUpTestSuite start from the state the previous one found. A fixture that
// must restore state at a point of its own (before its TearDown checks
// something, or around one step) holds a guard itself.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class CEngineStateGuard {
 public:
  CEngineStateGuard();
  ~CEngineStateGuard();
  CEngineStateGuard(const CEngineStateGuard&) = delete;
  CEngineStateGuard& operator=(const CEngineStateGuard&) = delete;

  // Puts back every changed cell now (the destructor does it again).
  void restore() const;

 private:
  struct SSnapshot;
  std::unique_ptr<SSnapshot> m_pSnapshot;
};

// Restores the engine state after every test and after every suite.
class EngineStateListener : public ::testing::EmptyTestEventListener {
 public:
  void OnTestSuiteStart(const ::testing::TestSuite&) override;
  void OnTestSuiteEnd(const ::testing::TestSuite&) override;
  void OnTestStart(const ::testing::TestInfo&) override;
  void OnTestEnd(const ::testing::TestInfo&) override;

 private:
  std::vector<std::unique_ptr<CEngineStateGuard>> m_guards;  // suite, then test
};

// Appends the listener to the binary's listeners (the test mains call it).
void InstallEngineStateListener();
