# Fails when a test source uses a check or wait macro of Qt's test library
# (QVERIFY, QCOMPARE, QTRY_..., QFAIL, QSKIP, QEXPECT_FAIL), or one of the
# check functions behind them (QTest::qVerify, qCompare, qFail, qSkip,
# qExpectFail), called directly or through a helper. The test binaries
# here are GoogleTest programs: such a macro records its failure where
# GoogleTest never looks and returns from the test body, so the test reports
# success and every check after it is skipped. Wait with
# ASSERT_TRUE(QTest::qWaitFor([&] { return condition; }, ms)) instead.
# Comments are not read. Run by the build (see tests/CMakeLists.txt):
#   cmake -DLIST=<file naming one source a line> [-DSTAMP=<file>] -P check_test_macros.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/source_scan.cmake")
file(STRINGS "${LIST}" files)
set(macro "(QTRY_[A-Z0-9_]+|QVERIFY[A-Z0-9_]*|QCOMPARE[A-Z0-9_]*|QFAIL|QSKIP|QEXPECT_FAIL|QTest::q(Verify|Compare|Fail|Skip|ExpectFail))")
set(found "")
foreach(file IN LISTS files)
  file(READ "${file}" text)
  # Most sources name none of them: only those that do are read closely.
  if(NOT text MATCHES "${macro}")
    continue()
  endif()
  vexo_strip_comments(text)
  vexo_report_matches("${file}" "${text}" "(^|[^A-Za-z0-9_:])${macro}[ \t]*(<[^>\n]*>)?[ \t]*\\(" found)
endforeach()
if(found)
  message(FATAL_ERROR "A Qt Test macro in a GoogleTest source: its failure would pass unseen; "
                      "wait with ASSERT_TRUE(QTest::qWaitFor([&] { return condition; }, ms)).${found}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
