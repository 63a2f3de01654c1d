// SPDX-License-Identifier: GPL-3.0-or-later
// A millisecond timer whose interval 0 means stopped (a QTimer with interval
// 0 would fire at every pass of the event loop instead).
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace lumora::toolkit {

class Timer : public QObject {
  Q_OBJECT

 public:
  explicit Timer(QObject* eltern = nullptr);

  // A new positive interval (re)starts the ticks with it; 0 or less stops
  // them; setting the interval it already has changes nothing.
  void SetzeIntervall(int millisekunden);
  int Intervall() const { return intervall_; }
  bool Laeuft() const { return zeitgeber_.isActive(); }

  std::function<void()> BeimTick;

 private:
  QTimer zeitgeber_;
  int intervall_ = 0;
};

}  // namespace lumora::toolkit
