// SPDX-License-Identifier: GPL-3.0-or-later
// The interaction steps on the shared model, without a window: hit tests,
// the drag step, the simulation tick, reading typed coordinates and the
// clipboard text of the value table.
#include "app/interaktion.h"
#include "app/tabelle.h"

#include "model/model.h"
#include "tests/gemeinsam/modellprobe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace {

namespace m = lumora::model;
using namespace lumora::app;

// The model as Neuwert leaves it at the defined window size (paint box
// 826 x 661): S(200) = 331, axis row 531, Versatz 50 after the first drawing.
class ModellBeiStandardgroesse : public ::testing::Test {
 protected:
  m::Modell modell = lumora::probe::BeiVersatz(lumora::probe::Startmodell());
};

// ---- hit tests --------------------------------------------------------------

using TrefferTest = ModellBeiStandardgroesse;

TEST_F(TrefferTest, HitSquareIsNineByNineAroundTheScreenPosition) {
  // A is drawn at screen (199, 231).
  struct Fall {
    int dx, dy;
    std::optional<int> slot;
  };
  // clang-format off
  const Fall faelle[] = {
      {0, 0, 1},    {4, 4, 1},    {-4, -4, 1},           {4, -4, 1},
      {5, 0, {}},   {-5, 0, {}},  {0, 5, {}},            {0, -5, {}},
  };
  // clang-format on
  for (const auto& f : faelle) {
    EXPECT_EQ(TrefferBeiDruck(modell, 199 + f.dx, 231 + f.dy), f.slot) << f.dx << "," << f.dy;
    EXPECT_EQ(PunktUnterMaus(modell, 199 + f.dx, 231 + f.dy), f.slot.has_value()) << f.dx << "," << f.dy;
  }
  // Without Versatz the stored column is no hit: the handlers work in screen pixels.
  EXPECT_EQ(TrefferBeiDruck(modell, 149, 231), std::nullopt);
}

TEST_F(TrefferTest, OverlappingPointsGiveTheHigherSlot) {
  modell.Punkte[3] = {152, 233};  // M inside A's square
  EXPECT_EQ(TrefferBeiDruck(modell, 200, 232), 3);
  modell.Punkte[2] = {150, 230};  // B there as well: M still wins
  EXPECT_EQ(TrefferBeiDruck(modell, 200, 232), 3);
  modell.Punkte[3] = {331, 347};
  EXPECT_EQ(TrefferBeiDruck(modell, 200, 232), 2);  // B before A
}

TEST_F(TrefferTest, ReferenceSlotAnswersBothTestsExtraSlotsOnlyThePress) {
  EXPECT_EQ(TrefferBeiDruck(modell, 381, 331), 0);
  EXPECT_TRUE(PunktUnterMaus(modell, 381, 331));
  // Slots 10..12 lie at model (0, 0), screen (Versatz, 0); the last one wins.
  EXPECT_EQ(TrefferBeiDruck(modell, 50, 0), 12);
  EXPECT_EQ(TrefferBeiDruck(modell, 53, 3), 12);
  EXPECT_FALSE(PunktUnterMaus(modell, 50, 0));
  // Unused slots between Punktanzahl and 10 are not visited.
  modell.Punkte[5] = {500, 500};
  EXPECT_EQ(TrefferBeiDruck(modell, 550, 500), std::nullopt);
}

TEST_F(TrefferTest, PunktanzahlBeyondTheTableStaysInside) {
  modell.Punktanzahl = 1000;
  modell.Punkte[60] = {700, 20};
  EXPECT_EQ(TrefferBeiDruck(modell, 750, 20), 60);
  EXPECT_TRUE(PunktUnterMaus(modell, 750, 20));
  modell.Punktanzahl = -1;
  EXPECT_FALSE(PunktUnterMaus(modell, 381, 331));
}

// ---- drag step --------------------------------------------------------------

using ZiehTest = ModellBeiStandardgroesse;

