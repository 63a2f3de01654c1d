// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/rueckgaengig.h"

#include <QUndoCommand>

namespace lumora::app {

namespace {
// A state is a few hundred bytes; this many steps back is more than a lesson
// needs and bounds the memory of a long session with the simulation.
constexpr int kHoechsteSchritte = 1000;
}  // namespace

// One entry: the states before and after a step that has already happened,
// so the push does not apply it again.
class Verlauf::Schritt : public QUndoCommand {
 public:
  Schritt(Verlauf& verlauf, Zustand vorher, Zustand nachher, const QString& text)
      : QUndoCommand(text), verlauf_(verlauf), vorher_(std::move(vorher)), nachher_(std::move(nachher)) {}

  void undo() override { verlauf_.Anwenden(vorher_); }
  void redo() override {
    if (geschehen_) {
      geschehen_ = false;
      return;
    }
    verlauf_.Anwenden(nachher_);
  }

 private:
  Verlauf& verlauf_;
  Zustand vorher_;
  Zustand nachher_;
  bool geschehen_ = true;
};

Verlauf::Verlauf(std::function<Zustand()> lesen, std::function<void(const Zustand&)> anwenden)
    : lesen_(std::move(lesen)), anwenden_(std::move(anwenden)) {
  stapel_.setUndoLimit(kHoechsteSchritte);
}

void Verlauf::Beginnen() {
  if (anwendend_) return;
  SetzeTiefe(tiefe_ + 1);
}

void Verlauf::Beenden(const QString& text) {
  if (anwendend_ || tiefe_ == 0) return;
  if (tiefe_ == 1) Aufzeichnen(text);
  SetzeTiefe(tiefe_ - 1);
}

void Verlauf::Einzelschritt(const QString& text) {
  Beginnen();
  Beenden(text);
}

void Verlauf::AllesBeenden(const QString& text) {
  if (anwendend_ || tiefe_ == 0) return;
  Aufzeichnen(text);
  SetzeTiefe(0);
}

void Verlauf::Neubeginn() {
  stapel_.clear();
  stand_ = lesen_();
  SetzeTiefe(0);
}

void Verlauf::Aufzeichnen(const QString& text) {
  Zustand jetzt = lesen_();
  if (jetzt == stand_) return;
  Zustand vorher = std::exchange(stand_, jetzt);
  stapel_.push(new Schritt(*this, std::move(vorher), std::move(jetzt), text));
}

void Verlauf::Anwenden(const Zustand& z) {
  anwendend_ = true;
  anwenden_(z);
  anwendend_ = false;
  // The state replaces whatever a step still open had changed; that step is
  // over (applying ends a simulation run and a drag).
  stand_ = z;
  SetzeTiefe(0);
  if (NachAnwenden) NachAnwenden();
}

void Verlauf::SetzeTiefe(int tiefe) {
  const bool wechsel = (tiefe > 0) != Offen();
  tiefe_ = tiefe;
  if (wechsel && BeiOffenAenderung) BeiOffenAenderung();
}

Eingabelauf::Eingabelauf(QObject* eltern) : QObject(eltern) {
  pause_.setSingleShot(true);
  pause_.setInterval(kPauseMs);
  connect(&pause_, &QTimer::timeout, this, &Eingabelauf::Beenden);
}

void Eingabelauf::Eingabe() {
  pause_.stop();
  if (aktiv_) return;
  aktiv_ = true;
  emit Beginnt();
}

void Eingabelauf::Losgelassen() {
  if (aktiv_) pause_.start();
}

void Eingabelauf::Beenden() {
  pause_.stop();
  if (!aktiv_) return;
  aktiv_ = false;
  emit Endet();
}

}  // namespace lumora::app
