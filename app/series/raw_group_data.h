#pragma once
// The groups of the RAW development controls: their display names and their
// built-in presets, each a complete value set that differs from the module's
// defaults in the group's values only.

#include <QList>
#include <QObject>
#include <QString>

#include <vector>

#include "series/raw_value_block.h"

class CRawModuleValueContainer;

// One entry of a group's layout: a separator (170), a headline (171) or a control's item id.
struct SRawModuleLayoutItem {
  int32_t iItem = -1;
  int32_t iHeight = -1;  // a separator's height
  bool bLine = false;    // the separator draws a line
  QString strText;       // a headline's translated text
};

// The groups that have at least one layout entry, each once.
extern std::vector<uint32_t> g_AvailableGroups;
void AddAvailableGroup(uint32_t group);

class CRawModuleGroupData : public QObject {
 public:
  struct SGroupPreset {
    SRawModuleData sData;
    QString strName = QStringLiteral("Unnamed");
    bool bSeparator = false;
  };
  // Positions 0..31 in a group's list, then the two combo entries.
  enum EGroupPreset : int { eGP_DEFAULTS = 32, eGP_USER = 33 };

  // Presets start from `defaults`; positions are converted by the descriptors of `values`.
  CRawModuleGroupData(const CRawModuleValueContainer& values, const SRawModuleData& defaults,
                      QObject* parent = nullptr);
  ~CRawModuleGroupData() override;

  // The translated display name of a group; "___UNKNOWN___" outside 0..11.
  static QString GetGroupName(int group);
  static QString GetDefaultsText();
  static QString GetUserText();

  // Fills the lists of groups 0..10 (group 11 has none).
  void CreateBuiltInPresets();
  void SetCurrentGroup(int group);
  void AddPreset(const SGroupPreset& preset);
  void AddSeparator();
  SGroupPreset CreatePreset(const QString& name) const;
  // One value from a slider or spin box position of the item; false when no
  // slider or spin box has the item.
  bool SetPresetValue(SRawModuleData& data, int item, int position) const;
  // One switch through a check box item; false when no check box has it.
  bool SetPresetBool(SRawModuleData& data, int item, bool state) const;
  // A group's list; empty for a group outside 0..11.
  const QList<SGroupPreset>& GetPresets(int group) const;
  // The fixed layout of every group, built by the constructor.
  void CreateGroupLayout();
  void AddLayoutItem(int group, const SRawModuleLayoutItem& item);
  const QList<SRawModuleLayoutItem>& GetLayout(int group) const;
  // An entry of a group's layout; the default entry outside the list.
  SRawModuleLayoutItem GetLayoutItem(int group, int index) const;
  // Slot k of a list is offered under this value (32 slots).
  const QList<int>& PresetSlots() const { return m_PresetSlots; }

 private:
  const CRawModuleValueContainer& m_Values;
  SRawModuleData m_Defaults;
  int m_iCurrentGroup = -1;
  QList<int> m_PresetSlots;
  QList<SGroupPreset> m_Presets[eGRP_COUNT];
  QList<SGroupPreset> m_Empty;
  QList<SRawModuleLayoutItem> m_Layouts[eGRP_COUNT];
  QList<SRawModuleLayoutItem> m_EmptyLayout;
};
Q_DECLARE_METATYPE(CRawModuleGroupData::EGroupPreset)
