// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of construction files: sound files give their values, every bad
// one gives a German line that names the fault and its place, and nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cctype>
#include <ostream>
#include <string>

#include "datei/konstruktion.h"
#include "tests/gemeinsam/unprivilegiert.h"

namespace d = lumora::datei;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// A file of version 1 with the given keys after "format" and "version".
QByteArray MitKopf(const QByteArray& schluessel) {
  // The header is raw text without its closing brace, 43 characters long, so offsets into it are
  // known. A reader that meets the end right after the 1 reports column 44, one past the last
  // character.
  QByteArray datei = R"({"format": "lumora-fassregel", "version": 1)";
  // The comma is added only when keys are given, so MitKopf("") gives just the two header keys
  // with no trailing comma before the brace.
  if (!schluessel.isEmpty()) datei += ", " + schluessel;
  return datei + "}";
}

// Gives a message as std::string so that matchers and the text streamed after an assertion can
// print it on failure.
std::string Text(const QString& s) { return s.toStdString(); }

// Every key here is set away from its start value, so each check below shows that the key was read
// and not left at its default.
TEST(Lesen, TheIssuesExampleGivesItsValues) {
  const QByteArray beispiel = R"j({
  "format": "lumora-fassregel",
  "version": 1,
  "A": [-2, 5], "B": [3, 6], "C": [0, 2],
  "funktion": "SIN(X)",
  "teilintervalle": 7,
  "achsenbeschriftung": false, "ergebnisse": false, "koordinatensystem": false, "tabelle": true,
  "bewegter_punkt": "C", "verzoegerung": 50, "schrittweite": 0
})j";
  const d::Leseergebnis r = d::KonstruktionLesen(beispiel);
  // ASSERT, not EXPECT, so a failed read stops the test before the dereference below. The streamed
  // message shows why the file was refused.
  ASSERT_TRUE(r.konstruktion) << Text(r.fehler);
  // A sound file gives a construction and an empty message together.
  EXPECT_TRUE(r.fehler.isEmpty());
  const d::Konstruktion& k = *r.konstruktion;
  EXPECT_EQ(k.A, (d::Koordinaten{-2, 5}));
  EXPECT_EQ(k.B, (d::Koordinaten{3, 6}));
  EXPECT_EQ(k.C, (d::Koordinaten{0, 2}));
  EXPECT_EQ(k.funktion, QStringLiteral("SIN(X)"));
  EXPECT_EQ(k.teilintervalle, 7);
  EXPECT_FALSE(k.achsenbeschriftung);
  EXPECT_FALSE(k.ergebnisse);
  EXPECT_FALSE(k.koordinatensystem);
  EXPECT_TRUE(k.tabelle);
  EXPECT_EQ(k.bewegter_punkt, d::BewegterPunkt::C);
  EXPECT_EQ(k.verzoegerung, 50);
  EXPECT_EQ(k.schrittweite, 0);
}

TEST(Lesen, MissingOptionalKeysKeepTheStartPicture) {
  const d::Leseergebnis r = d::KonstruktionLesen(MitKopf(""));
  ASSERT_TRUE(r.konstruktion) << Text(r.fehler);
  // Equality with a default Konstruktion covers every field at once. The lines below spell out the
  // values that make up the start picture.
  EXPECT_EQ(*r.konstruktion, d::Konstruktion{});
  // The start picture at the defined size, in units (S(200) = 331, axis row 531).
  EXPECT_EQ(r.konstruktion->A, (d::Koordinaten{-3.64, 6}));
  EXPECT_EQ(r.konstruktion->B, (d::Koordinaten{3.62, 7.32}));
  EXPECT_EQ(r.konstruktion->C, (d::Koordinaten{0, 3.68}));
  EXPECT_TRUE(r.konstruktion->funktion.isEmpty());
  EXPECT_FALSE(r.konstruktion->ausschnitt.has_value());  // the standard frame
  EXPECT_FALSE(r.konstruktion->gleicheEinheiten);

  // One key given, the others still at their start values.
  const d::Leseergebnis eins = d::KonstruktionLesen(MitKopf(R"("tabelle": true)"));
  ASSERT_TRUE(eins.konstruktion) << Text(eins.fehler);
  // Only tabelle differs from the default, so equality shows that giving one key leaves every
  // other field untouched.
  d::Konstruktion erwartet;
  erwartet.tabelle = true;
  EXPECT_EQ(*eins.konstruktion, erwartet);
}

