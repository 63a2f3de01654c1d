// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/konvergenzbild.h"

#include <QCoreApplication>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "model/farben.h"
#include "model/model.h"
#include "plot/darstellungx.h"
#include "plot/funktionsbild.h"
#include "plot/parabel.h"
#include "toolkit/schrift.h"

namespace lumora::plot {

namespace {

namespace farben = lumora::model::farben;
using numerik::Regel;

// A rule's translation key and colour. Regelname and Regelfarbe index kRegeln by the numeric value
// of Regel, so the entries must stay in the order of that enum.
struct Regeleintrag {
  const char* name;
  QRgb farbe;
};
// QT_TRANSLATE_NOOP only marks the names for extraction. They are translated in Regelname, each
// time one is asked for.
constexpr std::array<Regeleintrag, numerik::Regelzahl> kRegeln{{
    {QT_TRANSLATE_NOOP("Lumora", "Fassregel"), farben::Gruen},
    {QT_TRANSLATE_NOOP("Lumora", "Trapezregel"), farben::Orange},
    {QT_TRANSLATE_NOOP("Lumora", "Mittelpunktregel"), farben::Violett},
}};

// Decimals of the honest format: the rules' values show the digits that
// settle as n grows, errors five or more significant digits above 10^-4
// (below it the mantissa has six), ratios two decimals.
constexpr int kRegelDezimalen = 12;
// Used for both the error column and the Richardson estimate.
constexpr int kFehlerDezimalen = 8;
constexpr int kVerhaeltnisDezimalen = 2;

// The plot's margins around the box: labels left and below, the legend right.
constexpr int kRandLinks = 66;
constexpr int kRandOben = 30;
constexpr int kRandUnten = 40;
constexpr int kRandRechts = 178;
constexpr int kMarke = 2;  // point markers are 5 x 5
// log10 n runs over the box from just left of n = 1 to just right of 1024.
constexpr double kLogNLinks = -0.15;
constexpr double kLogNRechts = 3.16;

// A number in the honest format: Rechenwerttext with the given decimals, then turned into screen
// text.
QString Ehrlich(double wert, int dezimalen) { return Zahlbildschirmtext(Rechenwerttext(wert, dezimalen)); }

// An absent value reads "nicht bestimmbar". In the full form the decimals are ignored, which is
// why Konvergenzausgabe passes 0.
QString Wert(const std::optional<double>& wert, Zahlform form, int dezimalen) {
  if (!wert) return QCoreApplication::translate("Lumora", "nicht bestimmbar");
  return form == Zahlform::Voll ? VolleZahl(*wert) : Ehrlich(*wert, dezimalen);
}

// Unlike Wert, an absent ratio leaves the cell empty rather than writing "nicht bestimmbar".
QString Verhaeltniszelle(const std::optional<double>& v, Zahlform form) {
  if (!v) return {};
  return form == Zahlform::Voll ? VolleZahl(*v) : Ehrlich(*v, kVerhaeltnisDezimalen);
}

QString Ergebniswert(const numerik::Ergebnis& e, Zahlform form, int dezimalen) {
  return Wert(e.wert, form, dezimalen);
}

// One tab-separated line with a closing newline, for the TSV text and the full output.
QString Zeilentext(const std::array<QString, Konvergenzspaltenzahl>& zellen) {
  QStringList teile(zellen.begin(), zellen.end());
  return teile.join(u'\t') + u'\n';
}

QString Kopfzeile() {
  std::array<QString, Konvergenzspaltenzahl> koepfe;
  for (std::size_t i = 0; i < koepfe.size(); ++i)
    koepfe[i] = QCoreApplication::translate("Lumora", Konvergenzspalten[i]);
  return Zeilentext(koepfe);
}

// The box of the curves and how it maps log10 n and log10 |e| to pixels.
struct Achsen {
  QRect box;
  Dekaden dekaden;

