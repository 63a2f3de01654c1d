// SPDX-License-Identifier: GPL-3.0-or-later
// The command line read before the window: which call opens the window,
// which ends with help or version, and which is refused with what message.
#include "app/befehlszeile.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using lumora::app::Befehlszeile;
using lumora::app::BefehlszeileLesen;
using Aktion = Befehlszeile::Aktion;

// One row of the table below: the arguments as they follow the program name, and every field the
// parsed result must hold. The defaults are the values of a result nothing has changed: no file,
// no picture, scale 1 and no fitting. A row names only the fields it needs. Aggregate
// initialisation follows member order, though, so a row that sets a scale must also spell out
// meldung, datei and bild before it.
struct Fall {
  const char* name;
  std::vector<std::string> argumente;
  Aktion aktion;
  std::string meldung;  // expected message for Aktion::Fehler
  std::string datei = {};
  std::string bild = {};
  // The scale the parser must report when no --skalierung is given. The plain "export" row
  // therefore expects exactly 1.
  double skalierung = 1;
  bool einpassen = false;
};

// Each row checks all six fields, so fields a row leaves out are asserted to stay at their
// defaults. For example, "convergence and a second file" expects datei to be empty, so a fault
// must not keep the file it had already read.
TEST(Befehlszeile, Cases) {
  // The rows pin the reading order. Arguments are read left to right, and the first of help,
  // version or a fault decides the result. A Qt option takes the next argument as its value, which
  // is why "-display --help" still opens the window.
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
      {"Qt option without its value",
       {"-display"},
       Aktion::Fehler,
       "die Option „-display“ braucht einen Wert"},
      {"a Qt switch takes no value", {"-reverse=1"}, Aktion::Fehler, "unbekannte Option „-reverse=1“"},
      {"unknown short option", {"-x"}, Aktion::Fehler, "unbekannte Option „-x“"},
      // DATEI
      {"a file opens in the window", {"beispiel.fassregel"}, Aktion::Fenster, "", "beispiel.fassregel"},
      {"a file after Qt options", {"-style", "fusion", "k.fassregel"}, Aktion::Fenster, "", "k.fassregel"},
      {"a lone dash is a file name", {"-"}, Aktion::Fenster, "", "-"},
      {"after -- everything is a file", {"--", "--help"}, Aktion::Fenster, "", "--help"},
      {"-- alone", {"--"}, Aktion::Fenster, ""},
      {"only one file",
       {"a.fassregel", "b.fassregel"},
       Aktion::Fehler,
       "unerwartetes Argument „b.fassregel“ (nur eine DATEI)"},
      {"an empty argument", {""}, Aktion::Fehler, "leeres Argument statt eines Dateinamens"},
      // --konvergenz
      {"convergence table", {"--konvergenz", "k.fassregel"}, Aktion::Konvergenz, "", "k.fassregel"},
      {"convergence table with =", {"--konvergenz=k.fassregel"}, Aktion::Konvergenz, "", "k.fassregel"},
      {"convergence without its file",
       {"--konvergenz"},
       Aktion::Fehler,
       "die Option „--konvergenz“ braucht einen Wert"},
      {"convergence and a second file",
       {"--konvergenz", "a.fassregel", "b.fassregel"},
       Aktion::Fehler,
       "unerwartetes Argument „b.fassregel“ (nur eine DATEI)"},
      {"a file before the convergence's file",
       {"a.fassregel", "--konvergenz", "b.fassregel"},
       Aktion::Fehler,
       "unerwartetes Argument „a.fassregel“ (nur eine DATEI)"},
      {"convergence twice",
       {"--konvergenz", "a.fassregel", "--konvergenz=a.fassregel"},
       Aktion::Fehler,
       "die Option „--konvergenz“ ist doppelt angegeben"},
      {"convergence and export",
       {"--konvergenz", "a.fassregel", "--export", "b.png"},
       Aktion::Fehler,
       "die Optionen „--konvergenz“ und „--export“ schließen einander aus"},
      // --export and --skalierung
      {"export", {"--export", "bild.png"}, Aktion::Export, "", "", "bild.png"},
      {"export with =", {"--export=bild.SVG"}, Aktion::Export, "", "", "bild.SVG"},
      {"export a file, scale with a comma",
       {"k.fassregel", "--export", "b.pdf", "--skalierung", "2,5"},
       Aktion::Export,
       "",
       "k.fassregel",
       "b.pdf",
       2.5},
      {"scale before export, with a point and =",
       {"--skalierung=1.5", "--export", "b.png"},
       Aktion::Export,
       "",
       "",
       "b.png",
       1.5},
      {"scale 4", {"--export", "b.png", "--skalierung", "4"}, Aktion::Export, "", "", "b.png", 4},
      {"a picture name may begin with a dash", {"--export", "-b.png"}, Aktion::Export, "", "", "-b.png"},
      {"export without its value", {"--export"}, Aktion::Fehler, "die Option „--export“ braucht einen Wert"},
      {"export with an empty value",
       {"--export="},
       Aktion::Fehler,
       "die Option „--export“ braucht einen Wert"},
      {"unknown picture type",
       {"--export", "b.jpg"},
       Aktion::Fehler,
       "unbekannter Bildtyp „b.jpg“: der Name muss auf .png, .svg oder .pdf enden"},
      {"a picture name without extension",
       {"--export", "bild"},
       Aktion::Fehler,
       "unbekannter Bildtyp „bild“: der Name muss auf .png, .svg oder .pdf enden"},
      {"export twice",
       {"--export", "a.png", "--export=b.png"},
       Aktion::Fehler,
       "die Option „--export“ ist doppelt angegeben"},
      {"scale twice",
       {"--export", "a.png", "--skalierung", "2", "--skalierung", "2"},
       Aktion::Fehler,
       "die Option „--skalierung“ ist doppelt angegeben"},
      {"scale below 1",
       {"--export", "a.png", "--skalierung", "0,5"},
       Aktion::Fehler,
       "die Skalierung „0,5“ ist keine Zahl von 1 bis 4"},
      {"scale without export",
       {"--skalierung", "2"},
       Aktion::Fehler,
       "die Option „--skalierung“ gilt nur zusammen mit „--export“"},
      {"export fitted",
       {"--einpassen", "--export", "b.png", "k.fassregel"},
       Aktion::Export,
       "",
       "k.fassregel",
       "b.png",
       1,
       true},
      {"fit without export",
       {"--einpassen", "k.fassregel"},
       Aktion::Fehler,
       "die Option „--einpassen“ gilt nur zusammen mit „--export“"},
      {"fit twice",
       {"--export", "a.png", "--einpassen", "--einpassen"},
       Aktion::Fehler,
       "die Option „--einpassen“ ist doppelt angegeben"},
      {"scale without its value",
       {"--export", "a.png", "--skalierung"},
       Aktion::Fehler,
       "die Option „--skalierung“ braucht einen Wert"},
      {"a bad scale before help: the first fault wins",
       {"--export", "a.png", "--skalierung", "x", "--help"},
       Aktion::Fehler,
       "die Skalierung „x“ ist keine Zahl von 1 bis 4"},
      {"an option that only begins like ours",
       {"--exportieren", "a.png"},
       Aktion::Fehler,
       "unbekannte Option „--exportieren“"},
  };
  // EXPECT rather than ASSERT lets every row run after a failure, and the streamed name tells
  // which row failed.
  for (const auto& f : faelle) {
    const Befehlszeile b = BefehlszeileLesen(f.argumente);
    EXPECT_EQ(b.aktion, f.aktion) << f.name;
    EXPECT_EQ(b.meldung, f.meldung) << f.name;
    EXPECT_EQ(b.datei, f.datei) << f.name;
    EXPECT_EQ(b.bild, f.bild) << f.name;
    // Doubles are compared exactly. This holds because every expected scale (1, 1.5, 2.5, 4) is
    // exactly representable.
    EXPECT_EQ(b.skalierung, f.skalierung) << f.name;
    EXPECT_EQ(b.einpassen, f.einpassen) << f.name;
  }
}

