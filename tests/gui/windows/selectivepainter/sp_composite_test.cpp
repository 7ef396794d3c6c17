// The composite pictures of the selective painter (loading a file into the
// selected composite mask's picture, mirroring, saving, removing, a file
// that does not load), the painter's record of composite and texture
// masks: their planes in the order of the order lists, their parameters in
// the engine's ranges, and a result that changes under them; and removing
// the selected mask through the panel.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/buffers.h"
#include "core/lookup_tables.h"
#include "files/image_files.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/style_manager.h"
#include "windows/selectivepainter/selective_painter.h"
#include "support/fresh_tool_hosts.h"
#include "windows/selectivepainter/sp_image_container.h"
#include "windows/selectivepainter/sp_mask_controls.h"
#include "windows/selectivepainter/sp_painter.h"

namespace {

// A 16-bit picture file whose every pixel differs from its mirror images.
QString WriteRamp(const QString& path, int w, int h) {
  QImage image(w, h, QImage::Format_RGBX64);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.setPixelColor(x, y,
                          QColor::fromRgba64(quint16(x * 65535 / (w - 1)), quint16(y * 65535 / (h - 1)),
                                             quint16((x * 7 + y * 3) * 97 % 65536)));
  EXPECT_TRUE(image.save(path, "PNG"));
  return path;
}

// The main window's picture files: the chosen file is scripted, loading is
// the program's loader, saving writes a 16-bit picture.
struct SFiles : ISePa_CompositeFiles {
  QString next;
  QStringList folders;
  std::vector<bool> remembered;
  QString savedTo;
  QString selectMaskImageFile(QString& folder, bool remember) override {
    folders << folder;
    remembered.push_back(remember);
    return next;
  }
  int loadImageToRGB48(const QString& path, int w, int h, uint16_t* target, int* fw, int* fh) override {
    return ::loadImageToRGB48(path, w, h, target, fw, fh, false);
  }
  int saveComposingImage(QString& name, const uint16_t* image, int w, int h) override {
    name = savedTo;
    QImage out(w, h, QImage::Format_RGBX64);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint16_t* p = image + (size_t(y) * w + x) * 3;
        out.setPixelColor(x, y, QColor::fromRgba64(p[0], p[1], p[2]));
      }
    return out.save(name, "PNG") ? 0 : -1;
  }
};

// The window on a flat picture with composite and texture masks choosable
// (the program enables neither kind).
struct SpComposite : ::testing::Test {
  static constexpr int kW = 40, kH = 30;
  std::vector<uint16_t> picture = std::vector<uint16_t>(size_t(kW) * kH * 3, 20000);
  CSelectivePainter window{nullptr, std::make_unique<testsupport::CFreshDialogFolderHost>()};
  SFiles files;
  QTemporaryDir dir;
  GUI::CScopedGuiServices scoped;
  GUI::CScriptedPrompt prompt;

  void SetUp() override {
    MP_BuildLookupTables();
    std::vector<uint32_t> composite, texture;
    for (uint32_t i = 0; i < 8; ++i) composite.push_back(100 + i);
    for (uint32_t i = 0; i < 16; ++i) texture.push_back(200 + i);
    CSePa_MaskContainer::SetEnabledSubTypes(1, composite);
    CSePa_MaskContainer::SetEnabledSubTypes(2, texture);
    scoped.services.pPrompt = &prompt;
    ASSERT_TRUE(window.Prepare(picture.data(), kW, kH));
    window.SetCompositeFiles(&files);
  }
  void TearDown() override {
    CSePa_MaskContainer::SetEnabledSubTypes(1, {});
    CSePa_MaskContainer::SetEnabledSubTypes(2, {});
  }
  CSePa_MaskParamControls& Page() { return *window.ParamControls(); }
  // A mask of the kind at the slot position, fully painted and active.
  TSePa_MaskBuffer& Painted(uint32_t kind, uint32_t position) {
    TSePa_MaskBuffer& b = window.Masks().GetMaskBuffer(
        CSePa_MaskDescription(kind, CSePa_MaskContainer::GetSubTypeId(kind, position)));
    std::fill(b.data.begin(), b.data.end(), uint16_t(65535));
    b.pState->bHasContent = b.pState->bActive = true;
    b.pState->fIntensity = 1.0f;
    return b;
  }
  std::vector<uint16_t> Render() {
    EXPECT_EQ(window.Painter().CalcResult(SSePa_BrushArea()), 0);
    const uint16_t* r = window.Painter().Result();
    return std::vector<uint16_t>(r, r + picture.size());
  }
  std::vector<uint16_t> Slot(int position) {
    SSePa_CompositeImage& image = window.Images().GetCompositeImage(position);
    return std::vector<uint16_t>(image.Data(), image.Data() + size_t(kW) * kH * 3);
  }
};