TEST(Lesen, UnknownKeysAreIgnored) {
  // Every extra key is unknown. D is no point, and Tabelle differs from tabelle only in case, so
  // key names must match exactly. The nested null under zukunft does not make the file bad. Only
  // schrittweite, a known key, changes the result.
  const d::Leseergebnis r = d::KonstruktionLesen(MitKopf(
      R"("farbe": "rot", "Tabelle": 5, "D": [1, 2, 3], "zukunft": {"tief": [[{"x": null}]]}, "schrittweite": 4)"));
  ASSERT_TRUE(r.konstruktion) << Text(r.fehler);
  d::Konstruktion erwartet;
  erwartet.schrittweite = 4;
  EXPECT_EQ(*r.konstruktion, erwartet);
}

TEST(Lesen, ValuesAtTheEdgesOfTheirRangesAreAccepted) {
  // The edges of each range are accepted: ±1000000 for a coordinate, 1 and 20 for verzoegerung and
  // schrittweite. 50.0 counts as the whole number 50. -0.0 passes, and EXPECT_EQ treats it as
  // equal to 0. The function text keeps its non-ASCII characters.
  const d::Leseergebnis r =
      d::KonstruktionLesen("\xEF\xBB\xBF" +  // a byte order mark, as some editors write it
                           MitKopf(R"("A": [-1000000, 1000000], "B": [1e-300, -0.0], "teilintervalle": 50.0,
                 "verzoegerung": 1, "schrittweite": 20, "funktion": "0,5·X^2+É")"));
  ASSERT_TRUE(r.konstruktion) << Text(r.fehler);
  EXPECT_EQ(r.konstruktion->A, (d::Koordinaten{-1e6, 1e6}));
  EXPECT_EQ(r.konstruktion->B, (d::Koordinaten{1e-300, 0}));
  EXPECT_EQ(r.konstruktion->teilintervalle, 50);
  EXPECT_EQ(r.konstruktion->schrittweite, 20);
  EXPECT_EQ(r.konstruktion->funktion, QStringLiteral("0,5·X^2+É"));
}

// One bad file and a piece of the message it must give.
struct Fall {
  // Becomes the test's name once the generator below turns every other character into an
  // underscore.
  const char* name;
  // The raw bytes handed to KonstruktionLesen.
  QByteArray daten;
  // Only a piece of the message: the test looks for it as a substring.
  const char* meldung;
};

// Nests tiefe lists under the unknown key zukunft, so depth is the only fault. For example, tiefe
// 2 gives "zukunft": [[]]. The depth of 5000 used below is expected to be refused.
QByteArray Verschachtelt(int tiefe) {
  return MitKopf("\"zukunft\": " + QByteArray(tiefe, '[') + QByteArray(tiefe, ']'));
}

// Offsets in this text: the header takes 43 characters, then ", " and the A pair, so "SIN(X)"
// begins at column 76. Gueltig.left(77) therefore ends inside that text, and the reader reports
// column 78. Its first comma is at column 30, so cutting after it leaves 30 characters, and a cut
// there reports column 31.
const QByteArray Gueltig = MitKopf(R"j("A": [-3.64, 6], "funktion": "SIN(X)")j");

const Fall Faelle[] = {
    // Not JSON at all, or not ours.
    {"empty", "", "Die Datei ist leer."},
    {"blanks only", " \n\t ", "Die Datei ist leer."},
    {"truncated in a text", Gueltig.left(77),
     "Kein gültiges JSON in Zeile 1, Spalte 78: ein Text ist nicht abgeschlossen"},
    {"truncated after a number", R"({"format": "lumora-fassregel", "version": 1)",
     "Kein gültiges JSON in Zeile 1, Spalte 44: die Datei endet mitten in einer Zahl."},
    {"truncated after a comma", Gueltig.left(Gueltig.indexOf(',') + 1), "Kein gültiges JSON in Zeile 1"},
    {"column counts characters", "{\n  \"ü\": ?}",
     "Kein gültiges JSON in Zeile 2, Spalte 8: ungültiger Wert"},
    {"binary junk", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
     "Kein gültiges JSON in Zeile 1, Spalte 1: ungültiger Wert"},
    {"junk after the object", Gueltig + " x", "nach dem Ende des Objekts folgen weitere Zeichen"},
    {"invalid UTF-8", MitKopf("\"funktion\": \"SIN(X)\xC3\x28\""), "ungültiges UTF-8 in einem Text"},
    {"UTF-16", QByteArray("\xFF\xFE{\0}\0", 6), "Kein gültiges JSON"},
    {"deep nesting", Verschachtelt(5000), "zu tief verschachtelt"},
    {"a list", "[1, 2]", "Die Datei enthält kein JSON-Objekt"},
    {"a bare number", "42", "Kein gültiges JSON in Zeile 1, Spalte 2: ungültiger Wert"},
    {"too large", QByteArray(d::HoechsteDateigroesse + 1, ' '), "Die Datei ist zu groß (höchstens 1 MiB)."},

    // format and version.
    {"format missing", R"({"version": 1})", "Schlüssel „format“ fehlt; das ist keine Lumora-Konstruktion."},
    {"format wrong", R"({"format": "lumora-fassregle", "version": 1})",
     "Schlüssel „format“: erwartet wird „lumora-fassregel“, gefunden der Text „lumora-fassregle“; "
     "das ist keine Lumora-Konstruktion."},
    {"format a number", R"({"format": 1, "version": 1})",
     "Schlüssel „format“: erwartet wird „lumora-fassregel“, gefunden die Zahl 1;"},
    {"version missing", R"({"format": "lumora-fassregel"})", "Schlüssel „version“ fehlt."},
    {"version as text", R"({"format": "lumora-fassregel", "version": "1"})",
     "Schlüssel „version“: erwartet wird eine ganze Zahl ab 1, gefunden der Text „1“."},
    {"version 0", R"({"format": "lumora-fassregel", "version": 0})",
     "erwartet wird eine ganze Zahl ab 1, gefunden die Zahl 0."},
    {"version 1.5", R"({"format": "lumora-fassregel", "version": 1.5})", "gefunden die Zahl 1,5."},
    {"newer version", R"({"format": "lumora-fassregel", "version": 2})",
     "Schlüssel „version“: 2 ist neuer als dieses Programm (Version 1); die Datei braucht ein neueres "
     "Lumora."},
    {"far newer version", R"({"format": "lumora-fassregel", "version": 1e300})",
     "1e+300 ist neuer als dieses Programm"},

    // Points.
    {"point a number", MitKopf(R"("A": 1)"),
     "Schlüssel „A“: erwartet wird ein Zahlenpaar [x, y], gefunden die Zahl 1."},
    {"point too short", MitKopf(R"("B": [1])"),
     "Schlüssel „B“: erwartet wird ein Zahlenpaar [x, y], gefunden eine Liste mit einem Eintrag."},
    {"point too long", MitKopf(R"("C": [1, 2, 3])"), "gefunden eine Liste mit 3 Einträgen."},
    {"point empty", MitKopf(R"("C": [])"), "gefunden eine leere Liste."},
    {"point an object", MitKopf(R"("A": {"x": 1, "y": 2})"), "gefunden ein Objekt."},
    {"x a bool", MitKopf(R"("A": [true, 1])"), "Schlüssel „A“: x muss eine Zahl sein, gefunden true."},
    {"y null", MitKopf(R"("A": [1, null])"), "Schlüssel „A“: y muss eine Zahl sein, gefunden null."},
    {"NaN bare", MitKopf(R"("A": [NaN, 1])"),
     "ungültige Zahl (NaN, Infinity und zu große Zahlen gibt es in JSON nicht)."},
    {"Infinity bare", MitKopf(R"("A": [1, -Infinity])"), "ungültige Zahl"},
    {"NaN as text", MitKopf(R"("A": ["NaN", 1])"),
     "Schlüssel „A“: x muss eine Zahl sein, gefunden der Text „NaN“."},
    {"beyond a double", MitKopf(R"("B": [1e400, 1])"), "ungültige Zahl"},
    {"huge x", MitKopf(R"("B": [1e300, 1])"),
     "Schlüssel „B“: x = 1e+300 liegt nicht zwischen -1000000 und 1000000."},
    {"y just out", MitKopf(R"("C": [0, -1000000.5])"), "Schlüssel „C“: y = -1000000,5 liegt nicht zwischen"},

    // The function text.
    {"function a number", MitKopf(R"("funktion": 5)"),
     "Schlüssel „funktion“: erwartet wird ein Text, gefunden die Zahl 5."},
    {"function null", MitKopf(R"("funktion": null)"),
     "Schlüssel „funktion“: erwartet wird ein Text, gefunden null."},
    {"function too long", MitKopf(R"("funktion": ")" + QByteArray(d::FunktionHoechstlaenge + 1, 'X') + "\""),
     "Schlüssel „funktion“: Der Text ist mit 32768 Zeichen zu lang (höchstens 32767)."},

    // Integers and their ranges.
    {"n 0", MitKopf(R"("teilintervalle": 0)"),
     "Schlüssel „teilintervalle“: erwartet wird eine ganze Zahl von 1 bis 50, gefunden die Zahl 0."},
    {"n 51", MitKopf(R"("teilintervalle": 51)"), "von 1 bis 50, gefunden die Zahl 51."},
    {"n fraction", MitKopf(R"("teilintervalle": 2.5)"), "gefunden die Zahl 2,5."},
    {"n huge", MitKopf(R"("teilintervalle": 1e300)"), "gefunden die Zahl 1e+300."},
    {"n beyond int64", MitKopf(R"("teilintervalle": 99999999999999999999)"), "gefunden die Zahl 1e+20."},
    {"n as text", MitKopf(R"("teilintervalle": "3")"), "gefunden der Text „3“."},
    {"delay 0", MitKopf(R"("verzoegerung": 0)"),
     "Schlüssel „verzoegerung“: erwartet wird eine ganze Zahl von 1 bis 50"},
    {"step 21", MitKopf(R"("schrittweite": 21)"),
     "Schlüssel „schrittweite“: erwartet wird eine ganze Zahl von 0 bis 20"},
    {"step negative", MitKopf(R"("schrittweite": -1)"), "gefunden die Zahl -1."},

    // The function view's view.
    {"view three numbers", MitKopf(R"("ausschnitt": [0, 1, 2])"),
     "Schlüssel „ausschnitt“: erwartet wird vier Zahlen [xmin, xmax, ymin, ymax], gefunden eine Liste mit 3 "
     "Einträgen."},
    {"view a text inside", MitKopf(R"("ausschnitt": [0, 1, "2", 3])"),
     "Schlüssel „ausschnitt“: Jeder Wert muss eine Zahl sein, gefunden der Text „2“."},
    {"view upside down", MitKopf(R"("ausschnitt": [0, 1, 3, 2])"),
     "Schlüssel „ausschnitt“: [0, 1, 3, 2] ist kein Ausschnitt"},
    {"view too narrow", MitKopf(R"("ausschnitt": [0, 1e-10, 0, 1])"), "jede Spanne mindestens 1e-09."},
    {"view beyond the bound", MitKopf(R"("ausschnitt": [-2e6, 0, 0, 1])"), "[-2000000, 0, 0, 1] ist kein"},
    {"equal units a number", MitKopf(R"("gleicheEinheiten": 1)"),
     "Schlüssel „gleicheEinheiten“: erwartet wird true oder false, gefunden die Zahl 1."},
    {"equal units null", MitKopf(R"("gleicheEinheiten": null)"),
     "Schlüssel „gleicheEinheiten“: erwartet wird true oder false, gefunden null."},

    // Switches and the moving point.
    {"switch a number", MitKopf(R"("tabelle": 1)"),
     "Schlüssel „tabelle“: erwartet wird true oder false, gefunden die Zahl 1."},
    {"switch as text", MitKopf(R"("ergebnisse": "true")"),
     "Schlüssel „ergebnisse“: erwartet wird true oder false, gefunden der Text „true“."},
    {"point D", MitKopf(R"("bewegter_punkt": "D")"),
     "Schlüssel „bewegter_punkt“: erwartet wird „A“, „B“ oder „C“, gefunden der Text „D“."},
    {"point lower case", MitKopf(R"("bewegter_punkt": "a")"), "gefunden der Text „a“."},
    {"point as number", MitKopf(R"("bewegter_punkt": 1)"), "gefunden die Zahl 1."},

    // What was found is quoted short and on one line.
    {"long text quoted short",
     MitKopf(R"("bewegter_punkt": "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA")"),
     "gefunden der Text „AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA…“."},
    {"line break quoted", MitKopf(R"("bewegter_punkt": "A\nB")"),
     "gefunden der Text „A\xEF\xBF\xBD"
     "B“."},
};

