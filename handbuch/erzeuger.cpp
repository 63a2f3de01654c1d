// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the handbook from its page sources: copies the pages of both
// languages and fills in what the program itself knows, so that the handbook
// cannot drift from it:
//   <!--@FUNKTIONEN-->  the table of every named function of the interpreter,
//                       with an example the interpreter evaluates here;
//   <!--@TASTEN-->      the window's commands with their keys, read from the
//                       window's own context menu, and the arrow keys;
//   <!--@KONSTRUKTION--> a construction file as the program writes it.
// Usage: lumora-handbuch-erzeuger SEITEN ZIEL BILD
// SEITEN holds de/, en/ and handbuch.css; ZIEL receives de/ and en/, each with
// the style sheet and the picture BILD (konstruktion.png).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>

#include <array>
#include <cstdio>
#include <map>
#include <string>

#include "app/befehle.h"
#include "app/tastatur.h"
#include "app/tfinter.h"
#include "datei/konstruktion.h"
#include "formula/formula.h"
#include "formula/funktionen.h"
#include "handbuch/funktionstexte.h"

namespace {

namespace f = lumora::formula;
using lumora::handbuch::Zweisprachig;

// The two page sets; each one picks the de or en half of a Zweisprachig text, the locale for
// numbers, the key names and the output directory.
enum class Sprache { De, En };

// Decodes the chosen half from UTF-8 and escapes it for HTML, so range texts such as "|x| < 1"
// show literally inside a table cell.
QString Text(const Zweisprachig& t, Sprache s) {
  return QString::fromUtf8(s == Sprache::De ? t.de : t.en).toHtmlEscaped();
}

// The families in the interpreter's order, with their headings.
struct Familientitel {
  // A function goes under this heading when its own familie equals this one.
  f::Familie familie;
  // Used as both name and id of the heading's anchor, so a page can link to "#arkus".
  const char* anker;
  Zweisprachig titel;
};
// The order here is the order of the sections. A family missing from this list gets no section,
// and its functions appear in no table.
constexpr std::array<Familientitel, 8> kFamilien{{
    {f::Familie::Elementar, "elementar", {"Elementare Funktionen", "Elementary functions"}},
    {f::Familie::Trigonometrisch, "trigonometrisch", {"Winkelfunktionen", "Trigonometric functions"}},
    {f::Familie::Arkus, "arkus", {"Arkusfunktionen", "Inverse trigonometric functions"}},
    {f::Familie::Hyperbolisch, "hyperbolisch", {"Hyperbelfunktionen", "Hyperbolic functions"}},
    {f::Familie::Wahrscheinlichkeit,
     "wahrscheinlichkeit",
     {"Wahrscheinlichkeit und Zufall", "Probability and random numbers"}},
    {f::Familie::Speziell, "speziell", {"Spezielle Funktionen", "Special functions"}},
    {f::Familie::Formelplatz, "formelplaetze", {"Formelplätze", "Formula slots"}},
    {f::Familie::Zeit, "zeit", {"Uhrzeit", "Time of day"}},
}};

// Prints each problem to stderr and counts it instead of stopping, so one run lists every fault;
// main exits with 1 when the count is not zero.
struct Fehlerliste {
  int zahl = 0;
  void operator()(const QString& meldung) {
    std::fprintf(stderr, "lumora-handbuch-erzeuger: %s\n", meldung.toUtf8().constData());
    ++zahl;
  }
};

// Linear search by exact name. With two texts of the same name only the first is ever found;
// nullptr means there is no text.
const lumora::handbuch::Funktionstext* TextZu(std::string_view name) {
  for (const auto& t : lumora::handbuch::Funktionstexte())
    if (t.name == name) return &t;
  return nullptr;
}

// Every function of the interpreter has its text, and every text a function.
void TexteAbgleichen(Fehlerliste& fehler) {
  // A function without a text is reported here; Funktionstabelle then skips its row, so the pages
  // are still written but the run fails.
  for (const f::Funktion& fn : f::Funktionstabelle)
    if (TextZu(fn.name) == nullptr)
      fehler(QStringLiteral("no handbook text for the function %1").arg(QString::fromLatin1(fn.name)));
  for (const auto& t : lumora::handbuch::Funktionstexte()) {
    bool bekannt = false;
    for (const f::Funktion& fn : f::Funktionstabelle) bekannt = bekannt || fn.name == t.name;
    if (!bekannt)
      fehler(QStringLiteral("handbook text for %1, which the interpreter does not have")
                 .arg(QString::fromLatin1(t.name)));
  }
}

// The example's value as the function view computes it: strictly, in a fresh
// context whose slots hold the example slot formula.
double Beispielwert(std::string_view beispiel, Fehlerliste& fehler) {
  // Each call builds its own context, so nothing the context keeps from one example reaches the
  // next.
  f::Auswertungskontext k;
  k.modus = f::Modus::Streng;
  // All five slots get the same formula, so the examples F1(3) … F5(3) are all evaluated against
  // it.
  for (std::string* slot : {&k.Formel1, &k.Formel2, &k.Formel3, &k.Formel4, &k.Formel5})
    *slot = std::string(lumora::handbuch::Beispielslot);
  // The examples hold constant arguments, so the point 0.0 does not show in their values. A
  // nonzero FormelFehler is reported, yet the value is still returned and printed.
  const double wert = f::Funktionswert(k, beispiel, 0.0);
  if (k.FormelFehler != 0)
    fehler(QStringLiteral("the example %1 gives the status %2")
               .arg(QString::fromLatin1(beispiel))
               .arg(k.FormelFehler));
  return wert;
}

// Uses eight significant digits, a decimal comma or point by language and no group separator, so
// 12345.5 prints as "12345,5". Every hyphen, including one in an exponent such as "1e-05", becomes
// the minus sign "−" that the range texts use.
QString Zahl(double wert, Sprache s) {
  QLocale ort(s == Sprache::De ? QLocale::German : QLocale::English);
  ort.setNumberOptions(QLocale::OmitGroupSeparator);
  return ort.toString(wert, 'g', 8).replace(QLatin1Char('-'), QStringLiteral("−"));
}

// The examples are stored with a decimal comma and separate arguments with ";", so for English
// every comma can become a point: "ABS(-3,5)" turns into "ABS(-3.5)".
QString Beispieltext(std::string_view beispiel, Sprache s) {
  QString t = QString::fromLatin1(beispiel);
  if (s == Sprache::En) t.replace(QLatin1Char(','), QLatin1Char('.'));
  return t;
}

// Called once per language for every page holding the marker, so each example is evaluated, and a
// failing one reported, once per such page.
QString Funktionstabelle(Sprache s, Fehlerliste& fehler) {
  const bool de = s == Sprache::De;
  QString html;
  for (const Familientitel& fam : kFamilien) {
    html += QStringLiteral("<h3><a name=\"%1\" id=\"%1\"></a>%2</h3>\n")
                .arg(QString::fromLatin1(fam.anker), Text(fam.titel, s));
    html += QStringLiteral(
                "<table class=\"funktionen\" border=\"1\" cellspacing=\"0\" "
                "cellpadding=\"4\">\n<tr><th>Name</th><th>%1</th><th>%2</th><th>%3</th></tr>\n")
                .arg(de ? QStringLiteral("Bedeutung") : QStringLiteral("Meaning"),
                     de ? QStringLiteral("Argumente") : QStringLiteral("Arguments"),
                     de ? QStringLiteral("Beispiel") : QStringLiteral("Example"));
    // Rows follow the interpreter's table, not the order of the texts.
    for (const f::Funktion& fn : f::Funktionstabelle) {
      if (fn.familie != fam.familie) continue;
      const auto* t = TextZu(fn.name);
      if (t == nullptr) continue;
      const QString name = QString::fromLatin1(fn.name);
      // A slot's example needs the slot's formula.
      const QString slot = fn.familie == f::Familie::Formelplatz
                               ? QString::fromUtf8(de ? " (mit %1 = %2)" : " (with %1 = %2)")
                                     .arg(name, QString::fromLatin1(lumora::handbuch::Beispielslot))
                               : QString();
      // A single arg call with all six values substitutes in one pass, so a "%" followed by a
      // digit inside a text or example is not replaced again. The anchor "f-NAME" lets pages link
      // to a single function.
      html += QStringLiteral(
                  "<tr><td><a name=\"f-%1\" id=\"f-%1\"></a><code>%1</code></td><td>%2</td><td>%3</td>"
                  "<td><code>%4</code> = %5%6</td></tr>\n")
                  .arg(name, Text(t->bedeutung, s), Text(t->bereich, s),
                       Beispieltext(t->beispiel, s).toHtmlEscaped(),
                       Zahl(Beispielwert(t->beispiel, fehler), s), slot);
    }
    html += QStringLiteral("</table>\n");
  }
  return html;
}

// The commands' English names until the program itself speaks English.
const std::map<QString, QString>& EnglischeBefehle() {
  // Keyed on the exact German menu text, ellipsis included. A command missing here loses its
  // English row and counts as an error; an entry that no command uses is harmless. "Sprache /
  // Language" is already bilingual and maps to itself.
  static const std::map<QString, QString> namen{
      {QStringLiteral("Konstruktion speichern …"), QStringLiteral("Save construction …")},
      {QStringLiteral("Konstruktion öffnen …"), QStringLiteral("Open construction …")},
      {QStringLiteral("Bild exportieren …"), QStringLiteral("Export picture …")},
      {QStringLiteral("Bild kopieren"), QStringLiteral("Copy picture")},
      {QStringLiteral("Drucken …"), QStringLiteral("Print …")},
      {QStringLiteral("Rückgängig"), QStringLiteral("Undo")},
      {QStringLiteral("Wiederholen"), QStringLiteral("Redo")},
      {QStringLiteral("Konvergenz …"), QStringLiteral("Convergence …")},
      {QStringLiteral("Einpassen"), QStringLiteral("Fit to function")},
      {QStringLiteral("Standardansicht"), QStringLiteral("Standard view")},
      {QStringLiteral("Präsentation"), QStringLiteral("Presentation")},
      {QStringLiteral("Originalgröße"), QStringLiteral("Original size")},
      {QStringLiteral("Vergrößern"), QStringLiteral("Zoom in")},
      {QStringLiteral("Verkleinern"), QStringLiteral("Zoom out")},
      {QStringLiteral("Handbuch"), QStringLiteral("Handbook")},
      {QStringLiteral("Sprache / Language"), QStringLiteral("Sprache / Language")},
  };
  return namen;
}

// Keys as the German or English keyboard names them.
QString Tastentext(const QKeySequence& taste, Sprache s) {
  // PortableText names modifiers in English whatever the platform, e.g. "Ctrl+Shift+Z", which
  // becomes "Strg+Umschalt+Z" in German. Only the bare key "Home" is renamed, so "Ctrl+Home"
  // becomes "Strg+Home".
  QString t = taste.toString(QKeySequence::PortableText);
  if (s == Sprache::De) {
    t.replace(QStringLiteral("Ctrl+"), QStringLiteral("Strg+"));
    t.replace(QStringLiteral("Shift+"), QStringLiteral("Umschalt+"));
    if (t == QStringLiteral("Home")) t = QStringLiteral("Pos1");
  }
  return t;
}

// The commands come from the live window's context menu, so the table keeps the menu's order and
// its current shortcuts; the two arrow-key rows are appended after them.
QString Tastentabelle(const lumora::app::TFInter& fenster, Sprache s, Fehlerliste& fehler) {
  const bool de = s == Sprache::De;
  QString zeilen;
  const auto zeile = [&zeilen](const QString& tasten, const QString& was) {
    zeilen += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n").arg(tasten, was);
  };
  for (const QAction* a : fenster.Befehlsteil().Kontextmenue()->actions()) {
    if (a->isSeparator()) continue;
    QString name = QString::fromUtf8("„%1“").arg(a->text().toHtmlEscaped());
    if (!de) {
      // The lookup uses the unescaped text, as the map's keys are.
      const auto gefunden = EnglischeBefehle().find(a->text());
      if (gefunden == EnglischeBefehle().end()) {
        fehler(QStringLiteral("no English name for the command %1").arg(a->text()));
        continue;
      }
      // The menu shows the German name until the program speaks English.
      name =
          QString::fromUtf8("“%1” (“%2”)").arg(gefunden->second.toHtmlEscaped(), a->text().toHtmlEscaped());
    }
    // Every shortcut of an action is listed; an action with none still gets its row, with an empty
    // key cell.
    QStringList tasten;
    for (const QKeySequence& taste : a->shortcuts())
      tasten << QStringLiteral("<kbd>%1</kbd>").arg(Tastentext(taste, s).toHtmlEscaped());
    zeile(tasten.join(de ? QStringLiteral(" oder ") : QStringLiteral(" or ")), name);
  }
  using lumora::app::kGrosserTastenschritt;
  using lumora::app::kTastenschritt;
  // The step sizes come from kTastenschritt and kGrosserTastenschritt, so these rows follow any
  // change to the constants.
  zeile(QStringLiteral("<kbd>←</kbd> <kbd>→</kbd> <kbd>↑</kbd> <kbd>↓</kbd>"),
        de ? QStringLiteral("in der Zeichnung: den gewählten Punkt um %1 Pixel bewegen").arg(kTastenschritt)
           : QStringLiteral("in the picture: move the chosen point by %1 pixel").arg(kTastenschritt));
  zeile(de ? QStringLiteral("<kbd>Umschalt</kbd> + <kbd>←</kbd> <kbd>→</kbd> <kbd>↑</kbd> <kbd>↓</kbd>")
           : QStringLiteral("<kbd>Shift</kbd> + <kbd>←</kbd> <kbd>→</kbd> <kbd>↑</kbd> <kbd>↓</kbd>"),
        de ? QStringLiteral("in der Zeichnung: um %1 Pixel").arg(kGrosserTastenschritt)
           : QStringLiteral("in the picture: by %1 pixels").arg(kGrosserTastenschritt));
  return QStringLiteral(
             "<table class=\"tasten\" border=\"1\" cellspacing=\"0\" "
             "cellpadding=\"4\">\n<tr><th>%1</th><th>%2</th></tr>\n%3</table>\n")
      .arg(de ? QStringLiteral("Taste") : QStringLiteral("Key"),
           de ? QStringLiteral("Befehl") : QStringLiteral("Command"), zeilen);
}

// A fixed construction serialized by KonstruktionAlsJson, so the example shows the current file
// format; it is escaped because it goes into a pre block.
QString Konstruktionsbeispiel() {
  lumora::datei::Konstruktion k;
  k.A = {-2, 5};
  k.B = {3, 6};
  k.C = {0.5, 2};
  k.bewegter_punkt = lumora::datei::BewegterPunkt::B;
  k.verzoegerung = 10;
  k.schrittweite = 2;
  return QStringLiteral("<pre class=\"konstruktion\">%1</pre>\n")
      .arg(QString::fromUtf8(lumora::datei::KonstruktionAlsJson(k)).toHtmlEscaped());
}

// Truncate drops whatever an earlier, longer page left behind; success needs both the open and a
// write of every byte.
bool Schreiben(const QString& pfad, const QByteArray& inhalt) {
  QFile datei(pfad);
  return datei.open(QIODevice::WriteOnly | QIODevice::Truncate) && datei.write(inhalt) == inhalt.size();
}

void Kopieren(const QString& von, const QString& nach, Fehlerliste& fehler) {
  // QFile::copy does not overwrite an existing file, so the old one is removed first; only the
  // copy's failure is reported, not the removal's.
  QFile::remove(nach);
  if (!QFile::copy(von, nach)) fehler(QStringLiteral("cannot copy %1 to %2").arg(von, nach));
}

// Reads every .html page of SEITEN/de or SEITEN/en in name order, fills in the markers and writes
// each page under the same name to ZIEL/de or ZIEL/en. It then copies the style sheet and the
// picture beside the pages.
void SpracheBauen(const QString& seiten, const QString& ziel, const QString& bild, Sprache s,
                  const lumora::app::TFInter& fenster, Fehlerliste& fehler) {
  const QString kuerzel = s == Sprache::De ? QStringLiteral("de") : QStringLiteral("en");
  const QDir quelle(seiten + QLatin1Char('/') + kuerzel);
  const QString aus = ziel + QLatin1Char('/') + kuerzel;
  // A failure is counted but the build goes on; each page's write then fails and is reported as
  // well.
  if (!QDir().mkpath(aus)) fehler(QStringLiteral("cannot create %1").arg(aus));
  // Takes only files matching *.html directly in the directory; other files there are not carried
  // over.
  const QStringList namen = quelle.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
  if (namen.isEmpty()) fehler(QStringLiteral("no pages in %1").arg(quelle.path()));
  for (const QString& name : namen) {
    QFile datei(quelle.filePath(name));
    if (!datei.open(QIODevice::ReadOnly)) {
      fehler(QStringLiteral("cannot read %1").arg(datei.fileName()));
      continue;
    }
    QString text = QString::fromUtf8(datei.readAll());
    // A table is built only for pages holding its marker, and replace fills every occurrence with
    // the same text.
    if (text.contains(QStringLiteral("<!--@FUNKTIONEN-->")))
      text.replace(QStringLiteral("<!--@FUNKTIONEN-->"), Funktionstabelle(s, fehler));
    if (text.contains(QStringLiteral("<!--@TASTEN-->")))
      text.replace(QStringLiteral("<!--@TASTEN-->"), Tastentabelle(fenster, s, fehler));
    if (text.contains(QStringLiteral("<!--@KONSTRUKTION-->")))
      text.replace(QStringLiteral("<!--@KONSTRUKTION-->"), Konstruktionsbeispiel());
    if (!Schreiben(aus + QLatin1Char('/') + name, text.toUtf8()))
      fehler(QStringLiteral("cannot write %1/%2").arg(aus, name));
  }
  Kopieren(seiten + QStringLiteral("/handbuch.css"), aus + QStringLiteral("/handbuch.css"), fehler);
  Kopieren(bild, aus + QStringLiteral("/konstruktion.png"), fehler);
}

}  // namespace

int main(int argc, char** argv) {
  // The window is only asked for its commands; it is never shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication anwendung(argc, argv);
  const QStringList argumente = QApplication::arguments();
  // The list includes the program name, hence four entries. Exit code 2 for wrong usage keeps this
  // case apart from 1 for a failed build.
  if (argumente.size() != 4) {
    std::fprintf(stderr, "usage: lumora-handbuch-erzeuger SEITEN ZIEL BILD\n");
    return 2;
  }
  Fehlerliste fehler;
  // Checked once, before either language is built, and a mismatch does not stop the build.
  TexteAbgleichen(fehler);
  // A single window serves the key tables of both languages.
  lumora::app::TFInter fenster;
  for (Sprache s : {Sprache::De, Sprache::En})
    SpracheBauen(argumente[1], argumente[2], argumente[3], s, fenster, fehler);
  return fehler.zahl == 0 ? 0 : 1;
}
