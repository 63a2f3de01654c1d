// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands on the real window: the state a file holds and how
// opening places it, save and open round trips, malformed files, undo and
// redo of every kind of step, the context menu and the shortcuts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>

#include <sys/stat.h>
#include <memory>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/befehle.h"
#include "app/funktionsansicht.h"
#include "app/tfinter.h"
#include "app/zustand.h"
#include "datei/konstruktion.h"
#include "model/funktionsansicht.h"
#include "model/model.h"
#include "tests/app/fensterprobe.h"
#include "toolkit/massstab.h"

namespace lumora::app {
// States print by their points and, in the function view, f, a, b and n.
[[maybe_unused]] static void PrintTo(const Zustand& z, std::ostream* aus) {
  for (const auto& p : z.punkte) *aus << '(' << p.x << ", " << p.y << ") ";
  const datei::Konstruktion& k = z.konstruktion;
  if (!k.funktion.isEmpty())
    *aus << k.funktion.toStdString() << " [" << k.A.x << "; " << k.B.x << "] n = " << k.teilintervalle;
}
}  // namespace lumora::app

namespace m = lumora::model;
namespace d = lumora::datei;
using lumora::app::Befehl;
using lumora::app::Befehle;
using lumora::app::Dateiwahl;
using lumora::app::Fensterprobe;
using lumora::app::TFInter;
using lumora::app::Zustand;
using lumora::app::ZustandLesen;

namespace {

struct Punkt {
  int x, y;
  bool operator==(const Punkt&) const = default;
};
[[maybe_unused]] void PrintTo(const Punkt& p, std::ostream* aus) { *aus << '(' << p.x << ", " << p.y << ')'; }

// The window at its defined size, shown and active (S(200) = 331, axis row
// 531, Versatz 50), with the file dialogs and message boxes replaced: a test
// says which path a dialog returns and reads the messages.
class Befehlsfenster : public Fensterprobe {
 public:  // the step cases below drive the window through these
  void SetUp() override {
    Fensterprobe::SetUp();
    if (HasFatalFailure()) return;
    b().FehlerZeigen = [this](const QString& titel, const QString& text) {
      meldungen.emplace_back(titel, text);
    };
    b().DateiWaehlen = [this](Dateiwahl wahl) {
      gefragt.push_back(wahl);
      return naechsterPfad;
    };
    b().Rueckgaengigverlauf().Neubeginn();
    ASSERT_TRUE(ordner.isValid());
  }

  Befehle& b() const { return f->Befehlsteil(); }
  QUndoStack& Stapel() const { return b().Rueckgaengigverlauf().Stapel(); }
  Zustand Jetzt() const { return ZustandLesen(*f); }
  QImage Bild() const { return f->Puffer()->Bild().copy(); }
  QString Pfad(const QString& name) const { return ordner.filePath(name); }

  QString Schreiben(const QString& name, const QByteArray& inhalt) const {
    QFile datei(Pfad(name));
    EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
    return datei.fileName();
  }
  static QByteArray Lesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
  }
  QString Speichern(const d::Konstruktion& k, const QString& name) const {
    QString pfad = Pfad(name);
    EXPECT_EQ(d::KonstruktionSpeichern(k, pfad), std::nullopt);
    return pfad;
  }

  // Mouse on the paint box, in its pixels.
  void Druecken(int x, int y, Qt::MouseButton knopf = Qt::LeftButton) {
    QTest::mousePress(f->PaintBox1, knopf, {}, QPoint(x, y));
  }
  void Bewegen(int x, int y) { QTest::mouseMove(f->PaintBox1, QPoint(x, y)); }
  void Loslassen(int x, int y, Qt::MouseButton knopf = Qt::LeftButton) {
    QTest::mouseRelease(f->PaintBox1, knopf, {}, QPoint(x, y));
  }
  void Klicken(QAbstractButton* knopf) { QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(5, 8)); }
  void Taste(QWidget* w, Qt::Key taste, Qt::KeyboardModifiers umschalt = Qt::NoModifier) {
    QTest::keyClick(w, taste, umschalt);
  }

  // A stored point of the window's model.
  Punkt Modell(int slot) const {
    const auto& p = f->Modell().Punkte[static_cast<std::size_t>(slot)];
    return {p.x, p.y};
  }

  QTemporaryDir ordner;
  std::vector<std::pair<QString, QString>> meldungen;
  std::vector<Dateiwahl> gefragt;
  QString naechsterPfad;
};

// ---- the state and a construction file ---------------------------------------------

using Zustandsabbild = Befehlsfenster;

TEST_F(Zustandsabbild, StartStateIsWhatAFileWithoutOptionalKeysMeans) {
  const Zustand z = Jetzt();
  EXPECT_EQ(z.konstruktion, d::Konstruktion{});
  // A (149, 231), B (512, 165), M (331, 347) from the origin (331, 531).
  EXPECT_EQ(z.punkte[0], (lumora::app::Ursprungsabstand{-182, -300}));
  EXPECT_EQ(z.punkte[1], (lumora::app::Ursprungsabstand{181, -366}));
  EXPECT_EQ(z.punkte[2], (lumora::app::Ursprungsabstand{0, -184}));
}

