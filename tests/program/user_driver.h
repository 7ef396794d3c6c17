// Drives the program as shipped the way a user does: menus, tool-bar
// buttons, shortcuts, clicks and typed keys on the real widgets, file names
// typed into the real file dialogs. A path is a scenario registered here
// (one source file tests/program/<name>_path.cpp); the executable
// vexo_user_paths is program/main.cpp built under another entry name with every
// scenario linked in (and a splash of 0.25 s instead of 2.5 s before the
// window shows, VEXO_SPLASH_MS), and user_path_xvfb.sh runs one scenario's sessions on
// a virtual X server in one throw-away home, from a program folder of its
// own. A scenario checks each step through the window's state and the files
// it writes and keeps a screenshot of each step.
//
// Usage: vexo_user_paths <scenario> <session> <output folder> <work folder>
// Exit 0 when every check held, 1 otherwise, 2 for a wrong call.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <utility>
#include <vector>

class CToolWindowPanels;
class HDRMainWindow;
class HDRPostProcessingDockWidget;
class HDRPresetGroupBox;
class HDRPresetsDockWidget;
class QFileDialog;
class QAction;
class QByteArray;
class QComboBox;
class QImage;
class QRect;
class QUrl;
class QWidget;

namespace userpath {

// The run in progress: its scenario, session (from 1), folders and counts.
struct SRun {
  QString scenario;
  int session = 0;
  QString out, work;
  int failures = 0;
  int shots = 0;
};
SRun& Run();

// A file of the work folder, which lasts over the sessions of one run.
QString Work(const QString& name);
// A screenshot of the whole screen into the output folder, numbered.
void Shot(const QString& step);
void Fail(const QString& what);
bool Check(bool condition, const QString& what);
// Waits on a condition, not on a time: the machine may be loaded.
bool WaitFor(const std::function<bool()>& condition, const QString& what, int ms = 60000);

// Input as the user gives it (user_input.cpp). A user path acts only
// through these steps and the ones built on them below (a build check
// refuses QTest's input functions and a control's click(), setChecked(),
// setValue() … in a user path's source). Each step first waits, up to 30 s,
// until the widget takes its input as the reach guard sees it
// (ReachProblem), then sends it at once; otherwise it fails the run naming
// the widget and what it waited for, sends nothing and returns false. A
// point left out is the widget's centre; a null widget for a key is the
// one with the focus.
enum class EInput {
  eClick,  // a press, click, double click or turn of the wheel at a point
  eKey,    // a key
  eMove,   // the pointer brought to a point of the widget
  eDrag,   // the pointer moved with a button held: anywhere on the screen
};
// Empty when the user can give the widget that input at the point (in the
// widget's coordinates): it is shown, enabled (but for a move), its window
// is on the screen and no modal window is in front of it, and the point
// lies on the screen and (but for a drag) in the widget's shown part;
// otherwise what stands in the way.
QString ReachProblem(QWidget* widget, EInput kind, QPoint at);
bool Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {},
           QPoint at = {});
bool DoubleClick(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {},
                 QPoint at = {});
bool Press(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {},
           QPoint at = {});
// The release goes to the widget the press went to, wherever it is now.
bool Release(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {},
             QPoint at = {});
