<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Catalogue</name>
    <message>
        <source>VSD1 Black</source>
        <translation>VSD1 Schwarz</translation>
    </message>
    <message>
        <source>VSD1 Color</source>
        <translation>VSD1 Farbe</translation>
    </message>
    <message>
        <source>VSD2 Black</source>
        <translation>VSD2 Schwarz</translation>
    </message>
    <message>
        <source>VSD2 Color</source>
        <translation>VSD2 Farbe</translation>
    </message>
    <message>
        <source>VSD3 Black</source>
        <translation>VSD3 Schwarz</translation>
    </message>
    <message>
        <source>VSD3 Color</source>
        <translation>VSD3 Farbe</translation>
    </message>
    <message>
        <source>ECO Black</source>
        <translation>ECO Schwarz</translation>
    </message>
    <message>
        <source>ECO Color</source>
        <translation>ECO Farbe</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Justage</translation>
    </message>
    <message>
        <source>Adjustment items</source>
        <translation>Justagepunkte</translation>
    </message>
    <message>
        <source>Market setting</source>
        <translation>Markteinstellung</translation>
    </message>
    <message>
        <source>USB ID input</source>
        <translation>USB-ID-Eingabe</translation>
    </message>
    <message>
        <source>Head ID input</source>
        <translation>Kopf-ID-Eingabe</translation>
    </message>
    <message>
        <source>Head angular adjustment</source>
        <translation>Kopfwinkeljustage</translation>
    </message>
    <message>
        <source>Bi-D adjustment</source>
        <translation>Bi-D-Justage</translation>
    </message>
    <message>
        <source>PW sensor adjustment</source>
        <translation>PW-Sensor-Justage</translation>
    </message>
    <message>
        <source>First dot adjustment</source>
        <translation>Erster-Punkt-Justage</translation>
    </message>
    <message>
        <source>Top margin adjustment</source>
        <translation>Oberrand-Justage</translation>
    </message>
    <message>
        <source>Offset input for CR</source>
        <translation>Offset-Eingabe für CR</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Maintenance items</source>
        <translation>Wartungspunkte</translation>
    </message>
    <message>
        <source>Head cleaning</source>
        <translation>Kopfreinigung</translation>
    </message>
    <message>
        <source>Ink charge</source>
        <translation>Tintenbefüllung</translation>
    </message>
    <message>
        <source>Refurbishment for DOA</source>
        <translation>Aufbereitung (DOA)</translation>
    </message>
    <message>
        <source>Waste ink pad counter</source>
        <translation>Resttintenzähler</translation>
    </message>
    <message>
        <source>EEPROM data copy</source>
        <translation>EEPROM-Datenkopie</translation>
    </message>
    <message>
        <source>Check pattern</source>
        <translation>Prüfmuster</translation>
    </message>
    <message>
        <source>Check pattern items</source>
        <translation>Prüfmusterpunkte</translation>
    </message>
    <message>
        <source>A4 normal paper print</source>
        <translation>Druck auf A4-Normalpapier</translation>
    </message>
    <message>
        <source>A4 photo quality ink </source>
        <translation>A4 Fotoqualität-Papier </translation>
    </message>
    <message>
        <source>A4 photo paper/glossy</source>
        <translation>A4 Foto-/Glanzpapier</translation>
    </message>
    <message>
        <source>CD-R print</source>
        <translation>CD-R-Druck</translation>
    </message>
    <message>
        <source>Nozzle check pattern print</source>
        <translation>Düsentestmuster drucken</translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation>Anhang</translation>
    </message>
    <message>
        <source>Appendix items</source>
        <translation>Anhangpunkte</translation>
    </message>
    <message>
        <source>Save all EEPROM data</source>
        <translation>Alle EEPROM-Daten sichern</translation>
    </message>
    <message>
        <source>APG check</source>
        <translation>APG-Prüfung</translation>
    </message>
    <message>
        <source>Offset input for CR motor calorific limitation</source>
        <translation>Offset-Eingabe für die Wärmebegrenzung des CR-Motors</translation>
    </message>
    <message>
        <source>A4 photo quality ink jet paper print</source>
        <translation>Druck auf A4-Tintenstrahlpapier in Fotoqualität</translation>
    </message>
    <message>
        <source>A4 photo paper/glossy photo paper print</source>
        <translation>Druck auf A4-Fotopapier/Glanzfotopapier</translation>
    </message>
    <message>
        <source>North America / West Euro</source>
        <translation>Nordamerika / Westeuropa</translation>
    </message>
    <message>
        <source>South America / East Euro / Asia</source>
        <translation>Südamerika / Osteuropa / Asien</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Paper not loaded correctly.
Reload the paper and press the Paper button on the printer.
Then click the [OK] button on the screen.</source>
        <translation>Papier nicht richtig eingelegt.
Legen Sie das Papier neu ein und drücken Sie die Papiertaste am Drucker.
Klicken Sie dann auf dem Bildschirm auf [OK].</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Click the [OK] button to restart the printer.</source>
        <translation>Klicken Sie auf [OK], um den Drucker neu zu starten.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Do you abort this function?</source>
        <translation>Diese Funktion abbrechen?</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Cannot read data from file.</source>
        <translation>Die Daten können nicht aus der Datei gelesen werden.</translation>
    </message>
    <message>
        <source>Pull out the Shipment Liquid jig and continue!</source>
        <translation>Ziehen Sie die Vorrichtung für die Transportflüssigkeit ab und fahren Sie fort!</translation>
    </message>
    <message>
        <source>Trun off the printer. Don&apos;t disconnect AC cable.</source>
        <translation>Schalten Sie den Drucker aus. Ziehen Sie das Netzkabel nicht ab.</translation>
    </message>
    <message>
        <source>Disconnect AC cable.</source>
        <translation>Ziehen Sie das Netzkabel ab.</translation>
    </message>
    <message>
        <source>CRばらつき実行時にエラーが発生しました。再度、実施してください。</source>
        <translation>Bei der Messung der CR-Streuung ist ein Fehler aufgetreten. Führen Sie sie erneut durch.</translation>
    </message>
    <message>
        <source>Pull out the ink cartrige and continue!</source>
        <translation>Ziehen Sie die Tintenpatrone heraus und fahren Sie fort!</translation>
    </message>
    <message>
        <source>Put on the Shipment Liquid jig and continue!</source>
        <translation>Setzen Sie die Vorrichtung für die Transportflüssigkeit auf und fahren Sie fort!</translation>
    </message>
    <message>
        <source>Communication error occurred.
Please confirm the power for printer and I/F cable connection.</source>
        <translation>Ein Kommunikationsfehler ist aufgetreten.
Prüfen Sie die Stromversorgung des Druckers und das Schnittstellenkabel.</translation>
    </message>
    <message>
        <source>Communication error occurred.</source>
        <translation>Ein Kommunikationsfehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>The printer is in use by another program.</source>
        <translation>Der Drucker wird von einem anderen Programm benutzt.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>EEP files(*.eep)</source>
        <translation>EEP-Dateien(*.eep)</translation>
    </message>
    <message>
        <source>Move to PG++ (4.2mm)</source>
        <translation>Auf PG++ (4.2mm) stellen</translation>
    </message>
    <message>
        <source>Move to PG+ (2.35mm)</source>
        <translation>Auf PG+ (2.35mm) stellen</translation>
    </message>
    <message>
        <source>Move to PG Typical (1.7mm)</source>
        <translation>Auf PG Typisch (1.7mm) stellen</translation>
    </message>
    <message>
        <source>Move to PG- (1.2mm)</source>
        <translation>Auf PG- (1.2mm) stellen</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Once you select OK button, the CR motor drive dispersion measurement sequence will be run.</source>
        <translation>Sobald Sie OK wählen, läuft die Messung der Antriebsstreuung des CR-Motors.</translation>
    </message>
    <message>
        <source>Once you select OK button, the offset for CR motor calorific limitation will automatically be registered.</source>
        <translation>Sobald Sie OK wählen, wird der Offset für die Wärmebegrenzung des CR-Motors selbsttätig gespeichert.</translation>
    </message>
    <message>
        <source>A backup that has not been restored yet is in the work folder: %1.
Replace it with the data of this printer?</source>
        <translation>Im Arbeitsordner liegt eine Sicherung, die noch nicht wiederhergestellt wurde: %1.
Durch die Daten dieses Druckers ersetzen?</translation>
    </message>
    <message>
        <source>A backup that has not been restored yet is in the work folder; the printer it was made from is unknown (an older version made it).
Replace it with the data of this printer?</source>
        <translation>Im Arbeitsordner liegt eine Sicherung, die noch nicht wiederhergestellt wurde; der Drucker, von dem sie stammt, ist unbekannt (eine ältere Version hat sie erstellt).
Durch die Daten dieses Druckers ersetzen?</translation>
    </message>
    <message>
        <source>The backup is of %1.
Write it into this printer?</source>
        <translation>Die Sicherung stammt von %1.
In diesen Drucker schreiben?</translation>
    </message>
    <message>
        <source>The backup does not say which printer it was made from (an older version made it), so the source is unknown.
Write it into this printer?</source>
        <translation>Die Sicherung nennt den Drucker nicht, von dem sie stammt (eine ältere Version hat sie erstellt); die Quelle ist daher unbekannt.
