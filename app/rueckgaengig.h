// SPDX-License-Identifier: GPL-3.0-or-later
// The window's undo history: one QUndoStack whose entries hold the state
// before and after one user step, so undo and redo put every point back to
// the pixel without replaying anything.
//
// The history keeps the state as of the last recorded step. A step is
// recorded when it ends and the state then differs from that; a step that
// changed nothing leaves no entry. Steps may nest or overlap (a drag while
// the simulation runs): whatever changes while any step is open becomes one
// entry when the last of them ends.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QUndoStack>
#include <functional>
#include <utility>

#include "app/zustand.h"

namespace lumora::app {

class Verlauf {
 public:
  // Neubeginn takes the first state, once the window can be read.
  Verlauf(std::function<Zustand()> lesen, std::function<void(const Zustand&)> anwenden);

  QUndoStack& Stapel() { return stapel_; }
  const QUndoStack& Stapel() const { return stapel_; }

  // Opens a step that takes time: a drag, a simulation run, a run of key
  // presses, typing.
  void Beginnen();
  // Closes one Beginnen; the last one records the step under this text.
  // Without an open step it does nothing.
  void Beenden(const QString& text);
  // A change one event has made already (a check box, a spin edit).
  void Einzelschritt(const QString& text);
  // Closes every open step now, recording what changed (before undo, redo
  // or opening a file). The later Beenden of a step closed so is ignored.
  void AllesBeenden(const QString& text);
  bool Offen() const { return tiefe_ > 0; }

  // The current state becomes the start: the history is emptied.
  void Neubeginn();

  // True while undo or redo puts a state into the window; the changes this
  // makes raise the controls' events, which must not record steps.
  bool Anwendend() const { return anwendend_; }

  // Called after undo or redo has put a state into the window (which ends a
  // simulation run and a drag) and after every change of Offen().
  std::function<void()> NachAnwenden;
  std::function<void()> BeiOffenAenderung;

 private:
  class Schritt;
  void Aufzeichnen(const QString& text);
  void Anwenden(const Zustand& z);
  void SetzeTiefe(int tiefe);

  std::function<Zustand()> lesen_;
  std::function<void(const Zustand&)> anwenden_;
  QUndoStack stapel_;
  Zustand stand_;
  int tiefe_ = 0;
  bool anwendend_ = false;
};

// A run of input that is one step for the user and for the undo history: a
// run of arrow keys on the plot, a run of typing in a text. It begins with the
// first input and ends
//   - kPauseMs after the input was let go, unless another input comes first,
//   - when Beenden is called: the input lost the focus, or the user does
//     something else.
// Every Beginnt is followed by exactly one Endet.
class Eingabelauf : public QObject {
  Q_OBJECT

 public:
  static constexpr int kPauseMs = 500;

  explicit Eingabelauf(QObject* eltern = nullptr);

  bool Aktiv() const { return aktiv_; }
  // An input of the run: begins the run when none runs (Beginnt comes before
  // the caller lets the input take effect) and holds the pause off.
  void Eingabe();
  // The input was let go: the pause begins.
  void Losgelassen();
  // Ends a running run at once; nothing happens when none runs.
  void Beenden();

 signals:
  void Beginnt();
  void Endet();

 private:
  QTimer pause_;
  bool aktiv_ = false;
};

}  // namespace lumora::app
