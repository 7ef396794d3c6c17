#pragma once
// The mask panel's type side and parameter pages: the six mask types with
// their per-type order and name lists (arranging, renaming and activating
// the subtypes of a type through the selector's context menu), and the
// parameter pages of composite masks (the picture's placement and colours)
// and texture masks (the texture's scale, offset and colours).

#include <QObject>
#include <QStackedWidget>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

#include "windows/selectivepainter/sp_image_container.h"
#include "windows/selectivepainter/sp_masks.h"
#include "windows/selectivepainter/sp_selector.h"

class QCheckBox;
class QComboBox;
class QPoint;
class QPushButton;
class CSePa_Thumbnail;

namespace GUI {
class CSlider;
}

// How the panel treats a mask type.
struct SSePa_MaskTypeInfo {
  const char* name;     // the type's setting name
  int iSubTypes;        // slots of the type
  int iParamPage;       // 0 none, 1 composite parameters, 2 texture parameters
  bool bIntensity;      // the intensity slider is shown
  bool bOrderEditable;  // order and names can be changed
  int iMenu;            // context menu: 0 none, 1 activation entries only, 2 all entries
  const char* icon;     // the type selector's icon
};

// One entry of a subtype's context menu.
struct SSePa_MenuEntry {
  int iNumber;  // 0 first, 1 up, 2 down, 3 last, 4 rename, 5 only this, 6 all with content
  const char* text;
  const char* icon;
  bool bVisible;
  bool bEnabled;
};

class CSePa_MaskTypes {
 public:
  static constexpr int kTypes = 6;
  static const std::array<SSePa_MaskTypeInfo, kTypes>& Types();
  static bool IsValidType(int type) { return type >= 0 && type < kTypes; }
  static bool IsOrderEditable(int type) { return IsValidType(type) && Types()[size_t(type)].bOrderEditable; }
  // The default name of a subtype (translated).
  static QString DefaultName(int type, int position);

  // Every order list holds each slot position once, in slot order; every
  // name list one default name per slot position.
  explicit CSePa_MaskTypes(CSePa_MaskContainer& masks);

  int GetOrderEntry(int type, int row) const;
  int OrderSize(int type) const { return IsValidType(type) ? int(m_Order[size_t(type)].size()) : 0; }
  QString GetSubTypeName(int type, int position) const;
  void ShiftSubTypeItem(int type, int row, int direction);
  void SetSubTypeItemPos(int type, int from, int to);
  // Asks for a new name (`ask` gets the current name, returns empty when
  // cancelled); true when the name changed.
  bool RenameSubItem(int type, int row, const std::function<QString(const QString&)>& ask);
  void ActivateThisOnly(int type, int row);
  void ActivateAll(int type, int row);
  bool CanActivateThisOnly(int type, int row);
  bool CanActivateAll(int type, int row);
  // The seven entries of a row's context menu; empty when no menu opens.
  std::vector<SSePa_MenuEntry> ContextMenuEntries(int type, int row, int itemCount);
  // Carries out a chosen entry (the rename asks through `ask`).
  void RunMenuAction(int type, int row, int number, const std::function<QString(const QString&)>& ask);
  // The subtype selector's items: (name, slot position) of every row whose
  // subtype is enabled, in order.
  std::vector<std::pair<QString, int>> SelectorItems(int type) const;

 private:
  SSePa_MaskState* StateAt(int type, int position);
  bool ValidRow(int type, int row) const;
  CSePa_MaskContainer& m_Masks;
  std::array<std::vector<int>, kTypes> m_Order;
  std::array<QStringList, kTypes> m_Names;
};

// Page 0 stands for no active mask, page type + 1 for a type's controls.
class CSePa_TypeControlStack : public QStackedWidget {
  Q_OBJECT
 public:
  explicit CSePa_TypeControlStack(QWidget* parent) : QStackedWidget(parent) {}
  int m_iCurrentType = 0;
  // Shows the type's page when active, else page 0.
  void ShowTypePage(bool active);

 Q_SIGNALS:
  void SigEnter();
  void SigLeave();
};

// The parameter pages of the selected mask: composite (15 sliders, tiling
// and auto aspect, the picture thumbnail, the picture collections, mirroring
// and saving the picture) and texture (15 sliders, the texture thumbnail);
// each slider writes its normalised value into the mask's record, and a
// defaults button puts the page's values back.
class CSePa_MaskParamControls : public QWidget {
  Q_OBJECT
 public:
  // Without an image container the composite pictures stay empty.
  CSePa_MaskParamControls(CSePa_MaskContainer& masks, QWidget* parent, CSePa_ImageContainer* images = nullptr);

