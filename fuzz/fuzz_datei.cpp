// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the construction reader. Every input must give
// either a construction or one line of message, never both and never
// neither; a construction must pass the check, and what the writer makes of
// it must read back to the same construction.
#include <QByteArray>
#include <QChar>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "datei/konstruktion.h"

namespace d = lumora::datei;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const d::Leseergebnis r =
      d::KonstruktionLesen(QByteArray(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse)));
  if (r.konstruktion.has_value() == !r.fehler.isEmpty()) std::abort();
  if (!r.konstruktion) {
    if (r.fehler.contains(QLatin1Char('\n'))) std::abort();
    return 0;
  }
  if (d::KonstruktionPruefen(*r.konstruktion)) std::abort();
  const d::Leseergebnis wieder = d::KonstruktionLesen(d::KonstruktionAlsJson(*r.konstruktion));
  if (!wieder.konstruktion || !(*wieder.konstruktion == *r.konstruktion)) std::abort();
  return 0;
}