TEST_F(ZiehTest, DraggingAMovesItAndPutsMToTheMiddleKeepingItsHeight) {
  modell.Zeiger = 1;
  Ziehschritt(modell, 250, 200);
  EXPECT_EQ(modell.Punkte[1].x, 200);
  EXPECT_EQ(modell.Punkte[1].y, 200);
  EXPECT_EQ(modell.Punkte[3].x, (200 + 512) / 2);
  EXPECT_EQ(modell.Punkte[3].y, 347);
  EXPECT_EQ(modell.Punkte[2].x, 512);
  EXPECT_EQ(modell.Punkte[2].y, 165);
}

TEST_F(ZiehTest, DraggingMSidewaysMovesItOnlyVertically) {
  modell.Zeiger = 3;
  Ziehschritt(modell, 600, 300);
  EXPECT_EQ(modell.Punkte[3].x, (149 + 512) / 2);
  EXPECT_EQ(modell.Punkte[3].y, 300);
}

TEST_F(ZiehTest, AxisRowStopsThePointAndItRisesAgain) {
  modell.Zeiger = 1;
  Ziehschritt(modell, 199, 700);
  EXPECT_EQ(modell.Punkte[1].y, 531);
  Ziehschritt(modell, 199, 531);
  EXPECT_EQ(modell.Punkte[1].y, 531);
  Ziehschritt(modell, 199, 530);
  EXPECT_EQ(modell.Punkte[1].y, 530);
}

TEST_F(ZiehTest, EveryStepLimitsAllThreePoints) {
  // Points the table has put below the axis are pulled up by any drag.
  modell.Punkte[2].y = 600;
  modell.Punkte[3].y = 650;
  modell.Zeiger = 1;
  Ziehschritt(modell, 199, 100);
  EXPECT_EQ(modell.Punkte[2].y, 531);
  EXPECT_EQ(modell.Punkte[3].y, 531);
}

TEST_F(ZiehTest, MiddleTruncatesTowardZero) {
  modell.Punkte[1].x = -2;
  modell.Zeiger = 2;
  Ziehschritt(modell, -1 + 50, 100);  // B.x = -1, A.x + B.x = -3
  EXPECT_EQ(modell.Punkte[3].x, -1);
  EXPECT_EQ(Mitte(-3, 0), -1);
  EXPECT_EQ(Mitte(3, 0), 1);
  EXPECT_EQ(Mitte(std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()),
            std::numeric_limits<std::int32_t>::max());
}

TEST_F(ZiehTest, ReferenceSlotMovesNoVisiblePointButStillLimits) {
  modell.Punkte[1].y = 600;
  modell.Zeiger = 0;
  Ziehschritt(modell, 100, 100);
  EXPECT_EQ(modell.Punkte[0].x, 50);
  EXPECT_EQ(modell.Punkte[0].y, 100);
  EXPECT_EQ(modell.Punkte[1].y, 531);
  EXPECT_EQ(modell.Punkte[1].x, 149);
}

TEST_F(ZiehTest, PointerOutsideTheTableMovesNothing) {
  // Zeiger is shared with the script reader; a stray value must not write
  // outside the point table.
  for (int zeiger : {61, 1000, -1}) {
    modell.Zeiger = zeiger;
    const auto vorher = modell.Punkte;
    Ziehschritt(modell, 10, 10);
    EXPECT_EQ(modell.Punkte[1].x, vorher[1].x);
    EXPECT_EQ(modell.Punkte[2].y, vorher[2].y);
    EXPECT_EQ(modell.Punkte[3].x, Mitte(149, 512));
  }
}

// ---- simulation tick --------------------------------------------------------

TEST(BewegterPunktTest, LaterRadioButtonWins) {
  EXPECT_EQ(BewegterPunkt(false, false), 1);
  EXPECT_EQ(BewegterPunkt(true, false), 2);
  EXPECT_EQ(BewegterPunkt(false, true), 3);
  EXPECT_EQ(BewegterPunkt(true, true), 3);
}

using SimulationsTest = ModellBeiStandardgroesse;

