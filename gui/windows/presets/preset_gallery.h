#pragma once
// The desktop's web browser as the presets gallery reaches it, behind an
// interface that tests replace.

#include <QUrl>

class IUrlOpener {
 public:
  virtual ~IUrlOpener();
  virtual bool openUrl(const QUrl& url) = 0;
};

// QDesktopServices::openUrl.
class CDesktopUrlOpener : public IUrlOpener {
 public:
  bool openUrl(const QUrl& url) override;
};
