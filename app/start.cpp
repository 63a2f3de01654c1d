// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <iostream>
#include <optional>

#include "app/befehle.h"
#include "app/befehlszeile.h"
#include "app/bildausgabe.h"
#include "app/bildohnefenster.h"
#include "app/fenstergroesse.h"
#include "app/konvergenzausgabe.h"
#include "app/sprache.h"
#include "app/tfinter.h"
#include "datei/konstruktion.h"

namespace lumora::app {

namespace {

QtMessageHandler qtsAusgabe = nullptr;

// The export's standard error holds our one line on failure and nothing on
// success; Qt's notes about the machine (no runtime folder, a missing font
// cache) are dropped there, its errors are not.
void NurFehlerVonQt(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
  if (typ == QtCriticalMsg || typ == QtFatalMsg) qtsAusgabe(typ, kontext, text);
}

// The picture without a window: computed from the construction as the
// window would show it after opening the file, the table hidden, fitted as
// "Einpassen" fits it where the call asks for that. Qt's offscreen platform
// gives the fonts; no widget is made.
int Exportieren(int argc, char* argv[], const Befehlszeile& aufruf,
                const std::optional<datei::Konstruktion>& konstruktion) {
  // Qt reads the platform when the application object is made; a -platform
  // on the command line still wins over this.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qtsAusgabe = qInstallMessageHandler(NurFehlerVonQt);
  VorStart();
  QGuiApplication anwendung(argc, argv);
  Grundeinrichten();
  SpracheAnwenden(Programmsprache());
  const Ohnefensterbild bild = KonstruktionsBild(konstruktion, aufruf.einpassen);
  if (const auto fehler = BildSchreiben(bild.modell, bild.flaeche, QFile::decodeName(aufruf.bild.c_str()),
                                        aufruf.skalierung, QFile::decodeName(aufruf.datei.c_str())))
    return Fehlschlag(fehler->toStdString(), std::cerr);
  return 0;
}

}  // namespace

int Programm(int argc, char* argv[]) {
  const Befehlszeile aufruf = BefehlszeileLesen(argc, argv);
  if (const auto status = OhneFenster(aufruf, std::cout, std::cerr)) return *status;
  if (aufruf.aktion == Befehlszeile::Aktion::Konvergenz) {
    // No window, but the table's headers, numbers and messages in the
    // desktop's language, which needs Qt's catalogues and so an application.
    QCoreApplication kern(argc, argv);
    SpracheAnwenden(Desktopsprache());
    return KonvergenzAusgeben(aufruf.datei, std::cout, std::cerr);
  }

  std::optional<datei::Konstruktion> konstruktion;
  if (!aufruf.datei.empty()) {
    const datei::Leseergebnis gelesen = datei::KonstruktionLaden(QFile::decodeName(aufruf.datei.c_str()));
    if (!gelesen.konstruktion) {
      // The reader's words need our catalogue, and that an application object.
      QCoreApplication kern(argc, argv);
      SpracheAnwenden(Desktopsprache());
      const datei::Leseergebnis erneut = datei::KonstruktionLaden(QFile::decodeName(aufruf.datei.c_str()));
      return Fehlschlag((erneut.konstruktion ? gelesen : erneut).fehler.toStdString(), std::cerr);
    }
    konstruktion = gelesen.konstruktion;
  }

  if (aufruf.aktion == Befehlszeile::Aktion::Export) return Exportieren(argc, argv, aufruf, konstruktion);
  VorStart();
  QApplication anwendung(argc, argv);
  Einrichten(anwendung);
  SpracheAnwenden(Programmsprache());
  TFInter fenster;
  if (konstruktion) fenster.Befehlsteil().KonstruktionUebernehmen(*konstruktion);
  fenster.Groessenteil().ZeigenWieZuletzt();
  return QApplication::exec();
}

}  // namespace lumora::app
