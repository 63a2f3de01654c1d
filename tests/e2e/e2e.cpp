// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2e.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QThread>
#include <string>

namespace lumora::e2e {

// A DISPLAY variable that is set but empty counts as no display, the same as an unset one.
bool AnzeigeVorhanden() { return !qEnvironmentVariableIsEmpty("DISPLAY"); }

// The one wartezeitMs bounds the start and then, separately, the run, so a hung command can hold
// the caller for about twice that plus one second. A crash or a nonzero exit code yields nothing,
// and any output the command wrote is dropped.
std::optional<QByteArray> Befehl(const QString& programm, const QStringList& argumente, int wartezeitMs) {
  QProcess p;
  p.start(programm, argumente);
  if (!p.waitForStarted(wartezeitMs)) return std::nullopt;
  // On timeout the child is killed and reaped for up to a second, so the QProcess is not destroyed
  // while its process still runs.
  if (!p.waitForFinished(wartezeitMs)) {
    p.kill();
    p.waitForFinished(1000);
    return std::nullopt;
  }
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return std::nullopt;
  return p.readAllStandardOutput();
}

bool AchseMitWeissDaneben(const QImage& bild, bool waagerecht, int stelle, int dicke,
                          std::initializer_list<int> orte) {
  // Outside the image this returns QRgb{0}, which has alpha 0. It therefore equals neither kWeiss
  // nor kSchwarz (both opaque), so a place off the image fails the check.
  const auto pixel = [&](int entlang, int quer) {
    const QPoint p = waagerecht ? QPoint(entlang, quer) : QPoint(quer, entlang);
    return bild.rect().contains(p) ? bild.pixel(p) : QRgb{0};
  };
  // Example: waagerecht, stelle 558 (27 + 531), dicke 1. At each x in orte, row 557 and row 559
  // must be white and row 558 black. An empty orte list passes.
  for (int ort : orte) {
    if (pixel(ort, stelle - 1) != kWeiss || pixel(ort, stelle + dicke) != kWeiss) return false;
    for (int d = 0; d < dicke; ++d)
      if (pixel(ort, stelle + d) != kSchwarz) return false;
  }
  return true;
}

bool AchsenGezeigt(const QImage& bild, int f) {
  // Every logical coordinate is scaled by f. At f = 2 the x axis is checked on row 1116, two
  // device pixels thick, at columns 1240, 1400 and 1520.
  const auto mal = [f](int v) { return f * v; };
  return AchseMitWeissDaneben(bild, true, mal(kPlotOben + 531), f, {mal(620), mal(700), mal(760)}) &&
         AchseMitWeissDaneben(bild, false, mal(kVersatz + 331), f,
                              {mal(kPlotOben + 110), mal(kPlotOben + 250), mal(kPlotOben + 450)});
}

bool FensterGezeigt(const QImage& bild, int f) {
  // The size is checked first, so the fixed pixel() reads below stay inside the image.
  if (bild.size() != kFenstergroesse * f) return false;
  const auto mal = [f](int v) { return f * v; };
  // Left of A the start picture leaves the x axis free too, and below it
  // the y axis.
  return AchsenGezeigt(bild, f) &&
         AchseMitWeissDaneben(bild, true, mal(kPlotOben + 531), f, {mal(20), mal(60), mal(150)}) &&
         AchseMitWeissDaneben(bild, false, mal(kVersatz + 331), f, {mal(kPlotOben + 600)}) &&
         bild.pixel(mal(10), mal(10)) == kGrau &&
         bild.pixel(mal(kPlotBreite + 4), mal(kPlotOben + 3)) == kGrau &&
         bild.pixel(mal(2), mal(kPlotOben + kPlotHoehe) - 2) == kWeiss &&
         bild.pixel(mal(kPlotBreite) - 2, mal(kPlotOben + kPlotHoehe) - 2) == kWeiss;
}

// This blocks the calling thread, so no Qt events of the test process are handled while it waits.
void Pause(int millisekunden) { QThread::msleep(static_cast<unsigned long>(millisekunden)); }

Programm::Programm(QString pfad) : pfad_(std::move(pfad)) {}

// Ends the process so that no test leaves a running program behind.
Programm::~Programm() { Beenden(); }

void Programm::Beenden() {
  // Returning early here makes repeated calls, including the one in the destructor, do nothing
  // once the process has ended.
  if (prozess_.state() == QProcess::NotRunning) return;
  prozess_.terminate();
  // terminate gives the program a chance to close normally; kill follows only if it is still
  // running after three seconds.
  if (!prozess_.waitForFinished(3000)) {
    prozess_.kill();
    prozess_.waitForFinished(3000);
  }
}

bool Programm::Starten() {
  prozess_.setProgram(pfad_);
  // The test display has no session bus; without this, libdbus forks an
  // autolaunched bus for the program, which now and then held up its start.
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  // A bus address the test environment already has is kept.
  if (!umgebung.contains(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")))
    umgebung.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
  // If the temporary directory could not be made, the inherited XDG_CONFIG_HOME stays as it is.
  if (einstellungen_.isValid()) umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), einstellungen_.path());
  // Entries are applied last and in order, so they override the two settings above. A later entry
  // for the same name wins, and an empty value removes the variable.
  for (const auto& [name, wert] : umgebung_) {
    if (wert.isEmpty()) {
      umgebung.remove(name);
    } else {
      umgebung.insert(name, wert);
    }
  }
  prozess_.setProcessEnvironment(umgebung);
  prozess_.start();
  return prozess_.waitForStarted(10000);
}

// Entries are only appended, never cleared, so they apply to every later start.
void Programm::SetzeUmgebung(const QString& name, const QString& wert) { umgebung_.append({name, wert}); }

bool Programm::Laeuft() const { return prozess_.state() == QProcess::Running; }

// Qt returns 0 when no process is running.
qint64 Programm::Pid() const { return prozess_.processId(); }

// Reading consumes the buffered data, so a second call returns only what was written since.
QByteArray Programm::Fehlerausgabe() { return prozess_.readAllStandardError(); }

std::optional<QString> Programm::Fenster(int wartezeitMs, const QString& titel) {
  // One X connection that waits: xdotool's --sync searches again and again
  // over the connection it opened once. A poller that opens a connection
  // every few milliseconds made the X server now and then refuse the program
  // its own. Only the window of our process: several test programs may run.
  QProcess suche;
  suche.start(QStringLiteral("xdotool"),
              {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
               QStringLiteral("--pid"), QString::number(Pid()), QStringLiteral("--name"),
               QLatin1Char('^') + titel + QLatin1Char('$')});
  if (!suche.waitForStarted(5000)) return std::nullopt;
  QElapsedTimer uhr;
  uhr.start();
  // Waiting in 50 ms steps lets the loop check the deadline and whether the program still runs;
  // xdotool's --sync search would otherwise wait without end.
  while (!suche.waitForFinished(50)) {
    // Lets QProcess notice that the program ended.
    QCoreApplication::processEvents();
    if (!Laeuft() || uhr.elapsed() >= wartezeitMs) {
      suche.kill();
      suche.waitForFinished(1000);
      return std::nullopt;
    }
  }
  if (suche.exitStatus() != QProcess::NormalExit || suche.exitCode() != 0) return std::nullopt;
  // If several windows match, only the first id printed is used.
  const QString id =
      QString::fromLatin1(suche.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).value(0);
  if (id.trimmed().isEmpty()) return std::nullopt;
  return id.trimmed();
}

QImage Bildschirmfoto(const QString& fenster) {
  // A failed capture leaves bild null, and the conversion of a null image stays null. RGB32 makes
  // pixel() opaque, so it compares equal to the qRgb constants.
  const auto png = Befehl(QStringLiteral("import"), {QStringLiteral("-silent"), QStringLiteral("-window"),
                                                     fenster, QStringLiteral("png:-")});
  QImage bild;
  if (png) bild.loadFromData(*png, "PNG");
  return bild.convertToFormat(QImage::Format_RGB32);
}

QImage BildWenn(const QString& fenster, const std::function<bool(const QImage&)>& bereit, int wartezeitMs) {
  QElapsedTimer uhr;
  uhr.start();
  QImage bild;
  // At least one screenshot is taken even with a zero wait. The last one may be null or not ready,
  // so callers check it again.
  do {
    bild = Bildschirmfoto(fenster);
    if (!bild.isNull() && bereit(bild)) return bild;
    Pause(150);
  } while (uhr.elapsed() < wartezeitMs);
  return bild;
}

std::optional<QSize> Fenstergroesse(const QString& fenster) {
  const auto ausgabe = Befehl(QStringLiteral("xdotool"),
                              {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), fenster});
  if (!ausgabe) return std::nullopt;
  int breite = -1, hoehe = -1;
  // Each WIDTH= or HEIGHT= line of the shell-style output overwrites the value. If either is
  // missing, the -1 start value gives nothing.
  for (const QString& zeile : QString::fromLatin1(*ausgabe).split(u'\n')) {
    if (zeile.startsWith(QStringLiteral("WIDTH="))) breite = zeile.mid(6).toInt();
    if (zeile.startsWith(QStringLiteral("HEIGHT="))) hoehe = zeile.mid(7).toInt();
  }
  if (breite < 0 || hoehe < 0) return std::nullopt;
  return QSize(breite, hoehe);
}