In diesen Drucker schreiben?</translation>
    </message>
    <message>
        <source>%1, %2, %3, backed up on %4</source>
        <translation>%1, %2, %3, gesichert: %4</translation>
    </message>
    <message>
        <source>no valid USB ID</source>
        <translation>keine gültige USB-ID</translation>
    </message>
    <message>
        <source>USB ID %1</source>
        <translation>USB-ID %1</translation>
    </message>
    <message>
        <source>no valid head ID</source>
        <translation>keine gültige Kopf-ID</translation>
    </message>
    <message>
        <source>head ID %1</source>
        <translation>Kopf-ID %1</translation>
    </message>
    <message>
        <source>an unknown date</source>
        <translation>Datum unbekannt</translation>
    </message>
    <message>
        <source>the outermost cell %1 is the best; the true value lies beyond the printed ones: write %1 and print the page again</source>
        <translation>das äußerste Feld %1 ist das beste; der wahre Wert liegt jenseits der gedruckten: %1 schreiben und die Seite erneut drucken</translation>
    </message>
    <message>
        <source>%1: print the Bi-D page again after writing %2</source>
        <translation>%1: nach dem Schreiben von %2 die Bi-D-Seite erneut drucken</translation>
    </message>
    <message>
        <source>midway between the cells %1 and %2, measured %3</source>
        <translation>in der Mitte zwischen den Feldern %1 und %2, gemessen %3</translation>
    </message>
    <message>
        <source>the cell %1 shows no seam and no overlap</source>
        <translation>das Feld %1 zeigt weder Spalt noch Überlappung</translation>
    </message>
    <message>
        <source>the block %1 meets the band straight (measured %2)</source>
        <translation>der Block %1 trifft das Band gerade (gemessen %2)</translation>
    </message>
    <message>
        <source>first dot</source>
        <translation>Erster Punkt</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>Oberrand</translation>
    </message>
    <message>
        <source>the %1 line stands %2 mm from the paper&apos;s %3 edge (%4 mm is right): %5</source>
        <translation>die Linie „%1“ steht %2 mm vom %3 Papierrand (%4 mm ist richtig): %5</translation>
    </message>
    <message>
        <source>left</source>
        <translation>linken</translation>
    </message>
    <message>
        <source>top</source>
        <translation>oberen</translation>
    </message>
    <message>
        <source>the stored value is right</source>
        <translation>der gespeicherte Wert ist richtig</translation>
    </message>
    <message>
        <source>enter the current value %1 %2</source>
        <translation>den aktuellen Wert %1 %2 eingeben</translation>
    </message>
    <message>
        <source>the heading of Bi-D item %1 cannot be read: look at the sheet</source>
        <translation>die Überschrift des Bi-D-Punkts %1 ist nicht lesbar: sehen Sie sich das Blatt an</translation>
    </message>
    <message>
        <source>no Bi-D item found on the sheet</source>
        <translation>kein Bi-D-Punkt auf dem Blatt gefunden</translation>
    </message>
    <message>
        <source>this is not the %1 adjustment page: %2</source>
        <translation>dies ist nicht die Justageseite „%1“: %2</translation>
    </message>
    <message>
        <source>no single line stands at the paper&apos;s %1 edge</source>
        <translation>am %1 Papierrand steht keine einzelne Linie</translation>
    </message>
    <message>
        <source>a line stands at both ends of the sheet</source>
        <translation>an beiden Enden des Blatts steht eine Linie</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>fehlend %1</translation>
    </message>
    <message>
        <source>broken %1</source>
        <translation>unterbrochen %1</translation>
    </message>
    <message>
        <source>every nozzle prints</source>
        <translation>alle Düsen drucken</translation>
    </message>
    <message>
        <source>nozzles fail: run a head cleaning and print the nozzle check again; when two cleanings in a row change nothing, check that the ink cartridges are seated and not empty, then charge the ink (ink-charge), and if the same nozzles still fail the print head needs replacing</source>
        <translation>Düsen fallen aus: eine Kopfreinigung ausführen und den Düsentest erneut drucken; ändern zwei Reinigungen nacheinander nichts, prüfen, ob die Tintenpatronen richtig sitzen und nicht leer sind, dann Tinte befüllen (ink-charge); fallen dieselben Düsen weiter aus, muss der Druckkopf ersetzt werden</translation>
    </message>
    <message>
        <source>X shows no seam and no overlap (measured X%1)</source>
        <translation>X zeigt weder Spalt noch Überlappung (gemessen X%1)</translation>
    </message>
    <message>
        <source>%1 is better than X (measured X%2)</source>
        <translation>%1 ist besser als X (gemessen X%2)</translation>
    </message>
    <message>
        <source>X continues the band straight (measured X%1)</source>
        <translation>X setzt das Band gerade fort (gemessen X%1)</translation>
    </message>
    <message>
        <source>A4 photo quality check</source>
        <translation>A4-Fotoqualitätsprüfung</translation>
    </message>
    <message>
        <source>A4 photo paper check</source>
        <translation>A4-Fotopapierprüfung</translation>
    </message>
    <message>
        <source>this sheet is not the %1 page (no frame line where the page prints it)</source>
        <translation>dieses Blatt ist nicht die Seite „%1“ (keine Rahmenlinie, wo die Seite sie druckt)</translation>
    </message>
    <message>
        <source>this is the A4 photo paper check page, not the photo quality one: read it as photo-paper</source>
        <translation>dies ist die Prüfseite für A4-Fotopapier, nicht die für Fotoqualität: als photo-paper lesen</translation>
    </message>
    <message>
        <source>this is the A4 photo quality check page, not the photo paper one: read it as photo-quality</source>
        <translation>dies ist die Prüfseite für A4-Fotoqualität, nicht die für Fotopapier: als photo-quality lesen</translation>
    </message>
    <message>
        <source>this sheet is not the %1 page (no Bi-D check where the page prints its first one)</source>
        <translation>dieses Blatt ist nicht die Seite „%1“ (keine Bi-D-Prüfung, wo die Seite ihre erste druckt)</translation>
    </message>
    <message>
        <source>%1: %2 is better: run that adjustment and print this page again</source>
        <translation>%1: %2 ist besser: diese Justage ausführen und die Seite erneut drucken</translation>
    </message>
    <message>
        <source>cannot read the first page of the PDF %1</source>
        <translation>die erste Seite des PDF %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot read the PDF %1: poppler-utils is not installed</source>
        <translation>das PDF %1 kann nicht gelesen werden: poppler-utils ist nicht installiert</translation>
    </message>
    <message>
        <source>no such file: %1</source>
        <translation>keine solche Datei: %1</translation>
    </message>
    <message>
        <source>cannot read %1 as a scan (PNG, JPEG, TIFF, PNM or PDF, 8 bits)</source>
        <translation>%1 kann nicht als Scan gelesen werden (PNG, JPEG, TIFF, PNM oder PDF, 8 Bit)</translation>
    </message>
    <message>
        <source>the scan is empty</source>
        <translation>der Scan ist leer</translation>
    </message>
    <message>
        <source>the sheet runs off the edge of the scan: lay it wholly on the glass</source>
        <translation>das Blatt ragt über den Rand des Scans: legen Sie es ganz auf das Glas</translation>
    </message>
    <message>
        <source>no sheet found on the glass</source>
        <translation>kein Blatt auf dem Glas gefunden</translation>
    </message>
    <message>
        <source>the paper in the scan is not a whole A4 sheet (%1% as long as wide, A4 is 141%): a sheet cut off or another paper</source>
        <translation>das Papier im Scan ist kein ganzes A4-Blatt (%1% so lang wie breit, A4 ist 141%): ein abgeschnittenes Blatt oder ein anderes Papier</translation>
    </message>
    <message>
        <source>the sheet lies across the glass: lay it with its long side top to bottom</source>
        <translation>das Blatt liegt quer auf dem Glas: legen Sie es mit der langen Seite von oben nach unten</translation>
    </message>
    <message>
        <source>the sheet&apos;s edges are not clear in the scan: scan it with the lid closed</source>
        <translation>die Ränder des Blatts sind im Scan nicht klar: mit geschlossenem Deckel scannen</translation>
    </message>
    <message>
        <source>the sheet&apos;s edges are not clear in the scan</source>
        <translation>die Ränder des Blatts sind im Scan nicht klar</translation>
    </message>
    <message>
        <source>the scan is too coarse (%1 dpi): scan at 300 dpi or more</source>
        <translation>der Scan ist zu grob (%1 dpi): mit 300 dpi oder mehr scannen</translation>
    </message>
    <message>
        <source>the sheet in the scan is not a flat rectangle: lay it flat on the glass</source>
        <translation>das Blatt im Scan ist kein ebenes Rechteck: legen Sie es flach auf das Glas</translation>
    </message>
    <message>
        <source>the %1 page needs a scan at 600 dpi or more (this one is %2 dpi): scan it again at 600 dpi</source>
        <translation>die Seite „%1“ braucht einen Scan mit 600 dpi oder mehr (dieser hat %2 dpi): mit 600 dpi erneut scannen</translation>
    </message>
    <message>
        <source>the printer holds %1</source>
        <translation>der Drucker hat %1 gespeichert</translation>
    </message>
    <message>
        <source>the printer could not be read, so the value in the edit</source>
        <translation>der Drucker konnte nicht gelesen werden, daher der Wert im Eingabefeld</translation>
    </message>
    <message>
        <source>the value in the edit</source>
        <translation>der Wert im Eingabefeld</translation>
    </message>
    <message>
        <source>%1 is not known either: read the stored value, then enter it plus the change</source>
        <translation>%1 ist auch nicht bekannt: lesen Sie den gespeicherten Wert und geben Sie ihn plus die Änderung ein</translation>
    </message>
    <message>
        <source>%1, %2, is taken as the stored value (check it)</source>
        <translation>%1, %2, gilt als gespeicherter Wert (prüfen Sie ihn)</translation>
    </message>
    <message>
        <source>%1: the sheet asks for a change of %2 to the stored value; %3.</source>
        <translation>%1: das Blatt verlangt eine Änderung des gespeicherten Werts um %2; %3.</translation>
    </message>
    <message>
        <source>%1: the sheet asks for a change of %2 to the stored value; %3: %4 %5 %6 = %7 lies outside %8 to %9: nothing goes into the edit; check how the sheet was printed and fed.</source>
        <translation>%1: das Blatt verlangt eine Änderung des gespeicherten Werts um %2; %3: %4 %5 %6 = %7 liegt außerhalb von %8 bis %9: nichts kommt in das Eingabefeld; prüfen Sie, wie das Blatt gedruckt und eingezogen wurde.</translation>
    </message>
    <message>
        <source>%1: the sheet asks for a change of %2 to the stored value; %3: %4 %5 %6 = %7 goes into the edit.</source>
        <translation>%1: das Blatt verlangt eine Änderung des gespeicherten Werts um %2; %3: %4 %5 %6 = %7 kommt in das Eingabefeld.</translation>
    </message>
    <message>
        <source>First dot</source>
        <translation>Erster Punkt</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Oberrand</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechten</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>unteren</translation>
    </message>
    <message>
        <source> (measured %1)</source>
        <translation> (gemessen %1)</translation>
    </message>
    <message>
        <source>the row %1 stands 5 mm inside the %2 edge%3</source>
        <translation>die Reihe %1 steht 5 mm innerhalb des %2 Rands%3</translation>
    </message>
    <message>
        <source>the step %1 stands 5 mm inside the %2 edge%3</source>
        <translation>die Stufe %1 steht 5 mm innerhalb des %2 Rands%3</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Communication error occurred.</source>
        <translation>Ein Kommunikationsfehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Check the I/F cable connection and power of printer.</source>
        <translation>Prüfen Sie das Schnittstellenkabel und die Stromversorgung des Druckers.</translation>
    </message>
    <message>
        <source>Restart the printer and click the [Get Status] button.</source>
        <translation>Starten Sie den Drucker neu und klicken Sie auf [Status abfragen].</translation>
    </message>
    <message>
        <source>Communication error.</source>
        <translation>Kommunikationsfehler.</translation>
    </message>
    <message>
        <source>Cannot file open.</source>
        <translation>Die Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Print job error.</source>
        <translation>Fehler im Druckauftrag.</translation>
    </message>
    <message>
        <source>The program built a command the printer cannot take; nothing was sent.</source>
        <translation>Das Programm hat einen Befehl erzeugt, den der Drucker nicht annimmt; es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Cannot found the DLL files.</source>
        <translation>Die Bibliotheksdateien wurden nicht gefunden.</translation>
    </message>
    <message>
        <source>There is not enough free memory to run this program.</source>
        <translation>Für dieses Programm ist nicht genügend freier Speicher vorhanden.</translation>
    </message>
    <message>
        <source>Quit one or more programs, and then try again.</source>
        <translation>Beenden Sie ein oder mehrere Programme und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>VSD1 Black value is wrong.</source>
        <translation>Der Wert VSD1 Schwarz ist falsch.</translation>
    </message>
    <message>
        <source>VSD1 Color value is wrong.</source>
        <translation>Der Wert VSD1 Farbe ist falsch.</translation>
    </message>
    <message>
        <source>VSD2 Black value is wrong.</source>
        <translation>Der Wert VSD2 Schwarz ist falsch.</translation>
    </message>
    <message>
        <source>VSD2 Color value is wrong.</source>
        <translation>Der Wert VSD2 Farbe ist falsch.</translation>
    </message>
    <message>
        <source>VSD3 Black value is wrong.</source>
        <translation>Der Wert VSD3 Schwarz ist falsch.</translation>
    </message>
    <message>
        <source>VSD3 Color value is wrong.</source>
        <translation>Der Wert VSD3 Farbe ist falsch.</translation>
    </message>
    <message>
        <source>ECO Black value is wrong.</source>
        <translation>Der Wert ECO Schwarz ist falsch.</translation>
    </message>
    <message>
        <source>ECO Color value is wrong.</source>
        <translation>Der Wert ECO Farbe ist falsch.</translation>
    </message>
    <message>
        <source>The read head ID is invalid.</source>
        <translation>Die gelesene Kopf-ID ist ungültig.</translation>
    </message>
    <message>
        <source>Restart the printer and try again.</source>
        <translation>Starten Sie den Drucker neu und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The number of digit is wrong.</source>
        <translation>Die Anzahl der Stellen ist falsch.</translation>
    </message>
    <message>
        <source>First and second digit are wrong.</source>
        <translation>Die erste und zweite Stelle sind falsch.</translation>
    </message>
    <message>
        <source>Third and fourth digit are wrong.</source>
        <translation>Die dritte und vierte Stelle sind falsch.</translation>
    </message>
    <message>
        <source>Fifth and sixth digit are wrong.</source>
        <translation>Die fünfte und sechste Stelle sind falsch.</translation>
    </message>
    <message>
        <source>Seventh digit is wrong.</source>
        <translation>Die siebte Stelle ist falsch.</translation>
    </message>
    <message>
        <source>Eighth digit is wrong.</source>
        <translation>Die achte Stelle ist falsch.</translation>
    </message>
    <message>
        <source>Ninth digit is wrong.</source>
        <translation>Die neunte Stelle ist falsch.</translation>
    </message>
    <message>
        <source>Tenth digit is wrong.</source>
        <translation>Die zehnte Stelle ist falsch.</translation>
    </message>
    <message>
        <source>11th digit is wrong.</source>
        <translation>Die 11. Stelle ist falsch.</translation>
    </message>
    <message>
        <source>12th digit is wrong.</source>
        <translation>Die 12. Stelle ist falsch.</translation>
    </message>
    <message>
        <source>13th digit is wrong.</source>
        <translation>Die 13. Stelle ist falsch.</translation>
    </message>
    <message>
        <source>14th digit is wrong.</source>
        <translation>Die 14. Stelle ist falsch.</translation>
    </message>
    <message>
        <source>Check ID is wrong.</source>
        <translation>Die Prüf-ID ist falsch.</translation>
    </message>
    <message>
        <source>Parameter is only number &amp; alphabet.</source>
        <translation>Nur Ziffern und Buchstaben sind erlaubt.</translation>
    </message>
    <message>
        <source>The USB ID is wrong.</source>
        <translation>Die USB-ID ist falsch.</translation>
    </message>
    <message>
        <source>Head angular value is wrong.</source>
        <translation>Der Kopfwinkelwert ist falsch.</translation>
    </message>
    <message>
        <source>Ave_Ti value out of range.</source>
        <translation>Der Wert Ave_Ti liegt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>Cannot create file.</source>
        <translation>Die Datei kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot read data from file.</source>
        <translation>Die Daten können nicht aus der Datei gelesen werden.</translation>
    </message>
    <message>
        <source>A range of input value is -8 to 19.</source>
        <translation>Der Eingabebereich ist -8 bis 19.</translation>
    </message>
    <message>
        <source>A range of input value is -10 to 10.</source>
        <translation>Der Eingabebereich ist -10 bis 10.</translation>
    </message>
    <message>
        <source>Clear the error and click the [Get Status] button.</source>
        <translation>Beheben Sie den Fehler und klicken Sie auf [Status abfragen].</translation>
    </message>
    <message>
        <source>Fatal error.</source>
        <translation>Schwerer Fehler.</translation>
    </message>
    <message>
        <source>The CD/DVD Guide is open.</source>
        <translation>Die CD/DVD-Führung ist offen.</translation>
    </message>
    <message>
        <source>Paper jam error.</source>
        <translation>Papierstau.</translation>
    </message>
    <message>
        <source>Ink out error.</source>
        <translation>Tinte leer.</translation>
    </message>
    <message>
        <source>Paper out error.</source>
        <translation>Papier leer.</translation>
    </message>
    <message>
        <source>Maintenance error.</source>
        <translation>Wartungsfehler.</translation>
    </message>
    <message>
        <source>Double feed error.</source>
        <translation>Doppeleinzug.</translation>
    </message>
    <message>
        <source>The CD/DVD tray is not set correctly.</source>
        <translation>Das CD/DVD-Fach ist nicht richtig eingesetzt.</translation>
    </message>
    <message>
        <source>Cancelled: nothing was written.</source>
        <translation>Abgebrochen: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Please wait..</source>
        <translation>Bitte warten..</translation>
    </message>
    <message>
        <source>Printer is busy.</source>
        <translation>Der Drucker ist beschäftigt.</translation>
    </message>
    <message>
        <source>Printer is printing.</source>
        <translation>Der Drucker druckt.</translation>
    </message>
    <message>
        <source>Printer is cleaning.</source>
        <translation>Der Drucker reinigt.</translation>
    </message>
    <message>
        <source>Printer is before initial ink charge.</source>
        <translation>Die Erstbefüllung mit Tinte steht noch aus.</translation>
    </message>
    <message>
        <source>Printer is ready.</source>
        <translation>Der Drucker ist bereit.</translation>
    </message>
    <message>
        <source>Ink remaining amount;</source>
        <translation>Tintenrestmenge;</translation>
    </message>
    <message>
        <source> Black:</source>
        <translation> Schwarz:</translation>
    </message>
    <message>
        <source> Light Cyan:</source>
        <translation> Hell-Cyan:</translation>
    </message>
    <message>
        <source>Please select item.</source>
        <translation>Bitte wählen Sie einen Punkt aus.</translation>
    </message>
    <message>
        <source>Writing now...</source>
        <translation>Schreibe...</translation>
    </message>
    <message>
        <source>The Bi-D adjustment value has been written properly.</source>
        <translation>Der Bi-D-Justagewert wurde richtig geschrieben.</translation>
    </message>
    <message>
        <source>Reading now...</source>
        <translation>Lese...</translation>
    </message>
    <message>
        <source>The Bi-D adjustment value has been read properly.</source>
        <translation>Der Bi-D-Justagewert wurde richtig gelesen.</translation>
    </message>
    <message>
        <source>The head angular adjustment value has been written properly.</source>
        <translation>Der Kopfwinkel-Justagewert wurde richtig geschrieben.</translation>
    </message>
    <message>
        <source>The head angular adjustment value has been read properly.</source>
        <translation>Der Kopfwinkel-Justagewert wurde richtig gelesen.</translation>
    </message>
    <message>
        <source>The PW sensor adjustment value has been written properly.</source>
        <translation>Der PW-Sensor-Justagewert wurde richtig geschrieben.</translation>
    </message>
    <message>
        <source>The PW sensor adjustment value has been read properly.</source>
        <translation>Der PW-Sensor-Justagewert wurde richtig gelesen.</translation>
    </message>
    <message>
        <source>A backup is restored only onto the model it was made from. Nothing was written.</source>
        <translation>Eine Sicherung wird nur auf dem Modell wiederhergestellt, von dem sie stammt. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The restore stopped at its first byte: the printer&apos;s EEPROM is most likely as it was.</source>
        <translation>Die Wiederherstellung brach beim ersten Byte ab: Das EEPROM des Druckers ist sehr wahrscheinlich unverändert.</translation>
    </message>
    <message>
        <source>The backup file is kept. Once the printer answers again (switch it off and on, then Get Status), run the EEPROM data restore again before anything else.</source>
        <translation>Die Sicherungsdatei bleibt erhalten. Sobald der Drucker wieder antwortet (aus- und einschalten, dann Status abfragen), führen Sie vor allem anderen die EEPROM-Datenwiederherstellung erneut aus.</translation>
    </message>
    <message>
        <source>The specific EEPROM data has been read properly.</source>
        <translation>Die druckerspezifischen EEPROM-Daten wurden richtig gelesen.</translation>
    </message>
    <message>
        <source>Replace the defective main board with new one.</source>
        <translation>Ersetzen Sie die defekte Hauptplatine durch eine neue.</translation>
    </message>
    <message>
        <source>The specific EEPROM data has been written properly.</source>
        <translation>Die druckerspezifischen EEPROM-Daten wurden richtig geschrieben.</translation>
    </message>
    <message>
        <source>Perform A4 normal paper print and A4 photo quality ink jet paper print.</source>
        <translation>Führen Sie den Druck auf A4-Normalpapier und auf A4-Tintenstrahlpapier in Fotoqualität aus.</translation>
    </message>
    <message>
        <source>Saving now...</source>
        <translation>Sichere...</translation>
    </message>
    <message>
        <source>This function was aborted.</source>
        <translation>Diese Funktion wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Save all EEPROM data function has completed.</source>
        <translation>Die Sicherung aller EEPROM-Daten ist abgeschlossen.</translation>
    </message>
    <message>
        <source>No file was saved.</source>
        <translation>Es wurde keine Datei gespeichert.</translation>
    </message>
    <message>
        <source>The USB ID has been written in EEPROM properly.</source>
        <translation>Die USB-ID wurde richtig in das EEPROM geschrieben.</translation>
    </message>
    <message>
        <source>USB ID = </source>
        <translation>USB-ID = </translation>
    </message>
    <message>
        <source>The head ID has been written properly.</source>
        <translation>Die Kopf-ID wurde richtig geschrieben.</translation>
    </message>
    <message>
        <source>Head ID = </source>
        <translation>Kopf-ID = </translation>
    </message>
    <message>
        <source>Click the [Check] button after printer initialization.</source>
        <translation>Klicken Sie nach der Initialisierung des Druckers auf [Prüfen].</translation>
    </message>
    <message>
        <source>The market is </source>
        <translation>Der Markt ist </translation>
    </message>
    <message>
        <source>The present market setting value is wrong.</source>
        <translation>Der aktuelle Wert der Markteinstellung ist falsch.</translation>
    </message>
    <message>
        <source>Click the [OK] button to write the market setting value in EEPROM.</source>
        <translation>Klicken Sie auf [OK], um den Wert der Markteinstellung in das EEPROM zu schreiben.</translation>
    </message>
    <message>
        <source>Waste ink pad counter value = </source>
        <translation>Resttintenzähler = </translation>
    </message>
    <message>
        <source>Waste ink pad usage rate: </source>
        <translation>Auslastung des Resttintenkissens: </translation>
    </message>
    <message>
        <source>unknown (the upper limit cannot be read)</source>
        <translation>unbekannt (die Obergrenze kann nicht gelesen werden)</translation>
    </message>
    <message>
        <source>The waste ink pad counter has been initialized properly.</source>
        <translation>Der Resttintenzähler wurde richtig zurückgesetzt.</translation>
    </message>
    <message>
        <source>Performing the transportion liquid exchange function now.</source>
        <translation>Der Austausch der Transportflüssigkeit läuft.</translation>
    </message>
    <message>
        <source>The transportion liquid exchange function has completed.</source>
        <translation>Der Austausch der Transportflüssigkeit ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Resetting EEPROM data to delivery setting now.</source>
        <translation>Die EEPROM-Daten werden auf die Auslieferungseinstellung zurückgesetzt.</translation>
    </message>
    <message>
        <source>The EEPROM data has been reset properly.</source>
        <translation>Die EEPROM-Daten wurden richtig zurückgesetzt.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Don&apos;t disconnect AC cable.</source>
        <translation>Ziehen Sie das Netzkabel nicht ab.</translation>
    </message>
    <message>
        <source>Checking now...</source>
        <translation>Prüfe...</translation>
    </message>
    <message>
        <source>APG check has completed.</source>
        <translation>Die APG-Prüfung ist abgeschlossen.</translation>
    </message>
    <message>
        <source>It&apos;s not necessary to execute this function in case when you&apos;ve not replaced 1.main board, 2.PS board, and 3.CR motor with new one.</source>
        <translation>Diese Funktion ist nicht nötig, wenn Sie weder 1. die Hauptplatine noch 2. die Netzteilplatine noch 3. den CR-Motor durch neue ersetzt haben.</translation>
    </message>
    <message>
        <source>Now, CR motor drive dispersion measurement sequence is running.</source>
        <translation>Die Messung der Antriebsstreuung des CR-Motors läuft.</translation>
    </message>
    <message>
        <source>The CR motor drive dispersion measurement has not succeeded: the measured values are too far apart.</source>
        <translation>Die Messung der Antriebsstreuung des CR-Motors ist nicht gelungen: Die Messwerte liegen zu weit auseinander.</translation>
    </message>
    <message>
        <source>Perform the measurement again.</source>
        <translation>Führen Sie die Messung erneut durch.</translation>
    </message>
    <message>
        <source>A value for the CR motor drive dispersion has successfully registered.</source>
        <translation>Ein Wert für die Antriebsstreuung des CR-Motors wurde gespeichert.</translation>
    </message>
    <message>
        <source>The offset for CR motor calorific limitation has completed.</source>
        <translation>Der Offset für die Wärmebegrenzung des CR-Motors ist abgeschlossen.</translation>
    </message>
    <message>
        <source>, Cyan:</source>
        <translation>, Cyan:</translation>
    </message>
    <message>
        <source>, Magenta:</source>
        <translation>, Magenta:</translation>
    </message>
    <message>
        <source>, Yellow:</source>
        <translation>, Gelb:</translation>
    </message>
    <message>
        <source>, Light Magenta:</source>
        <translation>, Hell-Magenta:</translation>
    </message>
    <message>
        <source>A range of input value is -56 to 56.</source>
        <translation>Der Eingabebereich ist -56 bis 56.</translation>
    </message>
    <message>
        <source>The first dot adjustment value has been written properly.</source>
        <translation>Der Erster-Punkt-Justagewert wurde richtig geschrieben.</translation>
    </message>
    <message>
        <source>The first dot adjustment value has been read properly.</source>
        <translation>Der Erster-Punkt-Justagewert wurde richtig gelesen.</translation>
    </message>
    <message>
        <source>A range of input value is -128 to 127.</source>
        <translation>Der Eingabebereich ist -128 bis 127.</translation>
    </message>
    <message>
        <source>The top margin adjustment value has been written properly.</source>
        <translation>Der Oberrand-Justagewert wurde richtig geschrieben.</translation>
    </message>
    <message>
        <source>The top margin adjustment value has been read properly.</source>
        <translation>Der Oberrand-Justagewert wurde richtig gelesen.</translation>
    </message>
    <message>
        <source>The present model name is </source>
        <translation>Der aktuelle Modellname ist </translation>
    </message>
    <message>
        <source>Cleaning now...</source>
        <translation>Reinige...</translation>
    </message>
    <message>
        <source>The head cleaning has completed.</source>
        <translation>Die Kopfreinigung ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Charging now...</source>
        <translation>Befülle...</translation>
    </message>
    <message>
        <source>The ink charge has completed.</source>
        <translation>Die Tintenbefüllung ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Resetting now...</source>
        <translation>Setze zurück...</translation>
    </message>
    <message>
        <source>Printing now...</source>
        <translation>Drucke...</translation>
    </message>
    <message>
        <source>The A4 normal paper print has been completed.</source>
        <translation>Der Druck auf A4-Normalpapier ist abgeschlossen.</translation>
    </message>
    <message>
        <source>The A4 photo quality ink jet paper print has been completed.</source>
        <translation>Der Druck auf A4-Tintenstrahlpapier in Fotoqualität ist abgeschlossen.</translation>
    </message>
    <message>
        <source>The A4 photo paper/glossy photo paper print has been completed.</source>
        <translation>Der Druck auf A4-Fotopapier/Glanzfotopapier ist abgeschlossen.</translation>
    </message>
    <message>
        <source>The CD-R print has been completed.</source>
        <translation>Der CD-R-Druck ist abgeschlossen.</translation>
    </message>
    <message>
        <source>The nozzle check pattern print has been completed.</source>
        <translation>Der Druck des Düsentestmusters ist abgeschlossen.</translation>
    </message>
    <message>
        <source>The head check pattern print has completed.</source>
        <translation>Der Druck des Kopfprüfmusters ist abgeschlossen.</translation>
    </message>
    <message>
        <source>The head angular pattern print has been completed.</source>
        <translation>Der Druck des Kopfwinkelmusters ist abgeschlossen.</translation>
    </message>
    <message>
        <source>The Bi-D pattern print has been completed.</source>
        <translation>Der Druck des Bi-D-Musters ist abgeschlossen.</translation>
    </message>
    <message>
        <source>The PW sensor adjustment pattern print has been completed.</source>
        <translation>Der Druck des PW-Sensor-Justagemusters ist abgeschlossen.</translation>
    </message>
    <message>
        <source>The first dot pattern print has been completed.</source>
        <translation>Der Druck des Erster-Punkt-Musters ist abgeschlossen.</translation>
    </message>
    <message>
        <source>The top margin adjustment pattern print has been completed.</source>
        <translation>Der Druck des Oberrand-Justagemusters ist abgeschlossen.</translation>
    </message>
    <message>
        <source>The Firmware check print has been completed.</source>
        <translation>Der Druck der Firmwareversion ist abgeschlossen.</translation>
    </message>
    <message>
        <source>The backup is of a %1; this printer is a %2.</source>
        <translation>Die Sicherung stammt von einem %1; dieser Drucker ist ein %2.</translation>
    </message>
    <message>
        <source>Backup: %1.</source>
        <translation>Sicherung: %1.</translation>
    </message>
    <message>
        <source>The restore stopped after %1 of %2 bytes: the printer&apos;s EEPROM is partly written and holds a mix of the old and the new board&apos;s values.</source>
        <translation>Die Wiederherstellung brach nach %1 von %2 Bytes ab: das EEPROM des Druckers ist teilweise geschrieben und enthält eine Mischung aus den Werten der alten und der neuen Platine.</translation>
    </message>
