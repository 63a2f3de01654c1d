// SPDX-License-Identifier: GPL-3.0-or-later
// The reader: prepares a formula text and evaluates it by recursive descent in
// one pass, computing while it reads, or writes what it reads as a program
// that a prepared formula runs later. Positions are 1-based as in the
// language's definition; a position past the end reads as the end of the text.
#include "formula/formula.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <system_error>
#include <vector>

#include "formula/funktionen.h"

namespace lumora::formula {

// Defined before the references below, which this file initialises in order.
// (Not constinit: clang cannot run libstdc++'s string constructor at compile
// time.)
Auswertungskontext Standardkontext{};

std::uint8_t& FormelFehler = Standardkontext.FormelFehler;
double& ParameterP = Standardkontext.ParameterP;
double& ParameterQ = Standardkontext.ParameterQ;
double& ParameterR = Standardkontext.ParameterR;
std::string& Formel1 = Standardkontext.Formel1;
std::string& Formel2 = Standardkontext.Formel2;
std::string& Formel3 = Standardkontext.Formel3;
std::string& Formel4 = Standardkontext.Formel4;
std::string& Formel5 = Standardkontext.Formel5;
bool& XPruefen = Standardkontext.XPruefen;
double& XMin = Standardkontext.XMin;
double& XMax = Standardkontext.XMax;

namespace {

// Brackets and calls nested deeper than this yield 0 with status 1 instead of
// recursing further, so no text can exhaust the stack.
constexpr int MaxSchachtelung = 256;
// Nested evaluations through F1 ... F5 (a slot calling itself ends here).
constexpr int MaxFormelplatzTiefe = 8;
// Prepared texts up to this size stay on the stack; longer ones go to the heap.
constexpr std::size_t Pufferlaenge = 512;

// Reading one character of a slot's formula, in loop steps.
constexpr std::int64_t SchritteJeZeichen = 4;

// Books work against the bound; false (and the bound marked) once it is used up.
bool Verbuchen(Auswertungskontext& k, std::int64_t schritte) {
  k.restarbeit -= schritte;
  if (k.restarbeit < 0) {
    k.restarbeit = 0;
    k.grenzeErreicht = true;
    k.Melden(Status::Syntax);
    return false;
  }
  return true;
}

// Where the reader stands in a prepared text. W is what it does with what it
// reads (its Wert is what a piece of text stands for): Rechner computes at
// once, Uebersetzer writes a program for later. Both see the same reading,
// so a prepared formula does what a reading does, in the same order.
template <class W>
struct Lesezustand {
  W& w;
  bool streng = false;
  const char* text = nullptr;
  int laenge = 0;
  int position = 1;
  char wartenderOperator = 0;
  int wartenderRang = 0;
  char aktuellerOperator = 0;
  int aktuellerRang = 0;
  int tiefe = 0;
};

template <class W>
using Wert = typename W::Wert;

template <class W>
Wert<W> Ausdruck(Lesezustand<W>& z);

// The byte at a position; the prepared text is followed by two NUL bytes, so
// the end reads as 0 (as does a NUL byte in the text, which is the same
// syntax error at the start of a factor). No reading step goes further than
// two bytes past the last character.
template <class W>
unsigned char Zeichen(const Lesezustand<W>& z, int position) {
  return static_cast<unsigned char>(z.text[position - 1]);
}

bool IstZiffer(unsigned char c) { return c >= '0' && c <= '9'; }

// Digits, the point and é make up a number run.
bool IstZahlzeichen(unsigned char c) { return IstZiffer(c) || c == '.' || c == 0xE9; }

bool IstNamensbuchstabe(unsigned char c) {
  return (c >= 'A' && c <= 'J') || (c >= 'L' && c <= 'O') || c == 'S' || c == 'T' || c == 'V' || c == 'W';
}

// Level of each byte in operator position: 1 to 3 for operators, 0 for a
// closer, -1 for anything else.
constexpr std::array<std::int8_t, 256> Rangtabelle = [] {
  std::array<std::int8_t, 256> rang{};
  for (auto& r : rang) {
    r = -1;
  }
  for (const unsigned char c : {'+', '-', '#', '&', ';', '<', '>'}) {
    rang[c] = 1;
  }
  for (const unsigned char c : {'*', '\xB7', '/', '%', '~'}) {
    rang[c] = 2;
  }
  for (const unsigned char c : {'^', '\\'}) {
    rang[c] = 3;
  }
  for (const unsigned char c : {')', ']', '|'}) {
    rang[c] = 0;
  }
  return rang;
}();

int Rang(unsigned char c) { return Rangtabelle[c]; }

// ---------------------------------------------------------------- preparation

// The bytes the preparation changes or watches: blank, comma and "^".
constexpr std::array<bool, 256> Besonders = [] {
  std::array<bool, 256> besonders{};
  besonders[' '] = true;
  besonders[','] = true;
  besonders['^'] = true;
  return besonders;
}();

// Holds the prepared text: on the stack for ordinary formulas, so that an
// evaluation allocates nothing.
class VorbereiteterText {
 public:
  explicit VorbereiteterText(std::string_view roh) {
    // Room for a leading "0", one "0" per "(-X^" (at most one per 4 bytes) and
    // the two NUL bytes behind the end.
    const std::size_t hoechstens = roh.size() + 1 + roh.size() / 4 + 2;
    char* ziel = stapel_;
    if (hoechstens > Pufferlaenge) {
      heap_.resize(hoechstens);
      ziel = heap_.data();
    }
    text_ = ziel;
    laenge_ = Vorbereiten(roh, ziel, getrennt_);
    ziel[laenge_] = '\0';
    ziel[laenge_ + 1] = '\0';
  }
  VorbereiteterText(const VorbereiteterText&) = delete;
  VorbereiteterText& operator=(const VorbereiteterText&) = delete;