TEST_F(SpComposite, AFileLoadsScaledIntoTheSelectedMasksPictureAndMirrorsBothWays) {
  const CSePa_MaskDescription mask(1, 102);
  window.Masks().OnSelectMask(mask);
  EXPECT_EQ(window.Images().AllocatedImages(), 0) << "no picture before a slot is used";
  // Cancelled: nothing changes.
  QSignalSpy update(&Page(), &CSePa_MaskParamControls::SigUpdate);
  QSignalSpy recalc(&Page(), &CSePa_MaskParamControls::SigRecalculate);
  Page().COM_OnImageClicked();
  EXPECT_TRUE(window.Masks().GetMaskParam(mask).strFile.isEmpty());
  EXPECT_EQ(update.count(), 0);

  files.next = WriteRamp(dir.filePath(QStringLiteral("ramp.png")), 80, 60);
  Page().COM_OnImageClicked();
  const SSePa_MaskParam& p = window.Masks().GetMaskParam(mask);
  EXPECT_EQ(p.strFile, files.next);
  EXPECT_EQ(p.iSourceWidth, 80);
  EXPECT_EQ(p.iSourceHeight, 60);
  EXPECT_TRUE(window.Images().HasContent(2));
  EXPECT_FALSE(window.Images().HasContent(3));
  EXPECT_EQ(window.Images().AllocatedImages(), 1);
  ASSERT_EQ(update.count(), 1);
  EXPECT_EQ(update.takeFirst().at(0).toUInt(), 17u);
  EXPECT_EQ(recalc.count(), 1);
  EXPECT_EQ(files.remembered, (std::vector<bool>{true, true}));
  const std::vector<uint16_t> loaded = Slot(2);
  // Scaled to the slot: red rises to the right, green downwards.
  EXPECT_LT(loaded[0], 4000);
  EXPECT_GT(loaded[(size_t(kW) - 1) * 3], 60000);
  EXPECT_GT(loaded[(size_t(kH - 1) * kW) * 3 + 1], 60000);

  // The collections start in the working folder's collection folders and
  // keep no dialog folder.
  files.next.clear();
  Page().COM_OnImageCollectionWallClicked();
  EXPECT_EQ(files.folders.last(), QDir::currentPath() + QStringLiteral("/backgrounds/Wall/"));
  EXPECT_FALSE(files.remembered.back());

  // Mirroring: left-right, then top-bottom, each twice back to the start.
  Page().COM_OnImageFlipX();
  std::vector<uint16_t> flipped = Slot(2);
  for (int y : {0, 17})
    for (int x : {0, 5, kW - 1})
      for (int c = 0; c < 3; ++c)
        ASSERT_EQ(flipped[(size_t(y) * kW + x) * 3 + c], loaded[(size_t(y) * kW + (kW - 1 - x)) * 3 + c]) << x;
  Page().COM_OnImageFlipX();
  EXPECT_EQ(Slot(2), loaded);
  Page().COM_OnImageFlipY();
  flipped = Slot(2);
  for (int y : {0, 9, kH - 1})
    for (int c = 0; c < 3; ++c)
      ASSERT_EQ(flipped[(size_t(y) * kW + 7) * 3 + c], loaded[(size_t(kH - 1 - y) * kW + 7) * 3 + c]);
  Page().COM_OnImageFlipY();
  EXPECT_EQ(Slot(2), loaded);

  // The thumbnail shows the slot's picture after the update of flag 16.
  Page().UpdateImageParam();
  TSePa_MaskBuffer& b = window.Masks().GetMaskBuffer(mask);
  b.pState->bPrimary = 1;
  b.pState->bActive = true;
  Page().UpdateFromSelectedMask();
  EXPECT_EQ(Page().m_pImageThumbnail->m_iMode, CSePa_Thumbnail::eModeImage);
  EXPECT_EQ(Page().m_pImageThumbnail->Content().pImage, window.Images().GetCompositeImage(2).Data());
  for (QPushButton* button : {Page().m_pFlipXButton, Page().m_pFlipYButton, Page().m_pImageSaveButton})
    EXPECT_TRUE(button->isEnabled());
  EXPECT_TRUE(prompt.asked().empty());
}

