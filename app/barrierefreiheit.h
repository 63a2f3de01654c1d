// SPDX-License-Identifier: GPL-3.0-or-later
// The window for screen readers: names for the controls that show no text of
// their own, names for the value table's cells ("A x"), and the plot as a
// picture named "Zeichnung" whose description tells it in words with the
// texts the picture itself shows, for example
//   "A (-3,64 | 6), B (3,62 | 7,32), C (0 | 3,68); Fassregel A = 33,9195;
//    Flächeninhalt A = 33,9195; Fehler = 0 %".
// The description follows every picture at once. Screen readers are told of
// each change, but while the simulation runs at most every kMeldeabstandMs,
// and once more with the last picture after it stops.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include "plot/kontext.h"

namespace lumora::app {

class TFInter;

// The picture in words: the user points with their coordinates, then the
// result lines, as the picture writes them.
QString Bildbeschreibung(const plot::Bildtexte& texte);

// The name of a cell of the value table (rows from 1, as the grid counts
// them): the letter of the point in its row and the column's header, as
// "A x"; where the row names no point or the header is blank, the row and
// column numbers.
QString Zellenname(const QString& buchstabe, const QString& kopf, int spalte, int zeile);

class Barrierefreiheit : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMeldeabstandMs = 250;

  // Names the window's controls and binds itself to it; the window owns it.
  explicit Barrierefreiheit(TFInter& fenster);

  // After every repaint, with the texts it wrote.
  void BildGezeichnet(const plot::Bildtexte& texte);

 signals:
  // Screen readers were told that the plot's description is now `text`.
  void Gemeldet(const QString& text);

 private:
  void Melden();

  TFInter& fenster_;
  QTimer nachzuegler_;
  QElapsedTimer seitMeldung_;
  QString gemeldet_;
};

// Sets up names and the plot's description for the window (once, after its
// definition, before its first picture).
Barrierefreiheit* ZugangEinrichten(TFInter& fenster);

// The repaint's hook: hands the texts of the new picture on.
void BildInWorten(TFInter& fenster, const plot::Bildtexte& texte);

}  // namespace lumora::app