  const char* text() const { return text_; }
  int laenge() const { return static_cast<int>(laenge_); }
  // A deleted blank stood between two characters of a number or a name
  // ('1 000', 'S IN'): the lenient language joins them, the strict mode not.
  bool getrennt() const { return getrennt_; }

 private:
  // Comma to point, blanks out (one stays if nothing else is left), a leading
  // "-" or "+" gets a "0" in front, and every "(-X^" becomes "(0-X^".
  static std::size_t Vorbereiten(std::string_view roh, char* ziel, bool& getrennt) {
    std::size_t k = 0;
    while (k < roh.size() && roh[k] == ' ') {
      ++k;
    }
    if (k == roh.size()) {
      ziel[0] = ' ';
      return 1;
    }
    std::size_t n = 0;
    if (roh[k] == '-' || roh[k] == '+') {
      ziel[n++] = '0';
    }
    // One pass: only blank, comma and "^" need a second look. A "^" behind
    // "(-X" is a negated power of X right after a parenthesis, which the
    // widening below turns into the negative of the power.
    std::size_t treffer = 0;
    for (; k < roh.size(); ++k) {
      const char c = roh[k];
      ziel[n] = c;
      if (!Besonders[static_cast<unsigned char>(c)]) {
        ++n;
      } else if (c == ' ') {
        getrennt =
            getrennt || (n > 0 && IstWortzeichen(ziel[n - 1]) && IstWortzeichen(NaechstesNichtLeer(roh, k)));
      } else if (c == ',') {
        ziel[n++] = '.';
      } else if (c == '^') {
        treffer += n >= 3 && ziel[n - 3] == '(' && ziel[n - 2] == '-' && ziel[n - 1] == 'X';
        ++n;
      }
    }
    if (treffer == 0) {
      return n;
    }
    // Widen from the back so every "(" of a match gets its "0" behind it; the
    // three characters behind the current one are remembered before the
    // widening overwrites them.
    std::size_t lesen = n;
    std::size_t schreiben = n + treffer;
    char c1 = 0;
    char c2 = 0;
    char c3 = 0;
    while (lesen > 0) {
      const char c = ziel[--lesen];
      if (c == '(' && c1 == '-' && c2 == 'X' && c3 == '^') {
        ziel[--schreiben] = '0';
      }
      ziel[--schreiben] = c;
      c3 = c2;
      c2 = c1;
      c1 = c;
    }
    return n + treffer;
  }

  static bool IstWortzeichen(char c) {
    const auto u = static_cast<unsigned char>(c);
    return IstZahlzeichen(u) || c == ',' || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
  }

  static char NaechstesNichtLeer(std::string_view roh, std::size_t k) {
    while (k < roh.size() && roh[k] == ' ') {
      ++k;
    }
    return k < roh.size() ? roh[k] : '\0';
  }

