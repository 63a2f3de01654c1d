// SPDX-License-Identifier: GPL-3.0-or-later
// The window definition: every panel and control of TFInter with its place,
// size, caption, colour, font and visibility, the events it is bound to, and
// the module script held by the hidden list box ListBox1. Read it like the
// form file of the window: one line per control, parents before children.
#include <QHeaderView>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>

#include "app/fenstergroesse.h"
#include "app/modulskript.h"
#include "app/tfinter.h"
#include "app/uebersetzung.h"
#include "datei/konstruktion.h"
#include "model/farben.h"
#include "plot/kontext.h"
#include "toolkit/massstab.h"
#include "toolkit/schrift.h"

namespace lumora::app {

using toolkit::Ausrichtung;

namespace {

const QColor kGrau = QColor::fromRgb(model::farben::Grau);
const QColor kWeiss = QColor::fromRgb(model::farben::Weiss);
const QColor kMarine = QColor::fromRgb(model::farben::Marine);
void Schrift(QWidget* w, int pixel, bool fett = false, bool kursiv = false) {
  w->setFont(toolkit::Schrift(toolkit::Programmschrift(), pixel, fett, kursiv));
}

// An aligned panel; `groesse` is its height (top, bottom) or width (left,
// right) and unused when it fills.
Panel* Feld(Panel* eltern, const char* name, Ausrichtung a, int groesse, const QColor& farbe,
            const QString& beschriftung = {}) {
  auto* p = new Panel(eltern);
  p->setObjectName(QString::fromLatin1(name));
  if (a == Ausrichtung::Oben || a == Ausrichtung::Unten)
    toolkit::SetzeGeometrie(p, {0, 0, p->width(), groesse});
  if (a == Ausrichtung::Links || a == Ausrichtung::Rechts)
    toolkit::SetzeGeometrie(p, {0, 0, groesse, p->height()});
  p->SetzeFarbe(farbe);
  SetzeText(p, beschriftung);
  eltern->Ausrichten(p, a);
  return p;
}

template <typename W>
W* Platz(W* w, const char* name, int x, int y, int breite, int hoehe) {
  w->setObjectName(QString::fromLatin1(name));
  toolkit::SetzeGeometrie(w, {x, y, breite, hoehe});
  return w;
}

QLabel* Text(QWidget* eltern, const char* name, int x, int y, const QString& text, int pixel = 12) {
  auto* l = new QLabel(eltern);
  l->setObjectName(QString::fromLatin1(name));
  Schrift(l, pixel);
  toolkit::SetzeGeometrie(l, {QPoint(x, y), l->size()});
  SetzeText(l, text);
  toolkit::GroesseAnpassen(l);
  return l;
}

// Narrows a label's font just enough for its text to fit into the given width.
void Einpassen(QLabel* l, int breite) {
  QFont schrift = l->font();
  for (int stretch = 100; stretch > 80; --stretch) {
    schrift.setStretch(stretch);
    if (QFontMetrics(schrift).boundingRect(QRect(), 0, l->text()).width() <= breite) break;
  }
  l->setFont(schrift);
  toolkit::GroesseAnpassen(l);
}

QCheckBox* Kasten(QWidget* eltern, const char* name, int x, int y, int breite, const QString& text = {}) {
  auto* c = Platz(new QCheckBox(eltern), name, x, y, breite, 17);
  SetzeText(c, text);
  Schrift(c, 12);
  return c;
}

QRadioButton* Knopf(QWidget* eltern, const char* name, int x, int y, int breite, const QString& text = {}) {
  auto* r = Platz(new QRadioButton(eltern), name, x, y, breite, 17);
  SetzeText(r, text);
  Schrift(r, 12);
  return r;
}

QPushButton* Taste(QWidget* eltern, const char* name, int x, int y, int breite, int hoehe,
                   const QString& text, int pixel) {
  auto* t = Platz(new QPushButton(eltern), name, x, y, breite, hoehe);
  SetzeText(t, text);
  if (pixel > 0) Schrift(t, pixel);
  return t;
}

QSlider* Regler(QWidget* eltern, const char* name, int x, int y) {
  auto* s = Platz(new QSlider(Qt::Horizontal, eltern), name, x, y, 128, 30);
  s->setPageStep(5);
  s->setTickPosition(QSlider::TicksBelow);
  s->setStyleSheet(QStringLiteral("QSlider::handle:horizontal { width: 18px; }"));
  return s;
}

SpinButton* Drehknopf(QWidget* eltern, const char* name, int x, int y) {
  return Platz(new SpinButton(eltern), name, x, y, 20, 20);
}

QToolButton* Schnellknopf(QWidget* eltern, const char* name, int x, int y, bool sichtbar) {
  auto* s = Platz(new QToolButton(eltern), name, x, y, 24, 24);
  s->setAutoRaise(true);
  s->setFocusPolicy(Qt::NoFocus);
  s->setVisible(sichtbar);
  return s;
}

QLineEdit* Eingabe(QWidget* eltern, const char* name, int x, int y, int breite) {
  auto* e = Platz(new QLineEdit(eltern), name, x, y, breite, 19);
  Schrift(e, 12);
  return e;
}

SpinEdit* Zahlenfeld(QWidget* eltern, const char* name, int x, int y, double minimum, double maximum,
                     double wert) {
  auto* s = Platz(new SpinEdit(eltern), name, x, y, 40, 19);
  s->SetzeGrenzen(minimum, maximum);
  s->SetzeWert(wert);
  s->SetzeEingabeErlaubt(false);
  s->SetzeRahmen(false);
  s->SetzeFarbe(kGrau);
  return s;
}

// The picture of the axes button: black axes with arrowheads and a blue wave
// on a transparent ground, a 20 x 20 design drawn for each size asked (on a
// screen's ratio and at the window's scale); a picture of fixed pixels would
// stay small when the scale enlarges the button.
class Achsensymbol final : public QIconEngine {
 public:
  void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode /*modus*/,
             QIcon::State /*zustand*/) override {
    maler->save();
    maler->translate(rechteck.topLeft());
    maler->scale(rechteck.width() / 20.0, rechteck.height() / 20.0);
    maler->setPen(QColor::fromRgb(model::farben::Schwarz));
    maler->drawLine(2, 14, 18, 14);
    maler->drawLine(6, 18, 6, 2);
    maler->setBrush(QColor::fromRgb(model::farben::Schwarz));
    maler->drawPolygon(QPolygon({QPoint(18, 14), QPoint(15, 12), QPoint(15, 16)}));
    maler->drawPolygon(QPolygon({QPoint(6, 2), QPoint(4, 5), QPoint(8, 5)}));
    maler->setPen(QPen(QColor::fromRgb(model::farben::Blau), 1));
    maler->setRenderHint(QPainter::Antialiasing);
    QPainterPath welle(QPointF(2, 10));
    welle.cubicTo(5, 4, 8, 4, 10, 9);
    welle.cubicTo(12, 14, 15, 14, 18, 7);
    maler->setBrush(Qt::NoBrush);
    maler->drawPath(welle);
    maler->restore();
  }
  QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override {
    QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    paint(&maler, bild.rect(), modus, zustand);
    maler.end();
    return QPixmap::fromImage(bild);
  }
  QIconEngine* clone() const override { return new Achsensymbol; }
};

QIcon Achsenbild() { return QIcon(new Achsensymbol); }

// One slider row of the control column: caption label, value label, slider
// and its spin button, `oben` being the slider's top.
void Reglerzeile(Panel* p, QLabel*& beschriftung, const char* nb, QLabel*& wert, const char* nw,
                 QSlider*& regler, const char* nr, SpinButton*& knopf, const char* nk, int oben) {
  beschriftung = Text(p, nb, 16, oben - 14, {});
  wert = Text(p, nw, 112, oben - 14, {});
  regler = Regler(p, nr, 12, oben);
  knopf = Drehknopf(p, nk, 140, oben + 2);
}

}  // namespace

