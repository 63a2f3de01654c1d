// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/praesentation.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "app/befehle.h"
#include "app/fensterrahmen.h"
#include "app/tfinter.h"

namespace lumora::app {

namespace {

// How long after leaving the window may take to get its old size back (the
// window manager answers within a few frames); then a panel of another size
// resets the model.
constexpr int kNachlaufMs = 1500;

// z for a window whose client is `client` on a screen of `bildschirm`
// (logical pixels): the smaller quotient, never below 1.
qreal Praesentationsfaktor(QSize bildschirm, QSize client) {
  if (client.isEmpty() || bildschirm.isEmpty()) return 1;
  const qreal z =
      std::min(qreal(bildschirm.width()) / client.width(), qreal(bildschirm.height()) / client.height());
  return std::max<qreal>(z, 1);
}

}  // namespace

Praesentation::Praesentation(TFInter& fenster) : QObject(&fenster), f_(fenster) {
  neuwert_ = f_.P12->BeiGroessenaenderung;
  f_.P12->BeiGroessenaenderung = [this] { GroesseGeaendert(); };

  befehl_ = new QAction(QStringLiteral("Präsentation"), &f_);
  befehl_->setObjectName(QStringLiteral("Praesentation"));
  befehl_->setCheckable(true);
  befehl_->setShortcut(QKeySequence(Qt::Key_F11));
  befehl_->setShortcutContext(Qt::WindowShortcut);
  connect(befehl_, &QAction::triggered, this, [this] { Umschalten(); });
  f_.addAction(befehl_);

  nachlauf_.setSingleShot(true);
  nachlauf_.setInterval(kNachlaufMs);
  connect(&nachlauf_, &QTimer::timeout, this, [this] { Loslassen(); });
  f_.installEventFilter(this);
}

Plotmasse Praesentation::Masse() const {
  const QSize flaeche = gehalten_.value_or(f_.P12->size());
  // The paint box has what the panel's other parts (the table) leave of it.
  const QSize box = flaeche - (f_.P12->size() - f_.PaintBox1->size());
  return {flaeche, box, Faktor()};
}

void Praesentation::Umschalten() {
  if (aktiv_) {
    Beenden();
  } else {
    Beginnen();
  }
}

void Praesentation::Beginnen() {
  if (!aktiv_) {
    if (!gehalten_) gehalten_ = f_.P12->size();
    nachlauf_.stop();
    // The client as it is around the held panel: 1001 x 690 as defined.
    const QSize client = *gehalten_ + (f_.size() - f_.P12->size());
    const QScreen* schirm = f_.screen();
    z_ = Praesentationsfaktor(schirm != nullptr ? schirm->geometry().size() : client, client);
    vorher_ = f_.windowState() & ~(Qt::WindowFullScreen | Qt::WindowMinimized | Qt::WindowActive);
    aktiv_ = true;
    RahmenFreigeben(f_);
    f_.setWindowState(vorher_ | Qt::WindowFullScreen);
    f_.Darstellung();
  }
  befehl_->setChecked(true);
}

void Praesentation::Beenden() { Verlassen(true); }

void Praesentation::Verlassen(bool zustand) {
  if (aktiv_) {
    aktiv_ = false;
    if (zustand) f_.setWindowState(vorher_);
    nachlauf_.start();
    f_.Darstellung();
  }
  befehl_->setChecked(false);
}

// The plot panel's resize: the model keeps the held size; once the panel has
// it again after leaving, the hold ends without a reset.
void Praesentation::GroesseGeaendert() {
  if (gehalten_) {
    if (!aktiv_ && f_.P12->size() == *gehalten_) {
      gehalten_.reset();
      nachlauf_.stop();
    }
    return;
  }
  if (neuwert_) neuwert_();
}

void Praesentation::Loslassen() {
  if (aktiv_ || !gehalten_) return;
  const bool anders = f_.P12->size() != *gehalten_;
  gehalten_.reset();
  if (anders && neuwert_) {
    neuwert_();
  } else {
    f_.Darstellung();
  }
}

bool Praesentation::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (!aktiv_ || objekt != &f_) return false;
  // Esc that no control has used (a cell editor cancels with it) leaves.
  if (ereignis->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Escape &&
      static_cast<QKeyEvent*>(ereignis)->modifiers() == Qt::NoModifier) {
    Beenden();
    return true;
  }
  // Taken out of full screen by the window manager (or the user through it).
  if (ereignis->type() == QEvent::WindowStateChange) {
    const auto* wechsel = static_cast<QWindowStateChangeEvent*>(ereignis);
    if ((wechsel->oldState() & Qt::WindowFullScreen) && !f_.isFullScreen()) Verlassen(false);
  }
  return false;
}

// --- The window's side ---------------------------------------------------------

void TFInter::PraesentationEinrichten() {
  praesentation_ = new Praesentation(*this);
  // The plot's context menu offers it last, with its F11.
  QMenu* menue = Befehlsteil().Kontextmenue();
  menue->addSeparator();
  menue->addAction(Praesentationsbefehl());
}

QAction* TFInter::Praesentationsbefehl() const { return praesentation_->Befehl(); }

void TFInter::PraesentationUmschalten() { praesentation_->Umschalten(); }

bool TFInter::Praesentationsmodus() const { return praesentation_ != nullptr && praesentation_->Aktiv(); }

Plotmasse TFInter::Masse() const {
  if (praesentation_ == nullptr) return {P12->size(), PaintBox1->size(), 1};
  return praesentation_->Masse();
}

}  // namespace lumora::app