TEST_F(SimulationsTest, OneTickMovesAndTurns) {
  // axis row 531
  struct Fall {
    int schritt;
    bool richtung;
    int y;
    int neuY;
    bool neueRichtung;
  };
  // clang-format off
  const Fall faelle[] = {
      {1, true, 231, 232, true},     // first start: down by 1
      {10, true, 525, 535, false},   // passes the axis: turns
      {10, false, 535, 525, false},  // and comes back
      {1, true, 530, 531, false},     // reaching the axis row turns
      {0, true, 300, 300, true},     // step 0: stands still
      {5, false, 7, 2, false},       // row 2 is still allowed
      {5, false, 6, 1, true},        // above row 2: turns
      {1, true, 600, 601, false},    // below the axis: turns every tick
      {1, false, 601, 600, true},
      {20, false, -100000, -100020, true},
  };
  // clang-format on
  for (const auto& f : faelle) {
    modell.Schritt = f.schritt;
    modell.Richtung = f.richtung;
    modell.Punkte[2].y = f.y;
    Simulationsschritt(modell, 2);
    EXPECT_EQ(modell.Punkte[2].y, f.neuY) << f.y << " step " << f.schritt;
    EXPECT_EQ(modell.Richtung, f.neueRichtung) << f.y << " step " << f.schritt;
    EXPECT_EQ(modell.Punkte[2].x, 512);
  }
}

TEST_F(SimulationsTest, TickNeitherRecentresMNorLimits) {
  modell.Punkte[3].x = 10;
  modell.Punkte[1].y = 531;
  modell.Richtung = true;
  modell.Schritt = 3;
  Simulationsschritt(modell, 1);
  EXPECT_EQ(modell.Punkte[1].y, 534);
  EXPECT_EQ(modell.Punkte[3].x, 10);
}

TEST_F(SimulationsTest, PointBelowTheAxisOscillates) {
  modell.Punkte[1].y = 581;
  modell.Richtung = false;
  modell.Schritt = 4;
  for (int i = 0; i < 6; ++i) {
    Simulationsschritt(modell, 1);
    EXPECT_GE(modell.Punkte[1].y, 577);
    EXPECT_LE(modell.Punkte[1].y, 581);
  }
}

TEST_F(SimulationsTest, SlotOutsideTheTableIsIgnored) {
  const auto vorher = modell.Punkte;
  Simulationsschritt(modell, 61);
  Simulationsschritt(modell, -1);
  EXPECT_EQ(modell.Punkte[1].y, vorher[1].y);
  EXPECT_TRUE(modell.Richtung);
}

// ---- Dezimalwert ------------------------------------------------------------

TEST(DezimalwertTest, ReadsTheLongestValidBeginning) {
  const double inf = std::numeric_limits<double>::infinity();
  // clang-format off
  const std::pair<const char*, double> faelle[] = {
      {"", 0},           {"1,5", 1.5},     {"1.5", 1.5},       {"  -2,25", -2.25},
      {"+3", 3},         {"-0", 0},        {"1e2", 100},       {"1E-2", 0.01},
      {"2,5e+1", 25},    {"2e", 2},        {"2e+", 2},         {"2e-x", 2},
      {"1,5abc", 1.5},   {"abc", 0},       {"-", 0},           {",", 0},
      {" ", 0},          {",5", 0.5},      {"-.5", -0.5},      {"5,", 5},
      {"1,2,3", 1.2},    {" 7 ", 7},       {"1 000", 1},       {"--1", 0},
      {"x1", 0},         {"007", 7},       {"1e999", inf},     {"-1e999", -inf},
      {"1e-999", 0},     {"0e99999999999999", 0},             {"0,000e-99999", 0},
      {"123456789012345678901234567890", 1.2345678901234568e29},
  };
  // clang-format on
  for (const auto& [text, wert] : faelle) {
    EXPECT_EQ(Dezimalwert(QString::fromUtf8(text)), wert) << '"' << text << '"';
  }
  // The sign of a zero does not matter to the callers, only that it is zero.
  EXPECT_EQ(Dezimalwert(QStringLiteral("-1e-999")), 0.0);
}

