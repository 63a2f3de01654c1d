// SPDX-License-Identifier: GPL-3.0-or-later
// The "Konvergenz" window on the real main window, driven by real Qt events:
// opening it by Ctrl+K, the panel's button and the context menu, following a
// typed f and a new n while the table is computed beside the GUI thread, the
// copy as TSV, the exports, Esc and Tab, and what a screen reader is told.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/befehle.h"
#include "app/funktionsansicht.h"
#include "app/konvergenzfenster.h"
#include "app/tfinter.h"
#include "formula/formula.h"
#include "model/farben.h"
#include "model/funktionsansicht.h"
#include "model/model.h"
#include "numerik/stuetzwert.h"
#include "tests/app/fensterprobe.h"
#include "toolkit/stringgrid.h"

namespace m = lumora::model;
using lumora::app::Fensterprobe;
using lumora::app::Konvergenzfenster;
using lumora::app::TFInter;

namespace {

constexpr double kPi = std::numbers::pi;

// A formula whose table takes a good tenth of a second: each evaluation just
// within the work bound of one evaluation.
QString TeureFormel() {
  QStringList glieder;
  for (int i = 0; i < 26; ++i) glieder << QStringLiteral("EULERPHI(9973+0*X)");
  return glieder.join(QLatin1Char('+'));
}

class Konvergenzlabor : public Fensterprobe {
 protected:
  void SetUp() override {
    Fensterprobe::SetUp();
    if (HasFatalFailure()) return;
    f->Befehlsteil().FehlerZeigen = [this](const QString&, const QString& meldung) {
      meldungen.append(meldung);
    };
  }

  void Funktionen(const QString& formel, double a, double b, int n) {
    f->Funktionsteil().Setzen({formel, a, b, n});
    QCoreApplication::processEvents();
  }

  Konvergenzfenster* Oeffnen() {
    QTest::keyClick(f.get(), Qt::Key_K, Qt::ControlModifier);
    QCoreApplication::processEvents();
    return f->Befehlsteil().Konvergenz();
  }

  // Until the window shows the table of what the view shows now, and what the
  // case waits for holds (an edit reaches the window after the view's pause).
  template <typename Bedingung>
  static bool Abwarten(Konvergenzfenster* k, Bedingung bedingung) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 10000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      if (!k->Rechnet() && k->Stand() && bedingung()) return true;
    }
    return false;
  }
  static bool Abwarten(Konvergenzfenster* k) {
    return Abwarten(k, [] { return true; });
  }
  static QString Kopf(Konvergenzfenster* k) {
    return k->findChild<QLabel*>(QStringLiteral("Konvergenzkopf"))->text();
  }

  static QString Zelle(Konvergenzfenster* k, int spalte, int zeile) {
    return k->Tabelle()->Zelle(spalte, zeile);
  }

  QStringList meldungen;
};

