// SPDX-License-Identifier: GPL-3.0-or-later
// The strict reading of typed school notation: the text is split into tokens
// that remember where they were typed, then read by recursive descent over a
// grammar with school precedence, which writes the language text as it goes.
// Brackets the language needs for school meaning (-X^2, 2^3^2) are added.
#include "formula/schulschreibweise.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formula/funktionen.h"
#include "formula/zeichensatz.h"

namespace lumora::formula {

namespace {

// Brackets, powers and signs nested deeper than this are refused: the reader
// of the language stops at 256 levels, and each typed level may add two.
constexpr int MaxTiefe = 100;

// One character as typed: its code point and the bytes it came from.
struct Zeichen {
  char32_t code = 0;
  std::string_view roh;
};

// Decodes UTF-8 strictly (no overlong forms, no surrogates); the index of the
// first bad character, if any, in fehlerhaft.
std::vector<Zeichen> Entschluesseln(std::string_view text, std::optional<int>& fehlerhaft) {
  std::vector<Zeichen> zeichen;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t anfang = i;
    char32_t code = 0;
    if (!Utf8Zeichen(text, i, code)) {
      fehlerhaft = static_cast<int>(zeichen.size());
      return zeichen;
    }
    zeichen.push_back({code, text.substr(anfang, i - anfang)});
  }
  return zeichen;
}

enum class Art : std::uint8_t {
  Zahl,
  Variable,   // X
  Konstante,  // π, e, PHI, K0 ... K6
  Parameter,  // P, Q, R
  Funktion,   // a keyword with its "("
  Auf,        // "(" or "["
  Zu,         // ")" or "]"
  Strich,     // "|", opener or closer by its place
  Operator,
  Hoch,  // "²" or "³"
  Ende,
};

struct Token {
  Art art = Art::Ende;
  std::string sprache;  // the language text it stands for
  std::string getippt;  // as typed, for the reasons
  int zeichen = 0;      // 1-based position of its first character as typed
};

// A refusal: the reason, its values and its place.
using Ablehnung = Grundwerte;

Ablehnung Abgelehnt(Fehlergrund code, int zeichen, std::string text = {}, std::string anderer = {},
                    int andereStelle = 0) {
  return {code, std::move(text), std::move(anderer), andereStelle, zeichen};
}

bool IstBuchstabe(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IstZiffer(char32_t c) { return c >= '0' && c <= '9'; }
char Gross(char32_t c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); }

// Operators of the language as typed; the middle dot is byte B7 there.
std::optional<std::string> Operatorzeichen(char32_t c) {
  switch (c) {
    case '+':
    case '-':
    case '#':
    case '&':
    case ';':
    case '<':
    case '>':
    case '*':
    case '/':
    case '%':
    case '~':
    case '^':
    case '\\':
      return std::string(1, static_cast<char>(c));
    case U'\u00B7':
      return std::string("\xB7");
    default:
      return std::nullopt;
  }
}

bool IstSchluesselwort(std::string_view name) {
  const Funktion* const f = FunktionZuCode(Funktionscode(name));
  return f != nullptr && f->name == name;
}

// The longest keyword the name starts with, empty if none.
std::string_view SchluesselwortAmAnfang(std::string_view name) {
  for (std::size_t n = name.size(); n > 0; --n) {
    if (IstSchluesselwort(name.substr(0, n))) {
      return name.substr(0, n);
    }
  }
  return {};
}

// A value name standing alone: its token, or nothing.
std::optional<Token> Wertname(const std::string& name) {
  if (name == "X") {
    return Token{Art::Variable, "X", {}, 0};
  }
  if (name == "PI" || name == "PHI") {
    return Token{Art::Konstante, name, {}, 0};
  }
  if (name == "E") {
    return Token{Art::Konstante, "\xC9", {}, 0};
  }
  if (name.size() == 2 && name[0] == 'K' && name[1] >= '0' && name[1] <= '6') {
    return Token{Art::Konstante, name, {}, 0};
  }
  if (name == "P" || name == "Q" || name == "R") {
    return Token{Art::Parameter, name, {}, 0};
  }
  return std::nullopt;
}

class Zerleger {
 public:
  explicit Zerleger(const std::vector<Zeichen>& zeichen) : z_(zeichen) {}

  std::optional<Ablehnung> Zerlegen(std::vector<Token>& tokens) {
    while (i_ < z_.size()) {
      const char32_t c = z_[i_].code;
      if (c == ' ') {
        ++i_;
        continue;
      }
      std::optional<Ablehnung> fehler;
      if (IstZiffer(c) || c == '.' || c == ',') {
        fehler = Zahl(tokens);
      } else if (IstBuchstabe(c)) {
        fehler = Name(tokens);
      } else {
        fehler = Einzelzeichen(tokens);
      }
      if (fehler) {
        return fehler;
      }
    }
    tokens.push_back({Art::Ende, {}, {}, static_cast<int>(z_.size()) + 1});
    return std::nullopt;
  }

