// The stencil painter: clamping, the exchange file (versions, slot counts,
// gaps), the project keys, the set operations (order by radius, delete,
// select, move, resize, matching and dependants), the preview pixmaps, the
// view's geometry and zoom, hover precedence and the window's own state.
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kit/combobox.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/slider.h"
#include "postprocessing/pp_stencil_project.h"
#include "windows/common/shortcut_manager.h"
#include "windows/stencil/stencil_painter.h"
#include "windows/stencil/stencil_view.h"
#include "support/fresh_tool_hosts.h"

namespace {

SStencil Make(double dx, double dy, float r, double sx = 0.5, double sy = 0.5, bool match = true) {
  SStencil s;
  s.fPntDstPosRel = QPointF(dx, dy);
  s.fPntSrcPosRel = QPointF(sx, sy);
  s.fRadiusRel = r;
  s.bFindBestMatch = match;
  return s;
}

// A textured grey picture (so the search has structure) with a dark spot.
struct SPicture {
  int w, h;
  std::vector<uint16_t> data;
  SPicture(int width, int height, QPointF spot = QPointF(-1, -1), double spotRadius = 0.0) : w(width), h(height) {
    data.resize(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint16_t v = uint16_t(30000 + ((x * 37 + y * 91) % 23) * 400);
        uint16_t* p = &data[(size_t(y) * w + x) * 3];
        p[0] = p[1] = p[2] = v;
        if (std::hypot(x - spot.x() * w, y - spot.y() * h) <= spotRadius * std::min(w, h))
          p[0] = p[1] = p[2] = 500;
      }
  }
  const uint16_t* at(int x, int y) const { return &data[(size_t(y) * w + x) * 3]; }
};

// Sources pass through single precision at every refresh.
bool Near(QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6; }

TEST(StencilRecords, ClampingKeepsRadiusDestinationAndSourceCircleInside) {
  struct SCase {
    int w, h;
    SStencil in;
    float r;
    QPointF dst, src;
  } cases[] = {
      // landscape: the long side's margin is r * short / long
      {3000, 2000, Make(0.5, 0.5, 0.03f, 0.0, 0.5), 0.03f, {0.5, 0.5}, {0.02, 0.5}},
      {3000, 2000, Make(0.5, 0.5, 0.03f, 1.0, 0.0), 0.03f, {0.5, 0.5}, {0.98, 0.03}},
      // portrait: the margins swap
      {2000, 3000, Make(0.5, 0.5, 0.03f, 0.0, 1.0), 0.03f, {0.5, 0.5}, {0.03, 0.98}},
      // radius limits
      {3000, 2000, Make(0.5, 0.5, 0.2f), 0.05f, {0.5, 0.5}, {0.5, 0.5}},
      {3000, 2000, Make(0.5, 0.5, 0.001f), 0.009f, {0.5, 0.5}, {0.5, 0.5}},
      {100, 100, Make(0.5, 0.5, std::nanf("")), 0.009f, {0.5, 0.5}, {0.5, 0.5}},
      // destination inside the pixels: at most (W - 1) / W
      {4, 10, Make(1.0, -0.5, 0.02f), 0.02f, {0.75, 0.0}, {0.5, 0.5}},
  };
  for (const SCase& c : cases) {
    SStencil s = c.in;
    ClampStencil(s, c.w, c.h);
    EXPECT_FLOAT_EQ(s.fRadiusRel, c.r) << c.w << "x" << c.h;
    EXPECT_NEAR(s.fPntDstPosRel.x(), c.dst.x(), 1e-6);
    EXPECT_NEAR(s.fPntDstPosRel.y(), c.dst.y(), 1e-6);
    EXPECT_NEAR(s.fPntSrcPosRel.x(), c.src.x(), 1e-6);
    EXPECT_NEAR(s.fPntSrcPosRel.y(), c.src.y(), 1e-6);
  }
  EXPECT_NEAR(StencilRadiusToRelative(0.025f), 0.39f, 0.001f);
  EXPECT_FLOAT_EQ(StencilRelativeToRadius(2.0f), 0.05f);
}

class StencilFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateStencilSlots(table, nullptr);
    ASSERT_TRUE(dir.isValid());
  }
  QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
  void use(unsigned i, const SStencil& s) {
    table[i]->m_bInUse = true;
    table[i]->m_Stencil = s;
  }
  unsigned count() const {
    unsigned n = 0;
    for (const auto& s : table) n += s->m_bInUse;
    return n;
  }
  QTemporaryDir dir;
  TStencilSlots table;
};

