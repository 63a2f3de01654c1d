// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fenstergroesse.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "app/befehle.h"
#include "app/tfinter.h"
#include "app/uebersetzung.h"
#include "toolkit/massstab.h"

namespace lumora::app {

namespace {

// Before the window manager has framed the window its frame is unknown; a
// title bar and borders of this size stand in (larger than most).
constexpr QMargins kRahmenVorher{8, 40, 8, 8};
// After showing, the real frame and place are checked once they have arrived.
constexpr std::array kNachpruefenMs{300, 1000, 2500};

struct Befehlszeile {
  Groessenbefehl befehl;
  const char* text;
  const char* tasten;
};
constexpr std::array<Befehlszeile, 3> kBefehle{{
    {Groessenbefehl::Original, QT_TRANSLATE_NOOP("Lumora", "Originalgröße"), "Ctrl+0"},
    {Groessenbefehl::Groesser, QT_TRANSLATE_NOOP("Lumora", "Vergrößern"), "Ctrl++; Ctrl+="},
    {Groessenbefehl::Kleiner, QT_TRANSLATE_NOOP("Lumora", "Verkleinern"), "Ctrl+-"},
}};

const QString kSchluesselMassstab = QStringLiteral("Fenster/Massstab");
const QString kSchluesselMaximiert = QStringLiteral("Fenster/Maximiert");

}  // namespace

qreal Inhaltsmassstab(QSize client) {
  if (client.isEmpty()) return 1;
  return std::min(qreal(client.width()) / kEntwurf.width(), qreal(client.height()) / kEntwurf.height());
}

QRect Inhaltsrechteck(QSize client) {
  const qreal z = Inhaltsmassstab(client);
  const QSize inhalt = Clientgroesse(z).boundedTo(client);
  return {QPoint((client.width() - inhalt.width()) / 2, (client.height() - inhalt.height()) / 2), inhalt};
}

QSize Inhaltsgroesse(QSize client) {
  const qreal z = Inhaltsmassstab(client);
  const QRect inhalt = Inhaltsrechteck(client);
  const long breite = std::lround((client.width() - inhalt.left()) / z);
  return {std::max(kEntwurf.width(), static_cast<int>(breite)), kEntwurf.height()};
}

QSize Clientgroesse(qreal z) {
  if (!std::isfinite(z) || z <= 0) z = 1;
  return {static_cast<int>(std::lround(kEntwurf.width() * z)),
          static_cast<int>(std::lround(kEntwurf.height() * z))};
}

qreal PassenderMassstab(QRect frei, QMargins rahmen, qreal gewuenscht) {
  const QSize platz = frei.size().shrunkBy(rahmen);
  // Floored a little, so the rounded client never exceeds the room.
  const qreal passt = std::floor(Inhaltsmassstab(platz.expandedTo(QSize(1, 1))) * 1000) / 1000;
  if (!std::isfinite(gewuenscht) || gewuenscht <= 0) gewuenscht = 1;
  return std::max(kKleinsterMassstab, std::min(gewuenscht, passt));
}

Fenstergroesse::Fenstergroesse(TFInter& fenster) : QObject(&fenster), f_(fenster) {
  for (const Befehlszeile& zeile : kBefehle) {
    auto* a = new QAction(&f_);
    SetzeText(a, QString::fromUtf8(zeile.text));
    a->setShortcuts(
        QKeySequence::listFromString(QString::fromLatin1(zeile.tasten), QKeySequence::PortableText));
    a->setShortcutContext(Qt::WindowShortcut);
    a->setShortcutVisibleInContextMenu(true);
    const Groessenbefehl befehl = zeile.befehl;
    connect(a, &QAction::triggered, this, [this, befehl] { Ausfuehren(befehl); });
    f_.addAction(a);
    aktionen_[static_cast<std::size_t>(befehl)] = a;
  }
  f_.installEventFilter(this);
}

QRect Fenstergroesse::Frei() const {
  const QScreen* schirm = f_.screen() != nullptr ? f_.screen() : QGuiApplication::primaryScreen();
  return schirm != nullptr ? schirm->availableGeometry() : QRect(QPoint(), kEntwurf);
}

QMargins Fenstergroesse::Rahmen() const {
  const QRect aussen = f_.frameGeometry();
  const QRect innen = f_.geometry();
  if (!f_.isVisible() || aussen == innen) return kRahmenVorher;
  return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
          aussen.bottom() - innen.bottom()};
}

void Fenstergroesse::Einpassen(qreal gewuenscht) {
  const QRect frei = Frei();
  const QMargins rahmen = Rahmen();
  f_.resize(Clientgroesse(PassenderMassstab(frei, rahmen, gewuenscht)));
  const QSize aussen = f_.size().grownBy(rahmen);
  const QPoint ecke = frei.center() - QPoint(aussen.width() / 2, aussen.height() / 2);
  // A window's position is its frame's.
  f_.move(std::max(ecke.x(), frei.left()), std::max(ecke.y(), frei.top()));
}

