// SPDX-License-Identifier: GPL-3.0-or-later
// The formula interpreter: evaluates a formula text over the variable X in a
// single pass, reading it anew on every call; a VorbereiteteFormel reads it
// once for callers that evaluate it many times. Errors never stop an
// evaluation; they are recorded in the status FormelFehler and the faulty
// piece gets a value, so every call returns a finite number.
//
// Everything an evaluation reads or writes besides its text lives in an
// evaluation context (Auswertungskontext): the status, the parameters, the
// slots F1 ... F5, the X check, the generator of MCARLO and the mode. Separate
// contexts may be used on separate threads at the same time; one context must
// not be shared between threads. The 2-argument Funktionswert and the names
// FormelFehler, ParameterP, ... refer to one default context (Standardkontext)
// for the callers that need only one interpreter state.
//
// Formula texts are byte strings in Windows-1252 (middle dot B7, É C9, é E9).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::formula {

// Operand guard of "*", value of guarded overflows and cap of every result in
// the lenient mode.
inline constexpr double Grenzwert = 1e10;

// K0 ... K6: √(2π), 1/π, π², √π, 1/e, e², √e with the decimals the language
// has always used.
// clang-format off
inline constexpr std::array<double, 7> Konstanten = {
    2.506628274631, 0.3183098861837907, 9.869604401089358, 1.772453850906,
    0.367879441171, 7.38905609893,      1.6487212707};
// clang-format on

// The status codes; FormelFehler holds their numeric value (0 ... 4).
enum class Status : std::uint8_t {
  Keiner = 0,      // no error
  Syntax = 1,      // syntax fault, x below XMin, a work or nesting bound met
  Definition = 2,  // outside a domain, guarded overflow, a power or root failed
  Bereich = 3,     // x above XMax; INT and HEAVISIDE used (lenient mode only)
  Ueberlauf = 4,   // result capped (lenient) or beyond the double range (strict)
};

// Lenient: the language exactly as it has always been read and computed
// (caps at Grenzwert, EXP clamped, 0^(-1) = 0, text after a closer ignored).
// Strict: the same reader and functions, but nothing is silently changed:
// - the whole text is read: a stray or wrong closer, an unclosed bracket, a
//   character left after the last factor, a name that is not a whole keyword,
//   K with no digit 0 ... 6 and a malformed number are status 1;
// - no caps or clamps below the double range: a value beyond it, anywhere in
//   the evaluation, is status 4; 0 to a negative power and a pole of
//   TAN, COT, COTH are status 2;
// - INT and HEAVISIDE write no status, and no function or slot lowers a
//   status an earlier part of the formula set (SGN, the special functions and
//   F1 ... F5 do in the lenient mode);
// - a faulty evaluation returns 0: a number only where the status is 0.
enum class Modus : std::uint8_t { Nachsichtig, Streng };

// Work one outermost evaluation may do, in steps of about 3 ns (so about
// 12 ms): slots calling each other or many costly calls in a long
// slot formula would otherwise multiply into hours.
inline constexpr std::int64_t Arbeitsgrenze = 4000000;

struct Auswertungskontext {
  // Status of the last evaluation (a Status value); the last write wins.
  std::uint8_t FormelFehler = 0;
  // P is read by the letter P and set by ";" (second input of LOG, WP, EXPP,
  // BETA); Q is the modulus of SN, CN, DN; R is only read. Never reset by an
  // evaluation.
  double ParameterP = 0.0;
  double ParameterQ = 0.0;
  double ParameterR = 0.0;
  // The formulas behind F1 ... F5.
  std::string Formel1;
  std::string Formel2;
  std::string Formel3;
  std::string Formel4;
  std::string Formel5;
  // When set, Funktionswert refuses x outside XMin ... XMax.
  bool XPruefen = false;
  double XMin = -1000000.0;
  double XMax = 1000000.0;
  // State of the MCARLO generator: 0 at the start, never reseeded.
  std::uint32_t Zufallszustand = 0;
  Modus modus = Modus::Nachsichtig;

  // Bookkeeping of the evaluation in progress: evaluations active (more than
  // one inside F1 ... F5), work still allowed, and whether a bound was met
  // (that status 1 survives later writes).
  int aktiveAuswertungen = 0;
  std::int64_t restarbeit = Arbeitsgrenze;
  // The bound an outermost evaluation starts with. A caller that has less
  // time (the window's own thread) lowers it and does not use the result of
  // an evaluation that met it: up to the bound, an evaluation runs exactly as
  // under Arbeitsgrenze.
  std::int64_t arbeitsgrenze = Arbeitsgrenze;
  bool grenzeErreicht = false;