TEST_F(StencilFileTest, ExportWritesInUseGroupsAndReadsBack) {
  use(0, Make(0.1, 0.2, 0.03f, 0.4, 0.5, false));
  use(1, Make(0.3, 0.4, 0.02f));
  use(2, Make(0.6, 0.7, 0.01f));
  table[2]->m_Stencil.fOpacity = 0.5f;
  const QString file = path("three.sec");
  QFile(file).open(QIODevice::WriteOnly);  // an existing file is replaced
  ASSERT_TRUE(WriteStencilFile(file, table));
  {
    QSettings ini(file, QSettings::IniFormat);
    EXPECT_EQ(ini.value("VersionMajor").toInt(), 1);
    EXPECT_EQ(ini.value("VersionMinor").toInt(), 0);
    EXPECT_EQ(ini.value("Stencils/eMAX_STENCILS").toInt(), 500);
    ini.beginGroup("Stencils");
    EXPECT_EQ(ini.childGroups(), (QStringList{"Stencil0", "Stencil1", "Stencil2"}));
  }
  TStencilSlots back;
  CreateStencilSlots(back, nullptr);
  ASSERT_EQ(ReadStencilFile(file, back), EStencilImport::eLoaded);
  for (unsigned i = 0; i < 3; ++i) {
    ASSERT_TRUE(back[i]->m_bInUse);
    const SStencil& a = table[i]->m_Stencil;
    const SStencil& b = back[i]->m_Stencil;
    EXPECT_EQ(a.bFindBestMatch, b.bFindBestMatch);
    EXPECT_FLOAT_EQ(a.fRadiusRel, b.fRadiusRel);
    EXPECT_FLOAT_EQ(a.fOpacity, b.fOpacity);
    EXPECT_EQ(a.fPntDstPosRel, b.fPntDstPosRel);
    EXPECT_EQ(a.fPntSrcPosRel, b.fPntSrcPosRel);
  }
  EXPECT_FALSE(back[3]->m_bInUse);
}

TEST_F(StencilFileTest, ImportChecksVersionAndSlotCountAndCompactsGaps) {
  using FWrite = void (*)(QSettings&);
  auto group = [](QSettings& s, int i, bool inUse, double x) {
    s.setValue(QStringLiteral("Stencils/Stencil%1/m_bInUse").arg(i), inUse);
    s.setValue(QStringLiteral("Stencils/Stencil%1/fPntDstPosRel").arg(i), QPointF(x, 0.1));
  };
  static decltype(group) g = group;
  struct SCase {
    const char* name;
    FWrite write;
    EStencilImport result;
    std::vector<double> dstX;  // the in-use slots afterwards, in order
  } cases[] = {
      {"version2",
       [](QSettings& s) {
         s.setValue("VersionMajor", 2);
         s.setValue("Stencils/eMAX_STENCILS", 500);
         g(s, 0, true, 0.1);
       },
       EStencilImport::eWrongVersion,
       {0.9}},
      {"noversion",
       [](QSettings& s) {
         s.setValue("Stencils/eMAX_STENCILS", 500);
         g(s, 0, true, 0.1);
       },
       EStencilImport::eWrongVersion,
       {0.9}},
      {"max0",
       [](QSettings& s) {
         s.setValue("VersionMajor", 1);
         s.setValue("Stencils/eMAX_STENCILS", 0);
         g(s, 0, true, 0.1);
       },
       EStencilImport::eNoStencils,
       {0.9}},
      {"max501",
       [](QSettings& s) {
         s.setValue("VersionMajor", 1);
         s.setValue("Stencils/eMAX_STENCILS", 501);
         g(s, 0, true, 0.1);
       },
       EStencilImport::eNoStencils,
       {0.9}},
      // 1 is a validity mark, not a count: every index is examined
      {"max1",
       [](QSettings& s) {
         s.setValue("VersionMajor", 1);
         s.setValue("Stencils/eMAX_STENCILS", 1);
         g(s, 7, true, 0.3);
       },
       EStencilImport::eLoaded,
       {0.3}},
      // gaps close and the order stays; a group not in use is skipped
      {"gaps",
       [](QSettings& s) {
         s.setValue("VersionMajor", 1);
         s.setValue("Stencils/eMAX_STENCILS", 500);
         g(s, 3, true, 0.7);
         g(s, 5, false, 0.6);
         g(s, 10, true, 0.2);
         g(s, 499, true, 0.1);
       },
       EStencilImport::eLoaded,
       {0.7, 0.2, 0.1}},
      // unreadable values keep the defaults
      {"garbage",
       [](QSettings& s) {
         s.setValue("VersionMajor", 1);
         s.setValue("Stencils/eMAX_STENCILS", 500);
         s.setValue("Stencils/Stencil0/m_bInUse", true);
         s.setValue("Stencils/Stencil0/fRadiusRel", "abc");
         s.setValue("Stencils/Stencil0/fOpacity", "inf");
         s.setValue("Stencils/Stencil0/fPntDstPosRel", "nan");
       },
       EStencilImport::eLoaded,
       {0.5}},
  };
  for (const SCase& c : cases) {
    for (auto& s : table) s->Reset();
    use(0, Make(0.9, 0.9, 0.02f));
    const QString file = path(c.name);
    {
      QSettings ini(file, QSettings::IniFormat);
      c.write(ini);
    }
    EXPECT_EQ(ReadStencilFile(file, table), c.result) << c.name;
    ASSERT_EQ(count(), c.dstX.size()) << c.name;
    for (size_t i = 0; i < c.dstX.size(); ++i) {
      EXPECT_TRUE(table[i]->m_bInUse) << c.name;
      EXPECT_NEAR(table[i]->m_Stencil.fPntDstPosRel.x(), c.dstX[i], 1e-9) << c.name << " " << i;
    }
    if (QLatin1String(c.name) == QLatin1String("garbage")) {
      EXPECT_FLOAT_EQ(table[0]->m_Stencil.fRadiusRel, 0.025f);
      EXPECT_FLOAT_EQ(table[0]->m_Stencil.fOpacity, 1.0f);
    }
  }
}

