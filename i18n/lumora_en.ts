<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Lumora</name>
    <message>
        <source>Verzögerung</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Koordinatensystem ein/aus</source>
        <translation>Coordinate system on/off</translation>
    </message>
    <message>
        <source>Zeichnung</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>Wertetabelle</source>
        <translation>Table of values</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Körper</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2</source>
        <translation>Row %1, column %2</translation>
    </message>
    <message>
        <source>Konstruktion speichern …</source>
        <translation>Save construction …</translation>
    </message>
    <message>
        <source>Konstruktion öffnen …</source>
        <translation>Open construction …</translation>
    </message>
    <message>
        <source>Bild exportieren …</source>
        <translation>Export picture …</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Print …</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Konvergenz …</source>
        <translation>Convergence …</translation>
    </message>
    <message>
        <source>Achsenbeschriftung</source>
        <translation>Axis labels</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Tabelle anzeigen</source>
        <translation>Show table</translation>
    </message>
    <message>
        <source>Punkt ziehen</source>
        <translation>Drag point</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Bewegter Punkt</source>
        <translation>Moving point</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Punkt mit Tasten bewegen</source>
        <translation>Move point with keys</translation>
    </message>
    <message>
        <source>Rückgängig: </source>
        <translation>Undo: </translation>
    </message>
    <message>
        <source>Wiederholen: </source>
        <translation>Redo: </translation>
    </message>
    <message>
        <source>Änderung</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Größe geändert</source>
        <translation>Size changed</translation>
    </message>
    <message>
        <source>Koordinatensystem</source>
        <translation>Coordinate system</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Tabelleneingabe</source>
        <translation>Table entry</translation>
    </message>
    <message>
        <source>Keplersche Fassregel</source>
        <translation>Kepler&apos;s barrel rule</translation>
    </message>
    <message>
        <source>Punkt</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>A bewegen</source>
        <translation>Move A</translation>
    </message>
    <message>
        <source>B bewegen</source>
        <translation>Move B</translation>
    </message>
    <message>
        <source>C bewegen</source>
        <translation>Move C</translation>
    </message>
    <message>
        <source>Quadraturverfahren</source>
        <translation>Quadrature method</translation>
    </message>
    <message>
        <source>Die drei Punkte A, B und M mit der Maus verschieben.</source>
        <translation>Drag the three points A, B and M with the mouse.</translation>
    </message>
    <message>
        <source>Die Parabel drittelt das Parallelogramm ABED. Die Fläche unter der Parabel ergibt sich als Summe des kleinen Trapezes (DEGF) und einem Drittel des Parallelogramms.</source>
        <translation>The parabola divides the parallelogram ABED into thirds. The area under the parabola is the sum of the small trapezoid (DEGF) and one third of the parallelogram.</translation>
    </message>
    <message>
        <source>Teilintervalle</source>
        <translation>Subintervals</translation>
    </message>
    <message>
        <source>Fassregel an Funktionen</source>
        <translation>Barrel rule for functions</translation>
    </message>
    <message>
        <source>Zusammengesetzte Quadraturverfahren</source>
        <translation>Composite quadrature methods</translation>
    </message>
    <message>
        <source>A = h/6 · (f(l) + 4 f(m) + f(r)), summiert über die n Teilintervalle [l; r] mit der Mitte m, h = (b-a)/n</source>
        <translation>A = h/6 · (f(l) + 4 f(m) + f(r)), summed over the n subintervals [l; r] with midpoint m, h = (b-a)/n</translation>
    </message>
    <message>
        <source>f(X) oben eintippen, A und B mit der Maus auf der Kurve verschieben oder ihr x in die Tabelle schreiben.</source>
        <translation>Type f(X) above; move A and B along the curve with the mouse or write their x into the table.</translation>
    </message>
    <message>
        <source>Grün: auf jedem Teilintervall die Parabel durch die Enden und die Mitte, deren Fläche die Regel nimmt. Für Polynome bis zum Grad 3 ist die Regel exakt; bei glattem f sinkt ihr Fehler mit jeder Verdopplung von n etwa auf ein Sechzehntel. Zum Vergleich: Trapez- und Mittelpunktregel auf denselben Teilintervallen.</source>
        <translation>Green: on each subinterval the parabola through the ends and the midpoint, whose area the rule takes. For polynomials up to degree 3 the rule is exact; for a smooth f its error falls to about one sixteenth each time n doubles. For comparison: the trapezoidal and midpoint rules on the same subintervals.</translation>
    </message>
    <message>
        <source>Lumora: Keplersche Fassregel</source>
        <translation>Lumora: Kepler&apos;s barrel rule</translation>
    </message>
    <message>
        <source>  Körper</source>
        <translation>  Solid</translation>
    </message>
    <message>
        <source> Typ</source>
        <translation> Type</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Verzögerung    Schrittweite</source>
        <translation>Delay              Step</translation>
    </message>
    <message>
        <source>kepler-galileisch</source>
        <translation>Kepler-Galilean</translation>
    </message>
    <message>
        <source>In farbige Zellen können 
