// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/massstab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "toolkit/stringgrid.h"

namespace lumora::toolkit {

namespace {

// On the root: its scale and logical size.
constexpr const char* kMassstab = "lumora_massstab";
constexpr const char* kWurzelgroesse = "lumora_wurzelgroesse";
// On a placed control: its logical geometry and the real one it was given
// (a real geometry that differs was made by someone else).
constexpr const char* kLogisch = "lumora_logisch";
constexpr const char* kReal = "lumora_real";
// A control sized to its contents keeps at least the room its text needs.
constexpr const char* kAngepasst = "lumora_angepasst";
// The logical font, style sheet, icon size and memo margin, and the real
// font and sheet given (again to see a change made by someone else).
constexpr const char* kSchrift = "lumora_schrift";
constexpr const char* kSchriftReal = "lumora_schrift_real";
constexpr const char* kStil = "lumora_stil";
constexpr const char* kStilReal = "lumora_stil_real";
constexpr const char* kSymbol = "lumora_symbol";
constexpr const char* kRand = "lumora_rand";

qreal Gueltig(qreal z) { return std::isfinite(z) && z > 0 ? z : 1; }

// Rounded halves away from zero; a value no screen has stays in range, as
// converting it would be undefined.
int Runden(double wert) {
  if (!std::isfinite(wert)) return 0;
  constexpr double kGrenze = 1 << 24;
  return static_cast<int>(std::lround(std::clamp(wert, -kGrenze, kGrenze)));
}

QRect Kanten(const QRect& r, double faktor) {
  if (faktor == 1) return r;
  const int links = Runden(r.x() * faktor);
  const int oben = Runden(r.y() * faktor);
  return {links, oben, Runden((r.x() + r.width()) * faktor) - links,
          Runden((r.y() + r.height()) * faktor) - oben};
}

QFont Umgerechnet(QFont schrift, double faktor) {
  if (schrift.pixelSize() > 0) {
    schrift.setPixelSize(std::max(1, Runden(schrift.pixelSize() * faktor)));
  } else if (schrift.pointSizeF() > 0) {
    schrift.setPointSizeF(schrift.pointSizeF() * faktor);
  }
  return schrift;
}

// "18px" at z = 1,5 is "27px"; everything else of the sheet stays.
QString Stil(const QString& logisch, qreal z) {
  static const QRegularExpression kPixel(QStringLiteral("(\\d+(?:\\.\\d+)?)px"));
  QString ergebnis;
  qsizetype bis = 0;
  for (auto treffer = kPixel.globalMatch(logisch); treffer.hasNext();) {
    const QRegularExpressionMatch t = treffer.next();
    ergebnis += logisch.mid(bis, t.capturedStart() - bis);
    ergebnis += QString::number(std::max(1, Runden(t.captured(1).toDouble() * z))) + QStringLiteral("px");
    bis = t.capturedEnd();
  }
  return ergebnis + logisch.mid(bis);
}

// The style's sizes of indicators (and the gap to their text), slider
// handles and scroll bars grow with the tree. A style sheet would do it as
// well, but the style sheet style fixes each widget's inherited font when it
// polishes it, so later scales would no longer reach the texts.
class Massstabstil final : public QProxyStyle {
 public:
  Massstabstil() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
  int pixelMetric(PixelMetric groesse, const QStyleOption* option, const QWidget* w) const override {
    const int basis = QProxyStyle::pixelMetric(groesse, option, w);
    switch (groesse) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
      case PM_CheckBoxLabelSpacing:
      case PM_RadioButtonLabelSpacing:
      case PM_SliderLength:
      case PM_SliderThickness:
      case PM_SliderControlThickness:
      case PM_ScrollBarExtent:
      case PM_ScrollBarSliderMin:
        return Real(basis, Massstab(w));
      default:
        return basis;
    }
  }
};

QStyle* Stil() {
  static auto* stil = [] {
    auto* s = new Massstabstil;
    s->setParent(qApp);
    return s;
  }();
  return stil;
}

// What a widget of the tree looks like in logical pixels, read at the scale
// it was made at.
struct Stand {
  QWidget* w;
  bool platziert;
  QRect geometrie;
  bool schrift;
  QFont logischeSchrift;
};

Stand Lesen(QWidget* w, qreal alt) {
  Stand s{w, w->property(kLogisch).isValid(), {}, w->testAttribute(Qt::WA_SetFont), {}};
  if (s.platziert) s.geometrie = Geometrie(w);
  if (s.schrift) {
    const bool eigen =
        w->property(kSchrift).isValid() && w->property(kSchriftReal).value<QFont>() == w->font();
    s.logischeSchrift = eigen ? w->property(kSchrift).value<QFont>() : Umgerechnet(w->font(), 1 / alt);
  }
  return s;
}

void Anwenden(const Stand& s, qreal z) {
  QWidget* w = s.w;
  if (s.schrift) {
    w->setProperty(kSchrift, s.logischeSchrift);
    w->setFont(Umgerechnet(s.logischeSchrift, z));
    w->setProperty(kSchriftReal, w->font());
  }
  const bool eigenerStil =
      w->property(kStil).isValid() && w->property(kStilReal).toString() == w->styleSheet();
  if (eigenerStil || !w->styleSheet().isEmpty()) {
    const QString logisch = eigenerStil ? w->property(kStil).toString() : w->styleSheet();
    w->setProperty(kStil, logisch);
    w->setStyleSheet(Stil(logisch, z));
    w->setProperty(kStilReal, w->styleSheet());
  }
  // Once scaled, the widget keeps the scaling style, which at 1 gives the
  // style's own sizes.
  if (z != 1 && w->style() != Stil()) w->setStyle(Stil());
  if (auto* knopf = qobject_cast<QAbstractButton*>(w)) {
    if (!knopf->property(kSymbol).isValid()) knopf->setProperty(kSymbol, knopf->iconSize());
    const QSize symbol = knopf->property(kSymbol).toSize();
    knopf->setIconSize(QSize(Real(symbol.width(), z), Real(symbol.height(), z)));
  }
  if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
    if (!memo->property(kRand).isValid()) memo->setProperty(kRand, memo->document()->documentMargin());
    memo->document()->setDocumentMargin(memo->property(kRand).toReal() * z);
  }
  if (auto* gitter = qobject_cast<StringGrid*>(w)) gitter->MassstabAnwenden();
  if (s.platziert) SetzeGeometrie(w, s.geometrie);
}

}  // namespace

