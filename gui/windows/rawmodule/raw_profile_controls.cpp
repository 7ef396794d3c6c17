#include "windows/rawmodule/raw_profile_controls.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

#include "kit/combobox.h"
#include "kit/messagebox.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/tooltip.h"
#include "windows/rawmodule/raw_controls.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("CRawModuleProfileControls", text); }

void Log(const QString& line) {
  std::puts(line.toLocal8Bit().constData());
  std::fflush(stdout);
}

struct SItem {
  QString name;
  QString key;
};

void SortItems(QList<SItem>& items) {
  std::stable_sort(items.begin(), items.end(),
                   [](const SItem& a, const SItem& b) { return a.name.toLower() < b.name.toLower(); });
}

}  // namespace

CRawModuleProfileControls::CRawModuleProfileControls(QWidget* parent, CRawModuleModel& model, const QString& home)
    : GUI::CGlobalSectionFrame(parent), m_Model(model), m_Profiles(home) {
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
  const int s = GUI::ScaleToScreen(26, 1.0f);
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout();
  layout->addLayout(row);
  auto button = [&](const char* icon, const char* tip, const char* name) {
    auto* b = new GUI::CPushButton(this);
    b->setFixedSize(s, s);
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    b->setToolTip(GUI::ToolTip("CRawModuleProfileControls", tip));
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  row->addSpacerItem(new QSpacerItem(10, s + 10, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
  m_pAddButton = button("RawProfileNew", "tooltip Raw Adjust Window Add User Profile", "raw_profile_add");
  m_pAddExtButton =
      button("RawProfileNewExt", "tooltip Raw Adjust Window Add User Profile Extended", "raw_profile_add_ext");
  row->addWidget(m_pAddButton);
  row->addWidget(m_pAddExtButton);
  row->addSpacing(2 * s);
  m_pCountLabel = new QLabel(Tr("Profile (%1):").arg(0), this);
  row->addWidget(m_pCountLabel);
  row->addSpacing(s / 2);
  m_pResetToDefaultsButton =
      button("RAWunbearbeitet", "tooltip Raw Adjust Window Reset To Defaults", "raw_profile_reset_defaults");
  m_pResetToProfileButton = button("RAWreset", "tooltip Raw Adjust Window Reset To Profile", "raw_profile_reset");
  row->addWidget(m_pResetToDefaultsButton);
  row->addWidget(m_pResetToProfileButton);
  m_pProfileList = new GUI::CComboBox(this, true);
  m_pProfileList->setObjectName(QStringLiteral("raw_profile_list"));
  m_pProfileList->setToolTip(
      GUI::ToolTip("CRawModuleProfileControls", "tooltip Raw Adjust Window List Of Profiles"));
  m_pProfileList->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
  m_pProfileList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  m_pProfileList->setMaxVisibleItems(30);
  row->addWidget(m_pProfileList);
  m_pSaveButton = button("RAWsave", "tooltip Raw Adjust Window Save Profile", "raw_profile_save");
  row->addWidget(m_pSaveButton);
  row->addSpacing(2 * s);
  m_pAutoButton = button("AutoProfile", "tooltip Raw Adjust Window Set Auto Profile", "raw_profile_auto");
  row->addWidget(m_pAutoButton);
  row->addSpacerItem(new QSpacerItem(10, s + 10, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));

  connect(m_pAddButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnAddUserProfile);
  connect(m_pAddExtButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnAddUserProfileExt);
  connect(m_pResetToProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnResetToProfile);
  connect(m_pSaveButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSaveProfile);
  connect(m_pAutoButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSetAutoProfile);
  connect(m_pProfileList, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &CRawModuleProfileControls::OnProfileSelected);
  connect(m_pProfileList, &GUI::CComboBox::SigContextMenu, this, &CRawModuleProfileControls::OnProfileContextMenu);
  m_Profiles.CurrentProfile().Data = m_Model.Defaults;
}

void CRawModuleProfileControls::LoadProfiles(const QString& cameraName) {
  m_strCamera = cameraName.trimmed().isEmpty() ? QStringLiteral("Unknown") : cameraName;
  m_Profiles.LoadProfiles(m_Model.Defaults, m_strCamera);
  m_Profiles.CurrentProfile().Data = m_Model.Defaults;
  UpdateProfileCombo();
  setVisible(true);
}

void CRawModuleProfileControls::SaveCurrentProfile() {
  SRawModuleData data = m_Model.Current;
  const SRawModuleData& header = m_Profiles.CurrentProfile().Data;
  data.strName = header.strName;
  data.strHash = header.strHash;
  data.iType = header.iType;
  QString error;
  if (!m_Profiles.SaveCurrentProfile(data, &error))
    GUI::ErrorMessage(this, Tr("Profil speichern"),
                      Tr("Das Profil konnte nicht gespeichert werden:") + QStringLiteral("\n") +
                          m_Profiles.CurrentProfile().GetFilePath(m_Profiles.Home()) + QStringLiteral("\n") +
                          error,
                      Tr("OK"), true);
}

void CRawModuleProfileControls::UpdateProfileCombo() {
  m_iAutoProfileIndex = -1;
  m_strNextUserFile.clear();
  QList<SItem> users, cameras;
  QStringList userFiles;
  for (const CRawModuleProfile& p : m_Profiles.Profiles()) {
    if (p.Data.iType == 1) {
      users.append({p.GetName(), p.GetKey()});
      userFiles.append(p.GetFileName());
    } else {
      cameras.append({p.GetName(), p.GetKey()});
    }
  }
  SortItems(users);
  SortItems(cameras);
  for (int n = 0; n < 250; ++n) {
    const QString file = RawProfilePaths::GetUserProfileFileName(n);
    if (!userFiles.contains(file, Qt::CaseSensitive)) {
      m_strNextUserFile = file;
      break;
    }
  }
  const bool was = m_pProfileList->blockSignals(true);
  m_pProfileList->clear();
  auto add = [&](const SItem& item, int type) {
    const CRawModuleProfile::SDesc desc{item.key, type};
    if (m_Profiles.FindProfileIndex(desc) < 0) return;
    m_pProfileList->addItem(QIcon(), item.name, desc.ToVariant());
  };
  for (const SItem& i : users) add(i, 1);
  if (!users.isEmpty() && !cameras.isEmpty()) m_pProfileList->insertSeparator(m_pProfileList->count());
  for (const SItem& i : cameras) add(i, 0);
  m_pProfileList->setCurrentIndex(-1);
  m_pProfileList->blockSignals(was);
  m_iAutoProfileIndex = FindComboIndex({MakeProfileKey(m_strCamera), 0});
  m_pCountLabel->setText(Tr("Profile (%1):").arg(m_Profiles.Profiles().size()));
}

int CRawModuleProfileControls::FindComboIndex(const CRawModuleProfile::SDesc& desc) const {
  for (int i = 0; i < m_pProfileList->count(); ++i) {
    const QVariant d = m_pProfileList->itemData(i);
    if (!d.isValid() || !d.canConvert<CRawModuleProfile::SDesc>()) continue;
    if (CRawModuleProfile::SDesc::FromVariant(d).Matches(desc)) return i;
  }
  return -1;
}

void CRawModuleProfileControls::UpdateButtons() {
  const int index = m_pProfileList->currentIndex();
  const bool valid = index >= 0 && index < m_pProfileList->count();
  const SRawModuleData& cur = m_Model.Current;
  m_pResetToDefaultsButton->setEnabled(valid && !cur.HasEqualValues(m_Model.Defaults));
  m_pAddExtButton->setEnabled(valid && !cur.HasEqualValues(m_Model.Defaults));
  const bool differs = !cur.HasEqualValues(m_Profiles.CurrentProfile().Data);
  m_pResetToProfileButton->setEnabled(valid && differs);
  m_pSaveButton->setEnabled(valid && differs);
  m_pAutoButton->setEnabled(valid && m_iAutoProfileIndex >= 0 && m_iAutoProfileIndex != index);
}

void CRawModuleProfileControls::AskSaveProfile() {
  if (m_Profiles.CurrentProfile().strBaseName.isEmpty()) return;
  if (m_Model.Current.HasEqualValues(m_Profiles.CurrentProfile().Data)) return;
  if (GUI::SecurityQuery(this, Tr("Profil speichern"), Tr("Soll das Profil gespeichert werden?"), Tr("Ja"),
                         Tr("Nein"), true, true))
    SaveCurrentProfile();
}

void CRawModuleProfileControls::OnSetAutoProfile() {
  if (m_iAutoProfileIndex >= 0 && m_iAutoProfileIndex < m_pProfileList->count())
    m_pProfileList->setCurrentIndex(m_iAutoProfileIndex);
}

void CRawModuleProfileControls::OnProfileSelected(int index) {
  Log(QStringLiteral("GCRawModuleProfileControls::OnProfileSelected() -> Index: %1").arg(index));
  CRawModuleProfile& current = m_Profiles.CurrentProfile();
  current = CRawModuleProfile();
  current.Data = m_Model.Defaults;
  if (index >= 0 && index < m_pProfileList->count()) {
    const int at =
        m_Profiles.FindProfileIndex(CRawModuleProfile::SDesc::FromVariant(m_pProfileList->itemData(index)));
    if (at >= 0) current = m_Profiles.Profiles()[at];
  }
  Q_EMIT SigProfileDataSet(true, true);
}

void CRawModuleProfileControls::OnResetToProfile() {
  if (GUI::SecurityQuery(this, Tr("Einstellungen zurücksetzen"),
                         Tr("Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?"),
                         Tr("Ja"), Tr("Nein"), true, true))
    Q_EMIT SigProfileDataSet(true, true);
}

void CRawModuleProfileControls::OnSaveProfile() {
  if (!GUI::SecurityQuery(this, Tr("Einstellungen speichern"), Tr("Sollen die Einstellungen gespeichert werden?"),
                          Tr("Ja"), Tr("Nein"), true, true))
    return;
  SaveCurrentProfile();
  Q_EMIT SigProfileDataSet(false, false);
}

void CRawModuleProfileControls::OnAddUserProfile() {
  Log(QStringLiteral("CRawModuleProfileControls::OnAddUserProfile()"));
  AddUserProfile(m_Model.Defaults);
}

void CRawModuleProfileControls::OnAddUserProfileExt() {
  Log(QStringLiteral("CRawModuleProfileControls::OnAddUserProfileExt()"));
  AddUserProfile(m_Model.Current);
}

void CRawModuleProfileControls::AddUserProfile(const SRawModuleData& source) {
  if (m_strNextUserFile.isEmpty()) {
    GUI::Information(this, Tr("Information"), Tr("Es können keine weiteren User Profile hinzugefügt werden."),
                     Tr("Ok"), true, true);
    return;
  }
  const QString name = GUI::GetText(this, Tr("User Profil hinzufügen"), Tr("Vergeben sie einen Namen:"),
                                    Tr("Mein Profil"), Tr("OK"), Tr("Abbrechen"));
  if (name.isEmpty()) return;
  CRawModuleProfile entry;
  entry.strBaseName = GetProfileBaseName(m_strNextUserFile);
  entry.Data = source;
  entry.Data.strName = name;
  entry.Data.strHash = CRawModuleProfiles::GetProfileHash(entry.GetFileName());
  entry.Data.iType = 1;
  entry.Save(m_Profiles.Home());
  const CRawModuleProfile::SDesc previous = m_Profiles.CurrentProfile().GetDesc();
  const bool hadCurrent = !m_Profiles.CurrentProfile().strBaseName.isEmpty();
  m_Profiles.Profiles().append(entry);
  UpdateProfileCombo();
  const int index = FindComboIndex(entry.GetDesc());
  if (index >= 0) m_pProfileList->setCurrentIndex(index);
  else if (hadCurrent && FindComboIndex(previous) >= 0) m_pProfileList->setCurrentIndex(FindComboIndex(previous));
  Q_EMIT SigUpdate(4);
}

void CRawModuleProfileControls::OnProfileContextMenu(int index, QPoint globalPos) {
  if (index < 0 || index >= m_pProfileList->count()) return;
  QMenu menu(this);
  const bool notCurrent = index != m_pProfileList->currentIndex();
  QAction* select = menu.addAction(QIcon::fromTheme(QStringLiteral("RAWProfileActivate")), Tr("Auswählen"));
  select->setData(0);
  select->setEnabled(notCurrent);
  QAction* rename = menu.addAction(QIcon::fromTheme(QStringLiteral("RAWProfileRename")), Tr("Umbennen"));
  rename->setData(1);
  QAction* remove = menu.addAction(QIcon::fromTheme(QStringLiteral("RAWProfileDelete")), Tr("Löschen"));
  remove->setData(2);
  remove->setEnabled(notCurrent);
  QAction* chosen = menu.exec(QPoint(globalPos.x(), globalPos.y() - menu.sizeHint().height()));
  if (!chosen) return;
  m_pProfileList->hidePopup();
  switch (chosen->data().toInt()) {
    case 0: m_pProfileList->setCurrentIndex(index); break;
    case 1: RenameProfile(index); break;
    case 2: DeleteProfile(index); break;
    default: break;
  }
}

void CRawModuleProfileControls::RenameProfile(int index) {
  const int at =
      m_Profiles.FindProfileIndex(CRawModuleProfile::SDesc::FromVariant(m_pProfileList->itemData(index)));
  if (at < 0) return;
  CRawModuleProfile entry = m_Profiles.Profiles()[at];
  const QString name = GUI::GetText(this, Tr("Profil umbennen"), Tr("Vergeben sie einen Namen:"), entry.GetName(),
                                    Tr("OK"), Tr("Abbrechen"));
  if (name.isEmpty()) return;
  const int current = m_pProfileList->currentIndex();
  const bool remembered = current >= 0;
  const CRawModuleProfile::SDesc desc =
      remembered ? CRawModuleProfile::SDesc::FromVariant(m_pProfileList->itemData(current))
                 : CRawModuleProfile::SDesc();
  entry.Data.strName = name;
  entry.Save(m_Profiles.Home());
  m_Profiles.Profiles()[at] = entry;
  UpdateProfileCombo();
  if (remembered && FindComboIndex(desc) >= 0) m_pProfileList->setCurrentIndex(FindComboIndex(desc));
}

void CRawModuleProfileControls::DeleteProfile(int index) {
  if (!GUI::SecurityQuery(this, Tr("Profil löschen"), Tr("Soll das Profil wirklich gelöscht werden?"), Tr("Ja"),
                          Tr("Nein"), true, true))
    return;
  const int at =
      m_Profiles.FindProfileIndex(CRawModuleProfile::SDesc::FromVariant(m_pProfileList->itemData(index)));
  if (at >= 0 && !m_Profiles.Profiles()[at].strBaseName.isEmpty()) {
    if (QFile::remove(m_Profiles.Profiles()[at].GetFilePath(m_Profiles.Home())))
      m_Profiles.Profiles().removeAt(at);
  }
  UpdateProfileCombo();
  const CRawModuleProfile& current = m_Profiles.CurrentProfile();
  if (!current.strBaseName.isEmpty()) {
    const int i = FindComboIndex(current.GetDesc());
    if (i >= 0) m_pProfileList->setCurrentIndex(i);
  }
}
