// SPDX-License-Identifier: GPL-3.0-or-later
// The real lumora-fassregel from its command line, without a display: the
// export of the picture, its faults with their one line and exit status 2,
// and a file given to open.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "app/befehle.h"
#include "app/tfinter.h"
#include "datei/konstruktion.h"
#include "model/model.h"

#ifndef LUMORA_FASSREGEL
#error "LUMORA_FASSREGEL must name the program under test"
#endif

namespace m = lumora::model;
using lumora::app::TFInter;

namespace {

struct Lauf {
  int status = -1;
  QByteArray aus;
  QByteArray fehler;
};

// No display, no platform chosen: what a script on a server has.
QProcessEnvironment OhneAnzeige() {
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    umgebung.remove(QString::fromLatin1(name));
  return umgebung;
}

Lauf Starten(const QStringList& argumente, const QString& ordner) {
  QProcess p;
  p.setProcessEnvironment(OhneAnzeige());
  p.setWorkingDirectory(ordner);
  p.start(QStringLiteral(LUMORA_FASSREGEL), argumente);
  if (!p.waitForFinished(30000)) {
    p.kill();
    p.waitForFinished();
    ADD_FAILURE() << "no end: " << argumente.join(u' ').toStdString();
    return {};
  }
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
          p.readAllStandardError()};
}

QImage Rgb(const QImage& bild) { return bild.convertToFormat(QImage::Format_RGB32); }

class Programm : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ordner.isValid()); }
  QString Pfad(const QString& name) const { return ordner.filePath(name); }
  Lauf Start(const QStringList& argumente) const { return Starten(argumente, ordner.path()); }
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

  // The window's picture as the program starts, or after opening a file.
  static QImage Fensterbild(const QString& datei = {}) {
    m::ModellZuruecksetzen();
    TFInter fenster;
    if (!datei.isEmpty()) {
      EXPECT_TRUE(fenster.Befehlsteil().KonstruktionOeffnen(datei));
    }
    fenster.CB7->setChecked(false);
    fenster.Darstellung();
    QImage bild = Rgb(fenster.Puffer()->Bild());
    return bild;
  }

  QTemporaryDir ordner;
};

TEST_F(Programm, PngAtScaleOneIsTheWindowsPlotPixelForPixel) {
  const Lauf lauf = Start({QStringLiteral("--export"), QStringLiteral("start.png")});
  EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
  EXPECT_EQ(lauf.aus, QByteArray());
  EXPECT_EQ(lauf.fehler, QByteArray());
  const QImage png(Pfad(QStringLiteral("start.png")));
  ASSERT_EQ(png.size(), QSize(826, 661));
  EXPECT_EQ(Rgb(png), Fensterbild());
}

TEST_F(Programm, PngOfAFileIsTheWindowAfterOpeningIt) {
  lumora::datei::Konstruktion k;
  k.A = {-2, 5};
  k.B = {3, 6};
  k.C = {0, 2};
  k.ergebnisse = false;
  k.tabelle = true;  // the export shows the plot without the table
  const QString datei = Pfad(QStringLiteral("k.fassregel"));
  ASSERT_EQ(lumora::datei::KonstruktionSpeichern(k, datei), std::nullopt);
  const Lauf lauf = Start({QStringLiteral("--export=k.png"), datei});
  EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
  const QImage png(Pfad(QStringLiteral("k.png")));
  ASSERT_EQ(png.size(), QSize(826, 661));
  EXPECT_EQ(Rgb(png), Fensterbild(datei));
  EXPECT_NE(Rgb(png), Fensterbild());
}

TEST_F(Programm, TheStartPictureSavedAndExportedIsTheStartPicture) {
  const QString datei = Pfad(QStringLiteral("start.fassregel"));
  {
    m::ModellZuruecksetzen();
    TFInter fenster;
    ASSERT_TRUE(fenster.Befehlsteil().KonstruktionSpeichern(datei));
  }
  ASSERT_EQ(Start({QStringLiteral("--export"), QStringLiteral("ohne.png")}).status, 0);
  ASSERT_EQ(Start({QStringLiteral("--export"), QStringLiteral("mit.png"), datei}).status, 0);
  EXPECT_EQ(Rgb(QImage(Pfad(QStringLiteral("mit.png")))), Rgb(QImage(Pfad(QStringLiteral("ohne.png")))));
}

TEST_F(Programm, ScaleMultipliesTheResolution) {
  const Lauf lauf = Start({QStringLiteral("--export"), QStringLiteral("doppelt.png"),
                           QStringLiteral("--skalierung"), QStringLiteral("2")});
  EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
  EXPECT_EQ(QImage(Pfad(QStringLiteral("doppelt.png"))).size(), QSize(1652, 1322));
}

