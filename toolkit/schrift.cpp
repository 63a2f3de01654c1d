// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/schrift.h"

#include <QFontDatabase>
#include <QHash>

namespace lumora::toolkit {

namespace {
const QString kErsatzfamilie = QStringLiteral("DejaVu Sans");
}

QString Schriftfamilie(const QString& gewuenscht) {
  // Asking the font database goes through fontconfig and cost a third of a
  // picture's computation, which makes a fresh canvas for every picture; the
  // answer is kept per name, in each thread that asks (the worker computes
  // pictures too).
  thread_local QHash<QString, QString> bekannt;
  const auto gefunden = bekannt.constFind(gewuenscht);
  if (gefunden != bekannt.cend()) return *gefunden;
  QString familie = QFontDatabase::hasFamily(gewuenscht) ? gewuenscht : kErsatzfamilie;
  bekannt.insert(gewuenscht, familie);
  return familie;
}

int PunkteZuPixel(int punkte) {
  // MulDiv(punkte, 96, 72): rounded, halves away from zero.
  const int produkt = punkte * 96;
  return produkt >= 0 ? (produkt + 36) / 72 : (produkt - 36) / 72;
}

QFont Schrift(const QString& name, int pixel, bool fett, bool kursiv) {
  QFont schrift(Schriftfamilie(name));
  schrift.setPixelSize(pixel > 0 ? pixel : 1);
  schrift.setBold(fett);
  schrift.setItalic(kursiv);
  return schrift;
}

}  // namespace lumora::toolkit