// The window on a picture, shown without a modal run.
class StencilPainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prompt.onUnscripted = [](const GUI::SPrompt& p) {
      ADD_FAILURE() << "unscripted prompt " << GUI::PromptKindName(p.eKind) << " " << p.strTitle.toStdString();
    };
    m_gui.services.pPrompt = &prompt;
  }
  void TearDown() override {
    window.hide();
    window.ReleaseBuffers();
    window.SetImageForView(nullptr, 0, 0);
  }
  void open(const SPicture& picture) {
    window.SetImageForView(picture.data.data(), picture.w, picture.h);
    ASSERT_TRUE(window.AllocateBuffers(picture.w, picture.h));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    window.OnUpdate();
  }
  CStencilLabel& view() { return *window.m_pView; }
  // A point of the part of the image the view shows (fractions of that part).
  QPointF visible(double fx, double fy) {
    const QRectF v = view().GetVisibleRect();
    return QPointF(v.x() + fx * v.width(), v.y() + fy * v.height());
  }
  SStencilSlot& slot(unsigned i) { return *view().Slots()[i]; }
  // Mouse events on the view at a relative image position.
  void mouse(QEvent::Type type, QPointF rel, Qt::MouseButton button = Qt::LeftButton) {
    const QPointF at = view().ToWidgetPos(rel);
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, at, view().mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(&view(), &e);
  }

  GUI::CScopedGuiServices m_gui;
  GUI::CScriptedPrompt prompt;
  CStencilPainter window{nullptr, std::make_unique<testsupport::CFreshDialogFolderHost>()};
};

TEST_F(StencilPainterTest, FreshWindowState) {
  EXPECT_EQ(window.objectName(), QStringLiteral("stencil_painter_window"));
  EXPECT_EQ(window.m_pQualityBox->currentIndex(), 1);
  EXPECT_TRUE(window.m_pStencilActiveButton->isChecked());
  EXPECT_EQ(window.m_pNewGroup->title(), QStringLiteral("Korrektureinheiten  ( 0/500 )"));
  for (QPushButton* b : std::initializer_list<QPushButton*>{window.m_pRecalcAllButton, window.m_pDeleteAllButton,
                                                            window.m_pExportButton})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_FALSE(window.Show(nullptr, 10, 10));
  const SPicture pic(8, 8);
  EXPECT_FALSE(window.Show(pic.data.data(), 0, 8));
  EXPECT_EQ(window.GetPixmap(0), nullptr);
}

TEST_F(StencilPainterTest, ShowingReturnsTrueForFinishAndCloseAndFalseForAProgramClose) {
  const SPicture pic(64, 48);
  struct SCase {
    int result;
    bool controlled;
    bool expected;
  } cases[] = {
      {QDialog::Accepted, false, true}, {QDialog::Rejected, false, true}, {QDialog::Rejected, true, false}};
  for (const SCase& c : cases) {
    prompt.queueWindow([&](QDialog& d) {
      EXPECT_TRUE(window.GetPixmap(0) != nullptr);
      if (c.controlled) window.CloseControlled();
      else d.done(c.result);
    });
    EXPECT_EQ(window.Show(pic.data.data(), pic.w, pic.h), c.expected);
    EXPECT_EQ(window.GetPixmap(0), nullptr);  // the buffers and the image are gone
    EXPECT_FALSE(window.HasImage());
  }
}

