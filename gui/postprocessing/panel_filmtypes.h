#pragma once
// Film types: where the film-type file "filmtypes_vexo.xml" lies, and the
// dock's film-type panel (combo box, reset, browser, before/after switch,
// intensity and graining sliders).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

#include "postprocessing/panel_common.h"
#include "postprocessing/pp_film_types.h"
#include "services/pp_services.h"

class HDRSlider;
class QGroupBox;

namespace GUI {
class CComboBox;
class CPushButton;
}  // namespace GUI

// The shipped file: the settings folder of the current directory, else the
// copy the program carries.
QString FilmTypesPath();
QByteArray LoadFilmTypesFile();

class CFilmTypePanel : public CDockPanel {
  Q_OBJECT
 public:
  explicit CFilmTypePanel(HDRPostProcessingDockWidget& dock);
  void InitializeFilmtypes();

  // Number of the current entry (0 with an empty box), and the values of a
  // film type (null for a number outside the file).
  int GetFilmTypeIndex() const;
  // The film type before the chain (0, the pre button checked) or after it (1).
  int FilmTypePrePost() const;
  const float* GetFilmTypeRecord(int n) const;

  QGroupBox* m_pFilmTypGroupBox = nullptr;
  GUI::CPushButton* m_pFilmTypBrowserButton = nullptr;
  GUI::CPushButton* m_pFilmTypResetButton = nullptr;
  GUI::CComboBox* m_pFilmTypComboBox = nullptr;
  GUI::CPushButton* m_pFilmTypPreButton = nullptr;
  GUI::CPushButton* m_pFilmTypPostButton = nullptr;
  HDRSlider* m_pFilmTypIntensitySlider = nullptr;
  HDRSlider* m_pFilmTypGrainingSlider = nullptr;
  QVector<SFilmTypValues> m_afFilmTypValues;
  QStringList m_slLog;  // the file's log lines

 public Q_SLOTS:
  void filmTypResetButtonClicked();
  void filmTypIndexChanged();
  void handleFilmTypIndexChanged();
  void filmTypIntensitySliderChanged();
  void filmTypGrainingSliderChanged();
  void SetFilmTypPrePost();
  void filmTypPreButtonClicked();
  void filmTypPostButtonClicked();
  void filmTypeTypBrowserButtonClicked();
  // The same browser over the blend modes of the current stack row's operator.
  void layermodeTypBrowserButtonClicked();
};