  CSePa_TypeControlStack* Stack() const { return m_pStack; }
  // The sliders, the boxes and the enabling from the selected mask's record.
  void UpdateFromSelectedMask();
  void UpdateImageParam();
  void UpdateTextureParam();
  void ResetParamPreviews();
  // A picture file into the selected composite mask's picture, scaled to
  // it; the dialog starts in `path` (empty with `remember`: the last dialog
  // folder). False when cancelled or not loaded; a file that does not load
  // is reported to the user.
  bool LoadImage(const QString& path, bool remember);
  // The selected composite mask's picture becomes the checkerboard.
  void RemoveImage();
  // The slot position of the selected composite mask, -1 for any other.
  int SelectedCompositeSlot() const;

  // The main window's picture files; null: the composite picture buttons do
  // nothing.
  ISePa_CompositeFiles* m_pFiles = nullptr;

  std::array<GUI::CSlider*, 15> m_apComposite{};
  std::array<GUI::CSlider*, 15> m_apTexture{};
  QCheckBox* m_pTilingBox = nullptr;
  QCheckBox* m_pAutoAspectBox = nullptr;
  CSePa_Thumbnail* m_pImageThumbnail = nullptr;
  CSePa_Thumbnail* m_pTextureThumbnail = nullptr;
  QPushButton* m_pCompositeDefaults = nullptr;
  QPushButton* m_pTextureDefaults = nullptr;
  // Sky, wall, paint and light collections; mirror X, mirror Y, save.
  std::array<QPushButton*, 4> m_apCollections{};
  QPushButton* m_pFlipXButton = nullptr;
  QPushButton* m_pFlipYButton = nullptr;
  QPushButton* m_pImageSaveButton = nullptr;
  // The record fields the 15 sliders of each page edit, in slider order.
  static const std::array<float SSePa_MaskParam::*, 15>& CompositeFields();
  static const std::array<float SSePa_MaskParam::*, 15>& TextureFields();

 public Q_SLOTS:
  void COM_OnZoom();
  void COM_OnScrollH();
  void COM_OnScrollV();
  void COM_OnDistortH();
  void COM_OnDistortV();
  void COM_OnLuminance();
  void COM_OnContrast();
  void COM_OnSaturation();
  void COM_OnTemperatur();
  void COM_OnBalanceRed();
  void COM_OnBalanceGrn();
  void COM_OnBalanceBlu();
  void COM_OnBalanceLight();
  void COM_OnBalanceShadow();
  void COM_OnAspect();
  void COM_OnTiling();
  void COM_OnAutoAspect();
  void COM_OnImageClicked();
  void COM_OnImageCollectionSkyClicked();
  void COM_OnImageCollectionWallClicked();
  void COM_OnImageCollectionPaintClicked();
  void COM_OnImageCollectionLightClicked();
  void COM_OnImageFlipX();
  void COM_OnImageFlipY();
  void COM_OnImageSave();
  void TXT_OnScale();
  void TXT_OnScaleH();
  void TXT_OnScaleV();
  void TXT_OnOffsetH();
  void TXT_OnOffsetV();
  void TXT_OnSpecularity();
  void TXT_OnLuminance();
  void TXT_OnContrast();
  void TXT_OnGammaR();
  void TXT_OnGammaG();
  void TXT_OnGammaB();
  void TXT_OnImageStructure();
  void TXT_OnDistortH();
  void TXT_OnDistortV();
  void TXT_OnColorSource();
  void TXT_OnTextureClicked();
  void TXT_OnSelect(int index);
  void Common_OnDefaults();

 Q_SIGNALS:
  // The whole result is to be recalculated.
  void SigRecalculate();
  void SigSelectTexture(int slot);
  void SigOpenColorWheel(int id, QColor colour);
  void SigUpdate(quint32 flags);

 private:
  void OnSlider(GUI::CSlider* slider, float SSePa_MaskParam::*field);
  void LoadFromCollection(const char* folder);
  void OnImageFlip(bool horizontal);
  SSePa_MaskParam& Param() { return m_Masks.GetMaskParam(m_Masks.Selected()); }
  CSePa_MaskContainer& m_Masks;
  CSePa_ImageContainer* m_pImages;
  CSePa_TypeControlStack* m_pStack = nullptr;
  SSePa_ThumbnailContent m_ImagePreview;
  bool m_bImageShown = false;
  int m_iTexturePreview = -1;
  bool m_bTextureShown = false;
};
