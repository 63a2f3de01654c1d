// SPDX-License-Identifier: GPL-3.0-or-later
// The presentation mode on a 2560 x 1440 screen: full screen, the whole
// window's content drawn larger by z while the model keeps its logical size,
// the mouse mapped back, and leaving with the construction and a running
// simulation as they were.
#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "massstab.h"
#include "toolkit/massstab.h"
#include "toolkit/vergroesserung.h"

namespace m = lumora::model;
using lumora::massstab::FensterImMassstab;
using lumora::massstab::kSchwarz;
using lumora::massstab::kWeiss;
using lumora::massstab::Warten;
using lumora::toolkit::Bildursprung;
using lumora::toolkit::Geraetekante;

namespace {

class Praesentation : public FensterImMassstab {
 protected:
  void SetUp() override {
    FensterImMassstab::SetUp();
    const QSize schirm = f->screen()->geometry().size();
    z = std::min(qreal(schirm.width()) / 1001, qreal(schirm.height()) / 690);
  }

  void Taste(Qt::Key taste) { QTest::keyClick(f.get(), taste); }
  bool Vollbild() {
    return Warten([this] { return f->isFullScreen() && f->size() == f->screen()->geometry().size(); });
  }
  bool Normal() {
    return Warten([this] { return !f->isFullScreen() && f->size() == QSize(1001, 690); });
  }

  // A position of the paint box (logical, whole, as mouse events carry them)
  // over the picture's pixel (x, y) while it is shown larger: the first one
  // whose device pixel lies in the pixel's block.
  QPoint Schirmpunkt(int x, int y) const {
    const qreal bildr = f->Puffer()->Verhaeltnis();
    const QPoint ursprung = Bildursprung(f->PaintBox1->size(), f->Puffer()->Bild().size(), r);
    const auto stelle = [this, bildr](int v, int o) {
      const int p = static_cast<int>(std::ceil((o + Geraetekante(v, bildr)) / r));
      EXPECT_LT(static_cast<int>(std::floor(p * r)), o + Geraetekante(v + 1, bildr)) << v;
      return p;
    };
    return {stelle(x, ursprung.x()), stelle(y, ursprung.y())};
  }

  void Ziehen(QPoint von, QPoint nach) {
    QTest::mousePress(f->PaintBox1, Qt::LeftButton, {}, von);
    QTest::mouseMove(f->PaintBox1, nach);
    QTest::mouseRelease(f->PaintBox1, Qt::LeftButton, {}, nach);
  }

