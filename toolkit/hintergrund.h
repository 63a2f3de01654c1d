// SPDX-License-Identifier: GPL-3.0-or-later
// Work that must not hold up the window: one worker thread that runs the
// newest job only. A job started while another runs asks that one to stop
// (through its flag) and replaces any job still waiting, so a run of edits
// computes at most the one in hand and the last. A finished job hands back a
// step that runs on the owner's thread, and only while the job is still the
// newest: a result that was overtaken is dropped, never shown.
#pragma once

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace lumora::toolkit {

class Hintergrund : public QObject {
  Q_OBJECT

 public:
  // What a job hands back: runs on the owner's thread.
  using Uebergabe = std::function<void()>;
  // The job: runs on the worker; `abgebrochen` turns true once a newer job
  // was started, so a long one may stop early (its result is dropped anyway).
  using Arbeit = std::function<Uebergabe(const std::atomic<bool>& abgebrochen)>;

  explicit Hintergrund(QObject* eltern = nullptr);
  ~Hintergrund() override;
  Hintergrund(const Hintergrund&) = delete;
  Hintergrund& operator=(const Hintergrund&) = delete;

  void Starten(Arbeit arbeit);
  // Calls off the job in hand and drops a waiting one and a step not yet run:
  // what they were for is already shown.
  void Abbrechen();

  // Waits up to `millisekunden` for the newest job and, if it finished, runs
  // its step now. True when nothing is left to wait for.
  bool Abwarten(int millisekunden);

  // A job waits, runs or has a step not yet run.
  bool Beschaeftigt() const;

 private:
  struct Auftrag {
    std::uint64_t nummer;
    Arbeit arbeit;
    std::shared_ptr<std::atomic<bool>> abbruch;
  };

  void Arbeiten();
  // Runs the newest job's step, if it is there.
  void Ausliefern();

  mutable std::mutex sperre_;
  std::condition_variable signal_;
  std::uint64_t neuester_ = 0;  // number of the last job started
  std::optional<Auftrag> wartend_;
  std::shared_ptr<std::atomic<bool>> laufend_;  // the running job's flag
  std::optional<std::pair<std::uint64_t, Uebergabe>> fertig_;
  bool ende_ = false;
  std::thread arbeiter_;
};

}  // namespace lumora::toolkit