</context>
<context>
    <name>TA4CheckPrintPnl</name>
    <message>
        <source>A4 photo quality ink jet paper print </source>
        <translation>Druck auf A4-Tintenstrahlpapier in Fotoqualität </translation>
    </message>
    <message>
        <source>Click the [Print] button to print A4 photo quality ink jet paper check pattern.</source>
        <translation>Klicken Sie auf [Drucken], um das Prüfmuster auf A4-Tintenstrahlpapier in Fotoqualität zu drucken.</translation>
    </message>
    <message>
        <source>Use Photo Quality Ink Jet Paper (A4/Letter size)</source>
        <translation>Tintenstrahlpapier in Fotoqualität verwenden (A4/Letter)</translation>
    </message>
    <message>
        <source>- Top margin adjustment</source>
        <translation>- Oberrand-Justage</translation>
    </message>
    <message>
        <source>- First dot adjustment</source>
        <translation>- Erster-Punkt-Justage</translation>
    </message>
    <message>
        <source>- Head angular adjustment</source>
        <translation>- Kopfwinkeljustage</translation>
    </message>
    <message>
        <source>- Bi-D adjustment (Typ)</source>
        <translation>- Bi-D-Justage (Typ)</translation>
    </message>
    <message>
        <source>- Accumulated pitch line</source>
        <translation>- Linie des Gesamtvorschubs</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>How to check</source>
        <translation>Wie prüfen</translation>
    </message>
