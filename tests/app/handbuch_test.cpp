// SPDX-License-Identifier: GPL-3.0-or-later
// The handbook in the window: F1 and "Handbuch" open it at the chapter of
// the view shown, in the desktop's language; its contents, search and Esc.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <QRegularExpression>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/befehle.h"
#include "app/funktionsansicht.h"
#include "app/handbuchfenster.h"
#include "app/sprache.h"
#include "app/tfinter.h"
#include "formula/formula.h"
#include "model/funktionsansicht.h"
#include "model/model.h"
#include "tests/app/fensterprobe.h"

namespace m = lumora::model;
using lumora::app::Fensterprobe;
using lumora::app::Handbuchfenster;
using lumora::app::Sprache;
using lumora::app::TFInter;

namespace {

// Each case lists the variables the lookup may find and the language expected, pinning the order
// LANGUAGE, LC_ALL, LC_MESSAGES, LANG. Examples: LANGUAGE "::fr" skips its empty entries and takes
// fr, so English wins over LANG de_DE. "C", "C.UTF-8" and "POSIX" give German. "dee_XX" gives
// English even though it starts with "de".
TEST(Desktopsprache, GermanForGermanAndTheCLocaleEnglishForEveryOther) {
  // One row of the table: a label for failure messages, the variables that are set, and the
  // expected result.
  struct Fall {
    const char* name;
    std::map<std::string, QByteArray> umgebung;
    Sprache erwartet;
  };
  const std::vector<Fall> faelle = {
      {"nothing set", {}, Sprache::Deutsch},
      {"German LANG", {{"LANG", "de_DE.UTF-8"}}, Sprache::Deutsch},
      {"Swiss German", {{"LANG", "de_CH.UTF-8"}}, Sprache::Deutsch},
      {"plain de", {{"LANG", "de"}}, Sprache::Deutsch},
      {"English LANG", {{"LANG", "en_US.UTF-8"}}, Sprache::Englisch},
      {"French LANG", {{"LANG", "fr_FR.UTF-8"}}, Sprache::Englisch},
      {"C", {{"LANG", "C"}}, Sprache::Deutsch},
      {"C.UTF-8", {{"LANG", "C.UTF-8"}}, Sprache::Deutsch},
      {"POSIX", {{"LC_ALL", "POSIX"}}, Sprache::Deutsch},
      {"not a German-like name", {{"LANG", "dee_XX"}}, Sprache::Englisch},
      {"LC_ALL before LANG", {{"LC_ALL", "en_GB.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, Sprache::Englisch},
      {"LC_MESSAGES before LANG",
       {{"LC_MESSAGES", "de_AT.UTF-8"}, {"LANG", "en_US.UTF-8"}},
       Sprache::Deutsch},
      {"LC_ALL before LC_MESSAGES", {{"LC_ALL", "de_DE"}, {"LC_MESSAGES", "en_US"}}, Sprache::Deutsch},
      {"LANGUAGE first", {{"LANGUAGE", "en_US:de"}, {"LC_ALL", "de_DE.UTF-8"}}, Sprache::Englisch},
      {"LANGUAGE's first entry", {{"LANGUAGE", "de:en"}, {"LANG", "en_US.UTF-8"}}, Sprache::Deutsch},
      {"LANGUAGE's empty entries skipped", {{"LANGUAGE", "::fr"}, {"LANG", "de_DE"}}, Sprache::Englisch},
      {"empty LANGUAGE counts as unset", {{"LANGUAGE", ":"}, {"LANG", "en_US"}}, Sprache::Englisch},
      {"empty LC_ALL counts as unset", {{"LC_ALL", ""}, {"LANG", "fr_FR"}}, Sprache::Englisch},
  };
  for (const Fall& fall : faelle) {
    // Desktopsprache reads only this case's map, so the real process environment never affects
    // these cases. A name missing from the map yields an empty QByteArray, which the last cases
    // show counts as unset.
    const auto lesen = [&fall](const char* name) {
      const auto gefunden = fall.umgebung.find(name);
      return gefunden == fall.umgebung.end() ? QByteArray() : gefunden->second;
    };
    // Streaming the case name labels which row failed, since all rows share one EXPECT.
    EXPECT_EQ(lumora::app::Desktopsprache(lesen), fall.erwartet) << fall.name;
  }
  EXPECT_EQ(lumora::app::Sprachkuerzel(Sprache::Deutsch), QStringLiteral("de"));
  EXPECT_EQ(lumora::app::Sprachkuerzel(Sprache::Englisch), QStringLiteral("en"));
}

// The handbook beside a program in the build tree (bin/ beside handbuch/)
// and in an installed tree (bin/ beside share/doc/...), each language on its
// own; LUMORA_HANDBUCH goes first.
TEST(Handbuchordner, BuildTreeThenInstalledPlaceThenNothing) {
  // The temporary tree is removed when baum leaves scope, so the folders made here never outlive
  // the test.
  QTemporaryDir baum;
  ASSERT_TRUE(baum.isValid());
  const QString wurzel = baum.path();
  // Creates a folder and an empty index.html in it. An ASSERT inside this lambda leaves only the
  // lambda, not the test, so the checks after it still run.
  const auto seite = [&wurzel](const QString& ordner) {
    ASSERT_TRUE(QDir().mkpath(wurzel + ordner));
    QFile datei(wurzel + ordner + QStringLiteral("/index.html"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
  };
  // The variable is cleared so only the two places relative to bin are searched; its old value is
  // put back at the end.
  const QByteArray vorher = qgetenv("LUMORA_HANDBUCH");
  qunsetenv("LUMORA_HANDBUCH");
  const QString bin = wurzel + QStringLiteral("/bin");
  // Nothing exists yet under the tree, so no folder is found and the result is empty.
  EXPECT_EQ(lumora::app::Handbuchordner(Sprache::Deutsch, bin), QString());
  seite(QStringLiteral("/share/doc/lumora-fassregel/handbuch/de"));
  EXPECT_EQ(lumora::app::Handbuchordner(Sprache::Deutsch, bin),
            wurzel + QStringLiteral("/share/doc/lumora-fassregel/handbuch/de"));
  // Only a German folder exists, so English still finds nothing; each language is looked up on its
  // own.
  EXPECT_EQ(lumora::app::Handbuchordner(Sprache::Englisch, bin), QString());
  // With both the build-tree and the installed folder present, the build tree is returned.
  seite(QStringLiteral("/handbuch/de"));
  EXPECT_EQ(lumora::app::Handbuchordner(Sprache::Deutsch, bin), wurzel + QStringLiteral("/handbuch/de"));
  seite(QStringLiteral("/eigen/de"));
  // The variable names a root, and the language folder is appended to it: <tree>/eigen gives
  // <tree>/eigen/de, ahead of both other places.
  qputenv("LUMORA_HANDBUCH", (wurzel + QStringLiteral("/eigen")).toUtf8());
  EXPECT_EQ(lumora::app::Handbuchordner(Sprache::Deutsch, bin), wurzel + QStringLiteral("/eigen/de"));
  qputenv("LUMORA_HANDBUCH", vorher);
}

// The desktop's language variables for one test, restored afterwards.
class Sprachumgebung {
 public:
  // Saves each of the four variables, or nullopt if unset, at the same index as in kNamen, then
  // unsets all of them. LANG is set only when lang is not empty.
  explicit Sprachumgebung(const QByteArray& lang) {
    for (const char* name : kNamen) {
      alt_.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
      qunsetenv(name);
    }
    if (!lang.isEmpty()) qputenv("LANG", lang);
  }
  // Restores every variable as it was: a saved value is put back, and one that was unset is unset
  // again.
  ~Sprachumgebung() {
    for (std::size_t i = 0; i < kNamen.size(); ++i) {
      if (alt_[i]) {
        qputenv(kNamen[i], *alt_[i]);
      } else {
        qunsetenv(kNamen[i]);
      }
    }
  }
  // Copying is deleted so the saved values are restored exactly once.
  Sprachumgebung(const Sprachumgebung&) = delete;
  Sprachumgebung& operator=(const Sprachumgebung&) = delete;

 private:
  // The same four variables whose precedence Desktopsprache is tested for above.
  static constexpr std::array<const char*, 4> kNamen{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  // Old values, parallel to kNamen; filled only by the constructor.
  std::vector<std::optional<QByteArray>> alt_;
};

class Handbuch : public Fensterprobe {
 protected:
  // The handbook's build location is set before the base SetUp runs, so any window that setup
  // makes already finds the handbook.
  void SetUp() override {
    qputenv("LUMORA_HANDBUCH", LUMORA_HANDBUCH_BAUORT);
    Fensterprobe::SetUp();
  }

  // Null while no handbook window is a child of the main window.
  Handbuchfenster* Offen() const { return f->findChild<Handbuchfenster*>(); }
  QTextBrowser* Seite(Handbuchfenster* h) const {
    return h->findChild<QTextBrowser*>(QStringLiteral("Seite"));
  }
  // Events are processed so the view switch takes effect before the model's module number is
  // checked.
  void Ansicht(std::int32_t modul) {
    f->Funktionsteil().AnsichtWaehlen(modul);
    QCoreApplication::processEvents();
    ASSERT_EQ(f->Modell().Modulnummer, modul);
  }
};

TEST_F(Handbuch, F1OpensItAtTheChapterOfTheViewShown) {
  // The language variables hold de_DE only for this test body and are restored when it ends.
  Sprachumgebung deutsch("de_DE.UTF-8");
  QTest::keyClick(f.get(), Qt::Key_F1);
  // A QPointer turns null when the window is deleted, which the end of the test waits for.
  QPointer<Handbuchfenster> h = Offen();
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(h->isVisible());
  EXPECT_TRUE(h->isWindow());
  EXPECT_FALSE(h->isModal());
  EXPECT_EQ(h->Handbuchsprache(), Sprache::Deutsch);
  EXPECT_EQ(h->Kapitel(), QStringLiteral("parabelansicht.html"));
  // The page's file path shows both the language folder and the chapter of the parabola view.
  EXPECT_TRUE(Seite(h)->source().toLocalFile().endsWith(QStringLiteral("/de/parabelansicht.html")));
  EXPECT_TRUE(Seite(h)->toPlainText().contains(QStringLiteral("Verzögerung")));
  // The contents mark the chapter shown.
  auto* inhalt = h->findChild<QListWidget*>(QStringLiteral("Inhalt"));
  ASSERT_NE(inhalt->currentItem(), nullptr);
  EXPECT_EQ(inhalt->currentItem()->data(Qt::UserRole).toString(), QStringLiteral("parabelansicht.html"));

  // The main window stays usable beside it, and F1 in the other view turns
  // the same handbook to that view's chapter.
  f->activateWindow();
  // F1 must reach the main window, not the handbook window that just opened.
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  Ansicht(m::Funktionsmodul);
  QTest::keyClick(f.get(), Qt::Key_F1);
  // The second F1 reuses the open window instead of making another.
  EXPECT_EQ(Offen(), h.data());
  EXPECT_EQ(h->Kapitel(), QStringLiteral("funktionsansicht.html"));
  EXPECT_TRUE(Seite(h)->toPlainText().contains(QStringLiteral("nicht bestimmbar")));

  // Esc closes it.
  h->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(h.data()));
  // Esc is sent to the page itself, the widget that has focus inside the handbook.
  QTest::keyClick(Seite(h), Qt::Key_Escape);
  // Right after Esc the window is only hidden; it is deleted once events run, hence the wait of up
  // to 1000 ms.
  ASSERT_FALSE(h.isNull());
  EXPECT_FALSE(h->isVisible());
  // Closed, it is gone; the next F1 opens a new one.
  EXPECT_TRUE(QTest::qWaitFor([&h] { return h.isNull(); }, 1000));
}

TEST_F(Handbuch, TheContextMenuOffersItWithF1) {
  // The same action serves the F1 key and the context menu, so both paths open the same chapter.
  QAction* a = f->Handbuchbefehl();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(), QStringLiteral("Handbuch"));
  EXPECT_EQ(a->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_TRUE(f->Befehlsteil().Kontextmenue()->actions().contains(a));
  Ansicht(m::Funktionsmodul);
  // Triggered after switching views, so the chapter must follow the view now shown, not the
  // default one.
  a->trigger();
  ASSERT_NE(Offen(), nullptr);
  EXPECT_EQ(Offen()->Kapitel(), QStringLiteral("funktionsansicht.html"));
  Offen()->close();
}

TEST_F(Handbuch, EnglishWhenTheDesktopIsNotGerman) {
  Sprachumgebung englisch("en_GB.UTF-8");
  QTest::keyClick(f.get(), Qt::Key_F1);
  Handbuchfenster* h = Offen();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->Handbuchsprache(), Sprache::Englisch);
  // The English page comes from the en folder, and its text and window title are English.
  EXPECT_TRUE(Seite(h)->source().toLocalFile().endsWith(QStringLiteral("/en/parabelansicht.html")));
  EXPECT_TRUE(Seite(h)->toPlainText().contains(QStringLiteral("Delay")));
  EXPECT_EQ(h->windowTitle(), QStringLiteral("Handbook – Kepler's barrel rule"));
  h->close();
}

TEST_F(Handbuch, SearchNarrowsTheContentsAndEnterFindsThePlace) {
  // Built directly with the main window as parent, so it is found and cleaned up like one opened
  // by F1.
  auto* h = new Handbuchfenster(Sprache::Deutsch, f.get());
  h->show();
  h->KapitelZeigen(QStringLiteral("index.html"));
  auto* inhalt = h->findChild<QListWidget*>(QStringLiteral("Inhalt"));
  auto* suche = h->findChild<QLineEdit*>(QStringLiteral("Suche"));
  ASSERT_NE(inhalt, nullptr);
  ASSERT_NE(suche, nullptr);
  const int kapitel = inhalt->count();
  // Eleven entries: the contents page plus ten chapters.
  EXPECT_EQ(kapitel, 11);  // the contents and ten chapters

  // A word that appears in no chapter hides every entry.
  QTest::keyClicks(suche, QStringLiteral("Zyzzyva"));
  int sichtbar = 0;
  for (int i = 0; i < kapitel; ++i) sichtbar += inhalt->item(i)->isHidden() ? 0 : 1;
  EXPECT_EQ(sichtbar, 0);  // in no chapter

  suche->clear();
  // Typed in lower case; the selected text below is lowered before it is compared, so the case on
  // the page may differ.
  QTest::keyClicks(suche, QStringLiteral("schrittweite"));
  QStringList treffer;
  for (int i = 0; i < kapitel; ++i)
    if (!inhalt->item(i)->isHidden()) treffer << inhalt->item(i)->data(Qt::UserRole).toString();
  EXPECT_TRUE(treffer.contains(QStringLiteral("parabelansicht.html")));
  EXPECT_TRUE(treffer.contains(QStringLiteral("dateien.html")));
  EXPECT_FALSE(treffer.contains(QStringLiteral("formelsprache.html")));
  // Enter goes to the first chapter that has it and selects the place.
  QTest::keyClick(suche, Qt::Key_Return);
  EXPECT_NE(h->Kapitel(), QStringLiteral("formelsprache.html"));
  EXPECT_TRUE(treffer.contains(h->Kapitel()));
  EXPECT_EQ(Seite(h)->textCursor().selectedText().toLower(), QStringLiteral("schrittweite"));
  // Cleared, every chapter is back under its own title.
  suche->clear();
  // After clearing, every entry is shown again and none ends with ')', so nothing added in
  // parentheses during the search remains.
  for (int i = 0; i < kapitel; ++i) {
    EXPECT_FALSE(inhalt->item(i)->isHidden());
    EXPECT_FALSE(inhalt->item(i)->text().endsWith(QLatin1Char(')')));
  }
  // Esc in the search field closes the window too.
  QTest::keyClick(suche, Qt::Key_Escape);
  EXPECT_FALSE(h->isVisible());
}

TEST_F(Handbuch, LinksOpenTheirChapterAndAnchor) {
  auto* h = new Handbuchfenster(Sprache::Deutsch, f.get());
  h->show();
  // The anchor is kept on the page's source, while Kapitel holds only the file name.
  h->KapitelZeigen(QStringLiteral("fehler.html#parabel"));
  EXPECT_EQ(h->Kapitel(), QStringLiteral("fehler.html"));
  EXPECT_EQ(Seite(h)->source().fragment(), QStringLiteral("parabel"));
  // Following a link from the keyboard: Tab goes to the page's first link
  // (back to the contents), Enter follows it.
  Seite(h)->setFocus();
  // Tab selects the page's first link; the selection shows that a link now has the keyboard focus.
  QTest::keyClick(Seite(h), Qt::Key_Tab);
  EXPECT_TRUE(Seite(h)->textCursor().hasSelection());
  QTest::keyClick(Seite(h), Qt::Key_Return);
  EXPECT_EQ(h->Kapitel(), QStringLiteral("index.html"));
  // The followed link resolves to a local file, so the contents list marks index.html as current.
  EXPECT_TRUE(Seite(h)->source().isLocalFile());
  auto* inhalt = h->findChild<QListWidget*>(QStringLiteral("Inhalt"));
  ASSERT_NE(inhalt->currentItem(), nullptr);
  EXPECT_EQ(inhalt->currentItem()->data(Qt::UserRole).toString(), QStringLiteral("index.html"));
  // Back returns to the anchor's chapter.
  Seite(h)->backward();
  EXPECT_EQ(h->Kapitel(), QStringLiteral("fehler.html"));
  h->close();
}

TEST_F(Handbuch, WithoutAHandbookItSaysWhereItLooked) {
  // Overrides the fixture's location with a folder that does not exist.
  qputenv("LUMORA_HANDBUCH", QDir::tempPath().toUtf8() + "/kein-handbuch");
  // Neither beside the test program nor installed relative to it.
  ASSERT_TRUE(lumora::app::Handbuchordner(Sprache::Deutsch).isEmpty());
  auto* h = new Handbuchfenster(Sprache::Deutsch, f.get());
  EXPECT_TRUE(Seite(h)->toPlainText().contains(QStringLiteral("Handbuch nicht gefunden")));
  // With no folder there is no chapter, and a later KapitelZeigen must do nothing.
  EXPECT_EQ(h->Kapitel(), QString());
  h->KapitelZeigen(QStringLiteral("index.html"));  // nothing to show, nothing breaks
  h->close();
}

// The handbook's chapter on keys is made from the window's own menu: every
// command with its keys as a German keyboard names them.
TEST_F(Handbuch, TheKeysChapterListsEveryCommandOfTheMenu) {
  // The macro's string is joined with the literal at compile time, so the German keys page is read
  // from the build location.
  QFile datei(QStringLiteral(LUMORA_HANDBUCH_BAUORT "/de/tasten.html"));
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  const QString seite = QString::fromUtf8(datei.readAll());
  QMap<QString, QString> zeilen;
  // Each row holds the keys cell first and the quoted command name second. The lazy captures keep
  // one match from spanning rows. The map is keyed by command, so a repeated name would keep only
  // its last row.
  const QRegularExpression zeile(QStringLiteral("<tr><td>(.*?)</td><td>„(.*?)“</td></tr>"));
  for (auto t = zeile.globalMatch(seite); t.hasNext();) {
    const QRegularExpressionMatch z = t.next();
    zeilen.insert(z.captured(2), z.captured(1));
  }
  const std::vector<std::pair<QString, QString>> erwartet = {
      {QStringLiteral("Konstruktion speichern …"), QStringLiteral("<kbd>Strg+S</kbd>")},
      {QStringLiteral("Konstruktion öffnen …"), QStringLiteral("<kbd>Strg+O</kbd>")},
      {QStringLiteral("Bild exportieren …"), QStringLiteral("<kbd>Strg+E</kbd>")},
      {QStringLiteral("Bild kopieren"), QStringLiteral("<kbd>Strg+Umschalt+C</kbd>")},
      {QStringLiteral("Drucken …"), QStringLiteral("<kbd>Strg+P</kbd>")},
      {QStringLiteral("Rückgängig"), QStringLiteral("<kbd>Strg+Z</kbd>")},
      {QStringLiteral("Wiederholen"), QStringLiteral("<kbd>Strg+Umschalt+Z</kbd> oder <kbd>Strg+Y</kbd>")},
      {QStringLiteral("Konvergenz …"), QStringLiteral("<kbd>Strg+K</kbd>")},
      {QStringLiteral("Einpassen"), QStringLiteral("<kbd>0</kbd>")},
      {QStringLiteral("Standardansicht"), QStringLiteral("<kbd>Pos1</kbd>")},
      {QStringLiteral("Präsentation"), QStringLiteral("<kbd>F11</kbd>")},
      {QStringLiteral("Originalgröße"), QStringLiteral("<kbd>Strg+0</kbd>")},
      {QStringLiteral("Vergrößern"), QStringLiteral("<kbd>Strg++</kbd> oder <kbd>Strg+=</kbd>")},
      {QStringLiteral("Verkleinern"), QStringLiteral("<kbd>Strg+-</kbd>")},
      {QStringLiteral("Handbuch"), QStringLiteral("<kbd>F1</kbd>")},
      {QStringLiteral("Sprache / Language"), QString()},
  };
  // With 16 commands expected, an extra row would change the size. The size check also covers
  // "Sprache / Language": a missing entry and an empty keys cell both read as an empty QString.
  EXPECT_EQ(zeilen.size(), static_cast<qsizetype>(erwartet.size()));
  for (const auto& [befehl, tasten] : erwartet)
    EXPECT_EQ(zeilen.value(befehl), tasten) << befehl.toStdString();
  // And the menu has no command the chapter leaves out.
  for (const QAction* a : f->Befehlsteil().Kontextmenue()->actions()) {
    if (!a->isSeparator()) {
      EXPECT_TRUE(zeilen.contains(a->text())) << a->text().toStdString();
    }
  }
}

}  // namespace
