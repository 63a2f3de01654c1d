// SPDX-License-Identifier: GPL-3.0-or-later
// The picture without the window: the raster the window draws, the files of
// each type with their texts and lines, the printed page, and the errors that
// must leave every file as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <csignal>
#include <limits>
#include <optional>

#include "formula/formula.h"
#include "model/funktionsansicht.h"
#include "model/model.h"
#include "plot/bildexport.h"
#include "plot/darstellungx.h"
#include "tests/gemeinsam/modellprobe.h"
#include "toolkit/canvas.h"

namespace lumora::plot {
namespace {

namespace m = lumora::model;

// pdftotext and pdfinfo of poppler-utils, which the test machines have.
QString Programmausgabe(const QString& programm, const QStringList& argumente) {
  // Starts the program and waits up to 30 seconds for it; a timeout or a nonzero exit code is
  // recorded without stopping the test, and whatever the program wrote to standard output is still
  // returned as UTF-8.
  QProcess prozess;
  prozess.start(programm, argumente);
  EXPECT_TRUE(prozess.waitForFinished(30000)) << qPrintable(programm);
  EXPECT_EQ(prozess.exitCode(), 0) << qPrintable(programm) << ": "
                                   << prozess.readAllStandardError().constData();
  return QString::fromUtf8(prozess.readAllStandardOutput());
}

// A file that cannot be opened yields an empty string, so a missing file never compares equal to
// the expected "alt".
QString Inhalt(const QString& datei) {
  QFile f(datei);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// WriteOnly truncates an existing file; the QFile closes when it goes out of scope, so the bytes
// are on disk before the test reads them back.
void Schreiben(const QString& datei, const QByteArray& inhalt) {
  QFile f(datei);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(inhalt);
}

// Each test gets its own temporary folder, which is removed with the fixture, and a fresh start
// model; the formula reset runs before the model is built.
class Bildexport : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    formula::FormelZuruecksetzen();
    modell = lumora::probe::Startmodell();
  }

  QString Pfad(const QString& name) const { return ordner.filePath(name); }
  QStringList Dateien() const {
    // Hidden entries are listed too, and . and .. are not, so a hidden leftover from a failed
    // write would make two listings differ.
    return QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }

  // What the window's Darstellung does with Puffer.
  QImage WieDasFenster(const Flaeche& flaeche, Bildtexte* texte = nullptr) {
    // A fresh bitmap the size of the surface; Darstellungx draws into its canvas with the
    // fixture's model and computation, and the texts are copied out only when the caller asks for
    // them.
    toolkit::Bitmap puffer;
    puffer.SetzeGroesse(flaeche.Flaechenbreite, flaeche.Flaechenhoehe);
    const Bildtexte t = Darstellungx(puffer.Leinwand(), flaeche, modell, rechnung).Texte;
    if (texte != nullptr) *texte = t;
    return puffer.Bild();
  }

