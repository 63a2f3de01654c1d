// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/stringgrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>
#include <algorithm>

#include "toolkit/massstab.h"

namespace lumora::toolkit {

namespace {

// Draws a cell as the grid would, then lets the cell-drawing event paint over
// it on a canvas that speaks the grid's coordinates.
class Zellenmaler : public QStyledItemDelegate {
 public:
  explicit Zellenmaler(StringGrid* tabelle) : QStyledItemDelegate(tabelle), tabelle_(tabelle) {}

  void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (!tabelle_->BeimZeichnen || option.rect.isEmpty()) {
      QStyledItemDelegate::paint(maler, option, index);
      return;
    }
    // At the ratio of the device the cell goes to: on a scaled screen the
    // cell is drawn at the screen's resolution, not magnified. In a scaled
    // window the cell's logical rectangle is drawn at z times that ratio, so
    // it fills the real cell.
    const qreal z = Massstab(tabelle_);
    const QRect logisch = Logisch(option.rect, z);
    Bitmap zelle;
    zelle.SetzeGroesse(logisch.width(), logisch.height(), maler->device()->devicePixelRatio() * z);
    {
      QPainter eigen(&zelle.Bild());
      QStyleOptionViewItem verschoben(option);
      verschoben.rect.moveTo(0, 0);
      QStyledItemDelegate::paint(&eigen, verschoben, index);
    }
    zelle.Leinwand().SetzeUrsprung(-logisch.topLeft());
    const bool ausgewaehlt = option.state.testFlag(QStyle::State_Selected);
    tabelle_->BeimZeichnen(index.column(), index.row() + 1, logisch, ausgewaehlt, zelle.Leinwand());
    maler->drawImage(option.rect.topLeft(), zelle.Bild());
    // The cell drawing covers the grid's own focus frame; draw it again on top.
    if (option.state.testFlag(QStyle::State_HasFocus)) {
      QStyleOptionFocusRect fokus;
      fokus.QStyleOption::operator=(option);
      fokus.backgroundColor = option.palette.color(QPalette::Base);
      const QWidget* w = option.widget != nullptr ? option.widget : tabelle_;
      w->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fokus, maler, w);
    }
  }

  QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(eltern, option, index);
    if (editor != nullptr && tabelle_->Editorfarbe().isValid()) {
      QPalette farben = editor->palette();
      farben.setColor(QPalette::Base, tabelle_->Editorfarbe());
      editor->setPalette(farben);
    }
    return editor;
  }

 private:
  StringGrid* tabelle_;
};

// A cell whose name for screen readers comes from the grid.
class Zelleneintrag : public QTableWidgetItem {
 public:
  explicit Zelleneintrag(const StringGrid* tabelle) : tabelle_(tabelle) {}
  QTableWidgetItem* clone() const override { return new Zelleneintrag(*this); }
  QVariant data(int rolle) const override {
    // Header items (row -1) keep their plain text.
    if (rolle == Qt::AccessibleDescriptionRole && row() >= 0) return text();
    if (rolle == Qt::AccessibleTextRole && row() >= 0 && tabelle_->Zellenname) {
      const QString name = tabelle_->Zellenname(column(), row() + 1);
      if (!name.isEmpty()) return name;
    }
    return QTableWidgetItem::data(rolle);
  }

 private:
  const StringGrid* tabelle_;
};

}  // namespace

StringGrid::StringGrid(QWidget* eltern) : QTableWidget(eltern) {
  setItemDelegate(new Zellenmaler(this));
  setItemPrototype(new Zelleneintrag(this));
  verticalHeader()->hide();
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
  setTabKeyNavigation(true);
  setShowGrid(true);
  setWordWrap(false);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SetzeSpaltenzahl(5);
  SetzeZeilenzahl(5);
}

int StringGrid::Zeilenzahl() const { return zeilenzahl_; }

