#pragma once
// The measuring tool's profiles: a name, a reference length and a reference
// line, kept as "profile.ini" in the folder "Profile<number>" below the user
// folder's "Measure Profiles". Points and lines are relative to the picture
// (0..1).

#include <QPointF>
#include <QString>

#include <cstdint>
#include <vector>

namespace MeasureModule {

struct CPoint {
  bool bSelected = false;
  bool bSecond = false;
  QPointF pos{0.0, 0.0};
};

struct CLine {
  bool bFirst = false;
  bool bSelected = false;
  CPoint start, end;
  int32_t aiPairA[2] = {0, 0}, aiPairB[2] = {0, 0};
  void SetAroundCenter(QPointF c);
  double Length() const;
};

// The profiles folder (the user folder + "Measure Profiles") and a profile's
// folder, created when missing; empty for a negative number.
QString GetProfilesFolder(const QString& userFolder);
QString GetProfileFolder(const QString& userFolder, int number);

// One measuring profile: a name, a reference length and the reference
// picture "ReferenceImage.jpg" in its folder "Profile<number>". A profile
// is kept as "profile.ini" in that folder.
struct SMeasureProfile {
  int64_t iLead = 0;
  int32_t iNumber = -1;
  int32_t bInUse = 0;
  QString strName;  // shown in the profile list
  CLine refLine;
  float fRefLength = 1.0f;
  QString strNote;
  QString strKey;  // the folder's name; a profile without it owns no folder
};
// Reads a profile file; false (record unchanged) when it is not one. The
// reference length is held to 0..1e6 and the line inside the picture.
bool LoadMeasureProfileFile(const QString& path, SMeasureProfile& profile);
bool SaveMeasureProfile(const QString& userFolder, const SMeasureProfile& profile);
// Every profile in the profiles folder, by number.
std::vector<SMeasureProfile> LoadMeasureProfiles(const QString& userFolder);

}  // namespace MeasureModule
