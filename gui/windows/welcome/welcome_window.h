#pragma once
// The welcome window: the welcome page in a read-only browser and the
// "always show" switch, kept as "ShowAlways" in welcome.ini of the user folder.

#include "windows/common/child_window.h"

class QCheckBox;
class QPushButton;
class QTextBrowser;

class HDRWelcomeWindow : public IWelcomeWindow {
  Q_OBJECT

 public:
  // settingsFolder ends in "/" and holds welcome.ini.
  HDRWelcomeWindow(const QString& pageText, const QString& settingsFolder, QWidget* parent);
  ~HDRWelcomeWindow() override;

  void resetShowAlways() override;
  bool isShowAlwaysChecked() const override;
  void loadSettings();
  QString settingsFile() const;

  QCheckBox* m_pShowAlwaysCheckBox = nullptr;
  QPushButton* m_pCloseButton = nullptr;
  QTextBrowser* m_pTextBrowser = nullptr;

 public Q_SLOTS:
  void showAlwaysClicked();
  void confirmClicked();
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QString m_strSettingsFolder;
};