void StringGrid::SetzeSpaltenzahl(int anzahl) {
  setColumnCount(std::max(anzahl, 1));
  kopf_.resize(columnCount());
  setHorizontalHeaderLabels(kopf_);
  AlleZellenAnlegen();
}

void StringGrid::SetzeZeilenzahl(int anzahl) {
  zeilenzahl_ = std::max(anzahl, 1);
  setRowCount(zeilenzahl_ - 1);
  AlleZellenAnlegen();
}

void StringGrid::AlleZellenAnlegen() {
  for (int zeile = 1; zeile < zeilenzahl_; ++zeile)
    for (int spalte = 0; spalte < columnCount(); ++spalte) Eintrag(spalte, zeile);
}

void StringGrid::SetzeStandardSpaltenbreite(int breite) {
  spaltenbreite_ = breite;
  MassstabAnwenden();
}

void StringGrid::SetzeSpaltenbreite(int spalte, int breite) {
  eigeneBreiten_[spalte] = breite;
  MassstabAnwenden();
}

void StringGrid::SetzeStandardZeilenhoehe(int hoehe) {
  verticalHeader()->setMinimumSectionSize(1);
  zeilenhoehe_ = hoehe;
  MassstabAnwenden();
}

void StringGrid::MassstabAnwenden() {
  const qreal z = Massstab(this);
  if (spaltenbreite_ > 0) {
    const int breite = Real(spaltenbreite_, z);
    horizontalHeader()->setDefaultSectionSize(breite);
    for (int spalte = 0; spalte < columnCount(); ++spalte) setColumnWidth(spalte, breite);
  }
  for (const auto& [spalte, breite] : eigeneBreiten_) setColumnWidth(spalte, Real(breite, z));
  if (zeilenhoehe_ > 0) {
    const int hoehe = Real(zeilenhoehe_, z);
    verticalHeader()->setDefaultSectionSize(hoehe);
    for (int zeile = 0; zeile < rowCount(); ++zeile) setRowHeight(zeile, hoehe);
    horizontalHeader()->setFixedHeight(Real(zeilenhoehe_ + 1, z));
  }
}

QTableWidgetItem* StringGrid::Eintrag(int spalte, int zeile) {
  QTableWidgetItem* eintrag = item(zeile - 1, spalte);
  if (eintrag == nullptr) {
    eintrag = new Zelleneintrag(this);
    setItem(zeile - 1, spalte, eintrag);
  }
  return eintrag;
}

void StringGrid::SetzeZelle(int spalte, int zeile, const QString& text) {
  if (spalte < 0 || spalte >= columnCount() || zeile < 0 || zeile >= zeilenzahl_) return;
  if (zeile == 0) {
    kopf_[spalte] = text;
    setHorizontalHeaderLabels(kopf_);
    return;
  }
  QTableWidgetItem* eintrag = Eintrag(spalte, zeile);
  if (eintrag->text() != text) eintrag->setText(text);
}

QString StringGrid::Zelle(int spalte, int zeile) const {
  if (spalte < 0 || spalte >= columnCount() || zeile < 0 || zeile >= zeilenzahl_) return {};
  if (zeile == 0) return kopf_.value(spalte);
  const QTableWidgetItem* eintrag = item(zeile - 1, spalte);
  return eintrag != nullptr ? eintrag->text() : QString();
}

void StringGrid::currentChanged(const QModelIndex& aktuell, const QModelIndex& vorher) {
  // The base class stores and closes a pending editor first.
  QTableWidget::currentChanged(aktuell, vorher);
  if (vomBenutzer_ && aktuell.isValid() && aktuell != vorher && BeimKlick) BeimKlick();
}

bool StringGrid::edit(const QModelIndex& index, EditTrigger ausloeser, QEvent* ereignis) {
  if (!QTableWidget::edit(index, ausloeser, ereignis)) return false;
  // Typing replaces the cell's text (the editor starts with it selected);
  // F2 and a double click edit it in place, the cursor behind the text.
  if (ausloeser == EditKeyPressed || ausloeser == DoubleClicked || ausloeser == SelectedClicked) {
    auto* feld = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (feld != nullptr && viewport()->isAncestorOf(feld)) {
      feld->deselect();
      feld->end(false);
    }
  }
  return true;
}

