// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fensterrahmen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace lumora::app {

namespace {

// Larger than any screen in logical pixels, small enough to stay an int at
// any device ratio Qt multiplies it by.
constexpr int kSchritt = 1 << 14;

// The widget hands its size hints to its native window only when it creates
// it, and then its minimum and maximum size alone; so both get them.
void Setzen(QWidget& fenster, QSize basis, QSize schritt) {
  fenster.setBaseSize(basis);
  fenster.setSizeIncrement(schritt);
  if (QWindow* nativ = fenster.windowHandle()) {
    nativ->setBaseSize(basis);
    nativ->setSizeIncrement(schritt);
  }
}

class Rahmen final : public QObject {
 public:
  Rahmen(QWidget& fenster, QSize groesse) : QObject(&fenster), fenster_(fenster), groesse_(groesse) {
    fenster_.installEventFilter(this);
    Anpassen();
  }

  void Anpassen() {
    const bool normal = !(fenster_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    Setzen(fenster_, groesse_, normal ? QSize(kSchritt, kSchritt) : QSize());
  }

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    // Shown: the native window exists now and is not mapped yet.
    const bool anlass = ereignis->type() == QEvent::WindowStateChange || ereignis->type() == QEvent::Show;
    if (objekt == &fenster_ && anlass) Anpassen();
    return false;
  }

 private:
  QWidget& fenster_;
  QSize groesse_;
};

// Only X11 window managers read the hints; other platforms warn about them.
bool AufX11() { return QGuiApplication::platformName() == u"xcb"; }

}  // namespace

void RahmenFestlegen(QWidget& fenster) {
  if (AufX11()) new Rahmen(fenster, fenster.size());
}

void RahmenFreigeben(QWidget& fenster) {
  if (AufX11()) Setzen(fenster, fenster.baseSize(), QSize());
}

}  // namespace lumora::app