  // Linear in log10 n and left unrounded so Sichtstrecke can clip it. For a box 301 wide at left
  // 0, n = 1 maps to 0.15 / 3.31 · 300 ≈ 13.6 and n = 1024 to about 286.4. n must be positive.
  long double Spalte(double n) const {
    return box.left() + (std::log10(n) - kLogNLinks) / (kLogNRechts - kLogNLinks) * (box.width() - 1);
  }
  // Rows grow downward, so |e| = 10^unten lands on the bottom edge and 10^oben on the top edge.
  long double Zeile(double betrag) const {
    const double anteil = (std::log10(betrag) - dekaden.unten) / (dekaden.oben - dekaden.unten);
    return box.bottom() - anteil * (box.height() - 1);
  }
};

// Draws only the part of the line inside the box. Nothing is drawn when the line misses the box or
// an end is not finite, so huge or infinite log values cannot spill over the margins.
void Strecke(toolkit::Canvas& c, const QRect& feld, long double x1, long double y1, long double x2,
             long double y2) {
  if (const std::optional<Bildstrecke> s = Sichtstrecke(x1, y1, x2, y2, feld)) {
    c.MoveTo(s->von.x(), s->von.y());
    c.LineTo(s->bis.x(), s->bis.y());
  }
}

// Exponent 0 gives "1", 1 gives "10", and −3 gives "10^-3".
QString Zehnerpotenztext(int exponent) {
  if (exponent == 0) return QStringLiteral("1");
  if (exponent == 1) return QStringLiteral("10");
  return QStringLiteral("10^%1").arg(exponent);
}

// One silver line per decade from unten to oben inclusive, its label right-aligned 6 px left of
// the box and centred on the line. Then one line per decade of n from 1 to 1000. The black frame
// comes last so the grid does not cover it.
void Gitter(toolkit::Canvas& c, const Achsen& a) {
  c.SetzeStiftart(toolkit::Stiftart::Durchgezogen);
  const int th = c.Texthoehe();
  for (int e = a.dekaden.unten; e <= a.dekaden.oben; ++e) {
    const int y = model::Gerundet(a.Zeile(std::pow(10.0, e)));
    c.SetzeStiftfarbe(farben::Silber);
    c.MoveTo(a.box.left(), y);
    c.LineTo(a.box.right() + 1, y);
    const QString text = Zehnerpotenztext(e);
    c.TextOut(a.box.left() - 6 - c.Textbreite(text), y - th / 2, text);
  }
  for (int e = 0; e <= 3; ++e) {
    const double n = std::pow(10.0, e);
    const int x = model::Gerundet(a.Spalte(n));
    c.SetzeStiftfarbe(farben::Silber);
    c.MoveTo(x, a.box.top());
    c.LineTo(x, a.box.bottom() + 1);
    const QString text = Zehnerpotenztext(e);
    c.TextOut(x - c.Textbreite(text) / 2, a.box.bottom() + 4, text);
  }
  c.SetzeStiftfarbe(farben::Schwarz);
  c.SetzePinselart(toolkit::Pinselart::Leer);
  c.Rectangle(a.box.left(), a.box.top(), a.box.right() + 1, a.box.bottom() + 1);
  const QString n = QStringLiteral("n");
  // The axis name sits one text height below the tick labels, flush with the box's right edge.
  c.TextOut(a.box.right() - c.Textbreite(n), a.box.bottom() + 4 + th, n);
}

// A dashed line of the given slope in the log-log plane through (n, e),
// labelled at its left end.
void Leitlinie(toolkit::Canvas& c, const Achsen& a, int steigung, double n, double e) {
  // y(m) = e · (m/n)^steigung passes through (n, e) and is straight in log-log with that slope.
  // For steigung −4, n = 2 and e = 10^-3, m = 20 gives 10^-7.
  const auto y = [&](double m) { return e * std::pow(m / n, steigung); };
  // The ends are the n values at the box's left and right edges, so the guide spans the full width
  // and only its height needs clipping.
  const double links = std::pow(10.0, kLogNLinks);
  const double rechts = std::pow(10.0, kLogNRechts);
  c.SetzeStiftfarbe(farben::Schwarz);
  c.SetzeStiftart(toolkit::Stiftart::Gepunktet);
  Strecke(c, a.box, a.Spalte(links), a.Zeile(y(links)), a.Spalte(rechts), a.Zeile(y(rechts)));
  // Back to a solid pen so the curves drawn next are not dotted.
  c.SetzeStiftart(toolkit::Stiftart::Durchgezogen);
}

// A filled square with fill and outline in the same colour. The brush is reset to empty so the
// frame Rectangle in Gitter stays hollow.
void Marke(toolkit::Canvas& c, int x, int y, QRgb farbe) {
  c.SetzePinselart(toolkit::Pinselart::Voll);
  c.SetzePinselfarbe(farbe);
  c.SetzeStiftfarbe(farbe);
  c.Rectangle(x - kMarke, y - kMarke, x + kMarke + 1, y + kMarke + 1);
  c.SetzePinselart(toolkit::Pinselart::Leer);
}

// Inserted rows are skipped. A row with no plot point resets vorher, so the polyline breaks there
// instead of bridging the gap. Each segment is clipped, and a marker goes at the rounded position
// of every point.
void Kurve(toolkit::Canvas& c, const Achsen& a, const numerik::Konvergenztabelle& t, Regel r) {
  const QRgb farbe = Regelfarbe(r);
  std::optional<QPointF> vorher;
  for (const numerik::Konvergenzzeile& z : t.zeilen) {
    if (z.eingefuegt) continue;
    const std::optional<numerik::Fehlerpunkt> p = Plotpunkt(t, z, r);
    if (!p) {
      vorher.reset();
      continue;
    }
    const QPointF jetzt(static_cast<double>(a.Spalte(p->n)), static_cast<double>(a.Zeile(p->betrag)));
    c.SetzeStiftfarbe(farbe);
    if (vorher) Strecke(c, a.box, vorher->x(), vorher->y(), jetzt.x(), jetzt.y());
    Marke(c, model::Gerundet(jetzt.x()), model::Gerundet(jetzt.y()), farbe);
    vorher = jetzt;
  }
}

// Entries stand 16 px right of the box. Each rule gets a 3-pixel-thick sample line (offsets −1 to
// 1), its name and, one line below, its order, and the next entry is 2 text heights plus 14 px
// lower. The dotted guide's entry comes last.
void Legende(toolkit::Canvas& c, const Achsen& a, const numerik::Konvergenztabelle& t) {
  const int x = a.box.right() + 16;
  const int th = c.Texthoehe();
  int y = a.box.top();
  for (Regel r : numerik::Regelfolge) {
    c.SetzeStiftfarbe(Regelfarbe(r));
    for (int d = -1; d <= 1; ++d) {
      c.MoveTo(x, y + th / 2 + d);
      c.LineTo(x + 20, y + th / 2 + d);
    }
    c.SetzeSchriftfarbe(farben::Schwarz);
    c.TextOut(x + 26, y, Regelname(r));
    c.TextOut(x + 26, y + th + 2, Ordnungstext(numerik::Von(t.ordnung, r)));
    y += 2 * th + 14;
  }
  c.SetzeStiftfarbe(farben::Schwarz);
  c.SetzeStiftart(toolkit::Stiftart::Gepunktet);
  c.MoveTo(x, y + th / 2);
  c.LineTo(x + 20, y + th / 2);
  c.SetzeStiftart(toolkit::Stiftart::Durchgezogen);
  c.TextOut(x + 26, y, QCoreApplication::translate("Lumora", "Steigung −4 und −2"));
}

}  // namespace

QString Regelname(Regel r) {
  return QCoreApplication::translate("Lumora", kRegeln[static_cast<std::size_t>(r)].name);
}
QRgb Regelfarbe(Regel r) { return kRegeln[static_cast<std::size_t>(r)].farbe; }

// %.17g gives enough significant digits to read the same double back; 0.1 prints as
// "0.10000000000000001". The point becomes a comma when Dezimalpunkt() is false.
QString VolleZahl(double wert) {
  std::array<char, 40> puffer{};
  std::snprintf(puffer.data(), puffer.size(), "%.17g", wert);
  QString text = QString::fromLatin1(puffer.data());
  return Dezimalpunkt() ? text : text.replace(u'.', u',');
}

// Column 0 holds n. Rule r fills columns 1 + 3r to 3 + 3r with value, error and ratio, so the
// third rule gets columns 7 to 9, which needs Konvergenzspaltenzahl ≥ 1 + 3 · Regelzahl.
std::array<QString, Konvergenzspaltenzahl> Konvergenzzellen(const numerik::Konvergenzzeile& zeile,
                                                            Zahlform form) {
  std::array<QString, Konvergenzspaltenzahl> zellen;
  zellen[0] = QString::number(zeile.n);
  for (std::size_t r = 0; r < numerik::Regelzahl; ++r) {
    const std::size_t s = 1 + 3 * r;
    zellen[s] = Ergebniswert(zeile.regel[r], form, kRegelDezimalen);
    zellen[s + 1] = Wert(zeile.fehler[r], form, kFehlerDezimalen);
    zellen[s + 2] = Verhaeltniszelle(zeile.verhaeltnis[r], form);
  }
  return zellen;
}

QString Integralzeile(const numerik::Konvergenztabelle& t) {
  return QCoreApplication::translate("Lumora", "Integral = ") +
         Ergebniswert(t.integral, Zahlform::Ehrlich, kRegelDezimalen);
}

// The translated text's %1 is filled with t.aktuell. The true error is appended only when there is
// a current row, the estimate is determined and the barrel rule has an error value in that row.
QString Richardsonzeile(const numerik::Konvergenztabelle& t) {
  QString zeile = QCoreApplication::translate("Lumora", "Richardson-Schätzung (n = %1) = ").arg(t.aktuell) +
                  Ergebniswert(t.richardson, Zahlform::Ehrlich, kFehlerDezimalen);
  const numerik::Konvergenzzeile* aktuell = t.Aktuelle();
  if (aktuell != nullptr && t.richardson.Bestimmt()) {
    if (const std::optional<double>& fehler = numerik::Von(aktuell->fehler, Regel::Fassregel)) {
      zeile +=
          QCoreApplication::translate("Lumora", ", wahrer Fehler = ") + Ehrlich(*fehler, kFehlerDezimalen);
    }
  }
  return zeile;
}

QString Ordnungstext(const std::optional<double>& ordnung) {
  if (!ordnung) return QCoreApplication::translate("Lumora", "Ordnung nicht bestimmbar");
  QString zahl = QString::number(*ordnung, 'f', 1);
  return QCoreApplication::translate("Lumora", "Ordnung ≈ ") +
         (Dezimalpunkt() ? zahl : zahl.replace(u'.', u','));
}

// Every row, inserted ones included, in the honest format, followed by the integral and Richardson
// lines as shown on screen.
QString KonvergenzTsv(const numerik::Konvergenztabelle& t) {
  QString text = Kopfzeile();
  for (const numerik::Konvergenzzeile& z : t.zeilen)
    text += Zeilentext(Konvergenzzellen(z, Zahlform::Ehrlich));
  text += Integralzeile(t) + u'\n';
  text += Richardsonzeile(t) + u'\n';
  return text;
}

// Only rows that were not inserted, with full digits. The trailing name-tab-value lines use the
// fixed names "Integral" and "Richardson" but translated order names.
QString Konvergenzausgabe(const numerik::Konvergenztabelle& t) {
  QString text = Kopfzeile();
  for (const numerik::Konvergenzzeile& z : t.zeilen) {
    if (!z.eingefuegt) text += Zeilentext(Konvergenzzellen(z, Zahlform::Voll));
  }
  const auto zeile = [&text](const QString& name, const std::optional<double>& wert) {
    text += name + u'\t' + Wert(wert, Zahlform::Voll, 0) + u'\n';
  };
  zeile(QStringLiteral("Integral"), t.integral.wert);
  zeile(QStringLiteral("Richardson"), t.richardson.wert);
  for (Regel r : numerik::Regelfolge)
    zeile(QCoreApplication::translate("Lumora", "Ordnung ") + Regelname(r), numerik::Von(t.ordnung, r));
  return text;
}

QString Konvergenzbeschreibung(const numerik::Konvergenztabelle& t) {
  QStringList teile;
  for (Regel r : numerik::Regelfolge)
    teile.append(Regelname(r) + u' ' + Ordnungstext(numerik::Von(t.ordnung, r)));
  return QCoreApplication::translate("Lumora", "Fehler der drei Regeln gegen n, doppelt logarithmisch: ") +
         teile.join(QStringLiteral(", ")) + QStringLiteral(". ") + Richardsonzeile(t) + u'.';
}

// No point when the rule's error is absent, the integral is undetermined or UeberDemBoden rejects
// the error against the integral. The magnitude is taken because the axis is logarithmic.
std::optional<numerik::Fehlerpunkt> Plotpunkt(const numerik::Konvergenztabelle& t,
                                              const numerik::Konvergenzzeile& zeile, Regel r) {
  const std::optional<double>& e = numerik::Von(zeile.fehler, r);
  if (!e || !t.integral.Bestimmt() || !numerik::UeberDemBoden(*e, *t.integral.wert)) return std::nullopt;
  return numerik::Fehlerpunkt{static_cast<double>(zeile.n), std::fabs(*e)};
}

// Scans all rows, inserted ones too, so the scale covers points Kurve does not draw. Smallest
// 3·10^-9 and largest 0.02 give decades −9 to −1. If both round to the same decade, e.g. both
// 10^-5, oben becomes −4 so Zeile never divides by zero.
Dekaden Fehlerdekaden(const numerik::Konvergenztabelle& t) {
  double kleinster = HUGE_VAL;
  double groesster = 0;
  for (const numerik::Konvergenzzeile& z : t.zeilen) {
    for (Regel r : numerik::Regelfolge) {
      if (const std::optional<numerik::Fehlerpunkt> p = Plotpunkt(t, z, r)) {
        kleinster = std::min(kleinster, p->betrag);
        groesster = std::max(groesster, p->betrag);
      }
    }
  }
  // No plot point at all: the default decades.
  if (groesster == 0) return {};
  Dekaden d{static_cast<int>(std::floor(std::log10(kleinster))),
            static_cast<int>(std::ceil(std::log10(groesster)))};
  if (d.oben <= d.unten) d.oben = d.unten + 1;
  return d;
}

// Clears to white, sets the font, then draws grid, guides, curves and legend in that order so the
// curves lie on top. The box keeps at least 40 × 40 pixels however small the size.
void Konvergenzbild(toolkit::Canvas& c, QSize groesse, const numerik::Konvergenztabelle& t) {
  c.SetzePinselart(toolkit::Pinselart::Voll);
  c.SetzePinselfarbe(farben::Weiss);
  c.SetzeStiftfarbe(farben::Weiss);
  c.Rectangle(0, 0, groesse.width(), groesse.height());
  c.SetzeSchrift(toolkit::Programmschrift(), 10);
  c.SetzeSchriftfarbe(farben::Schwarz);
  c.SetzeSchriftstil(false, false);
  c.SetzePinselart(toolkit::Pinselart::Leer);

  const Achsen a{QRect(kRandLinks, kRandOben, std::max(groesse.width() - kRandLinks - kRandRechts, 40),
                       std::max(groesse.height() - kRandOben - kRandUnten, 40)),
                 Fehlerdekaden(t)};
  c.TextOut(kRandLinks, 8, QCoreApplication::translate("Lumora", "|Fehler| gegen n, doppelt logarithmisch"));
  Gitter(c, a);

  // Guides through the first point of the barrel and the trapezoid rule, a
  // decade above it so they stand beside the curve, not on it.
  const auto leitlinie = [&](Regel r, int steigung) {
    // The guide is anchored at the rule's first fit point.
    const std::vector<numerik::Fehlerpunkt> punkte = numerik::Fitpunkte(t, r);
    if (punkte.empty()) {
      // With no fit points the guide passes through n = 1 at the top decade.
      Leitlinie(c, a, steigung, 1, std::pow(10.0, a.dekaden.oben));
    } else {
      // Ten times the first point's error lifts the guide one decade above the curve.
      Leitlinie(c, a, steigung, punkte.front().n, punkte.front().betrag * 10);
    }
  };
  leitlinie(Regel::Fassregel, -4);
  leitlinie(Regel::Trapezregel, -2);
  for (Regel r : numerik::Regelfolge) Kurve(c, a, t, r);
  Legende(c, a, t);
  c.SetzeStiftfarbe(farben::Schwarz);
}

}  // namespace lumora::plot
