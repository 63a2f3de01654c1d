// SPDX-License-Identifier: GPL-3.0-or-later
// Long formulas for the tests and benchmarks that need costly ones: one term
// repeated.
#pragma once

#include <QLatin1Char>
#include <QString>
#include <QStringList>

namespace lumora::probe {

// `anzahl` copies of `glied` joined by "+".
inline QString Summe(const QString& glied, int anzahl) {
  QStringList glieder;
  for (int i = 0; i < anzahl; ++i) glieder << glied;
  return glieder.join(QLatin1Char('+'));
}

}  // namespace lumora::probe
