// SPDX-License-Identifier: GPL-3.0-or-later
// The real window on screens of its own: at a scale of 2, in the
// presentation mode on a 2560 x 1440 screen under Openbox, its frame under
// Openbox (a drag on the corner scales the whole window, maximise and restore
// work, the construction stays), and opening on small and scaled screens.
// Positions come from the screenshots, not from what the window manager
// reports.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

#include "anzeige.h"
#include "e2e.h"

using namespace lumora::e2e;

namespace {

constexpr QRgb kSchwarz = qRgb(0, 0, 0);
constexpr QRgb kWeiss = qRgb(255, 255, 255);
constexpr QRgb kRot = qRgb(255, 0, 0);
constexpr QRgb kGrau = qRgb(0xF0, 0xF0, 0xF0);
// In the window at its defined size: the plot under the 27-pixel title bar,
// the axes on plot row 531 and column 381, A at (199, 231).
constexpr int kPlotOben = 27;
constexpr QPoint kA(199, 231);

// A logical rectangle at scale z, its edges rounded.
QRect Real(QRect r, qreal z) {
  const int links = qRound(r.left() * z);
  const int oben = qRound(r.top() * z);
  return {links, oben, qRound((r.left() + r.width()) * z) - links, qRound((r.top() + r.height()) * z) - oben};
}

std::string Aufbewahren(const QImage& bild, const char* name) {
  const QString pfad = QDir::temp().filePath(QStringLiteral("lumora-e2e-%1.png").arg(QLatin1String(name)));
  bild.save(pfad);
  return "picture kept in " + pfad.toStdString();
}

bool Xdotool(const QStringList& argumente) {
  return Befehl(QStringLiteral("xdotool"), argumente).has_value();
}

// Mouse on the whole screen (root coordinates).
bool Maus(const QStringList& argumente) { return Xdotool(argumente); }
bool Doppelklick(QPoint p) {
  return Maus({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())}) &&
         Maus({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
               QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
}
bool ZiehenAufDemSchirm(QPoint von, QPoint nach) {
  if (!Maus({QStringLiteral("mousemove"), QString::number(von.x()), QString::number(von.y())}) ||
      !Maus({QStringLiteral("mousedown"), QStringLiteral("1")}))
    return false;
  for (int i = 1; i <= 8; ++i) {
    const QPoint p = von + (nach - von) * i / 8;
    Maus({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
    Pause(30);
  }
  return Maus({QStringLiteral("mouseup"), QStringLiteral("1")});
}

bool Warten(const std::function<bool()>& bedingung, int wartezeitMs = 10000) {
  for (int t = 0; t < wartezeitMs; t += 100) {
    if (bedingung()) return true;
    Pause(100);
  }
  return bedingung();
}

// A red point marker: its centre and the pixels around it within `radius`
// are red, which no line of the construction gives.
bool RoteScheibe(const QImage& bild, QPoint mitte, int radius) {
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      const QPoint p = mitte + QPoint(dx, dy);
      if (!bild.rect().contains(p) || bild.pixel(p) != kRot) return false;
    }
  return true;
}

// Somewhere within `spiel` pixels of `mitte` (the rounding of a drag).
bool RoteScheibeNahe(const QImage& bild, QPoint mitte, int radius, int spiel) {
  for (int dy = -spiel; dy <= spiel; ++dy)
    for (int dx = -spiel; dx <= spiel; ++dx)
      if (RoteScheibe(bild, mitte + QPoint(dx, dy), radius)) return true;
  return false;
}

// An axis in the picture: the row (or column) with the most black pixels,
// from its first black pixel to its last (the arrow's tip). Markers and the
// curve cross the axes, so their black is not one run.
struct Achse {
  int stelle = -1;  // row or column
  int anfang = 0;
  int laenge = 0;
};

Achse AchseImBild(const QImage& bild, bool waagerecht) {
  Achse beste;
  int meiste = 0;
  const int aussen = waagerecht ? bild.height() : bild.width();
  const int innen = waagerecht ? bild.width() : bild.height();
  for (int a = 0; a < aussen; ++a) {
    int zahl = 0, erstes = -1, letztes = -1;
    for (int i = 0; i < innen; ++i) {
      if ((waagerecht ? bild.pixel(i, a) : bild.pixel(a, i)) != kSchwarz) continue;
      ++zahl;
      if (erstes < 0) erstes = i;
      letztes = i;
    }
    if (zahl > meiste) {
      meiste = zahl;
      beste = {a, erstes, letztes - erstes + 1};
    }
  }
  return beste;
}

// Black rows (or columns) across the axis, a tenth along it (no marker, no
// number there).
int Dicke(const QImage& bild, const Achse& achse, bool waagerecht) {
  const int stelle = achse.anfang + achse.laenge / 10;
  int dicke = 0;
  for (int a = achse.stelle; a < (waagerecht ? bild.height() : bild.width()); ++a) {
    if ((waagerecht ? bild.pixel(stelle, a) : bild.pixel(a, stelle)) != kSchwarz) break;
    ++dicke;
  }
  return dicke;
}

// The window's client area in a screenshot of the whole screen: its top left
// is where the grey title bar begins (the window manager's own bar is not
// that grey, the screen around is black).
std::optional<QPoint> Clientecke(const QImage& schirm) {
  for (int y = 0; y < schirm.height(); ++y) {
    int lauf = 0;
    for (int x = 0; x < schirm.width(); ++x) {
      lauf = schirm.pixel(x, y) == kGrau ? lauf + 1 : 0;
      if (lauf == 300) return QPoint(x - 299, y);
    }
  }
  return std::nullopt;
}

class EigenerBildschirm : public ::testing::Test {
 protected:
  void Oeffnen(QSize bildschirm, bool fenstermanager) {
    anzeige.emplace(bildschirm, fenstermanager);
    ASSERT_TRUE(anzeige->Fehler().isEmpty()) << anzeige->Fehler().toStdString();
  }
  void Starten(QSize client, const std::function<bool(const QImage&)>& bereit) {
    ASSERT_TRUE(programm.Starten());
    auto id = programm.Fenster();
    ASSERT_TRUE(id.has_value()) << "window not found; stderr: " << programm.Fehlerausgabe().toStdString();
    fenster = *id;
    bild = BildWenn(fenster, [&](const QImage& b) { return b.size() == client && bereit(b); });
    ASSERT_EQ(bild.size(), client) << Aufbewahren(bild, "start");
  }
  void TearDown() override { programm.Beenden(); }

  // Declared first, ended last: the program goes before its display.
  std::optional<EigeneAnzeige> anzeige;
  Programm programm;
  QString fenster;
  QImage bild;
};

// The presentation on a 2560 x 1440 screen: the whole layout at
// z = 1440 / 690, centred, grey bars left and right.
const qreal kPraesentationsfaktor = std::min(2560.0 / 1001, 1440.0 / 690);
const int kPraesentationLinks = (2560 - qRound(1001 * kPraesentationsfaktor)) / 2;
int InPraesentation(double logisch) { return kPraesentationLinks + qRound(logisch * kPraesentationsfaktor); }

// The enlarged start picture of the presentation on the whole screen: both
// axes long, with white plot on both sides at every tenth along them (a
// frame half painted over the old window shows black or the old picture
// there), the column's grey right of the plot, the plot's corners white.
bool PraesentationGezeigt(const QImage& b) {
  if (b.size() != QSize(2560, 1440)) return false;
  const Achse x = AchseImBild(b, true);
  const Achse y = AchseImBild(b, false);
  if (x.laenge < 1500 || y.laenge < 1000) return false;
  const int dx = Dicke(b, x, true);
  const int dy = Dicke(b, y, false);
  int frei = 0;
  for (int i = 1; i <= 9; ++i) {
    // A marker, tick or number may stand at a few of these places, never at most.
    frei += AchseMitWeissDaneben(b, true, x.stelle, dx, {x.anfang + x.laenge * i / 10 + 3});
    frei += AchseMitWeissDaneben(b, false, y.stelle, dy, {y.anfang + y.laenge * i / 10 + 3});
  }
  // Inside the focus frame, which lines the plot's edges.
  return frei >= 14 && b.pixel(InPraesentation(830), 40) == kGrau &&
         b.pixel(InPraesentation(830), 200) == kGrau && b.pixel(InPraesentation(10), 80) == kWeiss &&
         b.pixel(InPraesentation(10), 1425) == kWeiss && b.pixel(InPraesentation(800), 1425) == kWeiss;
}

// A push button's rectangle in a picture of the grey column: from outside
// the `erwartet` one (by `spiel` pixels), the first pixels that are not the
// column's grey, along its middle row and along a column just inside its
// left edge (clear of its caption).
QRect Knopfrechteck(const QImage& b, QRect erwartet, int spiel) {
  const auto grau = [&b](int x, int y) { return b.pixel(x, y) == kGrau; };
  const int mitte = erwartet.center().y();
  int links = erwartet.left() - spiel;
  while (links < erwartet.right() && grau(links, mitte)) ++links;
  int rechts = erwartet.right() + spiel;
  while (rechts > links && grau(rechts, mitte)) --rechts;
  const int spalte = links + 3;
  int oben = erwartet.top() - spiel;
  while (oben < erwartet.bottom() && grau(spalte, oben)) ++oben;
  int unten = erwartet.bottom() + spiel;
  while (unten > oben && grau(spalte, unten)) --unten;
  return {QPoint(links, oben), QPoint(rechts, unten)};
}

// The "Simulation" button at its defined place in the client at z = 1.
constexpr QRect kSimulation(860, 111, 105, 25);

TEST_F(EigenerBildschirm, AtScale2TheClientIs2002By1380WithTwoPixelLinesAndSharpTexts) {
  Oeffnen({2560, 1600}, false);
  Umgebungswert faktor("QT_SCALE_FACTOR", "2");
  Starten({2002, 1380}, [](const QImage& b) { return FensterGezeigt(b, 2); });
  EXPECT_EQ(Fenstergroesse(fenster), QSize(2002, 1380));
  // The x axis on logical row 531: device rows 1116 and 1117 of the client.
  const int zeile = 2 * (kPlotOben + 531);
  for (int x : {2 * 10, 2 * 60, 2 * 700, 2 * 791 + 1}) {
    EXPECT_EQ(bild.pixel(x, zeile), kSchwarz) << x;
    EXPECT_EQ(bild.pixel(x, zeile + 1), kSchwarz) << x;
    EXPECT_EQ(bild.pixel(x, zeile - 1), kWeiss) << x;
    EXPECT_EQ(bild.pixel(x, zeile + 2), kWeiss) << x;
  }
  // The y axis on logical column 381: device columns 762 and 763.
  for (int y : {2 * (kPlotOben + 300), 2 * (kPlotOben + 600)}) {
    EXPECT_EQ(bild.pixel(762, y), kSchwarz) << y;
    EXPECT_EQ(bild.pixel(763, y), kSchwarz) << y;
    EXPECT_EQ(bild.pixel(761, y), kWeiss) << y;
    EXPECT_EQ(bild.pixel(764, y), kWeiss) << y;
  }
  // A's marker around its doubled place; the grey bar and column around the plot.
  EXPECT_TRUE(RoteScheibe(bild, 2 * (kA + QPoint(0, kPlotOben)), 3)) << Aufbewahren(bild, "skala2");
  EXPECT_EQ(bild.pixel(10, 10), kGrau);
  EXPECT_EQ(bild.pixel(2 * 830, 2 * 30), kGrau);
  // Texts at device resolution: in the result lines many 2 x 2 blocks hold
  // more than one colour; a magnified picture of ratio 1 has none.
  int gemischt = 0;
  for (int y = 2 * kPlotOben; y < 2 * (kPlotOben + 80); y += 2)
    for (int x = 0; x < 480; x += 2) {
      const QRgb p = bild.pixel(x, y);
      gemischt += bild.pixel(x + 1, y) != p || bild.pixel(x, y + 1) != p || bild.pixel(x + 1, y + 1) != p;
    }
  EXPECT_GT(gemischt, 300) << Aufbewahren(bild, "skala2");
}

TEST_F(EigenerBildschirm, F11ShowsThePlotLargerOnA2560By1440ScreenAndEscBringsTheWindowBack) {
  Oeffnen({2560, 1440}, true);
  Starten({1001, 690}, [](const QImage& b) { return FensterGezeigt(b); });
  // A construction of the learner's own first.
  ASSERT_TRUE(Ziehen(fenster, kA + QPoint(0, kPlotOben), QPoint(249, 181 + kPlotOben)));
  Pause(300);
  ASSERT_TRUE(RoteScheibe(Bildschirmfoto(fenster), QPoint(249, 181 + kPlotOben), 1));

  ASSERT_TRUE(Taste(fenster, QStringLiteral("F11")));
  ASSERT_TRUE(Warten([&] { return Fenstergroesse(fenster) == QSize(2560, 1440); }));
  const qreal z = std::min(2560.0 / 1001, 1440.0 / 690);
  // Taken once the enlarged picture is there as a whole.
  QImage gross = BildWenn(fenster, PraesentationGezeigt);
  ASSERT_TRUE(PraesentationGezeigt(gross)) << Aufbewahren(gross, "praesentation");
  {
    // What the wait must not take: the new picture in the top left corner,
    // the old window in the middle, the rest still black.
    QImage halb(gross.size(), QImage::Format_RGB32);
    halb.fill(Qt::black);
    QPainter maler(&halb);
    maler.drawImage(QPoint(0, 0), gross.copy(0, 0, 1400, 800));
    maler.drawImage(QPoint((2560 - 1001) / 2, (1440 - 690) / 2), bild);
    maler.end();
    EXPECT_FALSE(PraesentationGezeigt(halb));
  }
  const int links = kPraesentationLinks;
  // The axes, found in the picture: z times as long, at least two pixels thick.
  const Achse xachse = AchseImBild(gross, true);
  const Achse yachse = AchseImBild(gross, false);
  EXPECT_NEAR(xachse.laenge, (807 - 10) * z, 4) << Aufbewahren(gross, "praesentation");
  EXPECT_NEAR(yachse.laenge, (642 - 20) * z, 4);
  EXPECT_GE(Dicke(gross, xachse, true), 2);
  EXPECT_GE(Dicke(gross, yachse, false), 2);
  // The construction is the learner's: A relative to the axes' crossing as
  // before, z times as far.
  const QPoint kreuz(yachse.stelle, xachse.stelle);
  const QPoint a = kreuz + QPoint(qRound((249 - 381) * z), qRound((181 - 531) * z));
  EXPECT_TRUE(RoteScheibeNahe(gross, a, 3, 2)) << Aufbewahren(gross, "praesentation");
  // The column grows with the plot: its grey from the plot's right edge, and
  // the "Simulation" button z times as large.
  EXPECT_EQ(gross.pixel(InPraesentation(826) + 2, qRound(31 * z)), kGrau);  // the column's top spacer
  EXPECT_EQ(gross.pixel(InPraesentation(826) - 8, 700), kWeiss);
  const QRect knopf = Knopfrechteck(
      gross, QRect(QPoint(InPraesentation(860), qRound(111 * z)), QSize(qRound(105 * z), qRound(25 * z))), 8);
  EXPECT_NEAR(knopf.width(), 105 * z, 3) << Aufbewahren(gross, "praesentation");
  EXPECT_NEAR(knopf.height(), 25 * z, 3);
  EXPECT_NEAR(knopf.left(), links + 860 * z, 3);

  // Wider than the layout's shape, the title bar reaches the screen's right
  // edge and shows the axes button beside the layout, its symbol z times as
  // large: a click takes the axes away and the next brings them back.
  int tinte = 0;
  for (int y = qRound(2 * z); y < qRound(26 * z); ++y)
    for (int x = InPraesentation(1001); x < InPraesentation(1025); ++x)
      tinte += qGray(gross.pixel(x, y)) < 100;
  EXPECT_GT(tinte, 100) << Aufbewahren(gross, "praesentation");
  const QPoint achsenknopf(InPraesentation(1013), qRound(14 * z));
  ASSERT_TRUE(Klicken(fenster, achsenknopf.x(), achsenknopf.y()));
  // Left: the black base F G, some 330 logical pixels.
  const auto ohneAchsen = [](const QImage& b) { return AchseImBild(b, true).laenge < 1000; };
  const QImage ohne = BildWenn(fenster, ohneAchsen);
  EXPECT_TRUE(ohneAchsen(ohne)) << Aufbewahren(ohne, "ohne-achsen");
  ASSERT_TRUE(Klicken(fenster, achsenknopf.x(), achsenknopf.y()));
  const QImage wieder = BildWenn(fenster, PraesentationGezeigt);
  EXPECT_TRUE(PraesentationGezeigt(wieder)) << Aufbewahren(wieder, "achsen-wieder");

  // A drag on the large picture moves A by the logical distance.
  const QPoint schritt(104, 52);
  ASSERT_TRUE(Ziehen(fenster, a, a + schritt, 10));
  Pause(300);
  ASSERT_TRUE(Taste(fenster, QStringLiteral("Escape")));
  ASSERT_TRUE(Warten([&] { return Fenstergroesse(fenster) == QSize(1001, 690); }));
  const QPoint neu = QPoint(249, 181 + kPlotOben) + QPoint(qRound(schritt.x() / z), qRound(schritt.y() / z));
  const QImage zurueck =
      BildWenn(fenster, [&](const QImage& b) { return FensterGezeigt(b) && RoteScheibeNahe(b, neu, 1, 1); });
  EXPECT_TRUE(RoteScheibeNahe(zurueck, neu, 1, 1)) << Aufbewahren(zurueck, "nach-praesentation");
}

// Where A's marker lies in a client of `groesse` that shows the layout at
// z = min(w / 1001, h / 690), centred, when A is at plot pixel `a`.
QPoint ImClient(QSize groesse, QPoint a) {
  const qreal z = std::min(groesse.width() / 1001.0, groesse.height() / 690.0);
  const QPoint ursprung((groesse.width() - qRound(1001 * z)) / 2, (groesse.height() - qRound(690 * z)) / 2);
  return ursprung + QPoint(qRound((a.x() + 0.5) * z), qRound((a.y() + kPlotOben + 0.5) * z));
}

TEST_F(EigenerBildschirm, TheFrameScalesTheWholeWindowAndMaximiseAndRestoreKeepTheConstruction) {
  Oeffnen({2560, 1600}, true);
  Starten({1001, 690}, [](const QImage& b) { return FensterGezeigt(b); });
  ASSERT_TRUE(Ziehen(fenster, kA + QPoint(0, kPlotOben), QPoint(249, 181 + kPlotOben)));
  Pause(300);
  const QRect knopf1 = Knopfrechteck(Bildschirmfoto(fenster), kSimulation, 4);
  ASSERT_LE((knopf1.size() - kSimulation.size()).width(), 1);

  // The frame around the client, from a picture of the whole screen.
  const QImage schirm = Bildschirmfoto(QStringLiteral("root"));
  const auto ecke = Clientecke(schirm);
  ASSERT_TRUE(ecke.has_value()) << Aufbewahren(schirm, "rahmen");
  // Openbox's handle with its corner grips lies under the client: drawn to
  // about 1,5 times the size.
  const QPoint griff = *ecke + QPoint(1001 - 6, 690 + 2);
  ASSERT_TRUE(ZiehenAufDemSchirm(griff, griff + QPoint(500, 345)));
  ASSERT_TRUE(Warten([&] { return Fenstergroesse(fenster).value_or(QSize()).width() > 1400; }));
  Pause(500);
  const QSize gross = Fenstergroesse(fenster).value_or(QSize());
  const qreal z = std::min(gross.width() / 1001.0, gross.height() / 690.0);
  EXPECT_NEAR(z, 1.5, 0.02);
  const QImage nachZug = BildWenn(fenster, [&](const QImage& b) {
    return b.size() == gross && RoteScheibeNahe(b, ImClient(gross, {249, 181}), 2, 2);
  });
  EXPECT_TRUE(RoteScheibeNahe(nachZug, ImClient(gross, {249, 181}), 2, 2))
      << "the construction stays: " << Aufbewahren(nachZug, "rahmen-zug");
  // The "Simulation" button z times as large, within 2 pixels.
  const QPoint ursprung((gross.width() - qRound(1001 * z)) / 2, (gross.height() - qRound(690 * z)) / 2);
  const QRect knopf = Knopfrechteck(nachZug, Real(kSimulation, z).translated(ursprung), 6);
  EXPECT_NEAR(knopf.width(), knopf1.width() * z, 2) << Aufbewahren(nachZug, "rahmen-zug");
  EXPECT_NEAR(knopf.height(), knopf1.height() * z, 2);
  EXPECT_NEAR(knopf.left(), ursprung.x() + kSimulation.left() * z, 2);
  EXPECT_NEAR(knopf.top(), ursprung.y() + kSimulation.top() * z, 2);

  // Maximise: a double click on Openbox's title bar above the client.
  const QImage vorher = Bildschirmfoto(QStringLiteral("root"));
  const auto ecke2 = Clientecke(vorher);
  ASSERT_TRUE(ecke2.has_value()) << Aufbewahren(vorher, "vor-maximieren");
  ASSERT_TRUE(Doppelklick(*ecke2 + QPoint(300, -10)));
  ASSERT_TRUE(Warten([&] { return Fenstergroesse(fenster).value_or(QSize()).width() == 2560; }))
      << Aufbewahren(Bildschirmfoto(QStringLiteral("root")), "maximieren");
  const QSize maximiert = Fenstergroesse(fenster).value_or(QSize());
  const QImage voll = BildWenn(fenster, [&](const QImage& b) {
    return b.size() == maximiert && RoteScheibeNahe(b, ImClient(maximiert, {249, 181}), 2, 2);
  });
  EXPECT_TRUE(RoteScheibeNahe(voll, ImClient(maximiert, {249, 181}), 2, 2)) << Aufbewahren(voll, "maximiert");

  // Restore through the title bar again, now at the top of the screen.
  const QImage oben = Bildschirmfoto(QStringLiteral("root"));
  const auto ecke3 = Clientecke(oben);
  ASSERT_TRUE(ecke3.has_value()) << Aufbewahren(oben, "maximiert");
  ASSERT_TRUE(Doppelklick(*ecke3 + QPoint(300, -10)));
  ASSERT_TRUE(Warten([&] { return Fenstergroesse(fenster) == gross; }));
  const QImage wieder = BildWenn(fenster, [&](const QImage& b) {
    return b.size() == gross && RoteScheibeNahe(b, ImClient(gross, {249, 181}), 2, 2);
  });
  EXPECT_TRUE(RoteScheibeNahe(wieder, ImClient(gross, {249, 181}), 2, 2))
      << Aufbewahren(wieder, "wiederhergestellt");
}

// On a screen too small for the window at z = 1 (in logical pixels) it opens
// smaller, as a whole on the screen: its frame's top and the client's bottom
// right corner inside.
struct KleinerSchirm {
  const char* name;
  QSize bildschirm;
  const char* faktor;
};

class Eroeffnung : public EigenerBildschirm, public ::testing::WithParamInterface<KleinerSchirm> {};

TEST_P(Eroeffnung, TheWholeWindowIsOnTheScreen) {
  const KleinerSchirm& s = GetParam();
  Oeffnen(s.bildschirm, true);
  Umgebungswert faktor("QT_SCALE_FACTOR", s.faktor);
  ASSERT_TRUE(programm.Starten());
  auto id = programm.Fenster();
  ASSERT_TRUE(id.has_value()) << "window not found; stderr: " << programm.Fehlerausgabe().toStdString();
  fenster = *id;
  Pause(3500);  // the window is checked again once framed and placed
  const QSize client = Fenstergroesse(fenster).value_or(QSize());
  const qreal verhaeltnis = QByteArray(s.faktor).toDouble();
  EXPECT_LT(client.width(), qRound(1001 * verhaeltnis)) << s.name;
  const QImage schirm = Bildschirmfoto(QStringLiteral("root"));
  const auto ecke = Clientecke(schirm);
  ASSERT_TRUE(ecke.has_value()) << Aufbewahren(schirm, s.name);
  EXPECT_GE(ecke->y(), 10) << "the title bar above the client is on the screen: "
                           << Aufbewahren(schirm, s.name);
  EXPECT_GE(ecke->x(), 0);
  EXPECT_LE(ecke->x() + client.width(), s.bildschirm.width()) << Aufbewahren(schirm, s.name);
  EXPECT_LE(ecke->y() + client.height(), s.bildschirm.height()) << Aufbewahren(schirm, s.name);
  // The whole layout is shown: the title bar's grey up to the right edge,
  // the plot's white down to the bottom.
  const QImage bild = Bildschirmfoto(fenster);
  EXPECT_EQ(bild.pixel(client.width() - 3, 3), kGrau) << Aufbewahren(bild, s.name);
  EXPECT_EQ(bild.pixel(client.width() / 2, client.height() - 3), kWeiss) << Aufbewahren(bild, s.name);
}

INSTANTIATE_TEST_SUITE_P(KleineUndSkalierteSchirme, Eroeffnung,
                         ::testing::Values(KleinerSchirm{"1366x768-1.25", {1366, 768}, "1.25"},
                                           KleinerSchirm{"1920x1080-2", {1920, 1080}, "2"}),
                         [](const auto& info) {
                           return info.index == 0 ? std::string("Laptop1366")
                                                  : std::string("Hochaufloesend1920");
                         });

}  // namespace
