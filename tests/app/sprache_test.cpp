// SPDX-License-Identifier: GPL-3.0-or-later
// The window in English: every text it shows in the two views, its menus,
// the convergence window and its messages are English, numbers take the
// decimal point, and switching the language keeps the construction. The
// command line's help follows the desktop's language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/befehle.h"
#include "app/funktionsansicht.h"
#include "app/konvergenzfenster.h"
#include "app/sprache.h"
#include "app/tfinter.h"
#include "formula/formula.h"
#include "formula/schulschreibweise.h"
#include "model/model.h"
#include "plot/formelgrund.h"
#include "tests/app/fensterprobe.h"
#include "tests/gemeinsam/formelgruende.h"
#include "toolkit/stringgrid.h"

namespace m = lumora::model;
using lumora::app::Fensterprobe;
using lumora::app::Sprache;
using lumora::app::TFInter;

namespace {

// A file of this content in the folder; its path.
QString Dateischreiben(const QTemporaryDir& ordner, const char* name, const QByteArray& inhalt) {
  // The open is checked with EXPECT rather than ASSERT because an ASSERT cannot return from a
  // function that returns a value. A failed open marks the test failed and still hands back the
  // path.
  QFile d(ordner.filePath(QString::fromLatin1(name)));
  EXPECT_TRUE(d.open(QIODevice::WriteOnly));
  d.write(inhalt);
  // The name is taken before d is destroyed. QFile closes the file in its destructor, so the
  // content is on disk before any caller opens the returned path.
  return d.fileName();
}

// Words of the program's German texts that no English text contains.
const QRegularExpression kDeutsch(
    QStringLiteral(
        "\\b(Fassregel|Keplersche|Fläche|Flächeninhalt|Fehler|Tabelle|Ergebnisse|Achsenbeschriftung|"
        "bewegen|Verzögerung|Schrittweite|Teilintervalle|bestimmbar|Punkt|Koordinatensystem|"
        "Beschreibung|Konvergenz|Rückgängig|Wiederholen|Drucken|Konstruktion|Bild|Handbuch|"
        "Präsentation|Originalgröße|Vergrößern|Verkleinern|Schließen|Zeile|Spalte|Zeichnung|"
        "Wertetabelle|Darstellung|Verhältnis|Ordnung|Steigung|Formel|fehlerhaft|Körper|Typ|"
        "Stopp|galileisch|Parabel|Trapezregel|Mittelpunktregel|verschieben|Werte|farbige|"
        "Quadraturverfahren|Schätzung|gegen|doppelt|berechnet|Ansicht|Änderung|Datei|"
        "Ordner|Zahl|Fehlerbild|Konvergenztabelle|Tabelleneingabe|Bewegter|Erhöhen|Verringern|"
        "Zeichen|Zeichenfolge|Rechenzeichen|Klammer|öffnende|geschlossen|schließt|geschachtelt|"
        "unbekannter|unerlaubtes|fehlerhafte|fehlt|leer|gültiges|enthält|Objekt|erwartet|gefunden|"
        "Berechtigung|gespeichert|gibt|vor|nach|"
        "und|oder|nicht|der|die|das|ist|mit|auf)\\b"),
    QRegularExpression::UseUnicodePropertiesOption);

// A decimal comma: a digit, a comma, a digit.
const QRegularExpression kDezimalkomma(QStringLiteral("\\d,\\d"));

// Every text a user sees or hears of `wurzel` and everything below it; the
// language menu, which names both languages on purpose, left out.
QStringList Texte(QWidget* wurzel) {
  QStringList texte;
  // findChildren searches the whole tree, not only direct children. The root is not its own child,
  // so it is put in front by hand.
  QList<QWidget*> widgets = wurzel->findChildren<QWidget*>();
  widgets.prepend(wurzel);
  for (QWidget* w : widgets) {
    // Skipping by object name drops only this menu's own texts; the language actions below it are
    // left out separately by their name prefix.
    if (w->objectName() == QStringLiteral("Sprachmenue")) continue;
    // These four texts are added for every widget even when empty. The list's length and order
    // then depend only on the widget tree, which the byte-for-byte comparison after switching back
    // relies on.
    texte << w->windowTitle() << w->toolTip() << w->accessibleName() << w->accessibleDescription();
    // The casts are independent, not else-if, so a widget that is several of these types adds each
    // text.
    if (auto* l = qobject_cast<QLabel*>(w)) texte << l->text();
    if (auto* k = qobject_cast<QAbstractButton*>(w)) texte << k->text();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) texte << t->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < c->count(); ++i) texte << c->itemText(i);
    // Zelle takes the column before the row: rows up to Zeilenzahl, columns up to columnCount, so
    // each row is read left to right.
    if (auto* g = qobject_cast<lumora::toolkit::StringGrid*>(w))
      for (int z = 0; z < g->Zeilenzahl(); ++z)
        for (int s = 0; s < g->columnCount(); ++s) texte << g->Zelle(s, z);
    if (auto* menue = qobject_cast<QMenu*>(w)) texte << menue->title();
  }
  // Actions are collected after every widget, so menu entries and tool tips come at the end of the
  // list. Those named Sprache_… belong to the language menu and are left out with it.
  for (QAction* a : wurzel->findChildren<QAction*>()) {
    if (a->objectName().startsWith(QStringLiteral("Sprache_"))) continue;
    texte << a->text() << a->toolTip();
  }
  return texte;
}