</context>
<context>
    <name>TA4PhotoCheckPrintPnl</name>
    <message>
        <source>A4 photo paper/glossy photo paper print </source>
        <translation>Druck auf A4-Fotopapier/Glanzfotopapier </translation>
    </message>
    <message>
        <source>Click the [Print] button to print A4 photo paper/glossy photo paper check pattern.</source>
        <translation>Klicken Sie auf [Drucken], um das Prüfmuster auf A4-Fotopapier/Glanzfotopapier zu drucken.</translation>
    </message>
    <message>
        <source>Use Photo Paper/Glossy Photo Paper (A4/Letter size)</source>
        <translation>Fotopapier/Glanzfotopapier verwenden (A4/Letter)</translation>
    </message>
    <message>
        <source>- Top margin adjustment</source>
        <translation>- Oberrand-Justage</translation>
    </message>
    <message>
        <source>- First dot adjustment</source>
        <translation>- Erster-Punkt-Justage</translation>
    </message>
    <message>
        <source>- Bi-D adjustment (PG-)</source>
        <translation>- Bi-D-Justage (PG-)</translation>
    </message>
    <message>
        <source>- Accumulated pitch line</source>
        <translation>- Linie des Gesamtvorschubs</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>How to check</source>
        <translation>Wie prüfen</translation>
    </message>
</context>
<context>
    <name>TAPGCheckPnl</name>
    <message>
        <source>APG check </source>
        <translation>APG-Prüfung </translation>
    </message>
    <message>
        <source>Click the [OK] button to perform APG check.</source>
        <translation>Klicken Sie auf [OK], um die APG-Prüfung auszuführen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Adjustment Program</source>
        <translation>Justageprogramm</translation>
    </message>
    <message>
        <source>for Linux</source>
        <translation>für Linux</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TBidInputPnl</name>
    <message>
        <source>Bi-D adjustment </source>
        <translation>Bi-D-Justage </translation>
    </message>
    <message>
        <source>Click the [Input] button to write the adjustment value of checked items.</source>
        <translation>Klicken Sie auf [Eingabe], um die Justagewerte der angehakten Punkte zu schreiben.</translation>
    </message>
    <message>
        <source>The range of adjustment value is -35 to 35.</source>
        <translation>Der Justagebereich ist -35 bis 35.</translation>
    </message>
    <message>
        <source>Please adjust with two kinds of PG.</source>
        <translation>Bitte mit beiden PG-Stufen justieren.</translation>
    </message>
    <message>
        <source>PG selection</source>
        <translation>PG-Auswahl</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Read sheet...</source>
        <translation>Blatt lesen...</translation>
    </message>
    <message>
        <source>Go to print page</source>
        <translation>Zur Druckseite</translation>
    </message>
    <message>
        <source>How to adjust</source>
        <translation>Wie justieren</translation>
    </message>
</context>
<context>
    <name>TBidPrintPnl</name>
    <message>
        <source>Bi-D adjustment </source>
        <translation>Bi-D-Justage </translation>
    </message>
    <message>
        <source>Click the [Print] button to print Bi-D adjustment pattern of checked items.</source>
        <translation>Klicken Sie auf [Drucken], um das Bi-D-Justagemuster der angehakten Punkte zu drucken.</translation>
    </message>
    <message>
        <source>Typ: Use Normal Paper (A4/Letter size)                          PG-: Use Photo Paper/Glossy Photo Paper (A4/Letter size)</source>
        <translation>Typ: Normalpapier verwenden (A4/Letter)                          PG-: Fotopapier/Glanzfotopapier verwenden (A4/Letter)</translation>
    </message>
    <message>
        <source>Please adjust with two kinds of PG.</source>
        <translation>Bitte mit beiden PG-Stufen justieren.</translation>
    </message>
    <message>
        <source>PG selection</source>
        <translation>PG-Auswahl</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Paper feed</source>
        <translation>Papiervorschub</translation>
    </message>
    <message>
        <source>Go to input page</source>
        <translation>Zur Eingabeseite</translation>
    </message>
    <message>
        <source>How to adjust</source>
        <translation>Wie justieren</translation>
    </message>
</context>
<context>
    <name>TCDRPrintPnl</name>
    <message>
        <source>CD-R print </source>
        <translation>CD-R-Druck </translation>
    </message>
    <message>
        <source>Print CD-R check pattern with the following procedure.</source>
        <translation>Drucken Sie das CD-R-Prüfmuster wie folgt.</translation>
    </message>
    <message>
        <source>1.Open CD/DVD Guide.</source>
        <translation>1. CD/DVD-Führung öffnen.</translation>
    </message>
    <message>
        <source>2.Set paper (Sheet CD-R Dummy) on              CD/DVD Tray.</source>
        <translation>2. Papier (CD-R-Attrappe) auf das              CD/DVD-Fach legen.</translation>
    </message>
    <message>
        <source>3.Set CD/DVD Tray on CD/DVD Guide          with matching the triangle marker.</source>
        <translation>3. CD/DVD-Fach in die CD/DVD-Führung          setzen, Dreiecksmarken übereinander.</translation>
    </message>
    <message>
        <source>4.Click the [OK] button to print CD-R             check pattern.</source>
        <translation>4. Auf [OK] klicken, um das CD-R-             Prüfmuster zu drucken.</translation>
    </message>
    <message>
        <source>Use Sheet CD-R Dummy</source>
        <translation>CD-R-Attrappe verwenden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>How to check</source>
        <translation>Wie prüfen</translation>
    </message>
