// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands beyond the module itself: saving and opening a
// construction, exporting, copying and printing the picture, undo and redo.
// They are offered in a German context menu on the plot and by keyboard
// shortcuts that work anywhere in the window, and are listed in the handbook.
//
// Undo: every user step goes through the one history (rueckgaengig.h). The
// window's handlers report their steps through TFInter::SchrittBeginnen,
// SchrittBeenden and Einstellungsschritt; a drag and a simulation run are
// followed here from the model (Ziehen, Simulationslauf), a run of key
// presses from the plot's key handler, a run of typing in the function
// view's formula from its edit.
#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>

#include "app/rueckgaengig.h"
#include "datei/konstruktion.h"

class QKeyEvent;
class QPrinter;
class QWidget;

namespace lumora::app {

class TFInter;
class Tastensteuerung;
class Konvergenzfenster;
class Sichtsteuerung;

// The commands in the order of the context menu.
enum class Befehl {
  Speichern,
  Oeffnen,
  Exportieren,
  Kopieren,
  Drucken,
  Rueckgaengig,
  Wiederholen,
  Konvergenz,
  Einpassen,
  Standardansicht
};
inline constexpr std::size_t kBefehlszahl = 10;

// What a file dialog is asked for.
enum class Dateiwahl {
  KonstruktionSpeichern,
  KonstruktionOeffnen,
  BildExportieren,
  KonvergenzbildExportieren
};

class Befehle : public QObject {
  Q_OBJECT

 public:
  explicit Befehle(TFInter& fenster);

  QAction* Aktion(Befehl befehl) const { return aktionen_.at(static_cast<std::size_t>(befehl)); }
  // The plot's context menu; later commands add themselves here.
  QMenu* Kontextmenue() const { return menue_; }
  Verlauf& Rueckgaengigverlauf() { return verlauf_; }

  // The commands. Each reports a failure in a message box and keeps the
  // current construction; the bool says whether it was carried out.
  bool KonstruktionSpeichern(const QString& pfad);
  bool KonstruktionOeffnen(const QString& pfad);
  bool BildExportieren(const QString& pfad);
  void BildKopieren();
  bool Drucken();
  void Rueckgaengig();
  void Wiederholen();
  // Opens the "Konvergenz" window beside this one (or brings it to the
  // front); it is made at the first call.
  void KonvergenzZeigen();
  // The window once made; nullptr before.
  Konvergenzfenster* Konvergenz() const;
  // The function view's zoom, pan and fit (sichtsteuerung.h).
  Sichtsteuerung& Sichtteil() const;
  // The menu's commands: ask for the file, then carry out the above.
  void SpeichernFragen();
  void OeffnenFragen();
  void ExportFragen();

  // A construction given at start: the window's first state, not a step.
  void KonstruktionUebernehmen(const datei::Konstruktion& k);

  // Ends a simulation run and a drag and closes every open step, recording
  // what changed. Undo, redo and opening a file start with it.
  void SchritteAbschliessen();

  // Closes every open step and stops watching the window's events: the
  // window's destructor calls it first, since its dying controls still send
  // events while the filters would read it as a whole window.
  void Abbauen();

  // Follows Ziehen and Simulationslauf: a drag or a run that has begun opens
  // a step, one that has ended closes it.
  void SchritteNachfuehren();

  // Held for the function view until it exists (zustand.cpp).

  // Dialogs, replaced by tests so that nothing modal opens. DateiWaehlen
  // returns the chosen path or an empty text when the user cancelled;
  // without FehlerZeigen a failure shows a message box.
  std::function<QString(Dateiwahl)> DateiWaehlen;
  std::function<void(const QString& titel, const QString& meldung)> FehlerZeigen;
  std::function<bool(QPrinter&)> DruckdialogZeigen;

  // The undo and redo actions' state and tooltips; after a change of
  // language too.
  void AktionenAktualisieren();

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void AktionenAnlegen();
  void EinstellungenVerfolgen();
  void TastenlaeufeVerfolgen();
  void FormellaufVerfolgen();
  // Does the key press call for undo or redo?
  bool IstVerlaufstaste(const QKeyEvent& taste) const;
  void MenueZeigen(QPoint stelle);
  QString StandardDateiwahl(Dateiwahl wahl);
  bool StandardDruckdialog(QPrinter& drucker);
  void Melden(const QString& titel, const QString& meldung);
  // A modal dialog takes the mouse and with it the release of a drag in
  // progress, so the drag ends before one opens.
  void ZiehenBeenden();

  TFInter& fenster_;
  Verlauf verlauf_;
  std::array<QAction*, kBefehlszahl> aktionen_{};
  QMenu* menue_ = nullptr;
  QString ordner_;  // where the last file dialog ended
  QString datei_;   // the construction file last opened or saved
  // The plot's key handler, a child of the window that goes before this.
  QPointer<Tastensteuerung> tasten_;
  Eingabelauf formellauf_;  // typing in the function view's formula
  QPointer<Konvergenzfenster> konvergenz_;
  bool ziehschrittOffen_ = false;
  bool laufschrittOffen_ = false;
};

}  // namespace lumora::app
