// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/timer.h"

namespace lumora::toolkit {

Timer::Timer(QObject* eltern) : QObject(eltern) {
  // A precise timer keeps the ticks close to the millisecond interval.
  zeitgeber_.setTimerType(Qt::PreciseTimer);
  connect(&zeitgeber_, &QTimer::timeout, this, [this] {
    // Without a handler set, ticks do nothing.
    if (BeimTick) BeimTick();
  });
}

void Timer::SetzeIntervall(int millisekunden) {
  if (millisekunden < 0) millisekunden = 0;
  // An unchanged interval returns here, since start() would restart a running countdown.
  if (millisekunden == intervall_) return;
  intervall_ = millisekunden;
  if (intervall_ == 0) {
    zeitgeber_.stop();
  } else {
    zeitgeber_.start(intervall_);
  }
}

}  // namespace lumora::toolkit