TEST_F(SpComposite, SavingWritesThePictureThatLoadsBackAndRemovingLeavesTheCheckerboard) {
  const CSePa_MaskDescription mask(1, 105);
  window.Masks().OnSelectMask(mask);
  files.savedTo = dir.filePath(QStringLiteral("saved.png"));
  Page().COM_OnImageSave();
  EXPECT_FALSE(QFileInfo::exists(files.savedTo)) << "nothing loaded, nothing to save";

  files.next = WriteRamp(dir.filePath(QStringLiteral("ramp.png")), kW, kH);
  ASSERT_TRUE(Page().LoadImage(QString(), true));
  Page().COM_OnImageFlipX();
  Page().COM_OnImageSave();
  ASSERT_TRUE(QFileInfo::exists(files.savedTo));
  // The saved file loads into another mask's picture as the same pixels.
  window.Masks().OnSelectMask(CSePa_MaskDescription(1, 100));
  files.next = files.savedTo;
  ASSERT_TRUE(Page().LoadImage(QString(), true));
  EXPECT_EQ(Slot(0), Slot(5));

  // Removal: the checkerboard, and the painter no longer blends the picture.
  window.Masks().OnSelectMask(mask);
  Painted(1, 5);
  const std::vector<uint16_t> blended = Render();
  EXPECT_NE(blended, picture);
  Page().RemoveImage();
  const std::vector<uint16_t> removed = Slot(5);
  std::vector<uint16_t> values(removed.begin(), removed.end());
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  EXPECT_EQ(values, (std::vector<uint16_t>{0x58 * 257, 0xA8 * 257}));
  EXPECT_FALSE(window.Images().HasContent(5));
  EXPECT_EQ(Render(), picture);
  EXPECT_TRUE(window.Images().HasContent(0)) << "the other picture stays";
}

TEST_F(SpComposite, AFileThatDoesNotLoadIsReportedAndLeavesThePicture) {
  const CSePa_MaskDescription mask(1, 101);
  window.Masks().OnSelectMask(mask);
  files.next = WriteRamp(dir.filePath(QStringLiteral("ramp.png")), kW, kH);
  ASSERT_TRUE(Page().LoadImage(QString(), true));
  const std::vector<uint16_t> before = Slot(1);

  const QString bad = dir.filePath(QStringLiteral("broken.jpg"));
  {
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is not a picture");
  }
  files.next = bad;
  QSignalSpy update(&Page(), &CSePa_MaskParamControls::SigUpdate);
  prompt.queueYes();
  Page().COM_OnImageClicked();
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].eKind, GUI::EPromptKind::eError);
  EXPECT_TRUE(prompt.asked()[0].strText.contains(QStringLiteral("broken.jpg")));
  EXPECT_EQ(update.count(), 0) << "no recalculation";
  EXPECT_EQ(Slot(1), before);
  EXPECT_TRUE(window.Images().HasContent(1));
  // The record keeps the chosen path, which keeps the page's controls on.
  EXPECT_EQ(window.Masks().GetMaskParam(mask).strFile, bad);

  // Without a selected composite mask nothing is asked or loaded.
  window.Masks().OnSelectMask(CSePa_MaskDescription(0, 2));
  files.folders.clear();
  EXPECT_FALSE(Page().LoadImage(QString(), true));
  EXPECT_TRUE(files.folders.isEmpty());
}

