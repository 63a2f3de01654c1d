// SPDX-License-Identifier: GPL-3.0-or-later
// The presentation mode ("Präsentation", F11; F11 or Esc leaves it): the
// window fills the screen, and as at every size of the window its whole
// content grows with it (fenstergroesse.h), the column as legible as the
// plot. The model keeps the plot's logical size, so entering and leaving
// neither reset the points nor stop a running simulation; leaving puts the
// window back into the state it had.
#pragma once

#include <QAction>
#include <QObject>
#include <QSize>

namespace lumora::app {

class TFInter;

// What the plot is drawn for: the plot panel's and the paint box's logical
// size as the model sees them, and how much larger the box shows the picture
// (the window's scale).
struct Plotmasse {
  QSize flaeche;
  QSize box;
  qreal vergroesserung = 1;
};

class Praesentation final : public QObject {
 public:
  explicit Praesentation(TFInter& fenster);

  bool Aktiv() const { return aktiv_; }

  // "Präsentation", checkable, F11, part of the window.
  QAction* Befehl() const { return befehl_; }
  void Umschalten();
  void Beginnen();
  void Beenden();

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  // `zustand`: put the window back into its former state (false when the
  // window manager has already taken it out of full screen).
  void Verlassen(bool zustand);

  TFInter& f_;
  bool aktiv_ = false;
  Qt::WindowStates vorher_;
  QAction* befehl_ = nullptr;
};

}  // namespace lumora::app