namespace {
bool Xdotool(const QStringList& argumente) {
  // Only success counts; xdotool's output is thrown away.
  return Befehl(QStringLiteral("xdotool"), argumente).has_value();
}

// Buttons and keys go through the XTEST extension as real input: xdotool's
// "--window" would send synthetic events, which Qt does not take as input.
bool Fokus(const QString& fenster) {
  return Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), fenster});
}
}  // namespace

bool Bewegen(const QString& fenster, int x, int y) {
  // With --window the position is relative to that window's origin rather than the screen.
  return Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), fenster, QString::number(x),
                  QString::number(y)});
}

bool Druecken(const QString& fenster, int x, int y, int knopf) {
  return Bewegen(fenster, x, y) && Xdotool({QStringLiteral("mousedown"), QString::number(knopf)});
}

// The button is released wherever the pointer currently is, so the window argument is not needed.
bool Loslassen(const QString& /*fenster*/, int knopf) {
  return Xdotool({QStringLiteral("mouseup"), QString::number(knopf)});
}

bool Klicken(const QString& fenster, int x, int y, int knopf) {
  return Bewegen(fenster, x, y) && Xdotool({QStringLiteral("click"), QString::number(knopf)});
}

bool Ziehen(const QString& fenster, QPoint von, QPoint nach, int schritte) {
  if (!Druecken(fenster, von.x(), von.y())) return false;
  // Fewer than one step is clamped to one, a single jump. The last step, i == schritte, lands
  // exactly on nach.
  schritte = std::max(schritte, 1);
  for (int i = 1; i <= schritte; ++i) {
    const QPoint p = von + (nach - von) * i / schritte;
    if (!Bewegen(fenster, p.x(), p.y())) return false;
    // The pause between moves lets the program see separate motion events instead of one jump.
    Pause(20);
  }
  return Loslassen(fenster);
}