  char stapel_[Pufferlaenge];
  bool getrennt_ = false;
  std::string heap_;
  const char* text_ = nullptr;
  std::size_t laenge_ = 0;
};

// ------------------------------------------------------------- the arithmetic

// Integer power by repeated multiplication up to this exponent; beyond it the
// same value (and the same overflow verdict) comes from std::pow, since a
// billion multiplications would stall the caller.
constexpr double MaxWiederholtePotenz = 1024.0;

// Records a value beyond the double range (strict mode): the caller's value
// is then no number any more.
double Geprueft(Auswertungskontext& k, double v) {
  if (k.Streng() && std::isinf(v)) {
    k.Melden(Status::Ueberlauf);
  }
  return v;
}

// The lenient logarithm limits of a general power (16 for "^", 15 for the
// root and negative bases) keep it between e^-16 and e^16; the strict mode
// has none below the double range.
bool JenseitsDerGrenze(const Auswertungskontext& k, double logarithmus, double grenze) {
  return !k.Streng() && std::abs(logarithmus) > grenze;
}

double PotenzNegativ(Auswertungskontext& k, double a, double e) {
  if (!(std::trunc(e) == e && e >= -2147483648.0 && e <= 2147483647.0)) {
    k.Melden(Status::Definition);
    return 0.0;
  }
  const double logarithmus = e * std::log(std::abs(a));
  if (JenseitsDerGrenze(k, logarithmus, 15.0)) {
    k.Melden(Status::Definition);
    return 0.0;
  }
  const double r = std::exp(logarithmus);
  const bool ungerade = static_cast<std::int64_t>(e) % 2 != 0;
  return ungerade ? -r : r;
}

// a^e for an integer e > 4, with status 4 once a partial product passes
// Grenzwert (lenient) or the double range (strict).
double GanzzahligePotenz(Auswertungskontext& k, double a, double e) {
  if (k.Streng()) {
    if (!Verbuchen(k, 1)) {
      return 0.0;
    }
    return std::pow(a, e);
  }
  if (e <= MaxWiederholtePotenz) {
    const auto n = static_cast<int>(e);
    if (!Verbuchen(k, n)) {
      return 0.0;
    }
    double t = a;
    for (int i = 2; i <= n; ++i) {
      t = t * a;
      if (t > Grenzwert) {
        k.Melden(Status::Ueberlauf);
        return Grenzwert;
      }
    }
    return t;
  }
  // The partial products grow monotonically in magnitude for |a| > 1, and only
  // the even ones are positive for a < 0: the largest positive one decides.
  const double betrag = std::abs(a);
  const double groesstePositive = a < 0.0 && std::fmod(e, 2.0) != 0.0 ? e - 1.0 : e;
  if (betrag > 1.0 && std::pow(betrag, groesstePositive) > Grenzwert) {
    k.Melden(Status::Ueberlauf);
    return Grenzwert;
  }
  return std::pow(a, e);
}

// Steps 2 to 4 of "^", shared by the root with its own logarithm limit.
double Potenz(Auswertungskontext& k, double a, double e, double grenze) {
  if (e == 0.0) {
    return 1.0;
  }
  if (e == 1.0) {
    return a;
  }
  if (e == 2.0) {
    return a * a;
  }
  if (e == 3.0) {
    return a * a * a;
  }
  if (e == 4.0) {
    return (a * a) * (a * a);
  }
  if (e > 4.0 && std::abs(e) < 2147483647.0 && std::trunc(e) == e) {
    return GanzzahligePotenz(k, a, e);
  }
  if (a == 0.0) {
    // 0^(-1) is 0 to the lenient language; to the strict mode it is undefined.
    return e < 0.0 && k.Streng() ? Definitionsfehler(k) : 0.0;
  }
  const double logarithmus = e * std::log(std::abs(a));
  if (JenseitsDerGrenze(k, logarithmus, grenze)) {
    k.Melden(Status::Definition);
    return 0.0;
  }
  if (a < 0.0) {
    return PotenzNegativ(k, a, e);
  }
  return std::exp(e * std::log(a));
}

double Binomial(Auswertungskontext& k, double a, double b) {
  // The lenient mode calls a product above Grenzwert a failure; the strict
  // one only a product beyond the double range.
  const double obergrenze = k.Streng() ? std::numeric_limits<double>::max() : Grenzwert;
  double t = 1.0;
  do {
    if (b == 0.0) {
      k.Melden(Status::Definition);
    } else {
      t = t * a / b;
    }
    if (t > obergrenze) {
      k.Melden(k.Streng() ? Status::Ueberlauf : Status::Definition);
    }
    a = a - 1.0;
    b = b - 1.0;
    if (t == 0.0 && k.FormelFehler == 0) {
      return t;  // every further factor keeps it 0 and the status 0
    }
    if (!Verbuchen(k, 1)) {
      return 0.0;  // an enormous or infinite b
    }
  } while (b > 0.0 && k.FormelFehler == 0);
  return k.FormelFehler != 0 ? Grenzwert : t;
}

// Rounds half to even into a 64-bit integer; false beyond its range.
bool GerundetesInt64(double v, std::int64_t& ergebnis) {
  const double r = std::nearbyint(v);
  if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) {
    return false;
  }
  ergebnis = static_cast<std::int64_t>(r);
  return true;
}

double Rest(Auswertungskontext& k, double a, double b) {
  std::int64_t dividend = 0;
  std::int64_t divisor = 0;
  if (b == 0.0 || std::nearbyint(b) == 0.0 || !GerundetesInt64(a, dividend) || !GerundetesInt64(b, divisor)) {
    k.Melden(Status::Definition);
    return Grenzwert;
  }
  if (divisor == -1) {  // INT64_MIN % -1 would overflow
    return 0.0;
  }
  return static_cast<double>(dividend % divisor);
}

// Inlined into every operator of a prepared formula, whose operator is fixed
// there, so that only its own case remains.
[[gnu::always_inline]] inline double Rechnen(Auswertungskontext& k, char op, double a, double b) {
  switch (static_cast<unsigned char>(op)) {
    case '+':
      return a + b;
    case '-':
      return a - b;
    case '#':
      if (a * b >= 0.0) {
        return std::sqrt(a * b);
      }
      k.Melden(Status::Definition);
      return 0.0;
    case '&':
      return (a + b) / 2.0;
    case ';':
      k.ParameterP = b;
      return a;
    case '<':
      return a <= b ? a : b;
    case '>':
      return a <= b ? b : a;
    case '*':
    case 0xB7:
      if (!k.Streng() && (std::abs(a) >= Grenzwert || std::abs(b) >= Grenzwert)) {
        k.Melden(Status::Definition);
        return Grenzwert;
      }
      return a * b;
    case '/':
      if (b == 0.0) {
        k.Melden(Status::Definition);
        return Grenzwert;
      }
      return a / b;
    case '%':
      return Rest(k, a, b);
    case '~':
      return Binomial(k, a, b);
    case '^':
      if (k.FormelFehler > 1) {
        k.Melden(Status::Definition);
        return 0.0;
      }
      return Potenz(k, a, b, 16.0);
    case '\\': {
      if (b == 0.0) {
        k.Melden(Status::Definition);
        return 0.0;
      }
      const double e = 1.0 / b;
      if (k.FormelFehler > 1) {
        k.Melden(Status::Definition);
        return 0.0;
      }
      return Potenz(k, a, e, 15.0);
    }
    default:
      return 0.0;
  }
}

// ------------------------------------------------------------------ the reader

template <class W>
void OperatorLesen(Lesezustand<W>& z) {
  // The lenient language never reads the last character in operator position
  // ('2X' is 2); the strict mode reads the whole text.
  const int letzte = z.streng ? z.laenge + 1 : z.laenge;
  if (z.position >= letzte) {
    z.wartenderOperator = 0;
    z.wartenderRang = 0;
    return;
  }
  const unsigned char c = Zeichen(z, z.position);
  ++z.position;
  const int rang = Rang(c);
  z.wartenderOperator = static_cast<char>(c);
  z.wartenderRang = rang < 0 ? 0 : rang;
  if (rang < 0) {
    z.w.Melden(Status::Syntax);
  }
}

template <class W>
Wert<W> Glied(Lesezustand<W>& z);

template <class W>
Wert<W> Verknuepfen(Lesezustand<W>& z, Wert<W> links) {
  // The save stack of the enclosing operator lives in this frame.
  const char gemerkterOperator = z.aktuellerOperator;
  const int gemerkterRang = z.aktuellerRang;
  do {
    z.aktuellerOperator = z.wartenderOperator;
    z.aktuellerRang = z.wartenderRang;
    const Wert<W> rechts = Glied(z);
    links = z.w.Verknuepft(z.aktuellerOperator, links, rechts);
  } while (z.wartenderRang >= z.aktuellerRang);
  z.aktuellerOperator = gemerkterOperator;
  z.aktuellerRang = gemerkterRang;
  return links;
}
// The powers of ten that are exact doubles.
// clang-format off
constexpr std::array<double, 23> Zehnerpotenzen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// clang-format on

// Every power of ten up to 10^19 is exact in extended precision (64-bit
// mantissa), and so is every run of up to 19 digits.
static_assert(std::numeric_limits<long double>::digits == 64);
// clang-format off
constexpr std::array<long double, 20> ZehnerpotenzenLang = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L};
// clang-format on

