// SPDX-License-Identifier: GPL-3.0-or-later
// The commands as data (text, key, action), the context menu, the undo
// actions and how the window's steps reach the history.
#include "app/befehle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

#include "app/funktionsansicht.h"
#include "app/funktionsschritte.h"
#include "app/konvergenzfenster.h"
#include "app/sichtsteuerung.h"
#include "app/tastatur.h"
#include "app/tfinter.h"
#include "app/uebersetzung.h"
#include "app/zustand.h"
#include "model/model.h"

namespace lumora::app {

namespace m = lumora::model;

namespace {

struct Menueeintrag {
  Befehl befehl;
  const char* text;
  // The keys a user presses, in Qt's portable form, "; " between two. Our
  // own list, not the platform's standard keys: those add keys of X11
  // keyboards nobody has (Undo is F14 there) and leave out Ctrl+Y.
  const char* tasten;
  bool trennlinieDavor;
  void (*ausfuehren)(Befehle&);
};

// Ctrl+Shift+C, not Ctrl+C, copies the picture: Ctrl+C in the value table
// copies its cells.
// clang-format off
constexpr std::array<Menueeintrag, kBefehlszahl> kMenue{{
    {Befehl::Speichern,    QT_TRANSLATE_NOOP("Lumora", "Konstruktion speichern …"), "Ctrl+S",               false,
     [](Befehle& b) { b.SpeichernFragen(); }},
    {Befehl::Oeffnen,      QT_TRANSLATE_NOOP("Lumora", "Konstruktion öffnen …"),    "Ctrl+O",               false,
     [](Befehle& b) { b.OeffnenFragen(); }},
    {Befehl::Exportieren,  QT_TRANSLATE_NOOP("Lumora", "Bild exportieren …"),       "Ctrl+E",               true,
     [](Befehle& b) { b.ExportFragen(); }},
    {Befehl::Kopieren,     QT_TRANSLATE_NOOP("Lumora", "Bild kopieren"),            "Ctrl+Shift+C",         false,
     [](Befehle& b) { b.BildKopieren(); }},
    {Befehl::Drucken,      QT_TRANSLATE_NOOP("Lumora", "Drucken …"),                "Ctrl+P",               false,
     [](Befehle& b) { b.Drucken(); }},
    {Befehl::Rueckgaengig, QT_TRANSLATE_NOOP("Lumora", "Rückgängig"),               "Ctrl+Z",               true,
     [](Befehle& b) { b.Rueckgaengig(); }},
    {Befehl::Wiederholen,  QT_TRANSLATE_NOOP("Lumora", "Wiederholen"),              "Ctrl+Shift+Z; Ctrl+Y", false,
     [](Befehle& b) { b.Wiederholen(); }},
    {Befehl::Konvergenz,   QT_TRANSLATE_NOOP("Lumora", "Konvergenz …"),             "Ctrl+K",               true,
     [](Befehle& b) { b.KonvergenzZeigen(); }},
    {Befehl::Einpassen,    QT_TRANSLATE_NOOP("Lumora", "Einpassen"),                "0",                    true,
     [](Befehle& b) { b.Sichtteil().Einpassen(); }},
    {Befehl::Standardansicht, QT_TRANSLATE_NOOP("Lumora", "Standardansicht"),       "Home",                 false,
     [](Befehle& b) { b.Sichtteil().Standardansicht(); }},
}};
// clang-format on

// Aktion(befehl) finds a row by its place.
constexpr bool InReihenfolge() {
  for (std::size_t i = 0; i < kMenue.size(); ++i) {
    if (static_cast<std::size_t>(kMenue[i].befehl) != i) return false;
  }
  return true;
}
static_assert(InReihenfolge());

// The settings whose every change is an undo step of its own.
struct Kasten {
  QCheckBox* TFInter::*kasten;
  const char* text;
};
constexpr std::array<Kasten, 3> kKaesten{{
    {&TFInter::CB1, QT_TRANSLATE_NOOP("Lumora", "Achsenbeschriftung")},
    {&TFInter::CB2, QT_TRANSLATE_NOOP("Lumora", "Ergebnisse")},
    {&TFInter::CB7, QT_TRANSLATE_NOOP("Lumora", "Tabelle anzeigen")},
}};
constexpr std::array kPunktknoepfe{&TFInter::r1, &TFInter::R2, &TFInter::R3, &TFInter::R4,
                                   &TFInter::R5, &TFInter::R6, &TFInter::r7};

const char* const kZiehen = QT_TRANSLATE_NOOP("Lumora", "Punkt ziehen");

}  // namespace

Befehle::Befehle(TFInter& fenster)
    : QObject(&fenster),
      fenster_(fenster),
      verlauf_([this] { return ZustandLesen(fenster_); },
               [this](const Zustand& z) { ZustandAnwenden(fenster_, z); }) {
  DateiWaehlen = [this](Dateiwahl wahl) { return StandardDateiwahl(wahl); };
  DruckdialogZeigen = [this](QPrinter& drucker) { return StandardDruckdialog(drucker); };
  AktionenAnlegen();
  EinstellungenVerfolgen();
  TastenlaeufeVerfolgen();
  FormellaufVerfolgen();
  verlauf_.NachAnwenden = [this] {
    // Applying a state ends a drag and a simulation run.
    ziehschrittOffen_ = fenster_.Modell().Ziehen;
    laufschrittOffen_ = fenster_.Modell().Simulationslauf;
  };
  verlauf_.BeiOffenAenderung = [this] { AktionenAktualisieren(); };
  connect(&verlauf_.Stapel(), &QUndoStack::indexChanged, this, [this] { AktionenAktualisieren(); });
  AktionenAktualisieren();
}

void Befehle::AktionenAnlegen() {
  menue_ = new QMenu(&fenster_);
  menue_->setObjectName(QStringLiteral("Kontextmenue"));
  menue_->setToolTipsVisible(true);
  for (const Menueeintrag& e : kMenue) {
    auto* a = new QAction(&fenster_);
    SetzeText(a, QString::fromUtf8(e.text));
    a->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(e.tasten), QKeySequence::PortableText));
    // Anywhere in the window, also while the table or a spin edit has focus;
    // the view's keys, plain 0 and Home, only on the plot, as a text field
    // wants them too.
    const bool nurZeichnung = e.befehl == Befehl::Einpassen || e.befehl == Befehl::Standardansicht;
    a->setShortcutContext(nurZeichnung ? Qt::WidgetShortcut : Qt::WindowShortcut);
    a->setShortcutVisibleInContextMenu(true);
    const auto ausfuehren = e.ausfuehren;
    connect(a, &QAction::triggered, this, [this, ausfuehren] { ausfuehren(*this); });
    if (nurZeichnung) {
      fenster_.PaintBox1->addAction(a);
    } else {
      fenster_.addAction(a);
    }
    if (e.trennlinieDavor) menue_->addSeparator();
    menue_->addAction(a);
    aktionen_[static_cast<std::size_t>(e.befehl)] = a;
  }
  fenster_.PaintBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(fenster_.PaintBox1, &QWidget::customContextMenuRequested, this,
          [this](QPoint p) { MenueZeigen(p); });
}