void TFInter::Fensterdefinition() {
  setObjectName(QStringLiteral("TFInter"));
  SetzeText(this, QT_TRANSLATE_NOOP("Lumora", "Lumora: Keplersche Fassregel"), Textrolle::Titel);
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  Schrift(this, 12);
  // Where the window's shape differs from the content's, the margins beside
  // the scaled content are grey.
  setAutoFillBackground(true);
  QPalette weiss = palette();
  weiss.setColor(QPalette::Window, kWeiss);
  QPalette grau = palette();
  grau.setColor(QPalette::Window, kGrau);
  setPalette(grau);

  P5 = new Panel(this);
  P5->setObjectName(QStringLiteral("P5"));
  P5->SetzeFarbe(kGrau);  // shows only right of the layout, as the window's margins
  P5->setPalette(weiss);  // the content's ground as it always was
  Schrift(P5, 11);
  // The layout under the title bar. The title bar lies beside it in P5, so
  // in a window wider than the layout's shape it reaches the window's right
  // edge and shows what stands right of the layout (S14); P7 keeps its room.
  P7 = new Panel(P5);
  P7->setObjectName(QStringLiteral("P7"));
  P7->SetzeFarbe(kWeiss);
  toolkit::SetzeGeometrie(P7, {QPoint(0, 0), kEntwurf});

  Titelleiste();
  P7->SetzeRand({0, toolkit::Groesse(P14).height(), 0, 0});
  P11 = Feld(P7, "P11", Ausrichtung::Unten, 2, kWeiss);
  Steuerspalte();
  Zeichenflaeche();
  Timer1 = new toolkit::Timer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Ereignisse();
}