TEST_F(Konvergenzlabor, OpensByKeyButtonAndMenuBesideTheWindow) {
  Funktionen(QStringLiteral("SIN(X)"), 0, kPi, 4);
  Konvergenzfenster* k = Oeffnen();
  ASSERT_NE(k, nullptr);
  EXPECT_TRUE(k->isVisible());
  EXPECT_EQ(k->windowTitle(), QStringLiteral("Konvergenz"));
  EXPECT_TRUE(k->isWindow());
  EXPECT_EQ(k->windowModality(), Qt::NonModal);
  ASSERT_TRUE(Abwarten(k));

  // Esc closes it; the panel's button opens the same window again.
  QTest::keyClick(k, Qt::Key_Escape);
  EXPECT_FALSE(k->isVisible());
  QPushButton* knopf = f->Funktionsteil().Konvergenzknopf();
  ASSERT_TRUE(knopf->isVisible());
  EXPECT_EQ(knopf->text(), QStringLiteral("Konvergenz …"));
  QTest::mouseClick(knopf, Qt::LeftButton);
  EXPECT_TRUE(k->isVisible());
  EXPECT_EQ(f->Befehlsteil().Konvergenz(), k);

  // The plot's context menu holds the command with its key.
  QAction* aktion = f->Befehlsteil().Aktion(lumora::app::Befehl::Konvergenz);
  EXPECT_TRUE(f->Befehlsteil().Kontextmenue()->actions().contains(aktion));
  EXPECT_EQ(aktion->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
}

TEST_F(Konvergenzlabor, TableOfSinusWithTheCurrentRowAndTheLinesBelow) {
  Funktionen(QStringLiteral("SIN(X)"), 0, kPi, 4);
  Konvergenzfenster* k = Oeffnen();
  ASSERT_TRUE(Abwarten(k));
  const QStringList koepfe{QStringLiteral("n"),           QStringLiteral("Fassregel"),
                           QStringLiteral("Fehler"),      QStringLiteral("Verhältnis"),
                           QStringLiteral("Trapezregel"), QStringLiteral("Fehler"),
                           QStringLiteral("Verhältnis"),  QStringLiteral("Mittelpunktregel"),
                           QStringLiteral("Fehler"),      QStringLiteral("Verhältnis")};
  for (int s = 0; s < koepfe.size(); ++s) EXPECT_EQ(Zelle(k, s, 0), koepfe[s]);
  ASSERT_EQ(k->Tabelle()->Zeilenzahl(), 12);
  // n = 4, the view's n, in the third row: highlighted.
  EXPECT_EQ(Zelle(k, 0, 3), QStringLiteral("4"));
  EXPECT_EQ(Zelle(k, 1, 3), QStringLiteral("2,000269169948"));
  EXPECT_EQ(Zelle(k, 2, 3), QStringLiteral("0,00026917"));
  EXPECT_EQ(Zelle(k, 3, 3), QStringLiteral("16,94"));
  EXPECT_TRUE(k->Tabelle()->item(2, 1)->font().bold());
  EXPECT_FALSE(k->Tabelle()->item(1, 1)->font().bold());
  // The first row has no ratio; small errors in mantissa and power of ten.
  EXPECT_EQ(Zelle(k, 3, 1), QString());
  EXPECT_EQ(Zelle(k, 2, 11), QStringLiteral("6,17284·10^-14"));
  EXPECT_EQ(k->findChild<QLabel*>(QStringLiteral("Konvergenzintegral"))->text(),
            QStringLiteral("Integral = 2"));
  EXPECT_EQ(k->findChild<QLabel*>(QStringLiteral("Richardson"))->text(),
            QStringLiteral("Richardson-Schätzung (n = 4) = 0,00026942, wahrer Fehler = 0,00026917"));
  // The screen reader: cells named by column and n, the plot by its orders.
  EXPECT_EQ(k->Tabelle()->item(2, 2)->data(Qt::AccessibleTextRole).toString(),
            QStringLiteral("Fehler Fassregel, n = 4"));
  const QString beschreibung = k->Bild()->accessibleDescription();
  EXPECT_TRUE(beschreibung.contains(QStringLiteral("Fassregel Ordnung ≈ 4,0"))) << beschreibung.toStdString();
  EXPECT_TRUE(beschreibung.contains(QStringLiteral("Trapezregel Ordnung ≈ 2,0")));
  EXPECT_TRUE(beschreibung.contains(QStringLiteral("Mittelpunktregel Ordnung ≈ 2,0")));
  EXPECT_TRUE(beschreibung.contains(QStringLiteral("Richardson-Schätzung (n = 4) = 0,00026942")));
}

TEST_F(Konvergenzlabor, FollowsATypedFormulaAndANewN) {
  Funktionen(QStringLiteral("SIN(X)"), 0, 1, 4);
  Konvergenzfenster* k = Oeffnen();
  ASSERT_TRUE(Abwarten(k));
  f->activateWindow();
  f->E1->setFocus();
  QTest::keyClick(f->E1, Qt::Key_A, Qt::ControlModifier);
  // Each key press a new f; only the last one's table is shown.
  QTest::keyClicks(f->E1, QStringLiteral("x^4"));
  ASSERT_TRUE(Abwarten(k, [k] { return k->Stand()->auftrag.formel == "X^4"; }));
  ASSERT_TRUE(k->Stand()->tabelle.has_value());
  // 1/(120 n^4) for the barrel rule on [0; 1].
  EXPECT_EQ(Zelle(k, 2, 1), QStringLiteral("0,00833333"));
  EXPECT_EQ(Zelle(k, 3, 2), QStringLiteral("16"));
  EXPECT_TRUE(k->findChild<QLabel*>(QStringLiteral("Konvergenzkopf"))
                  ->text()
                  .startsWith(QStringLiteral("f(X) = X^4")));

  // n = 3 is no power of two: its own row between 2 and 4.
  f->Funktionsteil().Teilintervallfeld()->SetzeWert(3);
  ASSERT_TRUE(Abwarten(k, [k] { return k->Tabelle()->Zeilenzahl() == 13; }));
  EXPECT_EQ(Zelle(k, 0, 3), QStringLiteral("3"));
  EXPECT_TRUE(k->Tabelle()->item(2, 0)->font().bold());
  EXPECT_EQ(Zelle(k, 3, 3), QString());
  EXPECT_TRUE(k->findChild<QLabel*>(QStringLiteral("Richardson"))
                  ->text()
                  .startsWith(QStringLiteral("Richardson-Schätzung (n = 3) = ")));

  // A formula the strict reading refuses: its reason, no table.
  QTest::keyClicks(f->E1, QStringLiteral("+"));
  ASSERT_TRUE(Abwarten(k, [k] { return Kopf(k).startsWith(QStringLiteral("Formel fehlerhaft: ")); }))
      << Kopf(k).toStdString();
  EXPECT_FALSE(k->Stand()->tabelle.has_value());
  EXPECT_FALSE(k->findChild<QPushButton*>(QStringLiteral("TabelleKopieren"))->isEnabled());
}

// A newer edit calls off the table still being computed: the window shows
// the newest table, never the older one, and says so once.
TEST_F(Konvergenzlabor, ANewerEditSupersedesTheTableInHand) {
  Funktionen(QStringLiteral("SIN(X)"), 0, 1, 4);
  Konvergenzfenster* k = Oeffnen();
  ASSERT_TRUE(Abwarten(k));
  std::vector<std::string> gezeigt;
  QObject::connect(k, &Konvergenzfenster::Berechnet, k,
                   [&] { gezeigt.push_back(k->Stand()->auftrag.formel); });

  Funktionen(TeureFormel(), 0, 1, 4);
  QElapsedTimer uhr;
  uhr.start();
  while (!k->Rechnet() && uhr.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  ASSERT_TRUE(k->Rechnet());
  Funktionen(QStringLiteral("X^2"), 0, 1, 4);
  ASSERT_TRUE(Abwarten(k, [k] { return k->Stand()->auftrag.formel == "X^2"; }));
  EXPECT_EQ(gezeigt, std::vector<std::string>{"X^2"});
  ASSERT_TRUE(k->Stand()->tabelle.has_value());
  EXPECT_TRUE(Kopf(k).startsWith(QStringLiteral("f(X) = X^2"))) << Kopf(k).toStdString();
  // The barrel rule is exact for a parabola.
  EXPECT_EQ(*k->Stand()->tabelle->integral.wert, 1.0 / 3.0);
}

TEST_F(Konvergenzlabor, CopyGivesTheTableAsTsvWithDecimalCommas) {
  Funktionen(QStringLiteral("SIN(X)"), 0, kPi, 4);
  Konvergenzfenster* k = Oeffnen();
  ASSERT_TRUE(Abwarten(k));
  QApplication::clipboard()->clear();
  QTest::mouseClick(k->findChild<QPushButton*>(QStringLiteral("TabelleKopieren")), Qt::LeftButton);
  const QStringList zeilen = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(zeilen.size(), 1 + 11 + 2);
  EXPECT_EQ(zeilen[0], QStringLiteral("n\tFassregel\tFehler\tVerhältnis\tTrapezregel\tFehler\tVerhältnis\t"
                                      "Mittelpunktregel\tFehler\tVerhältnis"));
  for (int z = 1; z <= 11; ++z) {
    QStringList zellen;
    for (int s = 0; s < 10; ++s) zellen.append(Zelle(k, s, z));
    EXPECT_EQ(zeilen[z], zellen.join(u'\t'));
    EXPECT_FALSE(zeilen[z].contains(u'.')) << zeilen[z].toStdString();
  }
  EXPECT_EQ(zeilen[12], QStringLiteral("Integral = 2"));
  EXPECT_TRUE(zeilen[13].startsWith(QStringLiteral("Richardson-Schätzung (n = 4) = 0,00026942")));
}

TEST_F(Konvergenzlabor, ExportsThePlotAsPngSvgAndPdf) {
  Funktionen(QStringLiteral("SIN(X)"), 0, kPi, 4);
  Konvergenzfenster* k = Oeffnen();
  ASSERT_TRUE(Abwarten(k));
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());

  ASSERT_TRUE(k->BildExportieren(ordner.filePath(QStringLiteral("k.png"))));
  const QImage bild(ordner.filePath(QStringLiteral("k.png")));
  ASSERT_EQ(bild.size(), Konvergenzfenster::Bildgroesse());
  // The barrel rule's curve in the parabola pieces' green, the others in theirs.
  std::set<QRgb> farben;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) farben.insert(bild.pixel(x, y) | 0xFF000000u);
  for (QRgb farbe : {m::farben::Gruen, m::farben::Orange, m::farben::Violett})
    EXPECT_TRUE(farben.count(farbe)) << std::hex << farbe;

  ASSERT_TRUE(k->BildExportieren(ordner.filePath(QStringLiteral("k.svg"))));
  QFile svg(ordner.filePath(QStringLiteral("k.svg")));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  const QByteArray text = svg.readAll();
  EXPECT_TRUE(text.contains("<svg"));
  EXPECT_TRUE(text.contains("Ordnung")) << "texts stay text";

  ASSERT_TRUE(k->BildExportieren(ordner.filePath(QStringLiteral("k.pdf"))));
  QFile pdf(ordner.filePath(QStringLiteral("k.pdf")));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));

  // A refused name is said and writes nothing.
  EXPECT_FALSE(k->BildExportieren(ordner.filePath(QStringLiteral("k.jpg"))));
  ASSERT_EQ(meldungen.size(), 1);
  EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Bild „")));
  EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("k.jpg"))));
}

