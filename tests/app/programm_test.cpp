// SPDX-License-Identifier: GPL-3.0-or-later
// The real lumora-fassregel from its command line, without a display: the
// export of the picture, its faults with their one line and exit status 2,
// and a file given to open.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "app/befehle.h"
#include "app/tfinter.h"
#include "datei/konstruktion.h"
#include "model/model.h"
#include "tests/gemeinsam/unprivilegiert.h"

#ifndef LUMORA_FASSREGEL
#error "LUMORA_FASSREGEL must name the program under test"
#endif

namespace m = lumora::model;
using lumora::app::TFInter;

namespace {

// Result of one run. Status stays -1 when the program timed out or did not end normally, so a
// check for 0 or 2 then fails as well.
struct Lauf {
  int status = -1;
  QByteArray aus;
  QByteArray fehler;
};

// No display, no platform chosen: what a script on a server has.
QProcessEnvironment OhneAnzeige() {
  // Starts from the test's own environment and removes the variables Qt uses to find a display or
  // choose a platform, so the program must manage the export and its faults without any screen.
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    umgebung.remove(QString::fromLatin1(name));
  return umgebung;
}

// Runs the program, as nobody where asked (see unprivilegiert.h).
Lauf Starten(const QStringList& argumente, const QString& ordner, bool alsNobody = false) {
  QProcess p;
  QProcessEnvironment umgebung = OhneAnzeige();
  // Fontconfig wants a cache it may write; nobody's home is none.
  if (alsNobody) umgebung.insert(QStringLiteral("XDG_CACHE_HOME"), ordner + QStringLiteral("/.cache"));
  p.setProcessEnvironment(umgebung);
  p.setWorkingDirectory(ordner);
  const QStringList aufruf = alsNobody
                                 ? lumora::test::Unprivilegiert(QStringLiteral(LUMORA_FASSREGEL), argumente)
                                 : QStringList{QStringLiteral(LUMORA_FASSREGEL)} + argumente;
  p.start(aufruf.first(), aufruf.mid(1));
  // The program gets 30 s. If it has not ended, it is killed and waited for again, and the run is
  // recorded as a failure. It then returns a default Lauf whose status is -1.
  if (!p.waitForFinished(30000)) {
    p.kill();
    p.waitForFinished();
    ADD_FAILURE() << "no end: " << argumente.join(u' ').toStdString();
    return {};
  }
  // A crash gives -1 instead of an exit code, so it is never taken for 0 or 2. Both outputs are
  // read only after the process has ended.
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
          p.readAllStandardError()};
}

// QImage equality also compares the pixel format. The loaded PNG and the window's Puffer are both
// converted to RGB32 so that only the pixels decide.
QImage Rgb(const QImage& bild) { return bild.convertToFormat(QImage::Format_RGB32); }

// Each test gets its own temporary folder. It is the program's working directory, so relative
// names in the arguments, such as "start.png", end up there.
class Programm : public ::testing::Test {
 protected:
  // Without the folder, every path below would be meaningless, so the test stops here.
  void SetUp() override { ASSERT_TRUE(ordner.isValid()); }
  QString Pfad(const QString& name) const { return ordner.filePath(name); }
  Lauf Start(const QStringList& argumente, bool alsNobody = false) const {
    return Starten(argumente, ordner.path(), alsNobody);
  }
  // Writes the bytes and returns the full path either way. A failed open is recorded but does not
  // stop the test. The file is closed when datei goes out of scope, before the program reads it.
  QString Schreiben(const QString& name, const QByteArray& inhalt) const {
    QFile datei(Pfad(name));
    EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
    return datei.fileName();
  }
  // Returns an empty array when the file cannot be opened, so a comparison with non-empty content
  // then fails.
  static QByteArray Lesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
  }

  // The window's picture as the program starts, or after opening a file.
  static QImage Fensterbild(const QString& datei = {}) {
    // The reference picture is made in this test process, from the same window class the program
    // uses.
    TFInter fenster;
    if (!datei.isEmpty()) {
      EXPECT_TRUE(fenster.Befehlsteil().KonstruktionOeffnen(datei));
    }
    // Opening a file can switch CB7 on (k.tabelle). The export is the plot without the table, so
    // the reference is taken with CB7 unchecked.
    fenster.CB7->setChecked(false);
    // Darstellung paints into Puffer before it is read. Without that call, the image would not be
    // known to match the construction just opened.
    fenster.Darstellung();
    // The converted image is a QImage of its own (implicitly shared), so it outlives the window
    // destroyed at return.
    QImage bild = Rgb(fenster.Puffer()->Bild());
    return bild;
  }

  QTemporaryDir ordner;
};