TEST_F(Zustandsabbild, OpeningPlacesThePointsAsTheTableWould) {
  // The example of the file format: C's x is not read, M.x is the middle.
  d::Konstruktion k;
  k.A = {-2, 5};
  k.B = {3, 6};
  k.C = {123, 2};
  ASSERT_TRUE(b().KonstruktionOeffnen(Speichern(k, QStringLiteral("beispiel.fassregel"))));
  EXPECT_EQ(Modell(1), (Punkt{231, 281}));
  EXPECT_EQ(Modell(2), (Punkt{481, 231}));
  EXPECT_EQ(Modell(3), (Punkt{356, 431}));

  // Halves round to even from S(200) + 50 x, as typed; the pixel clamp of
  // +-100000. Each row against the same text typed into the
  // table cells.
  struct Fall {
    d::Koordinaten a, b, c;
  };
  const std::vector<Fall> faelle = {
      {{0.01, 0.01}, {-0.01, 0.03}, {50, -0.05}},
      {{0.03, -1}, {2.5, 0}, {0, -2.01}},
      {{3000, 0}, {-3000, 7}, {0, 1e6}},
      {{-3.64, 6}, {3.62, 7.32}, {-1, 3.68}},
  };
  for (const Fall& fall : faelle) {
    k.A = fall.a;
    k.B = fall.b;
    k.C = fall.c;
    ASSERT_TRUE(b().KonstruktionOeffnen(Speichern(k, QStringLiteral("fall.fassregel"))));
    const std::vector<Punkt> geoeffnet = {Modell(1), Modell(2), Modell(3)};
    const auto text = [](double v) { return QString::number(v, 'g', 17).replace(u'.', u','); };
    f->SG1->SetzeZelle(1, 1, text(fall.a.x));
    f->SG1->SetzeZelle(2, 1, text(fall.a.y));
    f->SG1->SetzeZelle(1, 2, text(fall.b.x));
    f->SG1->SetzeZelle(2, 2, text(fall.b.y));
    f->SG1->SetzeZelle(2, 3, text(fall.c.y));
    f->B3Click();
    // The table holds a point below the x axis at the axis, as a drag does.
    std::vector<Punkt> erwartet = geoeffnet;
    for (Punkt& p : erwartet) p.y = std::min(p.y, 531);
    EXPECT_EQ(erwartet, (std::vector<Punkt>{Modell(1), Modell(2), Modell(3)})) << fall.a.x << ' ' << fall.b.x;
  }
  EXPECT_EQ(Modell(1), (Punkt{149, 231}));
  EXPECT_EQ(Modell(3), (Punkt{330, 347}));  // M.x is the middle, as after a table entry
  EXPECT_TRUE(meldungen.empty());
}

// A cell that is no value is refused: it shows its old value again with a
// red frame and the tooltip "Keine Zahl: ...", and nothing moves; a formula
// without X is a value, and a y below the x axis is held at the axis.
TEST_F(Zustandsabbild, TheValueTableRefusesWhatIsNoNumber) {
  Klicken(f->CB7);
  ASSERT_TRUE(f->SG1->isVisible());
  const std::vector<Punkt> vorher = {Modell(1), Modell(2), Modell(3)};
  const QString altesAy = f->SG1->Zelle(2, 1);
  const auto rahmen = [&](int spalte, int zeile) {
    const QRect r = f->SG1->visualRect(f->SG1->model()->index(zeile - 1, spalte));
    return f->SG1->viewport()->grab().toImage().pixel(r.left(), r.center().y());
  };
  const auto tipp = [&](int spalte, int zeile) { return f->SG1->item(zeile - 1, spalte)->toolTip(); };
  const int schritte = Stapel().count();

  for (const char* text : {"abc", "2X", "1/0", "(1"}) {
    SCOPED_TRACE(text);
    f->SG1->SetzeZelle(2, 1, QString::fromUtf8(text));
    f->B3Click();
    EXPECT_EQ((std::vector<Punkt>{Modell(1), Modell(2), Modell(3)}), vorher);
    EXPECT_EQ(f->SG1->Zelle(2, 1), altesAy);
    EXPECT_EQ(tipp(2, 1), QStringLiteral("Keine Zahl: ") + QString::fromUtf8(text));
    EXPECT_EQ(rahmen(2, 1), qRgb(255, 0, 0));
    EXPECT_EQ(rahmen(1, 1), qRgb(255, 255, 255));
  }
  EXPECT_EQ(Stapel().count(), schritte);

  // π in B's x moves B; the mark goes.
  f->SG1->SetzeZelle(1, 2, QString::fromUtf8("\xCF\x80"));
  f->B3Click();
  EXPECT_EQ(Modell(2).x, 331 + 157);
  EXPECT_EQ(f->SG1->Zelle(1, 2), QStringLiteral("3,14"));
  EXPECT_EQ(tipp(2, 1), QString());
  EXPECT_EQ(rahmen(2, 1), qRgb(255, 255, 255));

  // -2 for C's y: held at the x axis, as a drag would hold it.
  f->SG1->SetzeZelle(2, 3, QStringLiteral("-2"));
  f->B3Click();
  EXPECT_EQ(Modell(3).y, 531);
  EXPECT_EQ(f->SG1->Zelle(2, 3), QStringLiteral("0"));
  f->SG1->SetzeZelle(2, 1, QStringLiteral("WURZEL(2)"));
  f->B3Click();
  EXPECT_EQ(Modell(1).y, 531 - 71);
}

TEST_F(Zustandsabbild, CsXOnlyChoosesThePixelNextToTheMiddle) {
  // A (149) and B (512) have their middle between 330 and 331: the table
  // puts M at 330, the reset at 331 (C.x 0). C.x keeps that one pixel only.
  struct Fall {
    double cx;
    int mx;
  };
  for (const Fall fall :
       {Fall{0, 331}, Fall{-0.02, 330}, Fall{0.02, 330}, Fall{-0.04, 330}, Fall{0.01, 330}}) {
    d::Konstruktion k;
    k.C.x = fall.cx;
    ASSERT_TRUE(b().KonstruktionOeffnen(Speichern(k, QStringLiteral("c.fassregel"))));
    EXPECT_EQ(Modell(3).x, fall.mx) << fall.cx;
  }
}

TEST_F(Zustandsabbild, OpeningSetsEveryControlTheFileNames) {
  d::Konstruktion k;
  k.achsenbeschriftung = false;
  k.ergebnisse = false;
  k.koordinatensystem = false;
  k.tabelle = true;
  k.bewegter_punkt = d::BewegterPunkt::C;
  k.C.x = -0.02;  // M in the middle, where the file puts it
  k.verzoegerung = 7;
  k.schrittweite = 3;
  ASSERT_TRUE(b().KonstruktionOeffnen(Speichern(k, QStringLiteral("k.fassregel"))));
  EXPECT_FALSE(f->CB1->isChecked());
  EXPECT_FALSE(f->CB2->isChecked());
  EXPECT_FALSE(f->Modell().Koordinatensystem);
  EXPECT_TRUE(f->CB7->isChecked());
  EXPECT_TRUE(f->P18->isVisible());
  EXPECT_TRUE(f->R3->isChecked());
  EXPECT_EQ(f->Rx1->Wert(), 7);
  EXPECT_EQ(f->rx2->Wert(), 3);
  EXPECT_EQ(f->Modell().Schritt, 3);
  EXPECT_EQ(Jetzt().konstruktion, k);
}