TEST(DezimalwertTest, NonAsciiCharactersEndTheNumber) {
  EXPECT_EQ(Dezimalwert(QString::fromUtf8("3\u00b75")), 3.0);
  EXPECT_EQ(Dezimalwert(QString::fromUtf8("\u22121")), 0.0);  // typographic minus
  EXPECT_EQ(Dezimalwert(QString::fromUtf8("\u0661")), 0.0);   // Arabic-Indic digit one
}

TEST(DezimalwertTest, WholeNumberTexts) {
  EXPECT_TRUE(IstZahltext(QStringLiteral("1,5")));
  EXPECT_TRUE(IstZahltext(QStringLiteral("-3.64")));
  EXPECT_TRUE(IstZahltext(QStringLiteral(" 2e3")));
  EXPECT_FALSE(IstZahltext(QStringLiteral("1,5 ")));
  EXPECT_FALSE(IstZahltext(QStringLiteral("")));
  EXPECT_FALSE(IstZahltext(QStringLiteral("Punkt")));
  EXPECT_FALSE(IstZahltext(QStringLiteral("2e")));
}

// ---- reading the table back -------------------------------------------------

using TabellenTest = ModellBeiStandardgroesse;

TEST_F(TabellenTest, TypedCoordinatesMoveThePoints) {
  Tabellenwerte w;
  w.ax = 1.5;
  w.bx = 3.62;
  w.ay = 6;
  w.by = -1;
  w.my = 0;
  TabellenwerteUebernehmen(modell, w);
  EXPECT_EQ(modell.Punkte[1].x, 331 + 75);
  EXPECT_EQ(modell.Punkte[1].y, 231);
  EXPECT_EQ(modell.Punkte[2].x, 512);
  EXPECT_EQ(modell.Punkte[2].y, 531);  // -1 is below the axis: held there, as a drag is
  EXPECT_EQ(modell.Punkte[3].y, 531);
  EXPECT_EQ(modell.Punkte[3].x, (406 + 512) / 2);
}

TEST_F(TabellenTest, RereadingTheDisplayedValuesMovesOnlyMx) {
  // The values the plot shows for the start position.
  Tabellenwerte w;
  w.ax = -3.64;
  w.ay = 6;
  w.bx = 3.62;
  w.by = 7.32;
  w.my = 3.68;
  TabellenwerteUebernehmen(modell, w);
  EXPECT_EQ(modell.Punkte[1].x, 149);
  EXPECT_EQ(modell.Punkte[1].y, 231);
  EXPECT_EQ(modell.Punkte[2].x, 512);
  EXPECT_EQ(modell.Punkte[2].y, 165);
  EXPECT_EQ(modell.Punkte[3].y, 347);
  EXPECT_EQ(modell.Punkte[3].x, 330);  // was 331
}

TEST_F(TabellenTest, HugeValuesStopAtTheRoundingLimit) {
  Tabellenwerte w;
  w.ax = 1e300;
  w.bx = -std::numeric_limits<double>::infinity();
  w.ay = std::numeric_limits<double>::infinity();
  w.by = -1e6;
  w.my = std::numeric_limits<double>::max();
  TabellenwerteUebernehmen(modell, w);
  EXPECT_EQ(modell.Punkte[1].x, 100000);
  EXPECT_EQ(modell.Punkte[2].x, -100000);
  EXPECT_EQ(modell.Punkte[1].y, -100000);
  EXPECT_EQ(modell.Punkte[2].y, 531);  // at the axis, not 100000 pixels below it
  EXPECT_EQ(modell.Punkte[3].y, -100000);
  EXPECT_EQ(modell.Punkte[3].x, 0);
}

TEST_F(TabellenTest, SumsUseExtendedPrecision) {
  // -1.97 is stored slightly above its decimal value: 50 * d lies just off
  // the half, which a product rounded to double would land on exactly (and
  // round to the even neighbour instead).
  Tabellenwerte w;
  w.ax = -1.97;  // 331 - 98.4999... = 232.5000...01
  w.ay = 1.97;   // 531 - 98.4999... = 432.5000...01 (below the axis a y is held there)
  TabellenwerteUebernehmen(modell, w);
  EXPECT_EQ(modell.Punkte[1].x, 233);
  EXPECT_EQ(modell.Punkte[1].y, 433);
}