// At the default scale the PNG has the plot panel's logical size, 826 x 661. A successful run
// writes nothing to either output.
TEST_F(Programm, PngAtScaleOneIsTheWindowsPlotPixelForPixel) {
  const Lauf lauf = Start({QStringLiteral("--export"), QStringLiteral("start.png")});
  EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
  EXPECT_EQ(lauf.aus, QByteArray());
  EXPECT_EQ(lauf.fehler, QByteArray());
  const QImage png(Pfad(QStringLiteral("start.png")));
  ASSERT_EQ(png.size(), QSize(826, 661));
  EXPECT_EQ(Rgb(png), Fensterbild());
}

// A file whose points differ from the start construction. The last check proves that opening it
// changed the picture, so the equality before it means something.
TEST_F(Programm, PngOfAFileIsTheWindowAfterOpeningIt) {
  lumora::datei::Konstruktion k;
  k.A = {-2, 5};
  k.B = {3, 6};
  k.C = {0, 2};
  k.ergebnisse = false;
  k.tabelle = true;  // the export shows the plot without the table
  const QString datei = Pfad(QStringLiteral("k.fassregel"));
  ASSERT_EQ(lumora::datei::KonstruktionSpeichern(k, datei), std::nullopt);
  // The "--export=NAME" form must behave like "--export NAME".
  const Lauf lauf = Start({QStringLiteral("--export=k.png"), datei});
  EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
  const QImage png(Pfad(QStringLiteral("k.png")));
  ASSERT_EQ(png.size(), QSize(826, 661));
  EXPECT_EQ(Rgb(png), Fensterbild(datei));
  EXPECT_NE(Rgb(png), Fensterbild());
}

TEST_F(Programm, TheStartPictureSavedAndExportedIsTheStartPicture) {
  const QString datei = Pfad(QStringLiteral("start.fassregel"));
  {
    // The window lives only in this block, so it is gone before the program is started on the
    // saved file.
    TFInter fenster;
    ASSERT_TRUE(fenster.Befehlsteil().KonstruktionSpeichern(datei));
  }
  ASSERT_EQ(Start({QStringLiteral("--export"), QStringLiteral("ohne.png")}).status, 0);
  ASSERT_EQ(Start({QStringLiteral("--export"), QStringLiteral("mit.png"), datei}).status, 0);
  EXPECT_EQ(Rgb(QImage(Pfad(QStringLiteral("mit.png")))), Rgb(QImage(Pfad(QStringLiteral("ohne.png")))));
}

// Scale 2 doubles both sides: 826 × 2 = 1652 and 661 × 2 = 1322.
TEST_F(Programm, ScaleMultipliesTheResolution) {
  const Lauf lauf = Start({QStringLiteral("--export"), QStringLiteral("doppelt.png"),
                           QStringLiteral("--skalierung"), QStringLiteral("2")});
  EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
  EXPECT_EQ(QImage(Pfad(QStringLiteral("doppelt.png"))).size(), QSize(1652, 1322));
}