// Brings the pointer to the point; with a button pressed, a drag.
bool MoveTo(QWidget* widget, QPoint at = {});
// The pointer brought to the point and a click there through the window
// system, which hands it to whatever widget lies under it.
bool ClickThroughWindow(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
bool DoubleClickThroughWindow(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
bool Wheel(QWidget* widget, QPoint at, int delta);
bool Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
bool Type(QWidget* widget, const QString& text);
bool KeySequence(QWidget* widget, const QKeySequence& keys);
// Presses Tab in the widget's window until the widget has the focus, as a
// user brings the keyboard to a control without clicking it.
bool TabTo(QWidget* widget);
// Drags the files from outside the program and drops them over the widget
// (onto its window, which takes drops); false (the failure checked) when
// the window refuses them.
bool DropFiles(QWidget* over, const QList<QUrl>& files);
// For a shipped-window test only (see RegisterShippedWindow): while one
// lives, the steps give their input to the part (a control or a group of
// them) and what lies inside it straight, shown or not: the controls no
// user reaches that the test is there to try. In a user path it fails the
// run and changes nothing.
class CPastTheScreen {
 public:
  explicit CPastTheScreen(QWidget* part);
  ~CPastTheScreen();
  CPastTheScreen(const CPastTheScreen&) = delete;
  CPastTheScreen& operator=(const CPastTheScreen&) = delete;

 private:
  bool m_bAllowed;
};
// True when the widget lies in a part an open CPastTheScreen names.
bool PastTheScreen(const QWidget* widget);
// For a shipped-window test only: the program's slot called where no
// control leads to it, queued on its event loop; fails in a user path.
bool ProgramCalls(QObject* target, const char* slot, const QStringList* argument = nullptr);
bool ProgramCalls(QObject* target, const char* slot, const QString& argument);
// The same for a call of a part that is no QObject, queued on the context's
// thread; what names it in the failure.
bool ProgramCalls(QObject* context, const char* what, std::function<void()> call);
// True while the running scenario is a shipped-window test.
bool InShippedWindowTest();
// Installs the guard that fails the run whenever a press, double click,
// key or wheel turn reaches a widget ReachProblem names a problem for.
void InstallReachGuard(QObject* parent);
// How long a step waits for its widget to take its input (30 s unless
// set; the driver's own test waits less for input that never can).
void SetReachWait(int ms);

// A text file named as a photo in the work folder (a file the program
// refuses); its path, empty (the failure checked) when it was not written.
QString WriteTextAsPhoto(const QString& name);
// A w x h PNG of a near-grey with a faint green rise from left to right
// (a photo without structure for the painting and masking windows); the
// arguments that open it.
QStringList WriteGreyGradientPhoto(const QString& path, int w, int h);

HDRMainWindow* MainWindow();
// The visible top-level window of the class, or null.
QWidget* VisibleTopLevel(const char* className);

// The user in front of the screen answers the modal windows that open, in
// the order expected. A modal window nobody expected fails the run and is
// closed; the progress window of a running job is the job's and is left.
class CUser : public QObject {
 public:
  using Step = std::function<void(QWidget*)>;
  CUser();
  void expect(const QString& what, Step step);
  bool done() const { return m_steps.empty(); }
  // Fails the run for every modal window still expected.
  void checkDone(const QString& after);

 private:
  void look();
  QTimer m_timer;
  QPointer<QWidget> m_last;
  std::deque<std::pair<QString, Step>> m_steps;
};

// Clicks into the file dialog's name field, types the path, presses Return.
CUser::Step TypeFileName(const QString& path);
// Clicks the accepting (Yes/OK) button of a message box.
CUser::Step AnswerYes();
// Clicks the message box's button whose text is the given one.
CUser::Step AnswerButton(const QString& text);
// The question whether to discard the unsaved work: checks its text and
// answers yes (discard) or no (keep the work).
CUser::Step AnswerDiscard(bool discard);

// The compare window of a render: its title kept (when asked) and Accept.
CUser::Step AcceptCompare(QString* title = nullptr);
// The save dialog a step receives, active, after a pacing pause; null (the
// window closed, the failure checked) when it is another window.
QFileDialog* ExpectSaveDialog(QWidget* modal);
// Opens the box's list with the mouse (the box scrolled into view) and
// clicks the row once the list takes clicks; false (the failure checked)
// when the row is not chosen.
bool ChooseItem(QComboBox* combo, int row);
// Picks the file type in the dialog's type box with the mouse and the keys.
void ChooseFileType(QFileDialog* dialog, const QString& type);
// The save dialog: optionally a type chosen; a name with an unknown ending
// first (refused in a box while the dialog stays open), then `name`.
CUser::Step SaveAs(const QString& type, const QString& refused, const QString& name);
// Datei › "Ergebnisbild speichern...", the compare window accepted, the
// dialog answered by `dialog`; waits for `written`.
bool SaveResult(HDRMainWindow& w, CUser& user, CUser::Step dialog, const QString& written,
                QString* title = nullptr);

// Opens the menu bar's menu that holds the action, or the submenu of it
// that does, and clicks the action.
bool ClickMenu(HDRMainWindow& w, const char* actionName);
// Opens the widget's context menu with a right click at the point (scrolled
// into view) and clicks the entry in it; false (the failure checked) when it is not chosen.
bool ChooseInContextMenu(QWidget* widget, QPoint at, const QAction* entry);
// Clicks the visible tool-bar button of the action.
bool ClickToolButton(HDRMainWindow& w, const char* actionName);
// Presses the action's configured shortcut; false when it has none.
bool PressShortcut(HDRMainWindow& w, const char* actionName);
// Brings the widget (or its point) into view as the user does: the tabs of
// the tab pages it lies on clicked forward, the scroll areas around it
// scrolled; waits until it shows. False (the failure checked) when it does
// not.
bool ScrollIntoView(QWidget* widget, QPoint at = {});
// The same, then a click on it there.
bool ClickInScrollArea(QWidget* widget, QPoint at = {});
// Clicks the middle of the widget.
bool ClickCentre(QWidget* widget);
// True when the widget is shown and the window system has put its window on
// the screen.
bool OnScreen(const QWidget* window);
// Waits (30 s at most) until the window is on the screen; fails naming it
// (by `what`, else by its class).
bool WaitShown(QWidget* window, const QString& what = {});
// Answers a modal window that comes where no step waits for it (one shown
// while the program starts, or one a click opens inside its own event loop):
// the first visible modal window for which `answer` returns true ends the
// watch; it is on the screen (exposed, for `settleMs`) before it is asked.
// The watch never waits inside its own poll.
void AnswerModalWhenShown(std::function<bool(QWidget*)> answer, int settleMs = 300);
// The progress window that reports a failure waits for the user: from its
// making on, the watch reads the window's log once its continue button
// shows and clicks it, once, as the user does after reading. A step that
// starts a job whose report is expected makes one first.
class CProgressReportWatch {
 public:
  CProgressReportWatch();
  bool continued() const { return m_bContinued; }
  const QString& log() const { return m_strLog; }

 private:
  QTimer m_timer;
  bool m_bContinued = false;
  QString m_strLog;
};
// Opens a photo through Datei › open with the name typed, and waits for it.
// With unsaved changes open, the discard question follows the dialog (once
// the photo passed the loader's probe, before it is decoded) and is
// answered yes.
bool OpenThroughMenu(HDRMainWindow& w, CUser& user, const QString& path);
// A saved result against the engine's own render of its recipe: the
// post-processed picture the save enlarges, enlarged by the engine with a
// fresh enlargement panel's settings at `factor`; value by value within
// `tolerance` (of 65535), so a result whose detail, size or enlargement
// differs from the engine's fails. The panel's settings but the factor are
// to be the fresh panel's.
void CheckMatchesEngineRender(const QString& path, float factor, int tolerance);
// A saved result against the chain rendered for the preview from the same
// photo: cell by cell (8 x 8) the means of each channel agree within what
// an enlargement and the format's rounding move them, so a result without
// the preset, with its channels swapped or of another picture fails.
void CheckMatchesPreview(HDRMainWindow& w, const QString& path);
// The visible part of the widget as the screen shows it (what the user sees).
QImage GrabShown(QWidget* widget);
// The preview's grab once it has shown the same picture for half a second
// (a chain just set may still be computing); the failure checked.
QImage SettledPreview(QWidget* preview);
// Where the photo lies in a grab of the preview: the part unlike its first pixel.
QRect PictureIn(const QImage& image);
// True once the window shows an opened series.
bool SeriesOpen(HDRMainWindow& w);
// The file name of the open series' master photo, empty without one.
QString MasterName(HDRMainWindow& w);
// A photo of w x h whose every part differs: a ramp across and down, with
// blue stripes 24 pixels wide.
QImage StripedGradient(int w, int h);
// True when closing the work asks the discard question: a change since the
// photo was opened or the project loaded or saved, not yet saved.
bool UnsavedChange(HDRMainWindow& w);
// Shows the post-processing dock through its tool button, in the expert mode
// the editing project brought (see below), with the chain open, as a user
// sets it up to edit operators. Null (the failure checked) when the dock
// does not come up or is not in the expert mode.
HDRPostProcessingDockWidget* ShowOperatorDock(HDRMainWindow& w);
// No control on the screen switches the dock to its expert mode, which
// shows the chain and the operator pages; a project of an earlier version
// that was saved in it does. A path that edits operators therefore runs in
// two sessions: the first opens the photo and saves it as a project
// (SaveEditingProject), the second starts on that project marked as one of
// an earlier version saved in the expert mode (EditingProjectArguments).
QString EditingProject();
void SaveEditingProject(HDRMainWindow& w, CUser& user);
QStringList EditingProjectArguments();
// One row of a preset's operator: its control kind and values, as the
// operator's page stores them.
struct SPresetRow {
  int kind = 0;
  std::vector<float> values;
};
// One operator of a preset and its rows.
struct SPresetOperator {
  QString kernel;
  std::vector<SPresetRow> rows;
};
// The operator's rows at its starting values, as the dock's page starts
// them: from the definitions the program ships (completed from the
// operators' argument tables) or from the given definition file's bytes (an
// add-on's), each slider at the position its page starts at, a curve flat
// at its argument's start height. Empty (the
// failure checked) when no definition has the kernel or a control kind is
// one this step does not write.
std::vector<SPresetRow> StartRows(const QString& kernel);
std::vector<SPresetRow> StartRows(const QByteArray& definitions, const QString& kernel);
// Writes a preset file with the operators given, as the program saves one;
// false (the failure checked) when it was not written.
bool WritePresetFile(const QString& path, const QString& displayName, const QString& category,
                     const std::vector<SPresetOperator>& operators);
// Writes, before the program starts, a preset the user saved in an earlier
// session: one operator with the rows given. It is the one tile of the
// user's own presets; false (the failure checked) when it was not written.
bool WriteUserPreset(const QString& displayName, const QString& kernel, const std::vector<SPresetRow>& rows);
// The same for one of several presets of the user, numbered from 0 (the
// number orders the files); the chain may be empty.
bool WriteUserPreset(int number, const QString& displayName, const std::vector<SPresetOperator>& operators);
// Scrolls the presets dock to the last tile of the category and clicks it;
// null (the failure checked) when no tile has the category or it cannot be
// clicked.
HDRPresetGroupBox* ClickCategoryTile(HDRPresetsDockWidget* dock, const QString& category);
// The post-processing dock's tool panels with the colour-module section
// shown (through the dock's tool-bar switch where it is hidden); null (the
// failure checked) when the dock has no colour-module button.
CToolWindowPanels* ColourModulePanels(HDRMainWindow& w);
// The presets dock once it shows its tiles; null (the failure checked) when
// there is none or its tiles do not come.
HDRPresetsDockWidget* PresetsDockWithTiles(HDRMainWindow& w);
// Clicks the shown tile of the preset of that name in the presets dock and
// waits until its chain is the current one; false (the failure checked)
// when no such tile is shown or its chain does not become current.
bool ApplyPresetTile(HDRMainWindow& w, const QString& displayName);
// Clicks the tile of the user's own preset in the presets dock, as the user
// takes an operator from a preset's chain, and waits until the chain holds
// the kernel; false (the failure checked) when it does not.
bool ApplyUserPresetTile(HDRMainWindow& w, const QString& kernel);
// Clicks the kernel's row in the dock's chain so that its page shows;
// returns the operator's page index, -1 (the failure checked) when the
// chain has no such row.
int SelectChainRow(HDRPostProcessingDockWidget& dock, const QString& kernel);
// Saves the project with its shortcut, the name typed into the project
// dialog, and waits for the file; false when it was not written.
bool SaveProjectThroughShortcut(HDRMainWindow& w, CUser& user, const QString& path);

// Starts the program a second time with the arguments, as from a shell
// (the driver's executable runs the program's own entry when its first
// argument is kAsProgram); returns once the process runs, not when it ends.
inline constexpr char kAsProgram[] = "--as-program";
bool StartProgramAgain(const QStringList& arguments);

// One user path. arguments (optional) writes what a session needs into the
// work folder and returns the program's command-line arguments; drive acts;
// quit (optional) ends the program, by default through Datei › Beenden
// (answering the discard question when there are unsaved changes).
struct SScenario {
  QString name;
  std::function<QStringList(int session)> arguments;
  std::function<void(HDRMainWindow&, CUser&, int session)> drive;
  std::function<void(HDRMainWindow&, CUser&, int session)> quit;
};
bool RegisterScenario(SScenario scenario);
// A window no menu, visible button, shortcut or drop leads to, tested on the
// program as shipped through the slot or hidden button behind it: not a
// user path, so exempt from the guard that fails a user path whose press,
// double click, key or wheel turn reaches any widget the screen does not
// show (the dock's operator catalogue, which no mode shows, among them).
bool RegisterShippedWindow(SScenario scenario);
// From a scenario's arguments: one more argument as bytes, for a name no
// QString carries; it follows the arguments returned.
void AddByteArgument(const QByteArray& argument);
// The default end of a session: Datei › Beenden, discarding unsaved changes.
void QuitThroughMenu(HDRMainWindow& w, CUser& user);

}  // namespace userpath

#define VEXO_USER_PATH_CONCAT2(a, b) a##b
#define VEXO_USER_PATH_CONCAT(a, b) VEXO_USER_PATH_CONCAT2(a, b)
// VEXO_USER_PATH({...SScenario...}); at namespace scope registers a scenario.
#define VEXO_USER_PATH(...)                                                 \
  static const bool VEXO_USER_PATH_CONCAT(g_userPathRegistered, __LINE__) = \
      ::userpath::RegisterScenario(__VA_ARGS__)
// VEXO_SHIPPED_WINDOW({...SScenario...}); registers a shipped-window test.
#define VEXO_SHIPPED_WINDOW(...)                                                 \
  static const bool VEXO_USER_PATH_CONCAT(g_shippedWindowRegistered, __LINE__) = \
      ::userpath::RegisterShippedWindow(__VA_ARGS__)
