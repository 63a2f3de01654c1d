// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/parabel.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "formula/formula.h"
#include "formula/zeichensatz.h"
#include "model/farben.h"
#include "model/model.h"
#include "plot/darstellungx.h"
#include "toolkit/schrift.h"

namespace lumora::plot {

namespace {

using model::farben::Blau, model::farben::Rot, model::farben::Schwarz;

constexpr int Textrand = 10;           // top left corner of the "Y = " line and the message
constexpr int Kurvenschritt = 2;       // the curve is sampled every second column
constexpr int Kurvenueberstand = 100;  // rows this far outside the box are reached by a move

// Points beyond the coefficient table cannot be expanded; the module uses three.
int Punktzahl(const model::Modell& modell) { return std::clamp(modell.Punktanzahl, 0, MaxPunkte); }

// Row of the curve at a screen column, in extended precision like Gerundet.
int Kurvenzeile(const Zeichenkontext& kontext, const std::string& formel, int spalte) {
  const long double y = formula::Funktionswert(formel, model::Einheitenx(spalte, kontext.Achsenspalte));
  return model::Pixely(y, kontext.Achsenzeile);
}

void Kurve(Zeichenkontext& kontext, const std::string& formel) {
  toolkit::Canvas& canvas = kontext.canvas;
  canvas.SetzeStiftfarbe(Blau);
  canvas.MoveTo(-1, Kurvenzeile(kontext, formel, -1));
  const int breite = kontext.Boxbreite;
  for (int spalte = 0; spalte <= breite; spalte += Kurvenschritt) {
    const int zeile = Kurvenzeile(kontext, formel, spalte);
    // Far-away rows are jumped to, so the curve breaks off instead of
    // running steeply out of the picture. The bound uses the box width.
    if (zeile < -Kurvenueberstand || zeile > breite + Kurvenueberstand) {
      canvas.MoveTo(spalte, zeile);
    } else {
      canvas.LineTo(spalte, zeile);
    }
  }
}

}  // namespace

QString Bildschirmtext(const std::string& text) {
  QString zeichen;
  zeichen.reserve(static_cast<qsizetype>(text.size()));
  // Every character of Windows-1252 lies in Unicode's first plane.
  for (const char byte : text) {
    zeichen += QChar(static_cast<char16_t>(formula::Cp1252Zeichen(static_cast<unsigned char>(byte))));
  }
  return zeichen;
}

bool GleicheArgumente(std::span<const double> X) {
  for (std::size_t i = 0; i < X.size(); ++i) {
    for (std::size_t j = i + 1; j < X.size(); ++j) {
      if (X[i] == X[j]) return true;
    }
  }
  return false;
}

Koeffiziententabelle Gewichte(std::span<const double> X, std::span<const double> Y) {
  Koeffiziententabelle w{};
  const std::size_t n = std::min({X.size(), Y.size(), w.size()});
  for (std::size_t k = 0; k < n; ++k) {
    w[k] = Y[k];
    for (std::size_t j = 0; j < n; ++j) {
      if (j != k) w[k] /= X[k] - X[j];
    }
  }
  return w;
}

Koeffiziententabelle Lagrangekoeffizienten(std::span<const double> X, std::span<const double> W) {
  Koeffiziententabelle koeffizienten{};
  const std::size_t n = std::min({X.size(), W.size(), koeffizienten.size()});
  const unsigned teilmengen = 1u << n;
  for (unsigned menge = 0; menge < teilmengen; ++menge) {
    std::size_t s = 0;
    double q = 1.0;
    for (std::size_t k = 0; k < n; ++k) {
      if (menge & (1u << k)) {
        ++s;
        q *= -X[k];
      }
    }
    for (std::size_t k = 0; k < n; ++k) {
      if (!(menge & (1u << k))) koeffizienten[s] += W[k] * q;
    }
  }
  return koeffizienten;
}

double Vierstellig(double c) {
  return c >= 0 ? std::trunc(c * 10000.0 + 0.5) / 10000.0 : std::trunc(c * 10000.0 - 0.5) / 10000.0;
}

void Aufraeumen(std::string& text) {
  if (!text.empty() && text.front() == '+') text.erase(0, 1);
  for (auto blank = text.find(' '); blank != std::string::npos && text.size() < 100 && text.size() > 1;
       blank = text.find(' ')) {
    text.erase(blank, 1);
  }
}

std::string Formeltext(std::span<const double> koeffizienten, const Formelstil& stil) {
  std::string text;
  const std::size_t n = koeffizienten.size();
  for (std::size_t s = 0; s < n; ++s) {
    const double c = koeffizienten[s];
    if (c == 0) continue;
    const std::string zahl = Zahltext(c, 2, stil.Dezimalen);
    // A coefficient too small for the decimals prints as "0" without a sign
    // and would stick to the term before it ("X^2" "0*X" -> "X^20*X"); it
    // adds nothing, so it is left out like a zero.
    if (std::string_view(zahl).substr(zahl.find_first_not_of(' ')) == "0") continue;
    std::string glied = stil.Leerzeichen ? " " : "";
    glied += zahl;
    if (c > 0) glied.insert(0, 1, '+');
    const std::size_t potenz = n - 1 - s;
    text += glied;
    if (potenz != 0) text += stil.Malzeichen;
    if (potenz > 1) text += "^" + std::to_string(potenz);
  }
  Aufraeumen(text);
  return text;
}

Parabelrechnung Parabelberechnung(std::span<const double> X, std::span<const double> Y) {
  Parabelrechnung r;
  const std::size_t n = std::min({X.size(), Y.size(), r.Genau.size()});
  X = X.first(n);
  Y = Y.first(n);
  if (GleicheArgumente(X)) {
    r.GleicheArgumente = true;
    return r;
  }
  r.Genau = Lagrangekoeffizienten(X, Gewichte(X, Y));
  const std::span<const double> genau(r.Genau.data(), n);
  r.Rechenformel = Formeltext(genau, Rechenstil);
  for (std::size_t s = 0; s < n; ++s) r.Koeffizienten[s] = Vierstellig(r.Genau[s]);
  r.Parabelformel = Formeltext(std::span<const double>(r.Koeffizienten.data(), n), Anzeigestil);
  return r;
}

Parabelrechnung Parabelberechnung(const Zeichenkontext& kontext) {
  const int n = Punktzahl(kontext.modell);
  std::array<double, MaxPunkte> X{};
  std::array<double, MaxPunkte> Y{};
  for (int k = 0; k < n; ++k) {
    const model::Punkt& p = kontext.Punkte[static_cast<std::size_t>(k + 1)];
    X[static_cast<std::size_t>(k)] = model::Einheitenx(p.x, kontext.L);
    Y[static_cast<std::size_t>(k)] = model::Einheiteny(p.y, kontext.Achsenzeile);
  }
  const auto m = static_cast<std::size_t>(n);
  return Parabelberechnung(std::span<const double>(X.data(), m), std::span<const double>(Y.data(), m));
}

void Parabel(Zeichenkontext& kontext, Parabelergebnis& ergebnis) {
  ergebnis.Genau.fill(0.0);
  ergebnis.Koeffizienten.fill(0.0);
  toolkit::Canvas& canvas = kontext.canvas;
  const Parabelrechnung r = Parabelberechnung(kontext);
  if (r.GleicheArgumente) {
    canvas.TextOut(Textrand, Textrand,
                   QCoreApplication::translate("Lumora", "Zwei Argumente haben gleiche Werte!"));
    return;
  }
  Kurve(kontext, r.Rechenformel);
  ergebnis.Genau = r.Genau;
  ergebnis.Koeffizienten = r.Koeffizienten;
  ergebnis.Parabelformel = r.Parabelformel;

  canvas.SetzeSchrift(toolkit::Programmschrift(), 10);
  canvas.SetzeSchriftfarbe(Rot);
  kontext.Texte.Formel = Zahlbildschirmtext("Y = " + ergebnis.Parabelformel);
  if (kontext.ErgebnisseGewuenscht) canvas.TextOut(Textrand, Textrand, kontext.Texte.Formel);
  canvas.SetzeSchriftfarbe(Schwarz);
}

}  // namespace lumora::plot
