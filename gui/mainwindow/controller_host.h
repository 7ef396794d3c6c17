#pragma once
// IControllerHost: what every controller of the workspace asks alike: the
// parent of its boxes and dialogs, the user folder, the progress window, the
// filter-mode refusal, the boxes and the use counters. CControllerHost is
// the workspace's, over the main window, its progress link and its usage
// counters; a test fakes the interface once.

#include <QString>

#include <functional>

#include "mainwindow/late_peer.h"

class QWidget;
class IProgressLink;
class IUsageStatistic;

class IControllerHost {
 public:
  virtual ~IControllerHost() = default;
  virtual QWidget* dialogParent() = 0;
  // The user folder ("~/Vexo/", with the closing slash).
  virtual QString userFolder() const = 0;
  virtual IProgressLink& progress() = 0;
  virtual bool filterMode() const = 0;
  // In filter mode: shows the refusal box of this kind and answers true.
  virtual bool refuseInFilterMode(int kind) = 0;
  virtual void inform(const QString& title, const QString& text, const QString& button) = 0;
  virtual bool ask(const QString& title, const QString& text, bool acceptDefault) = 0;
  virtual void reportError(const QString& title, const QString& text) = 0;
  virtual void countUse(const QString& counter, int value) = 0;
};

class CControllerHost : public IControllerHost {
 public:
  CControllerHost(QWidget& parent, const QString& userFolder, IProgressLink& progress);
  // Whether the open work came from a filter plug-in: the work session's
  // answer, built after the host.
  void connectFilterMode(const std::function<bool()>& filterMode) { m_filterMode.connect(filterMode); }
  QWidget* dialogParent() override { return &m_parent; }
  QString userFolder() const override { return m_sUserFolder; }
  IProgressLink& progress() override { return m_progress; }
  bool filterMode() const override { return (*m_filterMode)(); }
  bool refuseInFilterMode(int kind) override;
  void inform(const QString& title, const QString& text, const QString& button) override;
  bool ask(const QString& title, const QString& text, bool acceptDefault) override;
  void reportError(const QString& title, const QString& text) override;
  void countUse(const QString& counter, int value) override;
  // The usage counters, once the start created them (null: nothing is counted).
  void setStatistic(IUsageStatistic* statistic) { m_pStatistic = statistic; }
  bool counting() const { return m_pStatistic != nullptr; }
  // The filter mode's refusal box of this kind (0..5).
  void showFilterModeMessage(int kind);

 private:
  QWidget& m_parent;
  QString m_sUserFolder;
  IProgressLink& m_progress;
  CLatePeers<std::function<bool()>> m_filterMode{"controller host"};
  IUsageStatistic* m_pStatistic = nullptr;
};