Konvergenzfenster* Befehle::Konvergenz() const { return konvergenz_; }

Sichtsteuerung& Befehle::Sichtteil() const { return fenster_.Funktionsteil().Sichtteil(); }

void Befehle::KonvergenzZeigen() {
  if (konvergenz_ == nullptr) {
    konvergenz_ = new Konvergenzfenster(fenster_, *this);
    // Beside the main window, on its right, kept on the screen.
    konvergenz_->adjustSize();
    QRect lage(fenster_.frameGeometry().topRight() + QPoint(8, 0), konvergenz_->frameGeometry().size());
    if (const QScreen* schirm = fenster_.screen()) {
      const QRect frei = schirm->availableGeometry();
      lage.moveRight(std::min(lage.right(), frei.right()));
      lage.moveLeft(std::max(lage.left(), frei.left()));
      lage.moveBottom(std::min(lage.bottom(), frei.bottom()));
      lage.moveTop(std::max(lage.top(), frei.top()));
    }
    konvergenz_->move(lage.topLeft());
  }
  konvergenz_->show();
  konvergenz_->raise();
  konvergenz_->activateWindow();
  konvergenz_->Nachfuehren();
}

void Befehle::MenueZeigen(QPoint stelle) {
  // A right click while the left button drags a point leaves the drag alone:
  // the menu would take the mouse and the release with it.
  if (fenster_.Modell().Ziehen || Sichtteil().Ziehend()) return;
  // The view's commands belong to the function view.
  const bool funktion = FunktionsansichtAktiv(fenster_.Modell());
  Aktion(Befehl::Einpassen)->setVisible(funktion);
  Aktion(Befehl::Standardansicht)->setVisible(funktion);
  menue_->popup(fenster_.PaintBox1->mapToGlobal(stelle));
}

