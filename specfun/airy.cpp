// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cmath>

#include "specfun/horner.h"
#include "specfun/specfun.h"

namespace lumora::specfun {

namespace {

constexpr double kC1 = 0.35502805388781722;  // Ai(0)
constexpr double kC2 = 0.25881940379280682;  // -Ai'(0)
constexpr double kWurzelDrei = 1.7320508075688772;
constexpr double kEinsDurchWurzelPi = 0.56418958354775628;
constexpr double kViertelPi = 0.78539816339744830963;
constexpr double kReihenToleranz = 5E-8;
constexpr double kGrosserWert = 1E10;

// Rational corrections of the asymptotic forms (Cephes-style fits), highest
// power first; D_f, D_g and D_b are monic.
// clang-format off
constexpr std::array<double, 9> kNf = {
    -0.13169632341833179532,    -0.62645654443191236979,    -0.69315803603693354229,
    -0.27977998154511912496,    -0.049190013260950031801,   -0.0040626592359488540442,
    -0.00015927649623926209633, -2.7764910815523292083E-6,  -1.6778769848911463378E-8};
// clang-format off
// clang-format on
constexpr std::array<double, 10> kDf = {1.0,
                                        13.356042070655324375,
                                        32.682503279522461394,
                                        26.736704094149955481,
                                        9.1870740290725962573,
                                        1.4752914677166641458,
                                        0.11568717379518804412,
                                        0.0044029164161521120381,
                                        7.5472034828741429661E-5,
                                        4.518500929705803785E-7};
// clang-format off
// clang-format on
constexpr std::array<double, 11> kNg = {
    0.019733993209168567919,  0.39110302961568827726,   1.0657989759959559112,    0.93916922981665023007,
    0.35146565610554761922,   0.063388891962892549085,  0.0058580411304838845854, 0.00028285160083673701977,
    6.9879366999726096732E-6, 8.1178923955438929331E-8, 3.4155178476592361849E-10};
// clang-format off
// clang-format on
constexpr std::array<double, 11> kDg = {1.0,
                                        9.3089290807744197488,
                                        19.83529287183121404,
                                        15.564662893286461295,
                                        5.4768606942297549797,
                                        0.95429361161896188404,
                                        0.086458082635239219304,
                                        0.004126565238242226072,
                                        0.00010125908511650913551,
                                        1.1716673321441352188E-6,
                                        4.9183457006293001566E-9};
// clang-format off
// clang-format on
constexpr std::array<double, 8> kNa = {0.34653810152562903248, 12.007595273964580554, 76.279605361523451647,
                                       168.08922493463057628,  159.75639135016441365, 70.536090684044418307,
                                       14.026469116338966887,  0.99999999999999999528};
// clang-format off
// clang-format on
constexpr std::array<double, 8> kDa = {0.56759453263877021281, 14.756256258484720317, 84.513897014147462659,
                                       177.31808814540045952,  164.23469287152970182, 71.477840082557569532,
                                       14.09591356078340296,   1.0000000000000000048};
// clang-format off
// clang-format on
constexpr std::array<double, 5> kNb = {-0.2532407958693641527, 0.57528516733246738425,
                                       -0.32990703687322537165, 0.064440406894819995169,
                                       -0.003825195466413367344};
// clang-format off
// clang-format on
constexpr std::array<double, 6> kDb = {1.0,
                                       -7.156850950540352379,
                                       10.603958071566469429,
                                       -5.2324663647125150088,
                                       0.95739586437838383319,
                                       -0.055082814716354961115};
// clang-format on

}  // namespace

// Ai(x) and Bi(x): Maclaurin series near the origin (tolerance 5e-8 relative
// on the last term), the oscillatory asymptotic form below -2.09 and the
// exponential form above 2.09 (for Bi only above 8.3203353), each with
// rational corrections; about eight digits throughout. Beyond 25.77 the pair
// (0, 1e10) stands in: Ai is below 1e-39 and Bi above 1e37 there.
AiryWerte Airy(double x) {
  AiryWerte w;
  // x > 25.77: no computation.
  if (x > kAiryObergrenze) {
    w.ai = 0.0;
    w.bi = kGrosserWert;
    return w;
  }
  // x < -2.09: oscillatory form with phase ζ + π/4.
  if (x < kAiryUntereSchwelle) {
    double t = std::sqrt(-x);
    const double zeta = -2.0 * x * t / 3.0;
    t = std::sqrt(t);
    const double k = kEinsDurchWurzelPi / t;
    const double z = 1.0 / zeta;
    const double zz = z * z;
    const double uf = 1.0 + zz * detail::Horner(kNf, zz) / detail::Horner(kDf, zz);
    const double ug = z * detail::Horner(kNg, zz) / detail::Horner(kDg, zz);
    const double theta = zeta + kViertelPi;
    const double f = std::sin(theta);
    const double g = std::cos(theta);
    w.ai = k * (f * uf - g * ug);
    w.bi = k * (g * uf + f * ug);
    return w;
  }
  bool aiGesetzt = false;
  // x > 2.09: exponentially decaying form for Ai.
  if (x > kAiryObereSchwelle) {
    double t = std::sqrt(x);
    const double zeta = 2.0 * x * t / 3.0;
    const double e = std::exp(zeta);
    t = std::sqrt(t);
    const double k = 2.0 * t * e;
    const double z = 1.0 / zeta;
    w.ai = kEinsDurchWurzelPi * (detail::Horner(kNa, z) / detail::Horner(kDa, z)) / k;
    // x > 8.3203353: exponentially growing form for Bi as well.
    if (x > kBiSchwelle) {
      const double f = z * detail::Horner(kNb, z) / detail::Horner(kDb, z);
      w.bi = kEinsDurchWurzelPi * e * (1.0 + f) / t;
      return w;
    }
    aiGesetzt = true;
  }
  // -2.09 <= x <= 2.09 (both), 2.09 < x <= 8.3203353 (Bi only): Maclaurin
  // series f = Σ x^3k·(1/3)_k·3^k/(3k)!, g likewise with x^(3k+1).
  double f = 1.0;
  double g = x;
  double uf = 1.0;
  double ug = x;
  double k = 1.0;
  const double z = x * x * x;
  double t = 1.0;
  while (t > kReihenToleranz) {
    uf = uf * z;
    k = k + 1.0;
    uf = uf / k;
    ug = ug * z;
    k = k + 1.0;
    ug = ug / k;
    uf = uf / k;
    f = f + uf;
    k = k + 1.0;
    ug = ug / k;
    g = g + ug;
    t = std::fabs(uf / f);
  }
  const double a = kC1 * f;
  const double b = kC2 * g;
  if (!aiGesetzt) {
    w.ai = a - b;
  }
  w.bi = kWurzelDrei * (a + b);
  return w;
}

}  // namespace lumora::specfun