// Accepted text is digits with at most one decimal comma or point, and a trailing separator is
// allowed ("3." gives 3). The value must lie in the closed range 1 to 4. Forms a general number
// parser would take are refused: signs, exponents, hex, inf, nan and surrounding spaces.
TEST(Befehlszeile, ScaleIsADecimalFromOneToFour) {
  using lumora::app::SkalierungLesen;
  // std::nullopt marks a refused text. "4,0001" shows the upper bound is exact, with no rounding
  // down to 4.
  const std::vector<std::pair<std::string, std::optional<double>>> faelle = {
      {"1", 1.0},
      {"4", 4.0},
      {"2,5", 2.5},
      {"2.5", 2.5},
      {"1,000", 1.0},
      {"3.", 3.0},
      {"0,99", std::nullopt},
      {"4,0001", std::nullopt},
      {"0", std::nullopt},
      {"-2", std::nullopt},
      {"+2", std::nullopt},
      {"2,5,1", std::nullopt},
      {"1e0", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"0x2", std::nullopt},
      {" 2", std::nullopt},
      {"2 ", std::nullopt},
      {"", std::nullopt},
      {",", std::nullopt},
  };
  // Comparing optionals checks both whether a value is present and, if so, its value.
  for (const auto& [text, wert] : faelle) EXPECT_EQ(SkalierungLesen(text), wert) << text;
}

