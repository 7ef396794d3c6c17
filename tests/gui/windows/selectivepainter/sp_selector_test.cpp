// The selective painter's texture selector: thumbnails for a table of slots,
// choosing and closing, the dimming of empty slots, the hover rows, and the
// texture set saved, reset and loaded through the user textures, with a
// damaged set file refused with a message, and a set or a texture the disk
// refuses told with the disk's reason.
#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "content/texture_from_image.h"
#include "content/user_textures.h"
#include "core/settings_file.h"
#include "core/buffers.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/screen.h"
#include "kit/style_manager.h"
#include "windows/selectivepainter/sp_color_wheel.h"
#include "windows/selectivepainter/sp_selector.h"
#include "windows/selectivepainter/sp_texture_links.h"
#include "support/fresh_tool_hosts.h"
#include "support/test_file_system.h"
#include "support/texture_databases.h"
#include "util/folder_access.h"

namespace {

class SpSelector : public ::testing::Test {
 protected:
  void SetUp() override {
    MP_UI_ReleaseAllTextures();
    MP_UI_ClearAllTextures();
    user = dir.path() + QStringLiteral("/user/");
    textures = std::make_unique<CUserTextures>(user);
    // The main window's dialogs answer with the fixture's names.
    struct FakeDialogs : testsupport::CFreshTextureDialogs {
      explicit FakeDialogs(SpSelector& t) : names(t) {}
      QString selectLoadFile() override { return names.loadName; }
      QString selectSaveFile() override { return names.saveName; }
      SpSelector& names;
    };
    links = std::make_unique<CSePa_UserTextureLinks>(*textures, std::make_unique<FakeDialogs>(*this), nullptr);
    scoped.services.pPrompt = &prompt;
  }
  void TearDown() override {
    MP_UI_ReleaseAllTextures();
    MP_UI_ClearAllTextures();
  }
  // A user texture file of one grey value, loaded into its slot.
  void WriteUserTexture(int slot, uint16_t value) {
    QDir().mkpath(textures->folder());
    QByteArray data(kUserTextureBytes16, '\0');
    for (qint64 i = 0; i < data.size(); i += 2) {
      data[i] = char(value & 0xFF);
      data[i + 1] = char(value >> 8);
    }
    QFile f(textures->folder() + CUserTextures::fileName(slot));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
  }
  static QString Tr(const char* text) { return QCoreApplication::translate("CSePa_Selector", text); }

  QTemporaryDir dir;
  QString user, loadName, saveName;
  std::unique_ptr<CUserTextures> textures;
  std::unique_ptr<CSePa_UserTextureLinks> links;
  GUI::CScopedGuiServices scoped;
  GUI::CScriptedPrompt prompt;
};

TEST_F(SpSelector, ThumbnailsShowTheUserTexturesFrameTheCurrentOneAndDisableSlotsPastTheRange) {
  WriteUserTexture(800, 0xFFFF);
  WriteUserTexture(803, 0x4000);
  textures->reloadUserTextures();
  CSePa_Selector selector(nullptr, 9, 8);  // 72 thumbnails: the last 8 lie past slot 863
  selector.m_pTextures = links.get();
  selector.m_iCurrentSlot = 803;
  selector.Refresh();
  EXPECT_TRUE(selector.m_bHasUserTextures);
  struct SCase {
    int index;
    bool exists, selected, enabled;
    int mode;
  } const cases[] = {{0, true, false, true, CSePa_Thumbnail::eModeTexture},
                     {3, true, true, true, CSePa_Thumbnail::eModeTexture},
                     {5, false, false, true, CSePa_Thumbnail::eModeTexture},
                     {63, false, false, true, CSePa_Thumbnail::eModeTexture},
                     {64, false, false, false, CSePa_Thumbnail::eModeChecker},
                     {71, false, false, false, CSePa_Thumbnail::eModeChecker}};
  for (const SCase& c : cases) {
    const CSePa_TextureThumbnail* t = selector.Thumbnail(c.index);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Content().bExists, c.exists) << c.index;
    EXPECT_EQ(t->Content().bSelected, c.selected) << c.index;
    EXPECT_EQ(t->isEnabled(), c.enabled) << c.index;
    EXPECT_EQ(t->m_iMode, c.mode) << c.index;
    EXPECT_EQ(t->styleSheet().isEmpty(), !c.exists) << c.index;
  }
  // The white texture renders white in the middle; the selected one carries
  // its frame (the darker line inside the selection colour).
  const QImage& white = selector.Thumbnail(0)->IconImage();
  ASSERT_FALSE(white.isNull());
  EXPECT_EQ(qRed(white.pixel(32, 32)), 255);
  const QImage& framed = selector.Thumbnail(3)->IconImage();
  ASSERT_FALSE(framed.isNull());
  EXPECT_EQ(qRed(framed.pixel(32, 32)), 0x40);
  // A small screen: two lines in the selection colour, one dark line inside.
  bool ok = false;
  const uint hex = GUI::ExpandStyleSheet(QStringLiteral("STYLE_SELECTCOLOR")).toUInt(&ok, 16);
  if (ok && !GUI::IsLargeScreen()) {
    EXPECT_EQ(framed.pixel(0, 20), 0xFF000000u | hex);
    EXPECT_EQ(framed.pixel(1, 20), 0xFF000000u | hex);
    EXPECT_EQ(framed.pixel(2, 20), qRgb(0x2E, 0x2E, 0x2E));
    EXPECT_EQ(qRed(framed.pixel(3, 20)), 0x40);
    EXPECT_EQ(white.pixel(0, 20), qRgb(255, 255, 255)) << "no frame on the others";
  }
  // Past the range: the checkerboard. No thumbnail is a blank button.
  const QImage& checker = selector.Thumbnail(64)->IconImage();
  ASSERT_FALSE(checker.isNull());
  EXPECT_EQ(checker.pixel(0, 0), qRgb(0x58, 0x58, 0x58));
  EXPECT_EQ(checker.pixel(8, 0), qRgb(0xA8, 0xA8, 0xA8));
  for (int i = 0; i < selector.ThumbnailCount(); ++i) EXPECT_FALSE(selector.Thumbnail(i)->icon().isNull()) << i;
  // A slot emptied in the engine shows the checkerboard, not its old picture.
  MP_UI_ReleaseTexture(800);
  selector.Refresh();
  EXPECT_EQ(selector.Thumbnail(0)->IconImage().pixel(0, 0), qRgb(0x58, 0x58, 0x58));
}

