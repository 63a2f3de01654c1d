// A paint box: a surface that shows a picture drawn elsewhere and reports
// mouse down, move and up and the need to paint. While a button is held the
// box keeps receiving moves and the release, also outside its bounds (Qt's
// implicit grab). Moves arrive without a button too.
#pragma once

#include <QImage>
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

  void SetzeCursor(Cursorform form);
  Cursorform Cursor() const { return cursorform_; }

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseMoveEvent(QMouseEvent* ereignis) override;
  void mouseReleaseEvent(QMouseEvent* ereignis) override;

 private:
  const QImage* bild_ = nullptr;
  bool frisch_ = false;
  bool imZeichnen_ = false;
  Cursorform cursorform_ = Cursorform::Standard;
};

}  // namespace lumora::toolkit
