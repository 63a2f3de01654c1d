// SPDX-License-Identifier: GPL-3.0-or-later
// Interim bodies: they hand on the raster picture the window has drawn. The
// canvas layer's export (vector SVG and PDF with texts as text, a raster at
// any device ratio, the printer page) replaces them.
#include "app/bildausgabe.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cmath>

#include "app/bildtyp.h"
#include "app/tfinter.h"

namespace lumora::app {

namespace {

QImage Sichtbar(const TFInter& f) {
  return f.Puffer()->Bild().copy(0, 0, f.PaintBox1->width(), f.PaintBox1->height());
}

// Why the file cannot be made, found after QSaveFile failed.
QString AnlegenFehler(const QFileInfo& info) {
  const QFileInfo ordner(info.absolutePath());
  const QString ordnertext =
      QStringLiteral("„") + QDir::toNativeSeparators(ordner.filePath()) + QStringLiteral("“");
  if (info.isDir()) return QStringLiteral("Das ist ein Ordner.");
  if (!ordner.exists()) return QStringLiteral("Den Ordner %1 gibt es nicht.").arg(ordnertext);
  if (!ordner.isDir()) return QStringLiteral("%1 ist kein Ordner.").arg(ordnertext);
  if (info.exists() && !info.isWritable()) return QStringLiteral("Die Datei ist schreibgeschützt.");
  if (!ordner.isWritable())
    return QStringLiteral("Keine Berechtigung, im Ordner %1 zu schreiben.").arg(ordnertext);
  return QStringLiteral("Die Datei lässt sich nicht anlegen.");
}

// Draws the picture into a vector target whose page is the picture's size
// at 96 dpi.
void Einpassen(QPaintDevice& ziel, const QImage& bild) {
  QPainter maler(&ziel);
  maler.drawImage(QRectF(0, 0, ziel.width(), ziel.height()), bild);
}

}  // namespace

std::optional<QString> BildSchreiben(const TFInter& f, const QString& pfad, double skalierung) {
  const QString name = QFileInfo(pfad).fileName().isEmpty() ? pfad : QFileInfo(pfad).fileName();
  const auto fehler = [&](const QString& grund) {
    return name + QStringLiteral(": Nicht exportiert. ") + grund;
  };
  const std::optional<Bildtyp> typ = BildtypAusName(pfad.toStdString());
  if (!typ) return fehler(QStringLiteral("Der Name muss auf .png, .svg oder .pdf enden."));

  const QImage bild = Sichtbar(f);
  QSaveFile datei(pfad);
  if (!datei.open(QIODevice::WriteOnly)) return fehler(AnlegenFehler(QFileInfo(pfad)));
  bool geschrieben = true;
  switch (*typ) {
    case Bildtyp::Png: {
      const QSize groesse(static_cast<int>(std::lround(bild.width() * skalierung)),
                          static_cast<int>(std::lround(bild.height() * skalierung)));
      geschrieben = bild.scaled(groesse, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(&datei, "PNG");
      break;
    }
    case Bildtyp::Svg: {
      QSvgGenerator svg;
      svg.setOutputDevice(&datei);
      svg.setSize(bild.size());
      svg.setViewBox(QRect(QPoint(0, 0), bild.size()));
      svg.setResolution(96);
      Einpassen(svg, bild);
      break;
    }
    case Bildtyp::Pdf: {
      QPdfWriter pdf(&datei);
      pdf.setResolution(96);
      pdf.setPageSize(QPageSize(QSizeF(bild.width(), bild.height()), QPageSize::Point));
      pdf.setPageMargins(QMarginsF());
      Einpassen(pdf, bild);
      break;
    }
  }
  if (!geschrieben || !datei.commit()) {
    return fehler(
        QStringLiteral("Beim Schreiben ist ein Fehler aufgetreten; eine vorhandene Datei ist unverändert."));
  }
  return std::nullopt;
}

QImage Zwischenablagebild(const TFInter& f) { return Sichtbar(f); }

bool Druckseite(const TFInter& f, QPrinter& drucker) {
  const QImage bild = Sichtbar(f);
  QPainter maler;
  if (!maler.begin(&drucker)) return false;
  const QRect seite = maler.viewport();
  const QSize groesse = bild.size().scaled(seite.size(), Qt::KeepAspectRatio);
  maler.drawImage(QRect(seite.topLeft(), groesse), bild);
  return maler.end();
}

}  // namespace lumora::app
