// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/schrift.h"

#include <QFontDatabase>

namespace lumora::toolkit {

namespace {
const QString kErsatzfamilie = QStringLiteral("DejaVu Sans");
}

QString Schriftfamilie(const QString& gewuenscht) {
  if (QFontDatabase::hasFamily(gewuenscht)) return gewuenscht;
  return kErsatzfamilie;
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