// The texts that are German, each with what gave it away.
QStringList Deutsche(const QStringList& texte) {
  QStringList gefunden;
  for (const QString& t : texte) {
    // Only whole words count, so "vor" does not hit "favorite". UseUnicodePropertiesOption lets \b
    // treat umlauts as word characters. Without it there would be no boundary before the Ä of
    // "Änderung" after a space, and that word would never match.
    const QRegularExpressionMatch treffer = kDeutsch.match(t);
    // captured(0) is the German word found. It goes in front of the whole text so a failing check
    // shows what gave it away.
    if (treffer.hasMatch()) gefunden << treffer.captured(0) + QStringLiteral(" in: ") + t;
  }
  return gefunden;
}

// The fixture uses the window f from Fensterprobe and routes its error callback into meldungen.
// After each test it destroys the window, applies German again and removes the stored language
// setting, so every test starts in German.
class Englisch : public Fensterprobe {
 protected:
  void SetUp() override {
    Fensterprobe::SetUp();
    // If the base set-up failed fatally, returning here keeps the lines below from touching f.
    if (HasFatalFailure()) return;
    // Each reported error adds two entries, title first. Tests read first() as the title, and
    // after a clear() expect a size of 2 for exactly one message.
    f->Befehlsteil().FehlerZeigen = [this](const QString& titel, const QString& text) {
      meldungen << titel << text;
    };
    // Queued events run here so the window has settled before a test reads its texts.
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    // The window is destroyed before the language is reset, so it is not retranslated on its way
    // out. The stored choice is removed so the next test does not start in English.
    f.reset();
    lumora::app::SpracheAnwenden(Sprache::Deutsch);
    QSettings().remove(QStringLiteral("Sprache"));
  }

  // Through the menu, as the user switches.
  void Waehlen(const char* kuerzel) {
    // The action is triggered as a menu click would be, rather than applying the language
    // directly. Its object name is Sprache_ followed by the short code, en or de.
    auto* a = f->findChild<QAction*>(QStringLiteral("Sprache_") + QString::fromLatin1(kuerzel));
    ASSERT_NE(a, nullptr);
    a->trigger();
    // Switching may queue updates; they run here before the caller reads any text.
    QCoreApplication::processEvents();
  }

  void Funktionen(const QString& formel, double a, double b, int n) {
    // Several rounds of events are processed, because one round may post further events. Results
    // are read only after the fifth.
    f->Funktionsteil().Setzen({formel, a, b, n});
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }

  // The picture's text description carries the result lines, so tests compare strings instead of
  // pixels.
  QString Bild() const { return f->PaintBox1->Beschreibung(); }

  QStringList meldungen;
};

