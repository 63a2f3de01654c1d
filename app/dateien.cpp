// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that take something out of the window or put a construction
// into it: saving and opening a file, exporting, copying and printing the
// picture, with Qt's own file and print dialogs (German through Qt's
// catalogues) and a message box for every failure.
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "app/befehle.h"
#include "app/bildausgabe.h"
#include "app/tfinter.h"
#include "app/uebersetzung.h"
#include "app/zustand.h"
#include "model/model.h"

namespace lumora::app {

namespace m = lumora::model;

namespace {

// Only marked for translation here; Uebersetzt translates it at use, so the catalogue loaded at
// run time decides the text.
const char* const kKonstruktionsfilter = QT_TRANSLATE_NOOP("Lumora", "Fassregel-Konstruktion (*.fassregel)");
const QString kKonstruktionsendung = QStringLiteral("fassregel");

// The export's types; the filter chosen gives a name without extension its own.
struct Bildfilter {
  const char* filter;
  const char* endung;
};
// The order is the order of the dialog's filter list, and the first entry's extension is the
// default suffix.
constexpr std::array<Bildfilter, 3> kBildfilter{{
    {QT_TRANSLATE_NOOP("Lumora", "PNG-Bild (*.png)"), "png"},
    {QT_TRANSLATE_NOOP("Lumora", "SVG-Grafik (*.svg)"), "svg"},
    {QT_TRANSLATE_NOOP("Lumora", "PDF-Dokument (*.pdf)"), "pdf"},
}};

struct Dialogart {
  const char* titel;
  const char* vorschlag;  // the file name offered
  bool speichern;
};
// An empty vorschlag, as for opening, means no name is preselected; the return after the switch
// covers a value outside the enum.
Dialogart Art(Dateiwahl wahl) {
  switch (wahl) {
    case Dateiwahl::KonstruktionSpeichern:
      return {QT_TRANSLATE_NOOP("Lumora", "Konstruktion speichern"),
              QT_TRANSLATE_NOOP("Lumora", "Konstruktion.fassregel"), true};
    case Dateiwahl::KonstruktionOeffnen:
      return {QT_TRANSLATE_NOOP("Lumora", "Konstruktion öffnen"), "", false};
    case Dateiwahl::BildExportieren:
      return {QT_TRANSLATE_NOOP("Lumora", "Bild exportieren"), QT_TRANSLATE_NOOP("Lumora", "Fassregel.png"),
              true};
    case Dateiwahl::KonvergenzbildExportieren:
      return {QT_TRANSLATE_NOOP("Lumora", "Konvergenzbild exportieren"),
              QT_TRANSLATE_NOOP("Lumora", "Konvergenz.png"), true};
  }
  return {"", "", false};
}

}  // namespace

QString Befehle::StandardDateiwahl(Dateiwahl wahl) {
  const Dialogart art = Art(wahl);
  // Qt's own dialog, not the desktop's: it speaks German whatever the
  // desktop's language, through the catalogues the program loads.
  QFileDialog dialog(&fenster_, Uebersetzt(art.titel), ordner_.isEmpty() ? QDir::homePath() : ordner_);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(art.speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving allows any new name; opening accepts only an existing file.
  dialog.setFileMode(art.speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (wahl == Dateiwahl::BildExportieren || wahl == Dateiwahl::KonvergenzbildExportieren) {
    QStringList filter;
    for (const Bildfilter& b : kBildfilter) filter << Uebersetzt(b.filter);
    dialog.setNameFilters(filter);
    dialog.setDefaultSuffix(QString::fromLatin1(kBildfilter[0].endung));
    // Keeps the default suffix in step with the chosen filter, compared by the same translated
    // text set above: choosing the SVG filter and typing "Bild" yields "Bild.svg".
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& gewaehlt) {
      for (const Bildfilter& b : kBildfilter) {
        if (gewaehlt == Uebersetzt(b.filter)) dialog.setDefaultSuffix(QString::fromLatin1(b.endung));
      }
    });
  } else {
    QStringList filter{Uebersetzt(kKonstruktionsfilter)};
    // "Alle Dateien" is offered only when opening, never when saving.
    if (!art.speichern) filter << QCoreApplication::translate("Lumora", "Alle Dateien (*)");
    dialog.setNameFilters(filter);
    dialog.setDefaultSuffix(kKonstruktionsendung);
  }
  // A construction is saved again under the name it was opened or saved as.
  const bool alterName = wahl == Dateiwahl::KonstruktionSpeichern && !datei_.isEmpty();
  // The construction's current name wins over the suggestion; the suggestion is translated like
  // the title.
  if (alterName) {
    dialog.selectFile(datei_);
  } else if (*art.vorschlag != '\0') {
    dialog.selectFile(Uebersetzt(art.vorschlag));
  }
  // Cancelling gives an empty string, which every caller here treats as nothing chosen; ordner_
  // changes only on acceptance.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  ordner_ = dialog.directory().absolutePath();
  return dialog.selectedFiles().constFirst();
}

bool Befehle::StandardDruckdialog(QPrinter& drucker) {
  QPrintDialog dialog(&drucker, &fenster_);
  dialog.setWindowTitle(QCoreApplication::translate("Lumora", "Drucken"));
  return dialog.exec() == QDialog::Accepted;
}

void Befehle::Melden(const QString& titel, const QString& meldung) {
  // A FehlerZeigen handler, when set, replaces the modal message box.
  if (FehlerZeigen) {
    FehlerZeigen(titel, meldung);
  } else {
    QMessageBox::warning(&fenster_, titel, meldung);
  }
}

// --- Construction files ----------------------------------------------------------

bool Befehle::KonstruktionSpeichern(const QString& pfad) {
  // datei_ is only updated after the save succeeded, so a failed save keeps the old name.
  if (const auto fehler = datei::KonstruktionSpeichern(ZustandLesen(fenster_).konstruktion, pfad)) {
    Melden(QCoreApplication::translate("Lumora", "Konstruktion speichern"), *fehler);
    return false;
  }
  datei_ = pfad;
  return true;
}

bool Befehle::KonstruktionOeffnen(const QString& pfad) {
  const datei::Leseergebnis gelesen = datei::KonstruktionLaden(pfad);
  // On a read failure the window and datei_ stay unchanged.
  if (!gelesen.konstruktion) {
    Melden(QCoreApplication::translate("Lumora", "Konstruktion öffnen"), gelesen.fehler);
    return false;
  }
  // Opening replaces the construction; undo brings the old one back.
  SchritteAbschliessen();
  verlauf_.Beginnen();
  KonstruktionAnwenden(fenster_, *gelesen.konstruktion);
  verlauf_.Beenden(QT_TRANSLATE_NOOP("Lumora", "Konstruktion öffnen"));
  datei_ = pfad;
  return true;
}

// Bracketed like opening, but closed with Neubeginn instead of a named Beenden, and datei_ is left
// unchanged.
void Befehle::KonstruktionUebernehmen(const datei::Konstruktion& k) {
  verlauf_.Beginnen();
  KonstruktionAnwenden(fenster_, k);
  verlauf_.Neubeginn();
}

void Befehle::ZiehenBeenden() {
  // Called before every dialog so that a drag in progress ends and the steps are brought up to
  // date before a modal dialog takes the input.
  fenster_.Modell().Ziehen = false;
  SchritteNachfuehren();
}

void Befehle::SpeichernFragen() {
  ZiehenBeenden();
  const QString pfad = DateiWaehlen(Dateiwahl::KonstruktionSpeichern);
  if (!pfad.isEmpty()) KonstruktionSpeichern(pfad);
}

void Befehle::OeffnenFragen() {
  ZiehenBeenden();
  const QString pfad = DateiWaehlen(Dateiwahl::KonstruktionOeffnen);
  if (!pfad.isEmpty()) KonstruktionOeffnen(pfad);
}

// --- The picture -------------------------------------------------------------------

bool Befehle::BildExportieren(const QString& pfad) {
  // Always at factor 1; datei_ is passed so the picture is refused onto the construction file it
  // comes from.
  if (const auto fehler = BildSchreiben(fenster_, pfad, 1.0, datei_)) {
    Melden(QCoreApplication::translate("Lumora", "Bild exportieren"), *fehler);
    return false;
  }
  return true;
}

void Befehle::ExportFragen() {
  ZiehenBeenden();
  const QString pfad = DateiWaehlen(Dateiwahl::BildExportieren);
  if (!pfad.isEmpty()) BildExportieren(pfad);
}

void Befehle::BildKopieren() {
  // When no clipboard is available, nothing is copied.
  if (QClipboard* ablage = QGuiApplication::clipboard()) ablage->setImage(Zwischenablagebild(fenster_));
}

bool Befehle::Drucken() {
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setDocName(QCoreApplication::translate("Lumora", "Keplersche Fassregel"));
  // The picture is wider than high.
  drucker.setPageOrientation(QPageLayout::Landscape);
  ZiehenBeenden();
  // A cancelled dialog returns false without a message.
  if (!DruckdialogZeigen(drucker)) return false;
  if (const auto fehler = Druckseite(fenster_, drucker)) {
    Melden(QCoreApplication::translate("Lumora", "Drucken"), *fehler);
    return false;
  }
  return true;
}

}  // namespace lumora::app
