// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's picture computed without a window against the picture
// the window gives for the same construction: the same model, the same
// switches and the same bytes of the PNG, for the parabola view, the
// function view with and without its own view, fitted, with the switches
// off and scaled. Computing it makes no widget, in this process and in the
// real program, which has only a QGuiApplication and would end at the first
// widget it made.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>
#include <QWidget>

#include <optional>
#include <string>

#include "app/befehle.h"
#include "app/bildausgabe.h"
#include "app/bildohnefenster.h"
#include "app/funktionsansicht.h"
#include "app/modulskript.h"
#include "app/sichtsteuerung.h"
#include "app/tfinter.h"
#include "datei/konstruktion.h"
#include "formula/formula.h"
#include "model/funktionsansicht.h"
#include "model/model.h"

#ifndef LUMORA_FASSREGEL
#error "LUMORA_FASSREGEL must name the program under test"
#endif

namespace {

namespace m = lumora::model;
using lumora::app::KonstruktionsBild;
using lumora::app::Ohnefensterbild;
using lumora::app::TFInter;
using lumora::datei::Konstruktion;

Konstruktion Parabel() {
  Konstruktion k;
  k.A = {-2, 5};
  k.B = {3, 6};
  k.C = {0, 2};
  k.achsenbeschriftung = false;
  k.tabelle = true;  // the picture is the plot without the table
  return k;
}

Konstruktion ParabelOhneAchsen() {
  Konstruktion k;
  k.A = {-1.52, 3};
  k.B = {2.5, 4};
  k.C = {0.5, 1};  // the other of the two pixels in the middle of A and B
  k.ergebnisse = false;
  k.koordinatensystem = false;
  k.bewegter_punkt = lumora::datei::BewegterPunkt::C;
  k.schrittweite = 5;
  return k;
}

Konstruktion Funktion(const char* formel = "SIN(X)+2") {
  Konstruktion k;
  k.funktion = QString::fromUtf8(formel);
  k.A.x = -1;
  k.B.x = 2.5;
  k.teilintervalle = 3;
  return k;
}

Konstruktion FunktionMitAusschnitt() {
  Konstruktion k = Funktion("X^3-2·X");
  k.A.x = 0.5;
  k.B.x = 3;
  k.teilintervalle = 4;
  k.ausschnitt = m::Ausschnitt{-1, 4, -5, 25};
  k.ergebnisse = false;
  return k;
}

Konstruktion FunktionGleicheEinheiten() {
  Konstruktion k = FunktionMitAusschnitt();
  k.gleicheEinheiten = true;
  return k;
}

Konstruktion FunktionOhneZahlen() {
  Konstruktion k = Funktion("√X·X²");
  k.A.x = 0;
  k.B.x = 2;
  k.achsenbeschriftung = false;
  return k;
}

struct Fall {
  const char* name;
  std::optional<Konstruktion> konstruktion;
  bool einpassen = false;
  double skalierung = 1;
};

void PrintTo(const Fall& fall, std::ostream* aus) { *aus << fall.name; }

const Fall kFaelle[] = {
    {"Startbild", std::nullopt},
    {"Parabel", Parabel()},
    {"ParabelOhneAchsenUndErgebnisse", ParabelOhneAchsen()},
    {"ParabelEingepasst", Parabel(), true},
    {"Funktion", Funktion()},
    {"FunktionMitAusschnitt", FunktionMitAusschnitt()},
    {"FunktionGleicheEinheiten", FunktionGleicheEinheiten()},
    {"GleicheEinheitenEingepasst", FunktionGleicheEinheiten(), true},
    {"FunktionOhneZahlen", FunktionOhneZahlen()},
    {"FunktionEingepasst", Funktion(), true},
    {"AusschnittEingepasst", FunktionMitAusschnitt(), true},
    {"FehlerhafteFormelEingepasst", Funktion("SIN(X"), true},
    {"FunktionDoppelt", Funktion(), false, 2},
    {"ParabelDreifach", ParabelOhneAchsen(), false, 3},
    {"EingepasstZweieinhalbfach", FunktionMitAusschnitt(), true, 2.5},
};

// What the picture is computed from: the model without what a picture
// derives (the shift, D to G, the function view's points on the curve and
// its mapping), which only the window has drawn.
m::Modell Eingaben(m::Modell modell) {
  const bool funktion = modell.Modulnummer == m::Funktionsmodul;
  for (std::size_t i = 0; i < modell.Punkte.size(); ++i) {
    if (funktion || i > static_cast<std::size_t>(m::SlotM)) modell.Punkte[i] = {};
  }
  modell.Versatz = 0;
  modell.Sichtabbildung = {};
  return modell;
}

QByteArray Lesen(const QString& pfad) {
  QFile datei(pfad);
  return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

class BildOhneFenster : public ::testing::TestWithParam<Fall> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    lumora::formula::FormelZuruecksetzen();
  }
  QString Pfad(const QString& name) const { return ordner.filePath(name); }

