// SPDX-License-Identifier: GPL-3.0-or-later
// Panels with edge alignment, in logical pixels (massstab.h): children aligned top, bottom, left, right or
// filling the rest take their room from the panel in that order of groups,
// and within a group in the order they were aligned; a hidden child takes no
// room. Children without alignment keep the geometry they are given.
// A panel may show a caption in its own font and colour.
//
// A child whose middle lies outside the panel cannot be seen (a panel that
// the module script made lower than its contents cuts them off). The panel
// switches such a child off while it lies outside, so neither the Tab key
// nor the arrow keys of a radio group can lead there, and screen readers do
// not find it: the accessible panel lists only the children it shows.
#pragma once

#include <QColor>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace lumora::toolkit {

enum class Ausrichtung { Oben, Unten, Links, Rechts, Fuellen };

class Panel : public QWidget {
  Q_OBJECT

 public:
  explicit Panel(QWidget* eltern = nullptr);

  // Aligns a child of this panel; its height (top, bottom) or width (left,
  // right) is the one it has.
  void Ausrichten(QWidget* kind, Ausrichtung ausrichtung);
  // Lays the aligned children out again; nested panels follow.
  void Anordnen();
  // Room along the panel's edges, logical, that aligned children leave free
  // (a control that does not belong to the panel lies over it there).
  void SetzeRand(QMargins rand);

  void SetzeFarbe(QColor farbe);
  QColor Farbe() const { return farbe_; }
  void SetzeBeschriftung(const QString& text);
  QString Beschriftung() const { return beschriftung_; }
  void SetzeBeschriftungsfarbe(QColor farbe);
  void SetzeBeschriftungLinks(bool links);
  // A centred caption stands in the middle of the panel's first `breite`
  // logical pixels (0: of the whole panel), so a panel that grows to the
  // right keeps it in place.
  void SetzeBeschriftungsbreite(int breite);

  // The children a user can see: not hidden, their middle inside the panel,
  // in the order they were created.
  QList<QWidget*> GezeigteKinder() const;
  bool Zeigt(const QWidget* kind) const;

  // Resize event; raised only when the logical size really changed since the
  // last time it was raised (or since MerkeGroesse).
  std::function<void()> BeiGroessenaenderung;
  void MerkeGroesse();

 protected:
  void resizeEvent(QResizeEvent* ereignis) override;
  void paintEvent(QPaintEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void childEvent(QChildEvent* ereignis) override;

 private:
  // Switches children off while they lie outside and on again once they are
  // back (only those it switched off itself); tells screen readers when the
  // list of shown children changed.
  void Abgleichen();

  struct Eintrag {
    QPointer<QWidget> kind;
    Ausrichtung ausrichtung;
  };
  std::vector<Eintrag> ausgerichtet_;
  QColor farbe_{Qt::white};
  QString beschriftung_;
  QColor beschriftungsfarbe_{Qt::black};
  bool links_ = false;
  int beschriftungsbreite_ = 0;
  QMargins rand_;
  QSize gemeldet_{-1, -1};
  QList<QWidget*> gezeigt_;
};

// Height and width of a control; an aligned one makes its panel lay out again.
void SetzeHoehe(QWidget* steuerelement, int hoehe);
void SetzeBreite(QWidget* steuerelement, int breite);

}  // namespace lumora::toolkit
