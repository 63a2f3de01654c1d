// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/hintergrund.h"

#include <chrono>
#include <utility>

namespace lumora::toolkit {

// The worker thread starts last, after every other member is set up, and runs Arbeiten until the
// destructor sets ende_.
Hintergrund::Hintergrund(QObject* eltern) : QObject(eltern), arbeiter_([this] { Arbeiten(); }) {}

Hintergrund::~Hintergrund() {
  {
    const std::lock_guard schloss(sperre_);
    ende_ = true;
    // Raising the running job's flag lets a long job stop early, so the join below does not wait
    // for it to finish.
    if (laufend_) laufend_->store(true);
    wartend_.reset();
  }
  signal_.notify_all();
  arbeiter_.join();
}

void Hintergrund::Starten(Arbeit arbeit) {
  {
    const std::lock_guard schloss(sperre_);
    if (laufend_) laufend_->store(true);
    // Each start takes a new number: if job 3 finishes after job 4 was started, 3 differs from
    // neuester_ and its result is dropped.
    wartend_ = Auftrag{++neuester_, std::move(arbeit), std::make_shared<std::atomic<bool>>(false)};
    // A step still waiting for delivery belongs to an older job.
    fertig_.reset();
  }
  signal_.notify_all();
}

void Hintergrund::Abbrechen() {
  const std::lock_guard schloss(sperre_);
  // With nothing pending, neuester_ stays as it is.
  if (!wartend_ && !laufend_ && !fertig_) return;
  if (laufend_) laufend_->store(true);
  wartend_.reset();
  fertig_.reset();
  ++neuester_;  // what still ends is overtaken
  signal_.notify_all();
}

void Hintergrund::Arbeiten() {
  std::unique_lock schloss(sperre_);
  while (true) {
    // ende_ is checked before the waiting job, so no job starts once destruction has begun.
    signal_.wait(schloss, [this] { return ende_ || wartend_.has_value(); });
    if (ende_) return;
    Auftrag auftrag = std::move(*wartend_);
    wartend_.reset();
    laufend_ = auftrag.abbruch;
    // The job runs unlocked so that Starten and Abbrechen can proceed meanwhile.
    schloss.unlock();
    Uebergabe uebergabe = auftrag.arbeit(*auftrag.abbruch);
    schloss.lock();
    laufend_.reset();
    // The destructor may have ended the worker while the job ran unlocked.
    // cppcheck-suppress knownConditionTrueFalse
    if (auftrag.nummer != neuester_ || ende_) {
      // Overtaken: dropped. One waiting in Abwarten learns that nothing runs now.
      signal_.notify_all();
      continue;
    }
    fertig_.emplace(auftrag.nummer, std::move(uebergabe));
    signal_.notify_all();
    // Queued, so the step runs on the object's own thread, not on the worker.
    QMetaObject::invokeMethod(this, &Hintergrund::Ausliefern, Qt::QueuedConnection);
  }
}

void Hintergrund::Ausliefern() {
  Uebergabe uebergabe;
  {
    const std::lock_guard schloss(sperre_);
    // Abwarten may already have delivered the step, so a later queued call finds nothing here and
    // returns.
    if (!fertig_ || fertig_->first != neuester_) return;
    uebergabe = std::move(fertig_->second);
    fertig_.reset();
  }
  // The step runs outside the lock, so it may call Starten again.
  if (uebergabe) uebergabe();
}

bool Hintergrund::Abwarten(int millisekunden) {
  {
    std::unique_lock schloss(sperre_);
    const bool bereit = signal_.wait_for(schloss, std::chrono::milliseconds(millisekunden),
                                         [this] { return fertig_.has_value() || (!wartend_ && !laufend_); });
    if (!bereit) return false;
  }
  Ausliefern();
  // The step may have started a new job, so this is asked anew.
  return !Beschaeftigt();
}

bool Hintergrund::Beschaeftigt() const {
  const std::lock_guard schloss(sperre_);
  return wartend_.has_value() || laufend_ != nullptr || fertig_.has_value();
}

}  // namespace lumora::toolkit