  // The picture as the window gave it before it was computed without one: a
  // hidden window opens the construction, hides the table, fits where asked
  // and writes its plot.
  QByteArray Fensterbild(m::Modell* modell = nullptr, bool* zahlen = nullptr, bool* ergebnisse = nullptr) {
    const Fall& fall = GetParam();
    TFInter fenster;
    if (fall.konstruktion) fenster.Befehlsteil().KonstruktionUebernehmen(*fall.konstruktion);
    fenster.CB7->setChecked(false);
    fenster.Darstellung();
    if (fall.einpassen) fenster.Funktionsteil().Sichtteil().Einpassen();
    const QString pfad = Pfad(QStringLiteral("fenster.png"));
    EXPECT_EQ(lumora::app::BildSchreiben(fenster, pfad, fall.skalierung, {}), std::nullopt);
    if (modell != nullptr) *modell = fenster.Modell();
    if (zahlen != nullptr) *zahlen = fenster.CB1->isChecked();
    if (ergebnisse != nullptr) *ergebnisse = fenster.CB2->isChecked();
    return Lesen(pfad);
  }

  QTemporaryDir ordner;
};

TEST_P(BildOhneFenster, IsTheWindowsPictureByteForByteAndMakesNoWidget) {
  const Fall& fall = GetParam();
  const QList<QWidget*> vorher = QApplication::allWidgets();
  const Ohnefensterbild bild = KonstruktionsBild(fall.konstruktion, fall.einpassen);
  const QString pfad = Pfad(QStringLiteral("ohne.png"));
  ASSERT_EQ(lumora::app::BildSchreiben(bild.modell, bild.flaeche, pfad, fall.skalierung, {}), std::nullopt);
  const QList<QWidget*> nachher = QApplication::allWidgets();
  EXPECT_EQ(QSet<QWidget*>(nachher.begin(), nachher.end()), QSet<QWidget*>(vorher.begin(), vorher.end()));

  m::Modell fenstermodell;
  bool zahlen = false;
  bool ergebnisse = false;
  const QByteArray fensterbild = Fensterbild(&fenstermodell, &zahlen, &ergebnisse);
  ASSERT_FALSE(fensterbild.isEmpty());
  EXPECT_TRUE(Eingaben(bild.modell) == Eingaben(fenstermodell));
  EXPECT_EQ(bild.flaeche.ZahlenGewuenscht, zahlen);
  EXPECT_EQ(bild.flaeche.ErgebnisseGewuenscht, ergebnisse);
  const QByteArray ohne = Lesen(pfad);
  EXPECT_EQ(QImage::fromData(ohne).size(), QImage::fromData(fensterbild).size());
  EXPECT_TRUE(ohne == fensterbild) << "the PNGs differ";
}

