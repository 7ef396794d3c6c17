# The Qt Test macro check, end to end: a planted GoogleTest source whose wait
# times out (GoogleTest alone reports it passed) must fail the check with its
# file, line and macro; the same source waiting with QTest::qWaitFor, and
# macros named only in comments or as part of another name, pass.
#   cmake -DVEXO_SOURCE_DIR=<repo> -DWORK_DIR=<dir> -P test_macros_test.cmake

cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
set(script ${VEXO_SOURCE_DIR}/cmake/check_test_macros.cmake)

file(WRITE ${WORK_DIR}/planted_test.cpp "#include <QTest>
#include <gtest/gtest.h>

TEST(Planted, AWaitThatTimesOut) {
  QTRY_VERIFY_WITH_TIMEOUT(false, 200);
  EXPECT_TRUE(false);
}
")
file(WRITE ${WORK_DIR}/sound_test.cpp "#include <QTest>
#include <gtest/gtest.h>

/* Not QVERIFY(done) nor
   QTRY_COMPARE(a, b): */
#define MY_QVERIFY(x) EXPECT_TRUE(x)
TEST(Sound, AWaitGoogleTestSees) {
  // QCOMPARE(1, 1) would pass unseen.
  ASSERT_TRUE(QTest::qWaitFor([] { return false; }, 200));
  MY_QVERIFY(true);
}
")
file(WRITE ${WORK_DIR}/more_test.h "inline void Check() {
  QVERIFY2(false, \"x\");
  QCOMPARE (1, 2);
}
// A helper of the tests' own around the functions behind the macros.
inline bool Same(int a, int b) {
  return QTest::qCompare(a, b, \"a\", \"b\", __FILE__, __LINE__);
}
inline bool Holds(bool c) { return QTest::qVerify(c, \"c\", \"\", __FILE__, __LINE__); }
inline bool Near(double a, double b) { return QTest::qCompare<double>(a, b, \"a\", \"b\", __FILE__, __LINE__); }
")

include(${CMAKE_CURRENT_LIST_DIR}/source_check_runner.cmake)

run_check(sound sound_test.cpp)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the sound source failed the check:\n${out}")
endif()
run_check(planted sound_test.cpp planted_test.cpp more_test.h)
if(rc EQUAL 0)
  message(FATAL_ERROR "the planted QTRY_VERIFY_WITH_TIMEOUT passed the check")
endif()
foreach(expected "planted_test.cpp:5: QTRY_VERIFY_WITH_TIMEOUT" "more_test.h:2: QVERIFY2" "more_test.h:3: QCOMPARE"
                 "more_test.h:7: QTest::qCompare" "more_test.h:9: QTest::qVerify" "more_test.h:10: QTest::qCompare")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check's message does not name \"${expected}\":\n${out}")
  endif()
endforeach()
if(out MATCHES "sound_test")
  message(FATAL_ERROR "the check named the sound source:\n${out}")
endif()
message(STATUS "the planted macros fail the check:\n${out}")