TEST_F(Konvergenzlabor, TabReachesEveryControl) {
  Funktionen(QStringLiteral("SIN(X)"), 0, kPi, 4);
  Konvergenzfenster* k = Oeffnen();
  ASSERT_TRUE(Abwarten(k));
  k->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(k));
  k->Tabelle()->setFocus();
  std::set<QWidget*> erreicht;
  for (int i = 0; i < 12; ++i) {
    erreicht.insert(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  const QStringList namen{QStringLiteral("Konvergenztabelle"), QStringLiteral("Konvergenzintegral"),
                          QStringLiteral("Richardson"),        QStringLiteral("Konvergenzbild"),
                          QStringLiteral("TabelleKopieren"),   QStringLiteral("KonvergenzExportieren"),
                          QStringLiteral("KonvergenzDrucken"), QStringLiteral("KonvergenzSchliessen")};
  for (const QString& name : namen) {
    auto* w = k->findChild<QWidget*>(name);
    ASSERT_NE(w, nullptr) << name.toStdString();
    EXPECT_TRUE(erreicht.count(w)) << name.toStdString();
  }
}

TEST_F(Konvergenzlabor, TheParabolaViewHasNoTable) {
  Konvergenzfenster* k = Oeffnen();
  ASSERT_NE(k, nullptr);
  QCoreApplication::processEvents();
  EXPECT_FALSE(k->Stand().has_value());
  EXPECT_TRUE(k->findChild<QLabel*>(QStringLiteral("Konvergenzkopf"))
                  ->text()
                  .contains(QStringLiteral("Fassregel an Funktionen")));
  EXPECT_FALSE(k->findChild<QPushButton*>(QStringLiteral("KonvergenzExportieren"))->isEnabled());
  EXPECT_FALSE(f->Funktionsteil().Konvergenzknopf()->isVisible());
}

}  // namespace

