// SPDX-License-Identifier: GPL-3.0-or-later
// The window's lifecycle: creation, showing and destruction, the reset
// Neuwert in its steps and the repaint entry Darstellung. The handbook window
// that F1 opens is handbuchfenster.cpp.
#include "app/tfinter.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

#include "app/barrierefreiheit.h"
#include "app/befehle.h"
#include "app/fenstergroesse.h"
#include "app/funktionsansicht.h"
#include "app/skript.h"
#include "app/tastatur.h"
#include "model/model.h"
#include "plot/darstellungx.h"
#include "toolkit/massstab.h"
#include "toolkit/schrift.h"

namespace lumora::app {

namespace m = lumora::model;

namespace {

// The reference point and, for this module, A, B and M where a reset puts
// them (design lengths, scaled); every other slot empty.
void Startpositionen(m::Modell& modell) {
  modell.Punktanzahl = 0;
  modell.Punkte.fill(m::Punkt{});
  modell.Punkte[0] = {m::Skaliert(200, modell.Faktor), m::Skaliert(200, modell.Faktor)};
  if (modell.Modulnummer == 26) {
    modell.Punkte[m::SlotA] = {m::Skaliert(90, modell.Faktor), m::Skaliert(140, modell.Faktor)};
    modell.Punkte[m::SlotB] = {m::Skaliert(310, modell.Faktor), m::Skaliert(100, modell.Faktor)};
    modell.Punkte[m::SlotM] = {m::Skaliert(200, modell.Faktor), m::Skaliert(210, modell.Faktor)};
    modell.Punktanzahl = 3;
  }
}

}  // namespace

TFInter::TFInter(QWidget* eltern) : QWidget(eltern) {
  Fensterdefinition();
  TastaturEinrichten(*this);
  ZugangEinrichten(*this);
  funktionsansicht_ = new Funktionsansicht(*this);
  // The defined size, the content at z = 1; the program's start fits it to
  // the screen (Fenstergroesse::ZeigenWieZuletzt).
  resize(kEntwurf);
  if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
    const QRect frei = bildschirm->availableGeometry();
    move(frei.center() - QPoint(kEntwurf.width() / 2, kEntwurf.height() / 2));
  }
  FormCreate();
  BefehleEinrichten();
  PraesentationEinrichten();
  FenstergroesseEinrichten();
  HandbuchEinrichten();
  // The first focus stays with the column's first control; the view chooser
  // in the title bar is reached after the plot.
  CB7->setFocus();
}

TFInter::~TFInter() {
  // A run of keys or typing ends while every control it reads is still there.
  if (befehle_ != nullptr) befehle_->Abbauen();
  // The key handler filters events of the window and the plot and reads both;
  // the controls send events while QWidget's destructor deletes them, when
  // this window is no longer a TFInter.
  delete findChild<Tastensteuerung*>(QString(), Qt::FindDirectChildrenOnly);
  FormDestroy();
}

void TFInter::showEvent(QShowEvent* ereignis) {
  QWidget::showEvent(ereignis);
  if (!ereignis->spontaneous()) FormShow();
}

void TFInter::FormCreate() {
  // Lay the panels out now, so the paint box has its size before the first
  // reset.
  InhaltEinpassen();
  puffer_ = std::make_unique<toolkit::Bitmap>();
  titelliste_ = std::make_unique<QStringList>();
  modell_.Sperre = true;
  modell_.LetztesModul.clear();
  skript_ = std::make_unique<QStringList>();
  for (int i = 0; i < ListBox1->count(); ++i) skript_->append(ListBox1->item(i)->text());
  listeerstellen();
  modell_.Modulnummer = 0;
  modell_.Schritt = 1;
  modell_.Modulnummer = 26;
  Neuwert();
  Darstellung();
  modell_.Sperre = false;
  // Later size changes of the plot panel reset the model; this one is known.
  P12->MerkeGroesse();
}

void TFInter::FormShow() {
  Darstellung();
  modell_.Sperre = false;
}

void TFInter::FormDestroy() {
  titelliste_.reset();
  skript_.reset();
  puffer_.reset();
  modell_.LetztesModul.clear();
}

void TFInter::Neuwert() {
  modell_.Sperre = true;
  SimulationAnhalten();
  MassstabSetzen();
  if (titelindex_ >= 0 && titelindex_ < titelliste_->size())
    P14->SetzeBeschriftung(titelliste_->at(titelindex_));
  Startpositionen(modell_);
  funktionsansicht_->Zuruecksetzen();
  Modulabschnitt();
  funktionsansicht_->Abgleichen();
  Darstellung();
  modell_.Sperre = false;
}

void TFInter::SimulationAnhalten() {
  modell_.Simulationslauf = false;
  Timer1->SetzeIntervall(0);
  D2->setText(QStringLiteral("Simulation"));
  D1->setText(QStringLiteral("Darstellung"));
}

void TFInter::MassstabSetzen() {
  // The smaller quotient, each formed in extended precision, of the plot's
  // logical size (the window's scale shows it larger without changing it).
  const QSize box = Masse().box;
  const long double breite = static_cast<long double>(box.width()) / 400.0L;
  const long double hoehe = static_cast<long double>(box.height()) / 400.0L;
  modell_.Faktor = static_cast<double>(breite);
  if (hoehe < breite) modell_.Faktor = static_cast<double>(hoehe);
}

void TFInter::Darstellung() {
  if (puffer_ == nullptr) return;
  // Drawn at the paint box's device resolution times the window's scale.
  const Plotmasse masse = Masse();
  PaintBox1->SetzeVergroesserung(masse.vergroesserung, masse.box);
  puffer_->SetzeGroesse(masse.flaeche.width(), masse.flaeche.height(), PaintBox1->Bildverhaeltnis());
  plot::Flaeche flaeche;
  flaeche.Flaechenbreite = masse.flaeche.width();
  flaeche.Flaechenhoehe = masse.flaeche.height();
  flaeche.Boxbreite = masse.box.width();
  flaeche.Boxhoehe = masse.box.height();
  flaeche.ZahlenGewuenscht = CB1->isChecked();
  flaeche.ErgebnisseGewuenscht = CB2->isChecked();
  flaeche.Tabelle = SG1;
  const plot::Bild bild = plot::Darstellungx(puffer_->Leinwand(), flaeche, modell_, rechnung_);
  // The shift and the points the picture derived belong to the model: the
  // hit tests, the keys and the next drag read them.
  modell_.Versatz = bild.Versatz;
  modell_.Punkte = bild.Punkte;
  modell_.Sichtabbildung = bild.Abbildung;
  PaintBox1->Zeige(puffer_->Bild());
  BildInWorten(*this, bild.Texte);
}

}  // namespace lumora::app