bool Taste(const QString& fenster, const QString& taste) {
  // The focus is taken with --sync before sending, because XTEST keys go to whichever window holds
  // the focus.
  return Fokus(fenster) && Xdotool({QStringLiteral("key"), taste});
}

bool Tippen(const QString& fenster, const QString& text) {
  return Fokus(fenster) && Xdotool({QStringLiteral("type"), text});
}

std::optional<QString> Hochfahren(Programm& programm, std::string& grund, int wartezeitMs) {
  if (!programm.Starten()) {
    grund = "the program did not start";
    return std::nullopt;
  }
  // One start only: a start without a window is a fault of the program.
  auto id = programm.Fenster(wartezeitMs);
  if (!id) {
    // grund is written only on failure, with the program's stderr appended for the test log.
    grund = programm.Laeuft() ? "no window within " + std::to_string(wartezeitMs) + " ms"
                              : "the program ended without a window";
    grund += "; stderr: " + programm.Fehlerausgabe().toStdString();
  }
  return id;
}

void LaufendesFenster::Starten(const std::function<bool(const QImage&)>& bereit) {
  // A failed ASSERT or GTEST_FAIL returns from this method only. Derived SetUp code must check
  // HasFatalFailure before using fenster or bild.
  if (!AnzeigeVorhanden()) GTEST_FAIL() << "no X display (DISPLAY is unset): run under scripts/xvfb.sh";
  std::string grund;
  const auto id = Hochfahren(programm, grund);
  ASSERT_TRUE(id.has_value()) << grund;
  fenster = *id;
  // bereit is combined with FensterGezeigt at factor 1, so the window must also be at its defined
  // size.
  bild = BildWenn(fenster, [&bereit](const QImage& b) { return FensterGezeigt(b) && bereit(b); });
  ASSERT_FALSE(bild.isNull());
}

}  // namespace lumora::e2e
