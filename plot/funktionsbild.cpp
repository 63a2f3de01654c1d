// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/funktionsbild.h"

#include <QColor>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "model/farben.h"
#include "model/funktionsansicht.h"
#include "model/model.h"
#include "numerik/kurve.h"
#include "numerik/stuetzwert.h"
#include "plot/darstellungx.h"
#include "plot/formelgrund.h"
#include "plot/parabel.h"
#include "plot/sichtachsen.h"
#include "toolkit/canvas.h"

namespace lumora::plot {

namespace {

namespace m = lumora::model;

using model::farben::Blau;
using model::farben::Gelb;
using model::farben::Gruen;
using model::farben::Rot;
using model::farben::Schwarz;

// Slots of Punkte.
constexpr int PA = 1, PB = 2;

constexpr int Schraffurschritt = 10;
constexpr int Buchstabenabstand = 4;
constexpr int Knotenradius = 3;  // node markers are 7 x 7
// Lines reach this far beyond the box, so that a clipped line leaves it.
constexpr int Bildrand = 2;
// Work bound of each repaint's own values of f (A, B, C and the shading),
// in the interpreter's steps: an ordinary f needs a hundredth of it, a
// hostile one ends the shading early instead of holding up a drag.
constexpr std::int64_t Bildguthaben = 1'000'000;

constexpr int Textrand = 10;  // top left corner of the top line
constexpr int Ergebnisspalte = 10;
constexpr std::array<int, 5> Ergebniszeilenhoehe{26, 42, 58, 74, 90};

model::Punkt& P(Zeichenkontext& k, int i) { return k.Punkte[static_cast<std::size_t>(i)]; }

// Screen column and row of a point in units, in extended precision.
long double Spalte(const Zeichenkontext& k, double x) { return k.Abbildung.x.Genau(x); }
long double Zeile(const Zeichenkontext& k, double y) { return k.Abbildung.y.Genau(y); }
// The row of y = 0, held just outside the box where the axis lies beyond it.
int Nullzeile(const Zeichenkontext& k) { return std::clamp(k.Abbildung.y.Pixel(0), -1, k.Boxhoehe + 1); }

// Device pixels per logical pixel, at least 1 (a vector target counts as 1).
double Geraeteverhaeltnis(const toolkit::Canvas& c) {
  const double r = c.Pixelverhaeltnis();
  return std::isfinite(r) && r > 1 ? r : 1.0;
}

// A value of f that the picture shows: one the strict interpreter computed
// without a status (a fault's value is 0, not f).
bool Zeigbar(const numerik::Stuetzwert& s) { return s.Gueltig() && std::isfinite(s.y); }

// Draws polylines through points given in screen pixels, each line clipped
// to the box; a gap (a point that is not finite) breaks the line.
class Linienzug {
 public:
  explicit Linienzug(Zeichenkontext& k)
      : canvas_(k.canvas),
        feld_(-Bildrand, -Bildrand, k.Boxbreite + 2 * Bildrand + 1, k.Boxhoehe + 2 * Bildrand + 1) {}

  void Punkt(long double x, long double y) {
    if (offen_) {
      if (const std::optional<Bildstrecke> s = Sichtstrecke(x0_, y0_, x, y, feld_)) {
        if (!stiftDa_ || canvas_.Stiftposition() != s->von) canvas_.MoveTo(s->von.x(), s->von.y());
        canvas_.LineTo(s->bis.x(), s->bis.y());
        stiftDa_ = true;
      }
    }
    x0_ = x;
    y0_ = y;
    offen_ = true;
  }

  // A line ends; the next point starts a new one.
  void Ende() {
    offen_ = false;
    stiftDa_ = false;
  }

