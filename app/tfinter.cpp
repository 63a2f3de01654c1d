#include "app/tfinter.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>
#include <array>
#include <exception>

#include "app/fensterrahmen.h"
#include "app/skript.h"
#include "model/model.h"
#include "plot/darstellungx.h"
#include "toolkit/schrift.h"

namespace lumora::app {

namespace m = lumora::model;

namespace {

// Client size of the window as defined; the plot panel gets 826 x 661 of it.
constexpr int kBreite = 1001;
constexpr int kHoehe = 690;

// The column panels a position of the panel mask switches (counted from 1).
struct Maskenstelle {
  int stelle;
  Panel* TFInter::*panel;
};
constexpr std::array<Maskenstelle, 11> kPanelmaske = {{
    {2, &TFInter::P23},
    {3, &TFInter::P24},
    {4, &TFInter::P25},
    {5, &TFInter::P27},
    {6, &TFInter::P28},
    {7, &TFInter::P29},
    {9, &TFInter::P21},
    {10, &TFInter::P20},
    {11, &TFInter::P19},
    {12, &TFInter::P13},
    {13, &TFInter::P15},
}};

bool Sichtbar(const QString& maske, int stelle) {
  return stelle <= maske.size() && maske[stelle - 1] == u'1';
}

// An empty script line counts as a single blank.
QString Zeile(const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

}  // namespace

TFInter::TFInter(QWidget* eltern) : QWidget(eltern) {
  Fensterdefinition();
  resize(kBreite, kHoehe);
  // The window keeps its defined size; it may only grow (maximised).
  setMinimumSize(kBreite, kHoehe);
  RahmenFestlegen(*this);
  if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
    const QRect frei = bildschirm->availableGeometry();
    move(frei.center() - QPoint(kBreite / 2, kHoehe / 2));
  }
  auto* hilfe = new QShortcut(QKeySequence::HelpContents, this);
  connect(hilfe, &QShortcut::activated, this, [this] { HilfeZeigen(); });
  FormCreate();
  PraesentationEinrichten();
}

TFInter::~TFInter() { FormDestroy(); }

void TFInter::resizeEvent(QResizeEvent* ereignis) {
  QWidget::resizeEvent(ereignis);
  P5->setGeometry(rect());
  P5->Anordnen();
}

void TFInter::showEvent(QShowEvent* ereignis) {
  QWidget::showEvent(ereignis);
  if (!ereignis->spontaneous()) FormShow();
}

void TFInter::FormCreate() {
  // Lay the panels out now, so the paint box has its size before the first
  // reset.
  P5->setGeometry(rect());
  P5->Anordnen();
  puffer_ = std::make_unique<toolkit::Bitmap>();
  titelliste_ = std::make_unique<QStringList>();
  m::Sperre = true;
  m::LetztesModul.clear();
  skript_ = std::make_unique<QStringList>();
  for (int i = 0; i < ListBox1->count(); ++i) skript_->append(ListBox1->item(i)->text());
  listeerstellen();
  m::Modulnummer = 0;
  m::Schritt = 1;
  m::Modulnummer = 26;
  Neuwert();
  Darstellung();
  m::Sperre = false;
  // Later size changes of the plot panel reset the model; this one is known.
  P12->MerkeGroesse();
}

void TFInter::FormShow() {
  Darstellung();
  m::Sperre = false;
}

void TFInter::FormDestroy() {
  titelliste_.reset();
  skript_.reset();
  puffer_.reset();
  m::LetztesModul.clear();
}

QString TFInter::Zeilentext() {
  const int i = m::Zeiger;
  ++m::Zeiger;
  if (skript_ == nullptr || i < 0 || i >= skript_->size()) return {};
  return skript_->at(i);
}

std::int32_t TFInter::Zeilenzahl() { return Zahlwert(Zeilentext()); }

void TFInter::listeerstellen() {
  titelliste_->clear();
  m::Zeiger = 1;
  while (m::Zeiger < skript_->size()) {
    const QString zeile = Zeile(Zeilentext());
    if (zeile.startsWith(u'[')) break;
    // Kept sorted, without duplicates, letter case ignored.
    auto stelle = std::lower_bound(titelliste_->begin(), titelliste_->end(), zeile,
                                   [](const QString& a, const QString& b) {
                                     return a.compare(b, Qt::CaseInsensitive) < 0;
                                   });
    if (stelle == titelliste_->end() || stelle->compare(zeile, Qt::CaseInsensitive) != 0)
      titelliste_->insert(stelle, zeile);
  }
  titelindex_ = 0;
}

void TFInter::Neuwert() {
  m::Sperre = true;
  QString fehler;
  try {
    // The simulation stops.
    m::Simulationslauf = false;
    Timer1->SetzeIntervall(0);
    D2->setText(QStringLiteral("Simulation"));
    D1->setText(QStringLiteral("Darstellung"));

    // Scale: the smaller quotient, each formed in extended precision.
    const QSize box = Masse().box;
    const long double breite = static_cast<long double>(box.width()) / 400.0L;
    const long double hoehe = static_cast<long double>(box.height()) / 400.0L;
    m::Faktor = static_cast<double>(breite);
    if (hoehe < breite) m::Faktor = static_cast<double>(hoehe);

    if (titelindex_ >= 0 && titelindex_ < titelliste_->size())
      P14->SetzeBeschriftung(titelliste_->at(titelindex_));

    m::Punktanzahl = 0;
    m::Punkte.fill(m::Punkt{});
    m::Punkte[0] = {m::Skaliert(200), m::Skaliert(200)};
    if (m::Modulnummer == 26) {
      m::Punkte[1] = {m::Skaliert(90), m::Skaliert(140)};
      m::Punkte[2] = {m::Skaliert(310), m::Skaliert(100)};
      m::Punkte[3] = {m::Skaliert(200), m::Skaliert(210)};
      m::Punktanzahl = 3;
    }

    const QString kopf = u'[' + QString::number(m::Modulnummer);
    qsizetype abschnitt = -1;
    for (qsizetype i = 0; i < skript_->size(); ++i) {
      if (skript_->at(i).compare(kopf, Qt::CaseInsensitive) == 0) {
        abschnitt = i;
        break;
      }
    }
    // Without a section the reader stands at the end and applies nothing.
    m::Zeiger = static_cast<std::int32_t>(abschnitt >= 0 ? abschnitt + 1 : skript_->size());
    const QString maske = Zeilentext();

    P1->hide();
    const QString modul = QString::number(m::Modulnummer);
    if (QString::fromStdString(m::LetztesModul) != modul) {
      P9->hide();
      if (abschnitt >= 0)
        for (const Maskenstelle& s : kPanelmaske) (this->*s.panel)->setVisible(Sichtbar(maske, s.stelle));
      m::LetztesModul = modul.toStdString();
      SG1->SetzeZeilenzahl(6);

      while (m::Zeiger < skript_->size()) {
        const QString zeile = Zeilentext();
        if (zeile == u"[") break;
        DirektiveAnwenden(zeile);
      }
      if (abschnitt >= 0) {
        M2->clear();
        while (m::Zeiger < skript_->size()) {
          const QString zeile = Zeile(Zeilentext());
          if (zeile.startsWith(u'[')) break;
          M2->appendPlainText(zeile);
        }
      }
    }
  } catch (const std::exception& e) {
    fehler = QString::fromLocal8Bit(e.what());
  } catch (...) {
    fehler = QStringLiteral("unbekannter Fehler");
  }
  Darstellung();
  m::Sperre = false;
  if (!fehler.isEmpty()) qWarning("Neuwert: %s", qPrintable(fehler));
}

void TFInter::Darstellung() {
  if (puffer_ == nullptr) return;
  // Drawn at the paint box's device resolution, magnified in presentation.
  const Plotmasse masse = Masse();
  PaintBox1->SetzeVergroesserung(masse.vergroesserung, masse.box);
  puffer_->SetzeGroesse(masse.flaeche.width(), masse.flaeche.height(), PaintBox1->Bildverhaeltnis());
  plot::Flaeche flaeche;
  flaeche.Flaechenbreite = masse.flaeche.width();
  flaeche.Flaechenhoehe = masse.flaeche.height();
  flaeche.Boxbreite = masse.box.width();
  flaeche.Boxhoehe = masse.box.height();
  flaeche.ZahlenGewuenscht = CB1->isChecked();
  flaeche.ErgebnisseGewuenscht = CB2->isChecked();
  flaeche.Tabelle = SG1;
  plot::Darstellungx(puffer_->Leinwand(), flaeche);
  PaintBox1->Zeige(puffer_->Bild());
}

void TFInter::HilfeZeigen() {
  if (hilfefenster_ != nullptr) {
    hilfefenster_->raise();
    hilfefenster_->activateWindow();
    return;
  }
  auto* fenster = new QDialog(this);
  fenster->setAttribute(Qt::WA_DeleteOnClose);
  fenster->setWindowTitle(QStringLiteral("Hilfe"));
  auto* anordnung = new QVBoxLayout(fenster);
  auto* titel = new QLabel(P14->Beschriftung(), fenster);
  titel->setFont(toolkit::Schrift(QStringLiteral("Verdana"), 16, true, true));
  titel->setStyleSheet(QStringLiteral("color: #000080"));
  anordnung->addWidget(titel);
  auto* text = new QLabel(M2->toPlainText(), fenster);
  text->setFont(toolkit::Schrift(QStringLiteral("Verdana"), 12));
  text->setWordWrap(true);
  text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  anordnung->addWidget(text);
  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, fenster);
  connect(knoepfe, &QDialogButtonBox::rejected, fenster, &QDialog::close);
  anordnung->addWidget(knoepfe);
  fenster->setFixedWidth(420);
  fenster->setProperty("Hilfekontext", hilfekontext_);
  hilfefenster_ = fenster;
  fenster->show();
}

// --- Handlers ------------------------------------------------------------------
// The interaction handlers live in tfinter_interaktion.cpp.

// Bound in the definition; these controls stay hidden in this module.
void TFInter::B1C() {}
void TFInter::miC() {}
void TFInter::S4C() {}

}  // namespace lumora::app