// gtest finds this PrintTo by argument-dependent lookup, so a failing case is shown by its name
// instead of as the struct's bytes.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

// Runs the one test below once for each entry of Faelle.
class Kaputt : public testing::TestWithParam<Fall> {};

TEST_P(Kaputt, GivesOneGermanLineAndNoConstruction) {
  const Fall& f = GetParam();
  const d::Leseergebnis r = d::KonstruktionLesen(f.daten);
  // A bad file gives no construction at all, only the message.
  EXPECT_FALSE(r.konstruktion);
  EXPECT_THAT(Text(r.fehler), HasSubstr(f.meldung));
  // The message must stay on one line, even where the quoted value holds a line break.
  EXPECT_FALSE(r.fehler.contains(QLatin1Char('\n')));
}

// gtest names may hold only letters, digits and underscores. For example, "truncated after a
// comma" becomes truncated_after_a_comma.
INSTANTIATE_TEST_SUITE_P(Faelle, Kaputt, testing::ValuesIn(Faelle), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name) {
    // The cast to unsigned char keeps std::isalnum defined for bytes above 127, such as those of
    // ü.
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
});

TEST(Lesen, TheFirstFaultIsReported) {
  // format before version, then the keys in the file's order.
  EXPECT_THAT(Text(d::KonstruktionLesen(R"({"version": 9})").fehler), HasSubstr("„format“ fehlt"));
  // Both tabelle and A hold bad values here. Only a message naming A is accepted.
  EXPECT_THAT(Text(d::KonstruktionLesen(MitKopf(R"("tabelle": 1, "A": 1)")).fehler), HasSubstr("„A“"));
}

