// SPDX-License-Identifier: GPL-3.0-or-later
// The handbook as it was built: read from the build tree, page by page.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "datei/konstruktion.h"
#include "formula/formula.h"
#include "formula/funktionen.h"

namespace {

namespace f = lumora::formula;

// Both handbook languages are checked in every test that loops over this list. The tests assume
// each language has the same set of page names.
const QStringList kSprachen{QStringLiteral("de"), QStringLiteral("en")};

// The build location is a string-literal macro joined at compile time, so each language's pages
// lie in their own folder directly under it.
QString Ordner(const QString& sprache) { return QStringLiteral(LUMORA_HANDBUCH_BAUORT "/") + sprache; }

QString Lesen(const QString& pfad) {
  QFile datei(pfad);
  // A page that cannot be opened fails the test but does not stop it. The caller then goes on with
  // whatever readAll returns.
  EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << pfad.toStdString();
  return QString::fromUtf8(datei.readAll());
}

QStringList Seiten(const QString& sprache) {
  // Only plain files are listed, sorted by name. Comparisons with the source folder, the other
  // language and the sorted contents list can then use list equality.
  return QDir(Ordner(sprache)).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// Collects capture group 1 of every non-overlapping match, so each pattern passed in must have
// exactly one group.
QStringList Treffer(const QString& text, const QString& muster) {
  QStringList gefunden;
  const QRegularExpression ausdruck(muster);
  for (auto t = ausdruck.globalMatch(text); t.hasNext();) gefunden << t.next().captured(1);
  return gefunden;
}

// The anchors a page offers: <a name="..."> and id="...".
QSet<QString> Anker(const QString& seite) {
  QSet<QString> anker;
  for (const QString& a : Treffer(seite, QStringLiteral("\\b(?:name|id)=\"([^\"]+)\""))) anker.insert(a);
  return anker;
}

// Each language's built pages must match its sources name for name. The two languages must also
// match each other.
TEST(Handbuch, BothLanguagesHaveTheSamePagesAsTheSources) {
  for (const QString& sprache : kSprachen) {
    const QStringList quellen = QDir(QStringLiteral(LUMORA_HANDBUCH_QUELLE "/") + sprache)
                                    .entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    EXPECT_FALSE(quellen.isEmpty());
    EXPECT_EQ(Seiten(sprache), quellen) << sprache.toStdString();
  }
  EXPECT_EQ(Seiten(QStringLiteral("de")), Seiten(QStringLiteral("en")));
}

TEST(Handbuch, EveryFunctionOfTheInterpreterIsInBothTables) {
  for (const QString& sprache : kSprachen) {
    const QString seite = Lesen(Ordner(sprache) + QStringLiteral("/formelsprache.html"));
    const QStringList zeilen = Treffer(seite, QStringLiteral("<tr><td><a name=\"f-([A-Z0-9]+)\""));
    QSet<QString> namen(zeilen.begin(), zeilen.end());
    // The set drops repeated names, so a function listed twice makes the set smaller than the
    // list.
    EXPECT_EQ(namen.size(), zeilen.size()) << "a function listed twice in " << sprache.toStdString();
    for (const f::Funktion& fn : f::Funktionstabelle) {
      const QString name = QString::fromLatin1(fn.name);
      EXPECT_TRUE(namen.remove(name)) << name.toStdString() << " missing in " << sprache.toStdString();
      // Its row names it and shows an example with a value.
      const QRegularExpression zeile(QStringLiteral("name=\"f-%1\"[^\\n]*<code>%1</code></td><td>[^<]+</td>"
                                                    "<td>[^<]+</td><td><code>%1\\([^<]*\\)</code> = −?[0-9]")
                                         .arg(name));
      // The row must give the function's anchor and its name in code. It must have two plain text
      // cells and an example call followed by " = ", an optional U+2212 minus and a digit.
      EXPECT_TRUE(zeile.match(seite).hasMatch()) << name.toStdString() << " in " << sprache.toStdString();
    }
    EXPECT_TRUE(namen.isEmpty()) << "functions the interpreter does not have in " << sprache.toStdString();
  }
}

TEST(Handbuch, NumbersFollowTheLanguage) {
  const QString de = Lesen(Ordner(QStringLiteral("de")) + QStringLiteral("/formelsprache.html"));
  const QString en = Lesen(Ordner(QStringLiteral("en")) + QStringLiteral("/formelsprache.html"));
  EXPECT_TRUE(de.contains(QStringLiteral("<code>SQRT(2)</code> = 1,4142136"))) << "decimal comma";
  EXPECT_TRUE(en.contains(QStringLiteral("<code>SQRT(2)</code> = 1.4142136"))) << "decimal point";
  EXPECT_TRUE(de.contains(QStringLiteral("<code>ABS(-3,5)</code> = 3,5")));
  EXPECT_TRUE(en.contains(QStringLiteral("<code>ABS(-3.5)</code> = 3.5")));
  EXPECT_TRUE(de.contains(QStringLiteral("<code>LOG(8;2)</code> = 3<")));
  EXPECT_TRUE(en.contains(QStringLiteral("<code>W5(-32)</code> = −2<")));
}

// The operator table's examples are what the interpreter computes.
TEST(Handbuch, TheOperatorExamplesHold) {
  for (const QString& sprache : kSprachen) {
    const QString seite = Lesen(Ordner(sprache) + QStringLiteral("/formelsprache.html"));
    // Each precedence row yields the example formula in group 1 and its printed value in group 2.
    const QRegularExpression zeile(QStringLiteral(
        "<tr><td>[123]</td><td>.*?</td><td>.*?</td><td><code>(.*?)</code> = (−?[0-9.,]+)</td></tr>"));
    int beispiele = 0;
    for (auto t = zeile.globalMatch(seite); t.hasNext(); ++beispiele) {
      const QRegularExpressionMatch z = t.next();
      QString formel = z.captured(1);
      // The formula comes out HTML-escaped, so "&lt;", "&gt;" and "&amp;" are turned back into the
      // characters the interpreter reads.
      formel.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
          .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
          .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
      // The typographic minus and the decimal comma are normalised, so German "−3,5" becomes
      // "-3.5" before parsing.
      const double erwartet =
          z.captured(2).replace(QStringLiteral("−"), QStringLiteral("-")).replace(',', '.').toDouble();
      // The interpreter keeps its status globally. Resetting before each example stops one
      // example's fault from showing up on the next.
      f::FormelZuruecksetzen();
      const std::string text = formel.toStdString();
      // The values are compared exactly, so the page must print each value in a form that parses
      // back to the same double.
      EXPECT_EQ(f::Funktionswert(text, 0.0), erwartet) << text << " in " << sprache.toStdString();
      EXPECT_EQ(f::FormelFehler, 0) << text;
    }
    EXPECT_EQ(beispiele, 11) << sprache.toStdString();
  }
  // The global state is reset afterwards so later tests start clean.
  f::FormelZuruecksetzen();
}

TEST(Handbuch, EveryLinkAndPictureResolvesAnchorsIncluded) {
  int verweise = 0;
  for (const QString& sprache : kSprachen) {
    const QDir ordner(Ordner(sprache));
    for (const QString& name : Seiten(sprache)) {
      const QString seite = Lesen(ordner.filePath(name));
      EXPECT_FALSE(seite.contains(QStringLiteral("<!--@")))
          << name.toStdString() << ": a placeholder is left";
      for (const QString& ziel : Treffer(seite, QStringLiteral("\\b(?:href|src)=\"([^\"]*)\""))) {
        ++verweise;
        const QUrl url(ziel);
        const std::string wo = sprache.toStdString() + "/" + name.toStdString() + ": " + ziel.toStdString();
        ASSERT_TRUE(url.isValid()) << wo;
        // The handbook links only within itself: it is read offline.
        EXPECT_TRUE(url.scheme().isEmpty()) << wo;
        // A link with only a fragment, such as "#f-SIN", has an empty path and points into the
        // page itself.
        const QString datei = url.path().isEmpty() ? name : url.path();
        // A slash would reach outside the language folder. Every target must be a file beside the
        // page.
        EXPECT_FALSE(datei.contains(QLatin1Char('/'))) << wo;
        const QString pfad = ordner.filePath(datei);
        ASSERT_TRUE(QFileInfo(pfad).isFile()) << wo;
        if (url.hasFragment()) {
          // The target page is read again for each fragment link, and its anchors come from name
          // or id attributes.
          EXPECT_TRUE(Anker(Lesen(pfad)).contains(url.fragment())) << wo;
        }
      }
    }
  }
  EXPECT_GT(verweise, 100);
}

TEST(Handbuch, ThePictureIsTheProgramsPng) {
  for (const QString& sprache : kSprachen) {
    QFile bild(Ordner(sprache) + QStringLiteral("/konstruktion.png"));
    ASSERT_TRUE(bild.open(QIODevice::ReadOnly));
    const QByteArray daten = bild.readAll();
    // These eight bytes are the standard PNG file signature.
    EXPECT_TRUE(daten.startsWith("\x89PNG\r\n\x1a\n"));
    // Exported at twice the window's picture: 1652 x 1322.
    ASSERT_GE(daten.size(), 24);
    // Reads a big-endian 32-bit value. In a PNG, the width and height in the IHDR chunk start at
    // bytes 16 and 20.
    const auto wort = [&daten](int stelle) {
      return (static_cast<unsigned char>(daten[stelle]) << 24) |
             (static_cast<unsigned char>(daten[stelle + 1]) << 16) |
             (static_cast<unsigned char>(daten[stelle + 2]) << 8) |
             static_cast<unsigned char>(daten[stelle + 3]);
    };
    EXPECT_EQ(wort(16), 1652u);
    EXPECT_EQ(wort(20), 1322u);
  }
}

TEST(Handbuch, TheExampleFileIsOneTheProgramReads) {
  for (const QString& sprache : kSprachen) {
    const QString seite = Lesen(Ordner(sprache) + QStringLiteral("/dateien.html"));
    const QStringList beispiele = Treffer(seite, QStringLiteral("<pre class=\"konstruktion\">([^<]*)</pre>"));
    // The page must hold exactly one construction example, and it is parsed by the same reader the
    // program uses.
    ASSERT_EQ(beispiele.size(), 1) << sprache.toStdString();
    QString json = beispiele[0];
    // Only the two entities that can occur in the JSON are decoded, and "&amp;" is decoded last so
    // it cannot create a new "&quot;".
    json.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    const lumora::datei::Leseergebnis gelesen = lumora::datei::KonstruktionLesen(json.toUtf8());
    ASSERT_TRUE(gelesen.konstruktion.has_value()) << gelesen.fehler.toStdString();
    EXPECT_EQ(gelesen.konstruktion->B.x, 3);
    EXPECT_EQ(gelesen.konstruktion->bewegter_punkt, lumora::datei::BewegterPunkt::B);
    // Every key the file may hold is named in the page's table of keys.
    for (const QString& schluessel : Treffer(json, QStringLiteral("\"([a-z_A-Z]+)\":")))
      EXPECT_TRUE(seite.contains(QStringLiteral("<code>%1</code>").arg(schluessel)))
          << schluessel.toStdString() << " in " << sprache.toStdString();
  }
}

TEST(Handbuch, TheContentsListEveryChapterOnce) {
  for (const QString& sprache : kSprachen) {
    const QString index = Lesen(Ordner(sprache) + QStringLiteral("/index.html"));
    QStringList kapitel = Treffer(index, QStringLiteral("<a class=\"kapitel\" href=\"([^\"]+)\""));
    // The contents page does not link to itself, so it is added by hand. After sorting, a chapter
    // listed twice or one left out makes the list differ from the pages.
    kapitel << QStringLiteral("index.html");
    kapitel.sort();
    EXPECT_EQ(kapitel, Seiten(sprache)) << sprache.toStdString();
  }
}

}  // namespace
