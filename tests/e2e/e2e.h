// SPDX-License-Identifier: GPL-3.0-or-later
// End-to-end support: start the real lumora-fassregel in the X display that
// the test run provides, find its window, take screenshots into a QImage and
// drive it with xdotool. Coordinates are pixels of the window's client area.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace lumora::e2e {

// The window's caption.
inline const QString kFenstertitel = QStringLiteral("Lumora: Keplersche Fassregel");

// The window at its defined size: the client area, and the plot panel
// (826 x 661) under the 27-pixel title bar, left of the control column.
inline constexpr QSize kFenstergroesse(1001, 690);
inline constexpr int kPlotOben = 27;
inline constexpr int kPlotBreite = 826;
inline constexpr int kPlotHoehe = 661;
// The y axis stands on screen column 381 (S(200) = 331 plus Versatz 50), the
// x axis on plot row 531.
inline constexpr int kVersatz = 50;
// Screen positions in the plot at the start: A, B, M and D, E, F, G.
inline constexpr QPoint kA(199, 231), kB(562, 165), kM(381, 347);
inline constexpr QPoint kD(199, 380), kE(562, 314), kF(199, 531), kG(562, 531);

inline constexpr QRgb kSchwarz = qRgb(0, 0, 0);
inline constexpr QRgb kWeiss = qRgb(255, 255, 255);
inline constexpr QRgb kGrau = qRgb(0xF0, 0xF0, 0xF0);
inline constexpr QRgb kRot = qRgb(255, 0, 0);
inline constexpr QRgb kGelb = qRgb(255, 255, 0);
inline constexpr QRgb kBlau = qRgb(0, 0, 255);

// An axis as a person sees it: at each place along it, `dicke` dark pixels
// across the line with white plot on both sides. A black or half-painted
// frame has dark pixels there too, but never the white beside them.
bool AchseMitWeissDaneben(const QImage& bild, bool waagerecht, int stelle, int dicke,
                          std::initializer_list<int> orte);

// Both axes of the plot with white beside them where no view's picture
// crosses them (right of the y axis beyond x = 4,7; the y axis well above
// the x axis and away from its ticks), at `faktor`. A frame that is black
// or still the old picture somewhere fails it.
bool AchsenGezeigt(const QImage& bild, int faktor = 1);

// The window painted as a whole at `faktor` device pixels per logical pixel:
// both axes with white beside them (at places where neither the start
// picture's construction nor a tick crosses them), the grey title bar and
// column, the plot's bottom corners white.
bool FensterGezeigt(const QImage& bild, int faktor = 1);

// Is there an X display to run in?
bool AnzeigeVorhanden();

// Runs a command to its end; its standard output, or nothing when it failed.
std::optional<QByteArray> Befehl(const QString& programm, const QStringList& argumente,
                                 int wartezeitMs = 10000);

// The real program, ended when this object goes.
class Programm {
 public:
  explicit Programm(QString pfad = QStringLiteral(LUMORA_FASSREGEL_PROGRAMM));
  ~Programm();
  Programm(const Programm&) = delete;
  Programm& operator=(const Programm&) = delete;

  // An environment variable for the next start; an empty value unsets it.
  void SetzeUmgebung(const QString& name, const QString& wert);
  bool Starten();
  // Ends the program (terminate, then kill after three seconds).
  void Beenden();
  bool Laeuft() const;
  qint64 Pid() const;
  // The window id of this process's main window (by caption), once mapped;
  // nothing when the program ends first or the time is up.
  std::optional<QString> Fenster(int wartezeitMs = 15000, const QString& titel = kFenstertitel);
  // What the program wrote to stderr so far.
  QByteArray Fehlerausgabe();

 private:
  QString pfad_;
  QProcess prozess_;
  // The program's settings (the window's size it remembers) of this run
  // alone, not the user's.
  QTemporaryDir einstellungen_;
  QList<std::pair<QString, QString>> umgebung_;
};

// Screenshot of a window's client area.
QImage Bildschirmfoto(const QString& fenster);
// Screenshots until the condition holds (the window has painted), or the last
// one after the time is up.
QImage BildWenn(const QString& fenster, const std::function<bool(const QImage&)>& bereit,
                int wartezeitMs = 10000);

// Client size as the X server sees it.
std::optional<QSize> Fenstergroesse(const QString& fenster);

// Mouse and keyboard through xdotool as real input (XTEST); positions are
// relative to the window, keys go to it after it took the focus.
bool Bewegen(const QString& fenster, int x, int y);
bool Druecken(const QString& fenster, int x, int y, int knopf = 1);
bool Loslassen(const QString& fenster, int knopf = 1);
bool Klicken(const QString& fenster, int x, int y, int knopf = 1);
// Press at `von`, move in steps to `nach`, release there.
bool Ziehen(const QString& fenster, QPoint von, QPoint nach, int schritte = 8);
bool Taste(const QString& fenster, const QString& taste);
bool Tippen(const QString& fenster, const QString& text);

// Waits for the event loop of the program to handle what was sent.
void Pause(int millisekunden);

// Starts the program once and waits for its window: the window id, or nothing
// with the reason in `grund`. A start that fails is not tried again, so a
// program that fails to start now and then fails its tests.
std::optional<QString> Hochfahren(Programm& programm, std::string& grund, int wartezeitMs = 15000);

// Fixture base: the real program in the test's display with its window found
// and a first screenshot at the defined size for which `bereit` holds. Skips
// the test when there is no display.
class LaufendesFenster : public ::testing::Test {
 protected:
  void Starten(const std::function<bool(const QImage&)>& bereit);

  Programm programm;
  QString fenster;
  QImage bild;
};

}  // namespace lumora::e2e