TEST_F(Englisch, TheMenuNamesBothLanguagesAndIsRemembered) {
  const QMenu* menue = f->findChild<QMenu*>(QStringLiteral("Sprachmenue"));
  ASSERT_NE(menue, nullptr);
  // The title names both languages. It is the menu that Texte skips, which is why it cannot count
  // as a German text.
  EXPECT_EQ(menue->title(), QStringLiteral("Sprache / Language"));
  // The language menu is also reachable from the context menu, as one of its actions.
  EXPECT_TRUE(f->Befehlsteil().Kontextmenue()->actions().contains(menue->menuAction()));
  Waehlen("en");
  EXPECT_EQ(lumora::app::AngewandteSprache(), Sprache::Englisch);
  EXPECT_EQ(lumora::app::Programmsprache(), Sprache::Englisch);
  // The chosen entry is checked after each switch, first en and then de.
  EXPECT_TRUE(f->findChild<QAction*>(QStringLiteral("Sprache_en"))->isChecked());
  Waehlen("de");
  EXPECT_EQ(lumora::app::Programmsprache(), Sprache::Deutsch);
  EXPECT_TRUE(f->findChild<QAction*>(QStringLiteral("Sprache_de"))->isChecked());
}

TEST_F(Englisch, TheParabolaViewSpeaksEnglishWithDecimalPoints) {
  Waehlen("en");
  EXPECT_EQ(f->P14->Beschriftung(), QStringLiteral("Kepler's barrel rule"));
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Lumora: Kepler's barrel rule"));
  EXPECT_EQ(f->CB7->text(), QStringLiteral("Show table"));
  EXPECT_EQ(f->CB1->text(), QStringLiteral("Axis labels"));
  EXPECT_EQ(f->CB2->text(), QStringLiteral("Results"));
  EXPECT_EQ(f->r1->text(), QStringLiteral("Move A"));
  EXPECT_EQ(f->SG1->Zelle(0, 0), QStringLiteral("Point"));
  // The start picture: A (-3,64 | 6) in German.
  const QString bild = Bild();
  EXPECT_TRUE(bild.contains(QStringLiteral("Barrel rule A = "))) << bild.toStdString();
  EXPECT_TRUE(bild.contains(QStringLiteral("Area A = "))) << bild.toStdString();
  EXPECT_TRUE(bild.contains(QStringLiteral("A (-3.64 | 6)"))) << bild.toStdString();
  // A comma counts only between two digits: "3,64" is a hit, but a separator as in "1, 2" is not.
  EXPECT_FALSE(kDezimalkomma.match(bild).hasMatch()) << bild.toStdString();
  const QStringList deutsch = Deutsche(Texte(f.get()));
  EXPECT_TRUE(deutsch.isEmpty()) << deutsch.join(u'\n').toStdString();

  // The table's copy and the exported picture write numbers the same way.
  f->CB7->setChecked(true);
  QCoreApplication::processEvents();
  // D3Click puts the table on the clipboard, which the next line reads.
  f->D3Click();
  const QString kopie = QApplication::clipboard()->text();
  EXPECT_TRUE(kopie.contains(QStringLiteral("-3.64"))) << kopie.toStdString();
  EXPECT_FALSE(kDezimalkomma.match(kopie).hasMatch()) << kopie.toStdString();
  QTemporaryDir ordner;
  const QString svg = ordner.filePath(QStringLiteral("bild.svg"));
  // The SVG is written into the temporary folder, which QTemporaryDir removes at the end of the
  // test.
  ASSERT_TRUE(f->Befehlsteil().BildExportieren(svg));
  QFile datei(svg);
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  const QString inhalt = QString::fromUtf8(datei.readAll());
  // The result line is stored as text in the SVG, so both languages can be searched for in its
  // source.
  EXPECT_TRUE(inhalt.contains(QStringLiteral("Barrel rule A = "))) << "no English result line in the SVG";
  EXPECT_FALSE(inhalt.contains(QStringLiteral("Fassregel A = ")));
}

