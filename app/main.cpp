// lumora-fassregel: the teaching module "Keplersche Fassregel" in one window.
#include <QApplication>
#include <iostream>

#include "app/befehlszeile.h"
#include "app/sprache.h"
#include "app/tfinter.h"

int main(int argc, char* argv[]) {
  // Help, version and a malformed call end here, before Qt looks for a display.
  const auto aufruf = lumora::app::BefehlszeileLesen(argc, argv);
  if (const auto status = lumora::app::OhneFenster(aufruf, std::cout, std::cerr)) return *status;
  lumora::app::VorStart();
  QApplication anwendung(argc, argv);
  lumora::app::Einrichten(anwendung);
  lumora::app::TFInter fenster;
  fenster.show();
  return QApplication::exec();
}
