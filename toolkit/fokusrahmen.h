// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the keyboard focus of a widget that draws none itself (a spin edit
// whose field takes no typing, a borderless read-only memo): the style's focus
// rectangle over the widget's edge, drawn as the style draws it for check
// boxes and radio buttons, while the widget or one of its parts has the
// focus. It lies over the widget as a child of it and lets the mouse through;
// being a QFocusFrame, it is no control of its own for screen readers.
#pragma once

#include <QFocusFrame>

namespace lumora::toolkit {

class Fokusrahmen : public QFocusFrame {
  Q_OBJECT

 public:
  // Lives as long as `ziel`, as its child.
  explicit Fokusrahmen(QWidget* ziel);

  // True while the widget shows its focus frame.
  bool Sichtbar() const;

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  QWidget* ziel_;
};

}  // namespace lumora::toolkit