TEST_F(StencilPainterTest, CreatingSortsByRadiusAndReportsTheNewIndex) {
  const SPicture pic(200, 150);
  open(pic);
  for (unsigned i = 0; i < 3; ++i) window.SetStencil(i, Make(0.2 + 0.3 * i, 0.5, 0.02f));
  window.m_pNewSizeSlider->SetRelativeValue(StencilRadiusToRelative(0.04f), false);
  SStencilSlot* before[3] = {&slot(0), &slot(1), &slot(2)};
  const unsigned at = view().CreateStencil(QPointF(0.5, 0.2));
  EXPECT_EQ(at, 0u);
  EXPECT_NEAR(slot(0).m_Stencil.fRadiusRel, 0.04f, 0.001f);
  EXPECT_EQ(&slot(1), before[1]);
  EXPECT_EQ(&slot(2), before[2]);
  EXPECT_EQ(&slot(3), before[0]);
  EXPECT_EQ(window.GetStencilCount(), 4u);
}

TEST_F(StencilPainterTest, DeletingSelectsTheNearestEarlierStencil) {
  const SPicture pic(200, 150);
  open(pic);
  struct SCase {
    unsigned stencils, selected, expectedSelection;
  } cases[] = {{3, 0, 1}, {3, 1, 0}, {3, 2, 1}, {1, 0, 500}};
  for (const SCase& c : cases) {
    view().ResetStencils();
    for (unsigned i = 0; i < c.stencils; ++i) window.SetStencil(i, Make(0.1 * (i + 1), 0.5, 0.02f));
    view().SelectStencil(c.selected);
    view().DeleteSelected();
    EXPECT_EQ(window.GetStencilCount(), c.stencils - 1);
    EXPECT_EQ(view().GetSelectedIndex(), c.expectedSelection) << c.stencils << " " << c.selected;
    // the later stencils moved down by one
    for (unsigned i = c.selected; i + 1 < c.stencils; ++i)
      EXPECT_NEAR(slot(i).m_Stencil.fPntDstPosRel.x(), 0.1 * (i + 2), 1e-9);
  }
}

TEST_F(StencilPainterTest, SelectingNextAndPreviousWraps) {
  const SPicture pic(200, 150);
  open(pic);
  for (unsigned i = 0; i < 3; ++i) window.SetStencil(i, Make(0.2 + 0.2 * i, 0.5, 0.02f));
  struct SCase {
    unsigned from;
    int id;
    unsigned expected;
  } cases[] = {{500, 0, 2}, {500, 1, 0}, {2, 1, 0}, {0, 0, 2}, {1, 1, 2}};
  for (const SCase& c : cases) {
    if (c.from < 500) view().SelectStencil(c.from);
    else view().ClearSelection();
    window.OnSelectOther(c.id);
    EXPECT_EQ(view().GetSelectedIndex(), c.expected) << c.from << " " << c.id;
  }
}

TEST_F(StencilPainterTest, MovingKeepsAHandPlacedSourceUntilBestMatch) {
  const SPicture pic(200, 100);
  open(pic);
  window.SetStencil(0, Make(0.5, 0.5, 0.03f, 0.2, 0.3, false));
  view().SelectStencil(0);
  struct SCase {
    int id, dx, dy;
  } cases[] = {{0, -1, 0}, {1, 1, 0}, {2, 0, -1}, {3, 0, 1}, {4, -5, 0}, {7, 0, 5}, {9, 10, 0}, {10, 0, -10}};
  for (const SCase& c : cases) {
    const QPointF before = slot(0).m_Stencil.fPntDstPosRel;
    window.OnMoveStencil(c.id);
    EXPECT_NEAR(slot(0).m_Stencil.fPntDstPosRel.x() - before.x(), c.dx / 200.0, 1e-6) << c.id;
    EXPECT_NEAR(slot(0).m_Stencil.fPntDstPosRel.y() - before.y(), c.dy / 100.0, 1e-6) << c.id;
    EXPECT_TRUE(Near(slot(0).m_Stencil.fPntSrcPosRel, QPointF(0.2, 0.3)));
  }
  EXPECT_TRUE(window.m_pBestMatchButton->isEnabled());
  window.m_pBestMatchButton->click();
  EXPECT_TRUE(slot(0).m_Stencil.bFindBestMatch);
  EXPECT_FALSE(Near(slot(0).m_Stencil.fPntSrcPosRel, QPointF(0.2, 0.3)));
  EXPECT_FALSE(window.m_pBestMatchButton->isEnabled());
}

TEST_F(StencilPainterTest, AFailedSearchKeepsTheSourceAndSwitchesMatchingOff) {
  const SPicture pic(200, 150);
  open(pic);
  // A destination outside the image: the engine finds nothing.
  view().SetStencil(0, Make(1.5, 0.5, 0.02f));
  view().FindBestMatch(0);
  EXPECT_FALSE(slot(0).m_Stencil.bFindBestMatch);
  EXPECT_EQ(slot(0).m_Stencil.fPntSrcPosRel, QPointF(0.5, 0.5));
  EXPECT_TRUE(slot(0).m_bInUse);
  // Without an image nothing is searched.
  window.SetImageForView(nullptr, 0, 0);
  view().SetStencil(1, Make(0.2, 0.2, 0.02f));
  view().FindBestMatch(1);
  EXPECT_TRUE(slot(1).m_Stencil.bFindBestMatch);
  EXPECT_EQ(slot(1).m_Stencil.fPntSrcPosRel, QPointF(0.5, 0.5));
}

