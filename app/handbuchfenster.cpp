// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/handbuchfenster.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/befehle.h"
#include "app/funktionsansicht.h"
#include "app/tfinter.h"
#include "app/uebersetzung.h"
#include "model/model.h"

namespace lumora::app {

namespace {

// The contents page: a language folder counts as the handbook only when it holds this page,
// Handbuchkapitel falls back to it, and InhaltLesen lists it first under the "Inhalt" title.
const QString kInhaltsseite = QStringLiteral("index.html");

// The window's own texts in the handbook's language.
struct Fenstertexte {
  const char* titel;
  const char* suche;
  const char* zurueck;
  const char* vor;
  const char* inhalt;
  // HTML for a missing handbook; %1 is filled with the HTML-escaped install path from Installiert.
  const char* fehlt;
};
constexpr Fenstertexte kDeutsch{
    "Handbuch – Keplersche Fassregel",
    "Im Handbuch suchen (Eingabe: nächste Stelle)",
    "Zurück",
    "Vor",
    "Inhalt",
    "<h1>Handbuch nicht gefunden</h1><p>Das Handbuch liegt weder neben dem Programm noch in %1. "
    "Es wird mit dem Programm gebaut und installiert.</p>"};
constexpr Fenstertexte kEnglisch{
    "Handbook – Kepler's barrel rule",
    "Search the handbook (Enter: next place)",
    "Back",
    "Forward",
    "Contents",
    "<h1>Handbook not found</h1><p>The handbook is neither beside the program nor in %1. "
    "It is built and installed with the program.</p>"};

// Any language other than Deutsch gets the English texts.
const Fenstertexte& Texte(Sprache s) { return s == Sprache::Deutsch ? kDeutsch : kEnglisch; }

// The install location resolved against the running program's folder, with "." and ".." parts
// removed by cleanPath; it is used only in the not-found page.
QString Installiert() {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                         QStringLiteral(LUMORA_HANDBUCH_INSTALLIERT));
}

// An unreadable or missing file gives an empty string rather than an error, so a broken link in
// the contents yields a list entry with no text to search.
QString DateiLesen(const QString& pfad) {
  QFile datei(pfad);
  if (!datei.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(datei.readAll());
}

}  // namespace

// Candidates are tried in order, and the first whose language subfolder holds the contents page
// wins; with LUMORA_HANDBUCH set to /x, /x/<short code>/index.html is checked before the build and
// install places.
QString Handbuchordner(Sprache sprache, const QString& programmordner) {
  QStringList orte;
  // An empty variable counts as unset.
  if (const QString eigen = qEnvironmentVariable("LUMORA_HANDBUCH"); !eigen.isEmpty()) orte << eigen;
  orte << QDir::cleanPath(programmordner + QLatin1Char('/') + QStringLiteral(LUMORA_HANDBUCH_BAUORT))
       << QDir::cleanPath(programmordner + QLatin1Char('/') + QStringLiteral(LUMORA_HANDBUCH_INSTALLIERT));
  for (const QString& ort : orte) {
    QString ordner = ort + QLatin1Char('/') + Sprachkuerzel(sprache);
    if (QFileInfo::exists(ordner + QLatin1Char('/') + kInhaltsseite)) return ordner;
  }
  // Empty when no candidate has the page; the window then shows the not-found text.
  return {};
}

QString Handbuchordner(Sprache sprache) {
  return Handbuchordner(sprache, QCoreApplication::applicationDirPath());
}

// A linear search over Ansichten in which the first entry with the module number wins; its chapter
// name is read as Latin-1.
QString Handbuchkapitel(std::int32_t modul) {
  for (const Ansicht& a : Ansichten)
    if (a.modul == modul) return QString::fromLatin1(a.handbuchkapitel);
  return kInhaltsseite;
}

// ordner_ is resolved once here, so a handbook installed later is not seen by an already built
// window.
Handbuchfenster::Handbuchfenster(Sprache sprache, QWidget* eltern)
    : QWidget(eltern, Qt::Window), sprache_(sprache), ordner_(Handbuchordner(sprache)) {
  const Fenstertexte& t = Texte(sprache);
  setObjectName(QStringLiteral("Handbuch"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromUtf8(t.titel));

  zurueck_ = new QToolButton(this);
  zurueck_->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
  zurueck_->setToolTip(QString::fromUtf8(t.zurueck));
  zurueck_->setAccessibleName(QString::fromUtf8(t.zurueck));
  vor_ = new QToolButton(this);
  vor_->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
  vor_->setToolTip(QString::fromUtf8(t.vor));
  vor_->setAccessibleName(QString::fromUtf8(t.vor));
  suche_ = new QLineEdit(this);
  suche_->setObjectName(QStringLiteral("Suche"));
  suche_->setPlaceholderText(QString::fromUtf8(t.suche));
  suche_->setAccessibleName(QString::fromUtf8(t.suche));
  suche_->setClearButtonEnabled(true);
  inhalt_ = new QListWidget(this);
  inhalt_->setObjectName(QStringLiteral("Inhalt"));
  inhalt_->setAccessibleName(QString::fromUtf8(t.inhalt));
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("Seite"));
  browser_->setOpenExternalLinks(true);

  auto* leiste = new QHBoxLayout;
  leiste->addWidget(zurueck_);
  leiste->addWidget(vor_);
  leiste->addWidget(suche_, 1);
  auto* teilung = new QSplitter(this);
  teilung->addWidget(inhalt_);
  teilung->addWidget(browser_);
  teilung->setStretchFactor(1, 1);
  // Starting widths of 220 and 680 pixels for list and page; the stretch factor gives any extra
  // width to the page.
  teilung->setSizes({220, 680});
  auto* anordnung = new QVBoxLayout(this);
  anordnung->addLayout(leiste);
  anordnung->addWidget(teilung, 1);
  resize(960, 680);

  connect(zurueck_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(vor_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, zurueck_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, vor_, &QToolButton::setEnabled);
  // The history starts empty, so both buttons stay off until backwardAvailable or forwardAvailable
  // turns them on.
  zurueck_->setEnabled(false);
  vor_->setEnabled(false);
  connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& ziel) { QuelleGeaendert(ziel); });
  // Both activation and a single click open the entry's page, which is stored under Qt::UserRole.
  connect(inhalt_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* eintrag) { KapitelZeigen(eintrag->data(Qt::UserRole).toString()); });
  connect(inhalt_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* eintrag) { KapitelZeigen(eintrag->data(Qt::UserRole).toString()); });
  // Each keystroke filters the list again, and Enter moves to the next place of the text.
  connect(suche_, &QLineEdit::textChanged, this, [this](const QString& text) { SucheFiltern(text); });
  connect(suche_, &QLineEdit::returnPressed, this, [this] { Weitersuchen(); });
  // Larger print for the back row, as in any browser.
  connect(new QShortcut(QKeySequence::ZoomIn, this), &QShortcut::activated, browser_,
          [this] { browser_->zoomIn(); });
  connect(new QShortcut(QKeySequence::ZoomOut, this), &QShortcut::activated, browser_,
          [this] { browser_->zoomOut(); });

  // Without a folder, the list stays empty and no search path is set; KapitelZeigen, Kapitel and
  // Weitersuchen then return early because ordner_ is empty.
  if (ordner_.isEmpty()) {
    browser_->setHtml(QString::fromUtf8(t.fehlt).arg(Installiert().toHtmlEscaped()));
    return;
  }
  // Relative links and pictures in the pages resolve inside the language folder.
  browser_->setSearchPaths({ordner_});
  InhaltLesen();
}