 private:
  toolkit::Canvas& canvas_;
  QRect feld_;
  long double x0_ = 0;
  long double y0_ = 0;
  bool offen_ = false;
  bool stiftDa_ = false;
};

// One pixel, if it lies in the box.
void Bildpunkt(Zeichenkontext& k, long double x, long double y) {
  if (!(x >= -1 && x <= k.Boxbreite && y >= -1 && y <= k.Boxhoehe)) return;
  const int px = model::Gerundet(x);
  const int py = model::Gerundet(y);
  k.canvas.MoveTo(px, py);
  k.canvas.LineTo(px + 1, py);
}

void Kurve(Zeichenkontext& k, const numerik::Kurve& kurve) {
  Linienzug zug(k);
  for (const numerik::Kurvenstueck& stueck : kurve.stuecke) {
    if (stueck.size() == 1) {
      Bildpunkt(k, Spalte(k, stueck.front().x), Zeile(k, stueck.front().y));
      continue;
    }
    for (const numerik::Punkt& p : stueck) zug.Punkt(Spalte(k, p.x), Zeile(k, p.y));
    zug.Ende();
  }
}

// The rule's parabola on each subinterval, sampled at every visible column
// between its ends and at the ends themselves.
void Regelparabeln(Zeichenkontext& k, const numerik::Zerlegung& regeln) {
  Linienzug zug(k);
  for (const numerik::Teilintervall& teil : regeln.teile) {
    if (!teil.parabel) continue;
    const numerik::Parabelstueck& p = *teil.parabel;
    const double links = std::min(p.links, p.rechts);
    const double rechts = std::max(p.links, p.rechts);
    zug.Punkt(Spalte(k, links), Zeile(k, p.Wert(links)));
    // The visible columns strictly inside, found without walking through
    // columns far outside the box.
    const long double erste = std::max(std::floor(Spalte(k, links)) + 1, static_cast<long double>(-Bildrand));
    const long double letzte =
        std::min(std::ceil(Spalte(k, rechts)) - 1, static_cast<long double>(k.Boxbreite + Bildrand));
    for (long double c = erste; c <= letzte; c += 1) {
      const double x = k.Abbildung.x.Einheit(static_cast<double>(c));
      if (x > links && x < rechts) zug.Punkt(c, Zeile(k, p.Wert(x)));
    }
    zug.Punkt(Spalte(k, rechts), Zeile(k, p.Wert(rechts)));
    zug.Ende();
  }
}

// Vertical yellow lines every 10 pixels from the x axis to f, between A and
// B, only in the visible columns.
void Schraffur(Zeichenkontext& k, numerik::Bildwerte& f) {
  toolkit::Canvas& canvas = k.canvas;
  canvas.SetzeStiftfarbe(Gelb);
  const int achse = Nullzeile(k);
  const std::int64_t links = std::min(P(k, PA).x, P(k, PB).x);
  const std::int64_t rechts = std::max(P(k, PA).x, P(k, PB).x);
  // The first line of the run that lies on the screen (column x + Versatz >= 0).
  const std::int64_t erster =
      std::max<std::int64_t>(1, (-k.Versatz - links + Schraffurschritt - 1) / Schraffurschritt);
  for (std::int64_t x = links + Schraffurschritt * erster; x < rechts; x += Schraffurschritt) {
    const std::int64_t spalte = x + k.Versatz;
    if (spalte > k.Boxbreite) break;
    const std::optional<numerik::Stuetzwert> s = f(k.Abbildung.x.Einheit(static_cast<double>(spalte)));
    if (!s) break;
    if (!Zeigbar(*s)) continue;
    const int oben = model::Gerundet(Zeile(k, s->y));
    if (oben == achse) continue;
    const int c = static_cast<int>(spalte);
    canvas.MoveTo(c, oben < achse ? achse - 1 : achse + 1);
    canvas.LineTo(c, oben);
  }
}

void Marke(Zeichenkontext& k, int x, int y, int radius, QRgb farbe) {
  toolkit::Canvas& canvas = k.canvas;
  canvas.SetzePinselfarbe(farbe);
  canvas.SetzePinselart(toolkit::Pinselart::Voll);
  canvas.SetzeStiftfarbe(Schwarz);
  canvas.Ellipse(x - radius, y - radius, x + radius + 1, y + radius + 1);
  canvas.SetzePinselart(toolkit::Pinselart::Leer);
}

// Small markers at the ends and midpoints of the subintervals.
void Knoten(Zeichenkontext& k, const numerik::Zerlegung& regeln) {
  const QRect feld(-Knotenradius, -Knotenradius, k.Boxbreite + 2 * Knotenradius + 1,
                   k.Boxhoehe + 2 * Knotenradius + 1);
  const auto setzen = [&](const numerik::Stuetzwert& s) {
    if (!s.Gueltig() || !std::isfinite(s.y)) return;
    const long double x = Spalte(k, s.x);
    const long double y = Zeile(k, s.y);
    if (!feld.contains(QPoint(model::Gerundet(x), model::Gerundet(y)))) return;
    Marke(k, model::Gerundet(x), model::Gerundet(y), Knotenradius, Gruen);
  };
  for (const numerik::Teilintervall& teil : regeln.teile) {
    setzen(teil.links);
    setzen(teil.mitte);
  }
  if (!regeln.teile.empty()) setzen(regeln.teile.back().rechts);
}

// f at x: a node of the rules at exactly this x if there is one (a and b
// always are, and the middle for n = 1), else through the repaint's work
// bound; no value (NaN) once that is used up.
numerik::Stuetzwert Wert(numerik::Bildwerte& f, const numerik::Zerlegung& regeln, double x) {
  for (const numerik::Teilintervall& teil : regeln.teile) {
    for (const numerik::Stuetzwert* knoten : {&teil.links, &teil.mitte, &teil.rechts}) {
      if (knoten->x == x) return *knoten;
    }
  }
  return f(x).value_or(numerik::Stuetzwert{x, std::numeric_limits<double>::quiet_NaN(), 0});
}

// A user point: its pixel on the curve, or on the x axis where f shows no
// value there.
model::Punkt Punktlage(const Zeichenkontext& k, const numerik::Stuetzwert& s) {
  // Held to the stored range as a stored column, not as a screen column.
  const std::int32_t x = model::Gerundet(k.Abbildung.x.Genau(s.x) - k.Versatz);
  const std::int32_t y = Zeigbar(s) ? model::Gerundet(Zeile(k, s.y)) : k.Abbildung.y.Pixel(0);
  return {x, y};
}

struct Tabellenzeile {
  char buchstabe;
  numerik::Stuetzwert wert;
};

QString Zelleninhalt(const std::array<Tabellenzeile, 3>& zeilen, int spalte, int zeile) {
  if (zeile < 1 || zeile > static_cast<int>(zeilen.size())) return {};
  const Tabellenzeile& z = zeilen[static_cast<std::size_t>(zeile - 1)];
  switch (spalte) {
    case 0:
      return QString(QChar::fromLatin1(z.buchstabe));
    case 1:
      // x as typed (the window reads the cell back), f(x) as computed.
      return std::isfinite(z.wert.x) ? Zahlbildschirmtext(Zahltext(z.wert.x, 1, 5)) : QString();
    case 2:
      return Zeigbar(z.wert) ? Zahlbildschirmtext(Rechenwerttext(z.wert.y, 6)) : QString();
    default:
      return {};
  }
}

// The rows of A, B and C.
void TabelleSchreiben(Zeichenkontext& k, const std::array<Tabellenzeile, 3>& zeilen) {
  k.Tabelle.assign(zeilen.size(), Wertezeile{});
  for (int zeile = 1; zeile <= static_cast<int>(zeilen.size()); ++zeile) {
    for (int spalte = 0; spalte < Tabellenspalten; ++spalte)
      k.Tabelle[static_cast<std::size_t>(zeile - 1)][static_cast<std::size_t>(spalte)] =
          Zelleninhalt(zeilen, spalte, zeile);
  }
}

// Writes the top line and the result lines, and keeps them with the points
// as the picture's texts (for the description, the printed page, exports).
void Texte(Zeichenkontext& k, bool fehlerhaft, const numerik::Funktionsrechnung& rechnung,
           const std::array<Tabellenzeile, 3>& punkte) {
  Bildtexte& texte = k.Texte;
  texte.Formel = Funktionskopfzeile(k.modell.Funktionstext, rechnung.Pruefung());
  texte.Ueberschrift = texte.Formel;
  for (int zeile = 1; zeile <= static_cast<int>(punkte.size()); ++zeile) {
    texte.Punkte.push_back(
        {Zelleninhalt(punkte, 0, zeile), Zelleninhalt(punkte, 1, zeile), Zelleninhalt(punkte, 2, zeile)});
  }
  if (!fehlerhaft) {
    const std::array<QString, 5> zeilen = Funktionsergebniszeilen(rechnung.Regeln(), rechnung.Integralwert());
    texte.Ergebnisse.assign(zeilen.begin(), zeilen.end());
  }
  if (!fehlerhaft && k.ErgebnisseGewuenscht) texte.Ergebniszeilen = texte.Ergebnisse;
}

// The top line and the result lines the picture writes, where it writes them.
struct Textzeile {
  QPoint ort;
  const QString* text;
  QRgb farbe;
};

std::vector<Textzeile> Textzeilen(const Zeichenkontext& k, bool fehlerhaft) {
  std::vector<Textzeile> zeilen;
  if (fehlerhaft || k.ErgebnisseGewuenscht) zeilen.push_back({{Textrand, Textrand}, &k.Texte.Formel, Rot});
  if (fehlerhaft || !k.ErgebnisseGewuenscht) return zeilen;
  for (std::size_t i = 0; i < k.Texte.Ergebnisse.size(); ++i) {
    if (!k.Texte.Ergebnisse[i].isEmpty())
      zeilen.push_back({{Ergebnisspalte, Ergebniszeilenhoehe[i]}, &k.Texte.Ergebnisse[i], Schwarz});
  }
  return zeilen;
}

// Where the top line and the result lines lie: the axes' numbers keep clear.
std::vector<QRect> Textflaechen(Zeichenkontext& k, bool fehlerhaft) {
  std::vector<QRect> flaechen;
  for (const Textzeile& z : Textzeilen(k, fehlerhaft))
    flaechen.emplace_back(z.ort, QSize(k.canvas.Textbreite(*z.text), k.canvas.Texthoehe()));
  return flaechen;
}

void TexteZeichnen(Zeichenkontext& k, bool fehlerhaft) {
  toolkit::Canvas& canvas = k.canvas;
  canvas.SetzePinselart(toolkit::Pinselart::Leer);
  for (const Textzeile& z : Textzeilen(k, fehlerhaft)) {
    canvas.SetzeSchriftfarbe(z.farbe);
    canvas.TextOut(z.ort.x(), z.ort.y(), *z.text);
  }
  canvas.SetzeSchriftfarbe(Schwarz);
}

}  // namespace

std::optional<Bildstrecke> Sichtstrecke(long double x1, long double y1, long double x2, long double y2,
                                        const QRect& feld) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
    return std::nullopt;
  // Most lines of a curve lie wholly inside: nothing to cut off.
  const auto innen = [&feld](long double x, long double y) {
    return x >= feld.left() && x <= feld.right() && y >= feld.top() && y <= feld.bottom();
  };
  if (innen(x1, y1) && innen(x2, y2)) {
    return Bildstrecke{QPoint(model::Gerundet(x1), model::Gerundet(y1)),
                       QPoint(model::Gerundet(x2), model::Gerundet(y2))};
  }
  // Liang and Barsky: the line is P1 + t·(P2 - P1) for t from 0 to 1, and
  // each edge cuts off the part beyond it. Besides t, s = 1 - t is formed
  // from the ends' own distances to the edge: next to a pole one end lies
  // 10^10 pixels or more away, and 1 - t taken from t would lose every digit
  // of the other end's side.
  struct Abstaende {
    long double erstes, zweites;  // of P1 and P2 from the edge, positive inside
  };
  const std::array<Abstaende, 4> kanten{{{x1 - feld.left(), x2 - feld.left()},
                                         {feld.right() - x1, feld.right() - x2},
                                         {y1 - feld.top(), y2 - feld.top()},
                                         {feld.bottom() - y1, feld.bottom() - y2}}};
  long double t0 = 0, s0 = 1;  // where the line enters
  long double t1 = 1, s1 = 0;  // where it leaves
  for (const Abstaende& d : kanten) {
    if (d.erstes < 0 && d.zweites < 0) return std::nullopt;
    if (d.erstes >= 0 && d.zweites >= 0) continue;
    const long double t = d.erstes / (d.erstes - d.zweites);
    const long double s = -d.zweites / (d.erstes - d.zweites);
    if (d.erstes < 0) {
      t0 = std::max(t0, t);
      s0 = std::min(s0, s);
    } else {
      t1 = std::min(t1, t);
      s1 = std::max(s1, s);
    }
  }
  if (t0 > t1) return std::nullopt;
  const long double dx = x2 - x1;
  const long double dy = y2 - y1;
  // From the nearer end; the result lies in the rectangle but for rounding.
  const auto punkt = [&](long double t, long double s) {
    const long double x = t <= s ? x1 + t * dx : x2 - s * dx;
    const long double y = t <= s ? y1 + t * dy : y2 - s * dy;
    return QPoint(model::Gerundet(std::clamp<long double>(x, feld.left(), feld.right())),
                  model::Gerundet(std::clamp<long double>(y, feld.top(), feld.bottom())));
  };
  return Bildstrecke{punkt(t0, s0), punkt(t1, s1)};
}

