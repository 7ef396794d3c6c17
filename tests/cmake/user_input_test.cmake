# The user-input check, end to end: a planted user path that clicks a
# hidden button with click() (it passes, as no input event is sent) and its
# kin must fail the check, each named with its file and line; the driver's
# steps, a settings file's setValue, a record's two-argument SetValue and
# calls named only in comments pass, and so do the driver's own sources.
#   cmake -DVEXO_SOURCE_DIR=<repo> -DWORK_DIR=<dir> -P user_input_test.cmake

cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
set(script ${VEXO_SOURCE_DIR}/cmake/check_user_input.cmake)

file(WRITE ${WORK_DIR}/planted_path.cpp "#include \"program/user_driver.h\"

void Drive(HDRMainWindow& w, CUser& user, int) {
  window->m_pHiddenButton->click();
  action->trigger();
  box.setChecked(true);
  slider->setValue(std::max(a, b));
  group->toggle();
  button->animateClick();
  QTest::mouseClick(button, Qt::LeftButton);
  QTest::keyClicks(edit, QStringLiteral(\"2\"));
  combo->setCurrentIndex(2);
  kitBox->SetChecked(true, false);
  spin->setFocus(Qt::TabFocusReason);
  QApplication::sendEvent(view, &wheel);
  QMetaObject::invokeMethod(&w, \"sequencePlayer\");
  emit w.finished();
}
")
file(WRITE ${WORK_DIR}/sound_path.cpp "#include \"program/user_driver.h\"

/* Not window->m_pHiddenButton->click() nor
   QTest::mouseClick(button, Qt::LeftButton): */
void Drive(HDRMainWindow& w, CUser& user, int) {
  // button->click() would pass where no user gets through.
  Click(window->m_pShownButton);
  Key(edit, Qt::Key_Return);
  ClickMenu(w, \"exitAct\");
  QObject::connect(button, &QPushButton::clicked, [] {});
  Check(box->isChecked(), QStringLiteral(\"checked\"));
  settings.setValue(QStringLiteral(\"gamma/view\"), true);
  profile.Data.Values.SetValue(SRawModuleData::eWHITEBALANCE_TEMPERATURE, 0.5f);
  const CPastTheScreen unseen(window->m_pHiddenButton);
  Click(window->m_pHiddenButton);
}
")
# The driver builds the steps on Qt Test's input: its sources are not read.
file(WRITE ${WORK_DIR}/user_input.cpp "bool Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); return true; }\n")

include(${CMAKE_CURRENT_LIST_DIR}/source_check_runner.cmake)

run_check(sound sound_path.cpp user_input.cpp)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the sound sources failed the check:\n${out}")
endif()
run_check(planted sound_path.cpp planted_path.cpp user_input.cpp)
if(rc EQUAL 0)
  message(FATAL_ERROR "the planted click() passed the check")
endif()
foreach(expected "planted_path.cpp:4: click(" "planted_path.cpp:5: trigger(" "planted_path.cpp:6: setChecked("
                 "planted_path.cpp:7: setValue(std::max(a, b))" "planted_path.cpp:8: toggle("
                 "planted_path.cpp:9: animateClick(" "planted_path.cpp:10: QTest::mouseClick"
                 "planted_path.cpp:11: QTest::keyClicks" "planted_path.cpp:12: setCurrentIndex("
                 "planted_path.cpp:13: SetChecked(" "planted_path.cpp:14: setFocus("
                 "planted_path.cpp:15: QApplication::sendEvent" "planted_path.cpp:16: QMetaObject::invokeMethod"
                 "planted_path.cpp:17: emit")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check's message does not name \"${expected}\":\n${out}")
  endif()
endforeach()
if(out MATCHES "sound_path|user_input.cpp")
  message(FATAL_ERROR "the check named a sound source:\n${out}")
endif()
message(STATUS "the planted calls fail the check:\n${out}")