TEST_F(Englisch, TheFunctionViewTheConvergenceWindowAndMessagesSpeakEnglish) {
  Waehlen("en");
  f->Funktionsteil().AnsichtWaehlen(m::Funktionsmodul);
  // X^2 on [0, 3] has the integral 3³/3 = 9. The barrel rule is exact for it, giving 9 and an
  // error of 0. For this convex f the trapezoidal rule lies above 9 ("9.") and the midpoint rule
  // below it ("8.").
  Funktionen(QStringLiteral("X^2"), 0, 3, 4);
  const QString bild = Bild();
  for (const char* zeile :
       {"Barrel rule A = 9", "Integral = 9", "Trapezoidal rule A = 9.", "Midpoint rule A = 8.", "Error = 0"})
    EXPECT_TRUE(bild.contains(QString::fromUtf8(zeile))) << zeile << " in " << bild.toStdString();
  EXPECT_EQ(f->Co3->currentText(), QStringLiteral("Barrel rule for functions"));

  // Ctrl+K opens the convergence window, which the next line fetches.
  QTest::keyClick(f.get(), Qt::Key_K, Qt::ControlModifier);
  lumora::app::Konvergenzfenster* k = f->Befehlsteil().Konvergenz();
  ASSERT_NE(k, nullptr);
  QElapsedTimer uhr;
  uhr.start();
  // This polls in 20 ms slices for up to ten seconds, until the window has stopped computing and
  // holds a Stand. The ASSERT after it fails if time ran out first.
  while (uhr.elapsed() < 10000 && (k->Rechnet() || !k->Stand()))
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_TRUE(k->Stand());
  EXPECT_EQ(k->windowTitle(), QStringLiteral("Convergence"));
  EXPECT_EQ(k->Tabelle()->Zelle(1, 0), QStringLiteral("Barrel rule"));
  // Its table, result lines and description write decimal points.
  for (const QString& t : Texte(k)) EXPECT_FALSE(kDezimalkomma.match(t).hasMatch()) << t.toStdString();
  // At n = 1 the trapezoidal rule for X^2 on [0, 3] is 3·(0 + 9)/2 = 13.5. Column 4 of row 1 holds
  // it, written with a point.
  EXPECT_EQ(k->Tabelle()->Zelle(4, 1), QStringLiteral("13.5"));  // the trapezoidal rule at n = 1

  // A failing open: its title and its reason.
  f->Befehlsteil().KonstruktionOeffnen(QStringLiteral("/nonexistent/none.fassregel"));
  ASSERT_FALSE(meldungen.isEmpty());
  EXPECT_EQ(meldungen.first(), QStringLiteral("Open construction"));

  // The window's texts, every message caught so far and the picture's description are scanned for
  // German together.
  QStringList texte = Texte(f.get()) + meldungen;
  texte << Bild();
  const QStringList deutsch = Deutsche(texte);
  EXPECT_TRUE(deutsch.isEmpty()) << deutsch.join(u'\n').toStdString();

  // A faulty f: the English line, the formula's own reason aside.
  Funktionen(QStringLiteral("X+"), 0, 3, 4);
  EXPECT_TRUE(Bild().contains(QStringLiteral("Formula error: "))) << Bild().toStdString();
  // A decimal comma in a formula stays valid in English.
  Funktionen(QStringLiteral("0,5*X"), 0, 2, 1);
  EXPECT_TRUE(Bild().contains(QStringLiteral("Integral = 1"))) << Bild().toStdString();
  EXPECT_FALSE(Bild().contains(QStringLiteral("Formula error"))) << Bild().toStdString();
}

TEST_F(Englisch, BackToGermanEveryTextIsAsBeforeByteForByte) {
  const QStringList vorher = Texte(f.get());
  const QString bildVorher = Bild();
  Waehlen("en");
  // If switching changed nothing, the round trip below would pass trivially; this check rules that
  // out.
  ASSERT_NE(Texte(f.get()), vorher);
  Waehlen("de");
  const QStringList nachher = Texte(f.get());
  // Sizes are asserted equal first, so at(i) stays in range on both lists.
  ASSERT_EQ(nachher.size(), vorher.size());
  for (qsizetype i = 0; i < vorher.size(); ++i) EXPECT_EQ(nachher.at(i), vorher.at(i)) << "text " << i;
  EXPECT_EQ(Bild(), bildVorher);
}

