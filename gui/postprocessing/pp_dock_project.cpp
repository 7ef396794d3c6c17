// The post-processing dock's project section: the panels' keys in the group
// "PostProcessingDock" and the side files "lut.cube" and "network.xai" with
// its data file in the project's data folder. The operator stacks travel
// with the presets dock's own section.

#include <QCheckBox>
#include <QFile>
#include <QSettings>

#include <algorithm>

#include "core/parameters.h"
#include "kit/collapsible.h"
#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "kit/pushbutton.h"
#include "kit/spinbox.h"
#include "network/nn_files.h"
#include "network/nn_model.h"
#include "postprocessing/dock_project_section.h"
#include "postprocessing/panel_filmtypes.h"
#include "postprocessing/panel_lut_state.h"
#include "postprocessing/panel_network.h"
#include "postprocessing/panel_optimizer.h"
#include "postprocessing/panel_structure.h"
#include "postprocessing/panel_tones.h"
#include "postprocessing/panel_tools.h"
#include "postprocessing/panel_virtual_detail.h"
#include "postprocessing/pp_dock.h"
#include "postprocessing/pp_stencil_project.h"

namespace {

QString Key(const QString& name) { return QStringLiteral("PostProcessingDock/") + name; }
QString Key(const char* name) { return Key(QLatin1String(name)); }

void SaveBool(QSettings& s, const char* name, const QAbstractButton* b) {
  if (b) s.setValue(Key(name), b->isChecked());
}
void SaveFloat(QSettings& s, const QString& name, const HDRSlider* slider) {
  if (slider) s.setValue(Key(name), slider->relativeValue());
}
void SaveIndex(QSettings& s, const char* name, const QComboBox* c) {
  if (c) s.setValue(Key(name), c->currentIndex());
}

// Present keys only; a missing key leaves the control as it is.
void LoadBool(const CPostProcessingDockProject& p, const char* name, QAbstractButton* b) {
  if (!b) return;
  if (const std::optional<bool> v = p.flag(QLatin1String(name))) b->setChecked(*v);
}
void LoadFloat(const CPostProcessingDockProject& p, const QString& name, HDRSlider* slider) {
  if (!slider) return;
  if (const std::optional<float> v = p.number(name)) slider->setRelativeValue(*v);
}
void LoadIndex(const CPostProcessingDockProject& p, const char* name, QComboBox* c) {
  if (!c) return;
  const std::optional<int> v = p.integer(QLatin1String(name));
  if (!v) return;
  const bool blocked = c->blockSignals(true);
  c->setCurrentIndex(*v);
  c->blockSignals(blocked);
}

const char* const kVirtualDetailCategoryKeys[8] = {"m_pVirtualDetailCat1Button", "m_pVirtualDetailCat2Button",
                                                   "m_pVirtualDetailCat3Button", "m_pVirtualDetailCat4Button",
                                                   "m_pVirtualDetailCat5Button", "m_pVirtualDetailCat6Button",
                                                   "m_pVirtualDetailCat7Button", "m_pVirtualDetailCat8Button"};
const char* const kVirtualDetailSliderKeys[8] = {"m_pVirtualDetailStrengthSlider", "m_pVirtualDetailGreySlider",
                                                 "m_pVirtualDetailRedSlider",      "m_pVirtualDetailYellowSlider",
                                                 "m_pVirtualDetailGreenSlider",    "m_pVirtualDetailCyanSlider",
                                                 "m_pVirtualDetailBlueSlider",     "m_pVirtualDetailPurpleSlider"};
const char* const kOptimizerItems[PP_OPTIMIZER_ITEMS] = {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"};

QString LUTSliderKey(ELUTSlider which) {
  static const char* const names[PP_LUT_SLIDERS] = {
#define VEXO_LUT_NAME(name, min, max, start) "m_pLUT" #name "Slider",
      VEXO_LUT_SLIDERS(VEXO_LUT_NAME)
#undef VEXO_LUT_NAME
  };
  return QLatin1String(names[int(which)]);
}

// The LUT keys in their order of writing: switch, layer mode, size and type
// buttons, then each group's toggle followed by its sliders.
struct SLUTKeyRange {
  const char* toggle;
  ELUTSlider first, last;
};
const SLUTKeyRange kLUTGroups[] = {
    {"m_pLUTParameterButton", ELUTSlider::Intensity, ELUTSlider::Blackpoint},
    {"m_pLUTBalanceButton", ELUTSlider::BalanceShadows, ELUTSlider::BalanceLightRybHue},
    {"m_pLUTColortoneButton", ELUTSlider::ColortoneRed, ELUTSlider::ColortonePurpleC},
    {"m_pLUTProtectButton", ELUTSlider::ProtectLights, ELUTSlider::ProtectOrganic},
};

// The balance sliders are stored in the panel's order, which differs from
// the slider table's.
QVector<ELUTSlider> LUTSlidersOfGroup(int group) {
  using S = ELUTSlider;
  if (group == 1)
    return {S::BalanceShadows,   S::BalanceLights,         S::BalanceRed,        S::BalanceGreen,
            S::BalanceBlue,      S::BalanceColortemp,      S::BalanceHue,        S::BalanceRybHue,
            S::BalanceShadowRed, S::BalanceShadowGreen,    S::BalanceShadowBlue, S::BalanceShadowColortemp,
            S::BalanceShadowHue, S::BalanceShadowRybHue,   S::BalanceLightRed,   S::BalanceLightGreen,
            S::BalanceLightBlue, S::BalanceLightColortemp, S::BalanceLightHue,   S::BalanceLightRybHue};
  QVector<ELUTSlider> v;
  for (int i = int(kLUTGroups[group].first); i <= int(kLUTGroups[group].last); ++i) v << ELUTSlider(i);
  return v;
}

}  // namespace

void HDRPostProcessingDockWidget::SaveProject(QSettings& s, const QString& dataFolder) {
  if (m_pTonemappingCollapsible) s.setValue(Key("ToneMapping"), m_pTonemappingCollapsible->IsOpened());
  if (m_pPostProcessCollapsible) s.setValue(Key("PostProcess"), m_pPostProcessCollapsible->IsOpened());
  SaveBool(s, "EnhanceButton", m_pFilterEnhanceButton);
  SaveBool(s, "GeometryButton", m_pFilterGeometryButton);
  SaveBool(s, "ExposureButton", m_pFilterExposureButton);
  SaveBool(s, "ColorizeButton", m_pFilterColorizeButton);
  SaveBool(s, "SmoothButton", m_pFilterSmoothButton);
  SaveBool(s, "ArtisticButton", m_pFilterArtisticButton);
  SaveBool(s, "MaskButton", m_pFilterMaskButton);
  SaveBool(s, "AIButton", m_pFilterAIButton);
  SaveBool(s, "PanoramaButton", m_pFilterPanoramaButton);
  SaveBool(s, "ParnoramaMode", m_pPanoramaModeCheckBox);
  SaveBool(s, "RadiusDisplay", m_pRadiusDisplayButton);
  if (CGreyConversionPanel* g = m_pGreyConversionPanel) {
    SaveFloat(s, QStringLiteral("GreyScaleColor"), g->m_pGreyScaleColorSlider);
    SaveFloat(s, QStringLiteral("GreyScaleSaturation"), g->m_pGreyScaleIntensitySlider);
  }
  if (CFilmTypePanel* f = m_pFilmTypePanel) {
    SaveIndex(s, "FilmTyp", f->m_pFilmTypComboBox);
    s.setValue(Key("FilmTypPrePost"), f->FilmTypePrePost());
    SaveFloat(s, QStringLiteral("FilmTypIntensitySlider"), f->m_pFilmTypIntensitySlider);
    SaveFloat(s, QStringLiteral("FilmTypGrainingSlider"), f->m_pFilmTypGrainingSlider);
  }
  s.setValue(Key("TonemappingMultipleMode"), m_pStructurePanel ? m_pStructurePanel->TonemappingMultipleMode() : 0);
  if (CStructurePanel* p = m_pStructurePanel) {
    SaveFloat(s, QStringLiteral("TonemappingEdgeProtectExponent"), p->m_pTonemappingEdgeProtectSlider);
    int type = 0;
    for (int t = 0; t < PP_STRUCTURE_TYPES; ++t)
      if (p->m_pStructureTypeButtons[t] && p->m_pStructureTypeButtons[t]->isChecked()) type = t;
    s.setValue(Key("StructureDetectionTyp"), type);
    SaveFloat(s, QStringLiteral("StructureDetectionValueSmooth"), p->m_pStructureSmoothSlider);
    for (int i = 0; i < 4; ++i)
      SaveFloat(s, QStringLiteral("StructureDetectionValue%1").arg(i + 1), p->m_pStructureValueSliders[i]);
    for (int t = 0; t < PP_STRUCTURE_TYPES; ++t)
      for (int i = 0; i < 4; ++i)
        s.setValue(Key(QStringLiteral("StructureDetectionRecoverTyp%1/Value%2").arg(t).arg(i + 1)),
                   p->m_fStructureRecoverValues[t][i]);
  }
  SaveFloat(s, QStringLiteral("PPIntensity"), m_pPPIntensitySlider);
  if (COptimizerPanel* o = m_pOptimizerPanel) {
    SaveFloat(s, QStringLiteral("m_pOptimizeOpacitySlider"), o->m_pOptimizeOpacitySlider);
    for (int i = 0; i < PP_OPTIMIZER_ITEMS; ++i)
      if (o->m_aItems[i].pButton)
        s.setValue(Key(QStringLiteral("Optimizer%1Checked").arg(QLatin1String(kOptimizerItems[i]))),
                   o->m_aItems[i].pButton->isChecked());
    for (int i = 0; i < PP_OPTIMIZER_ITEMS; ++i)
      s.setValue(Key(QStringLiteral("Optimizer%1Trend").arg(QLatin1String(kOptimizerItems[i]))),
                 o->m_aItems[i].fTrend);
  }
  if (CToolWindowPanels* t = m_pToolWindowPanels) {
    // Without a painter the count is 0 and no stencil record is written.
    IStencilPainter* painter = panelServices().stencilPainter();
    const bool stencilActive = !t->m_pStencilActiveButton || t->m_pStencilActiveButton->isChecked();
    if (painter) SaveStencilProjectKeys(s, *painter, stencilActive);
    else {
      s.setValue(Key("StencilAmount"), 0u);
      s.setValue(Key("StencilActive"), stencilActive);
    }
    SaveBool(s, "ColorModuleActiveButton", t->m_pColorModuleActiveButton);
  }
  if (CVirtualDetailPanel* v = m_pVirtualDetailPanel) {
    SaveBool(s, "m_pVirtualDetailResetButton", v->m_pVirtualDetailResetButton);
    SaveIndex(s, "m_pVirtualDetailComboBox", v->m_pVirtualDetailComboBox);
    for (int i = 0; i < 8; ++i) SaveBool(s, kVirtualDetailCategoryKeys[i], v->m_pVirtualDetailCatButtons[i]);
    SaveIndex(s, "m_pVirtualDetailProtectComboBox", v->m_pVirtualDetailProtectComboBox);
    for (int i = 0; i < 8; ++i) SaveFloat(s, QLatin1String(kVirtualDetailSliderKeys[i]), v->Slider(i));
  }
  if (CLUTState* l = m_pLUTState.get()) {
    SaveBool(s, "m_pLUTActiveButton", l->m_pLUTActiveButton);
    SaveIndex(s, "m_pLUTLayerComboBox", l->m_pLUTLayerComboBox);
    SaveBool(s, "m_pLUTSize17Button", l->m_pLUTSize17Button);
    SaveBool(s, "m_pLUTSize25Button", l->m_pLUTSize25Button);
    SaveBool(s, "m_pLUTSize32Button", l->m_pLUTSize32Button);
    SaveBool(s, "m_pLUTSize64Button", l->m_pLUTSize64Button);
    SaveBool(s, "m_pLUTType1Button", l->m_pLUTType1Button);
    SaveBool(s, "m_pLUTType2Button", l->m_pLUTType2Button);
    SaveBool(s, "m_pLUTType3Button", l->m_pLUTType3Button);
    QPushButton* const toggles[4] = {l->m_pLUTParameterButton, l->m_pLUTBalanceButton, l->m_pLUTColortoneButton,
                                     l->m_pLUTProtectButton};
    for (int g = 0; g < 4; ++g) {
      SaveBool(s, kLUTGroups[g].toggle, toggles[g]);
      if (g == 2) {
        SaveBool(s, "m_pLUTColortoneSaturationButton", l->m_pLUTColortoneSaturationButton);
        SaveBool(s, "m_pLUTColortoneBrightnessButton", l->m_pLUTColortoneBrightnessButton);
        SaveBool(s, "m_pLUTColortoneContrastButton", l->m_pLUTColortoneContrastButton);
        SaveIndex(s, "m_pLUTColortoneColorspaceComboBox", l->m_pLUTColortoneColorspaceComboBox);
      }
      for (ELUTSlider which : LUTSlidersOfGroup(g)) SaveFloat(s, LUTSliderKey(which), l->slider(which));
    }
    // A project is complete only with its LUT file.
    if (!SaveLUTToFile(dataFolder + QStringLiteral("/lut.cube"), l->m_pLUTData.get()))
      IProject::ReportSaveFailure();
  }
  if (CNNPanel* n = m_pNNPanel; n && n->m_pNNGroupBox) {
    SaveIndex(s, "m_pNNComboBox", n->m_pNNComboBox);
    SaveBool(s, "m_pNNActiveButton", n->m_pNNActiveButton);
    SaveBool(s, "m_pNNAutoUpdateUIButton", n->m_pNNAutoUpdateUIButton);
    SaveBool(s, "m_pNNAutoUpdateImageButton", n->m_pNNAutoUpdateImageButton);
    SaveBool(s, "m_pNNAutoSaveImageButton", n->m_pNNAutoSaveImageButton);
    SaveFloat(s, QStringLiteral("m_pNNIntensitySlider"), n->m_pNNIntensitySlider);
    SaveIndex(s, "m_pNNProtectComboBox", n->m_pNNProtectComboBox);
    SaveWidgetSettings(s);
  }
  // A network file of an earlier save in the same folder must not come back
  // when this save has no network.
  const QString network = dataFolder + QStringLiteral("/network.xai");
  QFile::remove(network);
  QFile::remove(MP_NN_DataPathFor(network));
  QString error;
  if (!ExportNNToPath(network, false, &error)) IProject::ReportSaveFailure();
}

void HDRPostProcessingDockWidget::LoadProject(QSettings& settings, const QString& dataFolder) {
  // The section and its LUT file are read whole first, then applied.
  const CPostProcessingDockProject s = CPostProcessingDockProject::Read(settings, dataFolder);
  const auto flag = [&s](const char* name) { return s.flag(QLatin1String(name)); };
  // 1. The two list sections; a missing key closes them.
  if (m_pTonemappingCollapsible) m_pTonemappingCollapsible->setCollapsed(flag("ToneMapping").value_or(false));
  if (m_pPostProcessCollapsible) m_pPostProcessCollapsible->setCollapsed(flag("PostProcess").value_or(false));
  // 2./3. Category filters take their stored state directly (a missing key:
  // the six categories off, Mask and AI on, the panorama filter off), and
  // the lists are filtered once, so loading twice gives the same filters.
  const auto filter = [&flag](const char* name, QPushButton* b, bool missing) {
    if (b) b->setChecked(flag(name).value_or(missing));
  };
  filter("EnhanceButton", m_pFilterEnhanceButton, false);
  filter("GeometryButton", m_pFilterGeometryButton, false);
  filter("ExposureButton", m_pFilterExposureButton, false);
  filter("ColorizeButton", m_pFilterColorizeButton, false);
  filter("SmoothButton", m_pFilterSmoothButton, false);
  filter("ArtisticButton", m_pFilterArtisticButton, false);
  filter("MaskButton", m_pFilterMaskButton, true);
  filter("AIButton", m_pFilterAIButton, true);
  filter("PanoramaButton", m_pFilterPanoramaButton, false);
  if (m_pPostProcessListWidget && m_pFilterPanoramaButton) updateFilterList();
  // 4./5. Panorama mode and radius display.
  if (m_pPanoramaModeCheckBox) {
    m_pPanoramaModeCheckBox->setChecked(flag("ParnoramaMode").value_or(false));
  }
  if (m_pRadiusDisplayButton) {
    m_pRadiusDisplayButton->setChecked(flag("RadiusDisplay").value_or(false));
    MP_UI_SetRadiusDisplay(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
  }
  // 6. Grey conversion: both keys or neither.
  if (CGreyConversionPanel* g = m_pGreyConversionPanel; g && g->m_pGreyScaleColorSlider) {
    HDRSlider* colour = g->m_pGreyScaleColorSlider;
    HDRSlider* saturation = g->m_pGreyScaleIntensitySlider;
    const bool b1 = colour->blockSignals(true), b2 = saturation->blockSignals(true);
    const std::optional<float> c = s.number(QStringLiteral("GreyScaleColor"));
    const std::optional<float> t = s.number(QStringLiteral("GreyScaleSaturation"));
    const bool both = c && t;
    colour->setRelativeValue(both ? *c : 0.5f);
    saturation->setRelativeValue(both ? *t : 0.0f);
    g->UpdateGreyScaleResetButton();
    panelServices().setGreyScaleForAllPresets(colour->relativeValue(), saturation->relativeValue());
    colour->blockSignals(b1);
    saturation->blockSignals(b2);
  }
  // 7. Film type: the first entry.
  if (CFilmTypePanel* f = m_pFilmTypePanel; f && f->m_pFilmTypComboBox) {
    GUI::CComboBox* combo = f->m_pFilmTypComboBox;
    const bool blocked = combo->blockSignals(true);
    combo->setCurrentIndex(0);
    const int id = combo->itemData(0, Qt::UserRole).toInt();
    panelServices().setFilmTypeForAllPresets(id);
    if (f->m_pFilmTypResetButton) f->m_pFilmTypResetButton->setEnabled(id != 0);
    combo->blockSignals(blocked);
    const float* record = f->GetFilmTypeRecord(id);
    f->m_pFilmTypGrainingSlider->setRelativeDefaultValue(record ? record[PP_FILMTYPE_GRAINSTRENGTH] : 0.0f);
    f->m_pFilmTypGrainingSlider->resetToDefault();
  }
  // 8. Multiple tone mapping: mode 0, edge protection at its default.
  if (CStructurePanel* p = m_pStructurePanel; p && p->m_pTonemappingEdgeProtectSlider) {
    p->m_pTonemappingEdgeProtectSlider->resetToDefault();
    p->UpdateTonemappingMultipleButtons(0);
    MP_UI_SetTMEdgeProtect(p->m_pTonemappingEdgeProtectSlider->relativeValue());
  }
  // 9. Film-type position.
  const int prePost = s.integer(QStringLiteral("FilmTypPrePost")).value_or(1);
  if (CFilmTypePanel* f = m_pFilmTypePanel; f && f->m_pFilmTypPreButton && f->m_pFilmTypPostButton) {
    const bool b1 = f->m_pFilmTypPreButton->blockSignals(true), b2 = f->m_pFilmTypPostButton->blockSignals(true);
    f->m_pFilmTypPreButton->setChecked(prePost == 0);
    f->m_pFilmTypPostButton->setChecked(prePost != 0);
    f->m_pFilmTypPreButton->blockSignals(b1);
    f->m_pFilmTypPostButton->blockSignals(b2);
  }
  // 10. Structure detection: type 0 with its starting values.
  if (CStructurePanel* p = m_pStructurePanel; p && p->m_pStructureSmoothSlider) {
    p->UpdateStructureTypeButtons(0);
    p->SetStructureDetectionValues(0.25f, 1.0f, 1.0f, 1.0f, 1.0f);
  }
  // 11. Intensity, on this dock and the presets dock.
  const float intensity = s.number(QStringLiteral("PPIntensity")).value_or(0.5f);
  if (m_pPPIntensitySlider) m_pPPIntensitySlider->setRelativeValue(intensity);
  panelServices().setPresetsIntensity(m_pPPIntensitySlider ? m_pPPIntensitySlider->relativeValue() : intensity);
  // 12. Editing mode of earlier versions.
  LoadBool(s, "SplittedModeExpertChecked", m_pExpertModeButton);
  LoadBool(s, "SplittedModeFinishChecked", m_pFinishModeButton);
  SetupDockWidgetByMode();
  // 13./14. Stencils and the two switches.
  if (CToolWindowPanels* t = m_pToolWindowPanels) {
    bool stencilActive = !t->m_pStencilActiveButton || t->m_pStencilActiveButton->isChecked();
    if (IStencilPainter* painter = panelServices().stencilPainter())
      ApplyStencilProjectKeys(s.stencils(), *painter, &stencilActive);
    else stencilActive = flag("StencilActive").value_or(stencilActive);
    if (t->m_pStencilActiveButton) t->m_pStencilActiveButton->setChecked(stencilActive);
    if (t->m_pColorModuleActiveButton) LoadBool(s, "ColorModuleActiveButton", t->m_pColorModuleActiveButton);
  }
  // 15. Virtual detail, LUT and network.
  if (CVirtualDetailPanel* v = m_pVirtualDetailPanel) {
    LoadBool(s, "m_pVirtualDetailResetButton", v->m_pVirtualDetailResetButton);
    LoadIndex(s, "m_pVirtualDetailComboBox", v->m_pVirtualDetailComboBox);
    for (int i = 0; i < 8; ++i) LoadBool(s, kVirtualDetailCategoryKeys[i], v->m_pVirtualDetailCatButtons[i]);
    LoadIndex(s, "m_pVirtualDetailProtectComboBox", v->m_pVirtualDetailProtectComboBox);
    for (int i = 0; i < 8; ++i) LoadFloat(s, QLatin1String(kVirtualDetailSliderKeys[i]), v->Slider(i));
    UpdateVirtualDetailWidgetsEnabled();
  }
  if (CLUTState* l = m_pLUTState.get()) {
    ResetLUT();
    if (GUI::CComboBox* c = l->m_pLUTComboBox) {
      const bool blocked = c->blockSignals(true);
      c->setCurrentIndex(0);
      c->blockSignals(blocked);
    }
    LoadBool(s, "m_pLUTActiveButton", l->m_pLUTActiveButton);
    LoadIndex(s, "m_pLUTLayerComboBox", l->m_pLUTLayerComboBox);
    LoadBool(s, "m_pLUTSize17Button", l->m_pLUTSize17Button);
    LoadBool(s, "m_pLUTSize25Button", l->m_pLUTSize25Button);
    LoadBool(s, "m_pLUTSize32Button", l->m_pLUTSize32Button);
    LoadBool(s, "m_pLUTSize64Button", l->m_pLUTSize64Button);
    LoadBool(s, "m_pLUTType1Button", l->m_pLUTType1Button);
    LoadBool(s, "m_pLUTType2Button", l->m_pLUTType2Button);
    LoadBool(s, "m_pLUTType3Button", l->m_pLUTType3Button);
    QPushButton* const toggles[4] = {l->m_pLUTParameterButton, l->m_pLUTBalanceButton, l->m_pLUTColortoneButton,
                                     l->m_pLUTProtectButton};
    for (int g = 0; g < 4; ++g) {
      LoadBool(s, kLUTGroups[g].toggle, toggles[g]);
      if (g == 2) {
        LoadBool(s, "m_pLUTColortoneSaturationButton", l->m_pLUTColortoneSaturationButton);
        LoadBool(s, "m_pLUTColortoneBrightnessButton", l->m_pLUTColortoneBrightnessButton);
        LoadBool(s, "m_pLUTColortoneContrastButton", l->m_pLUTColortoneContrastButton);
        LoadIndex(s, "m_pLUTColortoneColorspaceComboBox", l->m_pLUTColortoneColorspaceComboBox);
      }
      for (ELUTSlider which : LUTSlidersOfGroup(g)) LoadFloat(s, LUTSliderKey(which), l->slider(which));
    }
    ApplyLUTFile(s.lut(), l->m_pLUTData.get());
    UpdateLUTArea();
  }
  if (CNNPanel* n = m_pNNPanel; n && n->m_pNNGroupBox) {
    if (GUI::CComboBox* c = n->m_pNNComboBox) {
      const bool blocked = c->blockSignals(true);
      c->setCurrentIndex(0);
      if (const std::optional<int> v = s.integer(QStringLiteral("m_pNNComboBox"))) c->setCurrentIndex(*v);
      c->blockSignals(blocked);
    }
    LoadBool(s, "m_pNNActiveButton", n->m_pNNActiveButton);
    LoadBool(s, "m_pNNAutoUpdateUIButton", n->m_pNNAutoUpdateUIButton);
    LoadBool(s, "m_pNNAutoUpdateImageButton", n->m_pNNAutoUpdateImageButton);
    LoadBool(s, "m_pNNAutoSaveImageButton", n->m_pNNAutoSaveImageButton);
    LoadBool(s, "m_pNNCheckImprovementButton", n->m_pNNCheckImprovementButton);
    LoadBool(s, "m_pNNCheckOverfittingButton", n->m_pNNCheckOverfittingButton);
    LoadFloat(s, QStringLiteral("m_pNNIntensitySlider"), n->m_pNNIntensitySlider);
    LoadIndex(s, "m_pNNProtectComboBox", n->m_pNNProtectComboBox);
    LoadWidgetSettings(s);
  }
  ImportNNFromPath(dataFolder + QStringLiteral("/network.xai"), true);
  UpdateNNArea();
}

bool HDRPostProcessingDockWidget::ExportNNToPath(const QString& path, bool disableImageSaving, QString* error) {
  // The engine appends ".xai" to a path without a network suffix, so the
  // data file never takes the description's name.
  return MP_NN_ExportToPath(path, disableImageSaving, error);
}

bool HDRPostProcessingDockWidget::ImportNNFromPath(const QString& path, bool loadTrainImages, QString* error) {
  // The seed is not stored in the file: the panel's seed box gives it.
  CNNPanel* panel = m_pNNPanel && m_pNNPanel->m_pNNRndSpinBox ? m_pNNPanel : nullptr;
  const int seed = panel ? int(panel->m_pNNRndSpinBox->value()) : int(MP_NN_GetSeed());
  int subdivide = panel ? int(panel->m_pNNSubdivideSpinBox->value()) : 1;
  const bool ok = MP_NN_ImportFromPath(path, loadTrainImages, seed, &subdivide, error);
  if (panel && !path.isEmpty()) panel->m_pNNSubdivideSpinBox->setValue(subdivide);
  return ok;
}

bool HDRPostProcessingDockWidget::ImportNNFromPathToAIBuffer(const QString& path, int idx, QString* error) {
  return MP_NN_ImportToAIBuffer(path, idx, error);
}
