// SPDX-License-Identifier: GPL-3.0-or-later
// The window's views and its function view. The window is a template for a
// family of modules; each view is a module section of the shipped script, and
// the "Typ" chooser of the title bar (P1 with Co3) switches between the views
// the script holds by applying the chosen module's section through Neuwert.
//
// In the function view ("Fassregel an Funktionen") the learner types f(X)
// into E1 and chooses the number of subintervals with a spin edit in P25; the
// picture follows every edit without blocking the window (one repaint for a
// run of key presses; the numeric layer bounds the work of each).
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "app/zustand.h"
#include "model/ausschnitt.h"
#include "model/funktionsansicht.h"
#include "model/model.h"
#include "toolkit/spin.h"

class QPushButton;

namespace lumora::app {

class TFInter;
class Sichtsteuerung;

// A view of the window: its module number, its name in the chooser and the
// handbook's chapter that explains it.
struct Ansicht {
  std::int32_t modul;
  const char* name;  // UTF-8
  const char* handbuchkapitel;
};

inline constexpr std::array<Ansicht, 2> Ansichten{{
    {model::Fassregelmodul, QT_TRANSLATE_NOOP("Lumora", "Fassregel an der Parabel"), "parabelansicht.html"},
    {model::Funktionsmodul, QT_TRANSLATE_NOOP("Lumora", "Fassregel an Funktionen"), "funktionsansicht.html"},
}};

// The step an edit of f reports (BeiBenutzerschritt).
inline constexpr const char* Formelschritt = "Formel";

// Where the function view starts after every reset: a and b in units.
inline constexpr double StartA = -2.0;
inline constexpr double StartB = 2.0;

// The function view as a value: f as typed, a and b exactly, n.
struct Funktionseinstellung {
  QString formel;
  double a = StartA;
  double b = StartB;
  int n = 1;
  bool operator==(const Funktionseinstellung&) const = default;
};

// The function view's values in the model after a reset: a and b at their
// start, the standard frame, the two points A and B.
void Funktionsstart(model::Modell& modell);

// f, a and b (held to the model's Stellengrenze) and n (held to 1 ... 50)
// into the model, as the view's controls give them to it.
void FunktionseinstellungUebernehmen(model::Modell& modell, const Funktionseinstellung& einstellung);

class Funktionsansicht : public QObject {
  Q_OBJECT

 public:
  // Creates the spin edit "Teilintervalle" (SE1) in P25 and binds E1, the
  // spin edit and the chooser Co3. A child of the window.
  explicit Funktionsansicht(TFInter& fenster);

  // --- Called by Neuwert -------------------------------------------------------
  // After the points are reset: in the function view a and b go back to their
  // start and the user works with A and B.
  void Zuruecksetzen();
  // After the module's section was applied (or found applied before): the
  // chooser shows the views and the current one, P25 holds the spin edit in
  // the function view, and the model takes f and, when the section was just
  // applied, n = 1.
  void Abgleichen();

  // --- For the window's commands (files, undo) ---------------------------------
  // Shows the view with this module number, as choosing it in Co3 does:
  // Neuwert applies its section. Each view keeps its own work for the whole
  // session: the view left keeps its points (and f, a, b, n), and a view
  // shown before comes back as it was left. Nothing happens for the current
  // view.
  void AnsichtWaehlen(std::int32_t modul);
  // Shows the function view with f, a, b and n exactly as given (a and b held
  // to the model's Stellengrenze, n to 1 ... 50) and draws it once.
  void Setzen(const Funktionseinstellung& einstellung);
  // The function view's state; none while the parabola view is shown.
  std::optional<Funktionseinstellung> Lesen() const;

  // A user's step in this view has taken effect: an edit of f (each change of
  // the text, "Formel") or a new n ("Teilintervalle"). Drags, the table and
  // the simulation go through the window's own handlers.
  std::function<void(const QString& schritt)> BeiBenutzerschritt;

  toolkit::SpinEdit* Teilintervallfeld() const { return teilintervalle_; }
  // "Konvergenz …" below n, which opens the convergence window.
  QPushButton* Konvergenzknopf() const { return konvergenz_; }
  // The view chooser: the views the script has, the shown one chosen, the
  // names in the program's language.
  void Typwahl();
  // Zoom, pan and fit of the view, with their button and check box.
  Sichtsteuerung& Sichtteil() const { return *sicht_; }

 private:
  void FormelGeaendert();
  void TeilintervalleGeaendert();
  void Benutzerschritt(const QString& schritt);
  // f, a, b and n into the shown function view, drawn once.
  void Einstellen(const Funktionseinstellung& einstellung);
  // The shown view's work, kept while another view is shown; and back.
  void Zuruecklegen();
  void Hervorholen();

  TFInter& fenster_;
  toolkit::SpinEdit* teilintervalle_;
  QPushButton* konvergenz_;
  Sichtsteuerung* sicht_;
  QTimer neuzeichnen_;
  // The section of the current module is applied by this Neuwert.
  bool abschnittNeu_ = false;
  // The work of each view while another one is shown; none before it was
  // first left.
  std::optional<Punktlagen> parabel_;
  std::optional<Funktionseinstellung> funktion_;
  // The function view's view (Modell::Sicht) while another view is shown.
  std::optional<model::Ausschnitt> funktionssicht_;
};

}  // namespace lumora::app
