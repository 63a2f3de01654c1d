// lumora-fassregel: the teaching module "Keplersche Fassregel" in one window.
#include <QApplication>

#include "app/sprache.h"
#include "app/tfinter.h"

int main(int argc, char* argv[]) {
  lumora::app::VorStart();
  QApplication anwendung(argc, argv);
  lumora::app::Einrichten(anwendung);
  lumora::app::TFInter fenster;
  fenster.show();
  return QApplication::exec();
}