// The grey bar on top with the module's title; the module chooser, the hidden
// script list and the speed buttons, of which this module shows only S14.
void TFInter::Titelleiste() {
  P14 = Feld(P5, "P14", Ausrichtung::Oben, 27, kGrau);
  Schrift(P14, 16, true, true);
  P14->SetzeBeschriftungsfarbe(kMarine);
  P14->SetzeBeschriftungsbreite(kEntwurf.width());  // over the layout, however wide the bar
  P9 = Feld(P14, "P9", Ausrichtung::Links, 226, kGrau, QT_TRANSLATE_NOOP("Lumora", "  Körper"));
  Schrift(P9, 11);
  P9->SetzeBeschriftungLinks(true);
  Co2 = Platz(new QComboBox(P9), "Co2", 64, 3, 155, 21);
  Schrift(Co2, 12);
  P1 = Feld(P14, "P1", Ausrichtung::Links, 276, kGrau, QT_TRANSLATE_NOOP("Lumora", " Typ"));
  Schrift(P1, 11);
  P1->SetzeBeschriftungLinks(true);
  Co3 = Platz(new QComboBox(P1), "Co3", 40, 3, 229, 21);
  Schrift(Co3, 12);
  ListBox1 = Platz(new QListWidget(P14), "ListBox1", 520, 2, 60, 20);
  ListBox1->hide();
  ListBox1->addItems(Modulskript());
  I5 = Platz(new QLabel(P14), "I5", 590, 2, 24, 24);
  I5->hide();
  SpeedButton1 = Schnellknopf(P14, "SpeedButton1", 929, 2, false);
  S16 = Schnellknopf(P14, "S16", 952, 2, false);
  S10 = Schnellknopf(P14, "S10", 976, 2, false);
  S14 = Schnellknopf(P14, "S14", 1001, 2, true);
  S14->setIcon(Achsenbild());
  S14->setIconSize(QSize(20, 20));
  SetzeText(S14, QT_TRANSLATE_NOOP("Lumora", "Koordinatensystem ein/aus"), Textrolle::Tooltip);
}