// Only keys the focused child did not take arrive here; Esc with any modifier is passed on
// unchanged.
void Handbuchfenster::keyPressEvent(QKeyEvent* taste) {
  // Esc that no control has used closes the window, as it closes a dialog.
  if (taste->key() == Qt::Key_Escape && taste->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(taste);
}

void Handbuchfenster::InhaltLesen() {
  // The contents page is the one list of chapters; the window shows its links.
  const QString index = DateiLesen(ordner_ + QLatin1Char('/') + kInhaltsseite);
  // Only anchors of exactly this form count: class "kapitel", an href without a quote or '#', and
  // a title without '<'. For example, <a class="kapitel" href="p.html">P &amp; Q</a> gives page
  // p.html with the title "P & Q".
  const QRegularExpression kapitel(QStringLiteral("<a class=\"kapitel\" href=\"([^\"#]+)\">([^<]+)</a>"));
  QStringList seiten{kInhaltsseite};
  titel_.insert(kInhaltsseite, QString::fromUtf8(Texte(sprache_).inhalt));
  for (auto treffer = kapitel.globalMatch(index); treffer.hasNext();) {
    const QRegularExpressionMatch k = treffer.next();
    QTextDocument text;
    // The title is passed through a text document so that entities and inline markup become plain
    // text.
    text.setHtml(k.captured(2));
    seiten << k.captured(1);
    titel_.insert(k.captured(1), text.toPlainText());
  }
  // Every listed page is read and stripped of markup here, once, so the search works on memory; a
  // page listed twice gets two list entries.
  for (const QString& seite : seiten) {
    QTextDocument dokument;
    dokument.setHtml(DateiLesen(ordner_ + QLatin1Char('/') + seite));
    texte_.insert(seite, dokument.toPlainText());
    auto* eintrag = new QListWidgetItem(titel_.value(seite), inhalt_);
    eintrag->setData(Qt::UserRole, seite);
  }
}

// Splits at the first '#': "p.html#x" opens p.html at fragment x. Without a '#', indexOf gives -1
// and left(-1) keeps the whole name.
void Handbuchfenster::KapitelZeigen(const QString& seite) {
  if (ordner_.isEmpty()) return;
  const qsizetype raute = seite.indexOf(QLatin1Char('#'));
  QUrl ziel = QUrl::fromLocalFile(ordner_ + QLatin1Char('/') + seite.left(raute));
  if (raute >= 0) ziel.setFragment(seite.mid(raute + 1));
  browser_->setSource(ziel);
}

QString Handbuchfenster::Kapitel() const {
  if (ordner_.isEmpty()) return {};
  // Only the file name, without the fragment, so it compares equal to the names stored in the
  // list.
  return QFileInfo(browser_->source().path()).fileName();
}

void Handbuchfenster::QuelleGeaendert(const QUrl& ziel) {
  const QString seite = QFileInfo(ziel.path()).fileName();
  // Selects the list entry of the page now shown, with the list's signals blocked while it
  // changes.
  for (int i = 0; i < inhalt_->count(); ++i) {
    QListWidgetItem* eintrag = inhalt_->item(i);
    if (eintrag->data(Qt::UserRole).toString() == seite) {
      const QSignalBlocker sperre(inhalt_);
      inhalt_->setCurrentItem(eintrag);
    }
  }
  const QString gesucht = suche_->text().trimmed();
  // With a search text, a new page jumps to its first place of the text, as Weitersuchen relies
  // on.
  if (!gesucht.isEmpty()) browser_->find(gesucht);
}

void Handbuchfenster::SucheFiltern(const QString& text) {
  const QString gesucht = text.trimmed();
  for (int i = 0; i < inhalt_->count(); ++i) {
    QListWidgetItem* eintrag = inhalt_->item(i);
    const QString seite = eintrag->data(Qt::UserRole).toString();
    // A case-insensitive count in the stored plain text: a chapter holding "Regel" three times
    // reads "Title (3)", and one with none is hidden; an empty search shows all entries with their
    // bare titles.
    const qsizetype treffer = gesucht.isEmpty() ? 0 : texte_.value(seite).count(gesucht, Qt::CaseInsensitive);
    eintrag->setHidden(!gesucht.isEmpty() && treffer == 0);
    eintrag->setText(gesucht.isEmpty() || treffer == 0
                         ? titel_.value(seite)
                         : QStringLiteral("%1 (%2)").arg(titel_.value(seite)).arg(treffer));
  }
}

void Handbuchfenster::Weitersuchen() {
  const QString gesucht = suche_->text().trimmed();
  if (gesucht.isEmpty() || ordner_.isEmpty()) return;
  // Searches forward from the cursor in the page shown, first.
  if (browser_->find(gesucht)) return;
  // Past the last place of this chapter: the next chapter that has the text,
  // in the order of the contents, round to this one's first place.
  const QString jetzt = Kapitel();
  int stelle = 0;
  for (int i = 0; i < inhalt_->count(); ++i)
    if (inhalt_->item(i)->data(Qt::UserRole).toString() == jetzt) stelle = i;
  for (int schritt = 1; schritt <= inhalt_->count(); ++schritt) {
    const QString seite = inhalt_->item((stelle + schritt) % inhalt_->count())->data(Qt::UserRole).toString();
    // The browser's find has no flags set, so it also ignores case, which keeps this check in step
    // with it.
    if (!texte_.value(seite).contains(gesucht, Qt::CaseInsensitive)) continue;
    if (seite == jetzt) {
      browser_->moveCursor(QTextCursor::Start);
      browser_->find(gesucht);
    } else {
      KapitelZeigen(seite);  // QuelleGeaendert finds the first place
    }
    return;
  }
}

// --- The window's side ---------------------------------------------------------

void TFInter::HandbuchEinrichten() {
  // HelpContents is the platform's help key; the window-wide context lets it fire from any child
  // of the main window. The action is added both to the window, so its shortcut works, and to the
  // plot's context menu.
  handbuchbefehl_ = new QAction(this);
  SetzeText(handbuchbefehl_, QT_TRANSLATE_NOOP("Lumora", "Handbuch"));
  handbuchbefehl_->setShortcut(QKeySequence::HelpContents);
  handbuchbefehl_->setShortcutContext(Qt::WindowShortcut);
  handbuchbefehl_->setShortcutVisibleInContextMenu(true);
  connect(handbuchbefehl_, &QAction::triggered, this, [this] { HilfeZeigen(); });
  addAction(handbuchbefehl_);
  Befehlsteil().Kontextmenue()->addAction(handbuchbefehl_);
}

Handbuchfenster* TFInter::Hilfefenster() const { return hilfefenster_; }

void TFInter::HilfeZeigen() {
  // The window is built once, in the program language of that moment; later calls reuse it and
  // only change its page.
  if (hilfefenster_ == nullptr) hilfefenster_ = new Handbuchfenster(Programmsprache(), this);
  // Each call jumps to the chapter of the view now shown, then brings the window to the front and
  // gives it focus.
  hilfefenster_->KapitelZeigen(Handbuchkapitel(Modell().Modulnummer));
  hilfefenster_->show();
  hilfefenster_->raise();
  hilfefenster_->activateWindow();
}

}  // namespace lumora::app
