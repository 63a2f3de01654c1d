// SPDX-License-Identifier: GPL-3.0-or-later
// Does typing into f(X) stall the window? The real window (offscreen) shows
// the function view with f of a class of formulas, 50 subintervals; then
// keys go into the formula edit, the last character typed and taken back in
// turn, and a 1-ms timer pings the event loop meanwhile. The longest gap
// between two pings, less the millisecond, is the stall a user feels. Goal:
// at most 16 ms for every class, however costly the formula.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>

#include "app/funktionsansicht.h"
#include "app/tfinter.h"
#include "tests/gemeinsam/summe.h"

namespace {

using lumora::app::Funktionseinstellung;
using lumora::app::TFInter;
using lumora::probe::Summe;

struct Formelklasse {
  const char* name;
  QString formel;
};

const Formelklasse& Klasse(int i) {
  static const Formelklasse klassen[] = {
      {"einfach", QStringLiteral("SIN(X)+2")},
      {"EI-Summe", Summe(QStringLiteral("EI(X+30)"), 400)},
      {"EULERPHI-Summe", Summe(QStringLiteral("EULERPHI(9973+0*X)"), 39)},
      {"4096 Zeichen", Summe(QStringLiteral("SIN(X)"), 586).left(4096)},
      // As long, and read without a fault whether its last digit is there
      // or not (the one above ends in a bare "S", refused either way).
      {"4096 Zeichen gueltig", Summe(QStringLiteral("SIN(X)"), 584) + QStringLiteral("+X/123456")},
  };
  return klassen[i];
}

// Runs the event loop for `ms` milliseconds and gives the longest time it
// did not come round to a 1-ms timer.
double LaengsterStau(int ms) {
  QElapsedTimer uhr;
  uhr.start();
  qint64 letzter = 0;
  qint64 laengster = 0;
  QTimer ping;
  ping.setTimerType(Qt::PreciseTimer);
  ping.setInterval(1);
  QObject::connect(&ping, &QTimer::timeout, [&] {
    const qint64 jetzt = uhr.nsecsElapsed();
    laengster = std::max(laengster, jetzt - letzter);
    letzter = jetzt;
  });
  QEventLoop schleife;
  QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
  ping.start();
  schleife.exec();
  laengster = std::max(laengster, uhr.nsecsElapsed() - letzter);
  return std::max(0.0, static_cast<double>(laengster) / 1e6 - 1.0);
}

void Taste(QLineEdit* feld, Qt::Key taste, const QString& text) {
  QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, text);
  QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, text);
  QCoreApplication::sendEvent(feld, &druck);
  QCoreApplication::sendEvent(feld, &los);
}

void Tippen(benchmark::State& state) {
  const Formelklasse& klasse = Klasse(static_cast<int>(state.range(0)));
  state.SetLabel(klasse.name);
  auto fenster = std::make_unique<TFInter>();
  fenster->show();
  const QString ohneLetztes = klasse.formel.left(klasse.formel.size() - 1);
  const QString letztes = klasse.formel.right(1);
  fenster->Funktionsteil().Setzen(Funktionseinstellung{ohneLetztes, -2, 2, 50});
  LaengsterStau(300);
  fenster->E1->setFocus();
  fenster->E1->end(false);
  double laengster = 0;
  bool hin = true;
  for (auto _ : state) {
    // The key goes in while the loop runs, as a user's key does.
    QTimer::singleShot(5, fenster.get(), [&] {
      if (hin) Taste(fenster->E1, Qt::Key_unknown, letztes);
      else Taste(fenster->E1, Qt::Key_Backspace, QString());
    });
    const double stau = LaengsterStau(400);
    hin = !hin;
    laengster = std::max(laengster, stau);
    state.SetIterationTime(stau / 1000);
  }
  state.counters["laengster_Stau_ms"] = laengster;
}

BENCHMARK(Tippen)->DenseRange(0, 4)->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The window needs no screen to be measured.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication anwendung(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