  constexpr bool Streng() const { return modus == Modus::Streng; }
  constexpr Status status() const { return static_cast<Status>(FormelFehler); }
  constexpr void Melden(Status s) { FormelFehler = static_cast<std::uint8_t>(s); }

  // Work the last outermost evaluation booked against its bound: costly
  // functions, long powers and binomials, slot texts (reading the text itself
  // is not booked). Lets a caller that evaluates one formula many times bound
  // its own work.
  constexpr std::int64_t Arbeitsaufwand() const { return arbeitsgrenze - restarbeit; }

  // Every member back to its start value; the mode is kept.
  void Zuruecksetzen();
};

// The context of the 2-argument Funktionswert, lumora-formel and the tests.
extern Auswertungskontext Standardkontext;

// The default context's members under the names the language has always
// given them.
extern std::uint8_t& FormelFehler;
extern double& ParameterP;
extern double& ParameterQ;
extern double& ParameterR;
extern std::string& Formel1;
extern std::string& Formel2;
extern std::string& Formel3;
extern std::string& Formel4;
extern std::string& Formel5;
extern bool& XPruefen;
extern double& XMin;
extern double& XMax;

// Evaluates the formula at X = x in the context k (its mode decides lenient
// or strict). Afterwards k.FormelFehler holds the status.
double Funktionswert(Auswertungskontext& k, std::string_view formel, double x);

// The same in the default context.
double Funktionswert(std::string_view formel, double x);

struct Funktion;

// A formula read once for many evaluations: the text is prepared, its numbers
// converted and its names looked up when it is made, and an evaluation only
// computes, running the reading's steps in the reading's order. It gives
// exactly what Funktionswert gives for its text in the same context: the
// value to the last bit, the status, P as ";" leaves it, the slots'
// evaluations, the draws of MCARLO and the work booked. A context of the other
// mode has the text read as usual.
class VorbereiteteFormel {
 public:
  // The empty text: 0 with status 1, as Funktionswert gives it.
  VorbereiteteFormel() = default;
  VorbereiteteFormel(std::string_view formel, Modus modus);

  const std::string& Text() const { return text_; }
  Modus modus() const { return modus_; }

  // One step of the program, which works on a stack of values. An operator
  // or a call whose operand is a number or X takes it from the step itself.
  struct Schritt {
    enum class Art : std::uint8_t {
      Zahl,                 // push zahl
      Variable,             // push X
      Parameter,            // push the parameter named by zeichen
      Negieren,             // the sign "-" of a term
      Ganzteil,             // "[" ... "]"
      Betrag,               // "|" ... "|"
      Verknuepfen,          // the operator on the two top values
      VerknuepfenZahl,      // the operator on the top value and zahl
      VerknuepfenVariable,  // the operator on the top value and X
      Aufruf,               // the function on the top value
      AufrufVariable,       // push the function at X
      Melden,               // the status zeichen
      ZuTief,               // an over-deep bracket: status 1 to the end, push 0
    };
    using Verknuepfung = double (*)(Auswertungskontext& k, double a, double b);
    Art art = Art::Zahl;
    // The status of Melden, the parameter's letter, the operator of the
    // Verknuepfen steps ("*" also for the middle dot).
    std::uint8_t zeichen = 0;
    double zahl = 0.0;
    const Funktion* funktion = nullptr;
    Verknuepfung verknuepfung = nullptr;
  };

  const std::vector<Schritt>& Programm() const { return programm_; }

 private:
  friend double Funktionswert(Auswertungskontext& k, const VorbereiteteFormel& formel, double x);

  std::string text_;
  Modus modus_ = Modus::Nachsichtig;
  std::vector<Schritt> programm_;
  int stapeltiefe_ = 0;
};

// Evaluates a prepared formula at X = x in the context k.
double Funktionswert(Auswertungskontext& k, const VorbereiteteFormel& formel, double x);

// Arbeitsaufwand of the default context.
std::int64_t Arbeitsaufwand();

// Restores the default context (the random generator of MCARLO included) to
// its state at program start.
void FormelZuruecksetzen();

}  // namespace lumora::formula
