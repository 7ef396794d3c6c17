#pragma once
// HDRPresetGroupBox: one preset tile. A group box titled with the preset's
// name holding a preview label and the preset itself (its own operator
// chain, loaded from the preset file). A click on the preview asks the owner
// to apply the preset; the per-preset actions (duplicate, reset, save,
// rename, delete) are slots with their questions, their buttons stay hidden.

#include <QGroupBox>
#include <QSize>
#include <QString>

#include <cstdint>

#include "services/pp_recipe.h"

class CPostProcessing;
class HDRExposureLabel;
namespace GUI {
class CPushButton;
}

// What a tile needs of the program: the series' preview image its previews
// are rendered from, and the usage counters.
class IPresetTileHost {
 public:
  virtual ~IPresetTileHost();
  struct SPreviewSource {
    const uint16_t* pRgb48 = nullptr;  // preview-size result image, rows packed
    int iWidth = 0, iHeight = 0;       // its size
    int iFullWidth = 0, iFullHeight = 0;
    SPPRenderValues values;  // the recipe the previews render with, the series included
  };
  // False when no image is loaded.
  virtual bool previewSource(SPreviewSource* source) const = 0;
  virtual void addToCounter(const QString& counter, int value) = 0;
};

class HDRPresetGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  HDRPresetGroupBox(QWidget* parent, bool editable, IPresetTileHost* host = nullptr);
  ~HDRPresetGroupBox() override;

  // (T + 234) x (T * 3 / 4 + 170), T = 80, 150 or 250 by screen class.
  static QSize LabelSize();

  void setPresetFile(const QString& path);
  void setSelected(bool selected);
  bool isSelected() const;
  void clearPreview();
  // Shows the pipeline's alternate result image.
  void updatePreview();
  // Renders the preset on the preview image at the label's size.
  void calculatePreview();
  void setReloadButtonEnabled(bool enabled);
  bool isModified() const;
  void hideButtons();
  // The title: the preset's shown name.
  void updateTitle();

  HDRExposureLabel* m_pLabel = nullptr;
  GUI::CPushButton* m_pRenameButton = nullptr;
  GUI::CPushButton* m_pReloadButton = nullptr;
  GUI::CPushButton* m_pSaveButton = nullptr;
  GUI::CPushButton* m_pCopyButton = nullptr;
  GUI::CPushButton* m_pDeleteButton = nullptr;
  GUI::CPushButton* m_pMoveUpButton = nullptr;
  GUI::CPushButton* m_pMoveDownButton = nullptr;
  CPostProcessing* m_pPostProcessing = nullptr;
  bool m_bUserPreset = false;
  bool m_bCalculatedState = false;
  bool m_bPreviewCalculated = false;
  bool m_bVisibleState = true;
  bool m_bEditable = false;
  bool m_bLoadFailed = false;

 Q_SIGNALS:
  void labelClicked(HDRPresetGroupBox* tile);
  void copyPresetClicked(HDRPresetGroupBox* tile, const QString& name);
  void deletePresetClicked(HDRPresetGroupBox* tile);
  void movePresetUpClicked(HDRPresetGroupBox* tile);
  void movePresetDownClicked(HDRPresetGroupBox* tile);

 public Q_SLOTS:
  void labelClicked();
  void renameClicked();
  void reloadButtonClicked();
  void reloadClicked(bool force, bool ask);
  void saveClicked();
  void copyClicked();
  void deleteClicked();
  void moveUpClicked();
  void moveDownClicked();

 private:
  bool askQuestion(const char* title, const char* text);
  bool askName(const char* title, const char* label, const QString& preset, QString* name);
  IPresetTileHost* m_pHost = nullptr;
};