TEST_F(SpSelector, ChoosingClosingDimmingAndTheHoverRow) {
  CSePa_Selector selector(nullptr, 8, 8);
  selector.m_pTextures = links.get();
  selector.Refresh();
  EXPECT_FALSE(selector.m_bHasUserTextures);
  QSignalSpy chosen(&selector, &CSePa_Selector::SigTextureSelect);
  QSignalSpy closed(&selector, &CSePa_Selector::SigClose);
  selector.OnTextureSelect(70);
  EXPECT_EQ(chosen.count(), 0) << "an invalid index only closes";
  EXPECT_EQ(closed.count(), 1);
  selector.OnTextureSelect(5);
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 805);
  selector.m_iCurrentSlot = 812;
  selector.OnClose();
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 812) << "closing sends the current slot back";

  // Dimming: 0.3 towards 0 in two steps, then it stops; the corners stay.
  selector.m_fDimCurrent = 0.3f;
  selector.m_fDimTarget = 0.0f;
  selector.OnDimTimeot();
  EXPECT_FLOAT_EQ(selector.m_fDimCurrent, 0.1f);
  selector.OnDimTimeot();
  EXPECT_FLOAT_EQ(selector.m_fDimCurrent, 0.0f);
  selector.m_DimTimer.stop();
  selector.OnDimTimeot();
  EXPECT_FALSE(selector.m_DimTimer.isActive());
  for (int i : {0, 7, 56, 63}) EXPECT_FLOAT_EQ(selector.Thumbnail(i)->Opacity(), 1.0f) << i;
  for (int i : {1, 8, 30, 62}) EXPECT_FLOAT_EQ(selector.Thumbnail(i)->Opacity(), 0.0f) << i;

  // The row of a thumbnail opens (delayed buttons wait for their timer) and
  // closes; closing all rows hides every row button.
  CSePa_TextureThumbnail* t = selector.Thumbnail(2);
  t->OnOpenPresssed();
  EXPECT_FALSE(t->m_Buttons[0]->m_bShown);
  for (int i = 1; i < 5; ++i) EXPECT_TRUE(t->m_Buttons[size_t(i)]->m_bShown) << i;
  QSignalSpy deleted(t, &CSePa_TextureThumbnail::SigDelete);
  emit t->m_Buttons[4]->SigPressed();
  EXPECT_EQ(deleted.count(), 1);
  t->OnClosePresssed();
  EXPECT_TRUE(t->m_Buttons[0]->m_ShowTimer.isActive() || t->m_Buttons[0]->m_bShown);
  t->OnOpenPresssed();
  selector.CloseAllRows();
  for (const CSePa_ThumbnailButton* b : t->m_Buttons) EXPECT_FALSE(b->m_bShown);
}

