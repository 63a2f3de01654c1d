#include "app/interaktion.h"

#include "model/model.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string>

namespace lumora::app {

namespace m = lumora::model;

namespace {

constexpr int kSlotzahl = static_cast<int>(std::tuple_size_v<decltype(m::Punkte)>);

bool GueltigerSlot(int slot) { return slot >= 0 && slot < kSlotzahl; }

// Slots 0..Punktanzahl, kept inside the table whatever Punktanzahl says.
int LetzterPunktslot() { return std::min(m::Punktanzahl, kSlotzahl - 1); }

bool IstZiffer(QChar c) { return c >= u'0' && c <= u'9'; }

// The longest beginning of a text that forms a number, split into what the
// conversion needs. The decimal comma already counts as a point here.
struct Zahlanfang {
  bool negativ = false;
  std::string mantisse;   // digits with at most one '.', at least one digit
  std::string exponent;   // digits of the exponent, possibly empty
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
  const auto ganzeStellen =
      static_cast<long long>(punkt == std::string::npos ? z.mantisse.size() : punkt);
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
  if (IstZahltext(text)) text.replace(u'.', u',');
  text.replace(u'\t', u' ');
  text.replace(u'\r', u' ');
  text.replace(u'\n', u' ');
  return text;
}

}  // namespace

bool UnterMaus(int slot, int X, int Y) {
  if (!GueltigerSlot(slot)) return false;
  const auto& p = m::Punkte[static_cast<std::size_t>(slot)];
  const std::int64_t dx = std::int64_t{X} - p.x - m::Versatz;
  const std::int64_t dy = std::int64_t{Y} - p.y;
  return std::abs(dx) < kTrefferradius && std::abs(dy) < kTrefferradius;
}

std::optional<int> TrefferBeiDruck(int X, int Y) {
  std::optional<int> treffer;
  for (int i = 0; i <= LetzterPunktslot(); ++i) {
    if (UnterMaus(i, X, Y)) treffer = i;
  }
  for (int i = kErsterZusatzslot; i <= kLetzterZusatzslot; ++i) {
    if (UnterMaus(i, X, Y)) treffer = i;
  }
  return treffer;
}

bool PunktUnterMaus(int X, int Y) {
  for (int i = 0; i <= LetzterPunktslot(); ++i) {
    if (UnterMaus(i, X, Y)) return true;
  }
  return false;
}

std::int32_t Mitte(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>((std::int64_t{a} + b) / 2);
}

void Ziehschritt(int X, int Y) {
  if (GueltigerSlot(m::Zeiger)) {
    m::Punkte[static_cast<std::size_t>(m::Zeiger)] = {m::Begrenzt(std::int64_t{X} - m::Versatz), Y};
  }
  auto& a = m::Punkte[m::SlotA];
  auto& b = m::Punkte[m::SlotB];
  auto& mitte = m::Punkte[m::SlotM];
  mitte.x = Mitte(a.x, b.x);
  const std::int32_t zeile = m::Achsenzeile();
  for (auto* p : {&mitte, &a, &b}) {
    if (p->y >= zeile) p->y = zeile;
  }
}

int BewegterPunkt(bool r2Gewaehlt, bool r3Gewaehlt) {
  int k = 1;
  if (r2Gewaehlt) k = 2;
  if (r3Gewaehlt) k = 3;
  return k;
}

void Simulationsschritt(int k) {
  if (!GueltigerSlot(k)) return;
  auto& p = m::Punkte[static_cast<std::size_t>(k)];
  p.y = m::Begrenzt(m::Richtung ? std::int64_t{p.y} + m::Schritt : std::int64_t{p.y} - m::Schritt);
  const std::int32_t v = p.y;
  if (v < 2) m::Richtung = !m::Richtung;
  if (v >= m::Achsenzeile()) m::Richtung = !m::Richtung;
}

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

void TabellenwerteUebernehmen(const Tabellenwerte& werte) {
  const std::int32_t l = m::Skaliert(200);
  const std::int32_t zeile = m::Achsenzeile();
  auto& a = m::Punkte[m::SlotA];
  auto& b = m::Punkte[m::SlotB];
  auto& mitte = m::Punkte[m::SlotM];
  a.x = m::Pixelx(werte.ax, l);
  b.x = m::Pixelx(werte.bx, l);
  a.y = m::Pixely(werte.ay, zeile);
  b.y = m::Pixely(werte.by, zeile);
  mitte.y = m::Pixely(werte.my, zeile);
  mitte.x = Mitte(a.x, b.x);
}

QString Tabellentext(const Zellbereich& bereich,
                     const std::function<QString(int spalte, int zeile)>& zelle) {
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
