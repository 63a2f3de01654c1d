// SPDX-License-Identifier: GPL-3.0-or-later
// The one window of the module. Its controls are public members named as in
// the window definition (fensterdefinition.cpp); its behaviour lies in the
// handlers bound to them (ereignisse.cpp) and in the model it owns
// (model/model.h). The module script's reader is skript.cpp with
// direktiven.cpp; the lifecycle, Neuwert and Darstellung are tfinter.cpp.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStringList>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/praesentation.h"
#include "app/tabelle.h"
#include "model/model.h"
#include "numerik/funktionsrechnung.h"
#include "plot/kontext.h"
#include "toolkit/canvas.h"
#include "toolkit/hintergrund.h"
#include "toolkit/paintbox.h"
#include "toolkit/panel.h"
#include "toolkit/spin.h"
#include "toolkit/stringgrid.h"
#include "toolkit/timer.h"

namespace lumora::app {

class Funktionsansicht;
class Befehle;
class Handbuchfenster;
class Fenstergroesse;
using toolkit::PaintBox;
using toolkit::Panel;
using toolkit::SpinButton;
using toolkit::SpinEdit;
using toolkit::StringGrid;

// D2's caption while the simulation rests (also the undo step of a run) and
// while it runs.
inline constexpr const char* Simulationstitel = QT_TRANSLATE_NOOP("Lumora", "Simulation");
inline constexpr const char* Stopptitel = QT_TRANSLATE_NOOP("Lumora", "Stopp");

class TFInter : public QWidget {
  Q_OBJECT

 public:
  explicit TFInter(QWidget* eltern = nullptr);
  ~TFInter() override;

  // --- Controls of the window definition -------------------------------------
  Panel* P5 = nullptr;
  Panel* P7 = nullptr;
  // Title bar.
  Panel* P14 = nullptr;
  Panel* P9 = nullptr;
  QComboBox* Co2 = nullptr;
  Panel* P1 = nullptr;
  QComboBox* Co3 = nullptr;
  QListWidget* ListBox1 = nullptr;  // the module script, hidden
  QLabel* I5 = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QToolButton* S16 = nullptr;
  QToolButton* S10 = nullptr;
  QToolButton* S14 = nullptr;
  Panel* P11 = nullptr;
  // Control column.
  Panel* P17 = nullptr;
  Panel* P22 = nullptr;
  Panel* P23 = nullptr;
  QLabel* L2 = nullptr;
  QLabel* L7 = nullptr;
  QSlider* TB1 = nullptr;
  SpinButton* s13 = nullptr;
  Panel* P24 = nullptr;
  QLabel* L3 = nullptr;
  QLabel* L8 = nullptr;
  QSlider* TB2 = nullptr;
  SpinButton* s15 = nullptr;
  Panel* P21 = nullptr;
  QLabel* L9 = nullptr;
  QLabel* L10 = nullptr;
  QSlider* TB3 = nullptr;
  SpinButton* Rx3 = nullptr;
  Panel* P20 = nullptr;
  QLabel* L11 = nullptr;
  QLabel* L12 = nullptr;
  QSlider* TB4 = nullptr;
  SpinButton* Rx4 = nullptr;
  QLabel* L14 = nullptr;
  QLabel* L15 = nullptr;
  QSlider* TB6 = nullptr;
  SpinButton* Rx5 = nullptr;
  QLabel* L17 = nullptr;
  QLabel* L18 = nullptr;
  QSlider* TB7 = nullptr;
  SpinButton* Rx6 = nullptr;
  QLabel* tb8x = nullptr;
  QLabel* tb8y = nullptr;
  QSlider* TB8 = nullptr;
  SpinButton* Rx8 = nullptr;
  Panel* P25 = nullptr;
  QLabel* L4 = nullptr;
  QLabel* L5 = nullptr;
  QLabel* L19 = nullptr;
  QLabel* L13 = nullptr;
  QLineEdit* E1 = nullptr;
  QLineEdit* E2 = nullptr;
  QLineEdit* E3 = nullptr;
  QLineEdit* E4 = nullptr;
  Panel* P15 = nullptr;
  QCheckBox* CB7 = nullptr;
  Panel* P27 = nullptr;
  QPushButton* D1 = nullptr;
  Panel* P28 = nullptr;
  SpinEdit* Rx1 = nullptr;
  SpinEdit* rx2 = nullptr;
  QLabel* L6 = nullptr;
  QPushButton* D2 = nullptr;
  Panel* P13 = nullptr;
  QRadioButton* r1 = nullptr;
  QRadioButton* R2 = nullptr;
  QRadioButton* R3 = nullptr;
  QRadioButton* R4 = nullptr;
  QRadioButton* R5 = nullptr;
  QRadioButton* R6 = nullptr;
  QRadioButton* r7 = nullptr;
  Panel* P19 = nullptr;
  QCheckBox* CB1 = nullptr;
  QCheckBox* CB2 = nullptr;
  QCheckBox* CB3 = nullptr;
  QCheckBox* CB4 = nullptr;
  QCheckBox* CB5 = nullptr;
  QCheckBox* CB6 = nullptr;
  Panel* P29 = nullptr;
  Panel* P26 = nullptr;
  QListWidget* LB2 = nullptr;
  Panel* P30 = nullptr;
  Panel* P16 = nullptr;
  QPlainTextEdit* M2 = nullptr;
  // Plot area.
  Panel* P12 = nullptr;
  PaintBox* PaintBox1 = nullptr;
  Panel* P18 = nullptr;
  StringGrid* SG1 = nullptr;
  QLabel* L20 = nullptr;
  QPushButton* D3 = nullptr;
  toolkit::Timer* Timer1 = nullptr;

