// Panels with edge alignment: children aligned top, bottom, left, right or
// filling the rest take their room from the panel in that order of groups,
// and within a group in the order they were aligned; a hidden child takes no
// room. Children without alignment keep the geometry they are given.
// A panel may show a caption in its own font and colour.
#pragma once

#include <QColor>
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

  void SetzeFarbe(QColor farbe);
  QColor Farbe() const { return farbe_; }
  void SetzeBeschriftung(const QString& text);
  QString Beschriftung() const { return beschriftung_; }
  void SetzeBeschriftungsfarbe(QColor farbe);
  void SetzeBeschriftungLinks(bool links);

  // Resize event; raised only when the size really changed since the last
  // time it was raised (or since MerkeGroesse).
  std::function<void()> BeiGroessenaenderung;
  void MerkeGroesse() { gemeldet_ = size(); }

 protected:
  void resizeEvent(QResizeEvent* ereignis) override;
  void paintEvent(QPaintEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  struct Eintrag {
    QPointer<QWidget> kind;
    Ausrichtung ausrichtung;
  };
  std::vector<Eintrag> ausgerichtet_;
  QColor farbe_{Qt::white};
  QString beschriftung_;
  QColor beschriftungsfarbe_{Qt::black};
  bool links_ = false;
  QSize gemeldet_{-1, -1};
};

// Height and width of a control; an aligned one makes its panel lay out again.
void SetzeHoehe(QWidget* steuerelement, int hoehe);
void SetzeBreite(QWidget* steuerelement, int breite);

}  // namespace lumora::toolkit