 private:
  int Position(std::size_t index) const { return static_cast<int>(index) + 1; }

  std::string Getippt(std::size_t von, std::size_t bis) const {
    std::string text;
    for (std::size_t k = von; k < bis; ++k) {
      text += z_[k].roh;
    }
    return text;
  }

  bool FolgtKlammer(std::size_t k) const {
    while (k < z_.size() && z_[k].code == ' ') {
      ++k;
    }
    return k < z_.size() && z_[k].code == '(';
  }

  // Digits with at most one decimal point or comma, at least one digit.
  std::optional<Ablehnung> Zahl(std::vector<Token>& tokens) {
    const std::size_t anfang = i_;
    std::string text;
    int ziffern = 0;
    int trenner = 0;
    while (i_ < z_.size() && (IstZiffer(z_[i_].code) || z_[i_].code == '.' || z_[i_].code == ',')) {
      if (IstZiffer(z_[i_].code)) {
        text += static_cast<char>(z_[i_].code);
        ++ziffern;
      } else {
        text += ',';
        ++trenner;
      }
      ++i_;
    }
    if (ziffern == 0 || trenner > 1) {
      return Abgelehnt(Fehlergrund::FehlerhafteZahl, Position(anfang), Getippt(anfang, i_));
    }
    tokens.push_back({Art::Zahl, text, Getippt(anfang, i_), Position(anfang)});
    return std::nullopt;
  }

  // A run of letters and digits: a keyword with its "(", X before one, or a
  // value name.
  std::optional<Ablehnung> Name(std::vector<Token>& tokens) {
    const std::size_t anfang = i_;
    std::string name;
    while (i_ < z_.size() && (IstBuchstabe(z_[i_].code) || IstZiffer(z_[i_].code))) {
      name += Gross(z_[i_].code);
      ++i_;
    }
    const std::string getippt = Getippt(anfang, i_);
    const bool klammer = FolgtKlammer(i_);
    const auto funktion = [&](std::size_t vorsatz) {
      // The "(" belongs to the call; blanks before it are skipped.
      while (z_[i_].code != '(') {
        ++i_;
      }
      ++i_;
      tokens.push_back({Art::Funktion, name.substr(vorsatz) + "(",
                        Getippt(anfang + vorsatz, anfang + name.size()) + "(", Position(anfang + vorsatz)});
    };
    if (klammer && IstSchluesselwort(name)) {
      funktion(0);
      return std::nullopt;
    }
    if (klammer && name.size() > 1 && name[0] == 'X' && IstSchluesselwort(std::string_view(name).substr(1))) {
      tokens.push_back({Art::Variable, "X", getippt.substr(0, 1), Position(anfang)});
      funktion(1);
      return std::nullopt;
    }
    if (auto wert = Wertname(name)) {
      wert->getippt = getippt;
      wert->zeichen = Position(anfang);
      tokens.push_back(*wert);
      return std::nullopt;
    }
    // A keyword without its "(" ('SINX', 'XSIN'): name it and the place.
    const std::size_t vorsatz =
        name.size() > 1 && name[0] == 'X' && !SchluesselwortAmAnfang(name.substr(1)).empty();
    const std::string_view schluessel = SchluesselwortAmAnfang(std::string_view(name).substr(vorsatz));
    if (!schluessel.empty()) {
      const std::size_t ende = anfang + vorsatz + schluessel.size();
      return Abgelehnt(Fehlergrund::KlammerFehlt, Position(ende), Getippt(anfang + vorsatz, ende));
    }
    return Abgelehnt(Fehlergrund::UnbekannterName, Position(anfang), getippt);
  }

  std::optional<Ablehnung> Einzelzeichen(std::vector<Token>& tokens) {
    const std::size_t k = i_++;
    const char32_t c = z_[k].code;
    const std::string getippt(z_[k].roh);
    const int position = Position(k);
    Token t{Art::Operator, {}, getippt, position};
    if (auto op = Operatorzeichen(c)) {
      t.sprache = *op;
    } else if (c == '(' || c == '[') {
      t = {Art::Auf, getippt, getippt, position};
    } else if (c == ')' || c == ']') {
      t = {Art::Zu, getippt, getippt, position};
    } else if (c == '|') {
      t = {Art::Strich, "|", getippt, position};
    } else if (c == U'\u00B2' || c == U'\u00B3') {
      t = {Art::Hoch, c == U'\u00B2' ? "^2" : "^3", getippt, position};
    } else if (c == U'\u03C0') {
      t = {Art::Konstante, "PI", getippt, position};
    } else if (c == U'\u00C9') {
      t = {Art::Konstante, "\xC9", getippt, position};
    } else if (c == U'\u221A') {
      if (!FolgtKlammer(i_)) {
        return Abgelehnt(Fehlergrund::KlammerFehlt, position + 1, getippt);
      }
      while (z_[i_].code != '(') {
        ++i_;
      }
      ++i_;
      t = {Art::Funktion, "WURZEL(", getippt + "(", position};
    } else {
      return Abgelehnt(Fehlergrund::UnerlaubtesZeichen, position, getippt);
    }
    tokens.push_back(t);
    return std::nullopt;
  }

