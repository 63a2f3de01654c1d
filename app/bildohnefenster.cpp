// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bildohnefenster.h"

#include <string>

#include "app/funktionsansicht.h"
#include "app/funktionsschritte.h"
#include "app/modulskript.h"
#include "app/zustand.h"
#include "model/funktionsansicht.h"
#include "numerik/funktionsrechnung.h"
#include "plot/bildexport.h"
#include "plot/einpassen.h"

namespace lumora::app {

namespace m = lumora::model;

// Sperre is set first and cleared last, so the model stays locked while the scale, the start
// positions and the module's section are applied; the section is applied after Funktionsstart, so
// its values land on top of the function defaults.
void Zuruecksetzen(Skriptstand& stand, const QStringList& skript) {
  m::Modell& modell = stand.modell;
  modell.Sperre = true;
  modell.Simulationslauf = false;
  // The table hidden, the paint box is the whole plot panel.
  modell.Faktor = m::Faktorfuer(plot::Bildbreite, plot::Bildhoehe);
  m::Startpositionen(modell);
  // Taken before the section is applied, so it compares LetztesModul as it stood on entry with the
  // module number as text, e.g. module 7 against "7".
  const bool abschnittNeu = modell.LetztesModul != std::to_string(modell.Modulnummer);
  const bool funktion = FunktionsansichtAktiv(modell);
  if (funktion) Funktionsstart(modell);
  ModulabschnittAnwenden(skript, stand);
  // The spin edit starts at 1 with its section; f is E1's text, which the
  // section gave the model.
  if (funktion && abschnittNeu) modell.Teilintervalle = 1;
  modell.Sperre = false;
}

// Modulnummer and Schritt are set before the reset because Zuruecksetzen reads Modulnummer to pick
// the section and to decide whether it is new.
Skriptstand Startstand(const QStringList& skript) {
  Skriptstand stand;
  stand.modell.Modulnummer = m::Fassregelmodul;
  stand.modell.Schritt = 1;
  Zuruecksetzen(stand, skript);
  return stand;
}

void AnsichtZeigen(Skriptstand& stand, const QStringList& skript, std::int32_t modul) {
  // Choosing the view already shown returns at once, so its state is kept; otherwise any drag is
  // cleared before the reset.
  if (modul == stand.modell.Modulnummer) return;
  stand.modell.Modulnummer = modul;
  stand.modell.Ziehen = false;
  Zuruecksetzen(stand, skript);
}

Ohnefensterbild KonstruktionsBild(const std::optional<datei::Konstruktion>& konstruktion, bool einpassen) {
  return KonstruktionsBild(konstruktion, einpassen, Modulskript());
}

Ohnefensterbild KonstruktionsBild(const std::optional<datei::Konstruktion>& konstruktion, bool einpassen,
                                  const QStringList& skript) {
  // With no construction, the start state is returned, fitted only if einpassen asks for it.
  // Function settings, view and units are set after AnsichtZeigen, because its reset would
  // overwrite them.
  Skriptstand stand = Startstand(skript);
  m::Modell& modell = stand.modell;
  if (konstruktion) {
    const datei::Konstruktion& k = *konstruktion;
    if (k.funktion.isEmpty()) {
      AnsichtZeigen(stand, skript, Ansichten[0].modul);
    } else {
      AnsichtZeigen(stand, skript, m::Funktionsmodul);
      FunktionseinstellungUebernehmen(modell, {k.funktion, k.A.x, k.B.x, k.teilintervalle});
      modell.Sicht = k.ausschnitt;
      modell.GleicheEinheiten = k.gleicheEinheiten;
    }
    EinstellungenUebernehmen(stand, k);
    // Points are placed only for a construction without a function, after the settings are
    // applied.
    if (k.funktion.isEmpty()) KonstruktionspunkteSetzen(modell, k);
  }
  // Fitting applies only in the function view; when EingepassteSicht yields nothing, the view
  // stays as the construction or reset left it.
  if (einpassen && FunktionsansichtAktiv(modell)) {
    numerik::Funktionsrechnung rechnung;
    if (const auto sicht = plot::EingepassteSicht(modell, plot::Bildbreite, rechnung)) modell.Sicht = *sicht;
  }
  return {modell, plot::Bildflaeche(stand.schalter.zahlen, stand.schalter.ergebnisse)};
}

}  // namespace lumora::app
