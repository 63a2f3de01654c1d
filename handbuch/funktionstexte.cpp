// SPDX-License-Identifier: GPL-3.0-or-later
#include "handbuch/funktionstexte.h"

#include <array>

namespace lumora::handbuch {
namespace {

// Range text for functions that take every x. Many entries share it, so every row that uses it has
// the same wording in each language.
constexpr Zweisprachig kAlle{"alle x", "all x"};
// Shared by LN, LG and LD. Both halves are equal because the condition reads the same in German
// and English.
constexpr Zweisprachig kPositiv{"x > 0", "x > 0"};
// Shared by SQRT, WURZEL, WURZEL4 and W4. The "≥" and the other non-ASCII signs are held as UTF-8
// bytes, which Text in the generator decodes with fromUtf8 before escaping.
constexpr Zweisprachig kNichtNegativ{"x ≥ 0", "x ≥ 0"};
// Shared by ARCCOS, ARCSIN and ARCSINW. Its "−" is the same minus sign that the generator puts
// into printed numbers, so ranges and example values look alike on the page.
constexpr Zweisprachig kEinheit{"−1 ≤ x ≤ 1", "−1 ≤ x ≤ 1"};
// Shared by SINH, COSH and TANH. COTH keeps its own text because it also excludes x = 0.
constexpr Zweisprachig kHyperbel{"|x| < 50 (darüber 10¹⁰ und ein Fehler)",
                                 "|x| < 50 (beyond, 10¹⁰ and an error)"};
// Shared by F1 … F5. For rows of the slot family the generator adds, after the example value, a
// note naming Beispielslot as the slot's formula, because each example is evaluated with every
// slot holding that formula.
constexpr Zweisprachig kSlot{
    "alle x; den Platz füllt lumora-formel (--slot N TEXT oder eine Zeile „FN=TEXT“), im Fenster ist er leer",
    "all x; the slot is filled in lumora-formel (--slot N TEXT or a line “FN=TEXT”); in the window it is "
    "empty"};
// Shared by SN, CN and DN. Unlike kSlot it names no example setting, and the generator sets no Q
// when it evaluates their examples.
constexpr Zweisprachig kJacobi{
    "alle x; den Parameter Q setzt lumora-formel (-Q oder Zeile „Q=…“), im Fenster ist Q = 0",
    "all x; the parameter Q is set in lumora-formel (-Q or a line “Q=…”); in the window Q = 0"};

// clang-format off
constexpr std::array<Funktionstext, 72> kTexte{{
    {"SQR", {"Quadrat x²", "square x²"}, kAlle, "SQR(3)"},
    {"SQRT", {"Quadratwurzel √x", "square root √x"}, kNichtNegativ, "SQRT(2)"},
    {"EXP", {"Exponentialfunktion eˣ", "exponential function eˣ"},
     {"alle x (die nachsichtige Lesart begrenzt x auf −100 … 100)",
      "all x (the lenient reading clamps x to −100 … 100)"}, "EXP(1)"},
    {"LN", {"natürlicher Logarithmus ln x", "natural logarithm ln x"}, kPositiv, "LN(10)"},
    {"ABS", {"Betrag |x|", "absolute value |x|"}, kAlle, "ABS(-3,5)"},
    {"SI", {"Integralsinus Si(x)", "sine integral Si(x)"}, {"0 < x < 50", "0 < x < 50"}, "SI(1)"},
    {"SIN", {"Sinus, x im Bogenmaß", "sine, x in radians"}, kAlle, "SIN(PI/6)"},
    {"COS", {"Kosinus, x im Bogenmaß", "cosine, x in radians"}, kAlle, "COS(PI/3)"},
    {"TAN", {"Tangens, x im Bogenmaß", "tangent, x in radians"}, {"cos x ≠ 0", "cos x ≠ 0"}, "TAN(PI/4)"},
    {"ARCCOS", {"Arkuskosinus, Ergebnis 0 … π", "inverse cosine, result 0 … π"}, kEinheit, "ARCCOS(0)"},
    {"LG", {"Zehnerlogarithmus lg x", "common logarithm log₁₀ x"}, kPositiv, "LG(1000)"},
    {"ARCTAN", {"Arkustangens, Ergebnis −π/2 … π/2", "inverse tangent, result −π/2 … π/2"}, kAlle,
     "ARCTAN(1)"},
    {"SINH", {"Sinus hyperbolicus", "hyperbolic sine"}, kHyperbel, "SINH(1)"},
    {"COSH", {"Kosinus hyperbolicus", "hyperbolic cosine"}, kHyperbel, "COSH(1)"},
    {"TANH", {"Tangens hyperbolicus", "hyperbolic tangent"}, kHyperbel, "TANH(1)"},
    {"INT", {"nächstkleinere ganze Zahl; Achtung: für negative ganze Zahlen eins weniger (INT(-2) = −3)",
             "next smaller integer; note: one less for negative integers (INT(-2) = −3)"}, kAlle,
     "INT(2,7)"},
    {"SGN", {"Vorzeichen: −1, 0 oder 1", "sign: −1, 0 or 1"}, kAlle, "SGN(-4)"},
    {"F1", {"Wert der Formel im Platz F1 an der Stelle x", "value of the formula in slot F1 at x"}, kSlot,
     "F1(3)"},
    {"F2", {"Wert der Formel im Platz F2", "value of the formula in slot F2"}, kSlot, "F2(3)"},
    {"F3", {"Wert der Formel im Platz F3", "value of the formula in slot F3"}, kSlot, "F3(3)"},
    {"F4", {"Wert der Formel im Platz F4", "value of the formula in slot F4"}, kSlot, "F4(3)"},
    {"COT", {"Kotangens cos x / sin x", "cotangent cos x / sin x"}, {"sin x ≠ 0", "sin x ≠ 0"}, "COT(PI/4)"},
    {"LD", {"Zweierlogarithmus log₂ x", "binary logarithm log₂ x"}, kPositiv, "LD(8)"},
    {"ARCSIN", {"Arkussinus, Ergebnis −π/2 … π/2", "inverse sine, result −π/2 … π/2"}, kEinheit,
     "ARCSIN(1)"},
    {"ARSINH", {"Areasinus hyperbolicus", "inverse hyperbolic sine"}, kAlle, "ARSINH(1)"},
    {"ARCOSH", {"Areakosinus hyperbolicus", "inverse hyperbolic cosine"}, {"x ≥ 1", "x ≥ 1"}, "ARCOSH(2)"},
    {"ARTANH", {"Areatangens hyperbolicus", "inverse hyperbolic tangent"}, {"|x| < 1", "|x| < 1"},
     "ARTANH(0,5)"},
    {"SEC", {"Sekans 1 / cos x", "secant 1 / cos x"}, {"cos x ≠ 0", "cos x ≠ 0"}, "SEC(0)"},
    {"GAMMA", {"Gammafunktion Γ(x); Γ(n + 1) = n!", "gamma function Γ(x); Γ(n + 1) = n!"},
     {"x ≤ 43, außer 0, −1, −2, …", "x ≤ 43, except 0, −1, −2, …"}, "GAMMA(5)"},
    {"GAUSS", {"Dichte der Standardnormalverteilung", "density of the standard normal distribution"},
     {"alle x (|x| über 50 zählt als 50)", "all x (|x| above 50 counts as 50)"}, "GAUSS(0)"},
    {"MCARLO", {"Zufallszahl: für x ≥ 1 eine ganze Zahl von 0 bis unter x, für x = 0 eine Zahl von 0 bis unter 1; "
                "jeder Aufruf zieht neu; die Folge beginnt bei jedem Start gleich",
                "random number: for x ≥ 1 an integer from 0 to below x, for x = 0 a number from 0 to below 1; "
                "every call draws anew; the sequence starts the same at every start"}, kAlle, "MCARLO(6)"},
    {"CI", {"Integralkosinus Ci(x)", "cosine integral Ci(x)"}, {"0 < x < 50", "0 < x < 50"}, "CI(1)"},
    {"EI", {"Exponentialintegral Ei(x)", "exponential integral Ei(x)"}, {"0 < x < 40", "0 < x < 40"},
     "EI(1)"},
    {"BETA", {"Betafunktion B(x; P) = Γ(x)·Γ(P)/Γ(x + P), P nach „;“",
              "beta function B(x; P) = Γ(x)·Γ(P)/Γ(x + P), P after “;”"},
     {"x, P und x + P wie bei GAMMA", "x, P and x + P as for GAMMA"}, "BETA(2;3)"},
    {"BESSJ0", {"Besselfunktion J₀(x)", "Bessel function J₀(x)"}, kAlle, "BESSJ0(1)"},
    {"BESSJ1", {"Besselfunktion J₁(x)", "Bessel function J₁(x)"}, kAlle, "BESSJ1(1)"},
    {"WURZEL", {"Quadratwurzel, wie SQRT", "square root, as SQRT"}, kNichtNegativ, "WURZEL(9)"},
    {"WURZEL3", {"Kubikwurzel, auch von negativen Zahlen", "cube root, of negative numbers too"}, kAlle,
     "WURZEL3(-8)"},
    {"EHOCH", {"e hoch x, wie EXP", "e to the x, as EXP"}, kAlle, "EHOCH(2)"},
    {"WURZEL4", {"vierte Wurzel", "fourth root"}, kNichtNegativ, "WURZEL4(16)"},
    {"W3", {"Kubikwurzel, wie WURZEL3", "cube root, as WURZEL3"}, kAlle, "W3(27)"},
    {"W4", {"vierte Wurzel, wie WURZEL4", "fourth root, as WURZEL4"}, kNichtNegativ, "W4(81)"},
    {"LOG", {"Logarithmus von x zur Basis P, P nach „;“", "logarithm of x to the base P, P after “;”"},
     {"x > 0, P > 0, P ≠ 1", "x > 0, P > 0, P ≠ 1"}, "LOG(8;2)"},
    {"CSC", {"Kosekans 1 / sin x", "cosecant 1 / sin x"}, {"sin x ≠ 0", "sin x ≠ 0"}, "CSC(PI/2)"},
    {"WP", {"P-te Wurzel von x, P nach „;“", "P-th root of x, P after “;”"},
     {"x > 0, P ≠ 0", "x > 0, P ≠ 0"}, "WP(27;3)"},
    {"F5", {"Wert der Formel im Platz F5", "value of the formula in slot F5"}, kSlot, "F5(3)"},
    {"VORZEICHEN", {"Vorzeichen, wie SGN", "sign, as SGN"}, kAlle, "VORZEICHEN(-0,5)"},
    {"FRAC", {"Nachkommaanteil mit dem Vorzeichen von x", "fractional part with the sign of x"},
     {"|x| < 10¹⁰", "|x| < 10¹⁰"}, "FRAC(-2,75)"},
    {"EXPP", {"P hoch x, P nach „;“", "P to the power x, P after “;”"}, {"P > 0", "P > 0"}, "EXPP(3;2)"},
    {"GAMMALN", {"Logarithmus der Gammafunktion ln Γ(x)", "logarithm of the gamma function ln Γ(x)"},
     {"−4,5 < x ≤ 20,5, außer 0, −1, …, −4", "−4.5 < x ≤ 20.5, except 0, −1, …, −4"}, "GAMMALN(10)"},
    {"HEAVISIDE", {"Sprungfunktion: 0 für x < 0, ½ für x = 0, 1 für x > 0",
                   "step function: 0 for x < 0, ½ for x = 0, 1 for x > 0"}, kAlle, "HEAVISIDE(2)"},
    {"SINW", {"Sinus, x in Grad", "sine, x in degrees"}, kAlle, "SINW(30)"},
    {"COSW", {"Kosinus, x in Grad", "cosine, x in degrees"}, kAlle, "COSW(60)"},
    {"TANW", {"Tangens, x in Grad", "tangent, x in degrees"}, {"x ≠ 90°, 270°, …", "x ≠ 90°, 270°, …"},
     "TANW(45)"},
    {"COTW", {"Kotangens, x in Grad", "cotangent, x in degrees"}, {"x ≠ 0°, 180°, …", "x ≠ 0°, 180°, …"},
     "COTW(45)"},
    {"ARCTANW", {"Arkustangens mit Ergebnis 0 … π (Steigungswinkel einer Geraden)",
                 "inverse tangent with a result in 0 … π (the angle of a line's slope)"}, kAlle,
     "ARCTANW(-1)"},
    {"ARCSINW", {"Arkussinus mit Ergebnis 0 … π", "inverse sine with a result in 0 … π"}, kEinheit,
     "ARCSINW(-0,5)"},
    {"GSUMME", {"Verteilungsfunktion der Standardnormalverteilung (auf 2·10⁻⁵ genau)",
                "distribution function of the standard normal distribution (to within 2·10⁻⁵)"}, kAlle,
     "GSUMME(1)"},
    {"SN", {"jacobische elliptische Funktion sn(x) zum Modul Q", "Jacobi elliptic function sn(x), modulus Q"},
     kJacobi, "SN(1)"},
    {"CN", {"jacobische elliptische Funktion cn(x)", "Jacobi elliptic function cn(x)"}, kJacobi, "CN(1)"},
    {"DN", {"jacobische elliptische Funktion dn(x)", "Jacobi elliptic function dn(x)"}, kJacobi, "DN(1)"},
    {"EULERPHI", {"eulersche φ-Funktion: wie viele der Zahlen 1 … n zu n teilerfremd sind (x gerundet)",
                  "Euler's totient: how many of the numbers 1 … n are coprime to n (x rounded)"},
     {"1 ≤ x ≤ 10000", "1 ≤ x ≤ 10000"}, "EULERPHI(12)"},
    {"AI", {"Airy-Funktion Ai(x)", "Airy function Ai(x)"}, {"alle x (über 25,77 gilt 0)",
                                                            "all x (above 25.77 it is 0)"}, "AI(0)"},
    {"BI", {"Airy-Funktion Bi(x)", "Airy function Bi(x)"}, {"alle x (über 25,77 gilt 10¹⁰)",
                                                            "all x (above 25.77 it is 10¹⁰)"}, "BI(0)"},
    {"ARCCOT", {"Arkuskotangens", "inverse cotangent"}, kAlle, "ARCCOT(1)"},
    {"ARCSEC", {"Arkussekans", "inverse secant"}, {"|x| ≥ 1", "|x| ≥ 1"}, "ARCSEC(2)"},
    {"DIGAMMA", {"Digammafunktion ψ(x) = Γ′(x)/Γ(x)", "digamma function ψ(x) = Γ′(x)/Γ(x)"},
     {"x ≠ 0, −1, −2, …", "x ≠ 0, −1, −2, …"}, "DIGAMMA(1)"},
    {"TIME", {"Uhrzeit: x um ganze Vielfache von 24 verkleinert, in 0 … 24 (liest keine Uhr)",
              "time of day: x reduced by whole multiples of 24 into 0 … 24 (reads no clock)"}, kAlle,
     "TIME(25)"},
    {"ARCCSC", {"Arkuskosekans", "inverse cosecant"}, {"|x| ≥ 1", "|x| ≥ 1"}, "ARCCSC(2)"},
    {"COTH", {"Kotangens hyperbolicus", "hyperbolic cotangent"},
     {"x ≠ 0, |x| < 50", "x ≠ 0, |x| < 50"}, "COTH(1)"},
    {"SZ", {"Dreieckschwingung der Periode 2π: von 0 bei x = 0 gleichmäßig auf π bei x = π und zurück",
            "triangle wave of period 2π: rising evenly from 0 at x = 0 to π at x = π and back"}, kAlle,
     "SZ(PI/2)"},
    {"W5", {"fünfte Wurzel, auch von negativen Zahlen", "fifth root, of negative numbers too"}, kAlle,
     "W5(-32)"},
}};
// clang-format on

}  // namespace

// The array is static, so the span and the string_views in it stay valid for the whole run. The
// order of the entries is free: the generator finds each text by its exact, case-sensitive name
// and orders the rows by the interpreter's table. Each example must evaluate in strict mode with
// no status, or the build fails. Examples use a decimal comma and ";" between arguments, because
// the English pages turn every comma into a point.
std::span<const Funktionstext> Funktionstexte() { return kTexte; }

}  // namespace lumora::handbuch
