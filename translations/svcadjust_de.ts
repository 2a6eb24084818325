<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Catalogue</name>
    <message>
        <source>VSD1 Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSD1 Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSD2 Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSD2 Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSD3 Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSD3 Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECO Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECO Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Market setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB ID input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head ID input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head angular adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bi-D adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PW sensor adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First dot adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top margin adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset input for CR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ink charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refurbishment for DOA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waste ink pad counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM data copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check pattern items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4 normal paper print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4 photo quality ink </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4 photo paper/glossy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD-R print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzle check pattern print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appendix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appendix items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all EEPROM data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APG check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset input for CR motor calorific limitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4 photo quality ink jet paper print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4 photo paper/glossy photo paper print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper not loaded correctly.
Reload the paper and press the Paper button on the printer.
Then click the [OK] button on the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [OK] button to restart the printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you abort this function?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read data from file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pull out the Shipment Liquid jig and continue!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trun off the printer. Don&apos;t disconnect AC cable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect AC cable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRばらつき実行時にエラーが発生しました。再度、実施してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pull out the ink cartrige and continue!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put on the Shipment Liquid jig and continue!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Communication error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the I/F cable connection and power of printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart the printer and click the [Get Status] button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot file open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print job error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program built a command the printer cannot take; nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot found the DLL files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough free memory to run this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit one or more programs, and then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSD1 Black value is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSD1 Color value is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSD2 Black value is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSD2 Color value is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSD3 Black value is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSD3 Color value is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECO Black value is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECO Color value is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The read head ID is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart the printer and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of digit is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First and second digit are wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third and fourth digit are wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fifth and sixth digit are wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seventh digit is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eighth digit is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ninth digit is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenth digit is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11th digit is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12th digit is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13th digit is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14th digit is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check ID is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter is only number &amp; alphabet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The USB ID is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head angular value is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ave_Ti value out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read data from file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A range of input value is -8 to 19.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A range of input value is -10 to 10.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the error and click the [Get Status] button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fatal error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CD/DVD Guide is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper jam error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ink out error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper out error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double feed error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CD/DVD tray is not set correctly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer is busy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer is printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer is cleaning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer is before initial ink charge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ink remaining amount;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Black:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Light Cyan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing now...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Bi-D adjustment value has been written properly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading now...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Bi-D adjustment value has been read properly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The head angular adjustment value has been written properly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The head angular adjustment value has been read properly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PW sensor adjustment value has been written properly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PW sensor adjustment value has been read properly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A backup is restored only onto the model it was made from. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restore stopped at its first byte: the printer&apos;s EEPROM is most likely as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup file is kept. Once the printer answers again (switch it off and on, then Get Status), run the EEPROM data restore again before anything else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specific EEPROM data has been read properly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the defective main board with new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specific EEPROM data has been written properly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perform A4 normal paper print and A4 photo quality ink jet paper print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving now...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This function was aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all EEPROM data function has completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The USB ID has been written in EEPROM properly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB ID = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The head ID has been written properly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head ID = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [Check] button after printer initialization.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The market is </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The present market setting value is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [OK] button to write the market setting value in EEPROM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waste ink pad counter value = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waste ink pad usage rate: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown (the upper limit cannot be read)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The waste ink pad counter has been initialized properly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performing the transportion liquid exchange function now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transportion liquid exchange function has completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting EEPROM data to delivery setting now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The EEPROM data has been reset properly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t disconnect AC cable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking now...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APG check has completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s not necessary to execute this function in case when you&apos;ve not replaced 1.main board, 2.PS board, and 3.CR motor with new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now, CR motor drive dispersion measurement sequence is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CR motor drive dispersion measurement has not succeeded: the measured values are too far apart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perform the measurement again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A value for the CR motor drive dispersion has successfully registered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The offset for CR motor calorific limitation has completed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TA4CheckPrintPnl</name>
    <message>
        <source>A4 photo quality ink jet paper print </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [Print] button to print A4 photo quality ink jet paper check pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Photo Quality Ink Jet Paper (A4/Letter size)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Top margin adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- First dot adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Head angular adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Bi-D adjustment (Typ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Accumulated pitch line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to check</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TA4PhotoCheckPrintPnl</name>
    <message>
        <source>A4 photo paper/glossy photo paper print </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [Print] button to print A4 photo paper/glossy photo paper check pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Photo Paper/Glossy Photo Paper (A4/Letter size)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Top margin adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- First dot adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Bi-D adjustment (PG-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Accumulated pitch line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to check</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAPGCheckPnl</name>
    <message>
        <source>APG check </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [OK] button to perform APG check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for Linux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBidInputPnl</name>
    <message>
        <source>Bi-D adjustment </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [Input] button to write the adjustment value of checked items.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The range of adjustment value is -35 to 35.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please adjust with two kinds of PG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PG selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read sheet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to print page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to adjust</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBidPrintPnl</name>
    <message>
        <source>Bi-D adjustment </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [Print] button to print Bi-D adjustment pattern of checked items.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ: Use Normal Paper (A4/Letter size)                          PG-: Use Photo Paper/Glossy Photo Paper (A4/Letter size)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please adjust with two kinds of PG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PG selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to input page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to adjust</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCDRPrintPnl</name>
    <message>
        <source>CD-R print </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print CD-R check pattern with the following procedure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.Open CD/DVD Guide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.Set paper (Sheet CD-R Dummy) on              CD/DVD Tray.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.Set CD/DVD Tray on CD/DVD Guide          with matching the triangle marker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4.Click the [OK] button to print CD-R             check pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Sheet CD-R Dummy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to check</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCRHeatProtectOffsetPnl</name>
    <message>
        <source>Offset input for CR motor calorific limitation </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check all of the replaced parts and click [OK] button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replaced parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PS board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CR motor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CR guide shaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be sure to perform this sequence when you replace some of the following parts with new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.Main board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.CR motor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.PS board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excepting the above, do not perform this sequence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you replace only the main board, we recommend to perform the EEPROM data copy function. This function is under the Maintenance Tab. If the copy function is completed properly, this sequence is not necessary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCleaningPnl</name>
    <message>
        <source>Head cleaning </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [OK] button to perform head cleaning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About 7% of bland-new I/C is consumed each color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It takes about 41 seconds to perform this function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDefaultSetPnl</name>
    <message>
        <source>Market setting </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [OK] button to write the specific data in EEPROM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [Check] button to check market and model name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure to perform this function when replacing the defective main board with new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEepromDataCopyPnl</name>
    <message>
        <source>EEPROM data copy </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This function is to copy the specific EEPROM data from old main board to new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Click the [EEPROM data backup] button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Turn off the printer and replace the defective main board with new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Turn on the printer and click the [Get Status] button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Click the [EEPROM data restore] button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Perform A4 normal paper print, A4 photo quality ink jet paper print and A4 photo paper/glossy photo paper print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. Check the print patterns and perform necessary adjustments, if print result is NG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM data backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM data restore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEepromReadOutPnl</name>
    <message>
        <source>Save all EEPROM data </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [OK] button to save all EEPROM data to file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TExchangePnl1</name>
    <message>
        <source>Refurbishment for DOA </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [Transportation liquid exchange sequence] button to start the Refurbishment for DOA function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the shipping liquid (KL05)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please discharge the shipping liquid outside of the printer when you execute this function. Otherwise ink may possible leak from the waste ink pad at user side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transportation liquid exchange sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To discharge Ink with Transportation Liquid.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormAdjust</name>
    <message>
        <source>Adjustment program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjusted items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waste ink pad counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head angular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PW sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PG-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s of %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kB of %2 kB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormBoot</name>
    <message>
        <source>Vantrel printer adjustment program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for Linux </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer panel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormQuit</name>
    <message>
        <source>Adjustment program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormServiceRecord</name>
    <message>
        <source>Service record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all printers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bench</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all benches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technician</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save service report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service report (*.pdf *.html)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TG0SCheckPrintPnl</name>
    <message>
        <source>A4 normal paper print </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [Print] button to print A4 normal paper check pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Normal Paper (A4/Letter size)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- PW sensor adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Beta pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Dot pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Waste ink pad counter value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Head ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- USB ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Market destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Ink quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to check</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THeadAngAdjustPnl</name>
    <message>
        <source>Head angular adjustment </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [Print] button to print check pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Photo Quality Ink Jet Paper (A4/Letter size)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [Input] button to write the adjustment value in EEPROM. Click the [Read] button to read the present adjustment value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The range of the adjustment value is -3 to 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head angular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [Paper feed] button to perform paper feed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to adjust</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THeadCheckPrintPnl</name>
    <message>
        <source>Print the head check pattern </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [Print] button to print the head check pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Normal Paper (A4/Letter size)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Dot mis-alignment(Horizontal)/BendLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Nozzle Column Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- VSD2 Variable Dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to input page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper feed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THeadIDInputPnl</name>
    <message>
        <source>Head ID input </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the Head ID (15 digits) and click the [Input] button to write Head ID in EEPROM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to print page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THowToBidAdjustForm</name>
    <message>
        <source>How to Bi-D adjustment </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the Bi-D adjustment pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the print pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input the adjustment value of the smallest gap in the printed lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you select the value from red area, please print the print pattern again and confirm it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As shown in the example below, adjustment value is 0 in this case.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X: the value stored now. The middle row steps by 2; the cells above and below X are X-1 and X+1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When X is the best of the middle row, compare it with X-1 and X+1 and input the best of the three.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THowToCheckA4Pad2Form</name>
    <message>
        <source>[Top margin adjustment, First dot adjustment]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top margin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm the length from top edge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard : 3଑.0mm from top edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First dot:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm the length from left edge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard : 3଑.0mm from left edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If standard value is not satisfied, please adjust value again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top margin: 3଑.0mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First dot:
3଑.0mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accumulated pitch line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THowToCheckA4PatForm</name>
    <message>
        <source>Please confirm that &quot;X&quot; is the best value of the three.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If &quot;X&quot; is not best value, please adjust value again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSD1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black = 0 = X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X:current value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head angular value = -003 = X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bi-D adjustment, Head angular adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bi-D adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to check the A4 photo paper/glossy photo paper print (2/2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length from top line is 268.5଑.0mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to check the A4 photo quality ink jet paper print (2/2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length from top line is 254଑.0mm.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THowToCheckA4PatNormalForm</name>
    <message>
        <source>How to check the A4 normal paper print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PW sensor adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm the following things.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top / Bottom : 3.7~6.0mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left / Right : 4.0~5.5mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If standard value is not satisfied, please adjust value again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waste Ink Pad counter value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Market Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ink Quantity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THowToCheckCDRForm</name>
    <message>
        <source>How to check the CD-R print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please print the CD-R check pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm that the printed circle is within 1mm from the hole. (The circle is usually printed at about 0.5mm from the hole.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If printed circle overlaps the hole of CD/DVD, please confirm CD/DVD Guide setting condition again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THowToFirstDotAdjustForm</name>
    <message>
        <source>How to first dot adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please adjust value to 3mm from left edge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard : 3଑.0mm from left edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input the higher value than current one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input the lower value than current one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THowToHdAngAdjustForm</name>
    <message>
        <source>How to head angular adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the check pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input the adjustment value of straight line in the printed lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As shown in the example below, adjustment value is 0 in this case.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THowToPWAdjustForm</name>
    <message>
        <source>How to PW sensor adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the PW sensor adjustment pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input the 4 adjustment values of printed lines that are 5mm away from each edge of the paper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top : 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom : 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left : 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right : 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top / Bottom : -10~10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left / Right : -8~19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left edge close up; red line: 5 mm from the paper edge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The row whose line starts on it is the value.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THowToTopMarginAdjustForm</name>
    <message>
        <source>How to top margin adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please perform the firm version print and confirm it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When RV1146 and RV3702 is printed, the adjustment value is not reflected, even if this adjustment is performed. Please adjust again after exchanging the main board. Please keep adjusting in the case of version except for the above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please adjust value to 3mm from top edge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard : 3଑.0mm from top edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input the higher value than current one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input the lower value than current one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TInkChargePnl</name>
    <message>
        <source>Ink charge </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [OK] button to perform ink charge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About 15% of bland-new I/C is consumed each color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It takes about 70 seconds to perform this function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLandMarginAdjustPnl</name>
    <message>
        <source>First dot adjustment </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [Print] button to print check pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Normal Paper (A4/Letter size)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remainder of left margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remainder of right margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the edge of left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the left four points at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the right four points at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the edge of right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [Paper feed] button to perform paper feed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to adjust</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNozzleCheckPatternPrintPnl</name>
    <message>
        <source>Nozzle check pattern print </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [Print] button to print nozzle check pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Nomal Paper (A4/Letter size)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read sheet...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPWSensorAdjustPnl</name>
    <message>
        <source>PW sensor adjustment  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [Input] button to write the adjustment value of checked items in EEPROM. Click the [Read] button to read the present adjustment value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [Print] button to print check pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Normal Paper (A4/Letter size)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to adjust</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPrinterPanel</name>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the printer on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load paper: ends a paper out error and goes on printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ink and waste ink pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waste ink pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before initial ink charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pull the ink cartridges out of the carriage, or put them back in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartridges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every duration of the printer times this factor (0.01 to 100); instant: the printer finishes its work before it answers the next request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durations x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mechanism (true values behind the stored adjustments)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every true value drifts from the stored one: the printer needs adjusting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True values = the stored ones, as a factory adjustment leaves them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click a true value to change it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheets (newest first; open one to see it whole)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mechanism</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProCounterMaintePnl</name>
    <message>
        <source>Waste ink pad counter </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [Read] button to read the present value from EEPROM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The present maximum value is                points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waste ink pad counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upper limited value of the waste ink pad counter on this product is variable from 20000 to 46750. This is because a quantity ink evaporation in the waste ink pad is reflected to the value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [Reset] button to reset waste ink pad counter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the waste ink pad after performing this function.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQtSheetSource</name>
    <message>
        <source>Read sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scans (*.png *.jpg *.jpeg *.tif *.tiff *.pdf *.pnm *.ppm *.pgm);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSheetReviewDialog</name>
    <message>
        <source>Read sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use these values</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSheetViewer</name>
    <message>
        <source>5 mm from the edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines 5 mm inside each paper edge, where the PW sensor rows are read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to move, Ctrl+wheel to zoom.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTopMarginMainPnl</name>
    <message>
        <source>Top margin adjustment </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remainder of top margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remainder of bottom margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the edge of top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the top six points at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the bottom six points at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the edge of bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [Print] button to check pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use normal paper (A4/Letter size)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firm version print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [Print] button to print the firm version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to adjust</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUSBIDInputPnl</name>
    <message>
        <source>USB ID input </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the Serial No. and click the [Input] button to write USB ID in EEPROM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the [Read] button to read the present USB ID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
