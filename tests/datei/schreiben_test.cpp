// SPDX-License-Identifier: GPL-3.0-or-later
// The writer and the atomic save: what is written reads back exactly, and a
// save that fails leaves an existing file as it was and no debris beside it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "datei/konstruktion.h"
#include "tests/gemeinsam/unprivilegiert.h"

namespace d = lumora::datei;
using testing::HasSubstr;

namespace {

// Gives a message as std::string, so that matchers and failure output can print it.
std::string Text(const QString& s) { return s.toStdString(); }

// A file that cannot be opened yields the marker text. A failed comparison then shows this instead
// of an empty array.
QByteArray Inhalt(const QString& pfad) {
  QFile datei(pfad);
  return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("(nicht lesbar)");
}

TEST(AlsJson, TheStartConstructionReadsLikeTheExample) {
  // The whole output is compared. Key order, the grouping of several keys on one line, the
  // two-space indent and the newline after the closing brace are all fixed, and whole numbers such
  // as 0 and 1 print without a decimal point.
  EXPECT_EQ(d::KonstruktionAlsJson(d::Konstruktion{}).toStdString(),
            R"({
  "format": "lumora-fassregel",
  "version": 1,
  "A": [-3.64, 6], "B": [3.62, 7.32], "C": [0, 3.68],
  "funktion": "",
  "teilintervalle": 1,
  "achsenbeschriftung": true, "ergebnisse": true, "koordinatensystem": true, "tabelle": false,
  "bewegter_punkt": "A", "verzoegerung": 1, "schrittweite": 1
}
)");
}

TEST(AlsJson, AViewIsWrittenOnItsOwnLineOnlyWhenSet) {
  d::Konstruktion k;
  // teilintervalle stays at its default 1, so the substring shows the view on its own line right
  // after it, in the order xmin, xmax, ymin, ymax.
  k.ausschnitt = lumora::model::Ausschnitt{-0.5, 4.25, -3, 60};
  EXPECT_THAT(d::KonstruktionAlsJson(k).toStdString(),
              testing::HasSubstr("\"teilintervalle\": 1,\n  \"ausschnitt\": [-0.5, 4.25, -3, 60],\n"));
}

// Equal units are written beside the view only when on, so files of the
// many views without them stay as they were.
TEST(AlsJson, EqualUnitsAreWrittenBesideTheViewOnlyWhenOn) {
  d::Konstruktion k;
  k.ausschnitt = lumora::model::Ausschnitt{-0.5, 4.25, -3, 60};
  // With a view set but equal units off, the key is left out entirely.
  EXPECT_THAT(d::KonstruktionAlsJson(k).toStdString(), testing::Not(HasSubstr("gleicheEinheiten")));
  k.gleicheEinheiten = true;
  EXPECT_THAT(d::KonstruktionAlsJson(k).toStdString(),
              HasSubstr("\"ausschnitt\": [-0.5, 4.25, -3, 60], \"gleicheEinheiten\": true,\n"));
}

