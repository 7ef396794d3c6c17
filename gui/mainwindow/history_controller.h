#pragma once
// The main window's history: an entry for every loaded image set and every
// saved project in the user folder's "History/" with its preview, the
// clean-ups that follow each entry, the lists the history view shows, and
// reopening the entry the user picks. What it needs of the window goes
// through IHistoryHost.

#include <QString>
#include <QStringList>

#include <cstdint>

class IControllerHost;
class IHistoryView;
class IProgressLink;
struct SResultSaveRequest;
class ISeriesLink;
class CProjectController;
struct SAppServices;
namespace GUI {
struct SGuiServices;
}

class IHistoryHost {
 public:
  virtual ~IHistoryHost() = default;
  // The open series (null without one) and the picture shown (RGB48, borrowed).
  virtual ISeriesLink* series() const = 0;
  virtual const uint16_t* currentImage(int* width, int* height) const = 0;
  // A save of `path` as the window stands (file-format options and the rest).
  virtual SResultSaveRequest resultSaveRequest(const QString& path) const = 0;
  // The history view (null when it is not built).
  virtual IHistoryView* historyView() const = 0;
  // The tile previews of the post-processing stage.
  virtual void pausePreviews() = 0;
  virtual void resumePreviews() = 0;
  // Opens the images as a new series.
  virtual void openImages(const QStringList& paths) = 0;
};

// What the opening asks of the history: the loaded images recorded.
class IHistoryRecord {
 public:
  virtual ~IHistoryRecord() = default;
  // Records the loaded images (false) or the saved project (true).
  virtual void addEntry(bool isProject) = 0;
};

class CHistoryController : public IHistoryRecord {
 public:
  CHistoryController(SAppServices& app, const GUI::SGuiServices& gui, IControllerHost& common, IHistoryHost& host,
                     CProjectController& project);

  QString historyFolder() const;
  // Records the loaded images (false) or the saved project (true), unless
  // batch mode runs or the history switch is off.
  void addEntry(bool isProject) override;
  // Keeps the newest of the entries equal to entry n; removes invalid entries
  // and the files no entry names.
  void removeDuplicates(int n);
  void cleanup();
  void createLists(QStringList* projectList, QStringList* imageList, bool wantProjectEntries,
                   bool wantImageEntries, bool withProgress);
  // Shows the history view and reopens the entry chosen there.
  void show();
  // Reopens the entry's images or project without recording a new entry.
  void openEntry(const QString& entryFile);

 private:
  SAppServices& m_app;
  const GUI::SGuiServices& m_gui;
  IControllerHost& m_common;
  IHistoryHost& m_host;
  CProjectController& m_project;
};
