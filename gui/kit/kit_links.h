#pragma once
// The windows the kit talks to but does not build: the main window, the
// information dock and the options window. Each implements its interface and
// registers itself when it is constructed (null when it goes away). While one
// is absent the kit behaves as on a freshly installed program: every query and
// notice is shown, the information panel stays empty, nothing is centred on a
// main window.

#include <QString>

class QWidget;

namespace GUI {

// The main window as the kit sees it. Every hook has a harmless default, so a
// test double overrides only what it watches.
class IMainWindowLink {
 public:
  virtual ~IMainWindowLink() = default;

  // The main window itself: target of the application sheet, centre of dialogs.
  virtual QWidget* mainWindowWidget() { return nullptr; }
  // The checkable action that shows or hides the information dock.
  virtual bool isInfoActionChecked() const { return false; }
  // Sets the action without its signals, then shows the information dock when
  // the action is enabled and checked and hides it otherwise.
  virtual void setInfoActionChecked(bool checked) { (void)checked; }
  // Hands the name of the slider being painted to the image preview.
  virtual void setActiveSliderName(const QString& name) { (void)name; }

  // Restyling hooks of the style apply, in the order the style manager calls
  // them after an effective change:
  // the own-colour window: start from colour/rounded, return the window's
  // current values after its modal run (unchanged when discarded).
  virtual void runStyleSelectWindow(int& colour, bool& rounded) { (void)colour; (void)rounded; }
  // the preview's frame colour for its current state
  virtual void updatePreviewFrameColor() {}
  // the HDR operator dock's parameter area and dynamic sheets, when it exists
  virtual void updateOperatorDockStyles() {}
  // the presets dock: redraw the preview when hidden, re-click the selected tile when visible
  virtual void refreshPresetsAfterStyle() {}
  // the post-processing dock's dynamic sheets, repainted when visible
  virtual void updatePostProcessingDockStyles() {}
  // the compare dock when the HDR or post-processing dock is visible; true when it refreshed
  virtual bool refreshCompareDockIfVisible() { return false; }
  // rebuilds the start page (its background follows theme colour 1) and returns its HTML
  virtual QString rebuildStartPageHtml() { return QString(); }
  // redraws the preview image when a preview and an image series exist
  virtual void redrawPreviewImage() {}
};

class IInfoDockLink {
 public:
  virtual ~IInfoDockLink() = default;
  virtual void setInfoText(const QString& html) = 0;
  virtual QString infoHtml() const = 0;
  virtual void hideInfoDock() = 0;
};

class IOptionsLink {
 public:
  virtual ~IOptionsLink() = default;
  // "Sicherheitsabfragen immer anzeigen"
  virtual bool isSecurityQueryChecked() const = 0;
  // "Informationsdialoge immer anzeigen"
  virtual bool isInformationChecked() const = 0;
};

void SetMainWindowLink(IMainWindowLink* link);
IMainWindowLink* MainWindowLink();
void SetInfoDockLink(IInfoDockLink* link);
IInfoDockLink* InfoDockLink();
void SetOptionsLink(IOptionsLink* link);
IOptionsLink* OptionsLink();

}  // namespace GUI