Werte eingegeben werden.</source>
        <translation>Values can be typed into
the coloured cells.</translation>
    </message>
    <message>
        <source>Tabelle kopieren</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zahl der Teilintervalle von [a; b], 1 bis 50</source>
        <translation>Number of subintervals of [a; b], 1 to 50</translation>
    </message>
    <message>
        <source>Wie schnell die drei Regeln genauer werden, wenn n sich verdoppelt</source>
        <translation>How fast the three rules become more accurate as n doubles</translation>
    </message>
    <message>
        <source>Handbuch</source>
        <translation>Handbook</translation>
    </message>
    <message>
        <source>Konvergenz</source>
        <translation>Convergence</translation>
    </message>
    <message>
        <source>Konvergenztabelle</source>
        <translation>Convergence table</translation>
    </message>
    <message>
        <source>Fehlerbild</source>
        <translation>Error plot</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Die Konvergenz gibt es in der Ansicht „Fassregel an Funktionen“.</source>
        <translation>Convergence is available in the view “Barrel rule for functions”.</translation>
    </message>
    <message>
        <source>Formel fehlerhaft: </source>
        <translation>Formula error: </translation>
    </message>
    <message>
        <source>f(X) = %1 auf [%2; %3], n = %4%5</source>
        <translation>f(X) = %1 on [%2; %3], n = %4%5</translation>
    </message>
    <message>
        <source> (wird berechnet …)</source>
        <translation> (computing …)</translation>
    </message>
    <message>
        <source>Präsentation</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Keine Zahl: </source>
        <translation>Not a number: </translation>
    </message>
    <message>
        <source>nicht bestimmbar</source>
        <translation>undetermined</translation>
    </message>
    <message>
        <source> (Pol zwischen A und B)</source>
        <translation> (pole between A and B)</translation>
    </message>
    <message>
        <source>Fassregel A = </source>
        <translation>Barrel rule A = </translation>
    </message>
    <message>
        <source>Integral = </source>
        <translation>Integral = </translation>
    </message>
    <message>
        <source>Fehler = </source>
        <translation>Error = </translation>
    </message>
    <message>
        <source>Trapezregel A = </source>
        <translation>Trapezoidal rule A = </translation>
    </message>
    <message>
        <source>Mittelpunktregel A = </source>
        <translation>Midpoint rule A = </translation>
    </message>
    <message>
        <source>Flächeninhalt A = </source>
        <translation>Area A = </translation>
    </message>
    <message>
        <source>Fassregel</source>
        <translation>Barrel rule</translation>
    </message>
    <message>
        <source>Trapezregel</source>
        <translation>Trapezoidal rule</translation>
    </message>
    <message>
        <source>Mittelpunktregel</source>
        <translation>Midpoint rule</translation>
    </message>
    <message>
        <source>Steigung −4 und −2</source>
        <translation>Slopes −4 and −2</translation>
    </message>
    <message>
        <source>Richardson-Schätzung (n = %1) = </source>
        <translation>Richardson estimate (n = %1) = </translation>
    </message>
    <message>
        <source>, wahrer Fehler = </source>
        <translation>, true error = </translation>
    </message>
    <message>
        <source>Ordnung nicht bestimmbar</source>
        <translation>Order undetermined</translation>
    </message>
    <message>
        <source>Ordnung ≈ </source>
        <translation>Order ≈ </translation>
    </message>
    <message>
        <source>Ordnung </source>
        <translation>Order </translation>
    </message>
    <message>
        <source>Fehler der drei Regeln gegen n, doppelt logarithmisch: </source>
        <translation>Error of the three rules against n, log-log: </translation>
    </message>
    <message>
        <source>|Fehler| gegen n, doppelt logarithmisch</source>
        <translation>|Error| against n, log-log</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Verhältnis</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>Zwei Argumente haben gleiche Werte!</source>
        <translation>Two arguments have equal values!</translation>
    </message>
    <message>
        <source> (siehe </source>
        <translation> (see </translation>
    </message>
    <message>
        <source>Fassregel an der Parabel</source>
        <translation>Barrel rule on the parabola</translation>
    </message>
    <message>
        <source>Fassregel-Konstruktion (*.fassregel)</source>
        <translation>Barrel rule construction (*.fassregel)</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG graphic (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Konstruktion speichern</source>
        <translation>Save construction</translation>
    </message>
    <message>
        <source>Konstruktion.fassregel</source>
        <translation>Construction.fassregel</translation>
    </message>
    <message>
        <source>Konstruktion öffnen</source>
        <translation>Open construction</translation>
    </message>
    <message>
        <source>Bild exportieren</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>Fassregel.png</source>
        <translation>BarrelRule.png</translation>
    </message>
    <message>
        <source>Konvergenzbild exportieren</source>
        <translation>Export convergence picture</translation>
    </message>
    <message>
        <source>Konvergenz.png</source>
        <translation>Convergence.png</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>möglich sind .png, .svg und .pdf</source>
        <translation>possible are .png, .svg and .pdf</translation>
    </message>
    <message>
        <source>der Name hat keine Endung, die den Bildtyp nennt (%1)</source>
        <translation>the name has no extension naming the picture type (%1)</translation>
    </message>
    <message>
        <source>unbekannter Bildtyp „.%1“ (%2)</source>
        <translation>unknown picture type “.%1” (%2)</translation>
    </message>
    <message>
        <source>das ist ein Ordner</source>
        <translation>that is a folder</translation>
    </message>
    <message>
        <source>den Ordner %1 gibt es nicht</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>keine Schreibberechtigung im Ordner %1</source>
        <translation>no permission to write in the folder %1</translation>
    </message>
    <message>
        <source>die Datei lässt sich nicht anlegen</source>
        <translation>the file cannot be created</translation>
    </message>
    <message>
        <source>die fertige Datei ließ sich nicht an ihren Platz bringen</source>
        <translation>the finished file could not be moved into place</translation>
    </message>
    <message>
        <source>beim Schreiben ist ein Fehler aufgetreten (ist der Datenträger voll?)</source>
        <translation>an error occurred while writing (is the disk full?)</translation>
    </message>
    <message>
        <source>Bild „%1“ nicht geschrieben: %2.</source>
        <translation>Picture “%1” not written: %2.</translation>
    </message>
    <message>
        <source>die Skalierung %1 liegt nicht zwischen %2 und %3</source>
        <translation>the scale %1 is not between %2 and %3</translation>
    </message>
    <message>
        <source>das Bild ließ sich nicht erzeugen</source>
        <translation>the picture could not be made</translation>
    </message>
    <message>
        <source>Drucken nicht möglich: der Drucker „%1“ lässt sich nicht ansprechen.</source>
        <translation>Cannot print: the printer “%1” does not respond.</translation>
    </message>
    <message>
        <source>Drucken nicht möglich: die Seite ließ sich nicht fertigstellen.</source>
        <translation>Cannot print: the page could not be finished.</translation>
    </message>
    <message>
        <source>Schlüssel </source>
        <translation>Key </translation>
    </message>
    <message>
        <source>unendlich</source>
        <translation>infinity</translation>
    </message>
    <message>
        <source>-unendlich</source>
        <translation>-infinity</translation>
    </message>
    <message>
        <source>: erwartet wird eine ganze Zahl von %1 bis %2, gefunden %3.</source>
        <translation>: expected a whole number from %1 to %2, found %3.</translation>
    </message>
    <message>
        <source>: %1 = %2 liegt nicht zwischen %3 und %4.</source>
        <translation>: %1 = %2 is not between %3 and %4.</translation>
    </message>
    <message>
        <source>: Der Text ist mit %1 Zeichen zu lang (höchstens %2).</source>
        <translation>: The text is too long with %1 characters (at most %2).</translation>
    </message>
    <message>
        <source>die Zahl </source>
        <translation>the number </translation>
    </message>
    <message>
        <source>: Kein Punkt A, B oder C.</source>
        <translation>: Not a point A, B or C.</translation>
    </message>
    <message>
        <source>kein Fehler</source>
        <translation>no error</translation>
    </message>
    <message>
        <source>ein Objekt ist nicht abgeschlossen (fehlt „}“?)</source>
        <translation>an object is not closed (“}” missing?)</translation>
    </message>
    <message>
        <source>nach einem Schlüssel fehlt „:“</source>
        <translation>“:” missing after a key</translation>
    </message>
    <message>
        <source>eine Liste ist nicht abgeschlossen (fehlt „]“?)</source>
        <translation>a list is not closed (“]” missing?)</translation>
    </message>
    <message>
        <source>zwischen zwei Werten fehlt „,“</source>
        <translation>“,” missing between two values</translation>
    </message>
    <message>
        <source>ungültiger Wert</source>
        <translation>invalid value</translation>
    </message>
    <message>
        <source>die Datei endet mitten in einer Zahl</source>
        <translation>the file ends in the middle of a number</translation>
    </message>
    <message>
        <source>ungültiger Wert oder ungültige Zahl (NaN, Infinity und zu große Zahlen gibt es in JSON nicht)</source>
        <translation>invalid value or invalid number (JSON has no NaN, Infinity or numbers that are too large)</translation>
    </message>
    <message>
        <source>ungültiges Escape-Zeichen in einem Text</source>
        <translation>invalid escape character in a text</translation>
    </message>
    <message>
        <source>ungültiges UTF-8 in einem Text</source>
        <translation>invalid UTF-8 in a text</translation>
    </message>
    <message>
        <source>ein Text ist nicht abgeschlossen (fehlt „&quot;“?)</source>
        <translation>a text is not closed (“&quot;” missing?)</translation>
    </message>
    <message>
        <source>ein Objekt wird erwartet</source>
        <translation>an object is expected</translation>
    </message>
    <message>
        <source>zu tief verschachtelt</source>
        <translation>nested too deeply</translation>
    </message>
    <message>
        <source>das Dokument ist zu groß</source>
        <translation>the document is too large</translation>
    </message>
    <message>
        <source>nach dem Ende des Objekts folgen weitere Zeichen</source>
        <translation>more characters follow the end of the object</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß (höchstens %1 MiB).</source>
        <translation>The file is too large (at most %1 MiB).</translation>
    </message>
    <message>
        <source>der Text </source>
        <translation>the text </translation>
    </message>
    <message>
        <source>eine leere Liste</source>
        <translation>an empty list</translation>
    </message>
    <message>
        <source>eine Liste mit einem Eintrag</source>
        <translation>a list with one entry</translation>
    </message>
    <message>
        <source>eine Liste mit %1 Einträgen</source>
        <translation>a list with %1 entries</translation>
    </message>
    <message>
        <source>ein Objekt</source>
        <translation>an object</translation>
    </message>
    <message>
        <source>nichts</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>: erwartet wird %1, gefunden %2.</source>
        <translation>: expected %1, found %2.</translation>
    </message>
    <message>
        <source> fehlt; das ist keine Lumora-Konstruktion.</source>
        <translation> is missing; this is not a Lumora construction.</translation>
    </message>
    <message>
        <source>: erwartet wird %1, gefunden %2; das ist keine Lumora-Konstruktion.</source>
        <translation>: expected %1, found %2; this is not a Lumora construction.</translation>
    </message>
    <message>
        <source> fehlt.</source>
        <translation> is missing.</translation>
    </message>
    <message>
        <source>eine ganze Zahl ab 1</source>
        <translation>a whole number from 1</translation>
    </message>
    <message>
        <source>ein Zahlenpaar [x, y]</source>
        <translation>a pair of numbers [x, y]</translation>
    </message>
    <message>
        <source>: %1 muss eine Zahl sein, gefunden %2.</source>
        <translation>: %1 must be a number, found %2.</translation>
    </message>
    <message>
        <source>vier Zahlen [xmin, xmax, ymin, ymax]</source>
        <translation>four numbers [xmin, xmax, ymin, ymax]</translation>
    </message>
    <message>
        <source>: Jeder Wert muss eine Zahl sein, gefunden %1.</source>
        <translation>: Every value must be a number, found %1.</translation>
    </message>
    <message>
        <source>ein Text</source>
        <translation>a text</translation>
    </message>
    <message>
        <source>true oder false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>„A“, „B“ oder „C“</source>
        <translation>“A”, “B” or “C”</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Kein gültiges JSON in Zeile %1, Spalte %2: %3.</source>
        <translation>No valid JSON in line %1, column %2: %3.</translation>
    </message>
    <message>
        <source>Die Datei enthält kein JSON-Objekt { … }.</source>
        <translation>The file holds no JSON object { … }.</translation>
    </message>
    <message>
        <source>Die Datei gibt es nicht.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Datei.</source>
        <translation>That is a folder, not a file.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht öffnen.</source>
        <translation>The file cannot be opened.</translation>
    </message>
    <message>
        <source>Keine Berechtigung, die Datei zu lesen.</source>
        <translation>No permission to read the file.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen.</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>Keine Berechtigung, im Ordner %1 zu schreiben.</source>
        <translation>No permission to write in the folder %1.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht anlegen.</source>
        <translation>The file cannot be created.</translation>
    </message>
    <message>
        <source>: Nicht gespeichert. </source>
        <translation>: Not saved. </translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>That is a folder.</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner.</source>
        <translation>%1 is not a folder.</translation>
    </message>
    <message>
        <source>Den Ordner %1 gibt es nicht.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>Beim Schreiben ist ein Fehler aufgetreten (Datenträger voll?); eine vorhandene Datei ist unverändert.</source>
        <translation>An error occurred while writing (disk full?); an existing file is unchanged.</translation>
    </message>
    <message>
        <source>Der Pfad ist zu lang für das Dateisystem (%1 Bytes, höchstens %2)</source>
        <translation>The path is too long for the file system (%1 bytes, at most %2)</translation>
    </message>
    <message>
        <source>Der Dateiname ist zu lang für das Dateisystem (%1 Bytes, höchstens %2)</source>
        <translation>The file name is too long for the file system (%1 bytes, at most %2)</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket</source>
        <translation>That is not a regular file but a device, a pipe or a socket</translation>
    </message>
    <message>
        <source>Die Datei ist schreibgeschützt</source>
        <translation>The file is write-protected</translation>
    </message>
    <message>
        <source>Das ist die Datei der Konstruktion; das Bild würde sie ersetzen</source>
        <translation>That is the construction file; the picture would replace it</translation>
    </message>
    <message>
        <source>Erhöhen</source>
        <translation>Increase</translation>
    </message>
    <message>
        <source>Verringern</source>
        <translation>Decrease</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>unbekannter Bildtyp %1: der Name muss auf .png, .svg oder .pdf enden</source>
        <translation>unknown picture type %1: the name must end in .png, .svg or .pdf</translation>
    </message>
    <message>
        <source>leeres Argument statt eines Dateinamens</source>
        <translation>empty argument instead of a file name</translation>
    </message>
    <message>
        <source>unerwartetes Argument %1 (nur eine DATEI)</source>
        <translation>unexpected argument %1 (only one FILE)</translation>
    </message>
    <message>
        <source>die Option %1 braucht einen Wert</source>
        <translation>the option %1 needs a value</translation>
    </message>
    <message>
        <source>die Option %1 ist doppelt angegeben</source>
        <translation>the option %1 is given twice</translation>
    </message>
    <message>
        <source>die Skalierung %1 ist keine Zahl von %2 bis %3</source>
        <translation>the scale %1 is not a number from %2 to %3</translation>
    </message>
    <message>
        <source>unbekannte Option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>die Option „--skalierung“ gilt nur zusammen mit „--export“</source>
        <translation>the option “--skalierung” only works together with “--export”</translation>
    </message>
    <message>
        <source>die Optionen „--konvergenz“ und „--export“ schließen einander aus</source>
        <translation>the options “--konvergenz” and “--export” exclude each other</translation>
    </message>
    <message>
        <source>„%1“ enthält keine Funktion, nur die Konstruktion an der Parabel</source>
        <translation>“%1” holds no function, only the construction on the parabola</translation>
    </message>
    <message>
        <source>die Funktion in „%1“ ist fehlerhaft: %2</source>
        <translation>the function in “%1” is faulty: %2</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Fit to function</translation>
    </message>
    <message>
        <source>Standardansicht</source>
        <translation>Standard view</translation>
    </message>
    <message>
        <source>Aufruf: lumora-fassregel [OPTION …] [DATEI]
   oder: lumora-fassregel --export BILD [--skalierung F] [--einpassen] [DATEI]
   oder: lumora-fassregel --konvergenz DATEI

