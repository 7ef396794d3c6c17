#pragma once
// IControllerHost: what every controller of the main window asks of it
// alike: the parent of its boxes and dialogs, the user folder, the progress
// window, the filter-mode refusal, the boxes and the use counters. The
// window implements it once for all of them; a test fakes it once.

#include <QString>

class QWidget;
class IProgressLink;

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
