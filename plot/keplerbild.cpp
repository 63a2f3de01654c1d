// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/keplerbild.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "formula/formula.h"
#include "model/farben.h"
#include "plot/darstellungx.h"
#include "toolkit/canvas.h"

namespace lumora::plot {

namespace {

using model::SlotA, model::SlotB, model::SlotM, model::SlotD, model::SlotE, model::SlotF, model::SlotG;
using model::farben::Gelb, model::farben::Rot, model::farben::Schwarz;

constexpr int Mindestabstand = 5;  // A and B must be further apart than this for a parabola
constexpr int Schraffurschritt = 10;
constexpr int Buchstabenabstand = 4;

// Where each point goes in the value table: its letter in the given column,
// x and y in the two columns to the right.
struct Tabellenplatz {
  int zeile;
  int spalte;
  int punkt;
  char buchstabe;
};
// clang-format off
constexpr std::array<Tabellenplatz, 7> Tabellenplaetze{{
    {1, 0, SlotA, 'A'}, {2, 0, SlotB, 'B'}, {3, 0, SlotM, 'C'}, {4, 0, SlotD, 'D'}, {5, 0, SlotE, 'E'},
    {1, 3, SlotF, 'F'}, {2, 3, SlotG, 'G'},
}};
// clang-format on
constexpr int Tabellenzeilen = std::ranges::max(Tabellenplaetze, {}, &Tabellenplatz::zeile).zeile;

struct Gelbmarke {
  int punkt;
  char buchstabe;
};
constexpr std::array<Gelbmarke, 4> Gelbmarken{{{SlotD, 'D'}, {SlotE, 'E'}, {SlotF, 'F'}, {SlotG, 'G'}}};

// Result lines: top left corners.
constexpr int Ergebnisspalte = 10;
constexpr std::array<int, 3> Ergebniszeilenhoehe{26, 42, 58};

model::Punkt& P(Zeichenkontext& k, int i) { return k.Punkte[static_cast<std::size_t>(i)]; }
const model::Punkt& P(const Zeichenkontext& k, int i) { return k.Punkte[static_cast<std::size_t>(i)]; }

bool WeitGenugAuseinander(const Zeichenkontext& k) {
  const std::int64_t abstand = std::int64_t{P(k, SlotA).x} - std::int64_t{P(k, SlotB).x};
  return std::abs(abstand) > Mindestabstand;
}

// A point's coordinates as the value table and the picture's description
// show them: x with 5 decimals, y with 6.
QString Xtext(const Zeichenkontext& k, const model::Punkt& p) {
  return Zahlbildschirmtext(Zahltext(model::Einheitenx(p.x, k.L), 1, 5));
}
QString Ytext(const Zeichenkontext& k, const model::Punkt& p) {
  return Zahlbildschirmtext(Zahltext(model::Einheiteny(p.y, k.Achsenzeile), 1, 6));
}

// The text a cell of the value table holds after the repaint: a point's
// letter and its unit coordinates where the table of places puts them, empty
// everywhere else (row 0 keeps its headers and is never asked for).
QString Zelleninhalt(const Zeichenkontext& k, int spalte, int zeile) {
  for (const Tabellenplatz& platz : Tabellenplaetze) {
    if (platz.zeile != zeile) continue;
    const model::Punkt& p = P(k, platz.punkt);
    switch (spalte - platz.spalte) {
      case 0:
        return QString(QChar::fromLatin1(platz.buchstabe));
      case 1:
        return Xtext(k, p);
      case 2:
        return Ytext(k, p);
      default:
        break;
    }
  }
  return {};
}

// The rows down to the last one the table of places fills.
void TabelleSchreiben(Zeichenkontext& k) {
  k.Tabelle.assign(static_cast<std::size_t>(Tabellenzeilen), Wertezeile{});
  for (int zeile = 1; zeile <= Tabellenzeilen; ++zeile) {
    for (int spalte = 0; spalte < Tabellenspalten; ++spalte)
      k.Tabelle[static_cast<std::size_t>(zeile - 1)][static_cast<std::size_t>(spalte)] =
          Zelleninhalt(k, spalte, zeile);
  }
}

// Yellow lines every 10 pixels from just above the x axis up to the display
// parabola; the first line stands even if it lies beyond the other point.
void Schraffur(Zeichenkontext& k, const std::string& parabelformel) {
  toolkit::Canvas& canvas = k.canvas;
  canvas.SetzeStiftfarbe(Gelb);
  const int links = std::min(P(k, SlotA).x, P(k, SlotB).x);
  const int rechts = std::max(P(k, SlotA).x, P(k, SlotB).x);
  int x = links + Schraffurschritt;
  do {
    const long double y = formula::Funktionswert(parabelformel, model::Einheitenx(x, k.L));
    const int oben = model::Pixely(y, k.Achsenzeile);
    canvas.MoveTo(x + k.Versatz, k.Achsenzeile - 1);
    canvas.LineTo(x + k.Versatz, oben);
    x += Schraffurschritt;
  } while (x < rechts);
}

void Markieren(Zeichenkontext& k, int punkt, char buchstabe, std::uint32_t farbe) {
  toolkit::Canvas& canvas = k.canvas;
  const model::Punkt& p = P(k, punkt);
  const int x = p.x + k.Versatz;
  canvas.SetzePinselfarbe(farbe);
  canvas.SetzePinselart(toolkit::Pinselart::Voll);
  canvas.SetzeStiftfarbe(Schwarz);
  Marke(canvas, x, p.y);
  canvas.SetzePinselart(toolkit::Pinselart::Leer);
  canvas.TextOut(x + Buchstabenabstand, p.y + Buchstabenabstand, QString(QChar::fromLatin1(buchstabe)));
}

}  // namespace

Hilfspunkte Konstruktion(const model::Punkt& A, const model::Punkt& B, const model::Punkt& M,
                         int achsenzeile) {
  const std::int32_t mitte = (A.y + B.y) / 2;  // div: truncates toward zero
  const std::int32_t hub = M.y - mitte;
  return {{A.x, A.y + hub}, {B.x, B.y + hub}, {A.x, achsenzeile}, {B.x, achsenzeile}};
}

std::array<QString, 3> Ergebniszeilen(const numerik::Parabelregel& werte) {
  std::array<QString, 3> zeilen;
  zeilen[0] =
      QCoreApplication::translate("Lumora", "Fassregel A = ") + Zahlbildschirmtext(Zahltext(werte.R, 1, 4));
  zeilen[1] = QCoreApplication::translate("Lumora", "Flächeninhalt A = ") +
              Zahlbildschirmtext(Zahltext(werte.Q, 1, 4));
  if (werte.Fehler) {
    zeilen[2] = QCoreApplication::translate("Lumora", "Fehler = ") +
                Zahlbildschirmtext(Zahltext(*werte.Fehler, 1, 4)) + QStringLiteral(" %");
  }
  return zeilen;
}

void Keplerbild(Zeichenkontext& k) {
  toolkit::Canvas& canvas = k.canvas;

  // The value table's rows follow from the points once D, E, F and G are
  // known (TabelleSchreiben below).
  if (k.modell.Koordinatensystem) Achsenkreuz(k);

  const Hilfspunkte h = Konstruktion(P(k, SlotA), P(k, SlotB), P(k, SlotM), k.Achsenzeile);
  P(k, SlotF) = h.F;
  P(k, SlotG) = h.G;
  canvas.SetzeStiftfarbe(Rot);
  Strecke(k, SlotA, SlotB);
  Strecke(k, SlotA, SlotF);
  Strecke(k, SlotB, SlotG);

  P(k, SlotD) = h.D;
  P(k, SlotE) = h.E;
  Strecke(k, SlotD, SlotE);

  // D above A means M lies above the chord's middle: the sides AD and BE stand
  // above the red verticals and are drawn in black. Below the axis, the sides
  // from D and E down to F and G are added the same way.
  if (P(k, SlotD).y < P(k, SlotA).y) {
    canvas.SetzeStiftfarbe(Schwarz);
    Strecke(k, SlotA, SlotD);
    Strecke(k, SlotB, SlotE);
  }
  if (P(k, SlotD).y > k.Achsenzeile) {
    canvas.SetzeStiftfarbe(Schwarz);
    Strecke(k, SlotD, SlotF);
  }
  if (P(k, SlotE).y > k.Achsenzeile) {
    canvas.SetzeStiftfarbe(Schwarz);
    Strecke(k, SlotE, SlotG);
  }

  const bool parabelDa = WeitGenugAuseinander(k);
  Parabelergebnis parabel;
  if (parabelDa) {
    Parabel(k, parabel);
    Schraffur(k, parabel.Parabelformel);
  }

  canvas.SetzeStiftfarbe(Schwarz);
  TabelleSchreiben(k);
  if (!k.modell.Koordinatensystem) Strecke(k, SlotF, SlotG);

  for (const Gelbmarke& m : Gelbmarken) Markieren(k, m.punkt, m.buchstabe, Gelb);
  const int punktanzahl = std::clamp(k.modell.Punktanzahl, 0, static_cast<int>(k.Punkte.size()) - 1);
  for (int i = 1; i <= punktanzahl; ++i) {
    const char buchstabe = static_cast<char>('@' + i);
    Markieren(k, i, buchstabe, Rot);
    k.Texte.Punkte.push_back({QString(QChar::fromLatin1(buchstabe)), Xtext(k, P(k, i)), Ytext(k, P(k, i))});
  }

  if (parabelDa) {
    // From the parabola's own coefficients, not the display's rounded ones:
    // the rule is exact, and the error line shows it.
    const auto punkt = [&k](int slot) {
      return numerik::Parabelpunkt{model::Einheitenx(P(k, slot).x, k.L),
                                   model::Einheiteny(P(k, slot).y, k.Achsenzeile)};
    };
    const numerik::Parabelregel werte = numerik::FassregelAnParabel(
        {parabel.Genau[0], parabel.Genau[1], parabel.Genau[2]}, punkt(SlotA), punkt(SlotB));
    const std::array<QString, 3> zeilen = Ergebniszeilen(werte);
    k.Texte.Ergebnisse.assign(zeilen.begin(), zeilen.end());
  }
  if (k.ErgebnisseGewuenscht) {
    const std::vector<QString>& zeilen = k.Texte.Ergebnisse;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      if (!zeilen[i].isEmpty()) canvas.TextOut(Ergebnisspalte, Ergebniszeilenhoehe[i], zeilen[i]);
    }
    k.Texte.Ergebniszeilen = zeilen;
  }
}

}  // namespace lumora::plot
