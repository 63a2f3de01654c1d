// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/funktionsansicht.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <string>

#include "app/funktionsschritte.h"
#include "app/sichtsteuerung.h"
#include "app/tfinter.h"
#include "app/uebersetzung.h"
#include "datei/konstruktion.h"
#include "model/model.h"
#include "numerik/regeln.h"
#include "toolkit/massstab.h"
#include "toolkit/schrift.h"

namespace lumora::app {

namespace m = lumora::model;

namespace {

// The spin edit stands in P25's second row, in the place of E2, its right
// edge under E1's (E1 spans 48 to 164 once the script has set it).
constexpr QRect kTeilintervallfeld(116, 22, 48, 19);
// The convergence window's button in the third row, where the parabola
// view's third edit would stand; the module script gives P25 the height.
constexpr QRect kKonvergenzknopf(8, 43, 156, 21);
// P25's height with the view's rows (sichtsteuerung.cpp) below that button.
constexpr int kSichtzeilenEnde = 110;

// Does the script hold a section for this module ("[" and its number)?
bool AbschnittVorhanden(const QStringList& skript, std::int32_t modul) {
  const QString kopf = u'[' + QString::number(modul);
  for (const QString& zeile : skript) {
    if (zeile.compare(kopf, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

// f as typed into the model, every character kept.
void FormelUebernehmen(m::Modell& modell, const QString& text) {
  modell.Funktionstext = text.toUtf8().toStdString();
}

}  // namespace

void Funktionsstart(m::Modell& modell) {
  modell.StelleA = StartA;
  modell.StelleB = StartB;
  modell.Sicht.reset();
  modell.Punktanzahl = 2;
}

void FunktionseinstellungUebernehmen(m::Modell& modell, const Funktionseinstellung& einstellung) {
  // E1 holds no more than this.
  FormelUebernehmen(modell, einstellung.formel.left(datei::FunktionHoechstlaenge));
  modell.Teilintervalle = std::clamp(einstellung.n, numerik::MinTeilintervalle, numerik::MaxTeilintervalle);
  modell.StelleA = m::BegrenzteStelle(einstellung.a);
  modell.StelleB = m::BegrenzteStelle(einstellung.b);
}

Funktionsansicht::Funktionsansicht(TFInter& fenster)
    : QObject(&fenster),
      fenster_(fenster),
      teilintervalle_(new toolkit::SpinEdit(fenster.P25)),
      konvergenz_(new QPushButton(fenster.P25)),
      sicht_(new Sichtsteuerung(fenster)) {
  SetzeText(konvergenz_, QT_TRANSLATE_NOOP("Lumora", "Konvergenz …"));
  teilintervalle_->setObjectName(QStringLiteral("SE1"));
  toolkit::SetzeGeometrie(teilintervalle_, kTeilintervallfeld);
  teilintervalle_->setFont(toolkit::Schrift(toolkit::Programmschrift(), 12));
  teilintervalle_->SetzeGrenzen(numerik::MinTeilintervalle, numerik::MaxTeilintervalle);
  teilintervalle_->SetzeWert(1);
  teilintervalle_->SetzeEingabeErlaubt(true);
  SetzeText(teilintervalle_, QT_TRANSLATE_NOOP("Lumora", "Zahl der Teilintervalle von [a; b], 1 bis 50"),
            Textrolle::Tooltip);
  SetzeText(teilintervalle_, QT_TRANSLATE_NOOP("Lumora", "Teilintervalle"), Textrolle::Zugangsname);
  SetzeText(teilintervalle_->Feld(), QT_TRANSLATE_NOOP("Lumora", "Teilintervalle"), Textrolle::Zugangsname);
  teilintervalle_->hide();
  teilintervalle_->BeiAenderung = [this] { TeilintervalleGeaendert(); };
  konvergenz_->setObjectName(QStringLiteral("Konvergenzknopf"));
  konvergenz_->setGeometry(kKonvergenzknopf);
  konvergenz_->setFont(toolkit::Schrift(toolkit::Programmschrift(), 12));
  SetzeText(konvergenz_,
            QT_TRANSLATE_NOOP("Lumora", "Wie schnell die drei Regeln genauer werden, wenn n sich verdoppelt"),
            Textrolle::Tooltip);
  konvergenz_->setAutoDefault(false);
  konvergenz_->hide();

  // Typing is quick, a repaint of a costly f is not: the edits of one run of
  // key presses share one repaint, made once the window is idle.
  neuzeichnen_.setSingleShot(true);
  neuzeichnen_.setInterval(0);
  connect(&neuzeichnen_, &QTimer::timeout, this, [this] {
    if (FunktionsansichtAktiv(fenster_.Modell())) fenster_.Darstellung();
  });
  connect(fenster.E1, &QLineEdit::textChanged, this, [this] { FormelGeaendert(); });
  // textEdited may come before textChanged: the model takes the text first,
  // so the step records the edit.
  connect(fenster.E1, &QLineEdit::textEdited, this, [this] {
    FormelGeaendert();
    Benutzerschritt(QString::fromLatin1(Formelschritt));
  });
  connect(fenster.Co3, &QComboBox::activated, this,
          [this](int index) { AnsichtWaehlen(fenster_.Co3->itemData(index).toInt()); });
}

void Funktionsansicht::Zuruecksetzen() {
  abschnittNeu_ = fenster_.Modell().LetztesModul != std::to_string(fenster_.Modell().Modulnummer);
  if (FunktionsansichtAktiv(fenster_.Modell())) Funktionsstart(fenster_.Modell());
}

void Funktionsansicht::Abgleichen() {
  Typwahl();
  const bool aktiv = FunktionsansichtAktiv(fenster_.Modell());
  fenster_.E2->setVisible(!aktiv);
  teilintervalle_->setVisible(aktiv);
  fenster_.L19->setVisible(!aktiv);
  fenster_.E3->setVisible(!aktiv);
  konvergenz_->setVisible(aktiv);
  sicht_->Zeigen(aktiv);
  if (!aktiv) return;
  // Room for the view's button and check box below the script's rows.
  toolkit::SetzeHoehe(fenster_.P25, kSichtzeilenEnde);
  if (abschnittNeu_) teilintervalle_->SetzeWert(1);
  fenster_.Modell().Teilintervalle = m::Gerundet(teilintervalle_->Wert());
  FormelUebernehmen(fenster_.Modell(), fenster_.E1->text());
  // Neuwert draws next.
  neuzeichnen_.stop();
}

void Funktionsansicht::Typwahl() {
  QComboBox* wahl = fenster_.Co3;
  QList<std::int32_t> module;
  for (const Ansicht& ansicht : Ansichten) {
    if (AbschnittVorhanden(fenster_.Skript(), ansicht.modul)) module.append(ansicht.modul);
  }
  const QSignalBlocker sperre(wahl);
  bool gleich = wahl->count() == module.size();
  for (int i = 0; gleich && i < module.size(); ++i) gleich = wahl->itemData(i).toInt() == module[i];
  if (!gleich) {
    wahl->clear();
    for (const Ansicht& ansicht : Ansichten) {
      if (module.contains(ansicht.modul)) wahl->addItem(QString(), ansicht.modul);
    }
  }
  // The names in the program's language, also after a change of it.
  for (int i = 0; i < wahl->count(); ++i) {
    for (const Ansicht& ansicht : Ansichten)
      if (wahl->itemData(i).toInt() == ansicht.modul) wahl->setItemText(i, Uebersetzt(ansicht.name));
  }
  const int index = wahl->findData(fenster_.Modell().Modulnummer);
  wahl->setCurrentIndex(index);
  fenster_.P1->setVisible(module.size() > 1 && index >= 0);
}

void Funktionsansicht::AnsichtWaehlen(std::int32_t modul) {
  if (modul == fenster_.Modell().Modulnummer) return;
  Zuruecklegen();
  fenster_.Modell().Modulnummer = modul;
  fenster_.Modell().Ziehen = false;
  fenster_.Neuwert();
  Hervorholen();
}

void Funktionsansicht::Zuruecklegen() {
  if (FunktionsansichtAktiv(fenster_.Modell())) {
    funktion_ = Lesen();
    funktionssicht_ = fenster_.Modell().Sicht;
  } else if (fenster_.Modell().Modulnummer == Ansichten[0].modul) {
    parabel_ = PunkteLesen(fenster_.Modell());
  }
}

void Funktionsansicht::Hervorholen() {
  if (FunktionsansichtAktiv(fenster_.Modell())) {
    if (funktion_) {
      fenster_.Modell().Sicht = funktionssicht_;
      Einstellen(*funktion_);
    }
  } else if (fenster_.Modell().Modulnummer == Ansichten[0].modul && parabel_) {
    PunkteSetzen(fenster_.Modell(), *parabel_);
    fenster_.Darstellung();
  }
}

void Funktionsansicht::Setzen(const Funktionseinstellung& einstellung) {
  AnsichtWaehlen(m::Funktionsmodul);
  Einstellen(einstellung);
}

void Funktionsansicht::Einstellen(const Funktionseinstellung& einstellung) {
  const bool sperre = fenster_.Modell().Sperre;
  fenster_.Modell().Sperre = true;
  fenster_.E1->setText(einstellung.formel);
  teilintervalle_->SetzeWert(einstellung.n);
  FunktionseinstellungUebernehmen(fenster_.Modell(), einstellung);
  fenster_.Modell().Sperre = sperre;
  neuzeichnen_.stop();
  fenster_.Darstellung();
}

std::optional<Funktionseinstellung> Funktionsansicht::Lesen() const {
  if (!FunktionsansichtAktiv(fenster_.Modell())) return std::nullopt;
  // The text as typed: characters no formula has are kept for the file.
  return Funktionseinstellung{fenster_.E1->text(), fenster_.Modell().StelleA, fenster_.Modell().StelleB,
                              fenster_.Modell().Teilintervalle};
}

void Funktionsansicht::FormelGeaendert() {
  // The text as it stands now: E1 turns what is typed into upper case by
  // setting its text again while the first change is still being reported.
  FormelUebernehmen(fenster_.Modell(), fenster_.E1->text());
  if (!fenster_.Modell().Sperre && FunktionsansichtAktiv(fenster_.Modell())) neuzeichnen_.start();
}

void Funktionsansicht::TeilintervalleGeaendert() {
  const std::int32_t n = m::Gerundet(teilintervalle_->Wert());
  if (teilintervalle_->Wert() != n) {
    // A typed 7,6 shows and counts as 8.
    teilintervalle_->SetzeWert(n);
    return;
  }
  fenster_.Modell().Teilintervalle = n;
  if (fenster_.Modell().Sperre || !FunktionsansichtAktiv(fenster_.Modell())) return;
  fenster_.Darstellung();
  Benutzerschritt(QT_TRANSLATE_NOOP("Lumora", "Teilintervalle"));
}

void Funktionsansicht::Benutzerschritt(const QString& schritt) {
  if (!fenster_.Modell().Sperre && FunktionsansichtAktiv(fenster_.Modell()) && BeiBenutzerschritt)
    BeiBenutzerschritt(schritt);
}

}  // namespace lumora::app