TEST_F(Englisch, SwitchingKeepsTheConstruction) {
  // The parabola view's points where the user dragged them.
  f->Modell().Punkte[m::SlotA].x += 17;
  f->Darstellung();
  const auto parabel = f->Modell().Punkte;
  Waehlen("en");
  EXPECT_EQ(f->Modell().Punkte, parabel);
  Waehlen("de");
  EXPECT_EQ(f->Modell().Punkte, parabel);

  // The function view with f, a, b and n of the user's own.
  f->Funktionsteil().AnsichtWaehlen(m::Funktionsmodul);
  Funktionen(QStringLiteral("SIN(X)"), -1, 2.5, 6);
  const auto punkte = f->Modell().Punkte;
  // Lesen returns an optional; the ASSERT makes sure there is a setting to compare after each
  // switch.
  const std::optional<lumora::app::Funktionseinstellung> einstellung = f->Funktionsteil().Lesen();
  ASSERT_TRUE(einstellung);
  Waehlen("en");
  EXPECT_EQ(f->Modell().Modulnummer, m::Funktionsmodul);
  EXPECT_EQ(f->Funktionsteil().Lesen(), einstellung);
  EXPECT_EQ(f->Modell().Punkte, punkte);
  EXPECT_EQ(f->E1->text(), QStringLiteral("SIN(X)"));
  EXPECT_TRUE(Bild().contains(QStringLiteral("Barrel rule A = "))) << Bild().toStdString();
  Waehlen("de");
  EXPECT_EQ(f->Funktionsteil().Lesen(), einstellung);
  EXPECT_EQ(f->Modell().Punkte, punkte);
  EXPECT_TRUE(Bild().contains(QStringLiteral("Fassregel A = "))) << Bild().toStdString();
  // The parabola view comes back as the user left it.
  f->Funktionsteil().AnsichtWaehlen(26);
  QCoreApplication::processEvents();
  EXPECT_EQ(f->Modell().Punkte, parabel);
}

TEST_F(Englisch, AWindowMadeInEnglishShowsEnglishFromTheStart) {
  // The old window is destroyed and English applied before the new one is built. The new window
  // must therefore start in English without any switch through the menu.
  f.reset();
  lumora::app::SpracheAnwenden(Sprache::Englisch);
  f = std::make_unique<TFInter>();
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  QCoreApplication::processEvents();
  EXPECT_EQ(f->P14->Beschriftung(), QStringLiteral("Kepler's barrel rule"));
  // The check mark follows the language applied at construction, not only a click.
  EXPECT_TRUE(f->findChild<QAction*>(QStringLiteral("Sprache_en"))->isChecked());
  const QStringList deutsch = Deutsche(Texte(f.get()));
  EXPECT_TRUE(deutsch.isEmpty()) << deutsch.join(u'\n').toStdString();
}

// Every reason has its words in both languages, the catalogue's German being
// the reader's own, and reads as the command-line tool says it.
TEST_F(Englisch, EveryFormulaReasonHasAGermanAndAnEnglishText) {
  // The loop starts at 1, so entry 0 of the two template tables is not compared. The empty default
  // reason is checked by the last line instead.
  for (std::size_t i = 1; i < lumora::formula::kFehlergruende; ++i)
    EXPECT_EQ(std::string_view(lumora::plot::Grundvorlagen()[i]),
              lumora::formula::DeutscheGruende().vorlagen[i])
        << i;
  // The template for the position part must also match the formula catalogue's German one.
  EXPECT_EQ(std::string_view(lumora::plot::Stellenvorlage()), lumora::formula::DeutscheGruende().stelle);
  for (const auto& fall : lumora::test::Formelgrundfaelle()) {
    SCOPED_TRACE(fall.eingabe);
    const lumora::formula::Grundwerte grund = lumora::formula::FormelPruefen(fall.eingabe).ursache;
    // Each case checks German first, then English, then switches back, so the next case again
    // starts in German.
    EXPECT_EQ(lumora::plot::Formelgrund(grund).toStdString(), fall.deutsch);
    Waehlen("en");
    EXPECT_EQ(lumora::plot::Formelgrund(grund).toStdString(), fall.englisch);
    Waehlen("de");
  }
  // A default Grundwerte yields an empty text, not a template.
  EXPECT_TRUE(lumora::plot::Formelgrund({}).isEmpty());
}

