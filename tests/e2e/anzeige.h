// SPDX-License-Identifier: GPL-3.0-or-later
// A private X display for end-to-end tests that need a screen of their own:
// a size other than the shared one, a window manager (full screen and
// maximise need one), or both. While it lives it is the display of this
// process and of everything the process starts (the program, xdotool,
// import); afterwards the shared display is back.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QSize>
#include <QString>

namespace lumora::e2e {

class EigeneAnzeige {
 public:
  // Xvfb with one screen of that size in 24-bit colour; with `fenstermanager`
  // Openbox in it, ready once it has announced itself on the root window.
  EigeneAnzeige(QSize bildschirm, bool fenstermanager);
  ~EigeneAnzeige();
  EigeneAnzeige(const EigeneAnzeige&) = delete;
  EigeneAnzeige& operator=(const EigeneAnzeige&) = delete;

  // Empty when the display is ready, else what went wrong.
  const QString& Fehler() const { return fehler_; }

 private:
  void Beenden(QProcess& prozess);

  QProcess xvfb_;
  QProcess fenstermanager_;
  bool hatteAnzeige_ = false;
  QByteArray vorherigeAnzeige_;
  QString fehler_;
};

// An environment variable set for the programs this process starts, while the
// object lives.
class Umgebungswert {
 public:
  Umgebungswert(const char* name, const QByteArray& wert);
  ~Umgebungswert();
  Umgebungswert(const Umgebungswert&) = delete;
  Umgebungswert& operator=(const Umgebungswert&) = delete;

 private:
  const char* name_;
  bool hatteWert_;
  QByteArray vorher_;
};

}  // namespace lumora::e2e
