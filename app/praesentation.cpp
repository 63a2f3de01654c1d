// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/praesentation.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWindowStateChangeEvent>

#include "app/befehle.h"
#include "app/tfinter.h"
#include "app/uebersetzung.h"
#include "toolkit/massstab.h"

namespace lumora::app {

// The window is the parent, so the mode is deleted with it. The action is added to the window
// itself, and Qt::WindowShortcut lets F11 work whenever the window is active, even when no menu
// shows the action. The event filter installed at the end catches Esc and state changes of the
// window.
Praesentation::Praesentation(TFInter& fenster) : QObject(&fenster), f_(fenster) {
  befehl_ = new QAction(&f_);
  SetzeText(befehl_, QT_TRANSLATE_NOOP("Lumora", "Präsentation"));
  befehl_->setObjectName(QStringLiteral("Praesentation"));
  befehl_->setCheckable(true);
  befehl_->setShortcut(QKeySequence(Qt::Key_F11));
  befehl_->setShortcutContext(Qt::WindowShortcut);
  connect(befehl_, &QAction::triggered, this, [this] { Umschalten(); });
  f_.addAction(befehl_);
  f_.installEventFilter(this);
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
    // Full screen, minimized and active are masked out, so leaving gives back only the real
    // earlier state. For example, a maximized window stores WindowMaximized, enters as
    // Maximized|FullScreen and returns to Maximized.
    vorher_ = f_.windowState() & ~(Qt::WindowFullScreen | Qt::WindowMinimized | Qt::WindowActive);
    aktiv_ = true;
    f_.setWindowState(vorher_ | Qt::WindowFullScreen);
  }
  // Called even when already active, so the check mark always agrees with the mode.
  befehl_->setChecked(true);
}

void Praesentation::Beenden() { Verlassen(true); }

void Praesentation::Verlassen(bool zustand) {
  if (aktiv_) {
    aktiv_ = false;
    // With `zustand` false the window manager has already chosen a state, and restoring vorher_
    // would override it.
    if (zustand) f_.setWindowState(vorher_);
  }
  befehl_->setChecked(false);
}

bool Praesentation::eventFilter(QObject* objekt, QEvent* ereignis) {
  // Only the window's own events count, and only while the mode is on; everything else passes
  // through untouched.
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
    // The mode ends only when the window leaves full screen. Verlassen(false) keeps whatever state
    // the window manager set.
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

// Before PraesentationEinrichten has run there is no mode, so this reports false.
bool TFInter::Praesentationsmodus() const { return praesentation_ != nullptr && praesentation_->Aktiv(); }

Plotmasse TFInter::Masse() const {
  return {toolkit::Groesse(P12), toolkit::Groesse(PaintBox1), toolkit::Massstab(PaintBox1)};
}

}  // namespace lumora::app