// Does an extended value lie exactly halfway between two doubles? Only then
// can rounding it on to a double differ from rounding the exact quotient.
bool GenauHalbwegs(long double q) {
  int exponent = 0;
  const long double mantisse = std::frexp(q, &exponent);  // in [0.5, 1), or 0
  const auto bits = static_cast<std::uint64_t>(std::ldexp(mantisse, 64));
  return (bits & 0x7FF) == 0x400;
}

template <class W>
double Zahl(Lesezustand<W>& z) {
  const char* const anfang = z.text + (z.position - 1);
  const char* const textende = z.text + z.laenge;
  // The longest valid beginning of the run: digits, a point, digits; the
  // digits are gathered on the way.
  const char* p = anfang;
  std::uint64_t ziffern = 0;
  int stellen = 0;
  while (p < textende && IstZiffer(static_cast<unsigned char>(*p))) {
    ziffern = ziffern * 10 + static_cast<std::uint64_t>(*p - '0');  // wraps past 19 digits; unused then
    ++stellen;
    ++p;
  }
  int nachkomma = 0;
  if (p < textende && *p == '.') {
    ++p;
    while (p < textende && IstZiffer(static_cast<unsigned char>(*p))) {
      ziffern = ziffern * 10 + static_cast<std::uint64_t>(*p - '0');
      ++nachkomma;
      ++p;
    }
  }
  const char* const gueltigesEnde = p;
  // The rest of the run (a second point, é) is stepped over; the strict mode
  // calls it a fault, as it does a lone point.
  while (p < textende && IstZahlzeichen(static_cast<unsigned char>(*p))) {
    ++p;
  }
  z.position = static_cast<int>(p - z.text) + 1;
  if (z.streng && (p != gueltigesEnde || stellen + nachkomma == 0)) {
    z.w.Melden(Status::Syntax);
  }

  // Up to 15 digits and 22 decimals: both the digits and the power of ten are
  // exact doubles, so one division rounds correctly (the common case, fast).
  if (stellen + nachkomma <= 15 && stellen + nachkomma > 0) {
    return static_cast<double>(ziffern) / Zehnerpotenzen[static_cast<std::size_t>(nachkomma)];
  }
  // Up to 19 digits (the coefficients the plot writes): one extended division
  // rounds once to 64 bits, and the step on to a double is exact unless it
  // meets a halfway point, which the general reader below settles.
  if (stellen + nachkomma <= 19 && stellen + nachkomma > 0) {
    const long double q =
        static_cast<long double>(ziffern) / ZehnerpotenzenLang[static_cast<std::size_t>(nachkomma)];
    if (!GenauHalbwegs(q)) return static_cast<double>(q);
  }
  double wert = 0.0;
  const auto [rest, fehler] = std::from_chars(anfang, gueltigesEnde, wert, std::chars_format::fixed);
  (void)rest;
  if (fehler == std::errc::result_out_of_range) {
    // Too large for a double: the largest one; too small: zero.
    bool gross = false;
    for (int i = 0; i < stellen; ++i) {
      gross = gross || anfang[i] != '0';
    }
    wert = gross ? std::numeric_limits<double>::max() : 0.0;
    if (gross && z.streng) {
      z.w.Melden(Status::Ueberlauf);
    }
  } else if (fehler != std::errc()) {
    wert = 0.0;  // a lone point
  }
  return wert;
}

