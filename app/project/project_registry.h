#pragma once
// Every object whose state belongs in a project implements IProject and is
// registered from its construction to its destruction; the project writer
// and reader let every registered object write or read its own section, in
// registration order.

#include <QString>

#include <vector>

class QSettings;

class IProject {
 public:
  IProject();
  virtual ~IProject();
  IProject(const IProject&) = delete;
  IProject& operator=(const IProject&) = delete;

  // Writes the object's keys into the settings and its side files into the
  // data folder (no trailing separator); LoadProject reads them back.
  virtual void SaveProject(QSettings& settings, const QString& dataFolder) = 0;
  virtual void LoadProject(QSettings& settings, const QString& dataFolder) = 0;

  // Both passes read the registry's size anew before each step, so an
  // object registered during a pass is visited in the same pass.
  // SaveAllProjects is false when a section reported a failed write.
  static bool SaveAllProjects(QSettings& settings, const QString& dataFolder);
  static void LoadAllProjects(QSettings& settings, const QString& dataFolder);
  // A section whose keys or side files could not be written completely calls
  // this during a save pass, so the writer keeps the previous project.
  static void ReportSaveFailure();
};

// The registered objects in registration order (not owned).
extern std::vector<IProject*> g_vIProjectRegistry;
// True exactly while LoadAllProjects runs.
extern bool g_bIProjectLoading;
