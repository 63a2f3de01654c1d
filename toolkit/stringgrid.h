// SPDX-License-Identifier: GPL-3.0-or-later
// A string grid: cells addressed (column, row) from 0, row 0 a fixed header
// row, in-place editing, Tab between cells (past the last cell, and with
// Shift+Tab before the first, Tab leaves the grid), a cell-drawing event and a click
// event raised whenever the user moves into a cell (after a pending edit has
// been stored). The current cell shows the style's focus frame over the
// cell drawing while the grid has the keyboard focus. Every cell exists from
// the start, so screen readers find each one with its name (Zellenname) and
// its text as the description.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QTableWidget>

#include <functional>
#include <map>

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
  // One column's own logical width, kept through every later scale.
  void SetzeSpaltenbreite(int spalte, int breite);
  void SetzeStandardZeilenhoehe(int hoehe);
  // Column widths and row heights are logical; the grid's cells take the
  // scale of its window (massstab.h).
  void MassstabAnwenden();
  // Ground of the in-place editor; without it the editor takes the grid's.
  void SetzeEditorfarbe(const QColor& farbe) { editorfarbe_ = farbe; }
  QColor Editorfarbe() const { return editorfarbe_; }

  // Cell drawing: called after the grid's own drawing of the cell, with a
  // canvas in the grid's logical coordinates and the cell's rectangle.
  std::function<void(int spalte, int zeile, QRect rechteck, bool ausgewaehlt, Canvas& leinwand)> BeimZeichnen;
  // The user moved into a cell (mouse, arrow keys or Tab); moves made by the
  // program (first current cell, new row count) raise nothing.
  std::function<void()> BeimKlick;
  // The name screen readers give a cell (rows counted as in Zelle, from 1);
  // without one, or where it gives an empty text, the cell's text is its name.
  std::function<QString(int spalte, int zeile)> Zellenname;
  // Enter in the editor stored its text; the cell stays the current one.
  std::function<void()> BeimBestaetigen;
  // Ctrl+C: the selected cells, both corners included, rows counted as in Zelle.
  std::function<void(int ersteSpalte, int ersteZeile, int letzteSpalte, int letzteZeile)> BeimKopieren;

 protected:
  void currentChanged(const QModelIndex& aktuell, const QModelIndex& vorher) override;
  bool edit(const QModelIndex& index, EditTrigger ausloeser, QEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseMoveEvent(QMouseEvent* ereignis) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hinweis) override;
  bool focusNextPrevChild(bool vor) override;

 private:
  QTableWidgetItem* Eintrag(int spalte, int zeile);
  void AlleZellenAnlegen();
  // The cell Tab (vor) or Shift+Tab moves to, or an invalid index where the
  // grid would start over at its other end.
  QModelIndex Nachbarzelle(bool vor);
  // Moves the focus on to the control after (vor) or before the grid.
  bool Verlassen(bool vor);
  int zeilenzahl_ = 1;
  int spaltenbreite_ = 0;             // logical; 0 while the grid keeps Qt's
  std::map<int, int> eigeneBreiten_;  // column -> logical width
  int zeilenhoehe_ = 0;
  QStringList kopf_;
  QColor editorfarbe_;
  bool vomBenutzer_ = false;  // set while a user's key or mouse event is handled
};

}  // namespace lumora::toolkit
