// SPDX-License-Identifier: GPL-3.0-or-later
// Moving points with the keyboard. While the plot has the keyboard focus the
// arrow keys move the point the radio buttons choose for the simulation
// ("A bewegen", "B bewegen", "C bewegen"): 1 pixel per press, 10 with Shift,
// under the same rules as a drag with the mouse (M follows the middle of A
// and B, the x axis row stops A, B and M).
//
// The steps are small functions over the window's model, tested without a
// window; Tastensteuerung feeds them the plot's key events and redraws.
#pragma once

#include <QObject>
#include <QPoint>

#include <optional>

#include "app/rueckgaengig.h"
#include "model/model.h"

namespace lumora::app {

class TFInter;

// Pixels one key press moves a point: 1, or 10 with Shift; none for keys
// other than the four arrows and while Ctrl, Alt or Meta is held (the
// keypad's arrows count as arrows).
inline constexpr int kTastenschritt = 1;
inline constexpr int kGrosserTastenschritt = 10;
std::optional<QPoint> Tastenverschiebung(int taste, Qt::KeyboardModifiers umschalt);

// Which ways a view lets the keys move a point. The construction moves its
// points freely; the function view's points sit on the curve and move along
// x only, as a drag there moves them.
enum class Tastenachsen { Beide, NurX };

// One key step of slot k as one move of a drag: the point moves by
// `verschiebung`, M.x goes back to the middle of A and B, and M, A, B stop at
// the x axis row. Zeiger, the slot a mouse drag holds, stays as it was. A
// slot outside the point table moves nothing.
void Tastenschritt(model::Modell& modell, int k, QPoint verschiebung,
                   Tastenachsen achsen = Tastenachsen::Beide);

// The plot's key handler. A run of key presses is one step for the user (and
// for the undo history): it begins with the first arrow key that moves a
// point and ends when
//   - the last key has been released and kLaufpauseMs pass without another,
//   - the plot loses the keyboard focus,
//   - the user does something else: a mouse press on the plot, a key that
//     moves nothing (Shift, Ctrl, Alt and Meta alone do not count), a resize
//     of the window.
// LaufBeginnt is emitted before the first step changes a point, so a
// listener still sees the points as they were; LaufEndet after the last one.
// Every LaufBeginnt is followed by exactly one LaufEndet.
class Tastensteuerung : public QObject {
  Q_OBJECT

 public:
  static constexpr int kLaufpauseMs = Eingabelauf::kPauseMs;

  // Binds itself to the window's plot; the window owns it and takes it down
  // before its controls (see ~TFInter), so that no event of a dying control
  // reaches a handler that reads the window.
  explicit Tastensteuerung(TFInter& fenster);
  ~Tastensteuerung() override;

  bool LaufAktiv() const { return lauf_.Aktiv(); }
  // Ends a running run at once (for another user action the handler does not
  // see by itself); nothing happens when none runs.
  void LaufBeenden();

 signals:
  void LaufBeginnt();
  void LaufEndet();

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  bool Tastendruck(int taste, Qt::KeyboardModifiers umschalt);
  void Tastenloslassen(int taste, bool wiederholt);

  TFInter& fenster_;
  Eingabelauf lauf_;
};

// Sets up the keyboard for the window (once, after its definition).
Tastensteuerung* TastaturEinrichten(TFInter& fenster);

}  // namespace lumora::app