  // --- The model ---------------------------------------------------------------
  // The window's state that the handlers change and the picture is computed
  // from; a reset assigns a fresh value.
  model::Modell& Modell() { return modell_; }
  const model::Modell& Modell() const { return modell_; }
  // The function view's computation, kept between repaints.
  numerik::Funktionsrechnung& Funktionsberechnung() { return rechnung_; }
  const numerik::Funktionsrechnung& Funktionsberechnung() const { return rechnung_; }

  // --- Lifecycle ---------------------------------------------------------------
  void FormCreate();
  void FormShow();
  void FormDestroy();

  // --- Module script -----------------------------------------------------------
  void listeerstellen();
  void Neuwert();
  QString Zeilentext();
  std::int32_t Zeilenzahl();

  // The value table's header row and the module's description, from the
  // module script in German, shown in the program's language.
  void TabellenkopfSetzen(const QStringList& deutsch);
  void BeschreibungSetzen(const QStringList& deutsch);
  // Every text anew in the language just applied, the construction kept;
  // on Qt's LanguageChange (sprachwahl.cpp).
  void Uebersetzen();

  // --- Drawing -----------------------------------------------------------------
  // The repaint entry: computes the picture of the model, draws it into
  // Puffer and shows it at once, with its table and its description.
  void Darstellung();
  // A repaint that needs no new picture (exposure, another scale): draws the
  // last one again while the model and the surface are those it was
  // computed for, else Darstellung.
  void Neuzeichnen();
  const toolkit::Bitmap* Puffer() const { return puffer_.get(); }
  // The picture shown last, as computed.
  const plot::Bild& LetztesBild() const { return bild_; }
  // The function view's picture of a costly formula is computed off the
  // window's thread; until it arrives the window shows the last one.
  bool BildInArbeit() const { return rechner_->Beschaeftigt(); }
  // Waits up to `millisekunden` for it and shows it; true when none is left.
  bool BildAbwarten(int millisekunden) { return rechner_->Abwarten(millisekunden); }

  // --- Handlers bound by the window definition ---------------------------------
  void PB1MD(Qt::MouseButton knopf, Qt::KeyboardModifiers umschalt, int X, int Y);
  void PB1MM(Qt::KeyboardModifiers umschalt, int X, int Y);
  void PB1MU(Qt::MouseButton knopf, Qt::KeyboardModifiers umschalt, int X, int Y);
  void CB1Click();
  void CB7Click();
  void r1Click();
  void ksclick();
  void S2C();
  void Timer1Timer();
  void Rx1C();
  void Rx2C();
  void SG1DrawCell(int ACol, int ARow, QRect rechteck, bool ausgewaehlt, toolkit::Canvas& leinwand);
  void B3Click();
  // "Tabelle kopieren" and Ctrl+C in the table: cells to the clipboard.
  void D3Click();
  void SG1Kopieren(int ersteSpalte, int ersteZeile, int letzteSpalte, int letzteZeile);
  // Bound in the definition, without a part in this module.
  void B1C();
  void miC();
  void S4C();

  // --- Window state ------------------------------------------------------------
  const QStringList& Titelliste() const { return *titelliste_; }
  int Titelindex() const { return titelindex_; }
  const QStringList& Skript() const { return *skript_; }
  int Hilfekontext() const { return hilfekontext_; }
  void SetzeHilfekontext(int kontext) { hilfekontext_ = kontext; }
  // The handbook at the chapter of the view shown (handbuchfenster.h); F1
  // and "Handbuch" in the plot's context menu.
  void HilfeZeigen();
  QAction* Handbuchbefehl() const { return handbuchbefehl_; }
  Handbuchfenster* Hilfefenster() const;