TEST(AlsJson, TextsAreEscapedAndStayUtf8) {
  d::Konstruktion k;
  // A quote, a backslash and a newline must come out escaped, while · and É are written as their
  // own UTF-8 characters.
  k.funktion = QStringLiteral("\"X\"\\·É\n");
  EXPECT_THAT(d::KonstruktionAlsJson(k).toStdString(), HasSubstr(R"("funktion": "\"X\"\\·É\n",)"));
}

// Constructions that must come back unchanged, down to the last bit of
// every double.
d::Konstruktion Funktionsansicht() {
  d::Konstruktion k;
  k.A = {0, 0};
  k.B = {3.141592653589793, 0};
  k.funktion = QStringLiteral("SIN(X)");
  k.teilintervalle = 50;
  k.achsenbeschriftung = false;
  k.ergebnisse = false;
  k.koordinatensystem = false;
  k.tabelle = true;
  k.bewegter_punkt = d::BewegterPunkt::C;
  k.verzoegerung = 50;
  k.schrittweite = 0;
  // 1.1 + 1e-12 has no short decimal form, so the view only reads back equal if enough digits are
  // written.
  k.ausschnitt = lumora::model::Ausschnitt{-0.1, 3.3, -1e-9, 1.1 + 1e-12};
  k.gleicheEinheiten = true;
  return k;
}

d::Konstruktion KrummeZahlen() {
  d::Konstruktion k;
  // 0.1 + 0.2 and nextafter(1.0, 2.0) differ from 0.3 and 1 only in the last bits. Each needs its
  // full number of significant digits to read back as the same double.
  k.A = {0.1, 1.0 / 3};
  k.B = {3.141592653589793, -2.0 / 3};
  k.C = {0.1 + 0.2, std::nextafter(1.0, 2.0)};
  k.bewegter_punkt = d::BewegterPunkt::B;
  return k;
}

d::Konstruktion Grenzwerte() {
  d::Konstruktion k;
  k.A = {-d::Koordinatengrenze, d::Koordinatengrenze};
  // denorm_min is the smallest positive double and is still accepted, since only the bounds of
  // ±Koordinatengrenze limit a coordinate.
  k.B = {std::numeric_limits<double>::denorm_min(), 1e-300};
  k.C = {123456.789, -999999.9999999999};
  k.schrittweite = 20;
  return k;
}

d::Konstruktion SeltsameTexte() {
  d::Konstruktion k;
  // Quotes, a backslash, a tab, a newline, the control character \x01, a character outside the
  // Basic Multilingual Plane and a lone QChar(0xD800) must all read back unchanged. The 2000 X
  // make this the longest text of the samples.
  k.funktion =
      QStringLiteral("„Zitat“ \"x\" \\ \t\n\x01 ·É😀") + QChar(0xD800) + QString(2000, QLatin1Char('X'));
  return k;
}

d::Konstruktion LaengsterText() {
  d::Konstruktion k;
  // Exactly FunktionHoechstlaenge characters, the longest text that must still be accepted.
  k.funktion = QString(d::FunktionHoechstlaenge, QLatin1Char('X'));
  return k;
}

// Compares bit patterns, which is stricter than ==. == treats -0.0 and 0 as equal and never finds
// NaN equal to itself.
void ErwarteBitgleich(const d::Koordinaten& a, const d::Koordinaten& b) {
  EXPECT_EQ(std::bit_cast<std::uint64_t>(a.x), std::bit_cast<std::uint64_t>(b.x)) << a.x;
  EXPECT_EQ(std::bit_cast<std::uint64_t>(a.y), std::bit_cast<std::uint64_t>(b.y)) << a.y;
}

TEST(Rundreise, WhatIsWrittenReadsBackExactly) {
  for (const d::Konstruktion& k : {d::Konstruktion{}, Funktionsansicht(), KrummeZahlen(), Grenzwerte(),
                                   SeltsameTexte(), LaengsterText()}) {
    // KonstruktionPruefen gives no message for a construction in range. Each sample is checked
    // first, so a failed read is not blamed on a bad sample.
    ASSERT_FALSE(d::KonstruktionPruefen(k));
    const QByteArray json = d::KonstruktionAlsJson(k);
    const d::Leseergebnis r = d::KonstruktionLesen(json);
    // Only the first 400 bytes of the JSON are printed, which keeps the output of the longest text
    // short.
    ASSERT_TRUE(r.konstruktion) << Text(r.fehler) << "\n" << json.left(400).toStdString();
    EXPECT_EQ(*r.konstruktion, k) << json.left(400).toStdString();
    ErwarteBitgleich(r.konstruktion->A, k.A);
    ErwarteBitgleich(r.konstruktion->B, k.B);
    ErwarteBitgleich(r.konstruktion->C, k.C);
  }
}

TEST(Rundreise, ThroughAFile) {
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("beispiel.fassregel"));
  const d::Konstruktion k = Funktionsansicht();
  // The result holds a message only when saving failed.
  const auto fehler = d::KonstruktionSpeichern(k, pfad);
  ASSERT_FALSE(fehler) << Text(*fehler);
  // The file holds exactly the bytes of KonstruktionAlsJson, with nothing added.
  EXPECT_EQ(Inhalt(pfad), d::KonstruktionAlsJson(k));
  const d::Leseergebnis r = d::KonstruktionLaden(pfad);
  ASSERT_TRUE(r.konstruktion) << Text(r.fehler);
  EXPECT_EQ(*r.konstruktion, k);
}