TEST_F(SpSelector, ASetSavedResetAndLoadedRoundTripsAndADamagedSetIsRefusedWithAMessage) {
  WriteUserTexture(801, 0x8080);
  WriteUserTexture(840, 0x2020);
  textures->reloadUserTextures();
  CSePa_Selector selector(nullptr, 8, 8);
  selector.m_pTextures = links.get();
  selector.Refresh();
  CSePa_TextureDatabaseControls* set = selector.DatabaseControls();
  set->OnShowSetControls();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(set->m_apCapsules[i]->currentIndex(), 1) << i;
    EXPECT_TRUE(set->m_apCapsules[i]->GetObject(0)->isEnabled()) << i;
    EXPECT_FALSE(set->m_apCapsules[i]->GetObject(0)->text().trimmed().isEmpty()) << i;
  }
  EXPECT_FALSE(set->m_pOpenButton->isEnabled());

  saveName = dir.path() + QStringLiteral("/Meine");
  selector.OnSaveSet();
  ASSERT_TRUE(QFileInfo::exists(saveName + QStringLiteral(".tdb")));

  prompt.queueYes();
  selector.OnResetSet();
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].strTitle, Tr("Texturdatenbank zurücksetzen"));
  EXPECT_FALSE(selector.m_bHasUserTextures);
  EXPECT_FALSE(textures->userTextureFileExists(801));
  EXPECT_FALSE(set->m_apCapsules[1]->GetObject(0)->isEnabled()) << "nothing to save";

  // Without user textures the set loads without asking.
  loadName = saveName + QStringLiteral(".tdb");
  selector.OnLoadSet();
  EXPECT_EQ(prompt.asked().size(), 1u);
  EXPECT_TRUE(textures->userTextureFileExists(801));
  EXPECT_TRUE(textures->userTextureFileExists(840));
  EXPECT_FALSE(textures->userTextureFileExists(802));
  EXPECT_TRUE(selector.Thumbnail(1)->Content().bExists);
  QFile back(textures->folder() + CUserTextures::fileName(801));
  ASSERT_TRUE(back.open(QIODevice::ReadOnly));
  const QByteArray head = back.read(4);
  EXPECT_EQ(uint8_t(head[0]), 0x80);
  EXPECT_EQ(uint8_t(head[1]), 0x80);

  // A damaged set: "Nein" changes nothing; "Ja" refuses it with a message
  // and keeps the textures.
  const QString broken = dir.path() + QStringLiteral("/broken.tdb");
  {
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("\x40\0\0\0\x07", 5));
  }
  loadName = broken;
  prompt.queueNo();
  selector.OnLoadSet();
  ASSERT_EQ(prompt.asked().size(), 2u);
  EXPECT_EQ(prompt.asked()[1].strText, Tr("Soll die aktuelle Texturdatenbank wirklich ersetzt werden?"));
  prompt.queueYes();
  prompt.queueYes();
  selector.OnLoadSet();
  ASSERT_EQ(prompt.asked().size(), 4u);
  EXPECT_EQ(prompt.asked()[3].eKind, GUI::EPromptKind::eError);
  EXPECT_TRUE(prompt.asked()[3].strText.contains(QStringLiteral("broken.tdb")));
  EXPECT_TRUE(textures->userTextureFileExists(801));
  EXPECT_TRUE(textures->userTextureFileExists(840));
}

