// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/konvergenzfenster.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <cstdint>
#include <limits>

#include "app/befehle.h"
#include "app/tfinter.h"
#include "app/uebersetzung.h"
#include "formula/schulschreibweise.h"
#include "model/farben.h"
#include "model/funktionsansicht.h"
#include "numerik/integral.h"
#include "numerik/stuetzwert.h"
#include "plot/bildexport.h"
#include "plot/darstellungx.h"
#include "plot/formelgrund.h"
#include "plot/konvergenzbild.h"
#include "plot/parabel.h"
#include "toolkit/canvas.h"
#include "toolkit/hintergrund.h"
#include "toolkit/schrift.h"
#include "toolkit/stringgrid.h"

namespace lumora::app {

namespace {

// The default width of the columns that are not rule columns.
constexpr int kSpaltenbreite = 108;
// The rules' own columns hold 14 digits, in bold in the current row.
constexpr int kRegelspaltenbreite = 132;
constexpr int kNSpaltenbreite = 48;
constexpr int kZeilenhoehe = 16;
// The row of the view's n, as the table marks a chosen row.
const QColor kMarkiert = QColor::fromRgb(0xFFFFFFC0u);

// Only marked for translation here; it is used as the window title, the heading of error messages
// and the print job's name.
const char* const kTitel = QT_TRANSLATE_NOOP("Lumora", "Konvergenz");

// The plot on the screen: the picture drawn into a raster at the screen's
// resolution by the routine that exports and prints it.
class Fehlerbildfeld : public QWidget {
 public:
  // The widget is given a getter rather than a table, so each repaint draws whatever table the
  // window holds at that moment, or white when there is none.
  Fehlerbildfeld(QWidget* eltern, std::function<const numerik::Konvergenztabelle*()> tabelle)
      : QWidget(eltern), tabelle_(std::move(tabelle)) {
    setMinimumSize(560, 300);
    setFocusPolicy(Qt::StrongFocus);  // so a screen reader's user reaches its description
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter maler(this);
    const numerik::Konvergenztabelle* t = tabelle_();
    if (t == nullptr) {
      maler.fillRect(rect(), Qt::white);
      return;
    }
    const QSize groesse = size();
    // The picture is rendered at the device pixel ratio, so that it stays sharp on high-density
    // screens.
    maler.drawImage(QPoint(0, 0),
                    plot::Rasterbild(
                        groesse, [t, groesse](toolkit::Canvas& c) { plot::Konvergenzbild(c, groesse, *t); },
                        devicePixelRatioF()));
    // The widget takes focus, so a dotted frame shows when it has it.
    if (hasFocus()) {
      maler.setPen(QPen(Qt::black, 1, Qt::DotLine));
      maler.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }

 private:
  std::function<const numerik::Konvergenztabelle*()> tabelle_;
};

QPushButton* Knopf(QWidget* eltern, const QString& text, const char* name) {
  auto* k = new QPushButton(eltern);
  SetzeText(k, text);
  k->setObjectName(QString::fromLatin1(name));
  // Not auto-default, so Enter inside the window presses no button.
  k->setAutoDefault(false);
  return k;
}

QString Zahltext(double x) { return plot::Zahlbildschirmtext(plot::Rechenwerttext(x, 4)); }

}  // namespace

// Runs on the worker thread and touches only its arguments. A rejected formula returns a stand
// that holds grund and ursache but no table and no vorrat.
Konvergenzstand Konvergenzberechnen(const Konvergenzauftrag& auftrag,
                                    const std::optional<Integralvorrat>& vorrat,
                                    const std::atomic<bool>* abbruch) {
  // No bound on the work besides the evaluations' own, only the call-off.
  const numerik::Rechenschranke schranke(std::numeric_limits<std::int64_t>::max(), abbruch);
  Konvergenzstand stand;
  stand.auftrag = auftrag;
  const formula::Formelpruefung pruefung = formula::FormelPruefen(auftrag.formel);
  if (!pruefung.Angenommen()) {
    stand.grund = QString::fromStdString(pruefung.grund);
    stand.ursache = pruefung.ursache;
    return stand;
  }
  const double a = model::BegrenzteStelle(auftrag.a);
  const double b = model::BegrenzteStelle(auftrag.b);
  // The integral is reused only for the same formula reading and exactly the same a and b:
  // changing n from 10 to 12 skips the integration, while any change of a reruns it.
  const bool gleich = vorrat && vorrat->sprache == pruefung.sprache && vorrat->a == a && vorrat->b == b;
  Integralvorrat neu{pruefung.sprache, a, b,
                     gleich ? vorrat->integral : numerik::Integral(pruefung.sprache, a, b)};
  stand.tabelle = numerik::Konvergenz(pruefung.sprache, a, b, auftrag.n, neu.integral);
  stand.vorrat = std::move(neu);
  return stand;
}

Konvergenzfenster::Konvergenzfenster(TFInter& hauptfenster, Befehle& befehle)
    : QWidget(&hauptfenster, Qt::Window),
      hauptfenster_(hauptfenster),
      befehle_(befehle),
      rechner_(new toolkit::Hintergrund(this)) {
  setObjectName(QStringLiteral("Konvergenzfenster"));
  SetzeText(this, kTitel, Textrolle::Titel);
  // Closing only hides the window, so stand_ and vorrat_ survive until it is shown again.
  setAttribute(Qt::WA_DeleteOnClose, false);

  kopf_ = new QLabel(this);
  kopf_->setObjectName(QStringLiteral("Konvergenzkopf"));
  kopf_->setFont(toolkit::Schrift(toolkit::Programmschrift(), 12, true));
  kopf_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  tabelle_ = new toolkit::StringGrid(this);
  tabelle_->setObjectName(QStringLiteral("Konvergenztabelle"));
  SetzeText(tabelle_, QT_TRANSLATE_NOOP("Lumora", "Konvergenztabelle"), Textrolle::Zugangsname);
  tabelle_->SetzeSpaltenzahl(plot::Konvergenzspaltenzahl);
  // One header row plus 12 rows; Anzeigen sets the real count.
  tabelle_->SetzeZeilenzahl(1 + 12);
  tabelle_->SetzeStandardSpaltenbreite(kSpaltenbreite);
  tabelle_->SetzeSpaltenbreite(0, kNSpaltenbreite);
  // Every third column from column 1 gets the wider rule width.
  for (int s = 1; s < plot::Konvergenzspaltenzahl; s += 3)
    tabelle_->SetzeSpaltenbreite(s, kRegelspaltenbreite);
  tabelle_->SetzeStandardZeilenhoehe(kZeilenhoehe);
  tabelle_->setFont(toolkit::Schrift(toolkit::Programmschrift(), 12));
  tabelle_->horizontalHeader()->setFont(toolkit::Schrift(toolkit::Programmschrift(), 12));
  tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the table for the next control instead of walking its cells.
  tabelle_->setTabKeyNavigation(false);
  // Each cell named by its column and its row's n, as a table's headers
  // name it.
  tabelle_->Zellenname = [this](int spalte, int zeile) {
    const QString n = tabelle_->Zelle(0, zeile);
    // The blank padding rows have no n, so they get no name.
    if (n.isEmpty()) return QString();
    // Columns 1 to 3 belong to rule 0 and columns 4 to 6 to rule 1. Column 5 gives its header plus
    // " " plus Regelname(1) plus ", n = " and the row's n; columns 1, 4 and 7 keep their plain
    // header.
    const int regel = (spalte - 1) / 3;
    QString kopf = tabelle_->Zelle(spalte, 0);
    if (spalte > 0 && spalte % 3 != 1)
      kopf += QStringLiteral(" ") + plot::Regelname(static_cast<numerik::Regel>(regel));
    return spalte == 0 ? QStringLiteral("n = ") + n : kopf + QStringLiteral(", n = ") + n;
  };
  // Room for 14 rows of 16 pixels plus a 4-pixel margin.
  tabelle_->setMinimumHeight(kZeilenhoehe * 14 + 4);
  tabelle_->setMinimumWidth(kNSpaltenbreite + 3 * kRegelspaltenbreite + 6 * kSpaltenbreite + 4);

  integral_ = new QLabel(this);
  integral_->setObjectName(QStringLiteral("Konvergenzintegral"));
  richardson_ = new QLabel(this);
  richardson_->setObjectName(QStringLiteral("Richardson"));
  for (QLabel* l : {integral_, richardson_}) {
    l->setFont(toolkit::Schrift(toolkit::Programmschrift(), 12));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    l->setFocusPolicy(Qt::StrongFocus);
  }

  bild_ = new Fehlerbildfeld(this, [this]() -> const numerik::Konvergenztabelle* {
    return stand_ && stand_->tabelle ? &*stand_->tabelle : nullptr;
  });
  bild_->setObjectName(QStringLiteral("Konvergenzbild"));
  SetzeText(bild_, QT_TRANSLATE_NOOP("Lumora", "Fehlerbild"), Textrolle::Zugangsname);

  kopieren_ = Knopf(this, QT_TRANSLATE_NOOP("Lumora", "Tabelle kopieren"), "TabelleKopieren");
  exportieren_ = Knopf(this, QT_TRANSLATE_NOOP("Lumora", "Bild exportieren …"), "KonvergenzExportieren");
  drucken_ = Knopf(this, QT_TRANSLATE_NOOP("Lumora", "Drucken …"), "KonvergenzDrucken");
  schliessen_ = Knopf(this, QT_TRANSLATE_NOOP("Lumora", "Schließen"), "KonvergenzSchliessen");
  connect(kopieren_, &QPushButton::clicked, this, [this] { TabelleKopieren(); });
  connect(exportieren_, &QPushButton::clicked, this, [this] { ExportFragen(); });
  connect(drucken_, &QPushButton::clicked, this, [this] { Drucken(); });
  connect(schliessen_, &QPushButton::clicked, this, &QWidget::close);
  // Esc closes, which hides the window like the button does.
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(esc, &QShortcut::activated, this, &QWidget::close);

  auto* knoepfe = new QHBoxLayout;
  for (QPushButton* k : {kopieren_, exportieren_, drucken_}) knoepfe->addWidget(k);
  knoepfe->addStretch();
  knoepfe->addWidget(schliessen_);
  auto* anordnung = new QVBoxLayout(this);
  anordnung->addWidget(kopf_);
  anordnung->addWidget(tabelle_, 0);
  anordnung->addWidget(integral_);
  anordnung->addWidget(richardson_);
  anordnung->addWidget(bild_, 1);
  anordnung->addLayout(knoepfe);
  setTabOrder(tabelle_, integral_);
  setTabOrder(integral_, richardson_);
  setTabOrder(richardson_, bild_);
  setTabOrder(bild_, kopieren_);
  setTabOrder(kopieren_, exportieren_);
  setTabOrder(exportieren_, drucken_);
  setTabOrder(drucken_, schliessen_);

  // Every change of f, a, b or n repaints the plot; the repaint is the cue.
  hauptfenster_.PaintBox1->installEventFilter(this);
  Anzeigen();
}

// The job holds copies only; the worker, a child, calls it off and ends with
// the window, so no result arrives after it. (Qt removes a destroyed event
// filter by itself.)
Konvergenzfenster::~Konvergenzfenster() = default;

bool Konvergenzfenster::eventFilter(QObject* objekt, QEvent* ereignis) {
  // A hidden window computes nothing. The event is always passed on and never swallowed.
  if (ereignis->type() == QEvent::Paint && isVisible()) Nachfuehren();
  return QWidget::eventFilter(objekt, ereignis);
}

void Konvergenzfenster::changeEvent(QEvent* ereignis) {
  QWidget::changeEvent(ereignis);
  // The label check guards against a language change arriving before the constructor has built the
  // labels.
  if (ereignis->type() == QEvent::LanguageChange && kopf_ != nullptr) Anzeigen();
}

std::optional<Konvergenzauftrag> Konvergenzfenster::Auftrag() const {
  const std::optional<Funktionseinstellung> e = hauptfenster_.Funktionsteil().Lesen();
  // No job when the function part yields no setting; Anzeigen then says the table belongs to the
  // function view.
  if (!e) return std::nullopt;
  return Konvergenzauftrag{e->formel.toUtf8().toStdString(), e->a, e->b, e->n};
}

bool Konvergenzfenster::Rechnet() const { return rechner_->Beschaeftigt(); }

void Konvergenzfenster::Nachfuehren() {
  const std::optional<Konvergenzauftrag> auftrag = Auftrag();
  // An unchanged job costs only this comparison, which is what keeps repaints from restarting the
  // computation.
  if (auftrag == gefordert_) return;
  gefordert_ = auftrag;
  if (!auftrag) {
    // Calls off any running job and drops the old result, so the table empties.
    rechner_->Abbrechen();
    stand_.reset();
    Anzeigen();
    return;
  }
  Starten(*auftrag);
}

// A newer job calls off the one in hand, whose result is never shown.
void Konvergenzfenster::Starten(const Konvergenzauftrag& auftrag) {
  // The job and the cache are captured by value, so the worker never reads the window's members;
  // the returned callable is what runs later on the window's thread.
  rechner_->Starten([this, auftrag, vorrat = vorrat_](
                        const std::atomic<bool>& abgebrochen) -> toolkit::Hintergrund::Uebergabe {
    try {
      return [this, stand = Konvergenzberechnen(auftrag, vorrat, &abgebrochen)]() mutable {
        Fertig(std::move(stand));
      };
    } catch (const numerik::Abgebrochen&) {
      // A called-off job hands back nothing, so Fertig is not called.
      return {};
    }
  });
  // The previous result stays visible, marked "(wird berechnet …)" until Fertig arrives.
  Anzeigen();
}

// Runs on the window's thread, for the newest job only.
void Konvergenzfenster::Fertig(Konvergenzstand stand) {
  // Only a result with an integral replaces the cache, so a rejected formula keeps the integral of
  // the last good one.
  if (stand.vorrat) vorrat_ = stand.vorrat;
  stand_ = std::move(stand);
  Anzeigen();
  emit Berechnet();
}

void Konvergenzfenster::Anzeigen() {
  // The result is current only when it answers the job now required.
  const bool aktuell = stand_ && stand_->auftrag == gefordert_;
  const numerik::Konvergenztabelle* t = stand_ && stand_->tabelle ? &*stand_->tabelle : nullptr;
  if (!gefordert_) {
    kopf_->setText(QCoreApplication::translate(
        "Lumora", "Die Konvergenz gibt es in der Ansicht „Fassregel an Funktionen“."));
  } else if (stand_ && !stand_->grund.isEmpty()) {
    kopf_->setText(QCoreApplication::translate("Lumora", "Formel fehlerhaft: ") +
                   plot::Formelgrund(stand_->ursache));
  } else {
    kopf_->setText(
        QCoreApplication::translate("Lumora", "f(X) = %1 auf [%2; %3], n = %4%5")
            .arg(QString::fromStdString(gefordert_->formel), Zahltext(model::BegrenzteStelle(gefordert_->a)),
                 Zahltext(model::BegrenzteStelle(gefordert_->b)))
            .arg(gefordert_->n)
            .arg(aktuell ? QString() : QCoreApplication::translate("Lumora", " (wird berechnet …)")));
  }

  for (int s = 0; s < plot::Konvergenzspaltenzahl; ++s)
    tabelle_->SetzeZelle(s, 0, Uebersetzt(plot::Konvergenzspalten[static_cast<std::size_t>(s)]));
  const int zeilen = t != nullptr ? static_cast<int>(t->zeilen.size()) : 0;
  // At least 11 data rows, so the table keeps its height: 5 computed rows still give 12 rows, the
  // last 6 of them blank.
  tabelle_->SetzeZeilenzahl(1 + std::max(zeilen, 11));
  for (int z = 1; z < tabelle_->Zeilenzahl(); ++z) {
    const bool da = z <= zeilen;
    const std::array<QString, plot::Konvergenzspaltenzahl> zellen =
        da ? plot::Konvergenzzellen(t->zeilen[static_cast<std::size_t>(z - 1)], plot::Zahlform::Ehrlich)
           : std::array<QString, plot::Konvergenzspaltenzahl>{};
    // The row whose n equals the table's aktuell is shown bold on the marked colour.
    const bool markiert = da && t->zeilen[static_cast<std::size_t>(z - 1)].n == t->aktuell;
    for (int s = 0; s < plot::Konvergenzspaltenzahl; ++s) {
      tabelle_->SetzeZelle(s, z, zellen[static_cast<std::size_t>(s)]);
      // Grid row z is item row z - 1, and blank cells may have no item at all.
      QTableWidgetItem* eintrag = tabelle_->item(z - 1, s);
      if (eintrag == nullptr) continue;
      eintrag->setBackground(markiert ? QBrush(kMarkiert) : QBrush());
      QFont schrift = tabelle_->font();
      schrift.setBold(markiert);
      eintrag->setFont(schrift);
      eintrag->setTextAlignment(s == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
    }
  }
  integral_->setText(t != nullptr ? plot::Integralzeile(*t) : QString());
  richardson_->setText(t != nullptr ? plot::Richardsonzeile(*t) : QString());
  bild_->setAccessibleDescription(t != nullptr ? plot::Konvergenzbeschreibung(*t) : QString());
  // Copying, export and printing need a table and are off without one.
  for (QPushButton* k : {kopieren_, exportieren_, drucken_}) k->setEnabled(t != nullptr);
  bild_->update();
}

QString Konvergenzfenster::TabellenTsv() const {
  if (!stand_ || !stand_->tabelle) return {};
  return plot::KonvergenzTsv(*stand_->tabelle);
}

void Konvergenzfenster::TabelleKopieren() {
  const QString text = TabellenTsv();
  // With no table the text is empty and the clipboard is left as it was.
  if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void Konvergenzfenster::Melden(const QString& meldung) {
  // An injected error display, if one is set, takes the place of the message box.
  if (befehle_.FehlerZeigen) {
    befehle_.FehlerZeigen(kTitel, meldung);
  } else {
    QMessageBox::warning(this, kTitel, meldung);
  }
}

bool Konvergenzfenster::BildExportieren(const QString& pfad) {
  if (!stand_ || !stand_->tabelle) return false;
  // The table is copied so that the drawing does not depend on stand_ while the export runs.
  const numerik::Konvergenztabelle t = *stand_->tabelle;
  const QSize groesse = Bildgroesse();
  const std::optional<QString> fehler = plot::Exportieren(
      pfad, groesse, [&t, groesse](toolkit::Canvas& c) { plot::Konvergenzbild(c, groesse, t); });
  if (fehler) Melden(*fehler);
  return !fehler;
}

void Konvergenzfenster::ExportFragen() {
  const QString pfad = befehle_.DateiWaehlen(Dateiwahl::KonvergenzbildExportieren);
  // An empty path means the choice was cancelled.
  if (!pfad.isEmpty()) BildExportieren(pfad);
}

// Returns false when there is no table, when the dialog is cancelled or when printing fails; the
// heading, integral line and Richardson line are passed along with the picture.
bool Konvergenzfenster::Drucken() {
  if (!stand_ || !stand_->tabelle) return false;
  const numerik::Konvergenztabelle t = *stand_->tabelle;
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setDocName(kTitel);
  if (!befehle_.DruckdialogZeigen(drucker)) return false;
  const QSize groesse = Bildgroesse();
  const std::optional<QString> fehler = plot::Drucken(
      drucker, groesse, [&t, groesse](toolkit::Canvas& c) { plot::Konvergenzbild(c, groesse, t); },
      {kopf_->text(), plot::Integralzeile(t), plot::Richardsonzeile(t)});
  if (fehler) Melden(*fehler);
  return !fehler;
}

}  // namespace lumora::app