TEST(Pruefen, NamesTheFirstValueOutOfRange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    // Each case changes one field of a default construction. The lambdas capture nothing, so they
    // convert to this plain function pointer, and NaN and infinity come in as arguments. For
    // example, nextafter(1000000, 2e6) is the next double above the bound, printed with a decimal
    // comma as 1000000,0000000001.
    void (*aendern)(d::Konstruktion&, double, double);
    const char* meldung;
  } faelle[] = {
      {[](d::Konstruktion& k, double n, double) { k.A.x = n; },
       "Schlüssel „A“: x = NaN liegt nicht zwischen -1000000 und 1000000."},
      {[](d::Konstruktion& k, double, double i) { k.C.y = -i; },
       "Schlüssel „C“: y = -unendlich liegt nicht zwischen"},
      {[](d::Konstruktion& k, double, double) { k.B.x = std::nextafter(d::Koordinatengrenze, 2e6); },
       "Schlüssel „B“: x = 1000000,0000000001 liegt nicht"},
      {[](d::Konstruktion& k, double, double) { k.teilintervalle = 51; },
       "Schlüssel „teilintervalle“: erwartet wird eine ganze Zahl von 1 bis 50, gefunden die Zahl 51."},
      {[](d::Konstruktion& k, double, double) { k.verzoegerung = 0; },
       "Schlüssel „verzoegerung“: erwartet wird"},
      {[](d::Konstruktion& k, double, double) { k.schrittweite = -1; },
       "Schlüssel „schrittweite“: erwartet wird"},
      {[](d::Konstruktion& k, double, double) {
         // One character over the bound. The message gives both counts, 32768 and 32767.
         k.funktion = QString(d::FunktionHoechstlaenge + 1, QLatin1Char('X'));
       },
       "Schlüssel „funktion“: Der Text ist mit 32768 Zeichen zu lang (höchstens 32767)."},
      {[](d::Konstruktion& k, double, double) { k.bewegter_punkt = static_cast<d::BewegterPunkt>(7); },
       "Schlüssel „bewegter_punkt“: Kein Punkt A, B oder C."},
      {[](d::Konstruktion& k, double n, double) {
         // NaN as ymin fails the check. The message repeats the four numbers as given and then
         // lists every rule a view must meet.
         k.ausschnitt = lumora::model::Ausschnitt{0, 1, n, 1};
       },
       "Schlüssel „ausschnitt“: [0, 1, NaN, 1] ist kein Ausschnitt; verlangt sind xmin < xmax und ymin < "
       "ymax, "
       "jede Zahl zwischen -1000000 und 1000000, jede Spanne mindestens 1e-09."},
  };
  // The default construction itself passes the check.
  EXPECT_FALSE(d::KonstruktionPruefen(d::Konstruktion{}));
  for (const auto& f : faelle) {
    d::Konstruktion k;
    f.aendern(k, nan, inf);
    const auto fehler = d::KonstruktionPruefen(k);
    // ASSERT, so the dereference below never runs on an empty result.
    ASSERT_TRUE(fehler) << f.meldung;
    EXPECT_THAT(Text(*fehler), HasSubstr(f.meldung));
  }
}