// A file with a formula opens the function view with a and b exactly as the
// x of A and B, and saving writes them back to the last bit.
TEST_F(Zustandsabbild, FunctionViewOpensWithExactEndsAndIsSavedBack) {
  d::Konstruktion k;
  k.funktion = QStringLiteral("SIN(X)");
  k.teilintervalle = 7;
  k.A = {0.1, 42};
  k.B = {std::numbers::pi, -3};
  ASSERT_TRUE(b().KonstruktionOeffnen(Speichern(k, QStringLiteral("f.fassregel"))));
  EXPECT_EQ(f->Modell().Modulnummer, m::Funktionsmodul);
  const std::optional<lumora::app::Funktionseinstellung> e = f->Funktionsteil().Lesen();
  ASSERT_TRUE(e);
  EXPECT_EQ(*e, (lumora::app::Funktionseinstellung{QStringLiteral("SIN(X)"), 0.1, std::numbers::pi, 7}));
  const QImage bild = Bild();

  const QString zurueck = Pfad(QStringLiteral("zurueck.fassregel"));
  ASSERT_TRUE(b().KonstruktionSpeichern(zurueck));
  const d::Leseergebnis gelesen = d::KonstruktionLaden(zurueck);
  ASSERT_TRUE(gelesen.konstruktion) << gelesen.fehler.toStdString();
  EXPECT_EQ(gelesen.konstruktion->funktion, QStringLiteral("SIN(X)"));
  EXPECT_EQ(gelesen.konstruktion->teilintervalle, 7);
  EXPECT_EQ(gelesen.konstruktion->A.x, 0.1);
  EXPECT_EQ(gelesen.konstruktion->B.x, std::numbers::pi);

  // A parabola file brings the parabola view back, and the function file
  // the same picture again.
  ASSERT_TRUE(b().KonstruktionOeffnen(Speichern(d::Konstruktion{}, QStringLiteral("p.fassregel"))));
  EXPECT_EQ(f->Modell().Modulnummer, 26);
  ASSERT_TRUE(b().KonstruktionOeffnen(zurueck));
  EXPECT_EQ(Bild(), bild);
  EXPECT_TRUE(meldungen.empty());
}

// ---- save and open -------------------------------------------------------------------

TEST_F(Zustandsabbild, SaveAndOpenGiveTheSamePicture) {
  Druecken(199, 231);
  Bewegen(120, 180);
  Loslassen(120, 180);
  Klicken(f->R2);
  QTest::mouseClick(f->rx2->Knopf()->Auf(), Qt::LeftButton);
  Klicken(f->CB2);
  const QString pfad = Pfad(QStringLiteral("runde.fassregel"));
  naechsterPfad = pfad;
  Taste(f.get(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(gefragt, std::vector<Dateiwahl>{Dateiwahl::KonstruktionSpeichern});
  const Zustand gespeichert = Jetzt();
  const QImage bild = Bild();

  // The file holds the points as the table shows them.
  QFile datei(pfad);
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  const QByteArray json = datei.readAll();
  EXPECT_NE(json.indexOf("\"A\": [-5.22, 7.02]"), -1) << json.toStdString();
  EXPECT_NE(json.indexOf("\"bewegter_punkt\": \"B\""), -1);

  // A fresh window opens it to the pixel.
  f.reset();
  f = std::make_unique<TFInter>();
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  b().FehlerZeigen = [this](const QString& titel, const QString& text) {
    meldungen.emplace_back(titel, text);
  };
  ASSERT_NE(Bild(), bild);
  ASSERT_TRUE(b().KonstruktionOeffnen(pfad));
  EXPECT_EQ(Jetzt(), gespeichert);
  EXPECT_EQ(Bild(), bild);
  EXPECT_TRUE(meldungen.empty());
}

TEST_F(Zustandsabbild, OpenedPointsKeepTheirCoordinatesInALargerWindow) {
  Druecken(199, 231);
  Bewegen(150, 200);
  Loslassen(150, 200);
  const QString pfad = Pfad(QStringLiteral("massstab.fassregel"));
  ASSERT_TRUE(b().KonstruktionSpeichern(pfad));
  const Zustand gespeichert = Jetzt();
  f->resize(1201, 890);  // the whole window grows; the plot's logical size stays
  QCoreApplication::processEvents();
  ASSERT_EQ(m::Achsenzeile(f->Modell().Faktor), 531);
  b().Rueckgaengig();
  ASSERT_TRUE(b().KonstruktionOeffnen(pfad));
  EXPECT_EQ(Jetzt().punkte, gespeichert.punkte);
  EXPECT_EQ(Jetzt().konstruktion.A, gespeichert.konstruktion.A);
}

// ---- malformed files --------------------------------------------------------------------

struct Fehlerfall {
  const char* name;
  QByteArray inhalt;
};

TEST_F(Zustandsabbild, MalformedFileShowsTheReadersLineAndKeepsEverything) {
  QByteArray tief(5000, '[');
  tief += QByteArray(5000, ']');
  const std::vector<Fehlerfall> faelle = {
      {"truncated", R"({"format": "lumora-fassregel", "version": 1, "A": [-2,)"},
      {"binary junk", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18)},
      {"empty", ""},
      {"not an object", "[1, 2]"},
      {"wrong format", R"({"format": "lumora-parabel", "version": 1})"},
      {"missing format", R"({"version": 1})"},
      {"missing version", R"({"format": "lumora-fassregel"})"},
      {"newer version", R"({"format": "lumora-fassregel", "version": 2})"},
      {"point as text", R"({"format": "lumora-fassregel", "version": 1, "A": "links"})"},
      {"point with three numbers", R"({"format": "lumora-fassregel", "version": 1, "B": [1, 2, 3]})"},
      {"NaN as text", R"({"format": "lumora-fassregel", "version": 1, "A": ["NaN", 0]})"},
      {"huge number", R"({"format": "lumora-fassregel", "version": 1, "C": [0, 1e300]})"},
      {"number too big for a double", R"({"format": "lumora-fassregel", "version": 1, "C": [0, 1e400]})"},
      {"flag as text", R"({"format": "lumora-fassregel", "version": 1, "tabelle": "ja"})"},
      {"step out of range", R"({"format": "lumora-fassregel", "version": 1, "schrittweite": 21})"},
      {"unknown point", R"({"format": "lumora-fassregel", "version": 1, "bewegter_punkt": "D"})"},
      {"deep nesting", tief},
  };
  // Something to lose: a dragged point, a setting, a running simulation.
  Druecken(199, 231);
  Bewegen(170, 200);
  Loslassen(170, 200);
  Klicken(f->CB1);
  const int schritte = Stapel().count();
  QTest::mouseClick(f->D2, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([this] { return f->Modell().Punkte[1].y > 200; }));
  for (const Fehlerfall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    meldungen.clear();
    const QString pfad = Schreiben(QStringLiteral("kaputt.fassregel"), fall.inhalt);
    const Zustand vorher = Jetzt();
    const QImage bild = Bild();
    EXPECT_FALSE(b().KonstruktionOeffnen(pfad));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].first, QStringLiteral("Konstruktion öffnen"));
    // The same line the command line prints, naming the file.
    EXPECT_EQ(meldungen[0].second, d::KonstruktionLaden(pfad).fehler);
    EXPECT_TRUE(meldungen[0].second.startsWith(QStringLiteral("kaputt.fassregel: ")))
        << meldungen[0].second.toStdString();
    EXPECT_EQ(Jetzt(), vorher);
    EXPECT_EQ(Bild(), bild);
    EXPECT_TRUE(f->Modell().Simulationslauf);
  }
  for (const QString& pfad : {Pfad(QStringLiteral("fehlt.fassregel")), ordner.path()}) {
    meldungen.clear();
    EXPECT_FALSE(b().KonstruktionOeffnen(pfad));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].second, d::KonstruktionLaden(pfad).fehler);
  }
  QTest::mouseClick(f->D2, Qt::LeftButton);
  EXPECT_EQ(Stapel().count(), schritte + 1);  // only the simulation run
}

