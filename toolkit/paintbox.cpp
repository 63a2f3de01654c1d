#include "toolkit/paintbox.h"

#include <QMouseEvent>
#include <QPainter>

namespace lumora::toolkit {

namespace {
QPoint Position(const QMouseEvent* ereignis) { return ereignis->position().toPoint(); }
}  // namespace

PaintBox::PaintBox(QWidget* eltern) : QWidget(eltern) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::ArrowCursor);
}

void PaintBox::Zeige(const QImage& bild) {
  bild_ = &bild;
  frisch_ = true;
  // Asked from inside our own paint event, the picture is painted right away.
  if (!imZeichnen_) update();
}

void PaintBox::SetzeCursor(Cursorform form) {
  if (form == cursorform_) return;
  cursorform_ = form;
  setCursor(form == Cursorform::Hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PaintBox::paintEvent(QPaintEvent* /*ereignis*/) {
  imZeichnen_ = true;
  // A picture drawn for the last model change is shown as it is; any other
  // paint (exposure) asks for a new one.
  if (!frisch_ && BeimZeichnen) BeimZeichnen();
  imZeichnen_ = false;
  frisch_ = false;
  QPainter maler(this);
  if (bild_ != nullptr) {
    maler.drawImage(QPoint(0, 0), *bild_);
    // The part of the box the picture does not reach stays white.
    if (bild_->width() < width()) maler.fillRect(bild_->width(), 0, width() - bild_->width(), height(), Qt::white);
    if (bild_->height() < height()) maler.fillRect(0, bild_->height(), width(), height() - bild_->height(), Qt::white);
  } else {
    maler.fillRect(rect(), Qt::white);
  }
}

void PaintBox::mousePressEvent(QMouseEvent* ereignis) {
  const QPoint p = Position(ereignis);
  if (BeimDruecken) BeimDruecken(ereignis->button(), ereignis->modifiers(), p.x(), p.y());
}

void PaintBox::mouseMoveEvent(QMouseEvent* ereignis) {
  const QPoint p = Position(ereignis);
  if (BeimBewegen) BeimBewegen(ereignis->modifiers(), p.x(), p.y());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* ereignis) {
  const QPoint p = Position(ereignis);
  if (BeimLoslassen) BeimLoslassen(ereignis->button(), ereignis->modifiers(), p.x(), p.y());
}

}  // namespace lumora::toolkit