template <class W>
int Schluesselwort(Lesezustand<W>& z) {
  const char* const anfang = z.text + (z.position - 1);
  const auto rest = static_cast<std::size_t>(z.laenge - (z.position - 1));
  // Names are short: a plain scan beats a library search here.
  std::size_t nameLaenge = 0;
  while (nameLaenge < rest && anfang[nameLaenge] != '(') {
    ++nameLaenge;
  }
  const std::string_view name(anfang, nameLaenge);
  int code = Funktionscode(name);
  // The strict mode takes only a whole keyword with its "(": 'S(3)' and
  // 'SIN' select nothing there.
  if (z.streng && code != 0) {
    const Funktion* const funktion = FunktionZuCode(code);
    if (nameLaenge == rest || funktion == nullptr || funktion->name != name) {
      code = 0;
    }
  }
  if (code == 0) {
    z.w.Melden(Status::Syntax);
  }
  // Behind the "(", or past the end of the text if there is none.
  z.position += static_cast<int>(nameLaenge) + 1;
  return code;
}

// Reads past an over-deep bracket (the position is behind its opener) without
// recursing: openers and closers are counted, and a bar opens where a factor
// is due and closes elsewhere.
template <class W>
void UeberspringeKlammer(Lesezustand<W>& z) {
  int offen = 1;
  bool faktorErwartet = true;
  while (offen > 0 && z.position <= z.laenge) {
    const unsigned char c = Zeichen(z, z.position);
    ++z.position;
    if (c == '(' || c == '[' || (c == '|' && faktorErwartet)) {
      ++offen;
      faktorErwartet = true;
    } else if (Rang(c) == 0) {
      --offen;
      faktorErwartet = false;
    } else {
      faktorErwartet = Rang(c) > 0;
    }
  }
}

// The content of a bracket, one level deeper, up to its closer. The lenient
// language lets any closer or the end of the text close it; the strict mode
// wants the closer of its own kind. An over-deep piece is status 1 (kept to
// the end) and value 0, its text skipped.
template <class W>
Wert<W> Geschachtelt(Lesezustand<W>& z, char schliesser) {
  if (z.tiefe >= MaxSchachtelung) {
    const Wert<W> v = z.w.ZuTief();
    UeberspringeKlammer(z);
    return v;
  }
  ++z.tiefe;
  const Wert<W> v = Ausdruck(z);
  --z.tiefe;
  if (z.streng && z.wartenderOperator != schliesser) {
    z.w.Melden(Status::Syntax);
  }
  return v;
}

template <class W>
Wert<W> Funktionsaufruf(Lesezustand<W>& z) {
  const int code = Schluesselwort(z);
  const Funktion* const funktion = FunktionZuCode(code);
  if (funktion == nullptr) {
    // The argument's first character is read next, in operator position.
    z.w.Melden(Status::Syntax);
    return z.w.Zahl(0.0);
  }
  const Wert<W> v = Geschachtelt(z, ')');
  return z.w.Aufruf(*funktion, v);
}