namespace {

// The integral is computed once per f, a and b: a kept one is taken as it
// is (here a made-up 3 shows that it was), a new b computes it anew.
TEST(Konvergenzberechnung, IntegralOncePerFunctionAndInterval) {
  const lumora::app::Integralvorrat vorrat{"SIN(X)", 0, 1, lumora::numerik::Ergebnis::Wert(3)};
  const lumora::app::Konvergenzstand gleich = lumora::app::Konvergenzberechnen({"sin(x)", 0, 1, 4}, vorrat);
  ASSERT_TRUE(gleich.tabelle.has_value());
  EXPECT_EQ(gleich.tabelle->integral.wert, 3.0);
  const lumora::app::Konvergenzstand neu = lumora::app::Konvergenzberechnen({"sin(x)", 0, 2, 4}, vorrat);
  ASSERT_TRUE(neu.tabelle.has_value());
  EXPECT_NEAR(*neu.tabelle->integral.wert, 1 - std::cos(2.0), 1e-12);
  ASSERT_TRUE(neu.vorrat.has_value());
  EXPECT_EQ(neu.vorrat->b, 2.0);
  const lumora::app::Konvergenzstand falsch = lumora::app::Konvergenzberechnen({"sin(", 0, 2, 4}, vorrat);
  EXPECT_FALSE(falsch.tabelle.has_value());
  EXPECT_FALSE(falsch.grund.isEmpty());
}

// A computation called off stops at its next evaluation, before it starts
// as well as in the middle of a costly table; one not called off ends.
TEST(Konvergenzberechnung, ACalledOffComputationStops) {
  std::atomic<bool> abbruch{true};
  const lumora::app::Konvergenzauftrag sinus{"SIN(X)", 0, 1, 4};
  EXPECT_THROW(lumora::app::Konvergenzberechnen(sinus, std::nullopt, &abbruch), lumora::numerik::Abgebrochen);
  abbruch = false;
  EXPECT_TRUE(lumora::app::Konvergenzberechnen(sinus, std::nullopt, &abbruch).tabelle.has_value());

  std::thread abbrechen([&abbruch] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    abbruch = true;
  });
  EXPECT_THROW(
      lumora::app::Konvergenzberechnen({TeureFormel().toStdString(), 0, 1, 4}, std::nullopt, &abbruch),
      lumora::numerik::Abgebrochen);
  abbrechen.join();
}

}  // namespace