  const std::vector<Zeichen>& z_;
  std::size_t i_ = 0;
};

// A piece of language text written by the reader, and what it is: a single
// factor needs no brackets as an exponent; a power must be bracketed after a
// sign.
struct Teil {
  std::string text;
  bool einzeln = true;
  bool potenz = false;
};

// Operator levels of the language, as in its reader.
int Rang(const Token& t) {
  if (t.art != Art::Operator) {
    return 0;
  }
  switch (t.sprache[0]) {
    case '^':
    case '\\':
      return 3;
    case '*':
    case '\xB7':
    case '/':
    case '%':
    case '~':
      return 2;
    default:
      return 1;
  }
}

class Leser {
 public:
  explicit Leser(const std::vector<Token>& tokens) : t_(tokens) {}

  std::optional<Ablehnung> Lesen(std::string& sprache, bool& enthaeltX) {
    const Teil ganz = Ausdruck();
    if (!fehler_ && t_[i_].art != Art::Ende) {
      // Only a closer can be left over here.
      Fehler(Abgelehnt(Fehlergrund::OhneOeffnendeKlammer, t_[i_].zeichen, t_[i_].getippt));
    }
    if (fehler_) {
      return fehler_;
    }
    sprache = ganz.text;
    enthaeltX = enthaeltX_;
    return std::nullopt;
  }

 private:
  const Token& Jetzt() const { return t_[i_]; }

  const Token& Nehmen() {
    const Token& t = t_[i_];
    if (t.art != Art::Ende) {
      ++i_;
    }
    vorige_ = &t;
    if (t.art == Art::Variable) {
      enthaeltX_ = true;
    }
    return t;
  }

  void Fehler(Ablehnung a) {
    if (!fehler_) {
      fehler_ = std::move(a);
    }
  }

  // One level deeper, for the bracket, sign or power typed at this place.
  bool Tiefer(int zeichen) {
    if (++tiefe_ > MaxTiefe) {
      Fehler(Abgelehnt(Fehlergrund::ZuTiefGeschachtelt, zeichen));
      return false;
    }
    return true;
  }

  // A "|" closes when the innermost open bracket is a bar.
  bool SchliesstStrich() const { return !offen_.empty() && offen_.back() == '|'; }

  bool BeginntFaktor(const Token& t) const {
    switch (t.art) {
      case Art::Zahl:
      case Art::Variable:
      case Art::Konstante:
      case Art::Parameter:
      case Art::Funktion:
      case Art::Auf:
        return true;
      case Art::Strich:
        return !SchliesstStrich();
      default:
        return false;
    }
  }

  // The products school notation leaves unwritten: a number before X, a
  // function, a constant or "("; X before "(" or a function; ")(".
  static bool Unsichtbar(const Token& vor, const Token& nach) {
    const bool rund = nach.art == Art::Auf && nach.sprache == "(";
    switch (vor.art) {
      case Art::Zahl:
        return nach.art == Art::Variable || nach.art == Art::Funktion || nach.art == Art::Konstante || rund;
      case Art::Variable:
        return nach.art == Art::Funktion || rund;
      case Art::Zu:
        return vor.sprache == ")" && rund;
      default:
        return false;
    }
  }

  Teil Ausdruck() { return Stufe(1); }

  // Operators of one level, left to right; level 2 also takes the unwritten
  // products.
  Teil Stufe(int rang) {
    Teil links = rang == 1 ? Stufe(2) : Vorzeichen();
    while (!fehler_) {
      const Token& t = Jetzt();
      if (Rang(t) == rang) {
        links.text += Nehmen().sprache;
        links.text += (rang == 1 ? Stufe(2) : Vorzeichen()).text;
      } else if (rang == 2 && BeginntFaktor(t)) {
        if (!Unsichtbar(*vorige_, t)) {
          Fehler(Abgelehnt(Fehlergrund::RechenzeichenFehlt, t.zeichen, vorige_->getippt));
          break;
        }
        links.text += '*';
        links.text += Vorzeichen().text;
      } else {
        break;
      }
      links.einzeln = false;
      links.potenz = false;
    }
    return links;
  }

