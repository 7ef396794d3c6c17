// The main window's texture-from-picture questions, asked through the prompt.

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>

#include "content/texture_from_image.h"
#include "content/user_textures.h"
#include "mw_fixture.h"

namespace mwtest {
namespace {

class MainWindowContent : public MainWindowTest {
 protected:
  struct SBox {
    QString text;
    QStringList choices;  // the action buttons in order
    QString cancel;       // the reject button
    QString style;
  };

  // Answers the next question box by clicking the button `text` (empty: it
  // is closed without a button) and records what it showed.
  void Answer(const QString& text) {
    prompt.queueWindow(
        [this, text](QDialog& d) {
          auto* box = qobject_cast<QMessageBox*>(&d);
          ASSERT_NE(box, nullptr);
          SBox seen;
          seen.text = box->text();
          seen.style = box->styleSheet();
          QAbstractButton* hit = nullptr;
          for (QAbstractButton* b : box->buttons()) {
            if (box->buttonRole(b) == QMessageBox::ActionRole) seen.choices << b->text();
            if (box->buttonRole(b) == QMessageBox::RejectRole) seen.cancel += b->text();
            if (b->text() == text) hit = b;
          }
          boxes.push_back(seen);
          if (hit) hit->click();
        },
        QDialog::Rejected);
  }

  QString UserFile(int slot) {
    return QDir::homePath() + QStringLiteral("/Vexo/textures/") + CUserTextures::fileName(slot);
  }

  void WriteOldTexture(int slot) {
    QDir().mkpath(QFileInfo(UserFile(slot)).path());
    QFile f(UserFile(slot));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(kUserTextureBytes16, 'o'));
  }

  std::vector<SBox> boxes;
};

TEST_F(MainWindowContent, TextureQuestionsGoThroughThePromptAndDecideTheMethod) {
  HDRMainWindow& w = build();
  const QString picture = photo();
  Answer(QStringLiteral("Kein Kantenangleich"));
  Answer(QStringLiteral("nicht angleichen"));
  EXPECT_EQ(CWorkspaceParts::content(w.workspace()).createUserTextureFromImage(picture, 802),
            kTextureFromImageDone);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, QStringLiteral("Automatischer Kantenangleich"));
  EXPECT_EQ(boxes[0].choices, (QStringList{"StencilCopy", "Radial", "Symmetrie", "Kein Kantenangleich"}));
  EXPECT_EQ(boxes[0].cancel, QStringLiteral("Abbrechen"));
  EXPECT_TRUE(boxes[0].style.contains(QStringLiteral("min-width:190px; min-height: 30px;  background-color")));
  EXPECT_EQ(boxes[1].text, QStringLiteral("Helligkeitsangleich"));
  EXPECT_EQ(boxes[1].choices, (QStringList{"Helligkeit angleichen", "nicht angleichen"}));
  EXPECT_EQ(boxes[1].cancel, QStringLiteral("Abbrechen"));
  EXPECT_EQ(QFileInfo(UserFile(802)).size(), kUserTextureBytes16);
  EXPECT_EQ(prompt.pending(), 0u);
}

TEST_F(MainWindowContent, CancellingAnyQuestionKeepsTheOldTexture) {
  HDRMainWindow& w = build();
  const QString picture = photo();
  WriteOldTexture(803);
  struct SCase {
    const char* what;
    QStringList clicks;
    size_t asked;
  } cases[] = {
      {"method", {"Abbrechen"}, 1},
      {"structure size", {"StencilCopy", "Abbrechen"}, 2},
      {"brightness", {"Radial", "Abbrechen"}, 2},
  };
  for (const SCase& c : cases) {
    boxes.clear();
    for (const QString& click : c.clicks) Answer(click);
    EXPECT_EQ(CWorkspaceParts::content(w.workspace()).createUserTextureFromImage(picture, 803),
              kTextureFromImageCancelled)
        << c.what;
    EXPECT_EQ(boxes.size(), c.asked) << c.what;
    if (c.asked == 2 && c.clicks[0] == QStringLiteral("StencilCopy")) {
      EXPECT_EQ(boxes[1].text, QString::fromUtf8("Strukturgröße"));
      EXPECT_EQ(boxes[1].choices, (QStringList{"sehr feine Strukturen", "feine Strukturen", "grobe Strukturen"}));
    }
    QFile f(UserFile(803));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.what;
    EXPECT_EQ(f.readAll(), QByteArray(kUserTextureBytes16, 'o')) << c.what;
  }
}

TEST_F(MainWindowContent, NoPictureOrABadSlotAsksNoQuestion) {
  HDRMainWindow& w = build();
  EXPECT_EQ(CWorkspaceParts::content(w.workspace()).createUserTextureFromImage(photo(), 864),
            kTextureFromImageBadSlot);
  prompt.queueNo();  // the picture chooser
  EXPECT_EQ(CWorkspaceParts::content(w.workspace()).createUserTextureFromImage(QString(), 800),
            kTextureFromImageNoName);
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].eKind, GUI::EPromptKind::eOpenFile);
}

}  // namespace
}  // namespace mwtest
