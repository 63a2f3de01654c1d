// SPDX-License-Identifier: GPL-3.0-or-later
// The window's lifecycle: creation, showing and destruction, the reset
// Neuwert in its steps and the repaint entry Darstellung. The handbook window
// that F1 opens is handbuchfenster.cpp.
#include "app/tfinter.h"
#include "app/uebersetzung.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "app/barrierefreiheit.h"
#include "app/befehle.h"
#include "app/fenstergroesse.h"
#include "app/funktionsansicht.h"
#include "app/funktionsschritte.h"
#include "app/skript.h"
#include "app/tastatur.h"
#include "model/funktionsansicht.h"
#include "model/model.h"
#include "numerik/stuetzwert.h"
#include "plot/darstellungx.h"
#include "toolkit/massstab.h"
#include "toolkit/schrift.h"

namespace lumora::app {

namespace m = lumora::model;

namespace {

// The work the window's own thread may spend on one picture of the function
// view, in the interpreter's steps (a few ns each): some milliseconds.
constexpr std::int64_t Fensterguthaben = 250'000;

}  // namespace

TFInter::TFInter(QWidget* eltern) : QWidget(eltern) {
  Fensterdefinition();
  TastaturEinrichten(*this);
  ZugangEinrichten(*this);
  funktionsansicht_ = new Funktionsansicht(*this);
  rechner_ = new toolkit::Hintergrund(this);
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
  SpracheEinrichten();
  // The first focus stays with the column's first control; the view chooser
  // in the title bar is reached after the plot.
  CB7->setFocus();
}

TFInter::~TFInter() {
  // A picture still computed is called off; its result is never shown.
  delete rechner_;
  rechner_ = nullptr;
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
  modell_.Modulnummer = m::Fassregelmodul;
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
  bildmodell_.reset();
  modell_.LetztesModul.clear();
}

void TFInter::Neuwert() {
  modell_.Sperre = true;
  SimulationAnhalten();
  MassstabSetzen();
  if (titelindex_ >= 0 && titelindex_ < titelliste_->size()) SetzeText(P14, titelliste_->at(titelindex_));
  m::Startpositionen(modell_);
  funktionsansicht_->Zuruecksetzen();
  Modulabschnitt();
  funktionsansicht_->Abgleichen();
  Darstellung();
  modell_.Sperre = false;
}

void TFInter::SimulationAnhalten() {
  modell_.Simulationslauf = false;
  Timer1->SetzeIntervall(0);
  SetzeText(D2, Simulationstitel);
  SetzeText(D1, QT_TRANSLATE_NOOP("Lumora", "Darstellung"));
}

void TFInter::MassstabSetzen() {
  // Of the plot's logical size (the window's scale shows it larger without
  // changing it).
  const QSize box = Masse().box;
  modell_.Faktor = m::Faktorfuer(box.width(), box.height());
}

plot::Flaeche TFInter::Plotflaeche() const {
  const Plotmasse masse = Masse();
  plot::Flaeche flaeche;
  flaeche.Flaechenbreite = masse.flaeche.width();
  flaeche.Flaechenhoehe = masse.flaeche.height();
  flaeche.Boxbreite = masse.box.width();
  flaeche.Boxhoehe = masse.box.height();
  flaeche.ZahlenGewuenscht = CB1->isChecked();
  flaeche.ErgebnisseGewuenscht = CB2->isChecked();
  flaeche.Verhaeltnis = PaintBox1->Bildverhaeltnis();
  return flaeche;
}

void TFInter::Darstellung() {
  if (puffer_ == nullptr) return;
  Vergroesserungsetzen();
  const plot::Flaeche flaeche = Plotflaeche();
  if (modell_.Modulnummer != model::Funktionsmodul) {
    BildZeigen(plot::Darstellungx(flaeche, modell_, rechnung_), flaeche);
    return;
  }
  // The function view is tried here within a bound that keeps a key press
  // well under a frame; a costlier picture goes to the worker, and the
  // window keeps the last one meanwhile. Within the bound the numbers are
  // the very ones the worker would give.
  numerik::Funktionsrechnung versuch = rechnung_;
  const formula::Auswertungskontext kontext = numerik::Rechenkontext();
  std::optional<plot::Bild> bild;
  try {
    const numerik::Rechenschranke schranke(Fensterguthaben);
    bild = plot::Darstellungx(flaeche, modell_, versuch);
  } catch (const numerik::Abgebrochen&) {
    numerik::Rechenkontext() = kontext;
    FunktionspunkteNachfuehren(modell_);
    BildImHintergrund(flaeche);
    return;
  }
  // A newer model's picture: an older one still computed is not wanted.
  rechner_->Abbrechen();
  rechnung_ = std::move(versuch);
  BildZeigen(std::move(*bild), flaeche);
}

void TFInter::Neuzeichnen() {
  if (puffer_ == nullptr) return;
  Vergroesserungsetzen();
  if (!bildmodell_ || !(*bildmodell_ == modell_) || !(bildflaeche_ == Plotflaeche())) {
    Darstellung();
    return;
  }
  BildAusgeben();
}

void TFInter::Vergroesserungsetzen() {
  const Plotmasse masse = Masse();
  PaintBox1->SetzeVergroesserung(masse.vergroesserung, masse.box);
}

void TFInter::BildAusgeben() {
  // Drawn at the paint box's device resolution times the window's scale.
  Vergroesserungsetzen();
  const Plotmasse masse = Masse();
  puffer_->SetzeGroesse(masse.flaeche.width(), masse.flaeche.height(), PaintBox1->Bildverhaeltnis());
  plot::Zeichnen(bild_, puffer_->Leinwand());
  PaintBox1->Zeige(puffer_->Bild());
}

void TFInter::BildZeigen(plot::Bild bild, const plot::Flaeche& flaeche) {
  // The shift and the points the picture derived belong to the model: the
  // hit tests, the keys and the next drag read them.
  modell_.Versatz = bild.Versatz;
  modell_.Punkte = bild.Punkte;
  modell_.Sichtabbildung = bild.Abbildung;
  bild_ = std::move(bild);
  bildmodell_ = modell_;
  bildflaeche_ = flaeche;
  BildAusgeben();
  TabelleFuellen();
  BildInWorten(*this, bild_.Texte);
}

void TFInter::TabelleFuellen() {
  // Every cell below the header, each written only when its text changes: a
  // repaint during a drag changes a handful, and every write makes the grid
  // update its view.
  const int spalten = std::min(plot::Tabellenspalten, SG1->Spaltenzahl());
  for (int zeile = 1; zeile < SG1->Zeilenzahl(); ++zeile) {
    for (int spalte = 0; spalte < spalten; ++spalte) {
      const QString text = plot::Tabellenzelle(bild_, spalte, zeile);
      if (SG1->Zelle(spalte, zeile) != text) SG1->SetzeZelle(spalte, zeile, text);
    }
  }
}

void TFInter::BildImHintergrund(const plot::Flaeche& flaeche) {
  // The job works on copies only: the model value, the sizes, the numbers so
  // far and the evaluation context.
  rechner_->Starten(
      [this, modell = modell_, flaeche, rechnung = rechnung_, kontext = numerik::Rechenkontext()](
          const std::atomic<bool>& abgebrochen) mutable -> toolkit::Hintergrund::Uebergabe {
        numerik::Rechenkontext() = kontext;
        try {
          const numerik::Rechenschranke schranke(std::numeric_limits<std::int64_t>::max(), &abgebrochen);
          // The numbers are what counts; the window computes the picture again
          // from them within its bound.
          (void)plot::Darstellungx(flaeche, modell, rechnung);
        } catch (const numerik::Abgebrochen&) {
          return {};
        }
        // Runs on the window's thread, only while this is the newest job.
        return [this, rechnung = std::move(rechnung), kontext = numerik::Rechenkontext()] {
          rechnung_ = rechnung;
          numerik::Rechenkontext() = kontext;
          Darstellung();
        };
      });
}

}  // namespace lumora::app