  // A sign binds less than a power in school: -X^2 is -(X^2).
  Teil Vorzeichen() {
    const Token& t = Jetzt();
    if (t.art == Art::Operator && (t.sprache == "-" || t.sprache == "+")) {
      Nehmen();
      if (!Tiefer(t.zeichen)) {
        return {};
      }
      Teil p = Potenz();
      --tiefe_;
      if (t.sprache == "+") {
        return p;
      }
      if (p.potenz) {
        return {"(0-" + p.text + ")", true, false};
      }
      return {"-" + p.text, false, false};
    }
    return Potenz();
  }

  // Powers group from the right in school: 2^3^2 is 2^(3^2).
  Teil Potenz() {
    Teil basis = Faktor();
    while (!fehler_ && Jetzt().art == Art::Hoch) {
      basis.text += Nehmen().sprache;
      basis.einzeln = false;
      basis.potenz = true;
    }
    if (fehler_ || Rang(Jetzt()) != 3) {
      return basis;
    }
    const Token& op = Nehmen();
    basis.text += op.sprache;
    if (!Tiefer(op.zeichen)) {
      return basis;
    }
    const Teil exponent = Vorzeichen();
    --tiefe_;
    basis.text += exponent.einzeln ? exponent.text : "(" + exponent.text + ")";
    basis.einzeln = false;
    basis.potenz = true;
    return basis;
  }

  Teil Klammer(const Token& auf, char zu, std::string vorne) {
    if (!Tiefer(auf.zeichen)) {
      return {};
    }
    offen_.push_back(zu);
    const Teil innen = Ausdruck();
    offen_.pop_back();
    --tiefe_;
    if (fehler_) {
      return {};
    }
    const Token& t = Jetzt();
    const bool passt = (t.art == Art::Zu || t.art == Art::Strich) && t.sprache[0] == zu;
    if (!passt) {
      if (t.art == Art::Ende) {
        Fehler(Abgelehnt(Fehlergrund::NichtGeschlossen, auf.zeichen, auf.getippt));
      } else {
        Fehler(Abgelehnt(Fehlergrund::SchliesstNicht, t.zeichen, t.getippt, auf.getippt, auf.zeichen));
      }
      return {};
    }
    Nehmen();
    return {std::move(vorne) + innen.text + t.sprache, true, false};
  }

  Teil Faktor() {
    const Token& t = Jetzt();
    switch (t.art) {
      case Art::Zahl:
      case Art::Variable:
      case Art::Konstante:
      case Art::Parameter:
        return {Nehmen().sprache, true, false};
      case Art::Funktion:
        Nehmen();
        return Klammer(t, ')', t.sprache);
      case Art::Auf:
        Nehmen();
        return Klammer(t, t.sprache == "(" ? ')' : ']', t.sprache);
      case Art::Strich:
        if (!SchliesstStrich()) {
          Nehmen();
          return Klammer(t, '|', "|");
        }
        break;
      default:
        break;
    }
    if (vorige_ == nullptr) {
      Fehler(Abgelehnt(Fehlergrund::WertFehltVor, t.zeichen, t.getippt));
    } else {
      Fehler(Abgelehnt(Fehlergrund::WertFehltNach, t.zeichen, vorige_->getippt));
    }
    return {};
  }

  const std::vector<Token>& t_;
  std::size_t i_ = 0;
  const Token* vorige_ = nullptr;
  std::vector<char> offen_;  // the closer each open bracket waits for, innermost last
  int tiefe_ = 0;
  bool enthaeltX_ = false;
  std::optional<Ablehnung> fehler_;
};

}  // namespace

Formelpruefung FormelPruefen(std::string_view eingabeUtf8) {
  Formelpruefung ergebnis;
  const auto ablehnen = [&](const Ablehnung& a) {
    ergebnis.grund = Grundtext(a, DeutscheGruende());
    ergebnis.zeichen = a.zeichen;
    ergebnis.ursache = a;
    return ergebnis;
  };
  std::optional<int> fehlerhaft;
  const std::vector<Zeichen> zeichen = Entschluesseln(eingabeUtf8, fehlerhaft);
  if (fehlerhaft) {
    return ablehnen(Abgelehnt(Fehlergrund::UngueltigeZeichenfolge, *fehlerhaft + 1));
  }
  std::vector<Token> tokens;
  if (auto fehler = Zerleger(zeichen).Zerlegen(tokens)) {
    return ablehnen(*fehler);
  }
  if (tokens.size() == 1) {
    return ablehnen(Abgelehnt(Fehlergrund::LeereFormel, 0));
  }
  if (auto fehler = Leser(tokens).Lesen(ergebnis.sprache, ergebnis.enthaeltX)) {
    ergebnis.sprache.clear();
    return ablehnen(*fehler);
  }
  return ergebnis;
}

}  // namespace lumora::formula