// Why f was refused, in the picture, the window's texts and the convergence
// window, in English for every reason, and in German again after switching.
TEST_F(Englisch, EveryFormulaReasonIsEnglishInThePictureAndTheConvergenceWindow) {
  Waehlen("en");
  f->Funktionsteil().AnsichtWaehlen(m::Funktionsmodul);
  for (const auto& fall : lumora::test::Formelgrundfaelle()) {
    // A typed text is Unicode: the window never holds bytes that are no UTF-8.
    if (fall.code == lumora::formula::Fehlergrund::UngueltigeZeichenfolge) continue;
    SCOPED_TRACE(fall.eingabe);
    Funktionen(QString::fromStdString(fall.eingabe), 0, 3, 4);
    const QString zeile = QStringLiteral("Formula error: ") + QString::fromStdString(fall.englisch);
    EXPECT_TRUE(Bild().contains(zeile)) << Bild().toStdString();
    // Texte returns a new list, so << appends the picture's text to that temporary before the
    // scan.
    const QStringList deutsch = Deutsche(Texte(f.get()) << Bild());
    EXPECT_TRUE(deutsch.isEmpty()) << deutsch.join(u'\n').toStdString();
  }

  Funktionen(QStringLiteral("SIN(X"), 0, 3, 4);
  QTest::keyClick(f.get(), Qt::Key_K, Qt::ControlModifier);
  lumora::app::Konvergenzfenster* k = f->Befehlsteil().Konvergenz();
  ASSERT_NE(k, nullptr);
  QElapsedTimer uhr;
  uhr.start();
  // Besides waiting for the computation, the loop waits while the Stand's reason is still empty.
  while (uhr.elapsed() < 10000 && (k->Rechnet() || !k->Stand() || k->Stand()->grund.isEmpty()))
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_TRUE(k->Stand());
  const QString englisch = QStringLiteral("Formula error: “SIN(” is not closed (character 1)");
  // The full English error line must appear among the window's own texts, not only in the picture.
  EXPECT_TRUE(Texte(k).contains(englisch)) << Texte(k).join(u'|').toStdString();
  const QStringList deutsch = Deutsche(Texte(k));
  EXPECT_TRUE(deutsch.isEmpty()) << deutsch.join(u'\n').toStdString();

  // The reason follows a switch of the language without a new computation.
  Waehlen("de");
  EXPECT_TRUE(
      Texte(k).contains(QStringLiteral("Formel fehlerhaft: „SIN(“ wird nicht geschlossen (Zeichen 1)")))
      << Texte(k).join(u'|').toStdString();
  EXPECT_TRUE(Bild().contains(QStringLiteral("Formel fehlerhaft: „SIN(“ wird nicht geschlossen (Zeichen 1)")))
      << Bild().toStdString();
}

// A file that cannot be opened, in the message box: English words only.
TEST_F(Englisch, FileErrorsInTheMessageBoxAreEnglish) {
  Waehlen("en");
  QTemporaryDir ordner;
  // Each call writes one file into the shared temporary folder and returns its path.
  const auto datei = [&](const char* name, const QByteArray& inhalt) {
    return Dateischreiben(ordner, name, inhalt);
  };
  // Cases with an empty English text match any message, since every string contains "". They check
  // only that exactly one message with the English title came and that it has no German words.
  const struct {
    QString pfad;
    const char* englisch;
  } faelle[] = {
      {ordner.filePath(QStringLiteral("missing.fassregel")), "The file does not exist."},
      {ordner.path(), "That is a folder, not a file."},
      {datei("empty.fassregel", ""), "The file is empty."},
      {datei("broken.fassregel", "{ kaputt"), "No valid JSON in line 1"},
      {datei("list.fassregel", "[1, 2]"), ""},
      {datei("alien.fassregel", R"({"format": "etwas", "version": 1})"), ""},
      {datei("kind.fassregel", R"({"format": "lumora-fassregel", "version": 1, "A": "links"})"), ""},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.pfad.toStdString());
    meldungen.clear();
    f->Befehlsteil().KonstruktionOeffnen(fall.pfad);
    // Exactly two entries means one message: its title and its text.
    ASSERT_EQ(meldungen.size(), 2);
    EXPECT_EQ(meldungen.first(), QStringLiteral("Open construction"));
    EXPECT_TRUE(meldungen.last().contains(QString::fromUtf8(fall.englisch)))
        << meldungen.last().toStdString();
    const QStringList deutsch = Deutsche(meldungen);
    EXPECT_TRUE(deutsch.isEmpty()) << deutsch.join(u'\n').toStdString();
  }
}

