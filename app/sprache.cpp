// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sprache.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#include "toolkit/schrift.h"

namespace lumora::app {

void VorStart() {
  // Sizes are logical pixels; the screen's scale (QT_SCALE_FACTOR,
  // QT_SCREEN_SCALE_FACTORS, the desktop's setting) is taken as it is, 1.25
  // and 1.5 too, and the plot is drawn at the screen's device resolution.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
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
  QApplication::setFont(toolkit::Schrift(toolkit::Programmschrift(), 12));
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
