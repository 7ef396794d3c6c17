#pragma once
// Everything that asks the running program to open something from outside
// arrives as one text: the program's own command line, a second start's
// command line, a dropped hand-over file. The interpreter refuses it while
// the program is busy and otherwise recognises the RAW-development switch, a
// project file, the filter plug-in's hand-over file and one or several image
// files, and hands each to the window that opens it.

#include <QString>
#include <QStringList>

#include <array>

#include "instance/hand_over_file.h"

// What the interpreter needs of the main window.
class IMessageTarget {
 public:
  virtual ~IMessageTarget() = default;
  virtual bool batchWindowVisible() const = 0;
  virtual bool calculationRunning() const = 0;
  virtual bool isFilterMode() const = 0;
  // The refusal box: information icon, title, text and one button "Ok".
  virtual void refuse(const QString& title, const QString& text) = 0;
  virtual void showFilterModeMessage(int kind) = 0;
  // The options' "show image preparation on import" check box.
  virtual bool autoRawDevelopmentOnImport() const = 0;
  virtual void saveRawGroupStates() = 0;
  virtual void uncheckAllRawGroups() = 0;
  virtual void restoreRawGroupStates() = 0;
  virtual void activateAndRaise() = 0;
  virtual void setStartHandled() = 0;
  // Asked before a message's images replace what the window shows: when
  // there are unsaved changes, the discard question; true when the user
  // keeps the work, and then nothing of the message is opened.
  virtual bool keepUnsavedWork() = 0;
  virtual void openProject(const QString& path) = 0;
  // One image the way the single-image open does it.
  virtual void loadImage(const QString& path) = 0;
  // A list of images as one series; an empty list asks for files.
  virtual void loadExposureLatitude(const QStringList& paths) = 0;
  virtual void addToCounter(const QString& counter, int value) = 0;
  // The hand-over's plug-in type becomes the window's (filter mode while it
  // is "FILTER"); set before the images are loaded.
  virtual void setPluginType(const QString& type) = 0;
  // After loading: the other hand-over values, the host application
  // (the docks' send-back buttons) and the window title.
  virtual void takeHandOver(const SHandOver& handOver) = 0;
  // One line of the program's log.
  virtual void log(const QString& line) = 0;
};

// The endings of the images the filter plug-in exchanges (counted apart).
inline constexpr std::array<const char*, 2> kPluginExchangeEndings{".ppm", ".pfm"};

// `fromStart` is true only for the message the window is built with. A
// message is one text (the paths joined by blanks); the paths in it are
// found again by the files that exist (SplitMessageByFiles).
void InterpretReceivedMessage(IMessageTarget& target, QString message, bool fromStart);
// The same for an argument list whose items are the paths as they were
// given (the program's own command line, a second start's list): the joined
// text is what the interpreter logs and tests for a project or a hand-over
// file, the items are what it opens.
void InterpretReceivedArguments(IMessageTarget& target, const QStringList& arguments, bool fromStart);

// The paths a joined message holds: from each place, the longest run of
// blank-separated words that names an existing file or folder; where none
// exists, the text up to the next known ending that a blank or the end
// follows. Backslashes count as "/".
QStringList SplitMessageByFiles(const QString& message);

// Why a path from outside does not open as an image, in the window's
// translation context: missing, a folder, not readable, a format the
// program does not open, or (none of these) not readable as a picture.
QString ImageOpenProblem(const QString& path);