qreal Massstab(const QWidget* w) {
  for (; w != nullptr; w = w->parentWidget()) {
    const QVariant z = w->property(kMassstab);
    if (z.isValid()) return z.toReal();
  }
  return 1;
}

QRect Real(const QRect& logisch, qreal z) { return Kanten(logisch, Gueltig(z)); }
QRect Logisch(const QRect& real, qreal z) { return Kanten(real, 1 / Gueltig(z)); }
int Real(int logisch, qreal z) { return Runden(logisch * Gueltig(z)); }

void SetzeMassstab(QWidget* wurzel, qreal z, QSize logisch) {
  z = Gueltig(z);
  const bool schonWurzel = wurzel->property(kMassstab).isValid();
  const qreal alt = schonWurzel ? wurzel->property(kMassstab).toReal() : 1;
  if (schonWurzel && alt == z && wurzel->property(kWurzelgroesse).toSize() == logisch) return;
  // Everything is read at the old scale before anything changes: a parent's
  // new font or size sends events that reach the children.
  std::vector<Stand> staende;
  staende.push_back(Lesen(wurzel, alt));
  staende.back().platziert = false;  // the owner places the root
  for (QWidget* w : wurzel->findChildren<QWidget*>()) staende.push_back(Lesen(w, alt));
  wurzel->setProperty(kMassstab, z);
  wurzel->setProperty(kWurzelgroesse, logisch);
  for (const Stand& s : staende) Anwenden(s, z);
}

void SetzeGeometrie(QWidget* w, const QRect& logisch) {
  const qreal z = Massstab(w->parentWidget());
  QRect real = Real(logisch, z);
  // A text sized to its contents keeps the room its scaled font needs (font
  // hinting does not grow exactly by z).
  if (z != 1 && w->property(kAngepasst).toBool()) real.setSize(real.size().expandedTo(w->sizeHint()));
  // Stored first: the new size's resize event reads it.
  w->setProperty(kLogisch, logisch);
  w->setProperty(kReal, real);
  w->setGeometry(real);
}

QRect Geometrie(const QWidget* w) {
  if (w->property(kMassstab).isValid()) return {QPoint(), w->property(kWurzelgroesse).toSize()};
  const QVariant logisch = w->property(kLogisch);
  if (logisch.isValid() && w->property(kReal).toRect() == w->geometry()) return logisch.toRect();
  return Logisch(w->geometry(), Massstab(w->parentWidget()));
}

void GroesseAnpassen(QWidget* w) {
  const QPoint ort = Geometrie(w).topLeft();
  const qreal z = Massstab(w->parentWidget());
  w->adjustSize();
  const QSize real = w->size();
  const QSize logisch(static_cast<int>(std::ceil(real.width() / z - 1e-9)),
                      static_cast<int>(std::ceil(real.height() / z - 1e-9)));
  w->setProperty(kAngepasst, true);
  SetzeGeometrie(w, QRect(ort, logisch));
}

}  // namespace lumora::toolkit