// Saving into a fresh folder that holds one older file.
class Speichern : public testing::Test {
 protected:
  void SetUp() override {
    // A folder that could not be made would leave every path below pointing nowhere.
    ASSERT_TRUE(ordner_.isValid());
    QFile datei(alt_);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(altInhalt_);
  }
  void TearDown() override {
    // Folders a test made read-only must be removable again.
    QFile::setPermissions(ordner_.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  QStringList Eintraege() const {
    // Hidden entries are listed too, so a leftover file whose name starts with a dot counts as
    // debris.
    return QDir(ordner_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }
  void ErwarteAltUnveraendert() const {
    EXPECT_EQ(Inhalt(alt_), altInhalt_);
    EXPECT_EQ(Eintraege(), QStringList{QStringLiteral("alt.fassregel")}) << "debris of a failed save";
  }

  QTemporaryDir ordner_;
  // Members are initialised in declaration order, so ordner_ exists before its path is used here.
  const QString alt_ = ordner_.filePath(QStringLiteral("alt.fassregel"));
  // Longer than any construction, so a save that did not replace the whole
  // file would leave a tail of it.
  const QByteArray altInhalt_ = d::KonstruktionAlsJson(SeltsameTexte());
};

TEST_F(Speichern, ReplacesTheOldFileWhole) {
  const d::Konstruktion k = KrummeZahlen();
  // The new content is shorter than the old. Equal bytes therefore also prove that no old tail
  // remains, and the list shows that no other file was left behind.
  ASSERT_FALSE(d::KonstruktionSpeichern(k, alt_));
  EXPECT_EQ(Inhalt(alt_), d::KonstruktionAlsJson(k));
  EXPECT_EQ(Eintraege(), QStringList{QStringLiteral("alt.fassregel")});
}

TEST_F(Speichern, RefusesAValueOutOfRangeAndKeepsTheOldFile) {
  d::Konstruktion k;
  k.A.x = std::numeric_limits<double>::quiet_NaN();
  const auto fehler = d::KonstruktionSpeichern(k, alt_);
  ASSERT_TRUE(fehler);
  // The message is the file name, then "Nicht gespeichert.", then the same text
  // KonstruktionPruefen gives.
  EXPECT_EQ(
      Text(*fehler),
      "alt.fassregel: Nicht gespeichert. Schlüssel „A“: x = NaN liegt nicht zwischen -1000000 und 1000000.");
  ErwarteAltUnveraendert();
}

TEST_F(Speichern, SaysWhyThePathCannotBeWritten) {
  // A folder under a construction file's name, for the case of saving onto a folder.
  QDir(ordner_.path()).mkdir(QStringLiteral("ordner.fassregel"));
  const struct {
    QString pfad;
    std::string meldung;
  } faelle[] = {
      {ordner_.filePath(QStringLiteral("fehlt/neu.fassregel")),
       "neu.fassregel: Nicht gespeichert. Den Ordner „" +
           ordner_.filePath(QStringLiteral("fehlt")).toStdString() + "“ gibt es nicht."},
      {ordner_.filePath(QStringLiteral("alt.fassregel/neu.fassregel")),
       "neu.fassregel: Nicht gespeichert. „" + alt_.toStdString() + "“ ist kein Ordner."},
      {ordner_.filePath(QStringLiteral("ordner.fassregel")),
       "ordner.fassregel: Nicht gespeichert. Das ist ein Ordner."},
  };
  // The cases are a missing parent folder, a parent that is a file, and a target that is itself a
  // folder.
  for (const auto& f : faelle) {
    const auto fehler = d::KonstruktionSpeichern(d::Konstruktion{}, f.pfad);
    ASSERT_TRUE(fehler) << f.meldung;
    EXPECT_EQ(Text(*fehler), f.meldung);
  }
  // No failed case touched the old file, created an entry, or wrote into the folder.
  EXPECT_EQ(Inhalt(alt_), altInhalt_);
  EXPECT_EQ(Eintraege(), (QStringList{QStringLiteral("alt.fassregel"), QStringLiteral("ordner.fassregel")}));
  EXPECT_TRUE(QDir(ordner_.filePath(QStringLiteral("ordner.fassregel"))).isEmpty());
}

// Root writes into every folder and every file: these run as nobody.
TEST_F(Speichern, KeepsTheOldFileInAReadOnlyFolder) {
  ASSERT_TRUE(lumora::test::NobodyUebergeben(ordner_.path()));
  const std::string fehler = lumora::test::AlsNobody([&] {
    // The permissions are changed inside AlsNobody, once the folder belongs to nobody, and the
    // save follows under the same rights.
    QFile::setPermissions(ordner_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return Text(d::KonstruktionSpeichern(KrummeZahlen(), alt_).value_or(QStringLiteral("gespeichert")));
  });
  EXPECT_THAT(fehler, HasSubstr("alt.fassregel: Nicht gespeichert. Keine Berechtigung, im Ordner „"));
  ErwarteAltUnveraendert();
}

TEST_F(Speichern, KeepsAReadOnlyFile) {
  ASSERT_TRUE(lumora::test::NobodyUebergeben(ordner_.path()));
  const std::string fehler = lumora::test::AlsNobody([&] {
    // The file can still be read but no longer written.
    QFile::setPermissions(alt_, QFileDevice::ReadOwner);
    return Text(d::KonstruktionSpeichern(KrummeZahlen(), alt_).value_or(QStringLiteral("gespeichert")));
  });
  EXPECT_EQ(fehler, "alt.fassregel: Nicht gespeichert. Die Datei ist schreibgeschützt.");
  ErwarteAltUnveraendert();
}

// A save writes a new file and renames it over the old name: right for a
// file, wrong for a device, a pipe or a link to one, which would become a
// regular file. Such targets are refused and stay what they were.
TEST_F(Speichern, LeavesWhatIsNoFileAsItWas) {
  const QString pipe = ordner_.filePath(QStringLiteral("pipe.fassregel"));
  // mkfifo makes a named pipe. The test stops if that fails.
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString verweis = ordner_.filePath(QStringLiteral("verweis.fassregel"));
  // A symbolic link to the pipe, which must not be followed and replaced.
  ASSERT_TRUE(QFile::link(pipe, verweis));
  QStringList ziele{pipe, verweis};
  // A device of our own, the twin of /dev/full, where we may make one.
  const QString geraet = ordner_.filePath(QStringLiteral("geraet.fassregel"));
  // mknod usually needs privileges. The device is only added to the targets where it could be
  // made.
  if (mknod(QFile::encodeName(geraet).constData(), S_IFCHR | 0600, makedev(1, 7)) == 0) ziele << geraet;
  for (const QString& ziel : ziele) {
    const auto fehler = d::KonstruktionSpeichern(KrummeZahlen(), ziel);
    ASSERT_TRUE(fehler) << Text(ziel);
    EXPECT_EQ(Text(*fehler), Text(QFileInfo(ziel).fileName()) +
                                 ": Nicht gespeichert. Das ist keine gewöhnliche Datei, sondern ein "
                                 "Gerät, eine Pipe oder ein Socket.");
  }
  struct stat info {};
  // lstat does not follow links, so this sees the pipe itself, still a FIFO after the refused
  // save.
  ASSERT_EQ(lstat(QFile::encodeName(pipe).constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  // The link is still a link, not a regular file put in its place.
  EXPECT_TRUE(QFileInfo(verweis).isSymLink());
  if (ziele.contains(geraet)) {
    ASSERT_EQ(lstat(QFile::encodeName(geraet).constData(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
  }
  // None of the refused saves touched the old file.
  EXPECT_EQ(Inhalt(alt_), altInhalt_);
}

TEST_F(Speichern, SaysWhenTheNameIsTooLongForTheFileSystem) {
  // NAME_MAX of the file system that holds the temporary folder, counted in bytes.
  const long grenze = pathconf(QFile::encodeName(ordner_.path()).constData(), _PC_NAME_MAX);
  ASSERT_GT(grenze, 0);
  // Each ä takes 2 bytes in UTF-8, and .fassregel takes 10. The name is 2·(grenze−8)+10 bytes, so
  // with grenze 255 it is 504 bytes, well over the bound.
  const QString zuLang = QString(grenze - 8, u'ä') + QStringLiteral(".fassregel");  // 2 bytes each
  // The message counts the name's bytes in the file system's encoding, not its characters.
  const qsizetype bytes = QFile::encodeName(zuLang).size();
  const auto fehler = d::KonstruktionSpeichern(KrummeZahlen(), ordner_.filePath(zuLang));
  ASSERT_TRUE(fehler);
  EXPECT_EQ(Text(*fehler), Text(zuLang) +
                               ": Nicht gespeichert. Der Dateiname ist zu lang für das "
                               "Dateisystem (" +
                               std::to_string(bytes) + " Bytes, höchstens " + std::to_string(grenze) + ").");
  // A name of just the length the file system takes is saved.
  const QString passend = QString(grenze - 10, u'a') + QStringLiteral(".fassregel");
  // grenze−10 letters plus the 10 bytes of .fassregel give exactly grenze bytes, for example 255,
  // and that name must save without a message.
  EXPECT_EQ(d::KonstruktionSpeichern(KrummeZahlen(), ordner_.filePath(passend)), std::nullopt);
  // Neither save, the refused one nor the one that succeeded, changed the old file.
  EXPECT_EQ(Inhalt(alt_), altInhalt_);
}

}  // namespace
