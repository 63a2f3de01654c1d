// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/hintergrund.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

using lumora::toolkit::Hintergrund;

namespace {

// A job that waits until it is let go or stopped.
struct Schranke {
  // Written by the test on the main thread and read by the job on its worker thread, so it has to
  // be atomic.
  std::atomic<bool> offen{false};
  // Polls once a millisecond, so the job ends either when the test opens the barrier or when
  // Hintergrund sets the stop flag it hands to the job.
  void Warten(const std::atomic<bool>& abgebrochen) const {
    while (!offen.load() && !abgebrochen.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
};

// The job runs on a thread of its own. The step it returns comes back to the thread that owns the
// Hintergrund, and once that step has run the object is no longer busy.
TEST(Hintergrund, TheStepRunsOnTheOwnersThreadAfterTheJob) {
  Hintergrund hintergrund;
  std::thread::id arbeitsfaden;
  QThread* schrittfaden = nullptr;
  hintergrund.Starten([&](const std::atomic<bool>&) {
    arbeitsfaden = std::this_thread::get_id();
    return [&] { schrittfaden = QThread::currentThread(); };
  });
  // qWaitFor turns the event loop, which is how the step gets delivered; the 5000 ms limit makes a
  // hang fail rather than block.
  ASSERT_TRUE(QTest::qWaitFor([&] { return schrittfaden != nullptr; }, 5000));
  EXPECT_EQ(schrittfaden, QThread::currentThread());
  EXPECT_NE(arbeitsfaden, std::this_thread::get_id());
  EXPECT_FALSE(hintergrund.Beschaeftigt());
}

TEST(Hintergrund, OnlyTheNewestJobsStepRunsAndTheRunningOneIsAskedToStop) {
  Hintergrund hintergrund;
  Schranke schranke;
  std::atomic<bool> ersterAbgebrochen{false};
  std::atomic<int> gelaufen{0};
  std::vector<int> schritte;
  std::atomic<bool> ersterLaeuft{false};
  hintergrund.Starten([&](const std::atomic<bool>& abgebrochen) {
    ersterLaeuft = true;
    schranke.Warten(abgebrochen);
    ersterAbgebrochen = abgebrochen.load();
    ++gelaufen;
    return [&] { schritte.push_back(1); };
  });
  // The later Starten calls must meet a job that is already running, not one that is still queued,
  // or nothing would be asked to stop.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ersterLaeuft.load(); }, 5000));
  // The second never runs: the third replaces it while it waits.
  hintergrund.Starten([&](const std::atomic<bool>&) {
    ++gelaufen;
    return [&] { schritte.push_back(2); };
  });
  hintergrund.Starten([&](const std::atomic<bool>&) {
    ++gelaufen;
    return [&] { schritte.push_back(3); };
  });
  ASSERT_TRUE(hintergrund.Abwarten(5000));
  EXPECT_TRUE(ersterAbgebrochen.load());
  // Two jobs ran: the first, which was stopped, and the third. The second was replaced before it
  // ever started.
  EXPECT_EQ(gelaufen.load(), 2);
  // Steps delivered through the event loop get their chance here. The first job returned normally,
  // yet its step must still be dropped.
  QCoreApplication::processEvents();
  EXPECT_EQ(schritte, std::vector<int>{3});
}

TEST(Hintergrund, WaitingRunsAQuickJobsStepAtOnceAndASlowOneLater) {
  Hintergrund hintergrund;
  bool schnell = false;
  hintergrund.Starten([&](const std::atomic<bool>&) { return [&] { schnell = true; }; });
  EXPECT_TRUE(hintergrund.Abwarten(5000));
  // A job that finishes within Abwarten has its step run inside that call.
  EXPECT_TRUE(schnell);  // without a pass of the event loop

  Schranke schranke;
  bool langsam = false;
  hintergrund.Starten([&](const std::atomic<bool>& abgebrochen) {
    schranke.Warten(abgebrochen);
    return [&] { langsam = true; };
  });
  // The barrier is closed, so 20 ms runs out: Abwarten returns false and leaves the job running.
  EXPECT_FALSE(hintergrund.Abwarten(20));
  EXPECT_FALSE(langsam);
  EXPECT_TRUE(hintergrund.Beschaeftigt());
  schranke.offen = true;
  // Once released, the job's step arrives later through the event loop that qWaitFor turns.
  ASSERT_TRUE(QTest::qWaitFor([&] { return langsam; }, 5000));
}

// Called off: the running job is asked to stop, the waiting one never runs,
// and neither step runs; the next job runs as usual.
TEST(Hintergrund, CallingOffDropsTheRunningAndTheWaitingJob) {
  Hintergrund hintergrund;
  Schranke schranke;
  std::atomic<bool> laeuft{false};
  std::atomic<bool> ersterAbgebrochen{false};
  std::atomic<int> gelaufen{0};
  std::vector<int> schritte;
  hintergrund.Starten([&](const std::atomic<bool>& abgebrochen) {
    laeuft = true;
    schranke.Warten(abgebrochen);
    ersterAbgebrochen = abgebrochen.load();
    ++gelaufen;
    return [&] { schritte.push_back(1); };
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return laeuft.load(); }, 5000));
  hintergrund.Starten([&](const std::atomic<bool>&) {
    ++gelaufen;
    return [&] { schritte.push_back(2); };
  });
  // Abbrechen sets the running job's stop flag and discards the waiting job.
  hintergrund.Abbrechen();
  ASSERT_TRUE(hintergrund.Abwarten(5000));
  QCoreApplication::processEvents();
  EXPECT_TRUE(ersterAbgebrochen.load());
  // Only the first job ran; the second was discarded before it started.
  EXPECT_EQ(gelaufen.load(), 1);
  EXPECT_TRUE(schritte.empty());
  EXPECT_FALSE(hintergrund.Beschaeftigt());

  // A call off with nothing pending must not disturb the next Starten.
  hintergrund.Abbrechen();  // with nothing to call off
  hintergrund.Starten([&](const std::atomic<bool>&) { return [&] { schritte.push_back(3); }; });
  ASSERT_TRUE(hintergrund.Abwarten(5000));
  EXPECT_EQ(schritte, std::vector<int>{3});
}

// Waiting for a job that was called off ends when the job stops, not at the
// end of the time allowed (a day here: a test that hangs fails).
TEST(Hintergrund, WaitingEndsWhenACalledOffJobStops) {
  Hintergrund hintergrund;
  Schranke schranke;
  std::atomic<bool> laeuft{false};
  // The return type is spelled out because a bare {} cannot be deduced; the job hands back an
  // empty Uebergabe.
  hintergrund.Starten([&](const std::atomic<bool>& abgebrochen) -> Hintergrund::Uebergabe {
    laeuft = true;
    schranke.Warten(abgebrochen);
    return {};
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return laeuft.load(); }, 5000));
  hintergrund.Abbrechen();
  // With a limit of a day, this passes in time only if Abwarten ends as soon as the stopped job
  // returns.
  EXPECT_TRUE(hintergrund.Abwarten(24 * 3600 * 1000));
  EXPECT_FALSE(hintergrund.Beschaeftigt());
}

TEST(Hintergrund, EndingWhileAJobRunsStopsItAndRunsNoStep) {
  Schranke schranke;
  // Copied by value into the job and into its step, so the flag lives as long as any copy of the
  // step.
  auto schritt = std::make_shared<std::atomic<bool>>(false);
  std::atomic<bool> laeuft{false};
  {
    // The block ends while the job still waits at the barrier. Destroying the Hintergrund must
    // stop the job through its flag, or the scope never ends.
    Hintergrund hintergrund;
    hintergrund.Starten([&, schritt](const std::atomic<bool>& abgebrochen) {
      laeuft = true;
      schranke.Warten(abgebrochen);
      return [schritt] { schritt->store(true); };
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return laeuft.load(); }, 5000));
  }
  // Any step that had been posted would run here; it must not.
  QCoreApplication::processEvents();
  EXPECT_FALSE(schritt->load());
}

}  // namespace
