#pragma once
// Keeps every window on the screen it opens on, window manager's frame
// included, with its action buttons in view. The program installs one
// filter on the application; a window only declares its layout's parts.
//
// A window that fits the screen's available area is only moved in where it
// reaches past an edge. One that does not fit is laid out for the screen,
// one step after another until it fits:
//  1. a window held at its layout's size becomes resizable down to its
//     content's minimum;
//  2. margins and spacings shrink;
//  3. views that scroll their own content (lists, text views, scroll
//     areas) give up the part of their minimum size the screen lacks;
//  4. the panels it declared (AddPanels) are stacked (side by side ones one
//     above the other, or the other way) or shown as tabs (its action row
//     stays out of them, below the tabs); then fields held at a fixed
//     width (line edits, lists of choices) on a window still too wide give
//     up what the room lacks, down to a floor;
//  5. what still does not fit scrolls, except the action row it declared
//     (SetActionRow: OK, Cancel, Apply, Start, Close), which stays below
//     the scroll area, always in view.
// A message box or question is never rearranged: it takes the size its text
// and buttons need (long text wraps within the screen) and is moved in; one
// whose text makes it larger than the screen shows the text in a view that
// scrolls, sized to the screen, with every button below it in view.
// A window that belongs to another (a dialog, a message box: its parent's
// window, else the active one) opens centred on that window, within the
// screen, each time it opens, unless the program placed it itself.
// The frame is the one the window manager reported for the window; before
// it did (the first show), the largest frame seen on the windows before it,
// and the window is fitted again once its own frame is known.

#include <QList>
#include <QObject>
#include <QString>

#include <vector>

class QAbstractButton;
class QMargins;
class QBoxLayout;
class QLayout;
class QWidget;

namespace GUI {

class CScreenFit : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Fits one top-level window (menus, tool tips and splash screens are left).
  static void Fit(QWidget& window);
  // Whether frame margins the window system reported for a window are a
  // window manager's frame around it.
  static bool IsManagersFrame(const QMargins& reported);

  // The window's row of action buttons: a layout or a widget inside its
  // layout. It never scrolls out of view.
  static void SetActionRow(QWidget& window, QLayout* row);
  static void SetActionRow(QWidget& window, QWidget* row);
  // The buttons of the declared action row (none when there is none).
  static QList<QAbstractButton*> ActionButtons(const QWidget& window);

  // How declared panels may be rearranged when the window does not fit.
  enum class EArrange {
    eStackOrTabs,  // stacked first; shown as tabs when stacked is not enough
    eStack,        // only stacked (a panel that hides itself would leave an empty tab)
    eTabs,         // only as tabs
  };
  // One panel of a box: a widget or a layout item of the box, and the title
  // of its tab (a group box's own title when empty).
  struct SPanel {
    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    QString title;
  };
  // Panels of `box` that may be stacked or shown as tabs. The box's other
  // items (separators between the panels) are hidden once it is rearranged.
  // Declared groups are rearranged in the order of their declaration.
  static void AddPanels(QWidget& window, QBoxLayout* box, const std::vector<SPanel>& panels,
                        EArrange arrange = EArrange::eStackOrTabs);
};

}  // namespace GUI