</context>
<context>
    <name>TCRHeatProtectOffsetPnl</name>
    <message>
        <source>Offset input for CR motor calorific limitation </source>
        <translation>Offset-Eingabe für die Wärmebegrenzung des CR-Motors </translation>
    </message>
    <message>
        <source>Please check all of the replaced parts and click [OK] button.</source>
        <translation>Haken Sie alle ersetzten Teile an und klicken Sie auf [OK].</translation>
    </message>
    <message>
        <source>replaced parts</source>
        <translation>ersetzte Teile</translation>
    </message>
    <message>
        <source>Main board</source>
        <translation>Hauptplatine</translation>
    </message>
    <message>
        <source>PS board</source>
        <translation>Netzteilplatine</translation>
    </message>
    <message>
        <source>CR motor</source>
        <translation>CR-Motor</translation>
    </message>
    <message>
        <source>CR guide shaft</source>
        <translation>CR-Führungswelle</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Be sure to perform this sequence when you replace some of the following parts with new one.</source>
        <translation>Führen Sie diesen Ablauf unbedingt aus, wenn Sie eines der folgenden Teile durch ein neues ersetzen.</translation>
    </message>
    <message>
        <source>1.Main board</source>
        <translation>1. Hauptplatine</translation>
    </message>
    <message>
        <source>2.CR motor</source>
        <translation>2. CR-Motor</translation>
    </message>
    <message>
        <source>3.PS board</source>
        <translation>3. Netzteilplatine</translation>
    </message>
    <message>
        <source>Excepting the above, do not perform this sequence.</source>
        <translation>In allen anderen Fällen führen Sie diesen Ablauf nicht aus.</translation>
    </message>
    <message>
        <source>When you replace only the main board, we recommend to perform the EEPROM data copy function. This function is under the Maintenance Tab. If the copy function is completed properly, this sequence is not necessary.</source>
        <translation>Wenn Sie nur die Hauptplatine ersetzen, empfehlen wir die EEPROM-Datenkopie. Diese Funktion steht auf der Registerkarte Wartung. Ist die Kopie richtig abgeschlossen, ist dieser Ablauf nicht nötig.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TCleaningPnl</name>
    <message>
        <source>Head cleaning </source>
        <translation>Kopfreinigung </translation>
    </message>
    <message>
        <source>Click the [OK] button to perform head cleaning.</source>
        <translation>Klicken Sie auf [OK], um die Kopfreinigung auszuführen.</translation>
    </message>
    <message>
        <source>About 7% of bland-new I/C is consumed each color.</source>
        <translation>Je Farbe werden etwa 7 % einer neuen Tintenpatrone verbraucht.</translation>
    </message>
    <message>
        <source>It takes about 41 seconds to perform this function.</source>
        <translation>Diese Funktion dauert etwa 41 Sekunden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TDefaultSetPnl</name>
    <message>
        <source>Market setting </source>
        <translation>Markteinstellung </translation>
    </message>
    <message>
        <source>Click the [OK] button to write the specific data in EEPROM.</source>
        <translation>Klicken Sie auf [OK], um die spezifischen Daten in das EEPROM zu schreiben.</translation>
    </message>
    <message>
        <source>Click the [Check] button to check market and model name.</source>
        <translation>Klicken Sie auf [Prüfen], um Markt und Modellnamen zu prüfen.</translation>
    </message>
    <message>
        <source>Make sure to perform this function when replacing the defective main board with new one.</source>
        <translation>Führen Sie diese Funktion unbedingt aus, wenn Sie die defekte Hauptplatine durch eine neue ersetzen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
</context>
<context>
    <name>TEepromDataCopyPnl</name>
    <message>
        <source>EEPROM data copy </source>
        <translation>EEPROM-Datenkopie </translation>
    </message>
    <message>
        <source>This function is to copy the specific EEPROM data from old main board to new one.</source>
        <translation>Diese Funktion kopiert die spezifischen EEPROM-Daten von der alten auf die neue Hauptplatine.</translation>
    </message>
    <message>
        <source>How to use</source>
        <translation>Vorgehen</translation>
    </message>
    <message>
        <source>1. Click the [EEPROM data backup] button.</source>
        <translation>1. Klicken Sie auf [EEPROM-Datensicherung].</translation>
    </message>
    <message>
        <source>2. Turn off the printer and replace the defective main board with new one.</source>
        <translation>2. Schalten Sie den Drucker aus und ersetzen Sie die defekte Hauptplatine durch eine neue.</translation>
    </message>
    <message>
        <source>3. Turn on the printer and click the [Get Status] button.</source>
        <translation>3. Schalten Sie den Drucker ein und klicken Sie auf [Status abfragen].</translation>
    </message>
    <message>
        <source>4. Click the [EEPROM data restore] button.</source>
        <translation>4. Klicken Sie auf [EEPROM-Datenwiederherstellung].</translation>
    </message>
    <message>
        <source>5. Perform A4 normal paper print, A4 photo quality ink jet paper print and A4 photo paper/glossy photo paper print.</source>
        <translation>5. Führen Sie den Druck auf A4-Normalpapier, auf A4-Tintenstrahlpapier in Fotoqualität und auf A4-Fotopapier/Glanzfotopapier aus.</translation>
    </message>
    <message>
        <source>6. Check the print patterns and perform necessary adjustments, if print result is NG.</source>
        <translation>6. Prüfen Sie die Druckmuster und führen Sie die nötigen Justagen aus, wenn das Ergebnis nicht in Ordnung ist.</translation>
    </message>
    <message>
        <source>EEPROM data backup</source>
        <translation>EEPROM-Datensicherung</translation>
    </message>
    <message>
        <source>EEPROM data restore</source>
        <translation>EEPROM-Datenwiederherstellung</translation>
    </message>
</context>
<context>
    <name>TEepromReadOutPnl</name>
    <message>
        <source>Save all EEPROM data </source>
        <translation>Alle EEPROM-Daten sichern </translation>
    </message>
    <message>
        <source>Click the [OK] button to save all EEPROM data to file.</source>
        <translation>Klicken Sie auf [OK], um alle EEPROM-Daten in eine Datei zu sichern.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TExchangePnl1</name>
    <message>
        <source>Refurbishment for DOA </source>
        <translation>Aufbereitung (DOA) </translation>
    </message>
    <message>
        <source>Click the [Transportation liquid exchange sequence] button to start the Refurbishment for DOA function.</source>
        <translation>Klicken Sie auf [Austausch der Transportflüssigkeit], um die Aufbereitung (DOA) zu starten.</translation>
    </message>
    <message>
        <source>Use the shipping liquid (KL05)</source>
        <translation>Transportflüssigkeit (KL05) verwenden</translation>
    </message>
    <message>
        <source>Please discharge the shipping liquid outside of the printer when you execute this function. Otherwise ink may possible leak from the waste ink pad at user side.</source>
        <translation>Leiten Sie bei dieser Funktion die Transportflüssigkeit außerhalb des Druckers ab. Sonst kann beim Kunden Tinte aus dem Resttintenkissen auslaufen.</translation>
    </message>
    <message>
        <source>Transportation liquid exchange sequence</source>
        <translation>Austausch der Transportflüssigkeit</translation>
    </message>
    <message>
        <source>To discharge Ink with Transportation Liquid.</source>
        <translation>Tinte mit Transportflüssigkeit ausspülen.</translation>
    </message>
</context>
<context>
    <name>TFormAdjust</name>
    <message>
        <source>Adjustment program</source>
        <translation>Justageprogramm</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Item lists</source>
        <translation>Punktlisten</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Get Status</source>
        <translation>Status abfragen</translation>
    </message>
    <message>
        <source>Adjusted items</source>
        <translation>Justierte Punkte</translation>
    </message>
    <message>
        <source>Head ID</source>
        <translation>Kopf-ID</translation>
    </message>
    <message>
        <source>USB ID</source>
        <translation>USB-ID</translation>
    </message>
    <message>
        <source>Waste ink pad counter</source>
        <translation>Resttintenzähler</translation>
    </message>
    <message>
        <source>Head angular</source>
        <translation>Kopfwinkel</translation>
    </message>
    <message>
        <source>First dot</source>
        <translation>Erster Punkt</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Oberrand</translation>
    </message>
    <message>
        <source>PW sensor</source>
        <translation>PW-Sensor</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>PG-</source>
        <translation>PG-</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>%1 s of %2 s</source>
        <translation>%1 s von %2 s</translation>
    </message>
    <message>
        <source>%1 kB of %2 kB</source>
        <translation>%1 kB von %2 kB</translation>
    </message>
    <message>
        <source>%1 s so far</source>
        <translation>bisher %1 s</translation>
    </message>
    <message>
        <source>%1 kB sent so far</source>
        <translation>bisher %1 kB gesendet</translation>
    </message>
</context>
<context>
    <name>TFormBoot</name>
    <message>
        <source>Vantrel printer adjustment program</source>
        <translation>Vantrel-Drucker-Justageprogramm</translation>
    </message>
    <message>
        <source>for Linux </source>
        <translation>für Linux </translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Modellname</translation>
    </message>
    <message>
        <source>Port Selection</source>
        <translation>Anschlusswahl</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Bestimmungsmarkt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Service record</source>
        <translation>Serviceprotokoll</translation>
    </message>
    <message>
        <source>Printer panel</source>
        <translation>Druckerbedienfeld</translation>
    </message>
</context>
<context>
    <name>TFormQuit</name>
    <message>
        <source>Adjustment program</source>
        <translation>Justageprogramm</translation>
    </message>
    <message>
        <source>Do you continue?</source>
        <translation>Fortfahren?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>TFormServiceRecord</name>
    <message>
        <source>Service record</source>
        <translation>Serviceprotokoll</translation>
    </message>
    <message>
        <source>USB ID</source>
        <translation>USB-ID</translation>
    </message>
    <message>
        <source>all printers</source>
        <translation>alle Drucker</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>Arbeitsplatz</translation>
    </message>
    <message>
        <source>all benches</source>
        <translation>alle Arbeitsplätze</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Seit</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Head ID</source>
        <translation>Kopf-ID</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Techniker</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Einzelheiten</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>Bericht speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save service report</source>
        <translation>Servicebericht speichern</translation>
    </message>
    <message>
        <source>Service report (*.pdf *.html)</source>
        <translation>Servicebericht (*.pdf *.html)</translation>
    </message>
    <message>
        <source>Since takes a date as YYYY-MM-DD or YYYY-MM-DD HH:MM:SS.</source>
        <translation>Seit nimmt ein Datum als JJJJ-MM-TT oder JJJJ-MM-TT HH:MM:SS.</translation>
    </message>
    <message>
        <source>The service record cannot be read: %1.</source>
        <translation>Das Serviceprotokoll kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>Showing %1.</source>
        <translation>Angezeigt: %1.</translation>
    </message>
    <message>
        <source>The statistics cannot be read: %1.</source>
        <translation>Die Statistik kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The entries cannot be read: %1.</source>
        <translation>Die Einträge können nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>No report was saved: %1.</source>
        <translation>Es wurde kein Bericht gespeichert: %1.</translation>
    </message>
    <message>
        <source>The service report cannot be saved: %1.</source>
        <translation>Der Servicebericht kann nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>The service report of session %1 has been saved to %2.</source>
        <translation>Der Servicebericht der Sitzung %1 wurde unter %2 gespeichert.</translation>
    </message>
</context>
<context>
    <name>TG0SCheckPrintPnl</name>
    <message>
        <source>A4 normal paper print </source>
        <translation>Druck auf A4-Normalpapier </translation>
    </message>
    <message>
        <source>Click the [Print] button to print A4 normal paper check pattern.</source>
        <translation>Klicken Sie auf [Drucken], um das Prüfmuster auf A4-Normalpapier zu drucken.</translation>
    </message>
    <message>
        <source>Use Normal Paper (A4/Letter size)</source>
        <translation>Normalpapier verwenden (A4/Letter)</translation>
    </message>
    <message>
        <source>- PW sensor adjustment</source>
        <translation>- PW-Sensor-Justage</translation>
    </message>
    <message>
        <source>- Beta pattern</source>
        <translation>- Vollflächenmuster</translation>
    </message>
    <message>
        <source>- Dot pattern</source>
        <translation>- Punktmuster</translation>
    </message>
    <message>
        <source>- Waste ink pad counter value</source>
        <translation>- Resttintenzähler</translation>
    </message>
    <message>
        <source>- Head ID</source>
        <translation>- Kopf-ID</translation>
    </message>
    <message>
        <source>- USB ID</source>
        <translation>- USB-ID</translation>
    </message>
    <message>
        <source>- Market destination</source>
        <translation>- Bestimmungsmarkt</translation>
    </message>
    <message>
        <source>- Ink quantity</source>
        <translation>- Tintenmenge</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>How to check</source>
        <translation>Wie prüfen</translation>
    </message>
