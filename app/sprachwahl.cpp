// SPDX-License-Identifier: GPL-3.0-or-later
// The menu "Sprache / Language" and what a change of language does to the
// window: every text anew, the construction untouched.
#include <QActionGroup>
#include <QEvent>
#include <QMenu>

#include "app/befehle.h"
#include "app/handbuchfenster.h"
#include "app/konvergenzfenster.h"
#include "app/sprache.h"
#include "app/tfinter.h"
#include "app/uebersetzung.h"

namespace lumora::app {

namespace {

// Each language named in itself, so either can be found whatever is shown.
struct Sprachwahl {
  Sprache sprache;
  const char* name;
};
constexpr Sprachwahl kSprachen[] = {{Sprache::Deutsch, "Deutsch"}, {Sprache::Englisch, "English"}};

}  // namespace

void TFInter::SpracheEinrichten() {
  // Named in both languages: whoever cannot read the one finds the other.
  auto* menue = new QMenu(QStringLiteral("Sprache / Language"), this);
  menue->setObjectName(QStringLiteral("Sprachmenue"));
  auto* gruppe = new QActionGroup(menue);
  for (const Sprachwahl& w : kSprachen) {
    QAction* a = menue->addAction(QString::fromUtf8(w.name));
    a->setObjectName(QStringLiteral("Sprache_") + Sprachkuerzel(w.sprache));
    a->setCheckable(true);
    a->setChecked(w.sprache == AngewandteSprache());
    a->setActionGroup(gruppe);
    const Sprache sprache = w.sprache;
    connect(a, &QAction::triggered, this, [sprache] {
      SpracheMerken(sprache);
      SpracheAnwenden(sprache);
    });
  }
  Befehlsteil().Kontextmenue()->addMenu(menue);
}

void TFInter::changeEvent(QEvent* ereignis) {
  QWidget::changeEvent(ereignis);
  if (ereignis->type() == QEvent::LanguageChange) Uebersetzen();
}

void TFInter::Uebersetzen() {
  // Called from Qt's event before the window is made up, too.
  if (befehle_ == nullptr) return;
  TexteErneuern(this);
  Funktionsteil().Typwahl();
  Befehlsteil().AktionenAktualisieren();
  TabellenkopfSetzen(tabellenkopf_);
  BeschreibungSetzen(beschreibung_);
  if (auto* menue = findChild<QMenu*>(QStringLiteral("Sprachmenue"))) {
    for (QAction* a : menue->actions())
      a->setChecked(a->objectName() == QStringLiteral("Sprache_") + Sprachkuerzel(AngewandteSprache()));
  }
  // A hidden handbook opens again in the new language.
  if (hilfefenster_ != nullptr && !hilfefenster_->isVisible()) delete hilfefenster_.data();
  if (Konvergenzfenster* konvergenz = Befehlsteil().Konvergenz()) konvergenz->Nachfuehren();
  Darstellung();
}

void TFInter::TabellenkopfSetzen(const QStringList& deutsch) {
  tabellenkopf_ = deutsch;
  for (int spalte = 0; spalte < deutsch.size(); ++spalte)
    SG1->SetzeZelle(spalte, 0, Uebersetzt(deutsch.at(spalte)));
}

void TFInter::BeschreibungSetzen(const QStringList& deutsch) {
  beschreibung_ = deutsch;
  M2->clear();
  for (const QString& zeile : deutsch) M2->appendPlainText(Uebersetzt(zeile));
}

}  // namespace lumora::app