  m::Modell modell;
  // The kept computation, passed to every Darstellungx call in a test, so later pictures of the
  // same test may reuse its numbers.
  numerik::Funktionsrechnung rechnung;
  QTemporaryDir ordner;
};

TEST_F(Bildexport, RasterAtOneIsPixelForPixelWhatTheWindowDraws) {
  // All four combinations of axis numbers and result lines must give the window's picture exactly,
  // at 826 x 661 and a pixel ratio of 1.
  for (const bool zahlen : {true, false}) {
    for (const bool ergebnisse : {true, false}) {
      const Flaeche flaeche = Bildflaeche(zahlen, ergebnisse);
      const QImage bild = Rasterbild(modell, flaeche);
      EXPECT_EQ(bild.size(), QSize(826, 661));
      EXPECT_EQ(bild.devicePixelRatio(), 1.0);
      EXPECT_EQ(bild, WieDasFenster(flaeche)) << zahlen << ergebnisse;
    }
  }
}

TEST_F(Bildexport, PngAtOneEqualsTheWindowsPictureAndAtTwoHasTwiceTheResolution) {
  const Flaeche flaeche = Bildflaeche(true, true);
  ASSERT_EQ(Exportieren(Pfad("bild.png"), modell, flaeche, 1), std::nullopt);
  const QImage eins(Pfad("bild.png"));
  ASSERT_FALSE(eins.isNull());
  // The loaded PNG may come back in another pixel format, so it is converted to RGB32 before the
  // comparison with the window's picture.
  EXPECT_EQ(eins.convertToFormat(QImage::Format_RGB32), WieDasFenster(flaeche));
  // dotsPerMeter times 0.0254 gives dots per inch: 96 dpi is about 3780 dots per metre.
  EXPECT_NEAR(eins.dotsPerMeterX() * 0.0254, 96, 0.1);

  ASSERT_EQ(Exportieren(Pfad("gross.PNG"), modell, flaeche, 2), std::nullopt);
  const QImage zwei(Pfad("gross.PNG"));
  // Factor 2 doubles both sides: 826 x 661 becomes 1652 x 1322, and the stored resolution becomes
  // 192 dpi.
  EXPECT_EQ(zwei.size(), QSize(1652, 1322));
  EXPECT_NEAR(zwei.dotsPerMeterX() * 0.0254, 192, 0.1);
  // The same picture: the axes cross at (381, 531), now a 2 x 2 block.
  for (const QPoint p : {QPoint(762, 1062), QPoint(763, 1063)}) EXPECT_EQ(zwei.pixel(p), qRgb(0, 0, 0));
  // Column 764 is one pixel right of the doubled y axis (762 and 763), and row 1000 lies above the
  // x axis, so this pixel must stay white.
  EXPECT_EQ(zwei.pixel(764, 1000), qRgb(255, 255, 255));
}

TEST_F(Bildexport, PicturesLeaveTheModelAsTheWindowsLastRepaintLeftIt) {
  // As a maximised window would have them: another shift, other D to G.
  modell.Versatz = 250;
  for (int i = 5; i <= 8; ++i) modell.Punkte[static_cast<std::size_t>(i)] = {i, -i};
  const m::Modell vorher = modell;
  const QImage bild = Rasterbild(modell, Bildflaeche(true, true));
  ASSERT_EQ(Exportieren(Pfad("bild.svg"), modell, Bildflaeche(true, true)), std::nullopt);
  // Both the raster picture and the SVG export must leave every model field untouched.
  EXPECT_EQ(modell, vorher);
  // And the stale shift did not reach the picture.
  EXPECT_EQ(bild, WieDasFenster(Bildflaeche(true, true)));
}

TEST_F(Bildexport, SvgKeepsTextsAsTextAndLinesAsLines) {
  Bildtexte texte;
  WieDasFenster(Bildflaeche(true, true), &texte);
  ASSERT_EQ(Exportieren(Pfad("bild.SVG"), modell, Bildflaeche(true, true)), std::nullopt);
  const QString svg = Inhalt(Pfad("bild.SVG"));
  // The viewBox has the surface's size in pixels, whatever scale the SVG is later shown at.
  EXPECT_TRUE(svg.contains(QStringLiteral("viewBox=\"0 0 826 661\"")));
  for (const QString& zeile : {texte.Formel, texte.Ergebnisse[0], texte.Ergebnisse[1], texte.Ergebnisse[2]}) {
    ASSERT_FALSE(zeile.isEmpty());
    // The line is escaped because the texts can hold characters that mean something in a regular
    // expression, such as parentheses.
    const QRegularExpression element(QStringLiteral("<text[^>]*>") + QRegularExpression::escape(zeile) +
                                     QStringLiteral("</text>"));
    EXPECT_TRUE(element.match(svg).hasMatch()) << qPrintable(zeile);
  }
  EXPECT_TRUE(svg.contains(QStringLiteral(">Fassregel A = ")));
  EXPECT_TRUE(svg.contains(QStringLiteral(">Flächeninhalt A = ")));
  // Axes, construction lines, shading and the curve as polylines; markers
  // and arrowheads as shapes; no pixel picture anywhere.
  EXPECT_GE(svg.count(QStringLiteral("<polyline")), 40);
  EXPECT_EQ(svg.count(QStringLiteral("<circle")), 7);
  EXPECT_FALSE(svg.contains(QStringLiteral("<image")));
  // The curve is one polyline of some 400 corners, not 400 lines.
  const QRegularExpression kurve(QStringLiteral("points=\"(-?[0-9.]+,-?[0-9.]+ ){300,}"));
  EXPECT_TRUE(kurve.match(svg).hasMatch());
  // The cleared surface shows no outline along its edges.
  EXPECT_FALSE(svg.contains(QStringLiteral("x=\"-0.5\"")));
}

TEST_F(Bildexport, PdfIsOnePageOfThePicturesSizeWithExtractableText) {
  Bildtexte texte;
  WieDasFenster(Bildflaeche(true, true), &texte);
  ASSERT_EQ(Exportieren(Pfad("bild.pdf"), modell, Bildflaeche(true, true)), std::nullopt);
  // The argument "-" makes pdftotext write the text to standard output.
  const QString text = Programmausgabe(QStringLiteral("pdftotext"), {Pfad("bild.pdf"), QStringLiteral("-")});
  for (const QString& zeile : {texte.Formel, texte.Ergebnisse[0], texte.Ergebnisse[1], texte.Ergebnisse[2]}) {
    EXPECT_TRUE(text.contains(zeile)) << qPrintable(zeile) << "\n" << qPrintable(text);
  }
  EXPECT_TRUE(text.contains(QStringLiteral("-7")));  // the axis numbers too
  const QString info = Programmausgabe(QStringLiteral("pdfinfo"), {Pfad("bild.pdf")});
  // The newline after the count keeps a count such as 10 from matching.
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << qPrintable(info);
  // 826 x 661 pixels at 96 dpi are 619.5 x 495.75 points; pages have whole points.
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+620 x 496 pts"))))
      << qPrintable(info);
}

TEST_F(Bildexport, TypeComesFromTheExtensionInAnyCase) {
  // Only the last suffix counts, in any letter case: "png" alone has no suffix, and "bild.png.bak"
  // ends in bak.
  EXPECT_EQ(BildtypFuer(QStringLiteral("a.png")), Bildtyp::Png);
  EXPECT_EQ(BildtypFuer(QStringLiteral("/tmp/B.PnG")), Bildtyp::Png);
  EXPECT_EQ(BildtypFuer(QStringLiteral("x.Svg")), Bildtyp::Svg);
  EXPECT_EQ(BildtypFuer(QStringLiteral("bild.fassregel.pdf")), Bildtyp::Pdf);
  EXPECT_EQ(BildtypFuer(QStringLiteral("bild.jpeg")), std::nullopt);
  EXPECT_EQ(BildtypFuer(QStringLiteral("png")), std::nullopt);
  EXPECT_EQ(BildtypFuer(QStringLiteral("bild.png.bak")), std::nullopt);
}

// Every refusal: one German line naming the file and the reason, nothing
// written, and whatever was there before left as it was.
TEST_F(Bildexport, RefusalsSayWhatAndWhereAndTouchNothing) {
  // A foreign file, an old PNG to protect, a plain file used as a folder in a path, and a folder
  // whose name ends in .png.
  Schreiben(Pfad("alt.gif"), "alt");
  Schreiben(Pfad("alt.png"), "alt");
  Schreiben(Pfad("datei.txt"), "text");
  ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("ordner.png")));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Fall {
    QString datei;
    double faktor;
    QString grund;
  };
  const Fall faelle[] = {
      {Pfad("alt.gif"), 1, QStringLiteral("unbekannter Bildtyp „.gif“ (möglich sind .png, .svg und .pdf)")},
      {Pfad("ohne"), 1, QStringLiteral("der Name hat keine Endung, die den Bildtyp nennt")},
      {Pfad("nichtda/bild.png"), 1,
       QStringLiteral("den Ordner „%1“ gibt es nicht").arg(QDir::toNativeSeparators(Pfad("nichtda")))},
      {Pfad("datei.txt/bild.svg"), 1,
       QStringLiteral("„%1“ ist kein Ordner").arg(QDir::toNativeSeparators(Pfad("datei.txt")))},
      {Pfad("ordner.png"), 1, QStringLiteral("das ist ein Ordner")},
      {Pfad("alt.png"), 5, QStringLiteral("die Skalierung 5 liegt nicht zwischen 1 und 4")},
      {Pfad("alt.png"), 0.5, QStringLiteral("die Skalierung 0,5 liegt nicht zwischen 1 und 4")},
      {Pfad("alt.png"), nan, QStringLiteral("liegt nicht zwischen 1 und 4")},
  };
  const QStringList vorher = Dateien();
  for (const Fall& f : faelle) {
    const std::optional<QString> meldung = Exportieren(f.datei, modell, Bildflaeche(true, true), f.faktor);
    ASSERT_TRUE(meldung.has_value()) << qPrintable(f.datei);
    // The message names the path with native separators and stays on one line.
    EXPECT_TRUE(meldung->startsWith(
        QStringLiteral("Bild „%1“ nicht geschrieben: ").arg(QDir::toNativeSeparators(f.datei))))
        << qPrintable(*meldung);
    EXPECT_TRUE(meldung->contains(f.grund)) << qPrintable(*meldung);
    EXPECT_FALSE(meldung->contains(u'\n'));
    // After each refusal the folder holds the same entries and the old files keep their contents.
    EXPECT_EQ(Dateien(), vorher) << qPrintable(f.datei);
    EXPECT_EQ(Inhalt(Pfad("alt.gif")), QStringLiteral("alt"));
    EXPECT_EQ(Inhalt(Pfad("alt.png")), QStringLiteral("alt"));
    EXPECT_TRUE(QFileInfo(Pfad("ordner.png")).isDir());
  }
}