</context>
<context>
    <name>THeadAngAdjustPnl</name>
    <message>
        <source>Head angular adjustment </source>
        <translation>Kopfwinkeljustage </translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Click the [Print] button to print check pattern.</source>
        <translation>Klicken Sie auf [Drucken], um das Prüfmuster zu drucken.</translation>
    </message>
    <message>
        <source>Use Photo Quality Ink Jet Paper (A4/Letter size)</source>
        <translation>Tintenstrahlpapier in Fotoqualität verwenden (A4/Letter)</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Click the [Input] button to write the adjustment value in EEPROM. Click the [Read] button to read the present adjustment value.</source>
        <translation>Klicken Sie auf [Eingabe], um den Justagewert in das EEPROM zu schreiben. Klicken Sie auf [Lesen], um den aktuellen Justagewert zu lesen.</translation>
    </message>
    <message>
        <source>The range of the adjustment value is -3 to 3.</source>
        <translation>Der Justagebereich ist -3 bis 3.</translation>
    </message>
    <message>
        <source>Head angular</source>
        <translation>Kopfwinkel</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Paper feed</source>
        <translation>Papiervorschub</translation>
    </message>
    <message>
        <source>Click the [Paper feed] button to perform paper feed.</source>
        <translation>Klicken Sie auf [Papiervorschub], um Papier vorzuschieben.</translation>
    </message>
    <message>
        <source>How to adjust</source>
        <translation>Wie justieren</translation>
    </message>
    <message>
        <source>Read sheet...</source>
        <translation>Blatt lesen...</translation>
    </message>
    <message>
        <source>このボタンで印刷開始位置を調整できます。</source>
        <translation>Mit dieser Taste lässt sich die Position des Druckbeginns einstellen.</translation>
    </message>
</context>
<context>
    <name>THeadCheckPrintPnl</name>
    <message>
        <source>Print the head check pattern </source>
        <translation>Kopfprüfmuster drucken </translation>
    </message>
    <message>
        <source>Click the [Print] button to print the head check pattern.</source>
        <translation>Klicken Sie auf [Drucken], um das Kopfprüfmuster zu drucken.</translation>
    </message>
    <message>
        <source>Use Normal Paper (A4/Letter size)</source>
        <translation>Normalpapier verwenden (A4/Letter)</translation>
    </message>
    <message>
        <source>- Dot mis-alignment(Horizontal)/BendLine</source>
        <translation>- Punktversatz (waagerecht)/gebogene Linie</translation>
    </message>
    <message>
        <source>- Nozzle Column Shift</source>
        <translation>- Versatz der Düsenreihen</translation>
    </message>
    <message>
        <source>- VSD2 Variable Dot</source>
        <translation>- VSD2 variable Punktgröße</translation>
    </message>
    <message>
        <source>Go to input page</source>
        <translation>Zur Eingabeseite</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Paper feed</source>
        <translation>Papiervorschub</translation>
    </message>
</context>
<context>
    <name>THeadIDInputPnl</name>
    <message>
        <source>Head ID input </source>
        <translation>Kopf-ID-Eingabe </translation>
    </message>
    <message>
        <source>Enter the Head ID (15 digits) and click the [Input] button to write Head ID in EEPROM.</source>
        <translation>Geben Sie die Kopf-ID (15 Stellen) ein und klicken Sie auf [Eingabe], um sie in das EEPROM zu schreiben.</translation>
    </message>
    <message>
        <source>Head ID</source>
        <translation>Kopf-ID</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Go to print page</source>
        <translation>Zur Druckseite</translation>
    </message>
</context>
<context>
    <name>THowToBidAdjustForm</name>
    <message>
        <source>How to Bi-D adjustment </source>
        <translation>Wie die Bi-D-Justage geht </translation>
    </message>
    <message>
        <source>Print the Bi-D adjustment pattern.</source>
        <translation>Drucken Sie das Bi-D-Justagemuster.</translation>
    </message>
    <message>
        <source>Check the print pattern.</source>
        <translation>Prüfen Sie das Druckmuster.</translation>
    </message>
    <message>
        <source>Input the adjustment value of the smallest gap in the printed lines.</source>
        <translation>Geben Sie den Justagewert der gedruckten Linien mit dem kleinsten Versatz ein.</translation>
    </message>
    <message>
        <source>If you select the value from red area, please print the print pattern again and confirm it.</source>
        <translation>Wählen Sie einen Wert aus dem roten Bereich, drucken Sie das Muster erneut und prüfen Sie ihn.</translation>
    </message>
    <message>
        <source>As shown in the example below, adjustment value is 0 in this case.</source>
        <translation>Im Beispiel unten ist der Justagewert 0.</translation>
    </message>
    <message>
        <source>X: the value stored now. The middle row steps by 2; the cells above and below X are X-1 and X+1.</source>
        <translation>X: der jetzt gespeicherte Wert. Die mittlere Reihe geht in Zweierschritten; die Felder über und unter X sind X-1 und X+1.</translation>
    </message>
    <message>
        <source>When X is the best of the middle row, compare it with X-1 and X+1 and input the best of the three.</source>
        <translation>Ist X das beste Feld der mittleren Reihe, vergleichen Sie es mit X-1 und X+1 und geben Sie das beste der drei ein.</translation>
    </message>
</context>
<context>
    <name>THowToCheckA4Pad2Form</name>
    <message>
        <source>[Top margin adjustment, First dot adjustment]</source>
        <translation>[Oberrand-Justage, Erster-Punkt-Justage]</translation>
    </message>
    <message>
        <source>Top margin:</source>
        <translation>Oberrand:</translation>
    </message>
    <message>
        <source>Please confirm the length from top edge.</source>
        <translation>Prüfen Sie den Abstand zur Oberkante.</translation>
    </message>
    <message>
        <source>First dot:</source>
        <translation>Erster Punkt:</translation>
    </message>
    <message>
        <source>Please confirm the length from left edge.</source>
        <translation>Prüfen Sie den Abstand zur linken Kante.</translation>
    </message>
    <message>
        <source>If standard value is not satisfied, please adjust value again.</source>
        <translation>Wird der Sollwert nicht erreicht, justieren Sie den Wert erneut.</translation>
    </message>
    <message>
        <source>Accumulated pitch line</source>
        <translation>Linie des Gesamtvorschubs</translation>
    </message>
    <message>
        <source>top line</source>
        <translation>obere Linie</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Standard : 3±1.0mm from top edge</source>
        <translation>Sollwert : 3±1.0mm von der Oberkante</translation>
    </message>
    <message>
        <source>Standard : 3±1.0mm from left edge</source>
        <translation>Sollwert : 3±1.0mm von der linken Kante</translation>
    </message>
    <message>
        <source>Top margin: 3±1.0mm</source>
        <translation>Oberrand: 3±1.0mm</translation>
    </message>
    <message>
        <source>First dot:
3±1.0mm</source>
        <translation>Erster Punkt:
3±1.0mm</translation>
    </message>
</context>
<context>
    <name>THowToCheckA4PatForm</name>
    <message>
        <source>Please confirm that &quot;X&quot; is the best value of the three.</source>
        <translation>Prüfen Sie, ob &quot;X&quot; der beste der drei Werte ist.</translation>
    </message>
    <message>
        <source>If &quot;X&quot; is not best value, please adjust value again.</source>
        <translation>Ist &quot;X&quot; nicht der beste Wert, justieren Sie erneut.</translation>
    </message>
    <message>
        <source>VSD1</source>
        <translation>VSD1</translation>
    </message>
    <message>
        <source>Black = 0 = X</source>
        <translation>Schwarz = 0 = X</translation>
    </message>
    <message>
        <source>X:current value</source>
        <translation>X:aktueller Wert</translation>
    </message>
    <message>
        <source>Head angular value = -003 = X</source>
        <translation>Kopfwinkelwert = -003 = X</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Bi-D adjustment, Head angular adjustment</source>
        <translation>Bi-D-Justage, Kopfwinkeljustage</translation>
    </message>
    <message>
        <source>Bi-D adjustment</source>
        <translation>Bi-D-Justage</translation>
    </message>
    <message>
        <source>How to check the A4 photo paper/glossy photo paper print (2/2)</source>
        <translation>Wie der Druck auf A4-Fotopapier/Glanzfotopapier geprüft wird (2/2)</translation>
    </message>
    <message>
        <source>How to check the A4 photo quality ink jet paper print (2/2)</source>
        <translation>Wie der Druck auf A4-Tintenstrahlpapier in Fotoqualität geprüft wird (2/2)</translation>
    </message>
    <message>
        <source>The length from top line is 268.5±1.0mm.</source>
        <translation>Der Abstand zur oberen Linie ist 268.5±1.0mm.</translation>
    </message>
    <message>
        <source>The length from top line is 254±1.0mm.</source>
        <translation>Der Abstand zur oberen Linie ist 254±1.0mm.</translation>
    </message>
    <message>
        <source>How to check the A4 photo quality ink jet paper print (1/2)</source>
        <translation>Wie der Druck auf A4-Tintenstrahlpapier in Fotoqualität geprüft wird (1/2)</translation>
    </message>
    <message>
        <source>How to check the A4 photo paper/glossy photo paper print (1/2)</source>
        <translation>Wie der Druck auf A4-Fotopapier/Glanzfotopapier geprüft wird (1/2)</translation>
    </message>
</context>
<context>
    <name>THowToCheckA4PatNormalForm</name>
    <message>
        <source>How to check the A4 normal paper print</source>
        <translation>Wie der Druck auf A4-Normalpapier geprüft wird</translation>
    </message>
    <message>
        <source>PW sensor adjustment</source>
        <translation>PW-Sensor-Justage</translation>
    </message>
    <message>
        <source>Please confirm the following things.</source>
        <translation>Prüfen Sie Folgendes.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>Top / Bottom : 3.7~6.0mm</source>
        <translation>Oben / Unten : 3.7~6.0mm</translation>
    </message>
    <message>
        <source>Left / Right : 4.0~5.5mm</source>
        <translation>Links / Rechts : 4.0~5.5mm</translation>
    </message>
    <message>
        <source>If standard value is not satisfied, please adjust value again.</source>
        <translation>Wird der Sollwert nicht erreicht, justieren Sie den Wert erneut.</translation>
    </message>
    <message>
        <source>Waste Ink Pad counter value</source>
        <translation>Resttintenzähler</translation>
    </message>
    <message>
        <source>Head ID</source>
        <translation>Kopf-ID</translation>
    </message>
    <message>
        <source>USB ID</source>
        <translation>USB-ID</translation>
    </message>
    <message>
        <source>Market Destination</source>
        <translation>Bestimmungsmarkt</translation>
    </message>
    <message>
        <source>Ink Quantity</source>
        <translation>Tintenmenge</translation>
    </message>
</context>
<context>
    <name>THowToCheckCDRForm</name>
    <message>
        <source>How to check the CD-R print</source>
        <translation>Wie der CD-R-Druck geprüft wird</translation>
    </message>
    <message>
        <source>Please print the CD-R check pattern.</source>
        <translation>Drucken Sie das CD-R-Prüfmuster.</translation>
    </message>
    <message>
        <source>Please confirm that the printed circle is within 1mm from the hole. (The circle is usually printed at about 0.5mm from the hole.)</source>
        <translation>Prüfen Sie, ob der gedruckte Kreis höchstens 1mm vom Loch entfernt ist. (Meist liegt er etwa 0.5mm vom Loch.)</translation>
    </message>
    <message>
        <source>If printed circle overlaps the hole of CD/DVD, please confirm CD/DVD Guide setting condition again.</source>
        <translation>Überdeckt der Kreis das Loch der CD/DVD, prüfen Sie erneut, wie die CD/DVD-Führung eingesetzt ist.</translation>
    </message>
</context>
<context>
    <name>THowToFirstDotAdjustForm</name>
    <message>
        <source>How to first dot adjustment</source>
        <translation>Wie die Erster-Punkt-Justage geht</translation>
    </message>
    <message>
        <source>Please adjust value to 3mm from left edge.</source>
        <translation>Justieren Sie auf 3mm von der linken Kante.</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Keine Justage</translation>
    </message>
    <message>
        <source>Input the higher value than current one.</source>
        <translation>Geben Sie einen höheren Wert als den aktuellen ein.</translation>
    </message>
    <message>
        <source>Input the lower value than current one.</source>
        <translation>Geben Sie einen niedrigeren Wert als den aktuellen ein.</translation>
    </message>
    <message>
        <source>Standard : 3±1.0mm from left edge</source>
        <translation>Sollwert : 3±1.0mm von der linken Kante</translation>
    </message>
