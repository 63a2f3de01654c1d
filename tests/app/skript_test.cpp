// SPDX-License-Identifier: GPL-3.0-or-later
// The module script as a computation, without a window: each directive reads
// its own number of lines and changes the model and the picture's switches
// it names and nothing else; a section is applied once per module, its
// directives in order, and whoever shows it sees each step and may add what
// its handlers derived.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/skript.h"
#include "model/model.h"

namespace {

using lumora::app::Abschnittsanzeige;
using lumora::app::Direktivaufruf;
using lumora::app::Skriptstand;

QStringList Zeilen(std::initializer_list<const char*> texte) {
  QStringList zeilen;
  for (const char* text : texte) zeilen << QString::fromUtf8(text);
  return zeilen;
}

// Every value the directives touch differs from what a directive sets, as
// far as one start allows; `vorher` of a case changes the rest.
Skriptstand Anfang() {
  Skriptstand s;
  s.modell.Gitter = false;
  s.modell.Millimeter = true;
  s.modell.Koordinatensystem = true;
  s.modell.Regler1 = s.modell.Regler2 = s.modell.Regler3 = s.modell.Regler4 = 1;
  s.modell.Regler6 = s.modell.Regler7 = s.modell.Regler8 = 1;
  s.modell.Funktionstext = "X";
  s.schalter = {true, false, true};
  return s;
}

struct Fall {
  const char* zeile;
  QStringList folgende;  // the lines after it; all of them are its own
  void (*vorher)(Skriptstand&);
  void (*erwartet)(Skriptstand&);
};

void Nichts(Skriptstand&) {}

const Fall kFaelle[] = {
    {"#G",
     {},
     Nichts,
     [](Skriptstand& s) {
       s.modell.Gitter = true;
       s.modell.Millimeter = false;
     }},
    {"#U",
     {},
     [](Skriptstand& s) { s.modell.Gitter = true; },
     [](Skriptstand& s) {
       s.modell.Gitter = false;
       s.modell.Millimeter = false;
     }},
    {"#M",
     {},
     [](Skriptstand& s) { s.modell.Millimeter = false; },
     [](Skriptstand& s) { s.modell.Millimeter = true; }},
    {"#D10",
     {},
     [](Skriptstand& s) { s.modell.Gitter = true; },
     [](Skriptstand& s) { s.modell.Gitter = false; }},
    {"#D16", {}, Nichts, [](Skriptstand& s) { s.modell.Millimeter = false; }},
    {"#Sa",
     {},
     [](Skriptstand& s) { s.modell.Koordinatensystem = false; },
     [](Skriptstand& s) { s.modell.Koordinatensystem = true; }},
    {"#Sb", {}, Nichts, [](Skriptstand& s) { s.modell.Koordinatensystem = false; }},
    {"#C1",
     {},
     [](Skriptstand& s) { s.schalter.zahlen = false; },
     [](Skriptstand& s) { s.schalter.zahlen = true; }},
    {"#C1a", {}, Nichts, [](Skriptstand& s) { s.schalter.zahlen = false; }},
    {"#C2", {}, Nichts, [](Skriptstand& s) { s.schalter.ergebnisse = true; }},
    {"#C2a",
     {},
     [](Skriptstand& s) { s.schalter.ergebnisse = true; },
     [](Skriptstand& s) { s.schalter.ergebnisse = false; }},
    {"#L21a", {}, Nichts, [](Skriptstand& s) { s.schalter.tabelle = false; }},
    {"#L21b",
     {},
     [](Skriptstand& s) { s.schalter.tabelle = false; },
     [](Skriptstand& s) { s.schalter.tabelle = true; }},
    // Check boxes that are no switch of the picture, and radio buttons:
    // only the controls change, and Sperre keeps them from being user steps.
    {"#C3", {}, Nichts, Nichts},
    {"#C4", {}, Nichts, Nichts},
    {"#R1", {}, Nichts, [](Skriptstand& s) { s.modell.Sperre = true; }},
    {"#R2", {}, Nichts, [](Skriptstand& s) { s.modell.Sperre = true; }},
    {"#RX", Zeilen({"57", "A", "B", "C", " ", " "}), Nichts, [](Skriptstand& s) { s.modell.Sperre = true; }},
    {"#R", Zeilen({"A", "B", "C", " ", " "}), Nichts, [](Skriptstand& s) { s.modell.Sperre = true; }},
    // Slider blocks: maximum, minimum, ticks, position, caption.
    {"#1", Zeilen({"100", "0", "10", "40", "Regler"}), Nichts, [](Skriptstand& s) { s.modell.Regler1 = 40; }},
    {"#2", Zeilen({"100", "0", "10", "-3", "Regler"}), Nichts, [](Skriptstand& s) { s.modell.Regler2 = -3; }},
    {"#3", Zeilen({"100", "0", "10", "$1F", "Regler"}), Nichts,
     [](Skriptstand& s) { s.modell.Regler3 = 31; }},
    {"#4", Zeilen({"3", "100", "0", "10", "7", "Regler"}), Nichts,
     [](Skriptstand& s) { s.modell.Regler4 = 7; }},
    {"#10", Zeilen({"100", "0", "10", "12", "Regler"}), Nichts,
     [](Skriptstand& s) { s.modell.Regler6 = 12; }},
    {"#12", Zeilen({"100", "0", "10", "13", "Regler"}), Nichts,
     [](Skriptstand& s) { s.modell.Regler7 = 13; }},
    {"#15", Zeilen({"360", "0", "45", "0x5A", "Winkel"}), Nichts,
     [](Skriptstand& s) { s.modell.Regler8 = 90; }},
    {"#12S", Zeilen({"13 Grad"}), Nichts, Nichts},
    // E1's text is f.
    {"#13", Zeilen({"66", "f(X) =", "EXP(X)·2", "n", "", "", ""}), Nichts,
     [](Skriptstand& s) { s.modell.Funktionstext = "EXP(X)·2"; }},
    {"#14", Zeilen({"g", "1"}), Nichts, Nichts},
    {"#5", Zeilen({"Achsen", "39"}), Nichts, Nichts},
    {"#6", Zeilen({"Ergebnisse"}), Nichts, Nichts},
    {"#9", Zeilen({"20"}), Nichts, Nichts},
    {"#11", Zeilen({"Los", "100"}), Nichts, Nichts},
    {"#1S", Zeilen({"5"}), Nichts, Nichts},
    {"#H", Zeilen({"762"}), Nichts, Nichts},
    {"#L1", Zeilen({"1,5"}), Nichts, Nichts},
    {"#L22", Zeilen({"P", "x", "y", "P", "x", "y", " ", " ", " "}), Nichts, Nichts},
};

TEST(Direktive, ReadsItsLinesAndChangesOnlyWhatItNames) {
  for (const Fall& fall : kFaelle) {
    SCOPED_TRACE(fall.zeile);
    // The line after the directive's own is the next directive's.
    const QStringList skript =
        QStringList{QString::fromUtf8(fall.zeile)} + fall.folgende + QStringList{QStringLiteral("#G")};
    std::int32_t zeiger = 1;
    const std::optional<Direktivaufruf> aufruf =
        lumora::app::DirektiveLesen(QString::fromUtf8(fall.zeile), skript, zeiger);
    ASSERT_TRUE(aufruf.has_value());
    EXPECT_EQ(aufruf->zeilen, fall.folgende);
    EXPECT_EQ(zeiger, 1 + fall.folgende.size());
    Skriptstand vorher = Anfang();
    fall.vorher(vorher);
    Skriptstand erwartet = vorher;
    fall.erwartet(erwartet);
    EXPECT_TRUE(lumora::app::DirektiveRechnen(*aufruf, vorher) == erwartet);
  }
}

TEST(Direktive, UnknownLineIsNoneAndReadsNothing) {
  const QStringList skript = Zeilen({"#X", "#G"});
  for (const char* zeile : {"#X", "#g", "#G ", "", "[", "#12s"}) {
    std::int32_t zeiger = 1;
    EXPECT_FALSE(lumora::app::DirektiveLesen(QString::fromUtf8(zeile), skript, zeiger).has_value()) << zeile;
    EXPECT_EQ(zeiger, 1);
  }
}

// A script that ends inside a directive: the missing lines read as empty
// (a number 0), and the reader moves past the end as it would have.
TEST(Direktive, LinesPastTheEndAreEmpty) {
  const QStringList skript = Zeilen({"#4", "2", "100"});
  std::int32_t zeiger = 1;
  const std::optional<Direktivaufruf> aufruf =
      lumora::app::DirektiveLesen(QStringLiteral("#4"), skript, zeiger);
  ASSERT_TRUE(aufruf.has_value());
  EXPECT_EQ(aufruf->zeilen, Zeilen({"2", "100", "", "", "", ""}));
  EXPECT_EQ(zeiger, 7);
  EXPECT_EQ(lumora::app::DirektiveRechnen(*aufruf, Anfang()).modell.Regler4, 0);
}

// A call not read from the table (another row's number of lines, a row that
// is not there) changes nothing.
TEST(Direktive, CallThatDoesNotFitItsRowChangesNothing) {
  std::int32_t zeiger = 1;
  Direktivaufruf aufruf =
      *lumora::app::DirektiveLesen(QStringLiteral("#1"), Zeilen({"#1", "9", "0", "1", "9", "R"}), zeiger);
  aufruf.zeilen.removeLast();
  EXPECT_TRUE(lumora::app::DirektiveRechnen(aufruf, Anfang()) == Anfang());
  EXPECT_TRUE(lumora::app::DirektiveRechnen({100000, {}}, Anfang()) == Anfang());
}

TEST(Zeilentext, MovesOnByOneAndIsEmptyOutside) {
  const QStringList skript = Zeilen({"a", "b"});
  std::int32_t zeiger = -1;
  EXPECT_EQ(lumora::app::Zeilentext(skript, zeiger), QString());
  EXPECT_EQ(lumora::app::Zeilentext(skript, zeiger), QStringLiteral("a"));
  EXPECT_EQ(lumora::app::Zeilentext(skript, zeiger), QStringLiteral("b"));
  EXPECT_EQ(lumora::app::Zeilentext(skript, zeiger), QString());
  EXPECT_EQ(zeiger, 3);
}

// What a window would be told, in order.
class Mitschrift : public Abschnittsanzeige {
 public:
  void Beginnen(const std::optional<QString>& maske, Skriptstand&) override {
    schritte.push_back("Beginnen " + (maske ? maske->toStdString() : std::string("ohne")));
  }
  void Direktive(const Direktivaufruf& aufruf, Skriptstand& stand) override {
    schritte.push_back("Direktive " + std::to_string(aufruf.zeilen.size()));
    // A handler derived this while showing the step.
    ++stand.modell.Versatz;
  }
  void Beschreibung(const QStringList& zeilen, Skriptstand&) override {
    schritte.push_back("Beschreibung " + zeilen.join(u'|').toStdString());
  }
  std::vector<std::string> schritte;
};

const QStringList kSkript = Zeilen({"[", "Titel", "[26", "1010", "#C1a", "Unsinn", "#H", "5", "#G", "[",
                                    "Erste", "", "Dritte", "[27", "0110", "#M", "[", "[#]"});

TEST(Modulabschnitt, AppliesTheDirectivesInOrderAndTellsEachStep) {
  Skriptstand stand = Anfang();
  stand.modell.Modulnummer = lumora::model::Fassregelmodul;
  Mitschrift anzeige;
  lumora::app::ModulabschnittAnwenden(kSkript, stand, &anzeige);
  EXPECT_EQ(anzeige.schritte, (std::vector<std::string>{"Beginnen 1010", "Direktive 0", "Direktive 1",
                                                        "Direktive 0", "Beschreibung Erste| |Dritte"}));
  EXPECT_FALSE(stand.schalter.zahlen);
  EXPECT_TRUE(stand.modell.Gitter);
  EXPECT_FALSE(stand.modell.Millimeter);  // #M belongs to the next section
  EXPECT_EQ(stand.modell.Versatz, 3);
  EXPECT_EQ(stand.modell.LetztesModul, "26");
  EXPECT_EQ(stand.modell.Zeiger, 14);  // past the head of the next section

  // Once per module: again, the reader only moves past the mask.
  Skriptstand wieder = stand;
  wieder.modell.Gitter = false;
  Mitschrift nochmal;
  lumora::app::ModulabschnittAnwenden(kSkript, wieder, &nochmal);
  EXPECT_TRUE(nochmal.schritte.empty());
  EXPECT_FALSE(wieder.modell.Gitter);
  EXPECT_EQ(wieder.modell.Zeiger, 4);
}

TEST(Modulabschnitt, WithoutItsSectionNothingIsApplied) {
  Skriptstand stand = Anfang();
  stand.modell.Modulnummer = 31;
  Mitschrift anzeige;
  lumora::app::ModulabschnittAnwenden(kSkript, stand, &anzeige);
  EXPECT_EQ(anzeige.schritte, std::vector<std::string>{"Beginnen ohne"});
  Skriptstand erwartet = Anfang();
  erwartet.modell.Modulnummer = 31;
  erwartet.modell.LetztesModul = "31";
  erwartet.modell.Zeiger = static_cast<std::int32_t>(kSkript.size()) + 1;
  EXPECT_TRUE(stand == erwartet);
}

TEST(Modulabschnitt, WithoutAWindowGivesTheSameValue) {
  Skriptstand mit = Anfang();
  mit.modell.Modulnummer = lumora::model::Fassregelmodul;
  Skriptstand ohne = mit;
  Mitschrift anzeige;
  lumora::app::ModulabschnittAnwenden(kSkript, mit, &anzeige);
  lumora::app::ModulabschnittAnwenden(kSkript, ohne);
  mit.modell.Versatz = ohne.modell.Versatz;
  EXPECT_TRUE(mit == ohne);
}

}  // namespace