// Files on disk: the same messages, each starting with the file's name.
class Laden : public testing::Test {
 protected:
  // A path inside the test's own temporary folder, whether or not the file exists.
  QString Pfad(const QString& name) const { return ordner_.filePath(name); }
  // Returns the path even when opening failed; that failure shows up as a failed EXPECT. The file
  // is closed when datei leaves scope, before the caller reads it.
  QString Schreibe(const QString& name, const QByteArray& daten) const {
    QFile datei(Pfad(name));
    // EXPECT, because gtest's ASSERT may only be used in functions that return void.
    EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(daten);
    return datei.fileName();
  }
  // QTemporaryDir removes the folder and everything in it when the fixture is destroyed.
  QTemporaryDir ordner_;
};

TEST_F(Laden, ReadsASoundFile) {
  // The file is written with Gueltig's exact bytes, so loading must give what KonstruktionLesen
  // gives for them.
  const d::Leseergebnis r = d::KonstruktionLaden(Schreibe("gut.fassregel", Gueltig));
  ASSERT_TRUE(r.konstruktion) << Text(r.fehler);
  EXPECT_EQ(r.konstruktion->funktion, QStringLiteral("SIN(X)"));
}

TEST_F(Laden, NamesTheFileInEveryMessage) {
  // A folder with a construction file's name, so a folder must be told apart from a file by what
  // it is, not by its name.
  QDir(ordner_.path()).mkdir(QStringLiteral("ordner.fassregel"));
  const struct {
    QString pfad;
    const char* meldung;
  } faelle[] = {
      {Pfad("fehlt.fassregel"), "fehlt.fassregel: Die Datei gibt es nicht."},
      {Pfad("ordner.fassregel"), "ordner.fassregel: Das ist ein Ordner, keine Datei."},
      {Schreibe("neu.fassregel", R"({"format": "lumora-fassregel", "version": 2})"),
       "neu.fassregel: Schlüssel „version“: 2 ist neuer als dieses Programm (Version 1)"},
      {Schreibe("kurz.fassregel", Gueltig.left(30)),
       "kurz.fassregel: Kein gültiges JSON in Zeile 1, Spalte 31"},
      {Schreibe("leer.fassregel", ""), "leer.fassregel: Die Datei ist leer."},
      {Schreibe("gross.fassregel", QByteArray(d::HoechsteDateigroesse + 1, ' ')),
       "gross.fassregel: Die Datei ist zu groß (höchstens 1 MiB)."},
      {Schreibe("zeile\nbruch.fassregel", ""),
       "zeile\xEF\xBF\xBD"
       "bruch.fassregel: Die Datei ist leer."},
  };
  // Each message starts with the file's name alone, without its folder, then a colon and the
  // reader's text. The line break in the last name is not passed through raw.
  for (const auto& f : faelle) {
    const d::Leseergebnis r = d::KonstruktionLaden(f.pfad);
    EXPECT_FALSE(r.konstruktion) << Text(f.pfad);
    EXPECT_THAT(Text(r.fehler), StartsWith(f.meldung));
  }
}

