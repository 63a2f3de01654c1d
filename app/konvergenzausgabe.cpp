// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/konvergenzausgabe.h"

#include <QFile>

#include "app/befehlszeile.h"
#include "app/sprache.h"
#include "datei/konstruktion.h"
#include "formula/schulschreibweise.h"
#include "model/funktionsansicht.h"
#include "numerik/integral.h"
#include "numerik/konvergenz.h"
#include "plot/formelgrund.h"
#include "plot/konvergenzbild.h"

namespace lumora::app {

// Load, require a function, check the formula, then compute and print. Each failure returns
// Fehlschlag's status before anything is written to aus.
int KonvergenzAusgeben(const std::string& datei, std::ostream& aus, std::ostream& fehler) {
  const QString pfad = QFile::decodeName(datei.c_str());
  const datei::Leseergebnis gelesen = datei::KonstruktionLaden(pfad);
  if (!gelesen.konstruktion) return Fehlschlag(gelesen.fehler.toStdString(), fehler);
  const datei::Konstruktion& k = *gelesen.konstruktion;
  if (k.funktion.isEmpty()) {
    return Fehlschlag(
        Befehlszeilenmeldung(
            QT_TRANSLATE_NOOP("Lumora", "„%1“ enthält keine Funktion, nur die Konstruktion an der Parabel"),
            {datei}),
        fehler);
  }
  const formula::Formelpruefung pruefung = formula::FormelPruefen(k.funktion.toStdString());
  if (!pruefung.Angenommen()) {
    return Fehlschlag(
        Befehlszeilenmeldung(QT_TRANSLATE_NOOP("Lumora", "die Funktion in „%1“ ist fehlerhaft: %2"),
                             {datei, plot::Formelgrund(pruefung.ursache).toStdString()}),
        fehler);
  }
  // a and b as the function view takes them from the file.
  const double a = model::BegrenzteStelle(k.A.x);
  const double b = model::BegrenzteStelle(k.B.x);
  // The reference integral is computed once and passed in, and the table's errors are measured
  // against it.
  const numerik::Konvergenztabelle t = numerik::Konvergenz(pruefung.sprache, a, b, k.teilintervalle,
                                                           numerik::Integral(pruefung.sprache, a, b));
  // Flushed so that the table is complete on the stream before the status is returned.
  aus << plot::Konvergenzausgabe(t).toStdString() << std::flush;
  return 0;
}

}  // namespace lumora::app
