// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/landessprache.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace lumora::formula {
namespace {

// LANGUAGE is a list of preferences, "fr:de": its first entry counts.
std::string ErsterEintrag(std::string_view liste) {
  // Leading colons are skipped, so ":fr:de" gives "fr". Without a colon, find returns npos and the
  // whole rest is returned; an empty list or one of colons only gives "".
  while (!liste.empty()) {
    const std::size_t ende = liste.find(':');
    if (ende != 0) {
      return std::string(liste.substr(0, ende));
    }
    liste.remove_prefix(1);
  }
  return {};
}

}  // namespace

Landessprache Desktopsprache(const std::function<std::string(const char* name)>& lesen) {
  // The order is the priority: the first variable with a non-empty value decides, and unset or
  // empty ones fall through.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string wert = std::string_view(name) == "LANGUAGE" ? ErsterEintrag(lesen(name)) : lesen(name);
    if (wert.empty()) {
      continue;
    }
    if (wert == "C" || wert == "POSIX" || wert.starts_with("C.")) {
      return Landessprache::Deutsch;
    }
    // "de" or "de_AT.UTF-8" count as German, since '_' is no letter; "dex" does not.
    const bool deutsch = wert.starts_with("de") &&
                         (wert.size() == 2 || std::isalpha(static_cast<unsigned char>(wert[2])) == 0);
    return deutsch ? Landessprache::Deutsch : Landessprache::Englisch;
  }
  return Landessprache::Deutsch;
}

Landessprache Desktopsprache() {
  return Desktopsprache([](const char* name) {
    // An unset variable reads as "", the same as set but empty.
    const char* wert = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read once at start
    return std::string(wert != nullptr ? wert : "");
  });
}

}  // namespace lumora::formula