TEST_F(StencilPainterTest, DependantsWhoseSourceTouchesTheChangedDestinationAreMatchedAgain) {
  const SPicture pic(200, 150);
  open(pic);
  view().SetStencil(0, Make(0.3, 0.5, 0.03f, 0.7, 0.5));  // its source lies on stencil 1's destination
  view().SetStencil(1, Make(0.7, 0.5, 0.03f, 0.2, 0.2));
  view().SetStencil(2, Make(0.1, 0.1, 0.03f, 0.9, 0.9));  // far away: untouched
  view().RematchDependants(1);
  const QPointF s0 = slot(0).m_Stencil.fPntSrcPosRel;
  EXPECT_GT(std::hypot((s0.x() - 0.7) * 200, (s0.y() - 0.5) * 150), 0.06 * 150);
  EXPECT_EQ(slot(2).m_Stencil.fPntSrcPosRel, QPointF(0.9, 0.9));
  EXPECT_EQ(slot(1).m_Stencil.fPntSrcPosRel, QPointF(0.2, 0.2));
}

TEST_F(StencilPainterTest, RecalculatingAllMatchesAutomaticSourcesOnly) {
  const SPicture pic(200, 150);
  open(pic);
  window.OnRecalcAll();  // nothing to do: only the refresh
  EXPECT_EQ(window.GetStencilCount(), 0u);
  // Automatic sources planted on their own destination, one placed by hand.
  window.SetStencil(0, Make(0.3, 0.5, 0.03f, 0.3, 0.5));
  window.SetStencil(1, Make(0.7, 0.5, 0.03f, 0.7, 0.5, false));
  window.OnRecalcAll();
  EXPECT_FALSE(Near(slot(0).m_Stencil.fPntSrcPosRel, QPointF(0.3, 0.5)));
  EXPECT_TRUE(slot(0).m_Stencil.bFindBestMatch);
  EXPECT_TRUE(Near(slot(1).m_Stencil.fPntSrcPosRel, QPointF(0.7, 0.5)));
}

TEST_F(StencilPainterTest, ResizingTheSelectionMatchesAndSortsOnlyWhenFinished) {
  const SPicture pic(200, 150);
  open(pic);
  window.SetStencil(0, Make(0.2, 0.5, 0.03f, 0.8, 0.8, false));
  window.SetStencil(1, Make(0.6, 0.5, 0.02f, 0.1, 0.1, false));
  view().SelectStencil(1);
  window.m_pSelectedSizeSlider->SetRelativeValue(1.0f, true);
  window.SetSelectedSize(false);
  EXPECT_FLOAT_EQ(slot(1).m_Stencil.fRadiusRel, 0.05f);
  EXPECT_TRUE(slot(1).m_Stencil.bFindBestMatch);
  EXPECT_EQ(slot(1).m_Stencil.fPntSrcPosRel, QPointF(0.1, 0.1));  // no search while the slider moves
  window.SetSelectedSize(true);
  EXPECT_FLOAT_EQ(slot(0).m_Stencil.fRadiusRel, 0.05f);  // larger first
  EXPECT_NE(slot(0).m_Stencil.fPntSrcPosRel, QPointF(0.1, 0.1));
  EXPECT_EQ(view().GetSelectedIndex(), 0u);  // the selection travelled with it
  // The size shortcuts step the selected stencil as a finished change.
  view().SelectStencil(1);
  window.OnUpdate();
  const float before = slot(1).m_Stencil.fRadiusRel;
  window.OnSizePlus();
  EXPECT_GT(slot(1).m_Stencil.fRadiusRel, before);
  EXPECT_TRUE(slot(1).m_Stencil.bFindBestMatch);
  EXPECT_FALSE(Near(slot(1).m_Stencil.fPntSrcPosRel, QPointF(0.8, 0.8)));  // matched at once
}

TEST_F(StencilPainterTest, PreviewShowsTheSpotFilledExceptWhileComparing) {
  const SPicture pic(200, 150, QPointF(0.5, 0.5), 0.02);
  open(pic);
  window.m_pNewSizeSlider->SetRelativeValue(StencilRadiusToRelative(0.04f), false);
  view().CreateStencil(QPointF(0.5, 0.5));
  ASSERT_TRUE(slot(0).m_Stencil.bFindBestMatch);
  auto centre = [&] { return QColor(window.GetPixmap(0)->toImage().pixel(100, 75)); };
  window.OnCreatePixmap();
  EXPECT_GT(centre().red(), 80);
  EXPECT_LT(QColor(window.GetPixmap(1)->toImage().pixel(100, 75)).red(), 10);  // the plain image
  mouse(QEvent::MouseButtonPress, visible(0.9, 0.9), Qt::RightButton);
  EXPECT_TRUE(view().IsCompare());
  EXPECT_LT(centre().red(), 10);
  mouse(QEvent::MouseButtonRelease, visible(0.9, 0.9), Qt::RightButton);
  EXPECT_GT(centre().red(), 80);
  window.m_pStencilActiveButton->click();
  EXPECT_LT(centre().red(), 10);
}