void Fenstergroesse::AufDemSchirmHalten() {
  const QRect frei = Frei();
  const QMargins rahmen = Rahmen();
  QRect aussen = f_.geometry().marginsAdded(rahmen);
  if (frei.contains(aussen)) return;
  aussen.moveLeft(
      std::clamp(aussen.left(), frei.left(), std::max(frei.left(), frei.right() + 1 - aussen.width())));
  aussen.moveTop(
      std::clamp(aussen.top(), frei.top(), std::max(frei.top(), frei.bottom() + 1 - aussen.height())));
  f_.move(aussen.topLeft());  // the frame's corner
}

void Fenstergroesse::Zoomen(qreal z) {
  if (f_.isFullScreen() && f_.Praesentationsmodus()) f_.PraesentationUmschalten();
  if (f_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) f_.showNormal();
  f_.resize(Clientgroesse(PassenderMassstab(Frei(), Rahmen(), z)));
  AufDemSchirmHalten();
}

void Fenstergroesse::Ausfuehren(Groessenbefehl befehl) {
  const qreal jetzt = Inhaltsmassstab(f_.size());
  switch (befehl) {
    case Groessenbefehl::Original:
      Zoomen(1);
      break;
    case Groessenbefehl::Groesser:
      Zoomen(jetzt * kMassstabschritt);
      break;
    case Groessenbefehl::Kleiner:
      Zoomen(jetzt / kMassstabschritt);
      break;
  }
}

void Fenstergroesse::ZeigenWieZuletzt() {
  const QSettings einstellungen;
  const qreal z = einstellungen.value(kSchluesselMassstab, 1.0).toDouble();
  // A size that no longer fits (another screen) gives way to the fitting one.
  const bool passt = PassenderMassstab(Frei(), Rahmen(), z) == z;
  Einpassen(passt ? z : 1);
  merken_ = true;
  if (einstellungen.value(kSchluesselMaximiert, false).toBool()) {
    f_.showMaximized();
  } else {
    f_.show();
  }
}

void Fenstergroesse::Merken() const {
  QSettings einstellungen;
  const QRect normal = f_.normalGeometry().isValid() ? f_.normalGeometry() : f_.geometry();
  einstellungen.setValue(kSchluesselMassstab, Inhaltsmassstab(normal.size()));
  einstellungen.setValue(kSchluesselMaximiert, f_.isMaximized());
}

void Fenstergroesse::Nachpruefen() {
  if (f_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  if (Frei().contains(f_.frameGeometry())) return;
  const qreal jetzt = Inhaltsmassstab(f_.size());
  const qreal z = PassenderMassstab(Frei(), Rahmen(), jetzt);
  if (z < jetzt) f_.resize(Clientgroesse(z));
  AufDemSchirmHalten();
}

bool Fenstergroesse::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt != &f_) return false;
  if (ereignis->type() == QEvent::Show && !nachgeprueft_ && merken_) {
    nachgeprueft_ = true;
    // The frame is known once the window manager has framed and placed the
    // window, which may take a while after the start: a window that then
    // reaches past the free area gets smaller and goes onto the screen.
    for (int ms : kNachpruefenMs) QTimer::singleShot(ms, this, [this] { Nachpruefen(); });
  }
  if (ereignis->type() == QEvent::Close && merken_) Merken();
  return false;
}

// --- The window's side ---------------------------------------------------------

void TFInter::FenstergroesseEinrichten() {
  fenstergroesse_ = new Fenstergroesse(*this);
  // Smaller than half its size the window's texts can no longer be read.
  setMinimumSize(Clientgroesse(kKleinsterMassstab));
  QMenu* menue = Befehlsteil().Kontextmenue();
  menue->addSeparator();
  for (Groessenbefehl b : {Groessenbefehl::Original, Groessenbefehl::Groesser, Groessenbefehl::Kleiner})
    menue->addAction(fenstergroesse_->Aktion(b));
}

void TFInter::resizeEvent(QResizeEvent* ereignis) {
  QWidget::resizeEvent(ereignis);
  InhaltEinpassen();
}

void TFInter::InhaltEinpassen() {
  const QRect inhalt = Inhaltsrechteck(size());
  const qreal z = Inhaltsmassstab(size());
  // The content reaches from the layout's left edge to the window's right
  // one: the title bar spans it, the layout keeps its logical size.
  P5->setGeometry(inhalt.adjusted(0, 0, width() - 1 - inhalt.right(), 0));
  toolkit::SetzeMassstab(P5, z, Inhaltsgroesse(size()));
  P5->Anordnen();
  P7->Anordnen();  // placed, not aligned: P5 leaves it to itself
  // The plot is drawn for the box's new real size.
  if (PaintBox1->Vergroesserung() != toolkit::Massstab(PaintBox1)) Neuzeichnen();
}

}  // namespace lumora::app