Öffnet das Lernmodul „Keplersche Fassregel“ in einem Fenster: Die Punkte A, B
und M werden mit der Maus gezogen; das Programm zeichnet die Parabel durch sie
und vergleicht die Fläche nach der Fassregel mit der exakten Fläche.
DATEI ist eine gespeicherte Konstruktion (*.fassregel); das Fenster zeigt sie
statt des Startbilds.

Optionen:
  -h, --help            diese Hilfe zeigen und beenden
      --version         Version und Lizenz zeigen und beenden
      --export BILD     kein Fenster öffnen, sondern das Bild in die Datei BILD
                        schreiben (826 × 661 Pixel, ohne Tabelle); die Endung
                        wählt das Format: .png, .svg oder .pdf
      --skalierung F    mit --export: die Auflösung F-fach, F von 1 bis 4
                        (Vorgabe 1, Komma oder Punkt), etwa 2 für 1652 × 1322
      --einpassen       mit --export: in der Ansicht „Fassregel an Funktionen“
                        den Ausschnitt an [a; b] und die Werte von f anpassen,
                        statt den Ausschnitt der Datei zu zeigen
      --konvergenz DATEI
                        kein Fenster öffnen, sondern für die Funktion der
                        Konstruktion DATEI die Konvergenztabelle ausgeben:
                        Fassregel, Trapez- und Mittelpunktregel für n = 1, 2,
                        4, …, 1024 mit Fehler und Verhältnis, durch Tabulatoren
                        getrennt, dazu Integral, Richardson-Schätzung und die
                        Ordnungen