TEST_F(SpComposite, TheRecordTakesCompositeAndTextureMasksInListOrderWithTheirRanges) {
  // Composite position 3 moved to the front of its order list.
  window.Types().SetSubTypeItemPos(1, 3, 0);
  TSePa_MaskBuffer& composite = Painted(1, 3);
  SSePa_MaskParam& cp = window.Masks().GetMaskParam(CSePa_MaskDescription(1, 103));
  cp.fMagnification = 0.25f;
  cp.fLuminance = 1.0f;
  cp.bTiling = true;
  cp.iSourceWidth = 4000;
  cp.iSourceHeight = 3000;
  // An inactive composite mask keeps no plane but its parameters.
  SSePa_MaskParam& idle = window.Masks().GetMaskParam(CSePa_MaskDescription(1, 106));
  idle.fMagnification = 0.0f;
  TSePa_MaskBuffer& texture = Painted(2, 4);
  SSePa_MaskParam& tp = window.Masks().GetMaskParam(CSePa_MaskDescription(2, 204));
  tp.iTexture = 17;
  tp.fTexSpecularity = 1.0f;
  tp.fTexStructure = 0.5f;
  tp.fTexExtraA = 0.0f;

  MP_SPEffectsParams r;
  window.Painter().PrepareData(r, picture.data(), picture.data(), kW, kH);
  EXPECT_EQ(r.compositeMask[0], composite.Data());
  EXPECT_EQ(r.compositeActive[0], 1u);
  EXPECT_FLOAT_EQ(r.compositeStrength[0], 1.0f);
  EXPECT_FLOAT_EQ(r.compositeScale[0], 0.75f);
  EXPECT_FLOAT_EQ(r.compositeBrightness[0], 1.9f);
  EXPECT_FLOAT_EQ(r.compositeTemperature[0], 0.35f);
  EXPECT_EQ(r.compositeTile[0], 1u);
  EXPECT_EQ(r.compositeWidth[0], 4000u);
  EXPECT_EQ(r.compositeHeight[0], 3000u);
  EXPECT_EQ(r.compositePicture[0], nullptr) << "no file loaded, the default picture is empty";
  EXPECT_EQ(r.compositeMask[6], nullptr);
  EXPECT_EQ(r.compositeActive[6], 0u);
  EXPECT_FLOAT_EQ(r.compositeScale[6], 0.5f);
  EXPECT_FLOAT_EQ(r.compositeScale[3], 1.0f) << "row 3 holds position 2 after the move";
  EXPECT_EQ(r.textureMask[4], texture.Data());
  EXPECT_EQ(r.textureSlot[4], 17);
  EXPECT_EQ(r.textureSlot[5], -1);
  EXPECT_FLOAT_EQ(r.texturePhong[4], 256.0f);
  EXPECT_FLOAT_EQ(r.textureRelief[4], 1.0f);
  EXPECT_FLOAT_EQ(r.textureFadeH[4], -1.0f);
  EXPECT_FLOAT_EQ(r.textureScale[4], 1.0f);
  EXPECT_FLOAT_EQ(r.textureTintR[4], 0.5f);
  EXPECT_EQ(window.Masks().AllocatedSlotPlanes(), 17) << "the record takes no memory for unused masks";
}

