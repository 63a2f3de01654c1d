// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tabelle.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "app/interaktion.h"
#include "formula/formula.h"
#include "formula/schulschreibweise.h"
#include "model/model.h"
#include "plot/darstellungx.h"

namespace lumora::app {

namespace m = lumora::model;

namespace {

bool IstZiffer(QChar c) { return c >= u'0' && c <= u'9'; }

// The longest beginning of a text that forms a number, split into what the
// conversion needs. The decimal comma already counts as a point here.
struct Zahlanfang {
  bool negativ = false;
  std::string mantisse;  // digits with at most one '.', at least one digit
  std::string exponent;  // digits of the exponent, possibly empty
  bool exponentNegativ = false;
  qsizetype ende = 0;     // index behind the last character used
  bool gefunden = false;  // false when the text holds no number at all
};

Zahlanfang ZahlanfangLesen(const QString& text) {
  Zahlanfang z;
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && text[i] == u' ') ++i;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    z.negativ = text[i] == u'-';
    ++i;
  }
  int ziffern = 0;
  while (i < n && IstZiffer(text[i])) {
    z.mantisse += static_cast<char>(text[i].unicode());
    ++ziffern;
    ++i;
  }
  if (i < n && (text[i] == u'.' || text[i] == u',')) {
    qsizetype j = i + 1;
    std::string bruch;
    while (j < n && IstZiffer(text[j])) {
      bruch += static_cast<char>(text[j].unicode());
      ++j;
    }
    // "5." and ",5" both read as numbers; a lone point does not.
    if (ziffern + static_cast<int>(bruch.size()) > 0) {
      z.mantisse += '.';
      z.mantisse += bruch;
      ziffern += static_cast<int>(bruch.size());
      i = j;
    }
  }
  if (ziffern == 0) return z;
  z.gefunden = true;
  z.ende = i;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    qsizetype j = i + 1;
    bool negativ = false;
    if (j < n && (text[j] == u'+' || text[j] == u'-')) {
      negativ = text[j] == u'-';
      ++j;
    }
    std::string ziffernDesExponenten;
    while (j < n && IstZiffer(text[j])) {
      ziffernDesExponenten += static_cast<char>(text[j].unicode());
      ++j;
    }
    // An exponent without digits is not part of the number: "2e" reads as 2.
    if (!ziffernDesExponenten.empty()) {
      z.exponent = ziffernDesExponenten;
      z.exponentNegativ = negativ;
      z.ende = j;
    }
  }
  return z;
}

// Decimal order of the value's magnitude (floor of log10), from its digits;
// decides between overflow and underflow when the conversion reports a range
// error. Only called for a mantissa with a non-zero digit.
long long Groessenordnung(const Zahlanfang& z) {
  const auto punkt = z.mantisse.find('.');
  const auto ganzeStellen = static_cast<long long>(punkt == std::string::npos ? z.mantisse.size() : punkt);
  long long position = 0;  // index of the first non-zero digit among all digits
  for (char c : z.mantisse) {
    if (c == '.') continue;
    if (c != '0') break;
    ++position;
  }
  long long exponent = 0;
  for (char c : z.exponent) {
    exponent = std::min<long long>(exponent * 10 + (c - '0'), 1'000'000'000LL);
  }
  if (z.exponentNegativ) exponent = -exponent;
  return ganzeStellen - 1 - position + exponent;
}

QString Zelltext(QString text) {
  // A number in the decimal sign of the program's language.
  if (IstZahltext(text)) {
    if (plot::Dezimalpunkt()) {
      text.replace(u',', u'.');
    } else {
      text.replace(u'.', u',');
    }
  }
  text.replace(u'\t', u' ');
  text.replace(u'\r', u' ');
  text.replace(u'\n', u' ');
  return text;
}

}  // namespace

double Dezimalwert(const QString& text) {
  const Zahlanfang z = ZahlanfangLesen(text);
  if (!z.gefunden) return 0.0;
  std::string zahl = z.mantisse;
  if (!z.exponent.empty()) {
    zahl += z.exponentNegativ ? "e-" : "e";
    zahl += z.exponent;
  }
  double wert = 0.0;
  const auto [rest, fehler] =
      std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert, std::chars_format::general);
  (void)rest;
  if (fehler == std::errc::result_out_of_range) {
    wert = Groessenordnung(z) >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return z.negativ ? -wert : wert;
}

bool IstZahltext(const QString& text) {
  const Zahlanfang z = ZahlanfangLesen(text);
  return z.gefunden && z.ende == text.size();
}

std::optional<double> Zellwert(const QString& text) {
  if (text.trimmed().isEmpty()) return 0.0;
  if (IstZahltext(text)) return Dezimalwert(text);
  const formula::Formelpruefung pruefung = formula::FormelPruefen(text.toUtf8().toStdString());
  if (!pruefung.Angenommen() || pruefung.enthaeltX) return std::nullopt;
  formula::Auswertungskontext kontext;
  kontext.modus = formula::Modus::Streng;
  const double wert = formula::Funktionswert(kontext, pruefung.sprache, 0.0);
  if (kontext.status() != formula::Status::Keiner) return std::nullopt;
  return wert;
}

QString Ablehnungstext(const Zellablehnung& ablehnung) {
  return QCoreApplication::translate("Lumora", "Keine Zahl: ") + ablehnung.text;
}

Tabellenlesung TabellenwerteLesen(const std::function<QString(int spalte, int zeile)>& zelle) {
  Tabellenlesung lesung;
  const auto lesen = [&](int spalte, int zeile, double& ziel) {
    const QString text = zelle(spalte, zeile);
    if (const auto wert = Zellwert(text)) {
      ziel = *wert;
    } else {
      lesung.abgelehnt.push_back({spalte, zeile, text});
    }
  };
  lesen(1, 1, lesung.werte.ax);
  lesen(1, 2, lesung.werte.bx);
  lesen(2, 1, lesung.werte.ay);
  lesen(2, 2, lesung.werte.by);
  lesen(2, 3, lesung.werte.my);
  return lesung;
}

void TabellenwerteUebernehmen(m::Modell& modell, const Tabellenwerte& werte) {
  const std::int32_t l = m::Achsenspalte(modell.Faktor);
  const std::int32_t zeile = m::Achsenzeile(modell.Faktor);
  auto& a = modell.Punkte[m::SlotA];
  auto& b = modell.Punkte[m::SlotB];
  auto& mitte = modell.Punkte[m::SlotM];
  a.x = m::Pixelx(werte.ax, l);
  b.x = m::Pixelx(werte.bx, l);
  a.y = m::Pixely(werte.ay, zeile);
  b.y = m::Pixely(werte.by, zeile);
  mitte.y = m::Pixely(werte.my, zeile);
  mitte.x = Mitte(a.x, b.x);
  // Where a drag cannot go, a typed value cannot either.
  for (auto* p : {&mitte, &a, &b}) {
    if (p->y >= zeile) p->y = zeile;
  }
}

QString Tabellentext(const Zellbereich& bereich, const std::function<QString(int spalte, int zeile)>& zelle) {
  QString text;
  for (int zeile = bereich.ersteZeile; zeile <= bereich.letzteZeile; ++zeile) {
    for (int spalte = bereich.ersteSpalte; spalte <= bereich.letzteSpalte; ++spalte) {
      if (spalte > bereich.ersteSpalte) text += u'\t';
      text += Zelltext(zelle(spalte, zeile));
    }
    text += u'\n';
  }
  return text;
}

}  // namespace lumora::app
