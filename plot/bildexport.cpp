// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/bildexport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <array>
#include <cmath>
#include <cstdint>
#include <tuple>

#include "model/model.h"
#include "plot/darstellungx.h"
#include "toolkit/canvas.h"
#include "toolkit/schrift.h"

namespace lumora::plot {

namespace {

constexpr double kZollProMeter = 1 / 0.0254;
constexpr double kLogischeDpi = 96;
constexpr double kPunkteProPixel = 72 / kLogischeDpi;
constexpr double kDruckschriftPunkte = 11;

struct Endung {
  const char* text;
  Bildtyp typ;
};
constexpr std::array<Endung, 3> kEndungen{
    {{"png", Bildtyp::Png}, {"svg", Bildtyp::Svg}, {"pdf", Bildtyp::Pdf}}};

// A picture beside the window is computed afresh, once, from the model,
// which is only read; its targets draw that one picture, sampled for the
// target's device pixels.
Bild Bildrechnen(const model::Modell& modell, Flaeche flaeche, qreal verhaeltnis = 1) {
  flaeche.Verhaeltnis = verhaeltnis;
  numerik::Funktionsrechnung rechnung;
  return Darstellungx(flaeche, modell, rechnung);
}

// A computed picture as a routine; it must outlive the routine.
Zeichenroutine Bildroutine(const Bild& bild) {
  return [&bild](toolkit::Canvas& canvas) {
    Zeichnen(bild, canvas);
    canvas.Abschliessen();
  };
}

QSize Groesse(const Flaeche& flaeche) { return {flaeche.Flaechenbreite, flaeche.Flaechenhoehe}; }

// The picture on a painter whose user coordinates are the surface's logical
// pixels.
void Vektorbild(QPainter& maler, QSize groesse, const Zeichenroutine& zeichnen) {
  toolkit::Canvas canvas(&maler, groesse);
  zeichnen(canvas);
  canvas.Abschliessen();
}

bool PngSchreiben(QIODevice& ziel, QSize groesse, const Zeichenroutine& zeichnen, qreal faktor) {
  QImageWriter schreiber(&ziel, "png");
  return schreiber.write(Rasterbild(groesse, zeichnen, faktor));
}

bool SvgSchreiben(QIODevice& ziel, QSize groesse, const Zeichenroutine& zeichnen) {
  QSvgGenerator svg;
  svg.setOutputDevice(&ziel);
  svg.setSize(groesse);
  svg.setViewBox(QRect(QPoint(0, 0), groesse));
  svg.setResolution(static_cast<int>(kLogischeDpi));
  svg.setTitle(QStringLiteral("Lumora"));
  QPainter maler;
  if (!maler.begin(&svg)) return false;
  Vektorbild(maler, groesse, zeichnen);
  return maler.end();
}

// A page of the surface's size (PDF pages measure whole points, so it may be
// up to a point larger), no margins, and 96 units per inch for the painter.
bool PdfSchreiben(QIODevice& ziel, QSize groesse, const Zeichenroutine& zeichnen) {
  QPdfWriter pdf(&ziel);
  pdf.setCreator(QStringLiteral("Lumora"));
  pdf.setResolution(static_cast<int>(kLogischeDpi));
  const QSizeF seite(groesse.width() * kPunkteProPixel, groesse.height() * kPunkteProPixel);
  pdf.setPageLayout(QPageLayout(QPageSize(seite, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                QPageLayout::Portrait, QMarginsF()));
  QPainter maler;
  if (!maler.begin(&pdf)) return false;
  Vektorbild(maler, groesse, zeichnen);
  return maler.end();
}

// The lines a picture has, formula first, without the empty ones.
QStringList Zeilen(const Bildtexte& texte) {
  QStringList zeilen;
  if (!texte.Formel.isEmpty()) zeilen.append(texte.Formel);
  for (const QString& zeile : texte.Ergebnisse) {
    if (!zeile.isEmpty()) zeilen.append(zeile);
  }
  return zeilen;
}

QString Pfadtext(const QString& pfad) { return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(pfad)); }

QString Typgrund(const QString& datei) {
  const QString endung = QFileInfo(datei).suffix();
  const QString erlaubt = QCoreApplication::translate("Lumora", "möglich sind .png, .svg und .pdf");
  if (endung.isEmpty())
    return QCoreApplication::translate("Lumora", "der Name hat keine Endung, die den Bildtyp nennt (%1)")
        .arg(erlaubt);
  return QCoreApplication::translate("Lumora", "unbekannter Bildtyp „.%1“ (%2)").arg(endung, erlaubt);
}

// Why a file cannot be created there, as far as the file system tells.
QString Anlegegrund(const QString& datei) {
  const QFileInfo info(datei);
  const QFileInfo ordner(info.absolutePath());
  if (info.isDir()) return QCoreApplication::translate("Lumora", "das ist ein Ordner");
  if (!ordner.exists())
    return QCoreApplication::translate("Lumora", "den Ordner %1 gibt es nicht")
        .arg(Pfadtext(ordner.filePath()));
  if (!ordner.isDir())
    return QCoreApplication::translate("Lumora", "%1 ist kein Ordner").arg(Pfadtext(ordner.filePath()));
  if (!ordner.isWritable())
    return QCoreApplication::translate("Lumora", "keine Schreibberechtigung im Ordner %1")
        .arg(Pfadtext(ordner.filePath()));
  return QCoreApplication::translate("Lumora", "die Datei lässt sich nicht anlegen");
}

QString Schreibgrund(const QSaveFile& ziel) {
  if (ziel.error() == QFileDevice::RenameError) {
    return QCoreApplication::translate("Lumora", "die fertige Datei ließ sich nicht an ihren Platz bringen");
  }
  return QCoreApplication::translate("Lumora",
                                     "beim Schreiben ist ein Fehler aufgetreten (ist der Datenträger voll?)");
}

// The whole file of a picture, or none when its writer fails.
std::optional<QByteArray> Bilddaten(Bildtyp typ, QSize groesse, const Zeichenroutine& zeichnen,
                                    qreal faktor) {
  QByteArray daten;
  QBuffer puffer(&daten);
  puffer.open(QIODevice::WriteOnly);
  bool gezeichnet = false;
  switch (typ) {
    case Bildtyp::Png:
      gezeichnet = PngSchreiben(puffer, groesse, zeichnen, faktor);
      break;
    case Bildtyp::Svg:
      gezeichnet = SvgSchreiben(puffer, groesse, zeichnen);
      break;
    case Bildtyp::Pdf:
      gezeichnet = PdfSchreiben(puffer, groesse, zeichnen);
      break;
  }
  puffer.close();
  if (!gezeichnet || daten.isEmpty()) return std::nullopt;
  return daten;
}

}  // namespace

Flaeche Bildflaeche(bool zahlen, bool ergebnisse, int breite, int hoehe) {
  Flaeche flaeche;
  flaeche.Flaechenbreite = breite;
  flaeche.Flaechenhoehe = hoehe;
  flaeche.Boxbreite = breite;
  flaeche.Boxhoehe = hoehe;
  flaeche.ZahlenGewuenscht = zahlen;
  flaeche.ErgebnisseGewuenscht = ergebnisse;
  return flaeche;
}

QImage Rasterbild(const model::Modell& modell, const Flaeche& flaeche, qreal faktor) {
  const Bild bild = Bildrechnen(modell, flaeche, faktor);
  return Rasterbild(Groesse(flaeche), Bildroutine(bild), faktor);
}

QImage Rasterbild(QSize groesse, const Zeichenroutine& zeichnen, qreal faktor) {
  toolkit::Bitmap puffer;
  puffer.SetzeGroesse(groesse.width(), groesse.height(), faktor);
  zeichnen(puffer.Leinwand());
  // Set while the image is not shared, so no copy is made for it.
  QImage& bild = puffer.Bild();
  const int punkteProMeter =
      static_cast<int>(std::lround(kLogischeDpi * bild.devicePixelRatio() * kZollProMeter));
  bild.setDotsPerMeterX(punkteProMeter);
  bild.setDotsPerMeterY(punkteProMeter);
  return bild;
}

std::optional<Bildtyp> BildtypFuer(const QString& datei) {
  const QString endung = QFileInfo(datei).suffix();
  for (const Endung& e : kEndungen) {
    if (endung.compare(QLatin1String(e.text), Qt::CaseInsensitive) == 0) return e.typ;
  }
  return std::nullopt;
}

QString Exportmeldung(const QString& datei, const QString& grund) {
  return QCoreApplication::translate("Lumora", "Bild „%1“ nicht geschrieben: %2.")
      .arg(QDir::toNativeSeparators(datei), grund);
}

std::optional<QString> Exportieren(const QString& datei, const model::Modell& modell, const Flaeche& flaeche,
                                   qreal faktor) {
  // Only the raster has device pixels finer than the logical ones.
  const Bild bild = Bildrechnen(modell, flaeche, BildtypFuer(datei) == Bildtyp::Png ? faktor : 1);
  return Exportieren(datei, Groesse(flaeche), Bildroutine(bild), faktor);
}

std::optional<QString> Exportieren(const QString& datei, QSize groesse, const Zeichenroutine& zeichnen,
                                   qreal faktor) {
  const std::optional<Bildtyp> typ = BildtypFuer(datei);
  if (!typ) return Exportmeldung(datei, Typgrund(datei));
  if (!(faktor >= KleinsterFaktor && faktor <= GroessterFaktor)) {
    return Exportmeldung(
        datei, QCoreApplication::translate("Lumora", "die Skalierung %1 liegt nicht zwischen %2 und %3")
                   .arg(QLocale(Dezimalpunkt() ? QLocale::English : QLocale::German).toString(faktor))
                   .arg(KleinsterFaktor)
                   .arg(GroessterFaktor));
  }
  // Written beside the target and renamed over it only when complete.
  QSaveFile ziel(datei);
  if (!ziel.open(QIODevice::WriteOnly)) return Exportmeldung(datei, Anlegegrund(datei));
  // Made in memory and written in one piece whose length is checked: the
  // SVG generator's text stream takes a short write for a whole one, and
  // QSaveFile's commit does not notice a failed flush of its buffer (Qt 6.4);
  // either would put a cut-off file in place of the old one.
  const std::optional<QByteArray> daten = Bilddaten(*typ, groesse, zeichnen, faktor);
  if (!daten)
    return Exportmeldung(datei, QCoreApplication::translate("Lumora", "das Bild ließ sich nicht erzeugen"));
  if (ziel.write(*daten) != daten->size() || !ziel.flush()) {
    ziel.cancelWriting();  // the unfinished file goes with `ziel`
    return Exportmeldung(datei, Schreibgrund(ziel));
  }
  if (!ziel.commit()) return Exportmeldung(datei, Schreibgrund(ziel));
  return std::nullopt;
}

namespace {

// One printed page: the picture scaled to fit the printable area above room
// for `zeilenzahl` lines and an empty one, then the lines `zeilen` gives once
// the picture is drawn.
std::optional<QString> Seite(QPrinter& drucker, QSize groesse, const Zeichenroutine& zeichnen, int zeilenzahl,
                             const std::function<QStringList()>& zeilen) {
  QPainter maler;
  if (!maler.begin(&drucker)) {
    return QCoreApplication::translate("Lumora",
                                       "Drucken nicht möglich: der Drucker „%1“ lässt sich nicht ansprechen.")
        .arg(drucker.printerName().isEmpty() ? drucker.outputFileName() : drucker.printerName());
  }
  QFont schrift(toolkit::Schriftfamilie(toolkit::Programmschrift()));
  schrift.setPointSizeF(kDruckschriftPunkte);
  const QFontMetricsF masse(schrift, &drucker);
  const qreal zeilenhoehe = masse.lineSpacing();
  const qreal textblock = zeilenzahl > 0 ? (1 + zeilenzahl) * zeilenhoehe : 0;

  // The painter's origin is the printable area's top left corner.
  const QSizeF seite = drucker.pageLayout().paintRectPixels(drucker.resolution()).size();
  const qreal breite = groesse.width();
  const qreal hoehe = groesse.height();
  qreal massstab = std::min(seite.width() / breite, (seite.height() - textblock) / hoehe);
  if (!(massstab > 0)) massstab = seite.width() / breite;
  const qreal links = (seite.width() - breite * massstab) / 2;

  maler.save();
  maler.translate(links, 0);
  maler.scale(massstab, massstab);
  Vektorbild(maler, groesse, zeichnen);
  maler.restore();

  if (zeilenzahl > 0) {
    maler.setFont(schrift);
    maler.setPen(Qt::black);
    qreal grundlinie = hoehe * massstab + zeilenhoehe + masse.ascent();
    for (const QString& zeile : zeilen()) {
      maler.drawText(QPointF(links, grundlinie), zeile);
      grundlinie += zeilenhoehe;
    }
  }
  if (!maler.end())
    return QCoreApplication::translate("Lumora",
                                       "Drucken nicht möglich: die Seite ließ sich nicht fertigstellen.");
  return std::nullopt;
}

}  // namespace

std::optional<QString> Drucken(QPrinter& drucker, const model::Modell& modell, const Flaeche& flaeche) {
  // The lines go below the picture, so its own corner leaves them out: room
  // for the formula line and every result line a picture can have.
  Flaeche ohneEcke = flaeche;
  ohneEcke.ErgebnisseGewuenscht = false;
  const Bild bild = Bildrechnen(modell, ohneEcke);
  return Seite(drucker, Groesse(ohneEcke), Bildroutine(bild),
               flaeche.ErgebnisseGewuenscht ? 1 + Ergebniszeilenzahl(modell) : 0,
               [&bild] { return Zeilen(bild.Texte); });
}

std::optional<QString> Drucken(QPrinter& drucker, QSize groesse, const Zeichenroutine& zeichnen,
                               const QStringList& zeilen) {
  return Seite(drucker, groesse, zeichnen, static_cast<int>(zeilen.size()), [&zeilen] { return zeilen; });
}

}  // namespace lumora::plot