  // The views and the function view (funktionsansicht.h).
  Funktionsansicht& Funktionsteil() const { return *funktionsansicht_; }
  // --- Files, picture, undo and the context menu (befehle.h) ------------------
  Befehle& Befehlsteil();
  const Befehle& Befehlsteil() const;
  // One undo step around a user's action that takes time (a run of key
  // presses, typing); pairs nest, the outermost records. A step that changed
  // nothing records nothing.
  void SchrittBeginnen();
  void SchrittBeenden(const QString& text);
  // One undo step for a change one event has already made.
  void Einstellungsschritt(const QString& text);
  // --- Presentation mode (praesentation.cpp) -----------------------------------
  // "Präsentation" with F11, checkable; for the plot's context menu too.
  QAction* Praesentationsbefehl() const;
  void PraesentationUmschalten();
  bool Praesentationsmodus() const;
  // The plot's sizes for the model and its magnification on the screen.
  Plotmasse Masse() const;
  // --- The window's size and the content's scale (fenstergroesse.h) -----------
  Fenstergroesse& Groessenteil() const { return *fenstergroesse_; }

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void changeEvent(QEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;

 private:
  // The window definition in its parts (fensterdefinition.cpp).
  void Fensterdefinition();
  void Titelleiste();
  void Steuerspalte();
  void Zeichenflaeche();
  void Ereignisse();
  // The steps of Neuwert; the module's section of the script (skript.cpp).
  void SimulationAnhalten();
  void MassstabSetzen();
  void Modulabschnitt();
  // The cells of SG1 by (column, row), for the value table's functions.
  std::function<QString(int, int)> Zellen() const;
  // Marks the value table's cells whose text was no value (red frame, tooltip
  // "Keine Zahl: ..."), and clears the marks of the others.
  void ZellablehnungenZeigen(std::vector<Zellablehnung> abgelehnt);
  void BefehleEinrichten();
  // Opens and closes the steps of a drag and a simulation run.
  void SchritteNachfuehren();
  // The plot panel's new size: a reset, recorded as an undo step.
  void Groessenaenderung();
  void PraesentationEinrichten();
  void HandbuchEinrichten();
  // The menu "Sprache / Language" (sprachwahl.cpp).
  void SpracheEinrichten();
  void FenstergroesseEinrichten();
  // The content at the scale of the window's size, centred.
  void InhaltEinpassen();
  // The surface the picture is computed for: the plot's sizes and switches.
  plot::Flaeche Plotflaeche() const;
  // Takes over a finished picture: keeps it and what it derived, shows it.
  void BildZeigen(plot::Bild bild, const plot::Flaeche& flaeche);
  // The paint box shows the plot at the window's scale.
  void Vergroesserungsetzen();
  // Draws the kept picture into Puffer at the box's ratio and shows it.
  void BildAusgeben();
  // SG1 below its header from the kept picture.
  void TabelleFuellen();
  // Computes the function view's numbers for this model off the window's
  // thread and draws the picture again once they are there.
  void BildImHintergrund(const plot::Flaeche& flaeche);

  model::Modell modell_;
  numerik::Funktionsrechnung rechnung_;
  std::unique_ptr<toolkit::Bitmap> puffer_;
  // The last picture and the model (with what the picture derived) and the
  // surface it was computed for. A picture is computed whole before any of
  // it is drawn, so one given up half-way is never shown.
  plot::Bild bild_;
  std::optional<model::Modell> bildmodell_;
  plot::Flaeche bildflaeche_;
  toolkit::Hintergrund* rechner_ = nullptr;  // a child of the window
  std::unique_ptr<QStringList> titelliste_;
  std::unique_ptr<QStringList> skript_;
  int titelindex_ = 0;
  int hilfekontext_ = 101;
  bool gezeigt_ = false;
  QPointer<Handbuchfenster> hilfefenster_;
  QAction* handbuchbefehl_ = nullptr;
  Funktionsansicht* funktionsansicht_ = nullptr;  // a child of the window
  Befehle* befehle_ = nullptr;                    // a child of the window
  std::vector<Zellablehnung> zellablehnungen_;    // the cells marked as refused
  Praesentation* praesentation_ = nullptr;
  Fenstergroesse* fenstergroesse_ = nullptr;
  QStringList tabellenkopf_;  // German, as the script gives it
  QStringList beschreibung_;  // German, as the script gives it
};

}  // namespace lumora::app