</context>
<context>
    <name>THowToHdAngAdjustForm</name>
    <message>
        <source>How to head angular adjustment</source>
        <translation>Wie die Kopfwinkeljustage geht</translation>
    </message>
    <message>
        <source>Print the check pattern.</source>
        <translation>Drucken Sie das Prüfmuster.</translation>
    </message>
    <message>
        <source>Input the adjustment value of straight line in the printed lines.</source>
        <translation>Geben Sie den Justagewert der geraden Linie unter den gedruckten Linien ein.</translation>
    </message>
    <message>
        <source>As shown in the example below, adjustment value is 0 in this case.</source>
        <translation>Im Beispiel unten ist der Justagewert 0.</translation>
    </message>
</context>
<context>
    <name>THowToPWAdjustForm</name>
    <message>
        <source>How to PW sensor adjustment</source>
        <translation>Wie die PW-Sensor-Justage geht</translation>
    </message>
    <message>
        <source>Print the PW sensor adjustment pattern.</source>
        <translation>Drucken Sie das PW-Sensor-Justagemuster.</translation>
    </message>
    <message>
        <source>Input the 4 adjustment values of printed lines that are 5mm away from each edge of the paper.</source>
        <translation>Geben Sie die 4 Justagewerte der gedruckten Linien ein, die 5mm von jeder Papierkante entfernt sind.</translation>
    </message>
    <message>
        <source>Top : 0</source>
        <translation>Oben : 0</translation>
    </message>
    <message>
        <source>Bottom : 2</source>
        <translation>Unten : 2</translation>
    </message>
    <message>
        <source>Left : 0</source>
        <translation>Links : 0</translation>
    </message>
    <message>
        <source>Right : 5</source>
        <translation>Rechts : 5</translation>
    </message>
    <message>
        <source>Top / Bottom : -10~10</source>
        <translation>Oben / Unten : -10~10</translation>
    </message>
    <message>
        <source>Left / Right : -8~19</source>
        <translation>Links / Rechts : -8~19</translation>
    </message>
    <message>
        <source>Left edge close up; red line: 5 mm from the paper edge.</source>
        <translation>Linke Kante vergrößert; rote Linie: 5 mm von der Papierkante.</translation>
    </message>
    <message>
        <source>The row whose line starts on it is the value.</source>
        <translation>Die Reihe, deren Linie auf ihr beginnt, ist der Wert.</translation>
    </message>
</context>
<context>
    <name>THowToTopMarginAdjustForm</name>
    <message>
        <source>How to top margin adjustment</source>
        <translation>Wie die Oberrand-Justage geht</translation>
    </message>
    <message>
        <source>Please perform the firm version print and confirm it.</source>
        <translation>Drucken Sie die Firmwareversion und prüfen Sie sie.</translation>
    </message>
    <message>
        <source>When RV1146 and RV3702 is printed, the adjustment value is not reflected, even if this adjustment is performed. Please adjust again after exchanging the main board. Please keep adjusting in the case of version except for the above.</source>
        <translation>Wird RV1146 oder RV3702 gedruckt, wirkt der Justagewert nicht, auch wenn diese Justage ausgeführt wird. Justieren Sie nach dem Tausch der Hauptplatine erneut. Bei allen anderen Versionen justieren Sie wie gewohnt.</translation>
    </message>
    <message>
        <source>Please adjust value to 3mm from top edge.</source>
        <translation>Justieren Sie auf 3mm von der Oberkante.</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Keine Justage</translation>
    </message>
    <message>
        <source>Input the higher value than current one.</source>
        <translation>Geben Sie einen höheren Wert als den aktuellen ein.</translation>
    </message>
    <message>
        <source>Input the lower value than current one.</source>
        <translation>Geben Sie einen niedrigeren Wert als den aktuellen ein.</translation>
    </message>
    <message>
        <source>Standard : 3±1.0mm from top edge</source>
        <translation>Sollwert : 3±1.0mm von der Oberkante</translation>
    </message>
</context>
<context>
    <name>TInkChargePnl</name>
    <message>
        <source>Ink charge </source>
        <translation>Tintenbefüllung </translation>
    </message>
    <message>
        <source>Click the [OK] button to perform ink charge.</source>
        <translation>Klicken Sie auf [OK], um die Tintenbefüllung auszuführen.</translation>
    </message>
    <message>
        <source>About 15% of bland-new I/C is consumed each color.</source>
        <translation>Je Farbe werden etwa 15 % einer neuen Tintenpatrone verbraucht.</translation>
    </message>
    <message>
        <source>It takes about 70 seconds to perform this function.</source>
        <translation>Diese Funktion dauert etwa 70 Sekunden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TItemPanel</name>
    <message>
        <source>%1 value</source>
        <translation>%1 Wert</translation>
    </message>
</context>
<context>
    <name>TLandMarginAdjustPnl</name>
    <message>
        <source>First dot adjustment </source>
        <translation>Erster-Punkt-Justage </translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Click the [Print] button to print check pattern.</source>
        <translation>Klicken Sie auf [Drucken], um das Prüfmuster zu drucken.</translation>
    </message>
    <message>
        <source>Use Normal Paper (A4/Letter size)</source>
        <translation>Normalpapier verwenden (A4/Letter)</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Remainder of left margin</source>
        <translation>Rest des linken Rands</translation>
    </message>
    <message>
        <source>Remainder of right margin</source>
        <translation>Rest des rechten Rands</translation>
    </message>
    <message>
        <source>First dot</source>
        <translation>Erster Punkt</translation>
    </message>
    <message>
        <source>To the edge of left</source>
        <translation>Ganz nach links</translation>
    </message>
    <message>
        <source>To the left four points at a time</source>
        <translation>Vier Punkte nach links</translation>
    </message>
    <message>
        <source>Centering</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>To the right four points at a time</source>
        <translation>Vier Punkte nach rechts</translation>
    </message>
    <message>
        <source>To the edge of right</source>
        <translation>Ganz nach rechts</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Paper feed</source>
        <translation>Papiervorschub</translation>
    </message>
    <message>
        <source>Click the [Paper feed] button to perform paper feed.</source>
        <translation>Klicken Sie auf [Papiervorschub], um Papier vorzuschieben.</translation>
    </message>
    <message>
        <source>How to adjust</source>
        <translation>Wie justieren</translation>
    </message>
    <message>
        <source>Read sheet...</source>
        <translation>Blatt lesen...</translation>
    </message>
</context>
<context>
    <name>TNozzleCheckPatternPrintPnl</name>
    <message>
        <source>Nozzle check pattern print </source>
        <translation>Düsentestmuster drucken </translation>
    </message>
    <message>
        <source>Click the [Print] button to print nozzle check pattern.</source>
        <translation>Klicken Sie auf [Drucken], um das Düsentestmuster zu drucken.</translation>
    </message>
    <message>
        <source>Use Nomal Paper (A4/Letter size)</source>
        <translation>Normalpapier verwenden (A4/Letter)</translation>
    </message>
    <message>
        <source>Print </source>
        <translation>Drucken </translation>
    </message>
    <message>
        <source>Paper feed</source>
        <translation>Papiervorschub</translation>
    </message>
    <message>
        <source>Read sheet...</source>
        <translation>Blatt lesen...</translation>
    </message>
</context>
<context>
    <name>TPWSensorAdjustPnl</name>
    <message>
        <source>PW sensor adjustment  </source>
        <translation>PW-Sensor-Justage  </translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Click the [Input] button to write the adjustment value of checked items in EEPROM. Click the [Read] button to read the present adjustment value.</source>
        <translation>Klicken Sie auf [Eingabe], um die Justagewerte der angehakten Punkte in das EEPROM zu schreiben. Klicken Sie auf [Lesen], um die aktuellen Justagewerte zu lesen.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Click the [Print] button to print check pattern.</source>
        <translation>Klicken Sie auf [Drucken], um das Prüfmuster zu drucken.</translation>
    </message>
    <message>
        <source>Use Normal Paper (A4/Letter size)</source>
        <translation>Normalpapier verwenden (A4/Letter)</translation>
    </message>
    <message>
        <source>How to adjust</source>
        <translation>Wie justieren</translation>
    </message>
    <message>
        <source>Read sheet...</source>
        <translation>Blatt lesen...</translation>
    </message>
