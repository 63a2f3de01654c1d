// SPDX-License-Identifier: GPL-3.0-or-later
// The "Konvergenz" window beside the function view: the convergence table of
// the three rules for n = 1, 2, 4, …, 1024, the integral and Richardson's
// estimate under it, the log-log plot of the errors, and the commands to copy
// the table, export the plot and print.
//
// It follows f, a, b and n of the function view whenever the plot repaints.
// The table is computed on a worker of its own (toolkit::Hintergrund, as the
// function view's picture; the numeric layer evaluates in a context of its
// thread's own), so typing never waits for it; a newer change calls off the
// one still being computed, and the window shows the last table that belongs
// to what the view shows now. The integral is computed once per f, a and b:
// a new n only recomputes the rules.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "app/funktionsansicht.h"
#include "formula/fehlergrund.h"
#include "numerik/ergebnis.h"
#include "numerik/konvergenz.h"

class QLabel;
class QPrinter;
class QPushButton;

namespace lumora::toolkit {
class Hintergrund;
class StringGrid;
}  // namespace lumora::toolkit

namespace lumora::app {

class TFInter;
class Befehle;

// What the window computes from: f as typed (UTF-8), a, b and n.
struct Konvergenzauftrag {
  std::string formel;
  double a = 0;
  double b = 0;
  int n = 1;
  bool operator==(const Konvergenzauftrag&) const = default;
};

// The integral of f in the language on [a, b], kept for the next table.
struct Integralvorrat {
  std::string sprache;
  double a = 0;
  double b = 0;
  numerik::Ergebnis integral;
};

// A finished computation: the table, or the reason the formula was refused.
struct Konvergenzstand {
  Konvergenzauftrag auftrag;
  QString grund;                // the strict reading's reason; empty when the table is there
  formula::Grundwerte ursache;  // the same as a code, shown in the language of the moment
  std::optional<numerik::Konvergenztabelle> tabelle;
  std::optional<Integralvorrat> vorrat;
};

// Computes on any thread; reuses the integral of `vorrat` where f, a and b
// are the same. Once `abbruch` is set, the next evaluation throws
// numerik::Abgebrochen: a computation nobody waits for any more stops.
Konvergenzstand Konvergenzberechnen(const Konvergenzauftrag& auftrag,
                                    const std::optional<Integralvorrat>& vorrat,
                                    const std::atomic<bool>* abbruch = nullptr);

class Konvergenzfenster : public QWidget {
  Q_OBJECT

 public:
  Konvergenzfenster(TFInter& hauptfenster, Befehle& befehle);
  ~Konvergenzfenster() override;

  // Reads the function view and starts a computation when it changed.
  void Nachfuehren();

  // The table last finished for what the view shows; none while the view is
  // the parabola's or the formula is refused.
  const std::optional<Konvergenzstand>& Stand() const { return stand_; }
  // A computation is running or waiting.
  bool Rechnet() const;

  QString TabellenTsv() const;
  void TabelleKopieren();
  // The plot to a file (PNG, SVG, PDF by its extension); false after a
  // refusal, which FehlerZeigen or a message box reports.
  bool BildExportieren(const QString& pfad);
  void ExportFragen();
  bool Drucken();

  toolkit::StringGrid* Tabelle() const { return tabelle_; }
  QWidget* Bild() const { return bild_; }

  // The plot's size when exported or printed (logical pixels).
  static QSize Bildgroesse() { return {760, 420}; }

 signals:
  // A table (or a refusal) has been shown.
  void Berechnet();

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  // A switch of the language shows the head line and the table anew.
  void changeEvent(QEvent* ereignis) override;

 private:
  // The function view's state, gathered in this one place.
  std::optional<Konvergenzauftrag> Auftrag() const;
  void Starten(const Konvergenzauftrag& auftrag);
  void Fertig(Konvergenzstand stand);
  void Anzeigen();
  void Melden(const QString& meldung);

  TFInter& hauptfenster_;
  Befehle& befehle_;
  toolkit::StringGrid* tabelle_;
  QLabel* kopf_ = nullptr;
  QLabel* integral_;
  QLabel* richardson_;
  QWidget* bild_;
  QPushButton* kopieren_;
  QPushButton* exportieren_;
  QPushButton* drucken_;
  QPushButton* schliessen_;

  toolkit::Hintergrund* rechner_;               // a child of the window
  std::optional<Konvergenzauftrag> gefordert_;  // what the view showed last
  std::optional<Konvergenzstand> stand_;
  std::optional<Integralvorrat> vorrat_;
};

}  // namespace lumora::app