void Befehle::EinstellungenVerfolgen() {
  // Connected after the window's own handlers, so these run once the change
  // is made and drawn.
  for (const Kasten& k : kKaesten) {
    const QString text = QString::fromUtf8(k.text);
    connect(fenster_.*k.kasten, &QCheckBox::toggled, this,
            [this, text] { fenster_.Einstellungsschritt(text); });
  }
  for (auto knopf : kPunktknoepfe) {
    connect(fenster_.*knopf, &QRadioButton::toggled, this, [this](bool an) {
      if (an) fenster_.Einstellungsschritt(QT_TRANSLATE_NOOP("Lumora", "Bewegter Punkt"));
    });
  }
  // The function view's formula: a run of typing is one step, as a run of
  // arrow keys is. Its subintervals and the chosen view: a step each.
  fenster_.Funktionsteil().BeiBenutzerschritt = [this](const QString& text) {
    if (text == QLatin1String(Formelschritt)) {
      formellauf_.Eingabe();
      formellauf_.Losgelassen();
      return;
    }
    formellauf_.Beenden();
    fenster_.Einstellungsschritt(text);
  };
  connect(fenster_.Funktionsteil().Sichtteil().GleicheEinheitenfeld(), &QCheckBox::toggled, this,
          [this] { fenster_.Einstellungsschritt(QT_TRANSLATE_NOOP("Lumora", "gleiche Einheiten")); });
  connect(fenster_.Co3, &QComboBox::activated, this,
          [this] { fenster_.Einstellungsschritt(QT_TRANSLATE_NOOP("Lumora", "Ansicht")); });
  connect(fenster_.Funktionsteil().Konvergenzknopf(), &QPushButton::clicked, this,
          [this] { KonvergenzZeigen(); });
}

void Befehle::TastenlaeufeVerfolgen() {
  // The window set up its key handler before its commands.
  tasten_ = fenster_.findChild<Tastensteuerung*>();
  if (tasten_ == nullptr) return;
  connect(tasten_, &Tastensteuerung::LaufBeginnt, this, [this] { verlauf_.Beginnen(); });
  connect(tasten_, &Tastensteuerung::LaufEndet, this,
          [this] { verlauf_.Beenden(QT_TRANSLATE_NOOP("Lumora", "Punkt mit Tasten bewegen")); });
}

void Befehle::FormellaufVerfolgen() {
  // While the run lasts, every press of the mouse is watched: one outside
  // the edit is something else and ends it.
  connect(&formellauf_, &Eingabelauf::Beginnt, this, [this] {
    verlauf_.Beginnen();
    qApp->installEventFilter(this);
  });
  connect(&formellauf_, &Eingabelauf::Endet, this, [this] {
    qApp->removeEventFilter(this);
    verlauf_.Beenden(QString::fromLatin1(Formelschritt));
  });
  fenster_.E1->installEventFilter(this);
}

bool Befehle::IstVerlaufstaste(const QKeyEvent& taste) const {
  const QKeySequence gedrueckt(
      QKeyCombination(taste.modifiers() & ~Qt::KeypadModifier, Qt::Key(taste.key())));
  for (Befehl befehl : {Befehl::Rueckgaengig, Befehl::Wiederholen}) {
    if (Aktion(befehl)->shortcuts().contains(gedrueckt)) return true;
  }
  return false;
}