template <class W>
Wert<W> Einzelwert(Lesezustand<W>& z) {
  const unsigned char c = Zeichen(z, z.position);
  if (IstZiffer(c) || c == '.') {
    return z.w.Zahl(Zahl(z));
  }
  if (IstNamensbuchstabe(c)) {
    return Funktionsaufruf(z);
  }
  switch (c) {
    case '(':
      ++z.position;
      return Geschachtelt(z, ')');
    case '[':
      ++z.position;
      return z.w.Ganzteil(Geschachtelt(z, ']'));
    case '|':
      ++z.position;
      return z.w.Betrag(Geschachtelt(z, '|'));
    case 'X':
      ++z.position;
      return z.w.Variable();
    case 'Q':
      ++z.position;
      return z.w.Parameter('Q');
    case 'R':
      ++z.position;
      return z.w.Parameter('R');
    case 0xC9:  // É
      ++z.position;
      return z.w.Zahl(std::exp(1.0));
    case 'P':
      if (z.position >= z.laenge) {
        ++z.position;
        return z.w.Parameter('P');
      }
      if (Zeichen(z, z.position + 1) == 'I') {
        z.position += 2;
        return z.w.Zahl(std::numbers::pi);
      }
      if (Zeichen(z, z.position + 1) == 'H' && Zeichen(z, z.position + 2) == 'I') {
        z.position += 3;
        return z.w.Zahl((std::sqrt(5.0) + 1.0) / 2.0);
      }
      ++z.position;
      return z.w.Parameter('P');
    case 'K': {
      const unsigned char nummer = Zeichen(z, z.position + 1);
      z.position += 2;
      if (nummer >= '1' && nummer <= '6') {
        return z.w.Zahl(Konstanten[nummer - '0']);
      }
      // K0 by its digit; the lenient language also takes K7 ... K9 as 0 and
      // K with anything else as K0.
      if (z.streng && nummer != '0') {
        z.w.Melden(Status::Syntax);
      }
      if (nummer >= '7' && nummer <= '9') {
        return z.w.Zahl(0.0);
      }
      return z.w.Zahl(Konstanten[0]);
    }
    default:
      // Not a factor: the same character is read next in operator position.
      z.w.Melden(Status::Syntax);
      return z.w.Zahl(0.0);
  }
}

template <class W>
Wert<W> Glied(Lesezustand<W>& z) {
  Wert<W> v{};
  if (Zeichen(z, z.position) == '-') {
    ++z.position;
    v = z.w.Negiert(Einzelwert(z));
  } else {
    v = Einzelwert(z);
  }
  OperatorLesen(z);
  while (z.wartenderRang > z.aktuellerRang) {
    v = Verknuepfen(z, v);
  }
  return v;
}

template <class W>
Wert<W> Ausdruck(Lesezustand<W>& z) {
  Wert<W> v = Glied(z);
  while (z.wartenderRang > 0) {
    v = Verknuepfen(z, v);
  }
  return v;
}

// Reads a whole prepared text.
template <class W>
Wert<W> Lesen(W& w, bool streng, const VorbereiteterText& vorbereitet) {
  Lesezustand<W> z{w, streng};
  z.text = vorbereitet.text();
  z.laenge = vorbereitet.laenge();
  const Wert<W> v = Ausdruck(z);
  // A closer left over at the outermost level, or a blank inside a number or
  // a name, is text the lenient language would silently drop.
  if (streng && (z.wartenderOperator != 0 || vorbereitet.getrennt())) {
    w.Melden(Status::Syntax);
  }
  return v;
}

// ------------------------------------------------- what the reader does

// A call: its steps booked, then the rule.
double Aufrufen(Auswertungskontext& k, const Funktion& funktion, double v) {
  if (!Verbuchen(k, funktion.Aufwand(k, v))) {
    return 0.0;
  }
  return Geprueft(k, funktion.regel(k, v));
}

// Computes while it reads.
struct Rechner {
  using Wert = double;
  Auswertungskontext& k;
  double x;

  void Melden(Status s) { k.Melden(s); }
  double Zahl(double v) const { return v; }
  double Variable() const { return x; }
  double Parameter(char name) const {
    return name == 'P' ? k.ParameterP : name == 'Q' ? k.ParameterQ : k.ParameterR;
  }
  static double Negiert(double v) { return -v; }
  static double Ganzteil(double v) { return formula::Ganzteil(v); }
  static double Betrag(double v) { return std::abs(v); }
  double Verknuepft(char op, double a, double b) { return Geprueft(k, Rechnen(k, op, a, b)); }
  double Aufruf(const Funktion& funktion, double v) { return Aufrufen(k, funktion, v); }
  double ZuTief() {
    k.Melden(Status::Syntax);
    k.grenzeErreicht = true;
    return 0.0;
  }
};

// The final guards of every evaluation: the strict mode gives a number only
// where the status is 0, the lenient one caps at Grenzwert.
double Abschliessen(Auswertungskontext& k, double v) {
  if (k.Streng()) {
    // A NaN after an overflow (inf - inf) keeps the overflow's status.
    if (k.FormelFehler == 0 && !std::isfinite(v)) {
      k.Melden(std::isinf(v) ? Status::Ueberlauf : Status::Definition);
    }
    return k.FormelFehler == 0 ? v : 0.0;
  }
  if (!std::isfinite(v)) {
    // An overflow beyond the double range or an invalid operation.
    k.Melden(Status::Definition);
    v = Grenzwert;
  } else if (v > Grenzwert) {
    k.Melden(Status::Ueberlauf);
    v = Grenzwert;
  }
  return v;
}

