// SPDX-License-Identifier: GPL-3.0-or-later
// The window keeps the picture it computed last: the value table below its
// header comes from it, and a repaint that needs no new picture draws it
// again, while one after a change of the model computes a new one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include "app/tfinter.h"
#include "model/model.h"
#include "plot/darstellungx.h"
#include "plot/kontext.h"
#include "tests/app/fensterprobe.h"

namespace {

using lumora::app::Fensterprobe;

class Bildanzeige : public Fensterprobe {};

TEST_F(Bildanzeige, TheTableBelowItsHeaderIsThePicturesAndStaleCellsEmpty) {
  const QString kopf = f->SG1->Zelle(0, 0);
  ASSERT_FALSE(kopf.isEmpty());
  f->SG1->SetzeZelle(7, 3, QStringLiteral("alt"));
  f->SG1->SetzeZelle(4, 4, QStringLiteral("alt"));
  f->Darstellung();
  EXPECT_EQ(f->SG1->Zelle(0, 0), kopf);
  EXPECT_TRUE(f->SG1->Zelle(7, 3).isEmpty());
  EXPECT_TRUE(f->SG1->Zelle(4, 4).isEmpty());
  EXPECT_EQ(f->SG1->Zelle(0, 1), QStringLiteral("A"));
  EXPECT_EQ(f->SG1->Zelle(3, 2), QStringLiteral("G"));
  for (int zeile = 1; zeile < f->SG1->Zeilenzahl(); ++zeile) {
    for (int spalte = 0; spalte < f->SG1->Spaltenzahl(); ++spalte)
      EXPECT_EQ(f->SG1->Zelle(spalte, zeile), lumora::plot::Tabellenzelle(f->LetztesBild(), spalte, zeile))
          << spalte << "," << zeile;
  }
}

TEST_F(Bildanzeige, ARepaintDrawsTheKeptPictureUntilTheModelChanges) {
  f->Darstellung();
  const lumora::plot::Bild gezeigt = f->LetztesBild();
  const QImage vorher = PufferBild();

  f->Neuzeichnen();
  EXPECT_EQ(f->LetztesBild(), gezeigt);
  EXPECT_TRUE(PufferBild() == vorher);

  // A moved without a repaint of its own: the next repaint computes anew.
  f->Modell().Punkte[1].y += 40;
  f->Neuzeichnen();
  EXPECT_FALSE(f->LetztesBild() == gezeigt);
  EXPECT_FALSE(PufferBild() == vorher);
  EXPECT_EQ(lumora::plot::Tabellenzelle(f->LetztesBild(), 2, 1), f->SG1->Zelle(2, 1));
  EXPECT_NE(f->SG1->Zelle(2, 1), lumora::plot::Tabellenzelle(gezeigt, 2, 1));

  // The same through the paint box's own exposure (its first paint after a
  // picture shows that picture as it is).
  const QImage danach = PufferBild();
  f->Modell().Punkte[1].y -= 40;
  QCoreApplication::processEvents();
  f->PaintBox1->repaint();
  f->PaintBox1->repaint();
  EXPECT_TRUE(PufferBild() == vorher);
  EXPECT_FALSE(PufferBild() == danach);
}

}  // namespace