TEST_F(Zustandsabbild, SaveFailureShowsAMessageAndWritesNothing) {
  const QString pfad = Pfad(QStringLiteral("fehlt/k.fassregel"));
  EXPECT_FALSE(b().KonstruktionSpeichern(pfad));
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].first, QStringLiteral("Konstruktion speichern"));
  EXPECT_TRUE(meldungen[0].second.startsWith(QStringLiteral("k.fassregel: Nicht gespeichert. Den Ordner")))
      << meldungen[0].second.toStdString();
  EXPECT_FALSE(QFile::exists(pfad));
}

// ---- undo and redo ------------------------------------------------------------------------

struct Schrittfall {
  const char* name;
  std::function<void(Befehlsfenster&)> vorbereiten;  // not part of the step
  std::function<void(Befehlsfenster&)> tun;
  const char* text;
};

class Rueckgaengig : public Befehlsfenster {
 protected:
  static std::vector<Schrittfall> Faelle() {
    return {
        {"drag over several moves", nullptr,
         [](Befehlsfenster& t) {
           t.Druecken(562, 165);
           for (int y : {150, 120, 100}) t.Bewegen(600, y);
           t.Loslassen(600, 100);
         },
         "Punkt ziehen"},
        {"table entry by keys",
         [](Befehlsfenster& t) {
           t.Klicken(t.f->CB7);
           QTest::mouseClick(t.f->SG1->viewport(), Qt::LeftButton, {},
                             t.f->SG1->visualRect(t.f->SG1->model()->index(0, 1)).center());
         },
         [](Befehlsfenster&) {
           for (char c : std::string("1,5")) QTest::keyClick(QApplication::focusWidget(), c);
           QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         },
         "Tabelleneingabe"},
        {"simulation run", nullptr,
         [](Befehlsfenster& t) {
           QTest::mouseClick(t.f->D2, Qt::LeftButton);
           EXPECT_TRUE(QTest::qWaitFor([&t] { return t.f->Modell().Punkte[1].y > 235; }));
           QTest::mouseClick(t.f->D2, Qt::LeftButton);
         },
         "Simulation"},
        {"axis numbers", nullptr, [](Befehlsfenster& t) { t.Klicken(t.f->CB1); }, "Achsenbeschriftung"},
        {"results", nullptr, [](Befehlsfenster& t) { t.Klicken(t.f->CB2); }, "Ergebnisse"},
        {"table shown", nullptr, [](Befehlsfenster& t) { t.Klicken(t.f->CB7); }, "Tabelle anzeigen"},
        {"axes button",
         [](Befehlsfenster& t) {
           // The button lies beyond the layout's width; placed inside.
           lumora::toolkit::SetzeGeometrie(t.f->S14, {975, 2, 24, 24});
           QCoreApplication::processEvents();
         },
         [](Befehlsfenster& t) { t.f->S14->click(); }, "Koordinatensystem"},
        {"moving point", nullptr, [](Befehlsfenster& t) { t.Klicken(t.f->R3); }, "Bewegter Punkt"},
        {"delay", nullptr,
         [](Befehlsfenster& t) { QTest::mouseClick(t.f->Rx1->Knopf()->Auf(), Qt::LeftButton); },
         "Verzögerung"},
        {"step width", nullptr,
         [](Befehlsfenster& t) { QTest::mouseClick(t.f->rx2->Knopf()->Ab(), Qt::LeftButton); },
         "Schrittweite"},
        {"run of key presses", nullptr,
         [](Befehlsfenster& t) {
           t.f->PaintBox1->setFocus();
           for (int i = 0; i < 3; ++i) QTest::keyClick(t.f->PaintBox1, Qt::Key_Right);
           QTest::keyClick(t.f->PaintBox1, Qt::Key_Up, Qt::ShiftModifier);
           // The run ends after a pause without keys.
           EXPECT_TRUE(QTest::qWaitFor([&t] { return t.Stapel().count() == 1; }));
         },
         "Punkt mit Tasten bewegen"},
        {"view chosen", nullptr,
         [](Befehlsfenster& t) {
           t.f->Co3->setFocus();
           QTest::keyClick(t.f->Co3, Qt::Key_Down);
           EXPECT_EQ(t.f->Modell().Modulnummer, m::Funktionsmodul);
         },
         "Ansicht"},
        {"formula typed",
         [](Befehlsfenster& t) {
           t.f->Funktionsteil().Setzen({QStringLiteral("SIN(X)"), -2, 2, 1});
           t.b().Rueckgaengigverlauf().Neubeginn();
         },
         [](Befehlsfenster& t) {
           t.f->E1->setFocus();
           QTest::keyClick(t.f->E1, Qt::Key_End);
           QTest::keyClicks(t.f->E1, "*X^2");
           // The edit is drawn once the window is idle; the run of typing
           // ends after a pause without keys.
           EXPECT_TRUE(QTest::qWaitFor([&t] { return t.Stapel().count() == 1; }));
         },
         "Formel"},
        {"subintervals",
         [](Befehlsfenster& t) {
           t.f->Funktionsteil().Setzen({QStringLiteral("SIN(X)"), -2, 2, 1});
           t.b().Rueckgaengigverlauf().Neubeginn();
         },
         [](Befehlsfenster& t) {
           QTest::mouseClick(t.f->Funktionsteil().Teilintervallfeld()->Knopf()->Auf(), Qt::LeftButton);
         },
         "Teilintervalle"},
        {"opening a file", nullptr,
         [](Befehlsfenster& t) {
           d::Konstruktion k;
           k.A = {-1, 1};
           k.ergebnisse = false;
           ASSERT_TRUE(t.b().KonstruktionOeffnen(t.Speichern(k, QStringLiteral("o.fassregel"))));
         },
         "Konstruktion öffnen"},
    };
  }
};