// The column of controls on the right: slider rows, edits, the table switch,
// the simulation, radio buttons, check boxes, results and the description.
// The module script shows the panels this module uses.
void TFInter::Steuerspalte() {
  P17 = Feld(P7, "P17", Ausrichtung::Rechts, 175, kGrau);
  P22 = Feld(P17, "P22", Ausrichtung::Oben, 8, kGrau);
  P23 = Feld(P17, "P23", Ausrichtung::Oben, 48, kGrau);
  Reglerzeile(P23, L2, "L2", L7, "L7", TB1, "TB1", s13, "s13", 16);
  P24 = Feld(P17, "P24", Ausrichtung::Oben, 48, kGrau);
  Reglerzeile(P24, L3, "L3", L8, "L8", TB2, "TB2", s15, "s15", 16);
  P21 = Feld(P17, "P21", Ausrichtung::Oben, 48, kGrau);
  Reglerzeile(P21, L9, "L9", L10, "L10", TB3, "TB3", Rx3, "Rx3", 16);
  P20 = Feld(P17, "P20", Ausrichtung::Oben, 201, kGrau);
  Reglerzeile(P20, L11, "L11", L12, "L12", TB4, "TB4", Rx4, "Rx4", 16);
  Reglerzeile(P20, L14, "L14", L15, "L15", TB6, "TB6", Rx5, "Rx5", 64);
  Reglerzeile(P20, L17, "L17", L18, "L18", TB7, "TB7", Rx6, "Rx6", 112);
  Reglerzeile(P20, tb8x, "tb8x", tb8y, "tb8y", TB8, "TB8", Rx8, "Rx8", 160);
  P25 = Feld(P17, "P25", Ausrichtung::Oben, 41, kGrau);
  L4 = Text(P25, "L4", 8, 4, {});
  E1 = Eingabe(P25, "E1", 64, 2, 100);
  L5 = Text(P25, "L5", 8, 24, {});
  E2 = Eingabe(P25, "E2", 64, 22, 100);
  L19 = Text(P25, "L19", 8, 44, {});
  E3 = Eingabe(P25, "E3", 64, 42, 100);
  L13 = Text(P25, "L13", 8, 64, {});
  E4 = Eingabe(P25, "E4", 64, 62, 100);
  P15 = Feld(P17, "P15", Ausrichtung::Oben, 26, kGrau);
  CB7 = Kasten(P15, "CB7", 16, 6, 153, QT_TRANSLATE_NOOP("Lumora", "Tabelle anzeigen"));
  P27 = Feld(P17, "P27", Ausrichtung::Oben, 31, kGrau);
  D1 = Taste(P27, "D1", 34, 3, 105, 25, QT_TRANSLATE_NOOP("Lumora", "Darstellung"), 12);
  P28 = Feld(P17, "P28", Ausrichtung::Oben, 80, kGrau);
  Rx1 = Zahlenfeld(P28, "Rx1", 24, 8, datei::VerzoegerungMin, datei::VerzoegerungMax, 1);
  rx2 = Zahlenfeld(P28, "rx2", 104, 8, datei::SchrittweiteMin, datei::SchrittweiteMax, 1);
  L6 = Text(P28, "L6", 8, 32, QT_TRANSLATE_NOOP("Lumora", "Verzögerung    Schrittweite"), 11);
  D2 = Taste(P28, "D2", 34, 50, 105, 25, Simulationstitel, 0);
  P13 = Feld(P17, "P13", Ausrichtung::Oben, 39, kGrau);
  r1 = Knopf(P13, "r1", 12, 8, 150);
  R2 = Knopf(P13, "R2", 12, 24, 150);
  R3 = Knopf(P13, "R3", 12, 40, 150);
  R4 = Knopf(P13, "R4", 12, 56, 150);
  R5 = Knopf(P13, "R5", 12, 72, 150);
  R6 = Knopf(P13, "R6", 12, 88, 150);
  r7 = Knopf(P13, "r7", 12, 104, 130, QT_TRANSLATE_NOOP("Lumora", "kepler-galileisch"));
  P19 = Feld(P17, "P19", Ausrichtung::Oben, 63, kGrau);
  CB1 = Kasten(P19, "CB1", 16, 1, 153);
  CB2 = Kasten(P19, "CB2", 16, 20, 153);
  CB3 = Kasten(P19, "CB3", 16, 39, 153);
  CB4 = Kasten(P19, "CB4", 16, 58, 161);
  CB5 = Kasten(P19, "CB5", 16, 77, 161);
  CB6 = Kasten(P19, "CB6", 16, 96, 153);
  P29 = Feld(P17, "P29", Ausrichtung::Oben, 20, kGrau);
  P26 = Feld(P29, "P26", Ausrichtung::Oben, 20, kGrau, QT_TRANSLATE_NOOP("Lumora", "Ergebnisse"));
  Feld(P29, "P29links", Ausrichtung::Links, 8, kGrau);
  Feld(P29, "P29rechts", Ausrichtung::Rechts, 8, kGrau);
  LB2 = new QListWidget(P29);
  LB2->setObjectName(QStringLiteral("LB2"));
  LB2->addItem(QStringLiteral("Listbox2"));
  Schrift(LB2, 12);
  P29->Ausrichten(LB2, Ausrichtung::Fuellen);
  P30 = Feld(P17, "P30", Ausrichtung::Fuellen, 0, kWeiss);
  P16 = Feld(P30, "P16", Ausrichtung::Oben, 24, kGrau, QT_TRANSLATE_NOOP("Lumora", "Beschreibung"));
  Schrift(P16, 12);
  P16->SetzeBeschriftungsfarbe(kMarine);
  Feld(P30, "P30links", Ausrichtung::Links, 7, kWeiss);
  Feld(P30, "P30rechts", Ausrichtung::Rechts, 8, kWeiss);
  M2 = new QPlainTextEdit(P30);
  M2->setObjectName(QStringLiteral("M2"));
  M2->setReadOnly(true);
  M2->setFrameShape(QFrame::NoFrame);
  M2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  M2->setWordWrapMode(QTextOption::WordWrap);
  M2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  M2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  M2->document()->setDocumentMargin(2);
  Schrift(M2, 11);
  QPalette memo = M2->palette();
  memo.setColor(QPalette::Base, kGrau);
  M2->setPalette(memo);
  P30->Ausrichten(M2, Ausrichtung::Fuellen);
}