TEST_F(StencilPainterTest, ViewGeometryAndZoom) {
  // 0.85 of the offscreen screen; the draw rectangle is the view less 3 px.
  const SPicture narrow(100, 1000);
  open(narrow);
  view().SetZoom(1.0f);
  EXPECT_DOUBLE_EQ(view().CenterRange().x(), 0.5);
  EXPECT_DOUBLE_EQ(view().CenterRange().width(), 0.0);
  const QRectF D = view().GetDrawRectF();
  EXPECT_NEAR(view().TargetRect().center().x(), D.center().x(), 1e-6);
  QWheelEvent back(QPointF(5, 5), view().mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&view(), &back);
  EXPECT_FLOAT_EQ(view().Zoom(), 1.0f);

  // An image that fits the width exactly: at zoom 2 the centre moves within [0.25, 0.75].
  const QSize size = D.size().toSize();
  const SPicture wide(size.width() * 4, size.height());
  TearDown();
  open(wide);
  view().SetZoom(2.0f);
  view().OnSetZoomCenter(QPointF(0.0, 0.5));
  EXPECT_NEAR(view().ZoomCenter().x(), 0.25, 1e-6);
  view().OnSetZoomCenter(QPointF(1.0, 0.5));
  EXPECT_NEAR(view().ZoomCenter().x(), 0.75, 1e-6);
  EXPECT_NEAR(view().GetVisibleRect().x(), 0.5, 1e-6);
  EXPECT_NEAR(view().GetVisibleRect().width(), 0.5, 1e-6);
  view().SetZoomFraction(1.0f);
  EXPECT_FLOAT_EQ(view().Zoom(), view().GetMaxZoom());
  EXPECT_NEAR(view().GetZoomFraction(), 1.0f, 1e-5);
  view().SetZoomFraction(0.0f);
  EXPECT_FLOAT_EQ(view().Zoom(), 1.0f);
  // The starting zoom makes the smallest radius cover 6 pixels.
  view().SetStartZoom();
  const float shorter = float(std::min(D.width() * 1.0, D.width() * wide.h / double(wide.w)));
  const float z = 666.6667f / shorter;
  EXPECT_NEAR(view().Zoom(), std::min(z > 1.0f ? z * 1.1f : 1.0f, view().GetMaxZoom()), 1e-3);
  EXPECT_TRUE(view().IsEditable());
  // A double click on empty image area goes back to zoom 1.
  mouse(QEvent::MouseButtonDblClick, visible(0.5, 0.5));
  EXPECT_FLOAT_EQ(view().Zoom(), 1.0f);
  EXPECT_FALSE(view().IsEditable());
  // Not editable: the stencil controls fade and stay disabled; the shortcuts do nothing.
  window.OnUpdate();
  EXPECT_FALSE(window.m_pNewButton->isEnabled());
  EXPECT_FLOAT_EQ(window.m_pNewButton->Opacity(), 0.25f);
}

TEST_F(StencilPainterTest, HoverPrefersTheSelectedThenTheHighestIndex) {
  const SPicture pic(200, 150);
  open(pic);
  ASSERT_TRUE(view().IsEditable());
  const QPointF a = visible(0.5, 0.5), source = visible(0.8, 0.8), dragged = visible(0.7, 0.7);
  window.SetStencil(0, Make(a.x(), a.y(), 0.04f, 0.1, 0.1));
  window.SetStencil(1, Make(a.x() + 0.01, a.y(), 0.04f, source.x(), source.y()));
  mouse(QEvent::MouseMove, a + QPointF(0.005, 0));
  EXPECT_TRUE(slot(1).IsHovered());
  EXPECT_FALSE(slot(0).IsHovered());
  view().SelectStencil(0);
  mouse(QEvent::MouseMove, a + QPointF(0.005, 0));
  EXPECT_TRUE(slot(0).IsHovered());
  EXPECT_FALSE(slot(1).IsHovered());
  // Dragging the source by hand switches the automatic source off.
  window.OnShowSources(true);
  view().ClearSelection();
  mouse(QEvent::MouseMove, source);
  mouse(QEvent::MouseButtonPress, source);
  ASSERT_EQ(view().GetSelectedIndex(), 1u);
  mouse(QEvent::MouseMove, dragged);
  EXPECT_FALSE(slot(1).m_Stencil.bFindBestMatch);
  EXPECT_NEAR(slot(1).m_Stencil.fPntSrcPosRel.x(), dragged.x(), 1e-6);
  mouse(QEvent::MouseButtonRelease, dragged);
  EXPECT_NEAR(slot(1).m_Stencil.fPntSrcPosRel.x(), dragged.x(), 1e-6);  // kept: no search for a hand-placed source
}