// The program's help and its error line, run as a user runs them.
struct Aufruf {
  const char* name;
  QStringList umgebung;  // NAME=value; every language variable not named is unset
  QStringList argumente;
  // A part of the output that must appear in it.
  const char* erwartet;
  // True reads standard error, false standard output.
  bool fehlerausgabe;
};

class Befehlszeilensprache : public ::testing::TestWithParam<Aufruf> {};

TEST_P(Befehlszeilensprache, FollowsTheDesktop) {
  const Aufruf& a = GetParam();
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  // The language variables are removed so only those a case names apply. The display variables go
  // too, so the program starts with no display server to connect to.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "DISPLAY", "WAYLAND_DISPLAY"})
    umgebung.remove(QString::fromLatin1(name));
  // section splits at the first '=': the name before it, everything after it as the value.
  for (const QString& paar : a.umgebung) umgebung.insert(paar.section(u'=', 0, 0), paar.section(u'=', 1));
  QProcess p;
  p.setProcessEnvironment(umgebung);
  p.start(QStringLiteral(LUMORA_FASSREGEL), a.argumente);
  // The ASSERT stops the case if the program has not finished within 30 seconds.
  ASSERT_TRUE(p.waitForFinished(30000));
  const QString aus =
      QString::fromUtf8(a.fehlerausgabe ? p.readAllStandardError() : p.readAllStandardOutput());
  EXPECT_TRUE(aus.startsWith(QString::fromUtf8(a.erwartet)) || aus.contains(QString::fromUtf8(a.erwartet)))
      << aus.toStdString();
  // Only the English help texts are scanned for German words; the German help contains them by
  // design.
  if (QString::fromUtf8(a.erwartet).startsWith(QStringLiteral("Usage"))) {
    const QStringList deutsch = Deutsche({aus});
    EXPECT_TRUE(deutsch.isEmpty()) << deutsch.join(u'\n').toStdString();
  }
}

// With no language variable the help is German. The last lambda names each instance by its name
// field, which gtest requires to hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Hilfe, Befehlszeilensprache,
    ::testing::Values(Aufruf{"EnglishLang",
                             {QStringLiteral("LANG=en_US.UTF-8")},
                             {QStringLiteral("--help")},
                             "Usage: lumora-fassregel [OPTION …] [FILE]",
                             false},
                      Aufruf{"GermanLang",
                             {QStringLiteral("LANG=de_DE.UTF-8")},
                             {QStringLiteral("--help")},
                             "Aufruf: lumora-fassregel [OPTION …] [DATEI]",
                             false},
                      Aufruf{"Nothing", {}, {QStringLiteral("--help")}, "Aufruf: lumora-fassregel", false},
                      Aufruf{"LanguageBeforeLang",
                             {QStringLiteral("LANGUAGE=fr:de"), QStringLiteral("LANG=de_DE.UTF-8")},
                             {QStringLiteral("--help")},
                             "Usage: lumora-fassregel",
                             false},
                      Aufruf{"EnglishErrorLine",
                             {QStringLiteral("LANG=en_GB.UTF-8")},
                             {QStringLiteral("--gibtsnicht")},
                             "(see lumora-fassregel --help)",
                             true}),
    [](const ::testing::TestParamInfo<Aufruf>& info) { return std::string(info.param.name); });

