// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sichtsteuerung.h"

#include <QCheckBox>
#include <QPushButton>

#include <cmath>
#include <vector>

#include "app/funktionsschritte.h"
#include "app/tfinter.h"
#include "app/uebersetzung.h"
#include "model/funktionsansicht.h"
#include "numerik/wertebereich.h"
#include "toolkit/massstab.h"
#include "toolkit/schrift.h"

namespace lumora::app {

namespace m = lumora::model;

namespace {

// Below the convergence button in P25, which the function view makes taller.
constexpr QRect kEinpassknopf(8, 66, 156, 21);
// Both rectangles are in P25's coordinates; the check box starts 2 px below the button's bottom
// edge (66 + 21 = 87).
constexpr QRect kGleicheEinheiten(8, 89, 156, 19);

// Wheel eighths of a degree in one notch.
constexpr int kRaste = 120;

// The undo text for a run of wheel or key zooming and panning, which lauf_ gathers into one step.
const char* const kSchritt = QT_TRANSLATE_NOOP("Lumora", "Ausschnitt");

}  // namespace

// Raises Zoomfaktor to the power achtelgrad / 120. One notch (120) gives Zoomfaktor itself, half a
// notch (60) its square root, and −120 its inverse, so fine-grained wheels zoom in proportion.
double Radfaktor(int achtelgrad) { return std::pow(m::Zoomfaktor, static_cast<double>(achtelgrad) / kRaste); }

// Shift is checked first, so Shift+Ctrl zooms only along x.
m::Zoomachsen Zoomachsenfuer(Qt::KeyboardModifiers umschalt) {
  if (umschalt & Qt::ShiftModifier) return m::Zoomachsen::NurX;
  if (umschalt & Qt::ControlModifier) return m::Zoomachsen::NurY;
  return m::Zoomachsen::Beide;
}

// Both controls are children of P25 and stay hidden until Zeigen.
Sichtsteuerung::Sichtsteuerung(TFInter& fenster)
    : QObject(&fenster),
      fenster_(fenster),
      einpassen_(new QPushButton(fenster.P25)),
      gleiche_(new QCheckBox(fenster.P25)),
      lauf_(this) {
  SetzeText(einpassen_, QT_TRANSLATE_NOOP("Lumora", "Einpassen"));
  einpassen_->setObjectName(QStringLiteral("Einpassknopf"));
  toolkit::SetzeGeometrie(einpassen_, kEinpassknopf);
  einpassen_->setFont(toolkit::Schrift(toolkit::Programmschrift(), 12));
  SetzeText(einpassen_,
            QT_TRANSLATE_NOOP("Lumora", "Den Ausschnitt an [a; b] und die Werte von f anpassen (Taste 0)"),
            Textrolle::Tooltip);
  einpassen_->setAutoDefault(false);
  einpassen_->hide();
  SetzeText(gleiche_, QT_TRANSLATE_NOOP("Lumora", "gleiche Einheiten"));
  gleiche_->setObjectName(QStringLiteral("GleicheEinheiten"));
  toolkit::SetzeGeometrie(gleiche_, kGleicheEinheiten);
  gleiche_->setFont(toolkit::Schrift(toolkit::Programmschrift(), 12));
  SetzeText(gleiche_, QT_TRANSLATE_NOOP("Lumora", "Beide Achsen im gleichen Maßstab"), Textrolle::Tooltip);
  gleiche_->hide();
  connect(einpassen_, &QPushButton::clicked, this, [this] { Einpassen(); });
  // Only stores the choice in the model; outside the function view nothing is redrawn.
  connect(gleiche_, &QCheckBox::toggled, this, [this](bool an) {
    fenster_.Modell().GleicheEinheiten = an;
    if (FunktionsansichtAktiv(fenster_.Modell())) fenster_.Darstellung();
  });
  // lauf_'s begin and end open and close one undo step of the window, so a run of notches or keys
  // is undone as a whole.
  connect(&lauf_, &Eingabelauf::Beginnt, this, [this] { fenster_.SchrittBeginnen(); });
  connect(&lauf_, &Eingabelauf::Endet, this, [this] { fenster_.SchrittBeenden(kSchritt); });
  fenster.PaintBox1->BeimRad = [this](Qt::KeyboardModifiers umschalt, int x, int y, QPoint winkel) {
    Rad(umschalt, x, y, winkel);
  };
}

void Sichtsteuerung::Zeigen(bool sichtbar) {
  einpassen_->setVisible(sichtbar);
  gleiche_->setVisible(sichtbar);
  // A reset assigns a fresh model: the box shows what the model now holds.
  const QSignalBlocker sperre(gleiche_);
  gleiche_->setChecked(fenster_.Modell().GleicheEinheiten);
}

// Updates model and box together without a redraw or an undo step.
void Sichtsteuerung::GleicheEinheitenSetzen(bool an) {
  fenster_.Modell().GleicheEinheiten = an;
  const QSignalBlocker sperre(gleiche_);
  gleiche_->setChecked(an);
}

// Computed from the current mapping and the box's pixel size. Zooming and panning therefore start
// from what is on screen even while Modell().Sicht is empty.
m::Ausschnitt Sichtsteuerung::Sichtbar() const {
  const QSize box = fenster_.Masse().box;
  return m::SichtbarerAusschnitt(Funktionsabbildung(fenster_.Modell()), box.width(), box.height());
}

void Sichtsteuerung::Setzen(const m::Ausschnitt& sicht) {
  // An invalid or unchanged view returns before redrawing.
  if (!m::GueltigerAusschnitt(sicht) || fenster_.Modell().Sicht == sicht) return;
  fenster_.Modell().Sicht = sicht;
  fenster_.Darstellung();
}

void Sichtsteuerung::Einzelschritt(const QString& text) {
  // While the model's Sperre is set, no undo step is recorded.
  if (!fenster_.Modell().Sperre) fenster_.Einstellungsschritt(text);
}

void Sichtsteuerung::Einpassen() {
  const m::Modell& modell = fenster_.Modell();
  if (!FunktionsansichtAktiv(modell)) return;
  // Ending a running zoom or pan run first records it as its own step, before this one.
  lauf_.Beenden();
  const std::optional<m::Ausschnitt> sicht =
      EingepassteSicht(modell, fenster_.Masse().box.width(), fenster_.Funktionsberechnung());
  if (!sicht) return;
  Setzen(*sicht);
  Einzelschritt(QT_TRANSLATE_NOOP("Lumora", "Einpassen"));
}

void Sichtsteuerung::Standardansicht() {
  if (!FunktionsansichtAktiv(fenster_.Modell())) return;
  lauf_.Beenden();
  // With no stored view there is nothing to reset, so no redraw and no step.
  if (!fenster_.Modell().Sicht) return;
  fenster_.Modell().Sicht.reset();
  fenster_.Darstellung();
  Einzelschritt(QT_TRANSLATE_NOOP("Lumora", "Standardansicht"));
}

void Sichtsteuerung::Zoomen(double faktor, QPoint um, m::Zoomachsen achsen) {
  if (!FunktionsansichtAktiv(fenster_.Modell())) return;
  const m::Abbildung abb = Funktionsabbildung(fenster_.Modell());
  // The pixel `um` is turned into model units on each axis and passed to Gezoomt as the zoom
  // centre.
  Setzen(m::Gezoomt(Sichtbar(), faktor, abb.x.Einheit(um.x()), abb.y.Einheit(um.y()), achsen));
}

void Sichtsteuerung::Verschieben(double zehntelX, double zehntelY) {
  if (!FunktionsansichtAktiv(fenster_.Modell())) return;
  const m::Ausschnitt s = Sichtbar();
  // Shifts are tenths of the visible span. For example, a visible x range of 0…4 with zehntelX = 1
  // moves the view by 0.4.
  Setzen(m::Verschoben(s, zehntelX * (s.xmax - s.xmin) / 10, zehntelY * (s.ymax - s.ymin) / 10));
}

void Sichtsteuerung::Rad(Qt::KeyboardModifiers umschalt, int x, int y, QPoint winkel) {
  // With Shift some systems turn the wheel sideways.
  const int achtelgrad = winkel.y() != 0 ? winkel.y() : winkel.x();
  // Wheel turns are ignored while the view is being dragged.
  if (achtelgrad == 0 || !FunktionsansichtAktiv(fenster_.Modell()) || Ziehend()) return;
  // Eingabe stops the pause and Losgelassen restarts it, so notches closer than kPauseMs apart
  // join one step.
  lauf_.Eingabe();
  Zoomen(Radfaktor(achtelgrad), {x, y}, Zoomachsenfuer(umschalt));
  lauf_.Losgelassen();
}

bool Sichtsteuerung::Taste(int taste, Qt::KeyboardModifiers umschalt) {
  if (!FunktionsansichtAktiv(fenster_.Modell()) || Ziehend()) return false;
  const bool strg = umschalt & Qt::ControlModifier;
  const QSize box = fenster_.Masse().box;
  const QPoint mitte(box.width() / 2, box.height() / 2);
  switch (taste) {
    // Key_Equal is accepted as well, because on many layouts "+" shares that key.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      lauf_.Eingabe();
      // The zoom keys leave the pause to Tastelosgelassen, which starts it when the key is
      // released.
      Zoomen(m::Zoomfaktor, mitte, m::Zoomachsen::Beide);
      return true;
    case Qt::Key_Minus:
      lauf_.Eingabe();
      Zoomen(1 / m::Zoomfaktor, mitte, m::Zoomachsen::Beide);
      return true;
    default:
      break;
  }
  // Arrows without Ctrl return false, so the key goes on to other handlers.
  if (!strg) return false;
  const auto schritt = [this](double x, double y) {
    lauf_.Eingabe();
    Verschieben(x, y);
    return true;
  };
  switch (taste) {
    case Qt::Key_Left:
      return schritt(-1, 0);
    case Qt::Key_Right:
      return schritt(1, 0);
    case Qt::Key_Up:
      return schritt(0, 1);
    case Qt::Key_Down:
      return schritt(0, -1);
    default:
      return false;
  }
}

void Sichtsteuerung::Tastelosgelassen(int taste) {
  // Releasing Control on its own does not start the pause.
  if (lauf_.Aktiv() && taste != Qt::Key_Control) lauf_.Losgelassen();
}

bool Sichtsteuerung::Greifen(int x, int y) {
  if (!FunktionsansichtAktiv(fenster_.Modell())) return false;
  // Closes any zoom run so that it and the drag become separate steps.
  lauf_.Beenden();
  greifpunkt_ = QPoint(x, y);
  // Ziehen always offsets this stored view rather than the previous position, so rounding does not
  // build up over a drag.
  greifsicht_ = Sichtbar();
  // The step opened here is closed in Loslassen.
  fenster_.SchrittBeginnen();
  return true;
}

void Sichtsteuerung::Ziehen(int x, int y) {
  if (!greifpunkt_) return;
  const m::Abbildung abb = Funktionsabbildung(fenster_.Modell());
  // The pixel distance divided by Massstab gives model units. For example, 50 px at 25 px per unit
  // is dx = 2, and shifting the view by −2 makes the picture follow the pointer.
  const auto dx = static_cast<double>((x - greifpunkt_->x()) / abb.x.Massstab);
  const auto dy = static_cast<double>((y - greifpunkt_->y()) / abb.y.Massstab);
  Setzen(m::Verschoben(greifsicht_, -dx, -dy));
}

void Sichtsteuerung::Loslassen() {
  // Without a grab in progress there is no step to close.
  if (!greifpunkt_) return;
  greifpunkt_.reset();
  fenster_.SchrittBeenden(QT_TRANSLATE_NOOP("Lumora", "Ausschnitt verschieben"));
}

}  // namespace lumora::app