// Reads the prepared text, computing as it reads.
double Auswerten(Auswertungskontext& k, std::string_view formel, double x) {
  const VorbereiteterText vorbereitet(formel);
  k.Melden(Status::Keiner);
  Rechner rechner{k, x};
  return Abschliessen(k, Lesen(rechner, k.Streng(), vorbereitet));
}

// An operator with its arithmetic fixed when the formula is prepared.
template <char Operator>
double Verknuepfung(Auswertungskontext& k, double a, double b) {
  return Geprueft(k, Rechnen(k, Operator, a, b));
}

VorbereiteteFormel::Schritt::Verknuepfung VerknuepfungZu(char op) {
  switch (static_cast<unsigned char>(op)) {
    case '+':
      return Verknuepfung<'+'>;
    case '-':
      return Verknuepfung<'-'>;
    case '#':
      return Verknuepfung<'#'>;
    case '&':
      return Verknuepfung<'&'>;
    case ';':
      return Verknuepfung<';'>;
    case '<':
      return Verknuepfung<'<'>;
    case '>':
      return Verknuepfung<'>'>;
    case '*':
    case 0xB7:
      return Verknuepfung<'*'>;
    case '/':
      return Verknuepfung<'/'>;
    case '%':
      return Verknuepfung<'%'>;
    case '~':
      return Verknuepfung<'~'>;
    case '^':
      return Verknuepfung<'^'>;
    case '\\':
      return Verknuepfung<'\\'>;
    default:
      return Verknuepfung<'\0'>;
  }
}

// Writes what it reads as a program of steps on a stack of values, in the
// order the reading computes: every status, call and operator at its place.
class Uebersetzer {
 public:
  struct Wert {};  // a piece's value is on the stack
  using Schritt = VorbereiteteFormel::Schritt;
  using Art = Schritt::Art;

  explicit Uebersetzer(std::vector<Schritt>& programm) : programm_(programm) {}

  void Melden(Status s) { Anfuegen({Art::Melden, static_cast<std::uint8_t>(s)}, 0); }
  Wert Zahl(double v) { return Anfuegen({Art::Zahl, 0, v}, 1); }
  Wert Variable() { return Anfuegen({Art::Variable}, 1); }
  Wert Parameter(char name) { return Anfuegen({Art::Parameter, static_cast<std::uint8_t>(name)}, 1); }
  Wert Negiert(Wert) { return Anfuegen({Art::Negieren}, 0); }
  Wert Ganzteil(Wert) { return Anfuegen({Art::Ganzteil}, 0); }
  Wert Betrag(Wert) { return Anfuegen({Art::Betrag}, 0); }

  // A right operand that is a number or X alone was the last step: the
  // operator takes it over (pushing has no effect that could come between).
  Wert Verknuepft(char op, Wert, Wert) {
    Schritt schritt{Art::Verknuepfen,
                    static_cast<std::uint8_t>(static_cast<unsigned char>(op) == 0xB7 ? '*' : op)};
    schritt.verknuepfung = VerknuepfungZu(op);
    if (!programm_.empty() && (programm_.back().art == Art::Zahl || programm_.back().art == Art::Variable)) {
      schritt.art = programm_.back().art == Art::Zahl ? Art::VerknuepfenZahl : Art::VerknuepfenVariable;
      schritt.zahl = programm_.back().zahl;
      programm_.pop_back();
    }
    return Anfuegen(schritt, -1);
  }

  Wert Aufruf(const Funktion& funktion, Wert) {
    Schritt schritt{Art::Aufruf, 0, 0.0, &funktion};
    if (!programm_.empty() && programm_.back().art == Art::Variable) {
      schritt.art = Art::AufrufVariable;
      programm_.pop_back();
    }
    return Anfuegen(schritt, 0);
  }

  Wert ZuTief() { return Anfuegen({Art::ZuTief}, 1); }

  int Stapeltiefe() const { return hoechste_; }

 private:
  Wert Anfuegen(const Schritt& schritt, int stapelaenderung) {
    programm_.push_back(schritt);
    tiefe_ += stapelaenderung;
    hoechste_ = std::max(hoechste_, tiefe_);
    return {};
  }

  std::vector<Schritt>& programm_;
  int tiefe_ = 0;
  int hoechste_ = 0;
};

