#include "app/skript.h"

#include <limits>

namespace lumora::app {

namespace {
int Ziffernwert(QChar c, int basis) {
  const char16_t u = c.unicode();
  int wert = -1;
  if (u >= u'0' && u <= u'9') wert = u - u'0';
  else if (u >= u'a' && u <= u'f') wert = u - u'a' + 10;
  else if (u >= u'A' && u <= u'F') wert = u - u'A' + 10;
  return wert < basis ? wert : -1;
}
}  // namespace

std::int32_t Zahlwert(const QString& text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && text[i] == u' ') ++i;
  bool negativ = false;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    negativ = text[i] == u'-';
    ++i;
  }
  int basis = 10;
  if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    basis = 16;
    i += 2;
  } else if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
    basis = 16;
    i += 1;
  }
  if (i >= n) return 0;
  // Up to 2^31, the magnitude of the smallest int32; beyond it nothing fits.
  constexpr std::int64_t kGrenze = std::int64_t{1} << 31;
  std::int64_t betrag = 0;
  for (; i < n; ++i) {
    const int ziffer = Ziffernwert(text[i], basis);
    if (ziffer < 0) return 0;
    betrag = betrag * basis + ziffer;
    if (betrag > kGrenze) return 0;
  }
  if (negativ) return static_cast<std::int32_t>(-betrag);
  return betrag < kGrenze ? static_cast<std::int32_t>(betrag) : 0;
}

}  // namespace lumora::app
