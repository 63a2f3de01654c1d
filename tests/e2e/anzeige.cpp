// SPDX-License-Identifier: GPL-3.0-or-later
#include "anzeige.h"

#include <QElapsedTimer>

#include "e2e.h"

namespace lumora::e2e {

namespace {

// One budget for both waits: the timer started for Xvfb keeps running through the wait for
// Openbox, so the two together get at most 15 s.
constexpr int kWartezeitMs = 15000;

// A window manager following EWMH sets this root property; xprop prints "window id" only once it
// exists, and a failed command counts as not ready.
bool FenstermanagerDa() {
  const auto ausgabe =
      Befehl(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
  return ausgabe && ausgabe->contains("window id");
}

}  // namespace

// The old DISPLAY and whether it was set at all are read before it is overwritten, so the
// destructor can restore or unset it.
EigeneAnzeige::EigeneAnzeige(QSize bildschirm, bool fenstermanager)
    : hatteAnzeige_(qEnvironmentVariableIsSet("DISPLAY")), vorherigeAnzeige_(qgetenv("DISPLAY")) {
  // Xvfb picks a free display itself and names it on the descriptor given,
  // here its standard output, once it takes clients.
  const QString groesse = QStringLiteral("%1x%2x24").arg(bildschirm.width()).arg(bildschirm.height());
  xvfb_.setProcessChannelMode(QProcess::SeparateChannels);
  xvfb_.start(QStringLiteral("Xvfb"),
              {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
               QStringLiteral("0"), groesse, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
  QElapsedTimer uhr;
  uhr.start();
  QByteArray nummer;
  // The display number is complete only with its newline; polling in 200 ms steps also stops early
  // if Xvfb exits.
  while (!nummer.contains('\n') && uhr.elapsed() < kWartezeitMs && xvfb_.state() != QProcess::NotRunning) {
    xvfb_.waitForReadyRead(200);
    nummer += xvfb_.readAllStandardOutput();
  }
  if (!nummer.contains('\n')) {
    fehler_ = QStringLiteral("Xvfb did not start: ") + QString::fromLocal8Bit(xvfb_.readAllStandardError());
    return;
  }
  // For example, "99\n" from Xvfb becomes DISPLAY ":99".
  qputenv("DISPLAY", ':' + nummer.trimmed());
  if (!fenstermanager) return;
  fenstermanager_.setProgram(QStringLiteral("openbox"));
  fenstermanager_.setArguments({QStringLiteral("--sm-disable")});
  fenstermanager_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  fenstermanager_.start();
  while (!FenstermanagerDa()) {
    if (uhr.elapsed() > kWartezeitMs || fenstermanager_.state() == QProcess::NotRunning) {
      fehler_ = QStringLiteral("Openbox did not start");
      return;
    }
    Pause(100);
  }
}

// Openbox is a client of Xvfb, so it is stopped first.
EigeneAnzeige::~EigeneAnzeige() {
  Beenden(fenstermanager_);
  Beenden(xvfb_);
  if (hatteAnzeige_) {
    qputenv("DISPLAY", vorherigeAnzeige_);
  } else {
    qunsetenv("DISPLAY");
  }
}

// Terminate first and kill only after 3 s without exit, so one call may take up to 6 s.
void EigeneAnzeige::Beenden(QProcess& prozess) {
  if (prozess.state() == QProcess::NotRunning) return;
  prozess.terminate();
  if (!prozess.waitForFinished(3000)) {
    prozess.kill();
    prozess.waitForFinished(3000);
  }
}

// Only the pointer is kept, so the name must outlive the object.
Umgebungswert::Umgebungswert(const char* name, const QByteArray& wert)
    : name_(name), hatteWert_(qEnvironmentVariableIsSet(name)), vorher_(qgetenv(name)) {
  qputenv(name, wert);
}

Umgebungswert::~Umgebungswert() {
  if (hatteWert_) {
    qputenv(name_, vorher_);
  } else {
    qunsetenv(name_);
  }
}

}  // namespace lumora::e2e
