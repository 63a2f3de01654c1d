// SPDX-License-Identifier: GPL-3.0-or-later
// The command line read before the window: which call opens the window,
// which ends with help or version, and which is refused with what message.
#include "app/befehlszeile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using lumora::app::Befehlszeile;
using lumora::app::BefehlszeileLesen;
using Aktion = Befehlszeile::Aktion;

struct Fall {
  const char* name;
  std::vector<std::string> argumente;
  Aktion aktion;
  std::string meldung;  // expected message for Aktion::Fehler
};

TEST(Befehlszeile, Faelle) {
  const std::vector<Fall> faelle = {
      {"no arguments open the window", {}, Aktion::Fenster, ""},
      {"help", {"--help"}, Aktion::Hilfe, ""},
      {"short help", {"-h"}, Aktion::Hilfe, ""},
      {"version", {"--version"}, Aktion::Version, ""},
      {"the first of help and version wins", {"--version", "--help"}, Aktion::Version, ""},
      {"help before a fault wins", {"--help", "--bogus"}, Aktion::Hilfe, ""},
      {"a fault before help wins", {"--bogus", "--help"}, Aktion::Fehler, "unbekannte Option „--bogus“"},
      {"Qt option with its value", {"-platform", "offscreen"}, Aktion::Fenster, ""},
      {"Qt option with two dashes", {"--platform", "offscreen"}, Aktion::Fenster, ""},
      {"Qt option with =", {"-style=fusion", "-reverse"}, Aktion::Fenster, ""},
      {"a Qt option's value is not read as an option", {"-display", "--help"}, Aktion::Fenster, ""},
      {"Qt option without its value", {"-display"}, Aktion::Fehler, "die Option „-display“ braucht einen Wert"},
      {"a Qt switch takes no value", {"-reverse=1"}, Aktion::Fehler, "unbekannte Option „-reverse=1“"},
      {"unknown short option", {"-x"}, Aktion::Fehler, "unbekannte Option „-x“"},
      {"a file is not taken", {"beispiel.fassregel"}, Aktion::Fehler, "unerwartetes Argument „beispiel.fassregel“"},
      {"a lone dash is an argument", {"-"}, Aktion::Fehler, "unerwartetes Argument „-“"},
      {"after -- everything is an argument", {"--", "--help"}, Aktion::Fehler, "unerwartetes Argument „--help“"},
      {"-- alone", {"--"}, Aktion::Fenster, ""},
      {"an empty argument", {""}, Aktion::Fehler, "unerwartetes Argument „“"},
  };
  for (const auto& f : faelle) {
    const Befehlszeile b = BefehlszeileLesen(f.argumente);
    EXPECT_EQ(b.aktion, f.aktion) << f.name;
    EXPECT_EQ(b.meldung, f.meldung) << f.name;
  }
}

TEST(Befehlszeile, ArgvOhneProgrammnamen) {
  const char* argv[] = {"lumora-fassregel", "--version", nullptr};
  EXPECT_EQ(BefehlszeileLesen(2, argv).aktion, Aktion::Version);
  EXPECT_EQ(BefehlszeileLesen(1, argv).aktion, Aktion::Fenster);
}

struct Ausgabe {
  std::optional<int> status;
  std::string aus;
  std::string fehler;
};

Ausgabe Ausfuehren(const std::vector<std::string>& argumente) {
  std::ostringstream aus;
  std::ostringstream fehler;
  const auto status = lumora::app::OhneFenster(BefehlszeileLesen(argumente), aus, fehler);
  return {status, aus.str(), fehler.str()};
}

TEST(Befehlszeile, HilfeUndVersionAufDerStandardausgabe) {
  const Ausgabe hilfe = Ausfuehren({"--help"});
  EXPECT_EQ(hilfe.status, 0);
  EXPECT_EQ(hilfe.aus.rfind("Aufruf: lumora-fassregel", 0), 0u);
  for (const char* teil : {"-h, --help", "--version", "-platform NAME", "Rückgabewert"}) {
    EXPECT_NE(hilfe.aus.find(teil), std::string::npos) << teil;
  }
  EXPECT_EQ(hilfe.fehler, "");

  const Ausgabe version = Ausfuehren({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.aus.rfind("lumora-fassregel ", 0), 0u);
  EXPECT_NE(version.aus.find("GPLv3+"), std::string::npos);
  EXPECT_EQ(version.fehler, "");
}

TEST(Befehlszeile, FehlerEineZeileAufDerFehlerausgabe) {
  const Ausgabe a = Ausfuehren({"--bogus"});
  EXPECT_EQ(a.status, lumora::app::kStatusFehlerhafterAufruf);
  EXPECT_EQ(a.aus, "");
  EXPECT_EQ(a.fehler, "lumora-fassregel: unbekannte Option „--bogus“ (siehe lumora-fassregel --help)\n");
}

TEST(Befehlszeile, FensterOhneAusgabe) {
  const Ausgabe a = Ausfuehren({"-platform", "offscreen"});
  EXPECT_FALSE(a.status.has_value());
  EXPECT_EQ(a.aus, "");
  EXPECT_EQ(a.fehler, "");
}

}  // namespace
