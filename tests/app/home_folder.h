#pragma once
// A private home folder for the length of a test: the program's user and
// family folders lie below it.
#include <QByteArray>
#include <QTemporaryDir>

class CTemporaryHome {
 public:
  CTemporaryHome() : m_saved(qgetenv("HOME")) { qputenv("HOME", dir.path().toLocal8Bit()); }
  ~CTemporaryHome() { qputenv("HOME", m_saved); }
  CTemporaryHome(const CTemporaryHome&) = delete;
  CTemporaryHome& operator=(const CTemporaryHome&) = delete;
  QString path() const { return dir.path(); }

  QTemporaryDir dir;

 private:
  QByteArray m_saved;
};