TEST_F(StencilPainterTest, NewStencilModeCreatesAStencilWhereTheUserClicks) {
  const SPicture pic(200, 150);
  open(pic);
  window.m_pNewButton->click();
  EXPECT_TRUE(window.IsNewStencilMode());
  const QPointF at = visible(0.3, 0.6);
  mouse(QEvent::MouseMove, at);
  mouse(QEvent::MouseButtonPress, at);
  mouse(QEvent::MouseButtonRelease, at);
  EXPECT_FALSE(window.IsNewStencilMode());
  EXPECT_FALSE(window.m_pNewButton->isChecked());
  ASSERT_EQ(window.GetStencilCount(), 1u);
  EXPECT_NEAR(slot(0).m_Stencil.fPntDstPosRel.x(), at.x(), 1e-3);
  EXPECT_EQ(view().GetSelectedIndex(), 0u);
  EXPECT_EQ(window.m_pNewGroup->title(), QStringLiteral("Korrektureinheiten  ( 1/500 )"));
  EXPECT_TRUE(window.m_pExportButton->isEnabled());
  // The quality applies to the next search only.
  const QPointF source = slot(0).m_Stencil.fPntSrcPosRel;
  window.m_pQualityBox->setCurrentIndex(4);
  EXPECT_EQ(window.Quality(), 4);
  EXPECT_EQ(slot(0).m_Stencil.fPntSrcPosRel, source);
}

TEST_F(StencilPainterTest, DeletingAllAndImportingAskFirst) {
  const SPicture pic(200, 150);
  open(pic);
  window.SetStencil(0, Make(0.3, 0.5, 0.02f));
  window.OnUpdate();
  prompt.queueNo();
  window.m_pDeleteAllButton->click();
  EXPECT_EQ(window.GetStencilCount(), 1u);
  prompt.queueYes();
  window.m_pDeleteAllButton->click();
  EXPECT_EQ(window.GetStencilCount(), 0u);
  EXPECT_FALSE(window.m_pDeleteAllButton->isEnabled());

  QTemporaryDir dir;
  const QString file = dir.filePath("two.sec");
  window.SetStencil(0, Make(0.3, 0.5, 0.02f));
  window.SetStencil(1, Make(0.6, 0.5, 0.02f));
  prompt.queueText(file);
  window.OnExport();
  ASSERT_TRUE(QFile::exists(file));
  window.SetStencil(2, Make(0.9, 0.5, 0.02f));
  prompt.queueNo();  // keep the current stencils
  window.OnImport();
  EXPECT_EQ(window.GetStencilCount(), 3u);
  prompt.queueYes();
  prompt.queueText(file);
  window.OnImport();
  EXPECT_EQ(window.GetStencilCount(), 2u);
  // Import on an empty set asks no question, and a new stencil never lands on a loaded one.
  view().ResetStencils();
  prompt.queueText(file);
  window.OnImport();
  window.m_pNewSizeSlider->SetRelativeValue(0.0f, false);
  EXPECT_EQ(view().CreateStencil(QPointF(0.1, 0.1)), 2u);
  EXPECT_EQ(window.GetStencilCount(), 3u);
  // A file that cannot be written is reported.
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.sec"));
  prompt.queueText(dir.filePath("folder.sec"));
  prompt.queueYes();
  window.OnExport();
  ASSERT_FALSE(prompt.asked().empty());
  EXPECT_EQ(prompt.asked().back().eKind, GUI::EPromptKind::eError);
}