Dazu nimmt das Programm die üblichen Optionen von Qt-Programmen an, etwa
-platform NAME, -display ANZEIGE und -style STIL. Der Export braucht keine
Anzeige.

Rückgabewert: 0 bei Erfolg, 2 bei einem fehlerhaften Aufruf, einer Datei, die
sich nicht lesen lässt (oder für --konvergenz keine Funktion enthält), oder
einem Bild, das sich nicht schreiben lässt; eine
Zeile auf der Fehlerausgabe sagt, was falsch ist. Ein vorhandenes Bild bleibt
dann unverändert.

Die Formelsprache des Programms lässt sich mit lumora-formel auf der
Kommandozeile ausprobieren. Ausführlich: man lumora-fassregel
</source>
        <translation>Usage: lumora-fassregel [OPTION …] [FILE]
   or: lumora-fassregel --export PICTURE [--skalierung F] [--einpassen] [FILE]
   or: lumora-fassregel --konvergenz FILE

Opens the teaching module “Kepler&apos;s barrel rule” in a window: the points A, B
and M are dragged with the mouse; the program draws the parabola through them
and compares the area by the barrel rule with the exact area.
FILE is a saved construction (*.fassregel); the window shows it instead of
the starting picture.

Options:
  -h, --help            show this help and exit
      --version         show version and licence and exit
      --export PICTURE  open no window but write the picture to the file
                        PICTURE (826 × 661 pixels, without the table); the
                        extension chooses the format: .png, .svg or .pdf
      --skalierung F    with --export: F times the resolution, F from 1 to 4
                        (default 1, comma or point), e.g. 2 for 1652 × 1322
      --einpassen       with --export: in the view “Barrel rule for functions”
                        fit the view to [a; b] and the values of f instead
                        of showing the file&apos;s view
      --konvergenz FILE
                        open no window but print the convergence table for
                        the function of the construction FILE: barrel rule,
                        trapezoidal and midpoint rule for n = 1, 2, 4, …,
                        1024 with error and ratio, separated by tabs, and
                        the integral, the Richardson estimate and the orders