// A set read whole that the disk cannot store, a texture from a picture the
// disk cannot store, and a picture that is no picture: each is told (the
// refused writes with the disk's reason, not as a damaged file) and the
// textures stay as they were.
TEST_F(SpSelector, TextureFailuresAreToldWithTheirReason) {
  const QString db = dir.path() + QStringLiteral("/one.tdb");
  {
    QFile f(db);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testsupport::OneTextureDatabase(3, 'q'));
  }
  const QString picture = dir.path() + QStringLiteral("/picture.tif");
  FIBITMAP* bitmap = FreeImage_Allocate(32, 32, 24);
  ASSERT_TRUE(FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(picture).constData()));
  FreeImage_Unload(bitmap);
  const QString broken = dir.path() + QStringLiteral("/broken.tif");
  {
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no picture");
  }
  struct Dialogs : testsupport::CFreshTextureDialogs {
    Dialogs(CUserTextures& t, QString set, QString image)
        : textures(t), db(std::move(set)), pic(std::move(image)) {}
    QString selectLoadFile() override { return db; }
    QString selectImageFile() override { return pic; }
    int createFromImage(const QString& file, int slot) override {
      return CreateUserTextureFromImage(file, slot, textures, [](STextureFromImageChoice*) { return true; });
    }
    CUserTextures& textures;
    QString db, pic;
  };
  enum class ECase { eFullFileSystem, eNoSpaceInjected, eNoPicture };
  for (const ECase c : {ECase::eFullFileSystem, ECase::eNoSpaceInjected, ECase::eNoPicture}) {
    const std::string where = "case " + std::to_string(int(c));
    testsupport::CTestFileSystem fs;
    if (c == ECase::eFullFileSystem && !fs.mounted()) continue;  // the others still run
    const QString home =
        (c == ECase::eFullFileSystem ? fs.home() : dir.path() + QStringLiteral("/h%1").arg(int(c))) +
        QStringLiteral("/");
    CUserTextures t(home);
    CSePa_UserTextureLinks l(t, std::make_unique<Dialogs>(t, db, c == ECase::eNoPicture ? broken : picture),
                             nullptr);
    CSePa_Selector selector(nullptr, 8, 8);
    selector.m_pTextures = &l;
    selector.Refresh();
    const size_t asked = prompt.asked().size();
    if (c == ECase::eNoPicture) {
      prompt.queueYes();
      selector.OnTextureLoad(2);
      ASSERT_EQ(prompt.asked().size(), asked + 1) << where;
      EXPECT_EQ(prompt.asked()[asked].eKind, GUI::EPromptKind::eError) << where;
      EXPECT_EQ(prompt.asked()[asked].strText,
                Tr("Das Bild kann nicht als Textur gelesen werden, die Textur bleibt unverändert: %1")
                    .arg(QDir::toNativeSeparators(broken)))
          << where;
      EXPECT_FALSE(t.userTextureFileExists(802)) << where;
      continue;
    }
    if (c == ECase::eFullFileSystem) ASSERT_TRUE(fs.fill()) << where;
    else
      SetCommitFaultHook([](ECommitStep s, const QString&) {
        return s == ECommitStep::eWrite ? ECommitFault::eNoSpace : ECommitFault::eNone;
      });
    const QString reason = WriteFailureReason(ENOSPC, t.folder());
    prompt.queueYes();
    selector.OnLoadSet();
    prompt.queueYes();
    selector.OnTextureLoad(2);
    SetCommitFaultHook({});
    fs.clear();
    ASSERT_EQ(prompt.asked().size(), asked + 2) << where;
    EXPECT_EQ(prompt.asked()[asked].eKind, GUI::EPromptKind::eError) << where;
    EXPECT_EQ(prompt.asked()[asked].strText,
              Tr("Die Texturen aus %1 konnten nicht gespeichert werden, die Texturen bleiben unverändert.")
                      .arg(QDir::toNativeSeparators(db)) +
                  QStringLiteral("\n") + reason)
        << where;
    EXPECT_EQ(prompt.asked()[asked + 1].strText,
              Tr("Die Textur konnte nicht gespeichert werden, die bisherige bleibt erhalten.") +
                  QStringLiteral("\n") + reason)
        << where;
    EXPECT_FALSE(t.userTextureFileExists(803)) << where;
    EXPECT_FALSE(t.userTextureFileExists(802)) << where;
  }
}

TEST_F(SpSelector, TheCentreOpensTheSelectorOnTheMasksTextureAndReturnsToTheView) {
  CSePa_CentralControls central(new QWidget, nullptr);  // the stack owns the view
  central.Selector()->m_pTextures = links.get();
  QSignalSpy stop(&central, &CSePa_CentralControls::SigStopPainting);
  QSignalSpy update(&central, &CSePa_CentralControls::SigUpdate);
  central.OnOpenSelector(806);
  EXPECT_EQ(central.Page(), 1);
  EXPECT_EQ(central.Selector()->m_iCurrentSlot, 806);
  EXPECT_TRUE(central.Selector()->Thumbnail(6)->Content().bSelected);
  EXPECT_TRUE(central.m_pShortcut->isEnabled());
  EXPECT_EQ(stop.count(), 1);
  central.Selector()->OnTextureSelect(9);
  EXPECT_EQ(central.Page(), 0);
  EXPECT_FALSE(central.m_pShortcut->isEnabled());
  EXPECT_EQ(update.count(), 2);
}

}  // namespace