TEST_F(Rueckgaengig, EachKindOfStepIsOneEntryUndoneAndRedoneExactly) {
  for (const Schrittfall& fall : Faelle()) {
    SCOPED_TRACE(fall.name);
    TearDown();
    SetUp();
    meldungen.clear();
    if (fall.vorbereiten) fall.vorbereiten(*this);
    b().Rueckgaengigverlauf().Neubeginn();
    const Zustand vorher = Jetzt();
    const QImage bildVorher = Bild();
    fall.tun(*this);
    const Zustand nachher = Jetzt();
    const QImage bildNachher = Bild();
    ASSERT_NE(nachher, vorher);
    ASSERT_EQ(Stapel().count(), 1);
    EXPECT_EQ(Stapel().undoText(), QString::fromUtf8(fall.text));
    EXPECT_TRUE(b().Aktion(Befehl::Rueckgaengig)->isEnabled());
    EXPECT_FALSE(b().Aktion(Befehl::Wiederholen)->isEnabled());

    b().Rueckgaengig();
    EXPECT_EQ(Jetzt(), vorher);
    EXPECT_EQ(Bild(), bildVorher);
    EXPECT_FALSE(b().Aktion(Befehl::Rueckgaengig)->isEnabled());
    EXPECT_TRUE(b().Aktion(Befehl::Wiederholen)->isEnabled());

    b().Wiederholen();
    EXPECT_EQ(Jetzt(), nachher);
    EXPECT_EQ(Bild(), bildNachher);
    EXPECT_EQ(Stapel().count(), 1);
    EXPECT_TRUE(meldungen.empty());
  }
}

TEST_F(Rueckgaengig, WhatChangesNothingRecordsNothing) {
  const Zustand start = Jetzt();
  Druecken(199, 231);  // grab A, release without a move
  Loslassen(199, 231);
  Druecken(199, 231, Qt::RightButton);  // a right press on a point
  Loslassen(199, 231, Qt::RightButton);
  Klicken(f->CB7);
  Klicken(f->CB7);  // two steps, each a change
  EXPECT_EQ(Stapel().count(), 2);
  for (int i = 0; i < 2; ++i) QTest::mouseClick(f->rx2->Knopf()->Ab(), Qt::LeftButton);  // 1 to 0, then at 0
  EXPECT_EQ(Stapel().count(), 3);
  QTest::mouseClick(f->D2, Qt::LeftButton);  // a run with step width 0 moves nothing
  f->Timer1Timer();
  QTest::mouseClick(f->D2, Qt::LeftButton);
  EXPECT_EQ(Stapel().count(), 3);
  f->SchrittBeenden(QStringLiteral("ohne Beginn"));  // ignored
  EXPECT_EQ(Stapel().count(), 3);
  EXPECT_EQ(Jetzt().punkte, start.punkte);
}

TEST_F(Rueckgaengig, UndoWhileTheSimulationRunsStopsItAndTakesTheRunBack) {
  f->rx2->SetzeWert(20);
  b().Rueckgaengigverlauf().Neubeginn();
  const Zustand vorher = Jetzt();
  QTest::mouseClick(f->D2, Qt::LeftButton);
  // Past the turn at the axis: A is on its way up again.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !f->Modell().Richtung && f->Modell().Punkte[1].y < 500; }));
  EXPECT_TRUE(b().Aktion(Befehl::Rueckgaengig)->isEnabled());  // even with nothing recorded yet
  Taste(f.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(f->Modell().Simulationslauf);
  EXPECT_EQ(f->D2->text(), QStringLiteral("Simulation"));
  EXPECT_FALSE(f->Timer1->Laeuft());
  EXPECT_EQ(Jetzt(), vorher);
  // The direction is not part of a step: a restart continues upward, as
  // after any stop.
  EXPECT_FALSE(f->Modell().Richtung);
  const int y = f->Modell().Punkte[1].y;
  QTest::qWait(20);
  EXPECT_EQ(f->Modell().Punkte[1].y, y);  // no tick after the stop
  b().Wiederholen();
  EXPECT_NE(Jetzt(), vorher);
  EXPECT_FALSE(f->Modell().Simulationslauf);
  EXPECT_EQ(Stapel().count(), 1);
}

TEST_F(Rueckgaengig, UndoDuringADragEndsItAndTheReleaseRecordsNothing) {
  Druecken(199, 231);
  Bewegen(150, 150);
  b().Rueckgaengig();
  EXPECT_FALSE(f->Modell().Ziehen);
  EXPECT_EQ(Modell(1), (Punkt{149, 231}));
  Bewegen(100, 100);  // hovering now
  Loslassen(100, 100);
  EXPECT_EQ(Modell(1), (Punkt{149, 231}));
  EXPECT_EQ(Stapel().count(), 1);
  EXPECT_EQ(Stapel().index(), 0);
}

TEST_F(Rueckgaengig, UndoDuringARunOfKeysEndsTheRunAndTakesItBack) {
  f->PaintBox1->setFocus();
  for (int i = 0; i < 5; ++i) QTest::keyClick(f->PaintBox1, Qt::Key_Down);
  EXPECT_EQ(Modell(1), (Punkt{149, 236}));
  b().Rueckgaengig();
  EXPECT_EQ(Modell(1), (Punkt{149, 231}));
  // The next key opens a run of its own.
  QTest::keyClick(f->PaintBox1, Qt::Key_Down);
  EXPECT_EQ(Modell(1), (Punkt{149, 232}));
  ASSERT_TRUE(
      QTest::qWaitFor([this] { return Stapel().count() == 1 && !b().Rueckgaengigverlauf().Offen(); }));
  b().Rueckgaengig();
  EXPECT_EQ(Modell(1), (Punkt{149, 231}));
  b().Wiederholen();
  EXPECT_EQ(Modell(1), (Punkt{149, 232}));
}

TEST_F(Rueckgaengig, ADragDuringARunJoinsIt) {
  QTest::mouseClick(f->D2, Qt::LeftButton);
  Druecken(562, 165);
  Bewegen(600, 100);
  Loslassen(600, 100);
  QTest::mouseClick(f->D2, Qt::LeftButton);
  ASSERT_EQ(Stapel().count(), 1);
  EXPECT_EQ(Stapel().undoText(), QStringLiteral("Simulation"));
  b().Rueckgaengig();
  EXPECT_EQ(Modell(1), (Punkt{149, 231}));
  EXPECT_EQ(Modell(2), (Punkt{512, 165}));
}

TEST_F(Rueckgaengig, NewSizeIsNoStepAndKeepsThePoints) {
  Druecken(199, 231);
  Bewegen(150, 200);
  Loslassen(150, 200);
  const Zustand gezogen = Jetzt();
  const double faktor = f->Modell().Faktor;
  for (QSize groesse : {QSize(1201, 890), QSize(700, 483), QSize(1001, 690)}) {
    f->resize(groesse);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->Modell().Faktor, faktor);
    EXPECT_EQ(Stapel().count(), 1);
    EXPECT_EQ(Jetzt(), gezogen);
  }
  b().Rueckgaengig();
  EXPECT_EQ(Jetzt().konstruktion.A, (d::Koordinaten{-3.64, 6}));
}

