// SPDX-License-Identifier: GPL-3.0-or-later
// Zooming, panning, fitting and resetting the function view's view. The view
// lives in the window's model (Modell::Sicht), so the picture, the undo
// history and the file follow it as they follow every other value; this
// class only turns the user's gestures into new views:
//   - the wheel zooms about the point under the cursor (Shift: only x, Ctrl:
//     only y), "+" and "-" about the middle of the plot;
//   - dragging the plot away from A and B and Ctrl with the arrow keys pan;
//   - key 0, the panel's "Einpassen" and the context menu fit [a; b] and the
//     values of f there; Home and "Standardansicht" go back to the fixed
//     frame.
// One gesture (a run of wheel steps or key presses, one drag) is one undo
// step.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <optional>
#include <span>
#include <string>

#include "app/rueckgaengig.h"
#include "model/ausschnitt.h"
#include "model/model.h"
#include "plot/einpassen.h"

class QCheckBox;
class QPushButton;

namespace lumora::app {

class TFInter;

// The fitting itself is a computation on the model (plot/einpassen.h).
using plot::EingepassteSicht;

// The zoom factor of a wheel turn of `achtelgrad` eighths of a degree (120
// are one notch): Zoomfaktor per notch, > 1 turning away from the user.
double Radfaktor(int achtelgrad);

// The axes a wheel or key zoom works on, by the keys held.
model::Zoomachsen Zoomachsenfuer(Qt::KeyboardModifiers umschalt);

class Sichtsteuerung : public QObject {
  Q_OBJECT

 public:
  // Binds the wheel of the window's plot and creates the button "Einpassen"
  // and the check box "gleiche Einheiten" in P25 (hidden; the function view
  // shows them).
  explicit Sichtsteuerung(TFInter& fenster);

  QPushButton* Einpassknopf() const { return einpassen_; }
  QCheckBox* GleicheEinheitenfeld() const { return gleiche_; }
  // Model and box together, as a file or an undo step sets them: no step
  // of its own and no drawing.
  void GleicheEinheitenSetzen(bool an);
  void Zeigen(bool sichtbar);

  // --- The commands -------------------------------------------------------
  // Each draws once and records one undo step (a zoom or pan inside a
  // running gesture joins its step).
  void Einpassen();
  void Standardansicht();
  // By `faktor` about the box pixel (x, y).
  void Zoomen(double faktor, QPoint um, model::Zoomachsen achsen);
  // By `zehntel` tenths of the view, to the right and up.
  void Verschieben(double zehntelX, double zehntelY);

  // --- Input from the plot --------------------------------------------------
  void Rad(Qt::KeyboardModifiers umschalt, int x, int y, QPoint winkel);
  // True when the key belongs to the view ("+", "-", Ctrl+arrows; 0 and
  // Home are the menu's keys on the plot).
  bool Taste(int taste, Qt::KeyboardModifiers umschalt);
  void Tastelosgelassen(int taste);
  // A press on the plot away from A and B starts a pan; the moves pan, the
  // release ends it. Ziehend: a pan is under way.
  bool Greifen(int x, int y);
  void Ziehen(int x, int y);
  void Loslassen();
  bool Ziehend() const { return greifpunkt_.has_value(); }
  // Ends a running run of wheel steps or keys: the user does something else.
  void LaufBeenden() { lauf_.Beenden(); }

 private:
  // The rectangle the plot shows now.
  model::Ausschnitt Sichtbar() const;
  void Setzen(const model::Ausschnitt& sicht);
  void Einzelschritt(const QString& text);

  TFInter& fenster_;
  QPushButton* einpassen_;
  QCheckBox* gleiche_;
  Eingabelauf lauf_;
  // Where a pan began and the view then.
  std::optional<QPoint> greifpunkt_;
  model::Ausschnitt greifsicht_{};
};

}  // namespace lumora::app