  qreal z = 1;
};

TEST_F(Praesentation, IsAWindowCommandWithF11) {
  QAction* befehl = f->Praesentationsbefehl();
  ASSERT_NE(befehl, nullptr);
  EXPECT_EQ(befehl->text(), QStringLiteral("Präsentation"));
  EXPECT_EQ(befehl->shortcut(), QKeySequence(Qt::Key_F11));
  EXPECT_TRUE(befehl->isCheckable());
  EXPECT_TRUE(f->actions().contains(befehl));
}

TEST_F(Praesentation, F11EnlargesThePlotAndEscLeavesWithTheConstructionAsItWas) {
  Ziehen({199, 231}, {250, 180});
  ASSERT_EQ(Punkt(1), QPoint(200, 180));
  // B moves in the simulation; it keeps running through both changes.
  f->R2->setChecked(true);
  QTest::mouseClick(f->D2, Qt::LeftButton);
  ASSERT_TRUE(f->Modell().Simulationslauf);
  const double faktor = f->Modell().Faktor;

  Taste(Qt::Key_F11);
  ASSERT_TRUE(Vollbild());
  EXPECT_TRUE(f->Praesentationsmodus());
  EXPECT_TRUE(f->Praesentationsbefehl()->isChecked());
  // The model keeps the panel's logical size; the picture grows with the
  // whole window, the column as well.
  EXPECT_EQ(f->Masse().flaeche, QSize(826, 661));
  EXPECT_EQ(f->Masse().box, QSize(826, 661));
  EXPECT_DOUBLE_EQ(f->Masse().vergroesserung, z);
  EXPECT_EQ(f->Modell().Faktor, faktor);
  EXPECT_EQ(Punkt(1), QPoint(200, 180));
  EXPECT_TRUE(f->Modell().Simulationslauf);
  EXPECT_EQ(f->D2->text(), QStringLiteral("Stopp"));
  EXPECT_NEAR(f->D2->width(), 105 * z, 1);
  EXPECT_EQ(f->D2->font().pixelSize(), std::lround(11 * z));
  // Drawn at z times the screen's ratio: the same device picture whatever
  // share of the 2560 x 1440 pixels the screen's scale takes.
  f->Darstellung();
  EXPECT_DOUBLE_EQ(f->Puffer()->Verhaeltnis(), z * r);
  EXPECT_EQ(f->Puffer()->Bild().size(), QSize(1724, 1379));
  // Lines at least two device pixels thick: the x axis at x = 60.
  int dick = 0;
  for (int y = E(531); Geraet(E(60), y) == kSchwarz; ++y) ++dick;
  EXPECT_GE(dick, 2);
  EXPECT_EQ(Geraet(E(60), E(531) - 1), kWeiss);

  // What the screen shows: the picture pixel for pixel, centred.
  const QImage schirm = f->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage& puffer = f->Puffer()->Bild();
  const QPoint ursprung = Bildursprung(f->PaintBox1->size(), puffer.size(), r);
  ASSERT_TRUE(QRect(QPoint(), schirm.size()).contains(QRect(ursprung, puffer.size())));
  for (int y = 0; y < puffer.height(); y += 3)
    for (int x = 0; x < puffer.width(); ++x)
      ASSERT_EQ(schirm.pixel(ursprung + QPoint(x, y)), puffer.pixel(x, y)) << x << "," << y;
  // The box grew with the window: the picture fills it.
  EXPECT_LE(ursprung.x(), 1);
  EXPECT_LE(ursprung.y(), 1);

  // The mouse works in the picture's logical pixels: A's square is larger on
  // the screen and the drag ends where the picture says.
  Ziehen(Schirmpunkt(250 + 4, 180 + 4), Schirmpunkt(280, 200));
  EXPECT_EQ(Punkt(1), QPoint(230, 200));

  Taste(Qt::Key_Escape);
  ASSERT_TRUE(Normal());
  EXPECT_FALSE(f->Praesentationsmodus());
  EXPECT_FALSE(f->Praesentationsbefehl()->isChecked());
  EXPECT_EQ(f->Masse().flaeche, QSize(826, 661));
  EXPECT_EQ(f->Masse().vergroesserung, 1);
  EXPECT_EQ(f->Modell().Faktor, faktor);
  EXPECT_EQ(Punkt(1), QPoint(230, 200));
  EXPECT_TRUE(f->Modell().Simulationslauf);
  f->Darstellung();
  EXPECT_EQ(f->Puffer()->Verhaeltnis(), r);
  // Esc no longer belongs to the mode.
  Taste(Qt::Key_Escape);
  EXPECT_FALSE(f->isFullScreen());

  // F11 enters and leaves as well.
  Taste(Qt::Key_F11);
  ASSERT_TRUE(Vollbild());
  Taste(Qt::Key_F11);
  ASSERT_TRUE(Normal());
  EXPECT_EQ(Punkt(1), QPoint(230, 200));
  EXPECT_EQ(f->Modell().Faktor, faktor);
}

TEST_F(Praesentation, TheTableKeepsItsRoomBelowTheEnlargedPlot) {
  QTest::mouseClick(f->CB7, Qt::LeftButton, {}, QPoint(5, 8));
  ASSERT_TRUE(f->P18->isVisible());
  f->Modell().Punkte[1] = {100, 100};
  f->PraesentationUmschalten();
  ASSERT_TRUE(Vollbild());
  EXPECT_EQ(f->Masse().flaeche, QSize(826, 661));
  EXPECT_EQ(f->Masse().box, QSize(826, 543));
  EXPECT_EQ(lumora::toolkit::Groesse(f->P18).height(), 118);
  EXPECT_NEAR(f->P18->height(), 118 * z, 1);
  // The picture's shown part fits above the table.
  EXPECT_LE(Geraetekante(543, f->Puffer()->Verhaeltnis()), qRound(f->PaintBox1->height() * r));
  f->PraesentationUmschalten();
  ASSERT_TRUE(Normal());
  EXPECT_EQ(f->PaintBox1->size(), QSize(826, 543));
  EXPECT_EQ(Punkt(1), QPoint(100, 100));
}

// Esc goes to what has the focus first: a cell editor cancels with it and
// the mode stays; from any control that has no use for it, Esc leaves.
TEST_F(Praesentation, EscCancelsACellEditFirstAndThenLeaves) {
  QTest::mouseClick(f->CB7, Qt::LeftButton, {}, QPoint(5, 8));
  f->PraesentationUmschalten();
  ASSERT_TRUE(Vollbild());
  const QPoint zelle = f->SG1->visualRect(f->SG1->model()->index(0, 1)).center();  // A's x
  QTest::mouseClick(f->SG1->viewport(), Qt::LeftButton, {}, zelle);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(qobject_cast<QLineEdit*>(editor), nullptr);
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_NE(QApplication::focusWidget(), editor) << "the edit is cancelled";
  EXPECT_TRUE(f->Praesentationsmodus());
  f->D2->setFocus();
  QTest::keyClick(f->D2, Qt::Key_Escape);
  EXPECT_FALSE(f->Praesentationsmodus());
  ASSERT_TRUE(Normal());
}

// From a maximised window: the model keeps the plot's logical size and the
// window is maximised again afterwards.
TEST_F(Praesentation, AMaximisedWindowComesBackMaximised) {
  f->showMaximized();
  ASSERT_TRUE(Warten([this] { return f->isMaximized() && f->size() != QSize(1001, 690); }));
  EXPECT_EQ(f->Masse().flaeche, QSize(826, 661));
  f->Modell().Punkte[1] = {100, 100};
  f->PraesentationUmschalten();
  ASSERT_TRUE(Vollbild());
  EXPECT_EQ(f->Masse().flaeche, QSize(826, 661));
  f->PraesentationUmschalten();
  ASSERT_TRUE(Warten([this] { return f->isMaximized() && !f->isFullScreen(); }));
  EXPECT_EQ(f->Masse().flaeche, QSize(826, 661));
  EXPECT_EQ(Punkt(1), QPoint(100, 100));
}

// Taken out of full screen from outside (by the window manager, here into
// the maximised state): the mode ends, and the construction stays, at the
// maximised window's scale.
TEST_F(Praesentation, EndsWhenTheWindowLeavesFullScreenFromOutside) {
  f->Modell().Punkte[1] = {100, 100};
  const double faktor = f->Modell().Faktor;
  f->PraesentationUmschalten();
  ASSERT_TRUE(Vollbild());
  f->setWindowState(Qt::WindowMaximized);
  EXPECT_FALSE(f->Praesentationsmodus());
  EXPECT_FALSE(f->Praesentationsbefehl()->isChecked());
  ASSERT_TRUE(Warten([this] { return f->isMaximized() && !f->isFullScreen(); }));
  QTest::qWait(100);
  EXPECT_EQ(Punkt(1), QPoint(100, 100));
  EXPECT_EQ(f->Modell().Faktor, faktor);
  EXPECT_EQ(f->Masse().flaeche, QSize(826, 661));
  EXPECT_GT(lumora::toolkit::Massstab(f->PaintBox1), 1);
}

}  // namespace
