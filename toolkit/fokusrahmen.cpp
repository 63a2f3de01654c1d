// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/fokusrahmen.h"

#include <QApplication>
#include <QEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace lumora::toolkit {

// Covers the target's whole rectangle and watches its events; raise and show put it above the
// target's existing children.
Fokusrahmen::Fokusrahmen(QWidget* ziel) : QFocusFrame(ziel), ziel_(ziel) {
  setGeometry(ziel->rect());
  ziel->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* vorher, QWidget* jetzt) {
    const auto betrifft = [this](const QWidget* w) {
      return w != nullptr && (w == ziel_ || ziel_->isAncestorOf(w));
    };
    // Only focus moves into, out of or within the target repaint the frame.
    if (betrifft(vorher) || betrifft(jetzt)) update();
  });
  raise();
  show();
}

bool Fokusrahmen::Sichtbar() const {
  const QWidget* fokus = QApplication::focusWidget();
  return fokus != nullptr && (fokus == ziel_ || ziel_->isAncestorOf(fokus));
}

void Fokusrahmen::paintEvent(QPaintEvent* /*ereignis*/) {
  // Without focus in the target, nothing is drawn, so the frame stays invisible.
  if (!Sichtbar()) return;
  QStylePainter maler(this);
  QStyleOptionFocusRect option;
  // Options and palette come from the target, so the style draws the frame as for that widget.
  option.initFrom(ziel_);
  option.rect = rect();
  option.state |= QStyle::State_HasFocus;
  option.backgroundColor = ziel_->palette().color(ziel_->backgroundRole());
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &maler, ziel_);
}

bool Fokusrahmen::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == ziel_) {
    switch (ereignis->type()) {
      case QEvent::Resize:
        setGeometry(ziel_->rect());
        break;
      case QEvent::ChildAdded:
        // Parts added later must not cover the frame.
        raise();
        break;
      default:
        break;
    }
  }
  // Events are always passed on, never consumed.
  return QFocusFrame::eventFilter(objekt, ereignis);
}

}  // namespace lumora::toolkit
