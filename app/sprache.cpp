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

namespace {

// LANGUAGE is a list of preferences, "fr:de": its first entry counts.
QByteArray ErsterEintrag(const QByteArray& liste) {
  for (const QByteArray& eintrag : liste.split(':'))
    if (!eintrag.isEmpty()) return eintrag;
  return {};
}

}  // namespace

Sprache Desktopsprache(const std::function<QByteArray(const char* name)>& lesen) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QByteArray wert = qstrcmp(name, "LANGUAGE") == 0 ? ErsterEintrag(lesen(name)) : lesen(name);
    if (wert.isEmpty()) continue;
    if (wert == "C" || wert == "POSIX" || wert.startsWith("C.")) return Sprache::Deutsch;
    const bool deutsch = wert.startsWith("de") && (wert.size() == 2 || !QChar::isLetter(wert[2]));
    return deutsch ? Sprache::Deutsch : Sprache::Englisch;
  }
  return Sprache::Deutsch;
}

Sprache Desktopsprache() {
  return Desktopsprache([](const char* name) { return qgetenv(name); });
}

QString Sprachkuerzel(Sprache sprache) {
  return sprache == Sprache::Deutsch ? QStringLiteral("de") : QStringLiteral("en");
}

}  // namespace lumora::app