// A write that fails half way (here a file size limit, as a full disk would)
// leaves the old file whole and no part of the new one behind.
TEST_F(Bildexport, FailedWriteLeavesTheOldFileAndNoHalfWrittenOne) {
  for (const QString& name :
       {QStringLiteral("alt.png"), QStringLiteral("alt.svg"), QStringLiteral("alt.pdf")}) {
    Schreiben(Pfad(name), "alt");
    const QStringList vorher = Dateien();
    rlimit grenze{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &grenze), 0);
    // 1000 bytes is small enough for each of the three types to fail part way through writing.
    const rlimit eng{1000, grenze.rlim_max};
    // With SIGXFSZ ignored, a write past the limit returns an error instead of ending the test
    // process.
    const auto vorigesSignal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &eng), 0);
    const std::optional<QString> meldung = Exportieren(Pfad(name), modell, Bildflaeche(true, true));
    // The limit and the signal handler are restored before any assertion, because a failed ASSERT
    // returns from the test and would leave the process limited for every later test.
    setrlimit(RLIMIT_FSIZE, &grenze);
    std::signal(SIGXFSZ, vorigesSignal);
    ASSERT_TRUE(meldung.has_value()) << qPrintable(name);
    EXPECT_TRUE(meldung->contains(QStringLiteral("beim Schreiben ist ein Fehler aufgetreten")))
        << qPrintable(*meldung);
    // The old three bytes are still there, and the unchanged listing shows that no partly written
    // file is left.
    EXPECT_EQ(Inhalt(Pfad(name)), QStringLiteral("alt"));
    EXPECT_EQ(Dateien(), vorher);
  }
  // Without the limit the same calls replace the files.
  ASSERT_EQ(Exportieren(Pfad("alt.png"), modell, Bildflaeche(true, true)), std::nullopt);
  EXPECT_FALSE(QImage(Pfad("alt.png")).isNull());
}