TEST_F(SpComposite, CompositeAndTextureMasksChangeTheResultOnlyWithTheirPictureOrTexture) {
  TSePa_MaskBuffer& composite = Painted(1, 0);
  EXPECT_EQ(Render(), picture) << "a composite mask without a picture";
  files.next = WriteRamp(dir.filePath(QStringLiteral("ramp.png")), kW, kH);
  window.Masks().OnSelectMask(CSePa_MaskDescription(1, 100));
  ASSERT_TRUE(Page().LoadImage(QString(), true));
  const std::vector<uint16_t> withComposite = Render();
  EXPECT_NE(withComposite, picture);
  // The right half of the mask cleared: the picture shows only on the left.
  for (int y = 0; y < kH; ++y) std::fill_n(composite.data.begin() + y * kW + kW / 2, kW / 2, uint16_t(0));
  const std::vector<uint16_t> half = Render();
  const size_t left = (size_t(15) * kW + 5) * 3, right = (size_t(15) * kW + 30) * 3;
  EXPECT_NE(half[left], picture[left]);
  EXPECT_EQ(half[left], withComposite[left]);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(half[right + c], picture[right + c]) << c;
  composite.pState->bActive = false;

  constexpr int kSlot = 17;
  Painted(2, 0);
  window.Masks().GetMaskParam(CSePa_MaskDescription(2, 200)).iTexture = kSlot;
  MP_UI_ReleaseTexture(kSlot);
  EXPECT_EQ(Render(), picture) << "a texture slot that holds no texture";
  ASSERT_EQ(MP_UI_AllocTexture(kSlot, 16, 16, 3, 0), 0);
  auto* px = static_cast<uint8_t*>(MP_UI_GetTexturePixels(kSlot));
  for (int i = 0; i < 16 * 16; ++i) px[3 * i] = px[3 * i + 1] = px[3 * i + 2] = uint8_t((i * 37) % 256);
  const std::vector<uint16_t> withTexture = Render();
  MP_UI_ReleaseTexture(kSlot);
  EXPECT_NE(withTexture, picture);
}

}  // namespace

// Removing the selected mask through the panel's remove button: the question,
// then pixels, state, picture, history and (for a primary mask) parameters.
struct SpRemove : SpComposite {
  const CSePa_MaskDescription mask{1, 103};
  SSePa_MaskParam params;

  // The selected composite mask painted, with a picture, parameters off
  // their defaults and a history of two undo points and one redo point.
  void Prepare(bool primary) {
    window.Masks().OnSelectMask(mask);
    files.next = WriteRamp(dir.filePath(QStringLiteral("ramp.png")), kW, kH);
    ASSERT_TRUE(Page().LoadImage(QString(), true));
    TSePa_MaskBuffer& b = Painted(1, 3);
    b.pState->bPrimary = primary ? 1 : 0;
    SSePa_MaskParam& p = Param();
    p.bTiling = p.bAutoAspect = true;
    p.iTexture = 5;
    p.*CSePa_MaskParamControls::CompositeFields()[0] = 0.9f;
    params = p;
    window.Masks().ClearUndoRedo(true);
    window.Masks().ClearUndoRedo(true);
    ASSERT_TRUE(window.Masks().UndoRedoSelectedMask(0));
    ASSERT_EQ(window.Masks().UndoCount(), 1);
    ASSERT_EQ(window.Masks().RedoCount(), 1);
    ASSERT_EQ(window.Masks().HistoryOwner(), mask);
    ASSERT_NE(Render(), picture);
    window.OnUpdate(0);
  }
  TSePa_MaskBuffer& Buffer() { return window.Masks().GetMaskBuffer(mask); }
  SSePa_MaskParam& Param() { return window.Masks().GetMaskParam(mask); }
  std::vector<uint16_t> Result() {
    const uint16_t* r = window.Painter().Result();
    return std::vector<uint16_t>(r, r + picture.size());
  }
  static int Count(const std::string& text, const std::string& line) {
    int n = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
  }
  // Clicks the remove button and returns what the window wrote.
  std::string Remove() {
    EXPECT_TRUE(window.m_pRemoveButton->isEnabled());
    testing::internal::CaptureStdout();
    window.m_pRemoveButton->click();
    return testing::internal::GetCapturedStdout();
  }
  static QString T(const char* text) { return QCoreApplication::translate("CSePa_MaskControls", text); }
};