QString Wertetext(const numerik::Ergebnis& ergebnis) {
  if (!ergebnis.Bestimmt()) return QCoreApplication::translate("Lumora", "nicht bestimmbar");
  return Zahlbildschirmtext(Rechenwerttext(*ergebnis.wert, 4));
}

std::array<QString, 5> Funktionsergebniszeilen(const numerik::Zerlegung& regeln,
                                               const numerik::Ergebnis& integral) {
  // A rule still sums its nodes across a pole; its number is then no area.
  const bool pol = integral.ursache == numerik::Ursache::Pol;
  const auto regelwert = [pol](const numerik::Ergebnis& regel) {
    return Wertetext(regel) + (pol && regel.Bestimmt()
                                   ? QCoreApplication::translate("Lumora", " (Pol zwischen A und B)")
                                   : QString());
  };
  std::array<QString, 5> zeilen;
  zeilen[0] = QCoreApplication::translate("Lumora", "Fassregel A = ") + regelwert(regeln.fassregel);
  zeilen[1] = QCoreApplication::translate("Lumora", "Integral = ") + Wertetext(integral);
  if (const std::optional<double> fehler = numerik::FehlerInProzent(regeln.fassregel, integral)) {
    zeilen[2] = QCoreApplication::translate("Lumora", "Fehler = ") +
                Zahlbildschirmtext(Rechenwerttext(*fehler, 4)) + QStringLiteral(" %");
  }
  zeilen[3] = QCoreApplication::translate("Lumora", "Trapezregel A = ") + regelwert(regeln.trapezregel);
  zeilen[4] =
      QCoreApplication::translate("Lumora", "Mittelpunktregel A = ") + regelwert(regeln.mittelpunktregel);
  return zeilen;
}