// Runs a program as Rechner would have computed while reading.
double Ausfuehren(Auswertungskontext& k, const std::vector<VorbereiteteFormel::Schritt>& programm,
                  int stapeltiefe, double x) {
  using Art = VorbereiteteFormel::Schritt::Art;
  // Ordinary formulas need a few places; deep nesting gets the heap.
  constexpr int Stapelplaetze = 64;
  std::array<double, Stapelplaetze> lokal;
  std::unique_ptr<double[]> gross;
  double* oben = lokal.data();  // the next free place
  if (stapeltiefe > Stapelplaetze) {
    gross = std::make_unique<double[]>(static_cast<std::size_t>(stapeltiefe));
    oben = gross.get();
  }
  for (const VorbereiteteFormel::Schritt& s : programm) {
    switch (s.art) {
      case Art::Zahl:
        *oben++ = s.zahl;
        break;
      case Art::Variable:
        *oben++ = x;
        break;
      case Art::Parameter:
        *oben++ = s.zeichen == 'P' ? k.ParameterP : s.zeichen == 'Q' ? k.ParameterQ : k.ParameterR;
        break;
      case Art::Negieren:
        oben[-1] = -oben[-1];
        break;
      case Art::Ganzteil:
        oben[-1] = Ganzteil(oben[-1]);
        break;
      case Art::Betrag:
        oben[-1] = std::abs(oben[-1]);
        break;
      case Art::Verknuepfen:
        --oben;
        oben[-1] = s.verknuepfung(k, oben[-1], oben[0]);
        break;
      case Art::VerknuepfenZahl:
        oben[-1] = s.verknuepfung(k, oben[-1], s.zahl);
        break;
      case Art::VerknuepfenVariable:
        oben[-1] = s.verknuepfung(k, oben[-1], x);
        break;
      case Art::Aufruf:
        oben[-1] = Aufrufen(k, *s.funktion, oben[-1]);
        break;
      case Art::AufrufVariable:
        *oben++ = Aufrufen(k, *s.funktion, x);
        break;
      case Art::Melden:
        k.Melden(static_cast<Status>(s.zeichen));
        break;
      case Art::ZuTief:
        k.Melden(Status::Syntax);
        k.grenzeErreicht = true;
        *oben++ = 0.0;
        break;
    }
  }
  return oben[-1];
}

// The frame of every evaluation around its reading: the work bound of an
// outermost one, the X check, the empty text, the nesting of slots and the
// booking of a slot's text.
template <class Lesart>
double Auswertung(Auswertungskontext& k, std::string_view formel, double x, Lesart lesen) {
  if (k.aktiveAuswertungen == 0) {
    k.grenzeErreicht = false;
    k.restarbeit = k.arbeitsgrenze;
  }
  if (k.XPruefen && (x < k.XMin || x > k.XMax || std::isnan(x))) {
    k.Melden((x < k.XMin || std::isnan(x)) ? Status::Syntax : Status::Bereich);
    return 0.0;
  }
  if (formel.empty()) {
    k.Melden(Status::Syntax);
    return 0.0;
  }
  if (k.aktiveAuswertungen >= MaxFormelplatzTiefe) {
    k.Melden(Status::Syntax);
    k.grenzeErreicht = true;
    return 0.0;
  }
  if (k.aktiveAuswertungen > 0 &&
      !Verbuchen(k, SchritteJeZeichen * (static_cast<std::int64_t>(formel.size()) + 1))) {
    return 0.0;
  }
  // Counts this evaluation as active, also when the preparation throws.
  struct Aktiv {
    explicit Aktiv(int& zaehler) : zaehler_(zaehler) { ++zaehler_; }
    ~Aktiv() { --zaehler_; }
    Aktiv(const Aktiv&) = delete;
    Aktiv& operator=(const Aktiv&) = delete;
    int& zaehler_;
  } aktiv(k.aktiveAuswertungen);
  const double v = lesen();
  if (k.grenzeErreicht) {
    k.Melden(Status::Syntax);
    return k.Streng() ? 0.0 : v;
  }
  return v;
}

}  // namespace

void Auswertungskontext::Zuruecksetzen() {
  const Modus behalten = modus;
  *this = Auswertungskontext{};
  modus = behalten;
}

double Funktionswert(Auswertungskontext& k, std::string_view formel, double x) {
  return Auswertung(k, formel, x, [&] { return Auswerten(k, formel, x); });
}

VorbereiteteFormel::VorbereiteteFormel(std::string_view formel, Modus modus) : text_(formel), modus_(modus) {
  if (formel.empty()) {
    return;  // never read
  }
  const VorbereiteterText vorbereitet(formel);
  Uebersetzer uebersetzer(programm_);
  Lesen(uebersetzer, modus == Modus::Streng, vorbereitet);
  stapeltiefe_ = uebersetzer.Stapeltiefe();
}

double Funktionswert(Auswertungskontext& k, const VorbereiteteFormel& formel, double x) {
  if (k.modus != formel.modus_) {
    return Funktionswert(k, formel.text_, x);  // read for the other mode
  }
  return Auswertung(k, formel.text_, x, [&] {
    k.Melden(Status::Keiner);
    return Abschliessen(k, Ausfuehren(k, formel.programm_, formel.stapeltiefe_, x));
  });
}

double Funktionswert(std::string_view formel, double x) { return Funktionswert(Standardkontext, formel, x); }

std::int64_t Arbeitsaufwand() { return Standardkontext.Arbeitsaufwand(); }

void FormelZuruecksetzen() { Standardkontext.Zuruecksetzen(); }

}  // namespace lumora::formula