TEST_F(SpRemove, JaOnAPrimaryMaskClearsPixelsStatePictureParametersAndHistory) {
  Prepare(true);
  EXPECT_FALSE(window.m_pRemoveButton->text().trimmed().isEmpty());
  EXPECT_FALSE(window.m_pRemoveButton->toolTip().isEmpty());
  {
    // The button's pictogram comes from the program's icon theme.
    GUI::InitIconTheme();
    CSelectivePainter themed{nullptr, std::make_unique<testsupport::CFreshDialogFolderHost>()};
    EXPECT_FALSE(themed.m_pRemoveButton->icon().isNull());
  }
  prompt.queueYes();
  const std::string out = Remove();

  ASSERT_EQ(prompt.asked().size(), 1u);
  const GUI::SPrompt& asked = prompt.asked()[0];
  EXPECT_EQ(asked.eKind, GUI::EPromptKind::eQuestion);
  EXPECT_EQ(asked.strTitle, T("Maske Löschen"));
  EXPECT_EQ(asked.strText, T("Soll die Maske inklusive aller Einstellungen gelöscht werden?"));
  EXPECT_EQ(asked.strAccept, T("Ja"));
  EXPECT_EQ(asked.strReject, T("Nein"));

  const TSePa_MaskBuffer& b = Buffer();
  EXPECT_TRUE(std::all_of(b.data.begin(), b.data.end(), [](uint16_t v) { return v == 0; }));
  EXPECT_EQ(b.pState->bPrimary, 0);
  EXPECT_FALSE(b.pState->bHasContent);
  EXPECT_FALSE(b.pState->bActive);
  EXPECT_EQ(b.pState->fIntensity, 0.0f);
  EXPECT_FALSE(window.Images().HasContent(3)) << "the picture is the checkerboard";
  const SSePa_MaskParam& p = Param();
  EXPECT_TRUE(p.strFile.isEmpty());
  EXPECT_EQ(p.iTexture, -1);
  EXPECT_FALSE(p.bTiling);
  EXPECT_FALSE(p.bAutoAspect);
  EXPECT_EQ(p.iSourceWidth, 0);
  EXPECT_EQ(p.iSourceHeight, 0);
  EXPECT_FALSE(SSePa_MaskParam::Differs(p, SSePa_MaskParam()));
  EXPECT_EQ(window.Masks().UndoCount(), 0);
  EXPECT_EQ(window.Masks().RedoCount(), 0);
  EXPECT_EQ(window.Masks().HistoryOwner(), CSePa_MaskDescription::None());
  EXPECT_FALSE(window.m_pUndoButton->isEnabled());
  EXPECT_FALSE(window.m_pRedoButton->isEnabled());

  // One whole-image recalculation: the result is the picture again.
  EXPECT_EQ(Count(out, "CSePa_Painter::CalcResult() -> Calculation:"), 1) << out;
  EXPECT_EQ(Count(out, "CSePa_MaskContainer::ClearUndoRedo() -> Mode: 2 -> Done."), 1) << out;
  EXPECT_EQ(Result(), picture);
  EXPECT_FALSE(window.m_pRemoveButton->isEnabled()) << "nothing left to remove";
}

