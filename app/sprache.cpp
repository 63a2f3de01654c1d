#include "app/sprache.h"

#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#include "toolkit/schrift.h"

namespace lumora::app {

void VorStart() {
  // The window is laid out in pixels; a scale factor would change its size.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qputenv("QT_SCALE_FACTOR", "1");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  qputenv("QT_FONT_DPI", "96");
}

bool Einrichten(QApplication& anwendung) {
  const QLocale deutsch(QLocale::German, QLocale::Germany);
  QLocale::setDefault(deutsch);
  auto* uebersetzung = new QTranslator(&anwendung);
  const QString pfad = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  const bool geladen = uebersetzung->load(deutsch, QStringLiteral("qt"), QStringLiteral("_"), pfad) ||
                       uebersetzung->load(deutsch, QStringLiteral("qtbase"), QStringLiteral("_"), pfad);
  if (geladen) QApplication::installTranslator(uebersetzung);

  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(QApplication::style()->standardPalette());
  QApplication::setFont(toolkit::Schrift(QStringLiteral("Verdana"), 12));
  QApplication::setApplicationName(QStringLiteral("lumora-fassregel"));
  QApplication::setApplicationDisplayName(QStringLiteral("Keplersche Fassregel"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.lumora.Fassregel"));
  QIcon symbol;
  for (int groesse : {16, 32, 48, 64, 128, 256}) {
    const QString datei = QStringLiteral(":/icons/%1x%1/org.lumora.Fassregel.png").arg(groesse);
    if (QFile::exists(datei)) symbol.addFile(datei, QSize(groesse, groesse));
  }
  if (!symbol.isNull()) QApplication::setWindowIcon(symbol);
  return geladen;
}

}  // namespace lumora::app
