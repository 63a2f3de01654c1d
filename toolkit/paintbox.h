// A paint box: a surface that shows a picture drawn elsewhere and reports
// mouse down, move and up and the need to paint. While a button is held the
// box keeps receiving moves and the release, also outside its bounds (Qt's
// implicit grab). Moves arrive without a button too.
//
// Positions are logical pixels of the picture. The box may show the picture
// larger than its logical size (SetzeVergroesserung): the picture is then
// drawn at Bildverhaeltnis() and shown pixel for pixel, centred, and mouse
// positions are turned back into the picture's logical pixels.
#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>
#include <functional>

namespace lumora::toolkit {

enum class Cursorform { Standard, Hand };

class PaintBox : public QWidget {
  Q_OBJECT

 public:
  explicit PaintBox(QWidget* eltern = nullptr);

  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> BeimDruecken;
  std::function<void(Qt::KeyboardModifiers, int x, int y)> BeimBewegen;
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> BeimLoslassen;
  // Asked to paint while no fresh picture is waiting (exposure, first show).
  std::function<void()> BeimZeichnen;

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

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseMoveEvent(QMouseEvent* ereignis) override;
  void mouseReleaseEvent(QMouseEvent* ereignis) override;

 private:
  QPoint Bildposition(const QMouseEvent* ereignis) const;
  // The shown part's top left corner in device pixels of the box.
  QPoint Ursprung() const;
  void Vergroessert(QPainter& maler);

  const QImage* bild_ = nullptr;
  qreal vergroesserung_ = 1;
  QSize flaeche_;
  bool frisch_ = false;
  bool imZeichnen_ = false;
  Cursorform cursorform_ = Cursorform::Standard;
};

}  // namespace lumora::toolkit