TEST_F(Laden, StopsReadingADeviceAtTheBound) {
  // /dev/zero has no size and never ends; the bound ends the reading.
  const d::Leseergebnis r = d::KonstruktionLaden(QStringLiteral("/dev/zero"));
  EXPECT_FALSE(r.konstruktion);
  // The whole text is compared: the name shown is zero, the last part of the path, and the bound
  // is reported like that of any large file.
  EXPECT_EQ(Text(r.fehler), "zero: Die Datei ist zu groß (höchstens 1 MiB).");
}

// Root reads every file: this runs as nobody.
TEST_F(Laden, SaysWhenTheFileMayNotBeRead) {
  const QString pfad = Schreibe("geheim.fassregel", Gueltig);
  // Only the owner's write bit remains, so the owner can no longer read the file.
  QFile::setPermissions(pfad, QFileDevice::WriteOwner);
  // The folder is handed over first. If that fails, the test stops before the read.
  ASSERT_TRUE(lumora::test::NobodyUebergeben(QFileInfo(pfad).absolutePath()));
  // The read runs inside AlsNobody, and its result is compared below. A successful read yields
  // "gelesen", so that case fails with a readable value.
  const std::string fehler = lumora::test::AlsNobody([&] {
    const d::Leseergebnis r = d::KonstruktionLaden(pfad);
    return r.konstruktion ? std::string("gelesen") : Text(r.fehler);
  });
  EXPECT_EQ(fehler, "geheim.fassregel: Keine Berechtigung, die Datei zu lesen.");
}

}  // namespace
