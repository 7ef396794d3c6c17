#pragma once
// HDRPresetsDockWidget: the dock that lists every post-processing preset as
// a tile with a preview of the current image processed with it. A click on
// a tile applies the preset through the main window. The dock finds the
// system, add-on and user presets at construction, keeps a category filter
// over the tiles, renders the previews one by one from a timer on the GUI
// thread, imports, exports, copies and combines presets, builds the preset
// browser and gallery, and saves its state and the modified presets with
// the project.

#include <QPushButton>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <vector>

#include "windows/variantbrowser/variantbrowser.h"
#include "windows/presets/presets.h"
#include "windows/presets/preset_tile.h"
#include "project/project_registry.h"

class QGridLayout;
class QScrollArea;
class HDRSlider;
namespace GUI {
class CPushButton;
}

// A filter button: the category key it filters for (empty for "Alle").
class _QPushButton : public QPushButton {
  Q_OBJECT
 public:
  _QPushButton(const QString& text, QWidget* parent) : QPushButton(text, parent), m_strText(text) {}
  QString m_strCategory;
  QString m_strText;
};

// The variant browser as the dock runs it: the previews (8-bit RGB, kept
// by the caller until run returns), their captions and the preview standing
// for the current setting; the picked index, -1 without a pick, -2 when it
// was closed from outside.

// What the dock needs of the main window and the desktop; the program's main
// window implements every method.
class IPresetsHost : public IPresetTileHost {
 public:
  ~IPresetsHost() override;
  virtual bool isAddonLoaded(int slot) const = 0;
  virtual QString addonPresets(int slot) const = 0;
  virtual QString addonPPXml(int slot) const = 0;
  // home + "/Vexo/"
  virtual QString userFolder() const = 0;
  virtual QString lastDialogPath() const = 0;
  virtual QString resultsPath() const = 0;
  virtual QString presetsPath() const = 0;
  // The post-processing dock's preset intensity, a fraction 0..1 (its
  // slider changes and the image is updated).
  virtual void setPostProcessingIntensity(float relative) = 0;
  // The image on display and the master exposure's image (borrowed).
  virtual const uint16_t* currentImage(int* width, int* height) const = 0;
  virtual const uint16_t* masterImage(int* width, int* height) const = 0;
  virtual QString cameraModel() const = 0;
  // The program's homepage (empty when none is set).
  virtual QString homepageUrl() const = 0;
  virtual int cameraIso() const = 0;
  virtual bool isPreviewMode() const = 0;
  virtual void togglePreviewMode() = 0;
  virtual void saveZoomAndScroll() = 0;
  virtual void restoreZoomAndScroll() = 0;
  // The result writer with the options' JPEG settings; false when nothing
  // was written.
  virtual bool writeImage(const QString& path, const uint16_t* rgb48, int width, int height) = 0;
  // Runs the variant browser modally; returns the picked index.
  virtual int runBrowser(const std::vector<SBrowserPreview>& previews, const QStringList& names, int current) = 0;
  // Hands a page to the default web browser.
  virtual bool openUrl(const QUrl& url) = 0;
};

// The variant browser of the dock run modally through the prompt; the
// picked index.
int RunVariantBrowser(const std::vector<SBrowserPreview>& previews, const QStringList& names, int current);

class HDRPresetsDockWidget : public IPresetsDock, public IProject {
  Q_OBJECT

