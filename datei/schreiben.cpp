// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a construction file: the keys in the table's order, grouped on a
// few lines so that a teacher can read and edit the file. Each value is
// encoded by Qt's JSON writer, which escapes texts and writes a double in
// its shortest form that reads back to the same double.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSaveFile>

#include "datei/konstruktion.h"
#include "datei/schluessel.h"
#include "datei/schreibziel.h"

namespace lumora::datei {
namespace {

using namespace intern;

// One value as JSON text: Qt writes values only inside a document, so the
// value goes into a one-element list whose brackets are cut off again.
QByteArray Json(const QJsonValue& wert) {
  const QByteArray liste = QJsonDocument(QJsonArray{wert}).toJson(QJsonDocument::Compact);
  return liste.mid(1, liste.size() - 2);
}

QByteArray WertText(const Schluessel& s, const Konstruktion& k) {
  return std::visit(Ueberladen{
                        [&](Koordinaten Konstruktion::*feld) {
                          const Koordinaten& p = k.*feld;
                          return "[" + Json(p.x) + ", " + Json(p.y) + "]";
                        },
                        [&](QString Konstruktion::*feld) { return Json(k.*feld); },
                        [&](int Konstruktion::*feld) { return QByteArray::number(k.*feld); },
                        [&](bool Konstruktion::*feld) { return QByteArray(k.*feld ? "true" : "false"); },
                        [&](BewegterPunkt Konstruktion::*feld) {
                          return Json(QString::fromLatin1(Punktnamen.at(static_cast<std::size_t>(k.*feld))));
                        },
                        [&](std::optional<model::Ausschnitt> Konstruktion::*feld) {
                          const model::Ausschnitt a = (k.*feld).value_or(model::Ausschnitt{});
                          return "[" + Json(a.xmin) + ", " + Json(a.xmax) + ", " + Json(a.ymin) + ", " +
                                 Json(a.ymax) + "]";
                        },
                    },
                    s.feld);
}

QString Ordnertext(const QString& pfad) { return InAnfuehrung(Einzeilig(QDir::toNativeSeparators(pfad))); }

// Why the file cannot be opened for writing, found after QSaveFile failed.
QString OeffnenFehler(const QFileInfo& info) {
  const QFileInfo ordner(info.absolutePath());
  if (!ordner.isWritable()) {
    return QCoreApplication::translate("Lumora", "Keine Berechtigung, im Ordner %1 zu schreiben.")
        .arg(Ordnertext(ordner.filePath()));
  }
  return QCoreApplication::translate("Lumora", "Die Datei lässt sich nicht anlegen.");
}

}  // namespace

QByteArray KonstruktionAlsJson(const Konstruktion& k) {
  QByteArray json = "{\n  \"format\": " + Json(QString::fromUtf8(Formatname)) +
                    ",\n  \"version\": " + QByteArray::number(Formatversion);
  for (const auto& s : Schluesselliste) {
    if (!Geschrieben(s, k)) continue;
    json += s.neueZeile ? ",\n  " : ", ";
    json += Json(QString::fromUtf8(s.name)) + ": " + WertText(s, k);
  }
  json += "\n}\n";
  return json;
}

std::optional<QString> KonstruktionSpeichern(const Konstruktion& k, const QString& pfad) {
  const QFileInfo info(pfad);
  const QString name = Einzeilig(info.fileName().isEmpty() ? pfad : info.fileName());
  const auto fehler = [&](const QString& grund) {
    return name + QCoreApplication::translate("Lumora", ": Nicht gespeichert. ") + grund;
  };

  if (auto falsch = KonstruktionPruefen(k)) return fehler(*falsch);
  if (auto ziel = Schreibzielfehler(pfad)) return fehler(*ziel + u'.');
  if (info.isDir()) return fehler(QCoreApplication::translate("Lumora", "Das ist ein Ordner."));
  const QFileInfo ordner(info.absolutePath());
  if (!ordner.isDir()) {
    return fehler((ordner.exists() ? QCoreApplication::translate("Lumora", "%1 ist kein Ordner.")
                                   : QCoreApplication::translate("Lumora", "Den Ordner %1 gibt es nicht."))
                      .arg(Ordnertext(ordner.filePath())));
  }

  // QSaveFile writes a temporary file beside the target and renames it over
  // the target only on commit; without a direct-write fallback (off by
  // default) a failure at any step leaves the old file as it was.
  QSaveFile datei(pfad);
  if (!datei.open(QIODevice::WriteOnly)) return fehler(OeffnenFehler(info));
  const QByteArray json = KonstruktionAlsJson(k);
  if (datei.write(json) != json.size() || !datei.commit()) {
    return fehler(
        QCoreApplication::translate("Lumora",
                                    "Beim Schreiben ist ein Fehler aufgetreten (Datenträger voll?); "
                                    "eine vorhandene Datei ist unverändert."));
  }
  return std::nullopt;
}

}  // namespace lumora::datei