TEST_F(SpRemove, NeinChangesNothing) {
  Prepare(true);
  const std::vector<uint16_t> pixels = Buffer().data;
  const std::vector<uint16_t> result = Result();
  prompt.queueNo();
  const std::string out = Remove();
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(Buffer().data, pixels);
  EXPECT_EQ(Buffer().pState->bPrimary, 1);
  EXPECT_TRUE(Buffer().pState->bHasContent && Buffer().pState->bActive);
  EXPECT_EQ(Buffer().pState->fIntensity, 1.0f);
  EXPECT_TRUE(window.Images().HasContent(3));
  EXPECT_EQ(Param().strFile, params.strFile);
  EXPECT_EQ(Param().iTexture, 5);
  EXPECT_FALSE(SSePa_MaskParam::Differs(Param(), params));
  EXPECT_EQ(window.Masks().UndoCount(), 1);
  EXPECT_EQ(window.Masks().RedoCount(), 1);
  EXPECT_EQ(window.Masks().HistoryOwner(), mask);
  EXPECT_EQ(Count(out, "CSePa_Painter::CalcResult()"), 0) << out;
  EXPECT_EQ(Result(), result);
}

TEST_F(SpRemove, ASubordinateMaskAsksTheOtherQuestionAndKeepsItsParameters) {
  Prepare(false);
  prompt.queueYes();
  const std::string out = Remove();
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].strText, T("Soll die untergeordnete Maske wirklich gelöscht werden?"));
  const TSePa_MaskBuffer& b = Buffer();
  EXPECT_TRUE(std::all_of(b.data.begin(), b.data.end(), [](uint16_t v) { return v == 0; }));
  EXPECT_FALSE(b.pState->bHasContent || b.pState->bActive);
  EXPECT_FALSE(window.Images().HasContent(3));
  EXPECT_EQ(window.Masks().UndoCount() + window.Masks().RedoCount(), 0);
  EXPECT_EQ(window.Masks().HistoryOwner(), CSePa_MaskDescription::None());
  EXPECT_EQ(Param().strFile, params.strFile);
  EXPECT_EQ(Param().iTexture, 5);
  EXPECT_TRUE(Param().bTiling && Param().bAutoAspect);
  EXPECT_FALSE(SSePa_MaskParam::Differs(Param(), params));
  EXPECT_EQ(Count(out, "CSePa_Painter::CalcResult() -> Calculation:"), 1) << out;
  EXPECT_EQ(Result(), picture);
}

TEST_F(SpRemove, WithoutASelectionNothingHappens) {
  Prepare(true);
  const std::vector<uint16_t> pixels = Buffer().data;
  struct SCase {
    const char* name;
    std::function<void(CSePa_MaskContainer&)> deselect;
  };
  const SCase cases[] = {
      {"no mask", [](CSePa_MaskContainer& m) { m.OnSelectMask(CSePa_MaskDescription::None()); }},
      {"an unknown mask", [](CSePa_MaskContainer& m) { m.OnSelectMask(CSePa_MaskDescription(1, 999)); }},
      {"selection off", [](CSePa_MaskContainer& m) { m.m_bSelectionEnabled = false; }},
  };
  prompt.queueYes();
  for (const SCase& c : cases) {
    window.Masks().m_bSelectionEnabled = true;
    window.Masks().OnSelectMask(mask);
    c.deselect(window.Masks());
    window.OnUpdate(0);
    EXPECT_FALSE(window.m_pRemoveButton->isEnabled()) << c.name;
    window.OnRemove();
    EXPECT_TRUE(prompt.asked().empty()) << c.name;
    EXPECT_EQ(Buffer().data, pixels) << c.name;
    EXPECT_TRUE(Buffer().pState->bHasContent) << c.name;
    EXPECT_TRUE(window.Images().HasContent(3)) << c.name;
    EXPECT_FALSE(SSePa_MaskParam::Differs(Param(), params)) << c.name;
    EXPECT_EQ(window.Masks().UndoCount(), 1) << c.name;
    EXPECT_EQ(window.Masks().HistoryOwner(), mask) << c.name;
  }
}