TEST_F(StencilPainterTest, ClearResetsStencilsAndSwitches) {
  const SPicture pic(200, 150);
  open(pic);
  window.SetStencil(0, Make(0.3, 0.5, 0.02f));
  window.m_pShowSourcesButton->click();
  window.m_pVariationButton->click();
  window.m_pStencilActiveButton->click();
  window.m_pQualityBox->setCurrentIndex(3);
  window.Clear();
  EXPECT_EQ(window.GetStencilCount(), 0u);
  EXPECT_EQ(window.GetStencils()->iCount, 0);
  EXPECT_FALSE(window.IsShowSources());
  EXPECT_FALSE(window.IsVariationOn());
  EXPECT_TRUE(window.IsStencilsOn());
  EXPECT_TRUE(window.m_pStencilActiveButton->isChecked());
  EXPECT_EQ(window.Quality(), 3);  // the quality stays
  // GetStencil past the table or on a free slot gives the defaults.
  window.SetStencil(600, Make(0.3, 0.5, 0.02f));
  EXPECT_EQ(window.GetStencilCount(), 0u);
  EXPECT_FLOAT_EQ(window.GetStencil(700).fRadiusRel, 0.025f);
  window.SetStencil(0, Make(0.3, 0.5, 0.04f));
  window.SetStencil(1, Make(0.6, 0.7, 0.02f));
  const SStencilList* list = window.GetStencils();
  ASSERT_EQ(list->iCount, 2);
  EXPECT_FLOAT_EQ(list->afValues[0][1], 0.6f);
  EXPECT_FLOAT_EQ(list->afValues[1][1], 0.7f);
  EXPECT_FLOAT_EQ(list->afValues[4][0], 0.04f);
}

TEST_F(StencilPainterTest, ProjectKeysRoundTripAndBoundTheCount) {
  QTemporaryDir dir;
  const QString file = dir.filePath("p.ini");
  window.SetStencil(0, Make(0.3, 0.4, 0.2f, 0.6, 0.7, false));
  window.SetStencil(1, Make(0.1, 0.2, 0.02f));
  {
    QSettings ini(file, QSettings::IniFormat);
    SaveStencilProjectKeys(ini, window, false);
  }
  {
    QSettings ini(file, QSettings::IniFormat);
    EXPECT_EQ(ini.value("PostProcessingDock/StencilAmount").toUInt(), 2u);
    EXPECT_DOUBLE_EQ(ini.value("PostProcessingDock/Stencil0/srcx").toDouble(), 0.6);
  }
  window.Clear();
  bool active = true;
  {
    QSettings ini(file, QSettings::IniFormat);
    LoadStencilProjectKeys(ini, window, &active);
  }
  EXPECT_FALSE(active);
  ASSERT_EQ(window.GetStencilCount(), 2u);
  EXPECT_FLOAT_EQ(window.GetStencil(0).fRadiusRel, 0.2f);  // clamped only at the next refresh
  EXPECT_FALSE(window.GetStencil(0).bFindBestMatch);
  EXPECT_EQ(window.GetStencil(0).fPntDstPosRel, QPointF(0.3, 0.4));
  EXPECT_EQ(window.GetStencil(0).fPntSrcPosRel, QPointF(0.6, 0.7));
  // A stored count far beyond the table reads the table only.
  {
    QSettings ini(file, QSettings::IniFormat);
    ini.setValue("PostProcessingDock/StencilAmount", 4000000000u);
    ini.setValue("PostProcessingDock/Stencil1/dstx", "nan");
  }
  QSettings ini(file, QSettings::IniFormat);
  LoadStencilProjectKeys(ini, window, &active);
  EXPECT_EQ(window.GetStencilCount(), 500u);
  EXPECT_DOUBLE_EQ(window.GetStencil(1).fPntDstPosRel.x(), 0.5);
}

TEST_F(StencilPainterTest, ShortcutsActOnlyWhileTheMouseIsInsideAnEditableView) {
  QTemporaryDir dir;
  const QString file = dir.filePath("shortcuts.ini");
  {
    QSettings ini(file, QSettings::IniFormat);
    ini.setValue("StencilPainter/zoomIn", "Ctrl++");
    ini.setValue("StencilPainter/newStencil", "N");
    ini.setValue("StencilPainter/moveLeft", "Left");
  }
  CShortcutManager manager(file);
  window.SetShortcuts(&manager);
  QStringList names;
  for (const auto& [action, shortcut] : window.m_vShortcuts) names << shortcut->objectName();
  EXPECT_EQ(names, (QStringList{"zoomIn", "newStencil", "moveLeft", "moveLeft+Shift", "moveLeft+Ctrl"}));
  // The pointer starts away from the window, wherever earlier tests left it.
  QCursor::setPos(QPoint(-5000, -5000));
  const SPicture pic(200, 150);
  open(pic);
  auto blocked = [&](const char* name) {
    for (const auto& [action, shortcut] : window.m_vShortcuts)
      if (shortcut->objectName() == QLatin1String(name)) return shortcut->signalsBlocked();
    return true;
  };
  EXPECT_FALSE(blocked("zoomIn"));
  EXPECT_TRUE(blocked("newStencil"));
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), window.mapToGlobal(QPointF(5, 5)));
  QApplication::sendEvent(&window, &enter);
  EXPECT_FALSE(blocked("newStencil"));
  EXPECT_FALSE(blocked("moveLeft+Ctrl"));
  for (const auto& [action, shortcut] : window.m_vShortcuts)
    if (action == QLatin1String("moveLeft")) {
      EXPECT_FALSE(shortcut->autoRepeat());
    }
}

}  // namespace