 public:
  // host: null for the fresh-program host (kept by the caller otherwise).
  // The host outlives the dock.
  HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags, IPresetsHost& host);
  ~HDRPresetsDockWidget() override;

  // --- Construction, tiles and grid --------------------------------------------------
  HDRPresetGroupBox* addPresetGroupBox(const QString& path, bool editable);
  void layoutPresetGroupBoxes();
  QWidget* createFilterPanel();
  _QPushButton* createFilterButton(QWidget* parent, const QString& text, const QString& category, int height);
  void dockTitle(QString& text) override;
  QString dockTitle();
  // Whole tiles across a floating dock of the width; at least one.
  static int FloatingColumns(int dockWidth, int tileWidth);

  // --- Preview scheduler --------------------------------------------------------------
  void stopPreviewTimer() override;
  void startPreviewTimer(int ms) override;
  bool isPreviewTimerActive() const override { return m_previewTimer.isActive(); }
  void updatePreviews(bool onlySelected) override;
  void clearAllPreviews() override;
  void reloadAllPresets() override;
  void setGreyScaleForAllPresets(float colour, float saturation) override;
  void setFilmTypeForAllPresets(int filmType) override;
  void setStructureDetectionForAllPresets(int mode, float value, float w1, float w2, float w3, float w4, bool flag,
                                          uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4) override;
  std::vector<std::pair<QString, int>> presetTiles() const override;
  int presetInUse() const override;
  CPostProcessing* presetPipeline(int position) const override;
  CChildWindow* createCombineWindow(QWidget* parent) override;
  HDRPresetGroupBox* getSelectedPresetGroupBox() const;
  HDRPresetGroupBox* getPresetGroupBox(int index) const { return m_pPresetGroupBoxes[size_t(index)]; }
  int previewsRunning() const { return m_iPreviewsRunning; }
  // A timer firing renders a second preview only while the first took less
  // than half of this.
  static constexpr double kFiringBudgetMs = 50.0;
  int previewInterval() const { return m_previewTimer.interval(); }

  // IPresetsDock: what the main window calls.
  HDRPresetGroupBox* selectedTile() const override { return getSelectedPresetGroupBox(); }
  CPostProcessing* selectedPreset() const override;
  QSize tileLabelSize() const override { return HDRPresetGroupBox::LabelSize(); }
  void updateTilePreview(HDRPresetGroupBox* tile) override;
  void enableTileEditing(HDRPresetGroupBox* tile) override;
  void selectTile(HDRPresetGroupBox* tile) override;

  // --- Filter -------------------------------------------------------------------------
  void EnableFilterButtons();
  void updateFilterButtonTexts();
  void activateFirstVisiblePreset();
  void ensureSelectedVisible();
  QString getActiveFilterLabel() const;
  void scrollToEnd();

  // --- Import -------------------------------------------------------------------------
  int checkPresetFile(const QString& path) const;
  // Imports the files as the dialog would hand them; the report's text.
  QString importFiles(const QStringList& paths);

  // IProject
  void SaveProject(QSettings& settings, const QString& dataFolder) override;
  void LoadProject(QSettings& settings, const QString& dataFolder) override;

  IPresetsHost& host() const { return *m_pHost; }
  QString userFolder() const { return m_pHost->userFolder(); }

  // --- Members ------------------------------------------------------------------------
  QWidget* m_pFilterWidget = nullptr;
  std::vector<_QPushButton*> m_pFilterButtons;
  QStringList m_FilterButtonTexts;
  HDRSlider* m_pIntensitySlider = nullptr;
  GUI::CPushButton* m_pBrowserButton = nullptr;
  QScrollArea* m_pScrollArea = nullptr;
  QGridLayout* m_pGridLayout = nullptr;
  std::vector<HDRPresetGroupBox*> m_pPresetGroupBoxes;
  int m_iScrollVerPos = -1;
  int m_iScrollHorPos = -1;
  QString m_strDockTitle;
  bool m_bActivateOnFilter = true;
  int m_iPreviewsRunning = 0;

 public Q_SLOTS:
  void resetLabelHighlights() override;
  void resetCalculatedStates() override;
  void labelClicked(HDRPresetGroupBox* tile);
  void copyPresetClicked(HDRPresetGroupBox* tile, const QString& name);
  void favouritePresetClicked(HDRPresetGroupBox* tile);
  void deletePresetClicked(HDRPresetGroupBox* tile);
  void movePresetUpClicked(HDRPresetGroupBox* tile);
  void movePresetDownClicked(HDRPresetGroupBox* tile);
  QString createNewPresetFilePath();
  void createNewPresetFromFilePath(const QString& FilePath);
  void presetBrowserButtonClicked();
  void galleryButtonClicked();
  void combineButtonClicked();
  void setAllVisibleStates();
  void filterButtonClicked();
  void importButtonClicked();
  void exportButtonClicked();
  void updateSearchFilterList();
  void PPIntensityChanged();
  void SetPPIntensity(float value) override;
  void createOnePreview();

 protected:
  QTimer m_previewTimer;
  // The chain shown while no tile is selected: no operators.
  std::unique_ptr<CPostProcessing> m_pNeutral;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool isChecked(int button) const;
  // The filter change of a button's click; null: only the visible states.
  void applyFilter(_QPushButton* button);
  // The closing steps after a new user preset file got its tile.
  void showNewUserTile(HDRPresetGroupBox* tile);
  // Stamps of every user preset in memory and on disk.
  QSet<uint> takenTimeStamps() const;
  void applyTile(HDRPresetGroupBox* tile);
  HDRPresetGroupBox* lastSelectedTile() const;
  bool askYesNo(const QString& title, const QString& text);
  void inform(const QString& title, const QString& text);

  IPresetsHost* m_pHost = nullptr;
  bool m_bFirstVisibleStates = true;
  // A stop asked for while a preview renders (through events its progress
  // processes): the running preview does not restart the timer.
  bool m_bStopRequested = false;
};