// The result line as the picture shows it, with a decimal comma. In SVG it must appear as a text
// node between ">" and "<". In PDF it is checked by extracting the text with pdftotext, where "-"
// sends the text to standard output.
TEST_F(Programm, SvgAndPdfKeepTheTextsAsText) {
  const QByteArray ergebnis = "Fassregel A = 33,9195";
  ASSERT_EQ(Start({QStringLiteral("--export"), QStringLiteral("bild.svg")}).status, 0);
  EXPECT_TRUE(Lesen(Pfad(QStringLiteral("bild.svg"))).contains(">" + ergebnis + "<"));

  ASSERT_EQ(Start({QStringLiteral("--export"), QStringLiteral("bild.pdf")}).status, 0);
  EXPECT_TRUE(Lesen(Pfad(QStringLiteral("bild.pdf"))).startsWith("%PDF-"));
  QProcess p;
  p.start(QStringLiteral(LUMORA_PDFTOTEXT), {Pfad(QStringLiteral("bild.pdf")), QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_TRUE(p.readAllStandardOutput().contains(ergebnis));
}

// Every fault: one German line on standard error, status 2, nothing on
// standard output, an existing picture untouched and no other file made.
TEST_F(Programm, FaultsEndWithOneLineAndLeaveThePictureAlone) {
  // Not a real PNG. Only its bytes matter: every fault must leave them as they are.
  const QByteArray alt = "ein altes Bild";
  const QString bild = Schreiben(QStringLiteral("alt.png"), alt);
  // 1e400 is beyond the range of a double. The second file claims version 9.
  Schreiben(QStringLiteral("kaputt.fassregel"),
            R"({"format": "lumora-fassregel", "version": 1, "A": [1e400, 0]})");
  Schreiben(QStringLiteral("neu.fassregel"), R"({"format": "lumora-fassregel", "version": 9})");
  struct Fall {
    QStringList argumente;
    QByteArray zeile;  // the whole line, or its beginning when it ends in "…"
  };
  // The cases cover: scale out of range or written with a comma, an unknown image type, a missing,
  // broken or too new file, a missing folder, a path through a file, and a second file argument.
  const std::vector<Fall> faelle = {
      {{"--export", "alt.png", "--skalierung", "5"},
       "lumora-fassregel: die Skalierung „5“ ist keine Zahl von 1 bis 4 (siehe lumora-fassregel --help)\n"},
      {{"--export", "alt.png", "--skalierung", "0,5"},
       "lumora-fassregel: die Skalierung „0,5“ ist keine Zahl von 1 bis 4 (siehe lumora-fassregel --help)\n"},
      {{"--export", "alt.jpg"},
       "lumora-fassregel: unbekannter Bildtyp „alt.jpg“: der Name muss auf .png, .svg oder .pdf enden "
       "(siehe lumora-fassregel --help)\n"},
      {{"--export", "alt.png", "fehlt.fassregel"},
       "lumora-fassregel: fehlt.fassregel: Die Datei gibt es nicht.\n"},
      {{"--export", "alt.png", "kaputt.fassregel"}, "lumora-fassregel: kaputt.fassregel: …"},
      {{"--export", "alt.png", "neu.fassregel"},
       "lumora-fassregel: neu.fassregel: Schlüssel „version“: 9 ist neuer …"},
      {{"--export", "nirgends/alt.png"},
       "lumora-fassregel: Bild „nirgends/alt.png“ nicht geschrieben: den Ordner „…"},
      {{"--export", "alt.png/bild.png"}, "lumora-fassregel: Bild „alt.png/bild.png“ nicht geschrieben: „…"},
      {{"--export", "alt.png", "a.fassregel", "b.fassregel"},
       "lumora-fassregel: unerwartetes Argument „b.fassregel“ (nur eine DATEI) (siehe lumora-fassregel "
       "--help)\n"},
  };
  for (const Fall& fall : faelle) {
    const std::string name = fall.argumente.join(u' ').toStdString();
    const Lauf lauf = Start(fall.argumente);
    EXPECT_EQ(lauf.status, 2) << name;
    EXPECT_EQ(lauf.aus, QByteArray()) << name;
    // "…" is three bytes in UTF-8. chopped removes exactly those bytes, and the rest of the line
    // must be a prefix of the output.
    const QByteArray auslassung = "…";
    if (fall.zeile.endsWith(auslassung)) {
      EXPECT_TRUE(lauf.fehler.startsWith(fall.zeile.chopped(auslassung.size())))
          << name << ": " << lauf.fehler.toStdString();
    } else {
      EXPECT_EQ(lauf.fehler, fall.zeile) << name;
    }
    // Exactly one newline, and it is the last byte: the output is one line.
    EXPECT_EQ(lauf.fehler.count('\n'), 1) << name << ": " << lauf.fehler.toStdString();
    EXPECT_TRUE(lauf.fehler.endsWith('\n')) << name;
    EXPECT_EQ(Lesen(bild), alt) << name;
  }
  // After all cases the folder holds only the three files written here. No temporary file from the
  // write-then-rename is left, and no folder "nirgends" was made.
  const QStringList uebrig = QDir(ordner.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
  EXPECT_EQ(uebrig, (QStringList{QStringLiteral("alt.png"), QStringLiteral("kaputt.fassregel"),
                                 QStringLiteral("neu.fassregel")}));
}

// The export writes a new file and renames it over the old name. Where that
// is no file (a pipe, a device, a link to one), or is the construction the
// picture is made from, it refuses with one line and status 2 and leaves
// the target what it was.
TEST_F(Programm, TheExportReplacesNothingButAFile) {
  const QString pipe = Pfad(QStringLiteral("pipe.png"));
  // A named pipe, plus a symbolic link to it. The export must refuse both, rather than rename a
  // new file over them.
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(pipe, Pfad(QStringLiteral("verweis.png"))));
  QStringList keineDateien{QStringLiteral("pipe.png"), QStringLiteral("verweis.png")};
  // A device of our own, the twin of /dev/full, where we may make one.
  if (mknod(QFile::encodeName(Pfad(QStringLiteral("geraet.png"))).constData(), S_IFCHR | 0600,
            makedev(1, 7)) == 0) {
    keineDateien << QStringLiteral("geraet.png");
  }
  // Each target must be refused with the same line, naming the target as given.
  for (const QString& ziel : keineDateien) {
    const Lauf lauf = Start({QStringLiteral("--export"), ziel});
    EXPECT_EQ(lauf.status, 2) << ziel.toStdString();
    EXPECT_EQ(lauf.fehler, "lumora-fassregel: Bild „" + ziel.toUtf8() +
                               "“ nicht geschrieben: Das ist keine gewöhnliche Datei, sondern ein Gerät, "
                               "eine Pipe oder ein Socket.\n");
  }
  struct stat info {};
  // lstat does not follow the name, so this checks that the pipe itself is still a FIFO and was
  // not replaced by a regular file.
  ASSERT_EQ(lstat(QFile::encodeName(pipe).constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  // The link must still be a link, not a file renamed over it.
  EXPECT_TRUE(QFileInfo(Pfad(QStringLiteral("verweis.png"))).isSymLink());
  if (keineDateien.size() == 3) {
    ASSERT_EQ(lstat(QFile::encodeName(Pfad(QStringLiteral("geraet.png"))).constData(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
  }

  // A construction saved under a picture's name, exported onto itself.
  const QString konstruktion = Pfad(QStringLiteral("k.svg"));
  ASSERT_EQ(lumora::datei::KonstruktionSpeichern(lumora::datei::Konstruktion{}, konstruktion), std::nullopt);
  const QByteArray gespeichert = Lesen(konstruktion);
  ASSERT_TRUE(QFile::link(konstruktion, Pfad(QStringLiteral("bild.svg"))));
  for (const QString& ziel : {QStringLiteral("k.svg"), QStringLiteral("bild.svg")}) {
    const Lauf lauf = Start({QStringLiteral("--export"), ziel, QStringLiteral("k.svg")});
    EXPECT_EQ(lauf.status, 2) << ziel.toStdString();
    EXPECT_EQ(lauf.fehler, "lumora-fassregel: Bild „" + ziel.toUtf8() +
                               "“ nicht geschrieben: Das ist die Datei der Konstruktion; das Bild würde sie "
                               "ersetzen.\n");
  }
  EXPECT_EQ(Lesen(konstruktion), gespeichert);
}

// Root writes every file and into every folder: the program runs as nobody.
TEST_F(Programm, AReadOnlyPictureOrFolderIsSaidAndLeft) {
  const QByteArray alt = "ein altes Bild";
  const QString bild = Schreiben(QStringLiteral("alt.png"), alt);
  // Read-only for everyone. The folder "zu" gets read and search rights but no write right.
  QFile::setPermissions(bild, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("zu")));
  const QString zu = Pfad(QStringLiteral("zu"));
  QFile::setPermissions(zu, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  ASSERT_TRUE(lumora::test::NobodyUebergeben(ordner.path()));
  struct Fall {
    QString ziel;
    QByteArray zeile;
  };
  const Fall faelle[] = {
      {QStringLiteral("alt.png"),
       "lumora-fassregel: Bild „alt.png“ nicht geschrieben: Die Datei ist schreibgeschützt.\n"},
      {QStringLiteral("zu/neu.png"),
       "lumora-fassregel: Bild „zu/neu.png“ nicht geschrieben: keine "
       "Schreibberechtigung im Ordner „" +
           zu.toUtf8() + "“.\n"},
  };
  for (const Fall& fall : faelle) {
    // Run as nobody, for whom the permissions above are enforced.
    const Lauf lauf = Start({QStringLiteral("--export"), fall.ziel}, true);
    EXPECT_EQ(lauf.status, 2) << fall.ziel.toStdString();
    EXPECT_EQ(lauf.fehler, fall.zeile);
  }
  EXPECT_EQ(Lesen(bild), alt);
  EXPECT_TRUE(QDir(zu).isEmpty());
  // Gives the owner write access back, so the temporary folder can be removed at the end.
  QFile::setPermissions(zu, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(Programm, ANameTooLongForTheFileSystemIsSaid) {
  // The longest name the file system allows in this folder, in bytes.
  const long grenze = pathconf(QFile::encodeName(ordner.path()).constData(), _PC_NAME_MAX);
  ASSERT_GT(grenze, 0);
  // The name is the limit plus four bytes: with a limit of 255, the message says 259 bytes,
  // höchstens 255.
  const QString name = QString(grenze, u'b') + QStringLiteral(".png");
  const Lauf lauf = Start({QStringLiteral("--export"), name});
  EXPECT_EQ(lauf.status, 2);
  EXPECT_EQ(lauf.fehler, "lumora-fassregel: Bild „" + name.toUtf8() +
                             "“ nicht geschrieben: Der Dateiname ist zu lang für das Dateisystem (" +
                             QByteArray::number(static_cast<qint64>(grenze) + 4) + " Bytes, höchstens " +
                             QByteArray::number(static_cast<qint64>(grenze)) + ").\n");
}

// The run has no display and no platform. Status 2 and the file's message show that the file was
// checked before any window was attempted.
TEST_F(Programm, ABadFileToOpenEndsBeforeAnyWindow) {
  Schreiben(QStringLiteral("leer.fassregel"), "");
  const Lauf lauf = Start({QStringLiteral("leer.fassregel")});
  EXPECT_EQ(lauf.status, 2);
  EXPECT_EQ(lauf.fehler, QByteArray("lumora-fassregel: leer.fassregel: Die Datei ist leer.\n"));
}

TEST_F(Programm, AGoodFileOpensTheWindow) {
  lumora::datei::Konstruktion k;
  k.A = {-1, 2};
  const QString datei = Pfad(QStringLiteral("gut.fassregel"));
  ASSERT_EQ(lumora::datei::KonstruktionSpeichern(k, datei), std::nullopt);
  QProcess p;
  QProcessEnvironment umgebung = OhneAnzeige();
  // The offscreen platform lets the window open without a display.
  umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  p.setProcessEnvironment(umgebung);
  p.start(QStringLiteral(LUMORA_FASSREGEL), {datei});
  ASSERT_TRUE(p.waitForStarted());
  // The window runs until it is closed; still running after a while means
  // the file was read and the window opened.
  EXPECT_FALSE(p.waitForFinished(1500)) << p.readAllStandardError().toStdString();
  // The window never ends by itself, so it is stopped and then waited for.
  p.terminate();
  p.waitForFinished();
}

// --konvergenz: the table of a function view's construction, checked against
// closed forms computed here: for sin on [0, π] with h = π/n the trapezoid
// rule is h·cot(h/2), the midpoint rule h/sin(h/2), the barrel rule (T + 2M)/3.
QList<QByteArrayList> Tabellenzeilen(const QByteArray& aus) {
  // Empty lines are skipped, including the one after the final newline. Each remaining line is
  // split at its tabs.
  QList<QByteArrayList> zeilen;
  for (const QByteArray& zeile : aus.split('\n')) {
    if (!zeile.isEmpty()) zeilen.append(zeile.split('\t'));
  }
  return zeilen;
}

double Zahl(const QByteArray& zelle) {
  QByteArray text = zelle;
  bool ok = false;
  const double wert = text.replace(',', '.').toDouble(&ok);
  EXPECT_TRUE(ok) << zelle.toStdString();
  return wert;
}

TEST_F(Programm, ConvergenceTableOfAFile) {
  lumora::datei::Konstruktion k;
  k.funktion = QStringLiteral("sin(x)");  // school notation, as typed
  k.A = {0, 0};
  k.B = {3.141592653589793, 0};
  k.teilintervalle = 4;
  const QString datei = Pfad(QStringLiteral("sinus.fassregel"));
  ASSERT_EQ(lumora::datei::KonstruktionSpeichern(k, datei), std::nullopt);
  const Lauf lauf = Start({QStringLiteral("--konvergenz"), datei});
  ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
  EXPECT_TRUE(lauf.fehler.isEmpty());
  const QList<QByteArrayList> zeilen = Tabellenzeilen(lauf.aus);
  // One header line, eleven rows for n = 1 to 1024, and five summary lines.
  ASSERT_EQ(zeilen.size(), 1 + 11 + 5);
  EXPECT_EQ(zeilen[0].join('\t'),
            QByteArray("n\tFassregel\tFehler\tVerhältnis\tTrapezregel\tFehler\tVerhältnis\t"
                       "Mittelpunktregel\tFehler\tVerhältnis"));
  const double pi = 3.141592653589793;
  const auto regeln = [pi](int n) {
    const double h = pi / n;
    const double t = h / std::tan(h / 2), m = h / std::sin(h / 2);
    return std::array<double, 3>{(t + 2 * m) / 3, t, m};
  };
  for (int i = 0; i < 11; ++i) {
    const QByteArrayList& z = zeilen[1 + i];
    // n doubles from row to row: 2^i.
    const int n = 1 << i;
    SCOPED_TRACE(n);
    ASSERT_EQ(z.size(), 10);
    EXPECT_EQ(z[0].toInt(), n);
    const std::array<double, 3> genau = regeln(n);
    // Each rule has three columns: its value, its error (the value minus 2, the exact integral of
    // sin on [0, π]), and the ratio of the errors.
    for (int r = 0; r < 3; ++r) {
      EXPECT_NEAR(Zahl(z[1 + 3 * r]), genau[r], 1e-14);
      EXPECT_NEAR(Zahl(z[2 + 3 * r]), genau[r] - 2, 1e-14);
      if (i == 0) {
        EXPECT_TRUE(z[3 + 3 * r].isEmpty());
      } else if (n <= 128) {  // beyond, the errors carry rounding
        // The ratio is the error at n/2 divided by the error at n. The first row has no earlier
        // error, so its cell is empty.
        EXPECT_NEAR(Zahl(z[3 + 3 * r]), (regeln(n / 2)[r] - 2) / (genau[r] - 2), 1e-6);
      }
    }
  }
  // 17 significant digits, a comma for the point.
  EXPECT_EQ(zeilen[1][1], QByteArray("2,0943951023931953"));
  const auto zeile = [&](int i, const char* name) {
    EXPECT_EQ(zeilen[i].size(), 2);
    EXPECT_EQ(zeilen[i][0], QByteArray(name));
    return Zahl(zeilen[i].value(1));
  };
  // The exact integral, printed as 2 and read back exactly.
  EXPECT_EQ(zeile(12, "Integral"), 2.0);
  // Checked against the barrel sums for n = 4 and n = 8, combined with the factor 16/15.
  EXPECT_NEAR(zeile(13, "Richardson"), 16 * (regeln(4)[0] - regeln(8)[0]) / 15, 1e-15);
  // The fitted orders must lie within 0.05 of 4, 2 and 2.
  EXPECT_NEAR(zeile(14, "Ordnung Fassregel"), 4, 0.05);
  EXPECT_NEAR(zeile(15, "Ordnung Trapezregel"), 2, 0.05);
  EXPECT_NEAR(zeile(16, "Ordnung Mittelpunktregel"), 2, 0.05);
}

TEST_F(Programm, ConvergenceTableSaysNichtBestimmbar) {
  // ln has no value at 0, a node of every barrel and trapezoid sum.
  Schreiben(
      QStringLiteral("ln.fassregel"),
      R"j({"format": "lumora-fassregel", "version": 1, "A": [0, 0], "B": [1, 0], "funktion": "LN(X)"})j");
  const Lauf lauf = Start({QStringLiteral("--konvergenz"), QStringLiteral("ln.fassregel")});
  ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
  const QList<QByteArrayList> zeilen = Tabellenzeilen(lauf.aus);
  ASSERT_EQ(zeilen.size(), 17);
  // At n = 1 the barrel sum uses x = 0, so its value and error are "nicht bestimmbar" and the
  // ratio is empty.
  EXPECT_EQ(zeilen[1].mid(1, 3), (QByteArrayList{"nicht bestimmbar", "nicht bestimmbar", ""}));
  // The midpoint rule at n = 2 evaluates ln only at 0.25 and 0.75, with h = 0.5, so it has a
  // value.
  EXPECT_NEAR(Zahl(zeilen[2][7]), 2 * (0.5 * std::log(0.25) + 0.5 * std::log(0.75)) / 2, 1e-15);
  // These summary lines need barrel sums, which all touch x = 0.
  EXPECT_EQ(zeilen[13], (QByteArrayList{"Richardson", "nicht bestimmbar"}));
  EXPECT_EQ(zeilen[14], (QByteArrayList{"Ordnung Fassregel", "nicht bestimmbar"}));
}

// The three faults: a missing file, a construction without a function, and a function with an
// unclosed bracket.
TEST_F(Programm, ConvergenceTableFaults) {
  Schreiben(QStringLiteral("parabel.fassregel"),
            R"({"format": "lumora-fassregel", "version": 1, "A": [0, 0]})");
  Schreiben(QStringLiteral("falsch.fassregel"),
            R"j({"format": "lumora-fassregel", "version": 1, "A": [0, 0], "funktion": "SIN(X"})j");
  struct Fall {
    const char* datei;
    QByteArray meldung;
  };
  const Fall faelle[] = {
      {"fehlt.fassregel", "lumora-fassregel: fehlt.fassregel: Die Datei gibt es nicht.\n"},
      {"parabel.fassregel",
       "lumora-fassregel: „parabel.fassregel“ enthält keine Funktion, nur die Konstruktion an der Parabel\n"},
      {"falsch.fassregel", "lumora-fassregel: die Funktion in „falsch.fassregel“ ist fehlerhaft: "},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei);
    const Lauf lauf = Start({QStringLiteral("--konvergenz"), QString::fromLatin1(f.datei)});
    EXPECT_EQ(lauf.status, 2);
    EXPECT_TRUE(lauf.aus.isEmpty());
    // For the broken function, only the start of the message is fixed; the parser's text follows
    // it. Every case must still be a single line.
    EXPECT_TRUE(lauf.fehler.startsWith(f.meldung)) << lauf.fehler.toStdString();
    EXPECT_EQ(lauf.fehler.count('\n'), 1);
  }
}

}  // namespace
