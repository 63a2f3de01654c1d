// SPDX-License-Identifier: GPL-3.0-or-later
// The function view of a costly formula is computed off the window's thread:
// the window keeps answering and shows its last picture meanwhile, a newer
// edit wins, and the picture that arrives is the one the plain computation
// draws.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

#include "app/funktionsansicht.h"
#include "app/tfinter.h"
#include "formula/formula.h"
#include "model/funktionsansicht.h"
#include "numerik/funktionsrechnung.h"
#include "plot/darstellungx.h"
#include "tests/app/fensterprobe.h"
#include "tests/gemeinsam/summe.h"
#include "toolkit/canvas.h"

namespace {

using lumora::app::Fensterprobe;
using lumora::app::Funktionseinstellung;
using lumora::app::TFInter;
using lumora::probe::Summe;

// Each value books more work than the window's thread may spend on a whole
// picture, so this picture always goes to the worker.
const QString& Teuer() {
  static const QString formel = Summe(QStringLiteral("EULERPHI(9973+0*X)"), 11);
  return formel;
}
const QString& AuchTeuer() {
  static const QString formel = Summe(QStringLiteral("EULERPHI(9967+0*X)"), 11) + QStringLiteral("+X");
  return formel;
}
const QString Billig = QStringLiteral("SIN(X)+2");

constexpr int Geduld = 120'000;  // ms; a sanitizer run is slow

class Bildrechnung : public Fensterprobe {
 protected:
  void SetUp() override {
    Fensterprobe::SetUp();
    if (HasFatalFailure()) return;
    f->Co3->setFocus();
    QTest::keyClick(f->Co3, Qt::Key_Down);
    QCoreApplication::processEvents();
    ASSERT_EQ(f->Modell().Modulnummer, lumora::model::Funktionsmodul);
    ASSERT_TRUE(f->BildAbwarten(Geduld));
  }

  void Setzen(const QString& formel) { f->Funktionsteil().Setzen(Funktionseinstellung{formel, -2, 2, 50}); }

  const QImage& Bild() const { return f->Puffer()->Bild(); }

  // The picture of the window's model drawn in one go, as without a worker.
  struct Vorlage {
    QImage bild;
    lumora::plot::Bild inhalt;
  };
  Vorlage Gleichzeitig() const {
    lumora::toolkit::Bitmap bitmap;
    const lumora::toolkit::Bitmap& puffer = *f->Puffer();
    bitmap.SetzeGroesse(puffer.Breite(), puffer.Hoehe(), puffer.Verhaeltnis());
    lumora::plot::Flaeche flaeche;
    flaeche.Flaechenbreite = puffer.Breite();
    flaeche.Flaechenhoehe = puffer.Hoehe();
    flaeche.Boxbreite = f->Masse().box.width();
    flaeche.Boxhoehe = f->Masse().box.height();
    flaeche.ZahlenGewuenscht = f->CB1->isChecked();
    flaeche.ErgebnisseGewuenscht = f->CB2->isChecked();
    lumora::numerik::Funktionsrechnung rechnung;
    Vorlage v;
    v.inhalt = lumora::plot::Darstellungx(bitmap.Leinwand(), flaeche, f->Modell(), rechnung);
    v.bild = bitmap.Bild().copy();
    return v;
  }

  void WieGleichzeitig() const {
    const Vorlage v = Gleichzeitig();
    EXPECT_TRUE(Bild() == v.bild);
    ASSERT_EQ(v.inhalt.Texte.Punkte.size(), 3U);
    for (int zeile = 1; zeile <= 3; ++zeile) {
      const lumora::plot::Punkttext& p = v.inhalt.Texte.Punkte[static_cast<std::size_t>(zeile - 1)];
      EXPECT_EQ(f->SG1->Zelle(0, zeile), p.Buchstabe);
      EXPECT_EQ(f->SG1->Zelle(1, zeile), p.X);
      EXPECT_EQ(f->SG1->Zelle(2, zeile), p.Y);
    }
  }
};

TEST_F(Bildrechnung, ACostlyFormulaLeavesTheWindowAnsweringAndArrivesAsThePlainPicture) {
  const QImage vorher = Bild().copy();
  Setzen(Teuer());
  ASSERT_TRUE(f->BildInArbeit());
  EXPECT_TRUE(Bild() == vorher) << "the last finished picture stays until the new one is there";

  // Events queued after the edit come round while the job still runs.
  std::vector<bool> inArbeit;
  QTimer::singleShot(0, f.get(), [&] { inArbeit.push_back(f->BildInArbeit()); });
  QTimer::singleShot(0, f.get(), [&] { inArbeit.push_back(f->BildInArbeit()); });
  QCoreApplication::processEvents();
  EXPECT_EQ(inArbeit, (std::vector<bool>{true, true}));

  ASSERT_TRUE(f->BildAbwarten(Geduld));
  EXPECT_FALSE(f->BildInArbeit());
  EXPECT_FALSE(Bild() == vorher);
  WieGleichzeitig();
  // A repaint of the finished picture computes nothing again.
  const long integrale = f->Funktionsberechnung().Integralberechnungen();
  const long bildwerte = f->Funktionsberechnung().Bildwertliste().Auswertungen();
  f->Darstellung();
  EXPECT_FALSE(f->BildInArbeit());
  EXPECT_EQ(f->Funktionsberechnung().Integralberechnungen(), integrale);
  EXPECT_EQ(f->Funktionsberechnung().Bildwertliste().Auswertungen(), bildwerte);
}

TEST_F(Bildrechnung, TheNewerEditWins) {
  struct Fall {
    const char* name;
    QString erste;
    QString zweite;
  };
  const Fall faelle[] = {
      {"costly, then cheap", Teuer(), Billig},
      {"costly, then another costly", Teuer(), AuchTeuer()},
      {"cheap, then costly", Billig, Teuer()},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Setzen(fall.erste);
    Setzen(fall.zweite);
    ASSERT_TRUE(f->BildAbwarten(Geduld));
    // Events that come later deliver nothing of the first edit.
    QCoreApplication::processEvents();
    EXPECT_EQ(f->Modell().Funktionstext, fall.zweite.toStdString());
    WieGleichzeitig();
  }
}

TEST_F(Bildrechnung, ACheapEditIsShownAtOnce) {
  Setzen(Billig);
  EXPECT_FALSE(f->BildInArbeit());
  WieGleichzeitig();
}

// The keys step A from where it will be drawn, not from the last picture.
TEST_F(Bildrechnung, KeysWhileThePictureIsComputedKeepEveryStep) {
  Setzen(Teuer());
  ASSERT_TRUE(f->BildInArbeit());
  f->PaintBox1->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 5; ++i) QTest::keyClick(f->PaintBox1, Qt::Key_Right);
  ASSERT_TRUE(f->BildAbwarten(Geduld));
  EXPECT_NEAR(f->Modell().StelleA, -1.9, 1e-12);
  WieGleichzeitig();
}

TEST_F(Bildrechnung, ClosingTheWindowWhileAPictureIsComputedIsClean) {
  Setzen(Teuer());
  ASSERT_TRUE(f->BildInArbeit());
  f.reset();
  // A delivery that was queued for the window finds nothing to run.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  SUCCEED();
}

}  // namespace
