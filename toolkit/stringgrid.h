// A string grid: cells addressed (column, row) from 0, row 0 a fixed header
// row, in-place editing, Tab between cells, a cell-drawing event and a click
// event raised whenever the user moves into a cell (after a pending edit has
// been stored).
#pragma once

#include <QRect>
#include <QString>
#include <QTableWidget>
#include <functional>

#include "toolkit/canvas.h"

namespace lumora::toolkit {

class StringGrid : public QTableWidget {
  Q_OBJECT

 public:
  explicit StringGrid(QWidget* eltern = nullptr);

  void SetzeZelle(int spalte, int zeile, const QString& text);
  QString Zelle(int spalte, int zeile) const;
  int Spaltenzahl() const { return columnCount(); }
  int Zeilenzahl() const;  // including the fixed header row
  void SetzeSpaltenzahl(int anzahl);
  void SetzeZeilenzahl(int anzahl);
  void SetzeStandardSpaltenbreite(int breite);
  void SetzeStandardZeilenhoehe(int hoehe);

  // Cell drawing: called after the grid's own drawing of the cell, with a
  // canvas in the grid's coordinates and the cell's rectangle.
  std::function<void(int spalte, int zeile, QRect rechteck, bool ausgewaehlt, Canvas& leinwand)>
      BeimZeichnen;
  // The user moved into a cell (mouse, arrow keys or Tab).
  std::function<void()> BeimKlick;

 protected:
  void currentChanged(const QModelIndex& aktuell, const QModelIndex& vorher) override;

 private:
  QTableWidgetItem* Eintrag(int spalte, int zeile);
  int zeilenzahl_ = 1;
  QStringList kopf_;
};

}  // namespace lumora::toolkit
