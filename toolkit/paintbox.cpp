// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/paintbox.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>
#include <cmath>

#include "toolkit/canvas.h"
#include "toolkit/massstab.h"
#include "toolkit/vergroesserung.h"

#include "toolkit/zugang.h"

namespace lumora::toolkit {

PaintBox::PaintBox(QWidget* eltern) : QWidget(eltern) {
  ZugangAnmelden();
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::ArrowCursor);
  setFocusPolicy(Qt::StrongFocus);
}

void PaintBox::Zeige(const QImage& bild) {
  bild_ = &bild;
  frisch_ = true;
  // Asked from inside our own paint event, the picture is painted right away.
  if (!imZeichnen_) update();
}

void PaintBox::SetzeVergroesserung(qreal faktor, QSize flaeche) {
  const qreal neu = std::isfinite(faktor) && faktor > 0 ? faktor : 1;
  if (neu == vergroesserung_ && flaeche == flaeche_) return;
  vergroesserung_ = neu;
  flaeche_ = flaeche;
  if (!imZeichnen_) update();
}

void PaintBox::SetzeCursor(Cursorform form) {
  if (form == cursorform_) return;
  cursorform_ = form;
  switch (form) {
    case Cursorform::Hand:
      setCursor(Qt::PointingHandCursor);
      break;
    case Cursorform::Greifhand:
      setCursor(Qt::OpenHandCursor);
      break;
    case Cursorform::Standard:
      setCursor(Qt::ArrowCursor);
      break;
  }
}

void PaintBox::BeschreibungMelden() {
  QAccessibleEvent ereignis(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&ereignis);
}

void PaintBox::paintEvent(QPaintEvent* /*ereignis*/) {
  imZeichnen_ = true;
  // A picture drawn for the last model change is shown as it is; any other
  // paint (exposure) asks for a new one, and so does a picture drawn for
  // another device ratio (the window went to a screen of another scale).
  const bool veraltet = bild_ != nullptr && !qFuzzyCompare(bild_->devicePixelRatio(), Bildverhaeltnis());
  if ((!frisch_ || veraltet) && BeimZeichnen) BeimZeichnen();
  imZeichnen_ = false;
  frisch_ = false;
  QPainter maler(this);
  if (bild_ != nullptr && vergroesserung_ != 1) {
    Vergroessert(maler);
  } else if (bild_ != nullptr) {
    maler.drawImage(QPoint(0, 0), *bild_);
    // The part of the box the picture does not reach stays white (measured in
    // logical pixels, as a picture drawn at a device ratio covers them).
    const QSize groesse = bild_->deviceIndependentSize().toSize();
    if (groesse.width() < width())
      maler.fillRect(groesse.width(), 0, width() - groesse.width(), height(), Qt::white);
    if (groesse.height() < height())
      maler.fillRect(0, groesse.height(), width(), height() - groesse.height(), Qt::white);
  } else {
    maler.fillRect(rect(), Qt::white);
  }
  if (hasFocus()) {
    // Over the picture on the screen only, never into it.
    const QColor farbe = palette().color(QPalette::Active, QPalette::Highlight);
    const QRect r = rect();
    const int rand = Real(kFokusrahmen, Massstab(this));
    maler.fillRect(r.left(), r.top(), r.width(), rand, farbe);
    maler.fillRect(r.left(), r.bottom() + 1 - rand, r.width(), rand, farbe);
    maler.fillRect(r.left(), r.top(), rand, r.height(), farbe);
    maler.fillRect(r.right() + 1 - rand, r.top(), rand, r.height(), farbe);
  }
}

QPoint PaintBox::Ursprung() const {
  if (vergroesserung_ == 1) return {};
  const qreal r = bild_ != nullptr ? bild_->devicePixelRatio() : Bildverhaeltnis();
  return Bildursprung(size(), QSize(Geraetekante(flaeche_.width(), r), Geraetekante(flaeche_.height(), r)),
                      devicePixelRatioF());
}

// The shown part goes pixel for pixel onto the box's device pixels: the
// painter works in device pixels for it, so no scaling resamples the picture.
void PaintBox::Vergroessert(QPainter& maler) {
  const qreal d = devicePixelRatioF();
  const qreal r = bild_->devicePixelRatio();
  const QRect teil = QRect(0, 0, Geraetekante(flaeche_.width(), r), Geraetekante(flaeche_.height(), r))
                         .intersected(bild_->rect());
  const QRect ziel(Ursprung(), teil.size());
  maler.save();
  maler.setWorldTransform(QTransform::fromScale(1 / d, 1 / d));
  const QRect ganz(0, 0, Geraetekante(width(), d), Geraetekante(height(), d));
  for (const QRect& rand : QRegion(ganz).subtracted(ziel)) maler.fillRect(rand, Qt::white);
  maler.drawImage(ziel, *bild_, teil);
  maler.restore();
}

QPoint PaintBox::Bildposition(const QSinglePointEvent* ereignis) const {
  const qreal r = bild_ != nullptr ? bild_->devicePixelRatio() : Bildverhaeltnis();
  return Bildpunkt(ereignis->position(), Ursprung(), devicePixelRatioF(), r);
}

void PaintBox::mousePressEvent(QMouseEvent* ereignis) {
  const QPoint p = Bildposition(ereignis);
  if (BeimDruecken) BeimDruecken(ereignis->button(), ereignis->modifiers(), p.x(), p.y());
}

void PaintBox::mouseMoveEvent(QMouseEvent* ereignis) {
  const QPoint p = Bildposition(ereignis);
  if (BeimBewegen) BeimBewegen(ereignis->modifiers(), p.x(), p.y());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* ereignis) {
  const QPoint p = Bildposition(ereignis);
  if (BeimLoslassen) BeimLoslassen(ereignis->button(), ereignis->modifiers(), p.x(), p.y());
}

void PaintBox::wheelEvent(QWheelEvent* ereignis) {
  if (!BeimRad) {
    QWidget::wheelEvent(ereignis);
    return;
  }
  const QPoint p = Bildposition(ereignis);
  BeimRad(ereignis->modifiers(), p.x(), p.y(), ereignis->angleDelta());
  ereignis->accept();
}

void PaintBox::keyPressEvent(QKeyEvent* ereignis) {
  if (BeimTastendruck && BeimTastendruck(ereignis->key(), ereignis->modifiers(), ereignis->isAutoRepeat())) {
    ereignis->accept();
    return;
  }
  QWidget::keyPressEvent(ereignis);
}

void PaintBox::keyReleaseEvent(QKeyEvent* ereignis) {
  if (BeimTastenloslassen)
    BeimTastenloslassen(ereignis->key(), ereignis->modifiers(), ereignis->isAutoRepeat());
  QWidget::keyReleaseEvent(ereignis);
}

void PaintBox::focusInEvent(QFocusEvent* ereignis) {
  QWidget::focusInEvent(ereignis);
  FokusNeuZeichnen();
  if (BeimFokuswechsel) BeimFokuswechsel(true);
}

void PaintBox::focusOutEvent(QFocusEvent* ereignis) {
  QWidget::focusOutEvent(ereignis);
  FokusNeuZeichnen();
  if (BeimFokuswechsel) BeimFokuswechsel(false);
}

void PaintBox::FokusNeuZeichnen() {
  // The picture on show is current (every change draws a new one); only the
  // frame comes or goes, so the next paint needs no new picture.
  if (bild_ != nullptr) frisch_ = true;
  update();
}

}  // namespace lumora::toolkit