// ---- clipboard text ---------------------------------------------------------

TEST(TabellentextTest, RowsWithTabsAndDecimalCommas) {
  // clang-format off
  const std::map<std::pair<int, int>, QString> zellen = {
      {{0, 0}, "Punkt"}, {{1, 0}, "x"},     {{2, 0}, "y"},
      {{0, 1}, "A"},     {{1, 1}, "-3,64"}, {{2, 1}, "1.5"},
      {{0, 2}, "B\tC"},  {{1, 2}, "1.5 "},  {{2, 2}, "a\nb"},
  };
  // clang-format on
  const auto zelle = [&](int spalte, int zeile) {
    const auto it = zellen.find({spalte, zeile});
    return it == zellen.end() ? QString() : it->second;
  };
  EXPECT_EQ(Tabellentext({0, 0, 2, 2}, zelle),
            QStringLiteral("Punkt\tx\ty\nA\t-3,64\t1,5\nB C\t1.5 \ta b\n"));
  EXPECT_EQ(Tabellentext({1, 1, 3, 1}, zelle), QStringLiteral("-3,64\t1,5\t\n"));
  EXPECT_EQ(Tabellentext({0, 0, -1, -1}, zelle), QString());
}

}  // namespace

namespace {

struct Zellfall {
  const char* text;  // UTF-8 as typed
  std::optional<double> wert;
};

TEST(ZellwertTest, NumbersAndFormulasWithoutXElseNothing) {
  const double pi = 3.141592653589793;
  // clang-format off
  const Zellfall faelle[] = {
      {"1,5", 1.5},        {"1.5", 1.5},          {"-2", -2.0},         {"", 0.0},
      {" 2e3", 2000.0},    {"\xCF\x80", pi},      {"PI", pi},           {"pi/2", pi / 2},
      {"2/3", 2.0 / 3.0},  {"WURZEL(2)", std::sqrt(2.0)}, {"\xE2\x88\x9A(2)", std::sqrt(2.0)},
      {"2\xCF\x80", 2 * pi}, {"3\xC2\xB2", 9.0},
      {"abc", std::nullopt}, {"X", std::nullopt}, {"2x", std::nullopt}, {"1/0", std::nullopt},
      {"LN(0)", std::nullopt}, {"2 3", std::nullopt}, {"(1", std::nullopt}, {"1,5 ", 1.5},
      {"EXP(1000)", std::nullopt},
  };
  // clang-format on
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    const auto wert = Zellwert(QString::fromUtf8(f.text));
    ASSERT_EQ(wert.has_value(), f.wert.has_value());
    if (wert) {
      EXPECT_NEAR(*wert, *f.wert, 1e-15);
    }
  }
}

TEST(ZellwertTest, ARefusedCellIsNamedAndTheOthersStillRead) {
  const std::map<std::pair<int, int>, QString> zellen = {
      {{1, 1}, QStringLiteral("1")},   {{2, 1}, QStringLiteral("abc")}, {{1, 2}, QStringLiteral("PI")},
      {{2, 2}, QStringLiteral("2/4")}, {{2, 3}, QStringLiteral("X")},
  };
  const Tabellenlesung l = TabellenwerteLesen([&](int s, int z) { return zellen.at({s, z}); });
  ASSERT_EQ(l.abgelehnt.size(), 2u);
  EXPECT_EQ(l.abgelehnt[0].spalte, 2);
  EXPECT_EQ(l.abgelehnt[0].zeile, 1);
  EXPECT_EQ(Ablehnungstext(l.abgelehnt[0]), QStringLiteral("Keine Zahl: abc"));
  EXPECT_EQ(Ablehnungstext(l.abgelehnt[1]), QStringLiteral("Keine Zahl: X"));
  EXPECT_EQ(l.werte.bx, 3.141592653589793);
  EXPECT_EQ(l.werte.by, 0.5);
}

}  // namespace
