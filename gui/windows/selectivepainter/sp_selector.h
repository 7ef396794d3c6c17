#pragma once
// The selective painter's texture selector: one thumbnail per user texture
// slot (800..863) with a row of hover buttons (load a picture as the
// texture, save it as a picture, delete it), and the controls that save,
// load or reset the whole set as a texture database file. A press on a
// thumbnail chooses its texture for the selected texture mask.

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "kit/pushbutton.h"

class CSePa_Selector;
class CSePa_ThumbnailButton;

// The main window's user textures as the selector calls them (0 for
// success where a code is returned).
class ISePa_Textures {
 public:
  virtual ~ISePa_Textures() = default;
  virtual bool userTextureFileExists(int slot) = 0;
  // Asks how a picture becomes the slot's texture and makes it.
  virtual int createUserTextureFromImage(const QString& file, int slot) = 0;
  virtual int deleteUserTextureFile(int slot) = 0;
  virtual void deleteAllUserTextureFiles() = 0;
  virtual void reloadUserTextures() = 0;
  virtual QString selectTextureDatabaseLoadFile() = 0;
  virtual QString selectTextureDatabaseSaveFile() = 0;
  virtual int loadTextureDatabase(const QString& file) = 0;
  virtual int saveTextureDatabase(const QString& file) = 0;
  // Asks for a file name and writes the slot's texture as a picture.
  virtual int saveTextureAsImage(int slot) = 0;
  virtual QString selectImageFile() = 0;
};

// An RGB48 picture (not owned) or a texture slot shown by a thumbnail.
struct SSePa_ThumbnailContent {
  bool bSelected = false;
  bool bExists = false;
  int iSlot = -1;
  const uint16_t* pImage = nullptr;
  int iWidth = 0, iHeight = 0;
  bool ImageValid() const { return pImage && iWidth >= 1 && iHeight >= 1; }
};

class CSePa_Thumbnail : public GUI::COpacityPushButton {
  Q_OBJECT
 public:
  enum EMode { eModeNone = 1, eModeChecker = 2, eModeImage = 3, eModeTexture = 4 };
  explicit CSePa_Thumbnail(QWidget* parent);
  void Clear();
  void SetImage(const SSePa_ThumbnailContent& content);
  void SetTexture(const SSePa_ThumbnailContent& content);
  void UpdateIcon();
  const SSePa_ThumbnailContent& Content() const { return m_Content; }
  // The picture the icon was last made from (null for modes 1 and 2 when
  // no icon was made).
  const QImage& IconImage() const { return m_IconImage; }

  SSePa_ThumbnailContent m_Content;
  bool m_bCheckerWhenEmpty = false;
  int m_iShownMode = 0;
  int m_iMode = eModeNone;

 private:
  QImage m_IconImage;
};

// A small button drawn inside its owner: shown at once or after its timer,
// with a tool tip while the pointer is over it.
class CSePa_ThumbnailButton : public QObject {
  Q_OBJECT
 public:
  CSePa_ThumbnailButton(QWidget* owner, const QString& toolTip, const QString& symbol, bool delayed);
  void UpdateHover(QPoint p);
  void Show();
  void Hide();
  QWidget* m_pOwner;
  bool m_bDelayed;
  bool m_bEnabled = true;
  bool m_bShown = false;
  bool m_bToolTipShown = false;
  QString m_strToolTip;
  QString m_strSymbol;  // drawn on the button
  QRect m_Rect;
  int m_iHover = 0;
  QTimer m_ShowTimer;

 public Q_SLOTS:
  void OnShowTimer();

 Q_SIGNALS:
  void SigPressed();
};

class CSePa_TextureThumbnail : public CSePa_Thumbnail {
  Q_OBJECT
 public:
  explicit CSePa_TextureThumbnail(QWidget* parent);
  // Button 0 opens the row; 1 to 4 are its close, load, save and delete.
  std::vector<CSePa_ThumbnailButton*> m_Buttons;

 public Q_SLOTS:
  void OnOpenPresssed();
  void OnClosePresssed();
  void OnLoadPresssed();
  void OnSavePressed();
  void OnDeletePresssed();

 Q_SIGNALS:
  void SigLoad();
  void SigSave();
  void SigDelete();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void PlaceButtons();
};

class CSePa_TextureDatabaseControls : public QWidget {
  Q_OBJECT
 public:
  CSePa_TextureDatabaseControls(CSePa_Selector& selector, QWidget* parent);
  void Update();
  bool m_bShowSetControls = false;
  GUI::CPushButton* m_pOpenButton = nullptr;
  GUI::CPushButton* m_pHideButton = nullptr;
  // Load, save and reset, one per capsule.
  class CCapsule : public GUI::CHideCapsuleBase<GUI::CPushButton> {
   public:
    using GUI::CHideCapsuleBase<GUI::CPushButton>::CHideCapsuleBase;
    void SetItemEnabled(int index, bool enabled) override;
    bool IsItemEnabled(int index) const override;
  };
  CCapsule* m_apCapsules[3] = {};

 public Q_SLOTS:
  void OnShowSetControls();
  void OnHideSetControls();

 private:
  CSePa_Selector& m_Selector;
};

// The selector's general controls (the close button).
class CSePa_TextureGeneralControls : public QWidget {
  Q_OBJECT
 public:
  CSePa_TextureGeneralControls(CSePa_Selector& selector, QWidget* parent);
  GUI::CPushButton* m_pCloseButton = nullptr;
};

class CSePa_Selector : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kFirstSlot = 800;
  static constexpr int kLastSlot = 863;
  CSePa_Selector(QWidget* parent, int rows = 8, int columns = 8);

  void Refresh();
  void ApplyDim();
  void CloseAllRows();
  int SlotOf(int index) const { return kFirstSlot + index; }
  CSePa_TextureThumbnail* Thumbnail(int index) const;
  int ThumbnailCount() const { return int(m_Thumbnails.size()); }
  CSePa_TextureDatabaseControls* DatabaseControls() const { return m_pDatabase; }

  ISePa_Textures* m_pTextures = nullptr;
  int m_iGridRows, m_iGridColumns;
  int m_iCurrentSlot = -1;
  bool m_bHasUserTextures = false;
  QTimer m_DimTimer;
  float m_fDimCurrent = 1.0f;
  float m_fDimTarget = 1.0f;

 public Q_SLOTS:
  void OnTextureSelect(int index);
  void OnTextureLoad(int index);
  void OnTextureSave(int index);
  void OnTextureDelete(int index);
  void OnLoadSet();
  void OnSaveSet();
  void OnResetSet();
  void OnDimTimeot();
  void OnClose();

 Q_SIGNALS:
  void SigTextureSelect(int slot);
  void SigClose();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  bool ValidIndex(int index) const { return index >= 0 && index < int(m_Thumbnails.size()); }
  std::vector<CSePa_TextureThumbnail*> m_Thumbnails;
  CSePa_TextureDatabaseControls* m_pDatabase = nullptr;
  CSePa_TextureGeneralControls* m_pGeneral = nullptr;
};
