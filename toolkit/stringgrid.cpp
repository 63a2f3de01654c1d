#include "toolkit/stringgrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <algorithm>

namespace lumora::toolkit {

namespace {

// Draws a cell as the grid would, then lets the cell-drawing event paint over
// it on a canvas that speaks the grid's coordinates.
class Zellenmaler : public QStyledItemDelegate {
 public:
  explicit Zellenmaler(StringGrid* tabelle) : QStyledItemDelegate(tabelle), tabelle_(tabelle) {}

  void paint(QPainter* maler, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    if (!tabelle_->BeimZeichnen || option.rect.isEmpty()) {
      QStyledItemDelegate::paint(maler, option, index);
      return;
    }
    Bitmap zelle;
    zelle.SetzeGroesse(option.rect.width(), option.rect.height());
    {
      QPainter eigen(&zelle.Bild());
      QStyleOptionViewItem verschoben(option);
      verschoben.rect.moveTo(0, 0);
      QStyledItemDelegate::paint(&eigen, verschoben, index);
    }
    zelle.Leinwand().SetzeUrsprung(-option.rect.topLeft());
    const bool ausgewaehlt = option.state.testFlag(QStyle::State_Selected);
    tabelle_->BeimZeichnen(index.column(), index.row() + 1, option.rect, ausgewaehlt, zelle.Leinwand());
    maler->drawImage(option.rect.topLeft(), zelle.Bild());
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

}  // namespace

StringGrid::StringGrid(QWidget* eltern) : QTableWidget(eltern) {
  setItemDelegate(new Zellenmaler(this));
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
}

void StringGrid::SetzeZeilenzahl(int anzahl) {
  zeilenzahl_ = std::max(anzahl, 1);
  setRowCount(zeilenzahl_ - 1);
}

void StringGrid::SetzeStandardSpaltenbreite(int breite) {
  horizontalHeader()->setDefaultSectionSize(breite);
  for (int spalte = 0; spalte < columnCount(); ++spalte) setColumnWidth(spalte, breite);
}

void StringGrid::SetzeStandardZeilenhoehe(int hoehe) {
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(hoehe);
  horizontalHeader()->setFixedHeight(hoehe + 1);
}

QTableWidgetItem* StringGrid::Eintrag(int spalte, int zeile) {
  QTableWidgetItem* eintrag = item(zeile - 1, spalte);
  if (eintrag == nullptr) {
    eintrag = new QTableWidgetItem;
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
    if (bereich.isEmpty() && currentIndex().isValid())
      bereich = QRect(currentColumn(), currentRow(), 1, 1);
    if (!bereich.isEmpty()) BeimKopieren(bereich.left(), bereich.top() + 1, bereich.right(), bereich.bottom() + 1);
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
  const QModelIndex weiter = moveCursor(
      hinweis == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious, Qt::NoModifier);
  if (weiter.isValid()) selectionModel()->setCurrentIndex(weiter, QItemSelectionModel::ClearAndSelect);
}

}  // namespace lumora::toolkit
