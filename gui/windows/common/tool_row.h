#pragma once
// A tool window's row in the program's table of tool windows
// (gui/mainwindow/tool_registry.cpp): its object name, the construction
// step it is logged under, its action (name, icon, text, menu, shortcut
// category), its factory, how a run of it goes and what a project reset
// does to it. Each window folder defines its own row; the main window
// builds the windows, their actions, their menu lines and the reset lists
// from the table, in its order.

#include <functional>

class CChildWindow;
class IToolServices;
class QWidget;
struct SWindowViews;

// Where a tool window's action stands (the menus' tool lines).
enum class EToolPlace {
  eNone,            // in no menu (a shortcut or another window runs it)
  eExtras,          // "Extras", in its own group after the RAW development
  eInformation,     // "Information", after the links
  eInformationEnd,  // "Information", after the update check
  eImageToolBar,    // the image stage's tool bar, at its end
};

struct SToolAction {
  // Object name; null: the window has no action of its own.
  const char* name = nullptr;
  const char* icon = nullptr;
  // Its text, translated in the context "HDRMainWindow".
  const char* text = nullptr;
  EToolPlace place = EToolPlace::eNone;
  // Enabled from the start (else the stages enable it).
  bool enabled = true;
  // The shortcut table's category its key comes from ("Menu"); null: none.
  const char* shortcutCategory = nullptr;
};

// How the action runs the window: the use counter it raises (null: none),
// whether the presets dock's tile previews pause around it, and the
// filter-mode box that refuses it (-1: it runs in filter mode too); the
// benchmark logs whether the post-processing stage is on before it runs.
struct SToolRun {
  const char* counter = nullptr;
  bool pausePreviews = false;
  int filterModeRefusal = -1;
  bool logStage = false;
};

// What a project reset does to the window (flags): a dialog is rejected
// when shown, a controlled window closed when shown, a module closed
// always; a window keeping a view of the series forgets it.
enum EToolReset : unsigned {
  eResetNothing = 0,
  eRejectWhenShown = 1,
  eCloseWhenShown = 2,
  eCloseAlways = 4,
  eForgetSeries = 8,
};

// What a factory is given: the main window as parent, the views built so
// far (the factory sets its own window's entries) and the program's side.
struct SToolContext {
  QWidget* parent = nullptr;
  SWindowViews& views;
  IToolServices& services;
};

// What a factory built: its widget (a tool window or a dock), and the tool
// window a run shows and a reset returns (null for a dock).
struct SToolWindow {
  QWidget* widget = nullptr;
  CChildWindow* window = nullptr;
};

struct SToolRow {
  // The window's object name.
  const char* id = nullptr;
  // The construction's timed step; null: not timed, no log line.
  const char* step = nullptr;
  std::function<SToolWindow(const SToolContext&)> create;
  SToolAction action;
  SToolRun run;
  unsigned reset = eResetNothing;
};