</context>
<context>
    <name>TPrinterPanel</name>
    <message>
        <source>Front</source>
        <translation>Vorderseite</translation>
    </message>
    <message>
        <source>Switch the printer on or off</source>
        <translation>Drucker ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Load paper: ends a paper out error and goes on printing</source>
        <translation>Papier einlegen: beendet den Fehler Papier leer und druckt weiter</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Zustand:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Ink and waste ink pad</source>
        <translation>Tinte und Resttintenkissen</translation>
    </message>
    <message>
        <source>Waste ink pad</source>
        <translation>Resttintenkissen</translation>
    </message>
    <message>
        <source>Before initial ink charge</source>
        <translation>Vor der Erstbefüllung</translation>
    </message>
    <message>
        <source>Pull the ink cartridges out of the carriage, or put them back in</source>
        <translation>Tintenpatronen aus dem Schlitten ziehen oder wieder einsetzen</translation>
    </message>
    <message>
        <source>Cartridges</source>
        <translation>Patronen</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Every duration of the printer times this factor (0.01 to 100); instant: the printer finishes its work before it answers the next request</source>
        <translation>Jede Dauer des Druckers mal diesem Faktor (0.01 bis 100); instant: Der Drucker beendet seine Arbeit, bevor er die nächste Anfrage beantwortet</translation>
    </message>
    <message>
        <source>Durations x</source>
        <translation>Dauern x</translation>
    </message>
    <message>
        <source>Mechanism (true values behind the stored adjustments)</source>
        <translation>Mechanik (wahre Werte hinter den gespeicherten Justagen)</translation>
    </message>
    <message>
        <source>Every true value drifts from the stored one: the printer needs adjusting</source>
        <translation>Jeder wahre Wert weicht vom gespeicherten ab: Der Drucker muss justiert werden</translation>
    </message>
    <message>
        <source>True values = the stored ones, as a factory adjustment leaves them</source>
        <translation>Wahre Werte = gespeicherte, wie nach einer Werksjustage</translation>
    </message>
    <message>
        <source>Double-click a true value to change it</source>
        <translation>Doppelklick auf einen wahren Wert ändert ihn</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Sheets (newest first; open one to see it whole)</source>
        <translation>Blätter (neueste zuerst; öffnen zeigt ein Blatt ganz)</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>Blätter</translation>
    </message>
    <message>
        <source>Mechanism</source>
        <translation>Mechanik</translation>
    </message>
    <message>
        <source>Virtual printer </source>
        <translation>Virtueller Drucker </translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Ein/Aus</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Take paper out</source>
        <translation>Papier herausnehmen</translation>
    </message>
    <message>
        <source>Raise error</source>
        <translation>Fehler auslösen</translation>
    </message>
    <message>
        <source>Clear error</source>
        <translation>Fehler beheben</translation>
    </message>
    <message>
        <source>Set ink levels</source>
        <translation>Tintenstände setzen</translation>
    </message>
    <message>
        <source>Pull out cartridges</source>
        <translation>Patronen herausziehen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Wahr</translation>
    </message>
    <message>
        <source>New main board</source>
        <translation>Neue Hauptplatine</translation>
    </message>
    <message>
        <source>Adjusted</source>
        <translation>Justiert</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>loaded</source>
        <translation>eingelegt</translation>
    </message>
    <message>
        <source>out</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>pulled out</source>
        <translation>herausgezogen</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>eingesetzt</translation>
    </message>
    <message>
        <source>Put in cartridges</source>
        <translation>Patronen einsetzen</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Light cyan</source>
        <translation>Hell-Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Light magenta</source>
        <translation>Hell-Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>The printer on port %1 answered in a way this panel does not understand.</source>
        <translation>Der Drucker an Anschluss %1 hat so geantwortet, wie dieses Bedienfeld es nicht versteht.</translation>
    </message>
    <message>
        <source>--- connected again: the log is read from its start ---</source>
        <translation>--- wieder verbunden: das Protokoll wird von vorn gelesen ---</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>ausgeschaltet</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Now: </source>
        <translation>Jetzt: </translation>
    </message>
    <message>
        <source>  (needs adjusting)</source>
        <translation>  (muss justiert werden)</translation>
    </message>
    <message>
        <source>measured </source>
        <translation>gemessen </translation>
    </message>
    <message>
        <source>The printer does not take %1 as the true value of %2.</source>
        <translation>Der Drucker nimmt %1 nicht als wahren Wert von %2 an.</translation>
    </message>
    <message>
        <source>The speed must be a factor from 0.01 to 100, or instant.</source>
        <translation>Die Geschwindigkeit muss ein Faktor von 0.01 bis 100 sein, oder instant.</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>beschäftigt</translation>
    </message>
    <message>
        <source>printing</source>
        <translation>druckt</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>bereit</translation>
    </message>
    <message>
        <source>cleaning</source>
        <translation>reinigt</translation>
    </message>
    <message>
        <source>before initial ink charge</source>
        <translation>vor der Erstbefüllung mit Tinte</translation>
    </message>
    <message>
        <source>other</source>
        <translation>anderer</translation>
    </message>
    <message>
        <source>fatal error</source>
        <translation>schwerer Fehler</translation>
    </message>
    <message>
        <source>communication error</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>CD/DVD guide open</source>
        <translation>CD/DVD-Führung offen</translation>
    </message>
    <message>
        <source>paper jam</source>
        <translation>Papierstau</translation>
    </message>
    <message>
        <source>ink out</source>
        <translation>Tinte leer</translation>
    </message>
    <message>
        <source>paper out</source>
        <translation>Papier leer</translation>
    </message>
    <message>
        <source>maintenance (waste ink pad full)</source>
        <translation>Wartung (Resttintenkissen voll)</translation>
    </message>
    <message>
        <source>double feed</source>
        <translation>Doppeleinzug</translation>
    </message>
    <message>
        <source>CD/DVD tray not set</source>
        <translation>CD/DVD-Fach nicht eingesetzt</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>TPrinterPanelLauncher</name>
    <message>
        <source>The printer panel program %1 is missing.</source>
        <translation>Das Programm des Druckerbedienfelds %1 fehlt.</translation>
    </message>
    <message>
        <source>The printer panel program %1 could not be started.</source>
        <translation>Das Programm des Druckerbedienfelds %1 konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>TProCounterMaintePnl</name>
    <message>
        <source>Waste ink pad counter </source>
        <translation>Resttintenzähler </translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Click the [Read] button to read the present value from EEPROM.</source>
        <translation>Klicken Sie auf [Lesen], um den aktuellen Wert aus dem EEPROM zu lesen.</translation>
    </message>
    <message>
        <source>The present maximum value is                points.</source>
        <translation>Der aktuelle Höchstwert ist                Punkte.</translation>
    </message>
    <message>
        <source>Waste ink pad counter</source>
        <translation>Resttintenzähler</translation>
    </message>
    <message>
        <source>The upper limited value of the waste ink pad counter on this product is variable from 20000 to 46750. This is because a quantity ink evaporation in the waste ink pad is reflected to the value.</source>
        <translation>Die Obergrenze des Resttintenzählers liegt bei diesem Produkt zwischen 20000 und 46750, weil die Verdunstung der Tinte im Resttintenkissen in den Wert eingeht.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Click the [Reset] button to reset waste ink pad counter.</source>
        <translation>Klicken Sie auf [Zurücksetzen], um den Resttintenzähler zurückzusetzen.</translation>
    </message>
    <message>
        <source>Replace the waste ink pad after performing this function.</source>
        <translation>Ersetzen Sie nach dieser Funktion das Resttintenkissen.</translation>
    </message>
</context>
<context>
    <name>TQtSheetSource</name>
    <message>
        <source>Read sheet</source>
        <translation>Blatt lesen</translation>
    </message>
</context>
<context>
    <name>TScanProgressDialog</name>
    <message>
        <source>Read sheet</source>
        <translation>Blatt lesen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling the scan...</source>
        <translation>Der Scan wird abgebrochen...</translation>
    </message>
    <message>
        <source>Scanning on %1 at %2 dpi...</source>
        <translation>Scanne auf %1 mit %2 dpi...</translation>
    </message>
</context>
<context>
    <name>TSheetCanvas</name>
    <message>
        <source>%1 mm from the left edge, %2 mm from the top</source>
        <translation>%1 mm von der linken Kante, %2 mm von oben</translation>
    </message>
    <message>
        <source> (%1 mm from the right edge, %2 mm from the bottom)</source>
        <translation> (%1 mm von der rechten Kante, %2 mm von unten)</translation>
    </message>
</context>
<context>
    <name>TSheetReviewDialog</name>
    <message>
        <source>Read sheet</source>
        <translation>Blatt lesen</translation>
    </message>
    <message>
        <source>Use these values</source>
        <translation>Diese Werte übernehmen</translation>
    </message>
    <message>
        <source>%1: not readable: look at the sheet</source>
        <translation>%1: nicht lesbar: sehen Sie sich das Blatt an</translation>
    </message>
    <message>
        <source>%1 = %2  (%3)</source>
        <translation>%1 = %2  (%3)</translation>
    </message>
</context>
<context>
    <name>TSheetScanDialog</name>
    <message>
        <source>Scan sheet %1</source>
        <translation>Blatt %1 scannen</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 dpi</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source> degrees</source>
        <translation> Grad</translation>
    </message>
    <message>
        <source>Laid head first</source>
        <translation>Kopfüber aufgelegt</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Sheet:</source>
        <translation>Blatt:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Scan in:</source>
        <translation>Scannen in:</translation>
    </message>
    <message>
        <source>Skew:</source>
        <translation>Schräglage:</translation>
    </message>
    <message>
        <source>Sensor noise:</source>
        <translation>Sensorrauschen:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Scan sheet %1 into</source>
        <translation>Blatt %1 scannen nach</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.tif *.pnm)</source>
        <translation>Bilder (*.png *.jpg *.tif *.pnm)</translation>
    </message>
    <message>
        <source>Name the file the scan goes into.</source>
        <translation>Geben Sie die Datei an, in die der Scan geht.</translation>
    </message>
    <message>
        <source>Scanning sheet %1 at %2 dpi...</source>
        <translation>Scanne Blatt %1 mit %2 dpi...</translation>
    </message>
    <message>
        <source>Sheet %1 scanned into %2 (%3).</source>
        <translation>Blatt %1 gescannt nach %2 (%3).</translation>
    </message>
</context>
<context>
    <name>TSheetSourceDialog</name>
    <message>
        <source>Read sheet</source>
        <translation>Blatt lesen</translation>
    </message>
    <message>
        <source>Read the printed %1 sheet from:</source>
        <translation>Das gedruckte Blatt %1 lesen aus:</translation>
    </message>
    <message>
        <source>An image file (PNG, JPEG, TIFF, PDF)</source>
        <translation>Einer Bilddatei (PNG, JPEG, TIFF, PDF)</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>A scanner</source>
        <translation>Einem Scanner</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Look again</source>
        <translation>Erneut suchen</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 dpi</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Scanner options</source>
        <translation>Scanneroptionen</translation>
    </message>
    <message>
        <source>the backend&apos;s NAME=VALUE, e.g. source=Flatbed</source>
        <translation>NAME=WERT des Backends, z. B. source=Flatbed</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Looking for scanners...</source>
        <translation>Suche nach Scannern...</translation>
    </message>
    <message>
        <source>No scanner found (SANE lists none: is it connected and switched on?)</source>
        <translation>Kein Scanner gefunden (SANE nennt keinen: ist er angeschlossen und eingeschaltet?)</translation>
    </message>
    <message numerus="yes">
        <source>%n scanner(s) found</source>
        <translation>
            <numerusform>%n Scanner gefunden</numerusform>
            <numerusform>%n Scanner gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Scans (*.png *.jpg *.jpeg *.tif *.tiff *.pdf *.pnm *.ppm *.pgm);;All files (*)</source>
        <translation>Scans (*.png *.jpg *.jpeg *.tif *.tiff *.pdf *.pnm *.ppm *.pgm);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose the image file of the scan (Browse...).</source>
        <translation>Wählen Sie die Bilddatei des Scans (Durchsuchen...).</translation>
    </message>
    <message>
        <source>Choose a scanner (Look again, once it is connected).</source>
        <translation>Wählen Sie einen Scanner (Erneut suchen, sobald er angeschlossen ist).</translation>
    </message>
</context>
<context>
    <name>TSheetViewer</name>
    <message>
        <source>5 mm from the edges</source>
        <translation>5 mm von den Kanten</translation>
    </message>
    <message>
        <source>Lines 5 mm inside each paper edge, where the PW sensor rows are read</source>
        <translation>Linien 5 mm innerhalb jeder Papierkante, wo die PW-Sensor-Reihen gelesen werden</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Drag to move, Ctrl+wheel to zoom.</source>
        <translation>Ziehen verschiebt, Strg+Mausrad zoomt.</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Ausschnitt</translation>
    </message>
    <message>
        <source>Detail %1</source>
        <translation>Ausschnitt %1</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>Das Bild %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Scan this sheet...</source>
        <translation>Dieses Blatt scannen...</translation>
    </message>
    <message>
        <source>Scan the sheet through the virtual scanner beside the printer</source>
        <translation>Das Blatt mit dem virtuellen Scanner neben dem Drucker scannen</translation>
    </message>
</context>
<context>
    <name>TTopMarginMainPnl</name>
    <message>
        <source>Top margin adjustment </source>
        <translation>Oberrand-Justage </translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Remainder of top margin</source>
        <translation>Rest des oberen Rands</translation>
    </message>
    <message>
        <source>Remainder of bottom margin</source>
        <translation>Rest des unteren Rands</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Oberrand</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>To the edge of top</source>
        <translation>Ganz nach oben</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>To the top six points at a time</source>
        <translation>Sechs Punkte nach oben</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Centering</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>To the bottom six points at a time</source>
        <translation>Sechs Punkte nach unten</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>To the edge of bottom</source>
        <translation>Ganz nach unten</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Click the [Print] button to check pattern.</source>
        <translation>Klicken Sie auf [Drucken], um das Prüfmuster zu drucken.</translation>
    </message>
    <message>
        <source>Use normal paper (A4/Letter size)</source>
        <translation>Normalpapier verwenden (A4/Letter)</translation>
    </message>
    <message>
        <source>Firm version print</source>
        <translation>Firmwareversion drucken</translation>
    </message>
    <message>
        <source>Click the [Print] button to print the firm version.</source>
        <translation>Klicken Sie auf [Drucken], um die Firmwareversion zu drucken.</translation>
    </message>
    <message>
        <source>How to adjust</source>
        <translation>Wie justieren</translation>
    </message>
    <message>
        <source>Read sheet...</source>
        <translation>Blatt lesen...</translation>
    </message>
</context>
<context>
    <name>TUSBIDInputPnl</name>
    <message>
        <source>USB ID input </source>
        <translation>USB-ID-Eingabe </translation>
    </message>
    <message>
        <source>Enter the Serial No. and click the [Input] button to write USB ID in EEPROM.</source>
        <translation>Geben Sie die Seriennummer ein und klicken Sie auf [Eingabe], um die USB-ID in das EEPROM zu schreiben.</translation>
    </message>
    <message>
        <source>Click the [Read] button to read the present USB ID.</source>
        <translation>Klicken Sie auf [Lesen], um die aktuelle USB-ID zu lesen.</translation>
    </message>
    <message>
        <source>USB ID</source>
        <translation>USB-ID</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
</context>
<context>
    <name>TUpDown</name>
    <message>
        <source>%1 up</source>
        <translation>%1 höher</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 niedriger</translation>
    </message>
</context>
</TS>
