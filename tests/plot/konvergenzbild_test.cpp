// SPDX-License-Identifier: GPL-3.0-or-later
// The convergence lab's texts and picture: the full digits of the command
// line, the honest digits of the window, the empty and undetermined cells,
// the orders, the decades the plot spans and the curves it draws on the
// raster at two ratios and on a vector device.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>
#include <numbers>

#include "model/farben.h"
#include "numerik/integral.h"
#include "numerik/konvergenz.h"
#include "plot/bildexport.h"
#include "plot/konvergenzbild.h"
#include "toolkit/canvas.h"

namespace {

namespace n = lumora::numerik;
namespace p = lumora::plot;
namespace farben = lumora::model::farben;

n::Konvergenztabelle Sinus(int teile = 4) {
  const double pi = std::numbers::pi;
  return n::Konvergenz("SIN(X)", 0, pi, teile, n::Integral("SIN(X)", 0, pi));
}

TEST(Konvergenztexte, AFullNumberIsPrintfWithAComma) {
  const struct {
    double wert;
    const char* text;
  } faelle[] = {{2.0943951023931953, "2,0943951023931953"},
                {16, "16"},
                {-0.1038811020629602, "-0,1038811020629602"},
                {6.1728400169158704e-14, "6,1728400169158704e-14"},
                {1e300, "1.0000000000000001e+300"}};
  for (const auto& f : faelle) {
    QString erwartet = QString::fromLatin1(f.text);
    erwartet.replace(u'.', u',');
    EXPECT_EQ(p::VolleZahl(f.wert), erwartet) << f.text;
  }
}

TEST(Konvergenztexte, CellsAndOrders) {
  n::Konvergenzzeile z;
  z.n = 8;
  z.regel = {n::Ergebnis::Wert(2.0000165910479355), n::Ergebnis::Unbestimmt(n::Ursache::Status, 0, 3),
             n::Ergebnis::Wert(2.0129090855991278)};
  z.fehler = {1.6591047935499148e-05, std::nullopt, 0.012909085599127845};
  z.verhaeltnis = {16.223806322187066, std::nullopt, std::nullopt};
  const auto ehrlich = p::Konvergenzzellen(z, p::Zahlform::Ehrlich);
  const std::array<QString, 10> erwartet{QStringLiteral("8"),
                                         QStringLiteral("2,000016591048"),
                                         QStringLiteral("1,6591·10^-5"),
                                         QStringLiteral("16,22"),
                                         QStringLiteral("nicht bestimmbar"),
                                         QStringLiteral("nicht bestimmbar"),
                                         QString(),
                                         QStringLiteral("2,012909085599"),
                                         QStringLiteral("0,01290909"),
                                         QString()};
  EXPECT_EQ(ehrlich, erwartet);
  const auto voll = p::Konvergenzzellen(z, p::Zahlform::Voll);
  EXPECT_EQ(voll[2], QStringLiteral("1,6591047935499148e-05"));
  EXPECT_EQ(voll[4], QStringLiteral("nicht bestimmbar"));

  EXPECT_EQ(p::Ordnungstext(3.9993586873688085), QStringLiteral("Ordnung ≈ 4,0"));
  EXPECT_EQ(p::Ordnungstext(1.94), QStringLiteral("Ordnung ≈ 1,9"));
  EXPECT_EQ(p::Ordnungstext(std::nullopt), QStringLiteral("Ordnung nicht bestimmbar"));
}

TEST(Konvergenztexte, TheCommandLinesOutput) {
  const QStringList zeilen = p::Konvergenzausgabe(Sinus(3)).split(u'\n', Qt::SkipEmptyParts);
  // The inserted n = 3 is the window's; the command line lists powers of two.
  ASSERT_EQ(zeilen.size(), 1 + 11 + 5);
  EXPECT_TRUE(zeilen[3].startsWith(QStringLiteral("4\t")));
  EXPECT_TRUE(zeilen[13].startsWith(QStringLiteral("Richardson\t")));
  EXPECT_EQ(zeilen[14].section(u'\t', 0, 0), QStringLiteral("Ordnung Fassregel"));
}

TEST(Konvergenzbild, DecadesAndTheRoundingFloor) {
  const n::Konvergenztabelle t = Sinus();
  const p::Dekaden d = p::Fehlerdekaden(t);
  EXPECT_EQ(d.unten, -14);  // 6,2·10^-14 at n = 1024
  EXPECT_EQ(d.oben, 1);     // |T - I| = 2 at n = 1
  // X^3: the barrel rule's errors are rounding and stay out of the plot.
  const n::Konvergenztabelle kubisch = n::Konvergenz("X^3", 0, 1, 1, n::Integral("X^3", 0, 1));
  for (const n::Konvergenzzeile& z : kubisch.zeilen)
    EXPECT_FALSE(p::Plotpunkt(kubisch, z, n::Regel::Fassregel).has_value()) << z.n;
  EXPECT_TRUE(p::Plotpunkt(kubisch, kubisch.zeilen[0], n::Regel::Trapezregel).has_value());
  // Without a point at all the axis still has its decades.
  const n::Konvergenztabelle leer = n::Konvergenz("LN(X-5)", 0, 1, 1, n::Integral("LN(X-5)", 0, 1));
  EXPECT_EQ(p::Fehlerdekaden(leer).unten, -16);
  EXPECT_EQ(p::Fehlerdekaden(leer).oben, 0);
}

TEST(Konvergenzbild, CurvesInTheRulesColoursOnRasterAndVector) {
  const n::Konvergenztabelle t = Sinus();
  const QSize groesse(760, 420);
  const p::Zeichenroutine zeichnen = [&](lumora::toolkit::Canvas& c) { p::Konvergenzbild(c, groesse, t); };
  for (const qreal faktor : {1.0, 2.0}) {
    const QImage bild = p::Rasterbild(groesse, zeichnen, faktor);
    ASSERT_EQ(bild.size(), groesse * faktor);
    for (QRgb farbe : {farben::Gruen, farben::Orange, farben::Violett}) {
      int treffer = 0;
      for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) treffer += (bild.pixel(x, y) | 0xFF000000u) == farbe;
      // Eleven markers of 5 x 5 and the lines between them, at least.
      EXPECT_GT(treffer, 11 * 25 * faktor * faktor) << std::hex << farbe << " at " << faktor;
    }
  }
  QByteArray daten;
  QBuffer puffer(&daten);
  puffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&puffer);
  svg.setSize(groesse);
  QPainter maler(&svg);
  {
    lumora::toolkit::Canvas c(&maler, groesse);
    zeichnen(c);
  }
  maler.end();
  for (const char* text : {"Fassregel", "Ordnung ≈ 4,0", "Ordnung ≈ 2,0", "Steigung"})
    EXPECT_TRUE(daten.contains(text)) << text;
}

}  // namespace
