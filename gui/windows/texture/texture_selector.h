#pragma once
// CTextureSelector: picks a texture number by its picture. One thumbnail
// per number of a slider's range in a grid sized to the screen; the current
// texture is framed, a press on a thumbnail returns its number.

#include <QRect>

#include <array>
#include <cstdint>
#include <functional>

#include "kit/growing_buffer.h"
#include "windows/common/child_window.h"
#include "windows/texture/texture.h"
#include "windows/common/tool_row.h"

class QAbstractSlider;
class QButtonGroup;
class QGridLayout;
namespace GUI {
class CPushButton;
}

struct STextureSelectorLayout {
  int iColumns = 0;
  int iRows = 0;
  int iSize = 0;
  int iSpacing = 0;
  int capacity() const { return iColumns * iRows; }
};

class CTextureSelector : public CChildWindow, public ITextureSelector {
  Q_OBJECT
 public:
  static constexpr int kLayouts = 17;
  explicit CTextureSelector(QWidget* parent);
  ~CTextureSelector() override;

  // The chosen number; the slider's value when closed without a choice or
  // when the range or value is invalid (then nothing is shown).
  int SelectTexture(QAbstractSlider* slider) override;
  // The candidate grids for an available area of width x height.
  static std::array<STextureSelectorLayout, kLayouts> ComputeLayouts(int width, int height);
  // The first grid that holds count thumbnails; the last one when none does.
  static int ChooseLayout(const std::array<STextureSelectorLayout, kLayouts>& layouts, int count);

  int m_iLayout = 0;
  int m_iAvailableWidth = 0;
  int m_iAvailableHeight = 0;
  int m_iSelectedTexture = -1;
  int m_iMinTexture = -1;
  int m_iMaxTexture = -1;
  int m_iTextureCount = 0;
  Helper::CGrowingBuffer<uint32_t> m_ThumbnailBuffer;
  std::array<STextureSelectorLayout, kLayouts> m_Layouts{};
  GUI::CPushButton* m_pTextureButton[5][10] = {};
  QButtonGroup* m_pButtonGroup = nullptr;
  // The screen the grid is sized to (tests replace it).
  std::function<QRect()> m_screenGeometry;

 public Q_SLOTS:
  void OnTextureSelected(int id);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool rangeValid() const;
  void fillButtons();
  QGridLayout* m_pGrid = nullptr;
};

// The window's row in the program's table of tool windows.
SToolRow TextureSelectorToolRow();