TEST_F(Rueckgaengig, StepsOpenedByOthersNestAndTheOutermostRecords) {
  f->SchrittBeginnen();
  f->SchrittBeginnen();
  f->Modell().Punkte[1].y -= 10;
  f->SchrittBeenden(QStringLiteral("innen"));
  EXPECT_EQ(Stapel().count(), 0);
  f->Modell().Punkte[2].y -= 10;
  f->SchrittBeenden(QStringLiteral("Tastenfolge"));
  ASSERT_EQ(Stapel().count(), 1);
  EXPECT_EQ(Stapel().undoText(), QStringLiteral("Tastenfolge"));
  b().Rueckgaengig();
  EXPECT_EQ(Modell(1), (Punkt{149, 231}));
  EXPECT_EQ(Modell(2), (Punkt{512, 165}));

  // Undo while a step is open closes it first, recording it; its late end
  // is ignored.
  f->SchrittBeginnen();
  f->Modell().Punkte[1].y -= 10;
  b().Rueckgaengig();
  EXPECT_EQ(Modell(1), (Punkt{149, 231}));
  f->SchrittBeenden(QStringLiteral("spät"));
  EXPECT_EQ(Stapel().count(), 1);
  EXPECT_EQ(Stapel().index(), 0);
}

// Typing in the function view's formula is one step, ended as a run of
// arrow keys is: after a pause, when the edit loses the focus, by another
// command (a press elsewhere, undo itself).
TEST_F(Rueckgaengig, ARunOfTypingInTheFormulaIsOneStep) {
  f->Funktionsteil().Setzen({QStringLiteral("SIN(X)"), -2, 2, 1});
  b().Rueckgaengigverlauf().Neubeginn();
  const auto tippen = [this](const char* text) {
    f->E1->setFocus();
    QTest::keyClick(f->E1, Qt::Key_End);
    QTest::keyClicks(f->E1, text);
    QCoreApplication::processEvents();
  };

  // The pause.
  tippen("*X^2");
  EXPECT_EQ(Stapel().count(), 0);
  EXPECT_TRUE(b().Rueckgaengigverlauf().Offen());
  ASSERT_TRUE(QTest::qWaitFor([this] { return Stapel().count() == 1; }));
  EXPECT_EQ(Stapel().undoText(), QStringLiteral("Formel"));
  b().Rueckgaengig();
  EXPECT_EQ(f->E1->text(), QStringLiteral("SIN(X)"));
  b().Wiederholen();
  EXPECT_EQ(f->E1->text(), QStringLiteral("SIN(X)*X^2"));

  // The focus goes to a check box: the run ends before its click.
  tippen("+1");
  Klicken(f->CB1);
  ASSERT_EQ(Stapel().count(), 3);
  b().Rueckgaengig();
  EXPECT_TRUE(f->CB1->isChecked());
  EXPECT_EQ(f->E1->text(), QStringLiteral("SIN(X)*X^2+1"));
  b().Rueckgaengig();
  EXPECT_EQ(f->E1->text(), QStringLiteral("SIN(X)*X^2"));

  // A press on the spin edit's arrow takes no focus, and still ends the run.
  tippen("-X");
  QTest::mouseClick(f->Funktionsteil().Teilintervallfeld()->Knopf()->Auf(), Qt::LeftButton);
  ASSERT_EQ(Stapel().count(), 3);
  EXPECT_EQ(Stapel().undoText(), QStringLiteral("Teilintervalle"));
  b().Rueckgaengig();
  EXPECT_EQ(f->Funktionsteil().Teilintervallfeld()->Wert(), 1);
  EXPECT_EQ(f->E1->text(), QStringLiteral("SIN(X)*X^2-X"));

  // Undo and redo from the edit itself are the window's: the whole run.
  tippen("/2");
  Taste(f->E1, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f->E1->text(), QStringLiteral("SIN(X)*X^2-X"));
  Taste(f->E1, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(f->E1->text(), QStringLiteral("SIN(X)*X^2-X/2"));
  Taste(f->E1, Qt::Key_Z, Qt::ControlModifier);
  Taste(f->E1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(f->E1->text(), QStringLiteral("SIN(X)*X^2-X/2"));
  EXPECT_FALSE(b().Rueckgaengigverlauf().Offen());
}

TEST_F(Rueckgaengig, ShortcutsWorkWithTheFocusInTheTable) {
  Klicken(f->CB7);
  f->SG1->setFocus();
  QCoreApplication::processEvents();
  Taste(f->SG1, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(f->CB7->isChecked());
  for (const QKeySequence& taste : b().Aktion(Befehl::Wiederholen)->shortcuts()) {
    SCOPED_TRACE(taste.toString().toStdString());
    QTest::keySequence(f->SG1, taste);
    EXPECT_TRUE(f->CB7->isChecked());
    b().Rueckgaengig();
  }
}

// ---- the context menu and the shortcuts ---------------------------------------------------

using Kontextmenue = Befehlsfenster;

TEST_F(Kontextmenue, RightClickOpensTheGermanCommandsAndMovesNothing) {
  const Zustand vorher = Jetzt();
  const QImage bild = Bild();
  Druecken(199, 231, Qt::RightButton);  // on A
  QContextMenuEvent ereignis(QContextMenuEvent::Mouse, QPoint(199, 231),
                             f->PaintBox1->mapToGlobal(QPoint(199, 231)));
  QApplication::sendEvent(f->PaintBox1, &ereignis);
  QMenu* menue = b().Kontextmenue();
  ASSERT_TRUE(menue->isVisible());
  EXPECT_EQ(Jetzt(), vorher);
  EXPECT_EQ(Bild(), bild);
  EXPECT_FALSE(f->Modell().Ziehen);

  struct Zeile {
    const char* text;
    QList<QKeySequence> tasten;
  };
  const std::vector<Zeile> erwartet = {
      {"Konstruktion speichern …", {QKeySequence(Qt::CTRL | Qt::Key_S)}},
      {"Konstruktion öffnen …", {QKeySequence(Qt::CTRL | Qt::Key_O)}},
      {nullptr, {}},
      {"Bild exportieren …", {QKeySequence(Qt::CTRL | Qt::Key_E)}},
      {"Bild kopieren", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}},
      {"Drucken …", {QKeySequence(Qt::CTRL | Qt::Key_P)}},
      {nullptr, {}},
      {"Rückgängig", {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
      {"Wiederholen", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}},
      {nullptr, {}},
      {"Konvergenz …", {QKeySequence(Qt::CTRL | Qt::Key_K)}},
      {nullptr, {}},
      // The function view's, hidden in this view.
      {"Einpassen", {QKeySequence(Qt::Key_0)}},
      {"Standardansicht", {QKeySequence(Qt::Key_Home)}},
      {nullptr, {}},
      {"Präsentation", {QKeySequence(Qt::Key_F11)}},
      {nullptr, {}},
      {"Originalgröße", {QKeySequence(Qt::CTRL | Qt::Key_0)}},
      {"Vergrößern", {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
      {"Verkleinern", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
      {"Handbuch", {QKeySequence(Qt::Key_F1)}},
      {"Sprache / Language", {}},  // a submenu, without keys of its own
  };
  const QList<QAction*> aktionen = menue->actions();
  ASSERT_EQ(aktionen.size(), static_cast<qsizetype>(erwartet.size()));
  for (std::size_t i = 0; i < erwartet.size(); ++i) {
    const QAction* a = aktionen[static_cast<qsizetype>(i)];
    if (erwartet[i].text == nullptr) {
      EXPECT_TRUE(a->isSeparator()) << i;
      continue;
    }
    EXPECT_EQ(a->text(), QString::fromUtf8(erwartet[i].text));
    if (a->menu() != nullptr) continue;
    EXPECT_EQ(a->shortcuts(), erwartet[i].tasten) << erwartet[i].text;
    EXPECT_FALSE(a->shortcuts().isEmpty()) << erwartet[i].text;
    // The view's plain keys only on the plot, where no text field wants them.
    const bool nurZeichnung =
        a->text() == QStringLiteral("Einpassen") || a->text() == QStringLiteral("Standardansicht");
    EXPECT_EQ(a->shortcutContext(), nurZeichnung ? Qt::WidgetShortcut : Qt::WindowShortcut)
        << erwartet[i].text;
  }
  menue->close();
}

TEST_F(Kontextmenue, NoMenuWhileTheLeftButtonDragsAPoint) {
  Druecken(199, 231);
  Bewegen(180, 220);
  QContextMenuEvent ereignis(QContextMenuEvent::Mouse, QPoint(180, 220),
                             f->PaintBox1->mapToGlobal(QPoint(180, 220)));
  QApplication::sendEvent(f->PaintBox1, &ereignis);
  EXPECT_FALSE(b().Kontextmenue()->isVisible());
  EXPECT_TRUE(f->Modell().Ziehen);
  Loslassen(180, 220);
}

TEST_F(Kontextmenue, ShortcutsRunTheCommandsAnywhereInTheWindow) {
  // Save from the focused table, open again after a change.
  Klicken(f->CB7);
  f->SG1->setFocus();
  naechsterPfad = Pfad(QStringLiteral("taste.fassregel"));
  Taste(f->SG1, Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(QFile::exists(naechsterPfad));
  const Zustand gespeichert = Jetzt();
  Klicken(f->CB1);
  Taste(f.get(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(Jetzt(), gespeichert);

  // Export: the PNG is the plot as shown.
  Klicken(f->CB7);
  naechsterPfad = Pfad(QStringLiteral("bild.png"));
  Taste(f.get(), Qt::Key_E, Qt::ControlModifier);
  const QImage png(naechsterPfad);
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32),
            f->Puffer()->Bild().convertToFormat(QImage::Format_RGB32));

  // Copy: the clipboard holds the same picture.
  QApplication::clipboard()->clear();
  Taste(f.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            f->Puffer()->Bild().convertToFormat(QImage::Format_RGB32));

  // Print, to a PDF file chosen in the (replaced) print dialog.
  const QString pdf = Pfad(QStringLiteral("druck.pdf"));
  b().DruckdialogZeigen = [pdf](QPrinter& drucker) {
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pdf);
    return true;
  };
  Taste(f.get(), Qt::Key_P, Qt::ControlModifier);
  QFile gedruckt(pdf);
  ASSERT_TRUE(gedruckt.open(QIODevice::ReadOnly));
  EXPECT_TRUE(gedruckt.read(5) == "%PDF-");

  const std::vector<Dateiwahl> erwartet = {Dateiwahl::KonstruktionSpeichern, Dateiwahl::KonstruktionOeffnen,
                                           Dateiwahl::BildExportieren};
  EXPECT_EQ(gefragt, erwartet);
  EXPECT_TRUE(meldungen.empty());
}

// The table covers the lower part of the plot but is no part of the picture:
// export, copy and print give the whole picture with its axis numbers, as
// with the table hidden and as the command line writes it.
TEST_F(Kontextmenue, WithTheTableShownThePictureIsStillTheWholePlot) {
  const QImage ganz = Bild().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(ganz.size(), QSize(826, 661));
  const QString ohneTabelle = Pfad(QStringLiteral("ohne.pdf"));
  const auto drucken = [this](const QString& pdf) {
    b().DruckdialogZeigen = [pdf](QPrinter& drucker) {
      drucker.setOutputFormat(QPrinter::PdfFormat);
      drucker.setOutputFileName(pdf);
      return true;
    };
    EXPECT_TRUE(b().Drucken());
  };
  drucken(ohneTabelle);

  Klicken(f->CB7);
  ASSERT_EQ(f->PaintBox1->size(), QSize(826, 543));
  const QString pfad = Pfad(QStringLiteral("ganz.png"));
  ASSERT_TRUE(b().BildExportieren(pfad));
  EXPECT_EQ(QImage(pfad).convertToFormat(QImage::Format_RGB32), ganz);
  b().BildKopieren();
  EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), ganz);

  // The printed page: the same texts, the axis numbers below the table's
  // top edge among them.
  const QString mitTabelle = Pfad(QStringLiteral("mit.pdf"));
  drucken(mitTabelle);
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is missing";
  const auto text = [&pdftotext](const QString& pdf) {
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    return p.readAllStandardOutput();
  };
  const QByteArray erwartet = text(ohneTabelle);
  EXPECT_TRUE(erwartet.contains("-6")) << erwartet.toStdString();
  EXPECT_EQ(text(mitTabelle), erwartet);
}

TEST_F(Kontextmenue, CancelledDialogsDoNothing) {
  const Zustand vorher = Jetzt();
  naechsterPfad.clear();
  for (Befehl befehl : {Befehl::Speichern, Befehl::Oeffnen, Befehl::Exportieren})
    b().Aktion(befehl)->trigger();
  b().DruckdialogZeigen = [](QPrinter&) { return false; };
  b().Aktion(Befehl::Drucken)->trigger();
  EXPECT_EQ(gefragt.size(), 3u);
  EXPECT_EQ(Jetzt(), vorher);
  EXPECT_EQ(Stapel().count(), 0);
  EXPECT_TRUE(meldungen.empty());
}

TEST_F(Kontextmenue, ADialogOpenedDuringADragEndsTheDragFirst) {
  // The modal dialog would take the release; the drag ends and is recorded.
  Druecken(199, 231);
  Bewegen(180, 200);
  bool ziehtImDialog = true;
  b().DateiWaehlen = [this, &ziehtImDialog](Dateiwahl) {
    ziehtImDialog = f->Modell().Ziehen;
    return QString();
  };
  Taste(f.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(ziehtImDialog);
  EXPECT_FALSE(f->Modell().Ziehen);
  EXPECT_EQ(Stapel().count(), 1);
  Bewegen(100, 100);
  EXPECT_EQ(Modell(1), (Punkt{130, 200}));
}

TEST_F(Kontextmenue, ExportFailuresShowTheirMessage) {
  const QString vorhanden = Schreiben(QStringLiteral("alt.png"), "bleibt");
  struct Fall {
    QString pfad;
    QString meldung;
  };
  const QString o = ordner.path();
  const std::vector<Fall> faelle = {
      {o + QStringLiteral("/bild.jpg"),
       QStringLiteral("Bild „%1/bild.jpg“ nicht geschrieben: unbekannter Bildtyp „.jpg“ (möglich sind .png, "
                      ".svg und .pdf).")
           .arg(o)},
      {o + QStringLiteral("/fehlt/bild.png"),
       QStringLiteral("Bild „%1/fehlt/bild.png“ nicht geschrieben: den Ordner „%1/fehlt“ gibt es nicht.")
           .arg(o)},
      {o + QStringLiteral("/alt.png/bild.png"),
       QStringLiteral("Bild „%1/alt.png/bild.png“ nicht geschrieben: „%1/alt.png“ ist kein Ordner.").arg(o)},
  };
  for (const Fall& fall : faelle) {
    meldungen.clear();
    EXPECT_FALSE(b().BildExportieren(fall.pfad));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].first, QStringLiteral("Bild exportieren"));
    EXPECT_EQ(meldungen[0].second, fall.meldung);
    EXPECT_FALSE(QFile::exists(fall.pfad));
  }
  QFile alt(vorhanden);
  ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
  EXPECT_EQ(alt.readAll(), QByteArray("bleibt"));
}

// Saving and exporting write a new file and rename it over the old name: a
// pipe or a link to one would become a regular file, and the picture would
// replace the construction it shows. The window refuses both and leaves them.
TEST_F(Kontextmenue, SaveAndExportLeaveWhatIsNoFileAndTheOpenConstruction) {
  const QString pipe = Pfad(QStringLiteral("pipe.png"));
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString verweis = Pfad(QStringLiteral("verweis.fassregel"));
  ASSERT_TRUE(QFile::link(pipe, verweis));
  const QString keineDatei =
      QStringLiteral("Das ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket.");

  meldungen.clear();
  EXPECT_FALSE(b().BildExportieren(pipe));
  EXPECT_FALSE(b().KonstruktionSpeichern(verweis));
  ASSERT_EQ(meldungen.size(), 2u);
  EXPECT_EQ(meldungen[0].second, QStringLiteral("Bild „%1“ nicht geschrieben: %2").arg(pipe, keineDatei));
  EXPECT_EQ(meldungen[1].second, QStringLiteral("verweis.fassregel: Nicht gespeichert. ") + keineDatei);
  struct stat info {};
  ASSERT_EQ(lstat(QFile::encodeName(pipe).constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_TRUE(QFileInfo(verweis).isSymLink());

  // A construction saved under a picture's name, then exported onto itself,
  // directly and through a link.
  const QString konstruktion = Pfad(QStringLiteral("konstruktion.svg"));
  ASSERT_TRUE(b().KonstruktionSpeichern(konstruktion));
  const QByteArray gespeichert = Lesen(konstruktion);
  const QString bildVerweis = Pfad(QStringLiteral("bild.svg"));
  ASSERT_TRUE(QFile::link(konstruktion, bildVerweis));
  for (const QString& ziel : {konstruktion, bildVerweis}) {
    meldungen.clear();
    EXPECT_FALSE(b().BildExportieren(ziel));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(
        meldungen[0].second,
        QStringLiteral("Bild „%1“ nicht geschrieben: Das ist die Datei der Konstruktion; das Bild würde "
                       "sie ersetzen.")
            .arg(ziel));
  }
  EXPECT_EQ(Lesen(konstruktion), gespeichert);
  // Saving it again under its own name is what saving is for.
  EXPECT_TRUE(b().KonstruktionSpeichern(konstruktion));
}

}  // namespace