// The argc/argv form skips argv[0]. With argc 2 only "--version" is read. With argc 1 nothing is
// read, so the window opens as in the no-arguments row. The trailing nullptr matches the layout of
// a real argv.
TEST(Befehlszeile, ArgvWithoutTheProgramName) {
  const char* argv[] = {"lumora-fassregel", "--version", nullptr};
  EXPECT_EQ(BefehlszeileLesen(2, argv).aktion, Aktion::Version);
  EXPECT_EQ(BefehlszeileLesen(1, argv).aktion, Aktion::Fenster);
}

// The result of OhneFenster together with what it wrote. An empty status means the program goes on
// to open the window.
struct Ausgabe {
  std::optional<int> status;
  std::string aus;
  std::string fehler;
};

// Parses the arguments and runs OhneFenster, with string streams as its standard output and
// standard error so the test can inspect both texts.
Ausgabe Ausfuehren(const std::vector<std::string>& argumente) {
  std::ostringstream aus;
  std::ostringstream fehler;
  const auto status = lumora::app::OhneFenster(BefehlszeileLesen(argumente), aus, fehler);
  return {status, aus.str(), fehler.str()};
}

TEST(Befehlszeile, HelpAndVersionOnStandardOutput) {
  const Ausgabe hilfe = Ausfuehren({"--help"});
  EXPECT_EQ(hilfe.status, 0);
  // rfind(prefix, 0) can only match at position 0, so comparing the result with 0 is a starts-with
  // test.
  EXPECT_EQ(hilfe.aus.rfind("Aufruf: lumora-fassregel", 0), 0u);
  // Each fragment only has to occur somewhere in the help text, so its layout may change freely.
  for (const char* teil : {"-h, --help", "--version", "--export BILD", "--skalierung F", "[DATEI]",
                           "-platform NAME", "Rückgabewert"}) {
    EXPECT_NE(hilfe.aus.find(teil), std::string::npos) << teil;
  }
  EXPECT_EQ(hilfe.fehler, "");

  const Ausgabe version = Ausfuehren({"--version"});
  EXPECT_EQ(version.status, 0);
  // The version text must begin with the program name and a space, and it must name the licence.
  EXPECT_EQ(version.aus.rfind("lumora-fassregel ", 0), 0u);
  EXPECT_NE(version.aus.find("GPLv3+"), std::string::npos);
  EXPECT_EQ(version.fehler, "");
}

TEST(Befehlszeile, FaultsOneLineOnStandardError) {
  const Ausgabe a = Ausfuehren({"--bogus"});
  // A fault returns the named status constant, writes nothing to standard output, and writes
  // exactly one line to standard error. That line is the program name, the parser's message and a
  // pointer to --help.
  EXPECT_EQ(a.status, lumora::app::kStatusFehlerhafterAufruf);
  EXPECT_EQ(a.aus, "");
  EXPECT_EQ(a.fehler, "lumora-fassregel: unbekannte Option „--bogus“ (siehe lumora-fassregel --help)\n");
}

TEST(Befehlszeile, AWindowWithoutOutput) {
  // -platform is a Qt option, so this call is accepted and ends in the window path.
  const Ausgabe a = Ausfuehren({"-platform", "offscreen"});
  // No status and no output at all: the caller must open the window instead of exiting.
  EXPECT_FALSE(a.status.has_value());
  EXPECT_EQ(a.aus, "");
  EXPECT_EQ(a.fehler, "");
}

}  // namespace
