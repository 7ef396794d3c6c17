#pragma once
// Sections of controls built from tables: one SControlSpec per control or
// layout step (kind, object name, texts, range, default, the member it
// fills and its connections), turned into widgets in table order, so the
// order of the table is the order of creation, of the layout and of the
// focus chain. The texts of a table are keys; the panel's SControlLook
// says how a key becomes text and tooltip, how a row looks and, where a
// panel's controls differ from the kit's plain ones, how a kind is made.

#include <QObject>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

class QBoxLayout;
class QHBoxLayout;
class QWidget;

namespace GUI {

enum class EControl {
  eRow,      // opens a row: later controls go into it
  eEndRow,   // closes the row: later controls go into the column
  eSpacing,  // iWidth pixels of space in the row or column
  eStretch,  // a stretch in the row or column
  eLabel,
  eButton,
  eCheckBox,
  eComboBox,
  eSpinBox,
  eDoubleSpinBox,
  eSlider,
  eLineEdit,
  eButtonRow,  // one button per item; a new row from iSecondRow on (0: one row)
  eCustom,     // made by the entry's fMake
};

enum EControlFlag : unsigned {
  eCONTROL_HIDDEN = 1u << 0,
  eCONTROL_DISABLED = 1u << 1,
  eCONTROL_CHECKABLE = 1u << 2,
  eCONTROL_CHECKED = 1u << 3,
  eCONTROL_LITERAL = 1u << 4,  // texts and items as written, not looked up
  eCONTROL_FLAT = 1u << 5,
  eCONTROL_NO_AUTO_DEFAULT = 1u << 6,
  eCONTROL_READ_ONLY = 1u << 7,
  eCONTROL_TRACKING = 1u << 8,  // sliders: report while dragged
};

// A combo box entry (no text: a separator) or a button of a button row
// (its own tooltip and icon before the entry's).
struct SControlItem {
  const char* pszText = nullptr;
  QVariant data = {};
  bool bOn = false;  // button rows: checked at start
  const char* pszTip = nullptr;
  const char* pszIcon = nullptr;
};

// Runs once a control is made and set up: its connections, or a property
// no field of the entry holds. Runs in table order, after the control is placed.
using CControlHook = std::function<void(QWidget*)>;

// The member a control fills: a pointer or, for a button row, an array.
class CControlTarget {
 public:
  CControlTarget() = default;
  template <class T>
  CControlTarget(T** member)  // NOLINT(google-explicit-constructor): tables read as data
      : m_fill([member](int, QWidget* w) { *member = static_cast<T*>(w); }) {}
  // A button row fills members from index first on.
  template <class T, size_t N>
  CControlTarget(std::array<T*, N>* members, int first = 0)  // NOLINT(google-explicit-constructor)
      : m_fill([members, first](int i, QWidget* w) {
          const int k = first + i;
          if (k >= 0 && size_t(k) < N) (*members)[size_t(k)] = static_cast<T*>(w);
        }) {}
  void fill(int index, QWidget* w) const {
    if (m_fill) m_fill(index, w);
  }

 private:
  std::function<void(int, QWidget*)> m_fill;
};

struct SControlSpec {
  EControl eKind = EControl::eLabel;
  const char* pszObjectName = nullptr;
  const char* pszText = nullptr;  // label, button or box text; the slider's title
  const char* pszTip = nullptr;
  const char* pszIcon = nullptr;  // theme icon
  // The slider's end texts, unit and groove; a spin box's suffix is pszUnit.
  const char* pszLeft = nullptr;
  const char* pszRight = nullptr;
  const char* pszUnit = nullptr;
  const char* pszStyle = nullptr;
  double dMin = 0, dMax = 0, dStep = 0, dDefault = 0;
  int iDecimals = -1;           // spin boxes; -1: the box's own
  int iWidth = 0, iHeight = 0;  // fixed sizes; 0: as made
  unsigned uFlags = 0;
  std::vector<SControlItem> vItems = {};
  int iCurrent = -1;   // combo boxes: the entry chosen at start
  int iSecondRow = 0;  // button rows
  CControlTarget target = {};
  std::vector<CControlHook> vHooks = {};
  std::function<QWidget*(QWidget* parent)> fMake = {};  // eCustom

  bool has(unsigned flag) const { return (uFlags & flag) != 0; }
};

struct SControlLook {
  std::function<QString(const char*)> text;  // a key to its text
  std::function<QString(const char*)> tip;   // a key to its tooltip
  std::function<QHBoxLayout*(QBoxLayout*)> row;
  // Makes a control of the panel's own look; null to leave the kind to the
  // kit. The index counts the buttons of a button row.
  std::function<QWidget*(const SControlSpec&, int index, QWidget* parent)> make;
  // Gives a made control the panel's look (after the entry's own fields).
  std::function<void(const SControlSpec&, QWidget*)> style;
};

// The layout steps of a table.
inline SControlSpec RowSpec() { return SControlSpec{.eKind = EControl::eRow}; }
inline SControlSpec EndRowSpec() { return SControlSpec{.eKind = EControl::eEndRow}; }
inline SControlSpec SpacingSpec(int pixels) { return SControlSpec{.eKind = EControl::eSpacing, .iWidth = pixels}; }

// Builds the table into column (controls parented to parent). Returns the
// row open at the end (null when none).
QHBoxLayout* BuildControls(QWidget* parent, QBoxLayout* column, const std::vector<SControlSpec>& table,
                           const SControlLook& look);

// The kit's plain control for a table entry (what BuildControls makes when the look
// leaves the kind to it); index as in SControlLook::make.
QWidget* MakeControl(const SControlSpec& spec, int index, QWidget* parent, const SControlLook& look);

// Connects a made control's signal to a receiver's slot (a pointer to member,
// so the slot still sees its sender).
template <class W, class... Args, class Receiver, class Slot>
CControlHook Connect(void (W::*signal)(Args...), Receiver* receiver, Slot slot) {
  return [signal, receiver, slot](QWidget* w) { QObject::connect(static_cast<W*>(w), signal, receiver, slot); };
}

}  // namespace GUI
