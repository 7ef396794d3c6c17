#pragma once
// CWindowSettings: the workspace's side of IWindowSettings: the program's
// settings store and the options window, the dialogs' memory (the last
// folder and filter, in "lastsaveformat.ini", "lastfilefilter.ini" and
// "lastvideofilefilter.ini" of the user folder), the open dialogs' filters,
// and the small file dialogs other windows ask for.

#include <QString>
#include <QStringList>

#include "mainwindow/main_window_shell.h"

class COptionsStore;
class IHomepageLink;
class IOpenWork;
class QWidget;
struct SWindowViews;

class CWindowSettings : public IWindowSettings {
 public:
  CWindowSettings(QWidget& parent, const QString& userFolder, const QString& homeFolder, COptionsStore& settings,
                  const SWindowViews& views, const IOpenWork& work, const IHomepageLink& homepage);

  // IWindowSettings
  IOptionsWindow* optionsWindow() const override;
  SOptionsValues settings() const override;
  QString lastDialogPath(const QString& key) const override;
  void rememberDialogPath(const QString& path, const QString& key, bool isFile) override;
  QString openFilter(bool video) const override { return video ? m_sVideoFileFilter : m_sImageFileFilter; }
  QString lastFileFilter(bool video) const override;
  void rememberFileFilter(const QString& filter, bool video) override;
  QString homeFolder() const override { return m_sHomeFolder; }
  QString homepage() const override;

  COptionsStore& store() { return m_settings; }
  // The open state of the collapsible sections ("collapsibles.ini"; open
  // when none is kept; an empty key is never kept).
  void saveCollapsibleState(const QString& key, bool opened);
  bool loadCollapsibleState(const QString& key) const;
  bool hasCollapsibleState(const QString& key) const;
  QString projectFileFilter() const { return m_sProjectFileFilter; }

  // The image dialogs (the folder of a hand-over, of the options, or the
  // last one), each empty when cancelled.
  QString selectImageFile();
  QString selectCalibrationFrameFile(const QString& caption);
  // `startFolder` takes the folder the dialog started in.
  QString selectMaskImageFile(QString& startFolder, bool remember);
  // The prompt's open dialog picks one file at a time.
  QStringList selectImageFiles();
  QString selectCurveFileToLoad();
  QString selectCurveFileToSave();
  // The texture database file to write or to read.
  QString selectTextureDatabaseSaveFile();
  QString selectTextureDatabaseLoadFile();

 private:
  QString textureDatabaseFolder() const;

  QWidget& m_parent;
  QString m_sUserFolder, m_sHomeFolder;
  COptionsStore& m_settings;
  const SWindowViews& m_views;
  const IOpenWork& m_work;
  const IHomepageLink& m_homepage;
  QString m_sVideoFileFilter, m_sImageFileFilter, m_sProjectFileFilter;
};