The program also takes the usual options of Qt programs, such as
-platform NAME, -display DISPLAY and -style STYLE. The export needs no
display.

Exit status: 0 on success, 2 for a wrong call, a file that cannot be read
(or, for --konvergenz, contains no function), or a picture that cannot be
written; a line on standard error says what is wrong. An existing picture
then stays unchanged.

The program&apos;s formula language can be tried out on the command line with
lumora-formel. In detail: man lumora-fassregel
</translation>
    </message>
    <message>
        <source>die Option „--einpassen“ gilt nur zusammen mit „--export“</source>
        <translation>the option “--einpassen” only works together with “--export”</translation>
    </message>
    <message>
        <source>Ausschnitt</source>
        <translation>Zoom or pan</translation>
    </message>
    <message>
        <source>Den Ausschnitt an [a; b] und die Werte von f anpassen (Taste 0)</source>
        <translation>Fit the view to [a; b] and the values of f (key 0)</translation>
    </message>
    <message>
        <source>gleiche Einheiten</source>
        <translation>equal units</translation>
    </message>
    <message>
        <source>Beide Achsen im gleichen Maßstab</source>
        <translation>Both axes at the same scale</translation>
    </message>
    <message>
        <source>Ausschnitt verschieben</source>
        <translation>Move the view</translation>
    </message>
    <message>
        <source>ungültige Zeichenfolge</source>
        <translation>invalid character sequence</translation>
    </message>
    <message>
        <source>die Formel ist leer</source>
        <translation>the formula is empty</translation>
    </message>
    <message>
        <source>fehlerhafte Zahl „%1“</source>
        <translation>malformed number “%1”</translation>
    </message>
    <message>
        <source>unbekannter Name „%1“</source>
        <translation>unknown name “%1”</translation>
    </message>
    <message>
        <source>nach „%1“ fehlt „(“</source>
        <translation>“(” missing after “%1”</translation>
    </message>
    <message>
        <source>unerlaubtes Zeichen „%1“</source>
        <translation>character “%1” not allowed</translation>
    </message>
    <message>
        <source>„%1“ ohne öffnende Klammer</source>
        <translation>“%1” without an opening bracket</translation>
    </message>
    <message>
        <source>zu tief geschachtelt</source>
        <translation>nested too deeply</translation>
    </message>
    <message>
        <source>nach „%1“ fehlt ein Rechenzeichen</source>
        <translation>operator missing after “%1”</translation>
    </message>
    <message>
        <source>„%1“ wird nicht geschlossen</source>
        <translation>“%1” is not closed</translation>
    </message>
    <message>
        <source>„%1“ schließt nicht „%2“ von Zeichen %3</source>
        <translation>“%1” does not close “%2” from character %3</translation>
    </message>
    <message>
        <source>vor „%1“ fehlt ein Wert</source>
        <translation>value missing before “%1”</translation>
    </message>
    <message>
        <source>nach „%1“ fehlt ein Wert</source>
        <translation>value missing after “%1”</translation>
    </message>
    <message>
        <source>(Zeichen %1)</source>
        <translation>(character %1)</translation>
    </message>
</context>
</TS>