// The plot panel: the paint box, and the value table along its bottom.
void TFInter::Zeichenflaeche() {
  P12 = Feld(P7, "P12", Ausrichtung::Fuellen, 0, kWeiss);
  P18 = Feld(P12, "P18", Ausrichtung::Unten, 118, kGrau);
  P18->hide();
  SG1 = Platz(new StringGrid(P18), "SG1", 12, 6, 661, 105);
  SG1->setFrameShape(QFrame::NoFrame);
  SG1->SetzeSpaltenzahl(plot::Tabellenspalten);
  SG1->SetzeZeilenzahl(6);
  SG1->SetzeStandardSpaltenbreite(70);
  SG1->SetzeStandardZeilenhoehe(16);
  Schrift(SG1, 12);
  Schrift(SG1->horizontalHeader(), 12);
  {
    QPalette grau = SG1->palette();
    grau.setColor(QPalette::Base, kGrau);
    grau.setColor(QPalette::Window, kGrau);
    grau.setColor(QPalette::Button, kGrau);
    SG1->setPalette(grau);
  }
  // The editor stands in a data cell, and data cells are white.
  SG1->SetzeEditorfarbe(kWeiss);
  L20 = Text(P18, "L20", 678, 8,
             QT_TRANSLATE_NOOP("Lumora", "In farbige Zellen können \nWerte eingegeben werden."));
  // The stand-in for Verdana runs wider; narrow the note so it ends inside the
  // panel at the defined width instead of being cut off.
  Einpassen(L20, 826 - 678 - 2);  // P12 is 826 wide at the defined size
  D3 = Taste(P18, "D3", 678, 48, 121, 25, QT_TRANSLATE_NOOP("Lumora", "Tabelle kopieren"), 0);
  PaintBox1 = new PaintBox(P12);
  PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
  P12->Ausrichten(PaintBox1, Ausrichtung::Fuellen);
}

// Every control's events to the handler the definition names.
void TFInter::Ereignisse() {
  PaintBox1->BeimDruecken = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
    PB1MD(b, s, x, y);
  };
  PaintBox1->BeimBewegen = [this](Qt::KeyboardModifiers s, int x, int y) { PB1MM(s, x, y); };
  PaintBox1->BeimLoslassen = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
    PB1MU(b, s, x, y);
  };
  PaintBox1->BeimZeichnen = [this] { Neuzeichnen(); };
  P12->BeiGroessenaenderung = [this] { Groessenaenderung(); };
  // A check box raises its click event also when the script sets its state.
  connect(CB1, &QCheckBox::toggled, this, [this] { CB1Click(); });
  for (QCheckBox* kasten : {CB2, CB3, CB4, CB5, CB6})
    connect(kasten, &QCheckBox::toggled, this, [this] { Darstellung(); });
  connect(CB7, &QCheckBox::toggled, this, [this] { CB7Click(); });
  for (QRadioButton* knopf : {r1, R2, R3, R4, R5, R6, r7})
    connect(knopf, &QRadioButton::toggled, this, [this](bool an) {
      if (an) r1Click();
    });
  connect(S14, &QToolButton::clicked, this, [this] { ksclick(); });
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { ksclick(); });
  connect(S16, &QToolButton::clicked, this, [this] { miC(); });
  connect(S10, &QToolButton::clicked, this, [this] { S4C(); });
  connect(D1, &QPushButton::clicked, this, [this] { B1C(); });
  connect(D2, &QPushButton::clicked, this, [this] { S2C(); });
  Rx1->BeiAenderung = [this] { Rx1C(); };
  rx2->BeiAenderung = [this] { Rx2C(); };
  Timer1->BeimTick = [this] { Timer1Timer(); };
  SG1->BeimZeichnen = [this](int spalte, int zeile, QRect r, bool ausgewaehlt, toolkit::Canvas& c) {
    SG1DrawCell(spalte, zeile, r, ausgewaehlt, c);
  };
  SG1->BeimKlick = [this] { B3Click(); };
  // Enter takes a typed value as moving on does; else the next repaint would
  // write the old one back over it.
  SG1->BeimBestaetigen = [this] { B3Click(); };
  SG1->BeimKopieren = [this](int s1, int z1, int s2, int z2) { SG1Kopieren(s1, z1, s2, z2); };
  connect(D3, &QPushButton::clicked, this, [this] { D3Click(); });
  // E1 takes what is typed in upper case; π stays π (its capital is no
  // symbol of a formula).
  connect(E1, &QLineEdit::textEdited, this, [this](const QString& text) {
    const int stelle = E1->cursorPosition();
    QString gross = text;
    for (QChar& c : gross)
      if (c != QChar(0x03C0)) c = c.toUpper();
    E1->setText(gross);
    E1->setCursorPosition(stelle);
  });
}

}  // namespace lumora::app