TEST_F(Programm, SvgAndPdfKeepTheTextsAsText) {
  const QByteArray ergebnis = "Fassregel A = 33,9195";
  ASSERT_EQ(Start({QStringLiteral("--export"), QStringLiteral("bild.svg")}).status, 0);
  EXPECT_TRUE(Lesen(Pfad(QStringLiteral("bild.svg"))).contains(">" + ergebnis + "<"));

  ASSERT_EQ(Start({QStringLiteral("--export"), QStringLiteral("bild.pdf")}).status, 0);
  EXPECT_TRUE(Lesen(Pfad(QStringLiteral("bild.pdf"))).startsWith("%PDF-"));
  QProcess p;
  p.start(QStringLiteral(LUMORA_PDFTOTEXT), {Pfad(QStringLiteral("bild.pdf")), QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_TRUE(p.readAllStandardOutput().contains(ergebnis));
}

// Every fault: one German line on standard error, status 2, nothing on
// standard output, an existing picture untouched and no other file made.
TEST_F(Programm, FaultsEndWithOneLineAndLeaveThePictureAlone) {
  const QByteArray alt = "ein altes Bild";
  const QString bild = Schreiben(QStringLiteral("alt.png"), alt);
  Schreiben(QStringLiteral("kaputt.fassregel"),
            R"({"format": "lumora-fassregel", "version": 1, "A": [1e400, 0]})");
  Schreiben(QStringLiteral("neu.fassregel"), R"({"format": "lumora-fassregel", "version": 9})");
  struct Fall {
    QStringList argumente;
    QByteArray zeile;  // the whole line, or its beginning when it ends in "…"
  };
  const std::vector<Fall> faelle = {
      {{"--export", "alt.png", "--skalierung", "5"},
       "lumora-fassregel: die Skalierung „5“ ist keine Zahl von 1 bis 4 (siehe lumora-fassregel --help)\n"},
      {{"--export", "alt.png", "--skalierung", "0,5"},
       "lumora-fassregel: die Skalierung „0,5“ ist keine Zahl von 1 bis 4 (siehe lumora-fassregel --help)\n"},
      {{"--export", "alt.jpg"},
       "lumora-fassregel: unbekannter Bildtyp „alt.jpg“: der Name muss auf .png, .svg oder .pdf enden "
       "(siehe lumora-fassregel --help)\n"},
      {{"--export", "alt.png", "fehlt.fassregel"},
       "lumora-fassregel: fehlt.fassregel: Die Datei gibt es nicht.\n"},
      {{"--export", "alt.png", "kaputt.fassregel"}, "lumora-fassregel: kaputt.fassregel: …"},
      {{"--export", "alt.png", "neu.fassregel"},
       "lumora-fassregel: neu.fassregel: Schlüssel „version“: 9 ist neuer …"},
      {{"--export", "nirgends/alt.png"},
       "lumora-fassregel: Bild „nirgends/alt.png“ nicht geschrieben: den Ordner „…"},
      {{"--export", "alt.png/bild.png"}, "lumora-fassregel: Bild „alt.png/bild.png“ nicht geschrieben: „…"},
      {{"--export", "alt.png", "a.fassregel", "b.fassregel"},
       "lumora-fassregel: unerwartetes Argument „b.fassregel“ (nur eine DATEI) (siehe lumora-fassregel "
       "--help)\n"},
  };
  for (const Fall& fall : faelle) {
    const std::string name = fall.argumente.join(u' ').toStdString();
    const Lauf lauf = Start(fall.argumente);
    EXPECT_EQ(lauf.status, 2) << name;
    EXPECT_EQ(lauf.aus, QByteArray()) << name;
    const QByteArray auslassung = "…";
    if (fall.zeile.endsWith(auslassung)) {
      EXPECT_TRUE(lauf.fehler.startsWith(fall.zeile.chopped(auslassung.size())))
          << name << ": " << lauf.fehler.toStdString();
    } else {
      EXPECT_EQ(lauf.fehler, fall.zeile) << name;
    }
    EXPECT_EQ(lauf.fehler.count('\n'), 1) << name << ": " << lauf.fehler.toStdString();
    EXPECT_TRUE(lauf.fehler.endsWith('\n')) << name;
    EXPECT_EQ(Lesen(bild), alt) << name;
  }
  const QStringList uebrig = QDir(ordner.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
  EXPECT_EQ(uebrig, (QStringList{QStringLiteral("alt.png"), QStringLiteral("kaputt.fassregel"),
                                 QStringLiteral("neu.fassregel")}));
}

TEST_F(Programm, ABadFileToOpenEndsBeforeAnyWindow) {
  Schreiben(QStringLiteral("leer.fassregel"), "");
  const Lauf lauf = Start({QStringLiteral("leer.fassregel")});
  EXPECT_EQ(lauf.status, 2);
  EXPECT_EQ(lauf.fehler, QByteArray("lumora-fassregel: leer.fassregel: Die Datei ist leer.\n"));
}

TEST_F(Programm, AGoodFileOpensTheWindow) {
  lumora::datei::Konstruktion k;
  k.A = {-1, 2};
  const QString datei = Pfad(QStringLiteral("gut.fassregel"));
  ASSERT_EQ(lumora::datei::KonstruktionSpeichern(k, datei), std::nullopt);
  QProcess p;
  QProcessEnvironment umgebung = OhneAnzeige();
  umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  p.setProcessEnvironment(umgebung);
  p.start(QStringLiteral(LUMORA_FASSREGEL), {datei});
  ASSERT_TRUE(p.waitForStarted());
  // The window runs until it is closed; still running after a while means
  // the file was read and the window opened.
  EXPECT_FALSE(p.waitForFinished(1500)) << p.readAllStandardError().toStdString();
  p.terminate();
  p.waitForFinished();
}

}  // namespace