void StringGrid::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->matches(QKeySequence::Copy) && BeimKopieren) {
    QRect bereich;
    for (const QTableWidgetSelectionRange& r : selectedRanges())
      bereich |= QRect(QPoint(r.leftColumn(), r.topRow()), QPoint(r.rightColumn(), r.bottomRow()));
    if (bereich.isEmpty() && currentIndex().isValid()) bereich = QRect(currentColumn(), currentRow(), 1, 1);
    if (!bereich.isEmpty())
      BeimKopieren(bereich.left(), bereich.top() + 1, bereich.right(), bereich.bottom() + 1);
    ereignis->accept();
    return;
  }
  const QScopedValueRollback<bool> benutzer(vomBenutzer_, true);
  QTableWidget::keyPressEvent(ereignis);
}

void StringGrid::mousePressEvent(QMouseEvent* ereignis) {
  const QScopedValueRollback<bool> benutzer(vomBenutzer_, true);
  QTableWidget::mousePressEvent(ereignis);
}

void StringGrid::mouseMoveEvent(QMouseEvent* ereignis) {
  const QScopedValueRollback<bool> benutzer(vomBenutzer_, true);
  QTableWidget::mouseMoveEvent(ereignis);
}

void StringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hinweis) {
  // Tab in the editor stores the text and moves on to the next cell, which is
  // selected, not opened for editing: typing replaces it, as without an edit.
  const QScopedValueRollback<bool> benutzer(vomBenutzer_, true);
  if (hinweis == QAbstractItemDelegate::SubmitModelCache) {
    // Enter: the text is stored already; the user stays in the cell.
    QTableWidget::closeEditor(editor, hinweis);
    if (BeimBestaetigen) BeimBestaetigen();
    return;
  }
  if (hinweis != QAbstractItemDelegate::EditNextItem && hinweis != QAbstractItemDelegate::EditPreviousItem) {
    QTableWidget::closeEditor(editor, hinweis);
    return;
  }
  QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
  const bool vor = hinweis == QAbstractItemDelegate::EditNextItem;
  const QModelIndex weiter = Nachbarzelle(vor);
  if (weiter.isValid()) {
    selectionModel()->setCurrentIndex(weiter, QItemSelectionModel::ClearAndSelect);
  } else {
    Verlassen(vor);
  }
}

QModelIndex StringGrid::Nachbarzelle(bool vor) {
  const QModelIndex hier = currentIndex();
  const QModelIndex weiter = moveCursor(vor ? MoveNext : MovePrevious, Qt::NoModifier);
  if (!hier.isValid() || !weiter.isValid()) return weiter;
  // Qt's cursor wraps from the last cell to the first and back.
  const bool dahinter =
      weiter.row() > hier.row() || (weiter.row() == hier.row() && weiter.column() > hier.column());
  const bool davor =
      weiter.row() < hier.row() || (weiter.row() == hier.row() && weiter.column() < hier.column());
  return (vor ? dahinter : davor) ? weiter : QModelIndex();
}

bool StringGrid::focusNextPrevChild(bool vor) {
  // At the grid's end Tab goes on to the next control instead of starting
  // over, so the keyboard cannot get caught in the grid.
  if (tabKeyNavigation() && currentIndex().isValid() && !Nachbarzelle(vor).isValid()) return Verlassen(vor);
  return QTableWidget::focusNextPrevChild(vor);
}

bool StringGrid::Verlassen(bool vor) {
  // The window's Tab order, past the item view's walk through the cells.
  return QWidget::focusNextPrevChild(vor);  // NOLINT(bugprone-parent-virtual-call)
}

}  // namespace lumora::toolkit
