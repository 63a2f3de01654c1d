// SPDX-License-Identifier: GPL-3.0-or-later
// A paint box: a surface that shows a picture drawn elsewhere and reports
// mouse down, move and up, the keys pressed while it has the keyboard focus,
// and the need to paint. While a button is held the box keeps receiving moves
// and the release, also outside its bounds (Qt's implicit grab). Moves arrive
// without a button too.
//
// Positions are logical pixels of the picture. The box may show the picture
// larger than its logical size (SetzeVergroesserung): the picture is then
// drawn at Bildverhaeltnis() and shown pixel for pixel, centred, and mouse
// positions are turned back into the picture's logical pixels.
//
// The box takes the keyboard focus by Tab and by a click. While it has the
// focus it shows a frame in the highlight colour over the edge of the
// picture; the picture itself (the image handed to Zeige) is never drawn on.
//
// For screen readers the box is a picture (role Graphic) whose name is its
// accessibleName and whose description is set with SetzeBeschreibung.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>

class QSinglePointEvent;

namespace lumora::toolkit {

// Hand: a point can be grabbed; Greifhand: the picture can be dragged.
enum class Cursorform { Standard, Hand, Greifhand };

class PaintBox : public QWidget {
  Q_OBJECT

 public:
  explicit PaintBox(QWidget* eltern = nullptr);

  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> BeimDruecken;
  std::function<void(Qt::KeyboardModifiers, int x, int y)> BeimBewegen;
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> BeimLoslassen;
  // Asked to paint while no fresh picture is waiting (exposure, first show).
  std::function<void()> BeimZeichnen;
  // The wheel or a touchpad's scroll over the box: where (logical pixels)
  // and by how much (Qt's angle delta, 120 per notch).
  std::function<void(Qt::KeyboardModifiers, int x, int y, QPoint winkel)> BeimRad;
  // A key pressed while the box has the focus (`wiederholt` for the keyboard's
  // auto-repeat). True when the handler took the key; otherwise it goes on to
  // the parent as usual.
  std::function<bool(int taste, Qt::KeyboardModifiers umschalt, bool wiederholt)> BeimTastendruck;
  std::function<void(int taste, Qt::KeyboardModifiers umschalt, bool wiederholt)> BeimTastenloslassen;
  // The box gained (true) or lost (false) the keyboard focus.
  std::function<void(bool hatFokus)> BeimFokuswechsel;

  // Shows the picture (top left at 0, 0; what does not fit is cut off). The
  // image must live until the next call.
  void Zeige(const QImage& bild);

  // Shows the top left `flaeche` (logical pixels) of the pictures `faktor`
  // times larger; 1 shows them as they are (what does not fit is cut off).
  void SetzeVergroesserung(qreal faktor, QSize flaeche);
  qreal Vergroesserung() const { return vergroesserung_; }
  // The device ratio a picture for this box is drawn at: the box's own
  // times the magnification.
  qreal Bildverhaeltnis() const { return devicePixelRatioF() * vergroesserung_; }

  void SetzeCursor(Cursorform form);
  Cursorform Cursor() const { return cursorform_; }

  // The picture in words, as screen readers read it. Setting it tells them
  // nothing yet: BeschreibungMelden announces the change (so a caller can
  // keep the text current on every picture and announce it less often).
  void SetzeBeschreibung(const QString& text) { beschreibung_ = text; }
  const QString& Beschreibung() const { return beschreibung_; }
  void BeschreibungMelden();

  // Width of the focus frame in pixels.
  static constexpr int kFokusrahmen = 2;

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseMoveEvent(QMouseEvent* ereignis) override;
  void mouseReleaseEvent(QMouseEvent* ereignis) override;
  void wheelEvent(QWheelEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;
  void keyReleaseEvent(QKeyEvent* ereignis) override;
  void focusInEvent(QFocusEvent* ereignis) override;
  void focusOutEvent(QFocusEvent* ereignis) override;

 private:
  void FokusNeuZeichnen();
  QPoint Bildposition(const QSinglePointEvent* ereignis) const;
  // The shown part's top left corner in device pixels of the box.
  QPoint Ursprung() const;
  void Vergroessert(QPainter& maler);

  const QImage* bild_ = nullptr;
  qreal vergroesserung_ = 1;
  QSize flaeche_;
  bool frisch_ = false;
  bool imZeichnen_ = false;
  Cursorform cursorform_ = Cursorform::Standard;
  QString beschreibung_;
};

}  // namespace lumora::toolkit
