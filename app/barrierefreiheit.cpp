// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/barrierefreiheit.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

#include "app/tfinter.h"
#include "app/uebersetzung.h"
#include "model/model.h"
#include "toolkit/fokusrahmen.h"

namespace lumora::app {

namespace {

// Controls whose own text does not name them (or that have none).
struct Name {
  const char* steuerelement;
  const char* name;
};
constexpr std::array<Name, 9> kNamen{{
    {"Rx1", QT_TRANSLATE_NOOP("Lumora", "Verzögerung")},
    {"rx2", QT_TRANSLATE_NOOP("Lumora", "Schrittweite")},
    {"S14", QT_TRANSLATE_NOOP("Lumora", "Koordinatensystem ein/aus")},
    {"SpeedButton1", QT_TRANSLATE_NOOP("Lumora", "Koordinatensystem ein/aus")},
    {"PaintBox1", QT_TRANSLATE_NOOP("Lumora", "Zeichnung")},
    {"SG1", QT_TRANSLATE_NOOP("Lumora", "Wertetabelle")},
    {"M2", QT_TRANSLATE_NOOP("Lumora", "Beschreibung")},
    {"Co2", QT_TRANSLATE_NOOP("Lumora", "Körper")},
    {"Co3", QT_TRANSLATE_NOOP("Lumora", "Typ")},
}};

// The value table puts a point's letter in the first of each group of three
// columns and its coordinates in the two to the right.
constexpr int kSpaltengruppe = 3;

}  // namespace

QString Bildbeschreibung(const plot::Bildtexte& texte) {
  QStringList punkte;
  for (const plot::Punkttext& p : texte.Punkte)
    punkte << QStringLiteral("%1 (%2 | %3)").arg(p.Buchstabe, p.X, p.Y);
  QStringList teile;
  if (!texte.Ueberschrift.isEmpty()) teile << texte.Ueberschrift;
  teile << punkte.join(QStringLiteral(", "));
  for (const QString& zeile : texte.Ergebniszeilen)
    if (!zeile.isEmpty()) teile << zeile;
  return teile.join(QStringLiteral("; "));
}

QString Zellenname(const QString& buchstabe, const QString& kopf, int spalte, int zeile) {
  if (!buchstabe.trimmed().isEmpty() && !kopf.trimmed().isEmpty())
    return buchstabe.trimmed() + u' ' + kopf.trimmed();
  return QCoreApplication::translate("Lumora", "Zeile %1, Spalte %2").arg(zeile).arg(spalte + 1);
}

Barrierefreiheit::Barrierefreiheit(TFInter& fenster) : QObject(&fenster), fenster_(fenster) {
  for (const Name& n : kNamen)
    if (auto* w = fenster_.findChild<QWidget*>(QString::fromLatin1(n.steuerelement)))
      SetzeText(w, QString::fromUtf8(n.name), Textrolle::Zugangsname);
  StringGrid* tabelle = fenster_.SG1;
  tabelle->Zellenname = [tabelle](int spalte, int zeile) {
    return app::Zellenname(tabelle->Zelle(spalte / kSpaltengruppe * kSpaltengruppe, zeile),
                           tabelle->Zelle(spalte, 0), spalte, zeile);
  };
  // The description takes the focus like a text; show it like one.
  new toolkit::Fokusrahmen(fenster_.M2);
  nachzuegler_.setSingleShot(true);
  connect(&nachzuegler_, &QTimer::timeout, this, &Barrierefreiheit::Melden);
}

void Barrierefreiheit::BildGezeichnet(const plot::Bildtexte& texte) {
  fenster_.PaintBox1->SetzeBeschreibung(Bildbeschreibung(texte));
  if (nachzuegler_.isActive()) return;  // the latest text goes out with it
  // While the simulation runs, a tick can come every millisecond: no more
  // than one message per interval, the last picture always told.
  const bool gedrosselt =
      fenster_.Modell().Simulationslauf && seitMeldung_.isValid() && seitMeldung_.elapsed() < kMeldeabstandMs;
  if (gedrosselt) {
    nachzuegler_.start(static_cast<int>(kMeldeabstandMs - seitMeldung_.elapsed()));
  } else {
    Melden();
  }
}

void Barrierefreiheit::Melden() {
  const QString& text = fenster_.PaintBox1->Beschreibung();
  if (text == gemeldet_) return;
  gemeldet_ = text;
  seitMeldung_.start();
  fenster_.PaintBox1->BeschreibungMelden();
  emit Gemeldet(text);
}

Barrierefreiheit* ZugangEinrichten(TFInter& fenster) { return new Barrierefreiheit(fenster); }

void BildInWorten(TFInter& fenster, const plot::Bildtexte& texte) {
  if (auto* zugang = fenster.findChild<Barrierefreiheit*>(QString(), Qt::FindDirectChildrenOnly))
    zugang->BildGezeichnet(texte);
}

}  // namespace lumora::app
