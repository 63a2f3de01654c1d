// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sprache.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#include "app/uebersetzung.h"
#include "formula/landessprache.h"
#include "plot/darstellungx.h"
#include "toolkit/schrift.h"

namespace lumora::app {

void VorStart() {
  // Sizes are logical pixels; the screen's scale (QT_SCALE_FACTOR,
  // QT_SCREEN_SCALE_FACTORS, the desktop's setting) is taken as it is, 1.25
  // and 1.5 too, and the plot is drawn at the screen's device resolution.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

namespace {

const QString kSchluesselSprache = QStringLiteral("Sprache");
// Our catalogue, built from i18n/lumora_en.ts and compiled into the program.
const QString kKatalog = QStringLiteral(":/i18n/lumora_en.qm");

// The catalogues installed now; owned by the application object.
struct Kataloge {
  QPointer<QTranslator> qtDeutsch;
  QPointer<QTranslator> englisch;
  Sprache sprache = Sprache::Deutsch;
};
Kataloge& Installiert() {
  static Kataloge kataloge;
  return kataloge;
}

}  // namespace

namespace {

// The program's font: the widgets' and the one every painter starts with,
// which an SVG names for its groups.
QFont Grundschrift() { return toolkit::Schrift(toolkit::Programmschrift(), 12); }

}  // namespace

bool Grundeinrichten() {
  const QLocale deutsch(QLocale::German, QLocale::Germany);
  QLocale::setDefault(deutsch);
  auto* uebersetzung = new QTranslator(QCoreApplication::instance());
  const QString pfad = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  const bool geladen = uebersetzung->load(deutsch, QStringLiteral("qt"), QStringLiteral("_"), pfad) ||
                       uebersetzung->load(deutsch, QStringLiteral("qtbase"), QStringLiteral("_"), pfad);
  if (geladen) QCoreApplication::installTranslator(uebersetzung);
  Installiert() = {geladen ? uebersetzung : nullptr, nullptr, Sprache::Deutsch};
  plot::SetzeDezimalpunkt(false);
  QCoreApplication::setApplicationName(QStringLiteral("lumora-fassregel"));
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Keplersche Fassregel"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.lumora.Fassregel"));
  QGuiApplication::setFont(Grundschrift());
  return geladen;
}

bool Einrichten(QApplication& /*anwendung*/) {
  const bool geladen = Grundeinrichten();
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(QApplication::style()->standardPalette());
  // Again once the style is set, for the widgets.
  QApplication::setFont(Grundschrift());
  QIcon symbol;
  for (int groesse : {16, 32, 48, 64, 128, 256}) {
    const QString datei = QStringLiteral(":/icons/%1x%1/org.lumora.Fassregel.png").arg(groesse);
    if (QFile::exists(datei)) symbol.addFile(datei, QSize(groesse, groesse));
  }
  if (!symbol.isNull()) QApplication::setWindowIcon(symbol);
  return geladen;
}

Sprache Desktopsprache(const std::function<QByteArray(const char* name)>& lesen) {
  const auto sprache = formula::Desktopsprache([&](const char* name) { return lesen(name).toStdString(); });
  return sprache == formula::Landessprache::Deutsch ? Sprache::Deutsch : Sprache::Englisch;
}

Sprache Desktopsprache() {
  return Desktopsprache([](const char* name) { return qgetenv(name); });
}

QString Sprachkuerzel(Sprache sprache) {
  return sprache == Sprache::Deutsch ? QStringLiteral("de") : QStringLiteral("en");
}

Sprache Programmsprache() {
  const QString gewaehlt = QSettings().value(kSchluesselSprache).toString();
  if (gewaehlt == Sprachkuerzel(Sprache::Deutsch)) return Sprache::Deutsch;
  if (gewaehlt == Sprachkuerzel(Sprache::Englisch)) return Sprache::Englisch;
  return Desktopsprache();
}

void SpracheMerken(Sprache sprache) { QSettings().setValue(kSchluesselSprache, Sprachkuerzel(sprache)); }

void SpracheAnwenden(Sprache sprache) {
  Kataloge& k = Installiert();
  const bool englisch = sprache == Sprache::Englisch;
  QLocale::setDefault(englisch ? QLocale(QLocale::English, QLocale::UnitedStates)
                               : QLocale(QLocale::German, QLocale::Germany));
  plot::SetzeDezimalpunkt(englisch);
  if (englisch && k.englisch == nullptr) {
    auto* katalog = new QTranslator(QCoreApplication::instance());
    if (katalog->load(kKatalog)) {
      k.englisch = katalog;
    } else {
      delete katalog;
    }
  }
  // A catalogue is installed once: Qt keeps a list and would hold it twice.
  if (sprache != k.sprache) {
    // Qt's own texts (the standard dialogs) stay English where ours are.
    QTranslator* weg = englisch ? k.qtDeutsch.data() : k.englisch.data();
    QTranslator* dazu = englisch ? k.englisch.data() : k.qtDeutsch.data();
    if (weg != nullptr) QCoreApplication::removeTranslator(weg);
    if (dazu != nullptr) QCoreApplication::installTranslator(dazu);
    k.sprache = sprache;
  }
  QGuiApplication::setApplicationDisplayName(Uebersetzt("Keplersche Fassregel"));
}

Sprache AngewandteSprache() { return Installiert().sprache; }

QString Befehlszeilentext(const char* deutsch, const QStringList& werte) {
  // Loaded once, without an application object; the desktop's language
  // does not change while the program runs.
  static QTranslator katalog;
  static const bool englisch = Desktopsprache() == Sprache::Englisch && katalog.load(kKatalog);
  QString text = englisch ? katalog.translate(kTextkontext, deutsch) : QString();
  if (text.isEmpty()) text = QString::fromUtf8(deutsch);
  QString ergebnis;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const int nummer = i + 1 < text.size() && text[i] == u'%' ? text[i + 1].digitValue() : -1;
    if (nummer >= 1 && nummer <= werte.size()) {
      ergebnis += werte.at(nummer - 1);
      ++i;
    } else {
      ergebnis += text[i];
    }
  }
  return ergebnis;
}

std::string Befehlszeilenmeldung(const char* deutsch, std::initializer_list<std::string_view> werte) {
  QStringList texte;
  for (std::string_view wert : werte)
    texte << QString::fromUtf8(wert.data(), static_cast<qsizetype>(wert.size()));
  return Befehlszeilentext(deutsch, texte).toStdString();
}

}  // namespace lumora::app
