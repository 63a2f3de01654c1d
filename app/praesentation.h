// SPDX-License-Identifier: GPL-3.0-or-later
// The presentation mode ("Präsentation", F11; F11 or Esc leaves it): the
// window fills the screen and the plot is drawn larger by z, as if the
// screen's scale were z, so texts, lines, markers and the grab squares grow
// on the screen while the model keeps the plot's logical size. Entering and
// leaving therefore neither reset the points nor stop a running simulation.
// The title bar, the control column and the table keep their size: Qt 6
// widgets cannot be scaled one by one (a graphics-view proxy breaks focus,
// editors and accessibility), and the column stays legible as it is. The
// enlarged plot is centred in the room they leave.
//
// The plot panel's size the model works with is held from entering until the
// panel has its old size again after leaving; a panel that settles at another
// size resets the model, as every change of its size does.
#pragma once

#include <QAction>
#include <QObject>
#include <QSize>
#include <QTimer>
#include <functional>
#include <optional>

namespace lumora::app {

class TFInter;

// What the plot is drawn for: the plot panel's and the paint box's logical
// size as the model sees them, and how much larger the box shows the picture.
struct Plotmasse {
  QSize flaeche;
  QSize box;
  qreal vergroesserung = 1;
};

class Praesentation final : public QObject {
 public:
  // Takes over the plot panel's resize handler as the definition bound it;
  // call after the definition and FormCreate.
  explicit Praesentation(TFInter& fenster);

  bool Aktiv() const { return aktiv_; }
  qreal Faktor() const { return aktiv_ ? z_ : 1; }
  Plotmasse Masse() const;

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
  void GroesseGeaendert();
  void Loslassen();

  TFInter& f_;
  std::function<void()> neuwert_;
  bool aktiv_ = false;
  qreal z_ = 1;
  std::optional<QSize> gehalten_;
  Qt::WindowStates vorher_;
  QAction* befehl_ = nullptr;
  QTimer nachlauf_;
};

}  // namespace lumora::app