// What the program writes without a window — a file it cannot read before
// the window exists, the export's and the convergence table's faults, the
// table itself — in the desktop's language.
TEST(Befehlszeilenmeldungen, FollowTheDesktop) {
  QTemporaryDir ordner;
  const auto datei = [&](const char* name, const QByteArray& inhalt) {
    return Dateischreiben(ordner, name, inhalt);
  };
  const QString fehlt = ordner.filePath(QStringLiteral("missing.fassregel"));
  const QString kaputt = datei("broken.fassregel", "{ kaputt");
  // This f has an unclosed bracket, so the table run must refuse it with the reason in the
  // desktop's language.
  const QString falsch =
      datei("faulty.fassregel",
            R"j({"format": "lumora-fassregel", "version": 1, "A": [0, 0], "funktion": "SIN(X"})j");
  // The expected "Integral 0.25" equals the integral of 0.5·X from 0 to 1, i.e. 0.5·1²/2; the
  // German run writes it as 0,25.
  const QString sinus = datei(
      "half.fassregel",
      R"j({"format": "lumora-fassregel", "version": 1, "A": [0, 0], "B": [1, 0], "funktion": "0,5*X"})j");
  const QString bild = ordner.filePath(QStringLiteral("bild.png"));
  struct Fall {
    const char* name;
    const char* sprache;
    QStringList argumente;
    const char* erwartet;
    // Most cases are errors, read from standard error; the two table runs set this to false.
    bool fehlerausgabe = true;
  };
  const Fall faelle[] = {
      {"file before the window", "en_US.UTF-8", {fehlt}, "The file does not exist.\n"},
      {"file before the window", "de_DE.UTF-8", {fehlt}, "Die Datei gibt es nicht.\n"},
      {"broken file before the window", "en_GB.UTF-8", {kaputt}, "No valid JSON in line 1"},
      {"file of the export",
       "en_US.UTF-8",
       {QStringLiteral("--export"), bild, fehlt},
       "The file does not exist.\n"},
      {"picture type of the export",
       "en_US.UTF-8",
       {QStringLiteral("--export"), ordner.filePath("x.gif")},
       ".gif"},
      {"faulty f of the table",
       "en_US.UTF-8",
       {QStringLiteral("--konvergenz"), falsch},
       "is faulty: “SIN(” is not closed (character 1)\n"},
      {"faulty f of the table",
       "de_DE.UTF-8",
       {QStringLiteral("--konvergenz"), falsch},
       "ist fehlerhaft: „SIN(“ wird nicht geschlossen (Zeichen 1)\n"},
      {"the table", "en_US.UTF-8", {QStringLiteral("--konvergenz"), sinus}, "Integral\t0.25\n", false},
      {"the table", "de_DE.UTF-8", {QStringLiteral("--konvergenz"), sinus}, "Integral\t0,25\n", false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(std::string(fall.name) + " " + fall.sprache);
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "DISPLAY", "WAYLAND_DISPLAY"})
      umgebung.remove(QString::fromLatin1(name));
    // LANG is set per case after LANGUAGE, LC_ALL and LC_MESSAGES are removed, so it alone picks
    // the language.
    umgebung.insert(QStringLiteral("LANG"), QString::fromLatin1(fall.sprache));
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(LUMORA_FASSREGEL), fall.argumente);
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString fehler = QString::fromUtf8(p.readAllStandardError());
    const QString aus = fall.fehlerausgabe ? fehler : QString::fromUtf8(p.readAllStandardOutput());
    // Every error case must end with exit code 2, each table run with 0; standard error is shown
    // if not.
    EXPECT_EQ(p.exitCode(), fall.fehlerausgabe ? 2 : 0) << fehler.toStdString();
    EXPECT_TRUE(aus.contains(QString::fromUtf8(fall.erwartet))) << aus.toStdString();
    // Only the English runs are scanned for German words and decimal commas, since the German runs
    // rightly contain both.
    if (QString::fromLatin1(fall.sprache).startsWith(QStringLiteral("en"))) {
      const QStringList deutsch = Deutsche({aus});
      EXPECT_TRUE(deutsch.isEmpty()) << deutsch.join(u'\n').toStdString();
      EXPECT_FALSE(kDezimalkomma.match(aus).hasMatch()) << aus.toStdString();
    }
  }
}

}  // namespace