QString Funktionskopfzeile(const std::string& eingabe, const formula::Formelpruefung& pruefung) {
  if (!pruefung.Angenommen())
    return QCoreApplication::translate("Lumora", "Formel fehlerhaft: ") + Formelgrund(pruefung.ursache);
  return QStringLiteral("f(X) = ") + QString::fromStdString(eingabe);
}

void Funktionsbild(Zeichenkontext& k) {
  numerik::Funktionsrechnung& rechnung = k.rechnung;
  const double a = m::BegrenzteStelle(k.modell.StelleA);
  const double b = m::BegrenzteStelle(k.modell.StelleB);
  rechnung.Rechnen(k.modell.Funktionstext, a, b, k.modell.Teilintervalle);
  const bool fehlerhaft = rechnung.Fehlerhaft();

  // A, B and C on the curve; C at the exact middle of a and b.
  numerik::Bildwerte& f = rechnung.Bildwertebeginn(Bildguthaben);
  const numerik::Zerlegung& regeln = rechnung.Regeln();
  const std::array<Tabellenzeile, 3> punkte{{{'A', Wert(f, regeln, a)},
                                             {'B', Wert(f, regeln, b)},
                                             {'C', Wert(f, regeln, numerik::Teilpunkt(a, b, 1, 2))}}};
  for (std::size_t i = 0; i < punkte.size(); ++i)
    P(k, static_cast<int>(i) + PA) = Punktlage(k, punkte[i].wert);
  TabelleSchreiben(k, punkte);
  Texte(k, fehlerhaft, rechnung, punkte);

  if (!fehlerhaft) Schraffur(k, f);
  if (k.modell.Koordinatensystem) {
    if (k.modell.Sicht) {
      Sichtachsen(k, Textflaechen(k, fehlerhaft));
    } else {
      Achsenkreuz(k);
    }
  }

  if (!fehlerhaft) {
    // A sample at every device column and the jump check at the height of a
    // device pixel: on a scaled screen or in a scaled export a feature
    // between two logical columns shows too.
    const double geraet = Geraeteverhaeltnis(k.canvas);
    const numerik::Abtastgitter gitter{k.Abbildung.x.Einheit(-Bildrand),
                                       k.Abbildung.x.Einheit(k.Boxbreite + Bildrand),
                                       static_cast<int>(std::ceil((k.Boxbreite + 2 * Bildrand) * geraet))};
    const numerik::Sichtband band{k.Abbildung.y.Einheit(k.Boxhoehe), k.Abbildung.y.Einheit(0),
                                  static_cast<double>(-1 / (k.Abbildung.y.Massstab * geraet))};
    k.canvas.SetzeStiftfarbe(Gruen);
    Regelparabeln(k, rechnung.Regeln());
    k.canvas.SetzeStiftfarbe(Blau);
    Kurve(k, rechnung.Kurvenverlauf(gitter, band));
    if (rechnung.Regeln().n > 1) Knoten(k, rechnung.Regeln());
  }

  for (std::size_t i = 0; i < punkte.size(); ++i) {
    const model::Punkt& p = P(k, static_cast<int>(i) + PA);
    const int x = p.x + k.Versatz;
    Marke(k, x, p.y, 4, Rot);
    k.canvas.TextOut(x + Buchstabenabstand, p.y + Buchstabenabstand,
                     QString(QChar::fromLatin1(punkte[i].buchstabe)));
  }
  k.canvas.SetzeStiftfarbe(Schwarz);

  TexteZeichnen(k, fehlerhaft);
}

}  // namespace lumora::plot