TEST_F(Bildexport, PrintedPageHasThePictureAndItsLinesAsText) {
  Bildtexte texte;
  WieDasFenster(Bildflaeche(true, true), &texte);
  for (const bool ergebnisse : {true, false}) {
    const QString datei = Pfad(ergebnisse ? "mit.pdf" : "ohne.pdf");
    // A high-resolution printer set to PDF output writes to a file, so pdftotext can read the page
    // back.
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(datei);
    ASSERT_EQ(Drucken(drucker, modell, Bildflaeche(true, ergebnisse)), std::nullopt);
    const QString text = Programmausgabe(QStringLiteral("pdftotext"), {datei, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("-7"))) << "the picture's axis numbers";
    for (const QString& zeile :
         {texte.Formel, texte.Ergebnisse[0], texte.Ergebnisse[1], texte.Ergebnisse[2]}) {
      // Once below the picture, not a second time in its corner.
      EXPECT_EQ(text.count(zeile), ergebnisse ? 1 : 0) << qPrintable(zeile) << "\n" << qPrintable(text);
    }
    const QString info = Programmausgabe(QStringLiteral("pdfinfo"), {datei});
    // Whatever the results switch says, the printed picture fills a single page.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
  }
}

// The function view's page carries f(X) and all five result lines, from the
// texts its picture computed.
TEST_F(Bildexport, TheFunctionViewsPrintedPageHasItsFormulaAndResults) {
  modell.Modulnummer = m::Funktionsmodul;
  modell.Punktanzahl = 2;
  modell.Funktionstext = "sin(x)";
  modell.StelleA = 0;
  // Fassregel with one subinterval on [0, π] gives π/6 · (sin 0 + 4 sin(π/2) + sin π) = 2π/3 ≈
  // 2,0944, against the exact integral 2.
  modell.StelleB = 3.141592653589793;
  modell.Teilintervalle = 1;
  Bildtexte texte;
  WieDasFenster(Bildflaeche(true, true), &texte);
  EXPECT_EQ(texte.Formel, QStringLiteral("f(X) = sin(x)"));
  // The function view has five result lines, against the three that the other tests check.
  ASSERT_EQ(texte.Ergebnisse.size(), 5u);
  EXPECT_EQ(texte.Ergebnisse[0], QStringLiteral("Fassregel A = 2,0944"));
  EXPECT_EQ(texte.Ergebnisse[1], QStringLiteral("Integral = 2"));
  const QString datei = Pfad("funktion.pdf");
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setOutputFormat(QPrinter::PdfFormat);
  drucker.setOutputFileName(datei);
  ASSERT_EQ(Drucken(drucker, modell, Bildflaeche(true, true)), std::nullopt);
  const QString text = Programmausgabe(QStringLiteral("pdftotext"), {datei, QStringLiteral("-")});
  for (const QString& zeile : {texte.Formel, texte.Ergebnisse[0], texte.Ergebnisse[1], texte.Ergebnisse[2],
                               texte.Ergebnisse[3], texte.Ergebnisse[4]}) {
    ASSERT_FALSE(zeile.isEmpty());
    // Each of the formula line and the five result lines must appear exactly once on the printed
    // page.
    EXPECT_EQ(text.count(zeile), 1) << qPrintable(zeile) << "\n" << qPrintable(text);
  }
}

}  // namespace
}  // namespace lumora::plot