// The real program: a QGuiApplication only, so a widget would end it.
TEST_P(BildOhneFenster, TheProgramWritesTheWindowsPicture) {
  const Fall& fall = GetParam();
  QStringList argumente{QStringLiteral("--export"), QStringLiteral("programm.png")};
  if (fall.einpassen) argumente << QStringLiteral("--einpassen");
  if (fall.skalierung != 1) argumente << QStringLiteral("--skalierung") << QString::number(fall.skalierung);
  if (fall.konstruktion) {
    const QString datei = Pfad(QStringLiteral("k.fassregel"));
    ASSERT_EQ(lumora::datei::KonstruktionSpeichern(*fall.konstruktion, datei), std::nullopt);
    argumente << datei;
  }
  QProcess p;
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    umgebung.remove(QString::fromLatin1(name));
  // German whatever the desktop says, as the window here is.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) umgebung.remove(QString::fromLatin1(name));
  umgebung.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), Pfad(QStringLiteral("einstellungen")));
  p.setProcessEnvironment(umgebung);
  p.setWorkingDirectory(ordner.path());
  p.start(QStringLiteral(LUMORA_FASSREGEL), argumente);
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0);
  EXPECT_EQ(p.readAllStandardError(), QByteArray());
  const QByteArray programmbild = Lesen(Pfad(QStringLiteral("programm.png")));
  ASSERT_FALSE(programmbild.isEmpty());
  EXPECT_TRUE(programmbild == Fensterbild()) << "the PNGs differ";
}

INSTANTIATE_TEST_SUITE_P(Faelle, BildOhneFenster, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& info) {
                           return std::string(info.param.name);
                         });

// A script whose section switches the numbers off and the table on, draws
// the grid, hides the axes and sets a slider: the value computed without a
// window is what the window shows, and so is its picture.
TEST(BildOhneFensterSkript, DirectivesGiveTheWindowsSwitchesModelAndPicture) {
  lumora::formula::FormelZuruecksetzen();
  const QStringList skript{QStringLiteral("["),      QStringLiteral("Probe"),
                           QStringLiteral("[26"),    QStringLiteral("1000010100111"),
                           QStringLiteral("#5"),     QStringLiteral("Zahlen"),
                           QStringLiteral("39"),     QStringLiteral("#C1"),
                           QStringLiteral("#C1a"),   QStringLiteral("#C2"),
                           QStringLiteral("#L21b"),  QStringLiteral("#G"),
                           QStringLiteral("#Sb"),    QStringLiteral("#1"),
                           QStringLiteral("100"),    QStringLiteral("0"),
                           QStringLiteral("10"),     QStringLiteral("$28"),
                           QStringLiteral("Regler"), QStringLiteral("#RX"),
                           QStringLiteral("57"),     QStringLiteral("A"),
                           QStringLiteral("B"),      QStringLiteral("C"),
                           QStringLiteral(" "),      QStringLiteral(" "),
                           QStringLiteral("#R1"),    QStringLiteral("["),
                           QStringLiteral("Text"),   QStringLiteral("[#]")};
  const Ohnefensterbild bild = KonstruktionsBild(std::nullopt, false, skript);
  EXPECT_FALSE(bild.flaeche.ZahlenGewuenscht);
  EXPECT_TRUE(bild.flaeche.ErgebnisseGewuenscht);
  EXPECT_TRUE(bild.modell.Gitter);
  EXPECT_FALSE(bild.modell.Koordinatensystem);
  EXPECT_EQ(bild.modell.Regler1, 40);

  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  TFInter fenster;
  fenster.ListBox1->clear();
  fenster.ListBox1->addItems(skript);
  fenster.FormCreate();
  EXPECT_FALSE(fenster.CB1->isChecked());
  EXPECT_TRUE(fenster.CB2->isChecked());
  EXPECT_TRUE(fenster.CB7->isChecked());
  EXPECT_EQ(fenster.TB1->value(), 40);
  EXPECT_TRUE(Eingaben(bild.modell) == Eingaben(fenster.Modell()));
  const QString mit = ordner.filePath(QStringLiteral("fenster.png"));
  const QString ohne = ordner.filePath(QStringLiteral("ohne.png"));
  ASSERT_EQ(lumora::app::BildSchreiben(fenster, mit, 1, {}), std::nullopt);
  ASSERT_EQ(lumora::app::BildSchreiben(bild.modell, bild.flaeche, ohne, 1, {}), std::nullopt);
  EXPECT_TRUE(Lesen(mit) == Lesen(ohne)) << "the PNGs differ";
  const Ohnefensterbild start = KonstruktionsBild(std::nullopt, false);
  const QString startpfad = ordner.filePath(QStringLiteral("start.png"));
  ASSERT_EQ(lumora::app::BildSchreiben(start.modell, start.flaeche, startpfad, 1, {}), std::nullopt);
  EXPECT_FALSE(Lesen(startpfad) == Lesen(ohne));
}

}  // namespace