bool Befehle::eventFilter(QObject* objekt, QEvent* ereignis) {
  QLineEdit* formel = fenster_.E1;
  switch (ereignis->type()) {
    case QEvent::ShortcutOverride:
      // Undo and redo in the formula are the window's, which holds typing as
      // steps; the edit's own history is lost at every change to upper case.
      if (objekt == formel && IstVerlaufstaste(*static_cast<QKeyEvent*>(ereignis))) {
        ereignis->ignore();
        return true;
      }
      break;
    case QEvent::FocusOut:
      if (objekt == formel) formellauf_.Beenden();
      break;
    case QEvent::MouseButtonPress: {
      const auto* ziel = qobject_cast<QWidget*>(objekt);
      if (ziel != nullptr && ziel != formel && !formel->isAncestorOf(ziel)) formellauf_.Beenden();
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(objekt, ereignis);
}

void Befehle::AktionenAktualisieren() {
  const QUndoStack& stapel = verlauf_.Stapel();
  QAction* zurueck = Aktion(Befehl::Rueckgaengig);
  QAction* vor = Aktion(Befehl::Wiederholen);
  // While a drag or a run is open, undo ends it and takes it back.
  zurueck->setEnabled(stapel.canUndo() || verlauf_.Offen());
  vor->setEnabled(stapel.canRedo());
  zurueck->setToolTip(stapel.canUndo() && !verlauf_.Offen()
                          ? QCoreApplication::translate("Lumora", "Rückgängig: ") +
                                Uebersetzt(stapel.undoText())
                          : QCoreApplication::translate("Lumora", "Rückgängig"));
  vor->setToolTip(stapel.canRedo()
                      ? QCoreApplication::translate("Lumora", "Wiederholen: ") + Uebersetzt(stapel.redoText())
                      : QCoreApplication::translate("Lumora", "Wiederholen"));
}

void Befehle::SchritteNachfuehren() {
  if (fenster_.Modell().Ziehen != ziehschrittOffen_) {
    ziehschrittOffen_ = fenster_.Modell().Ziehen;
    if (ziehschrittOffen_) {
      verlauf_.Beginnen();
    } else {
      verlauf_.Beenden(kZiehen);
    }
  }
  if (fenster_.Modell().Simulationslauf != laufschrittOffen_) {
    laufschrittOffen_ = fenster_.Modell().Simulationslauf;
    if (laufschrittOffen_) {
      verlauf_.Beginnen();
    } else {
      verlauf_.Beenden(Simulationstitel);
    }
  }
}

void Befehle::Abbauen() {
  SchritteAbschliessen();
  qApp->removeEventFilter(this);
  fenster_.E1->removeEventFilter(this);
}

void Befehle::SchritteAbschliessen() {
  // A running simulation stops as its button would stop it, so the caption
  // and the timer agree; its run becomes a step of its own.
  if (fenster_.Modell().Simulationslauf) fenster_.S2C();
  if (tasten_ != nullptr) tasten_->LaufBeenden();
  formellauf_.Beenden();
  fenster_.Modell().Ziehen = false;
  SchritteNachfuehren();
  verlauf_.AllesBeenden(QT_TRANSLATE_NOOP("Lumora", "Änderung"));
}

void Befehle::Rueckgaengig() {
  SchritteAbschliessen();
  verlauf_.Stapel().undo();
}

void Befehle::Wiederholen() {
  SchritteAbschliessen();
  verlauf_.Stapel().redo();
}

// --- The window's side ---------------------------------------------------------

void TFInter::BefehleEinrichten() {
  befehle_ = new Befehle(*this);
  befehle_->Rueckgaengigverlauf().Neubeginn();
}

Befehle& TFInter::Befehlsteil() { return *befehle_; }
const Befehle& TFInter::Befehlsteil() const { return *befehle_; }

void TFInter::SchrittBeginnen() {
  if (befehle_ != nullptr) befehle_->Rueckgaengigverlauf().Beginnen();
}

void TFInter::SchrittBeenden(const QString& text) {
  if (befehle_ != nullptr) befehle_->Rueckgaengigverlauf().Beenden(text);
}

void TFInter::Einstellungsschritt(const QString& text) {
  // The module script sets controls under Sperre; that is no user's step.
  if (befehle_ == nullptr || modell_.Sperre) return;
  befehle_->Rueckgaengigverlauf().Einzelschritt(text);
}

void TFInter::SchritteNachfuehren() {
  if (befehle_ != nullptr) befehle_->SchritteNachfuehren();
}

void TFInter::Groessenaenderung() {
  // The reset stops the simulation; its run is recorded first as a step of
  // its own, then the reset, so undo brings the points back.
  if (befehle_ != nullptr) befehle_->SchritteAbschliessen();
  SchrittBeginnen();
  Neuwert();
  SchrittBeenden(QT_TRANSLATE_NOOP("Lumora", "Größe geändert"));
}

}  // namespace lumora::app
