<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Quick help</source>
        <translation>Kurzhilfe</translation>
    </message>
</context>
<context>
    <name>DataDirectory</name>
    <message>
        <source>%1 is not a directory</source>
        <translation>%1 ist kein Verzeichnis</translation>
    </message>
</context>
<context>
    <name>DateModes</name>
    <message>
        <source>Example: June 25, 1997 would be displayed as</source>
        <translation>Beispiel: Der 25. Juni 1997 wird angezeigt als</translation>
    </message>
    <message>
        <source>Normal 1</source>
        <translation>Normal 1</translation>
    </message>
    <message>
        <source>Current date, showing month, day, and year.</source>
        <translation>Aktuelles Datum mit Monat, Tag und Jahr.</translation>
    </message>
    <message>
        <source>Normal 1 - e</source>
        <translation>Normal 1 - e</translation>
    </message>
    <message>
        <source>Current date in European format, showing day, month, and year.</source>
        <translation>Aktuelles Datum im europäischen Format, mit Tag, Monat und Jahr.</translation>
    </message>
    <message>
        <source>Normal 2</source>
        <translation>Normal 2</translation>
    </message>
    <message>
        <source>Current date, showing year, month, and day.</source>
        <translation>Aktuelles Datum mit Jahr, Monat und Tag.</translation>
    </message>
    <message>
        <source>Normal 2 - e</source>
        <translation>Normal 2 - e</translation>
    </message>
    <message>
        <source>Current date in European, showing year, day, and month.</source>
        <translation>Aktuelles Datum im europäischen Format, mit Jahr, Tag und Monat.</translation>
    </message>
    <message>
        <source>Stardate</source>
        <translation>Sternzeit</translation>
    </message>
    <message>
        <source>Current date and time in stardate format, showing year, month, day, hour, and minute.</source>
        <translation>Aktuelles Datum und Uhrzeit als Sternzeit, mit Jahr, Monat, Tag, Stunde und Minute.</translation>
    </message>
    <message>
        <source>Example: June 25, 1997 at 01:48pm would be</source>
        <translation>Beispiel: Der 25. Juni 1997 um 13:48 Uhr wird zu</translation>
    </message>
    <message>
        <source>App. stardate</source>
        <translation>Ca. Sternzeit</translation>
    </message>
    <message>
        <source>Approximation of current &quot;future&quot; date displayed in stardate format.  An example is 50713.9.  40 plus the number of years since TNG started in 1987 makes up the first two digits.  713 means a date in the later half of a show&apos;s season.  9 hints that it&apos;s almost midnight.</source>
        <translation>Näherung an das heutige „zukünftige“ Datum als Sternzeit, zum Beispiel 50713.9.  Die ersten beiden Ziffern sind 40 plus die Jahre seit dem Start von TNG 1987.  713 steht für einen Tag in der zweiten Hälfte einer Staffel.  Die 9 deutet an, dass es fast Mitternacht ist.</translation>
    </message>
    <message>
        <source>Random digits</source>
        <translation>Zufallsziffern</translation>
    </message>
    <message>
        <source>Random digits will be displayed, and the digits will be updated every 1~2 seconds.</source>
        <translation>Es werden zufällige Ziffern angezeigt, die sich alle 1 bis 2 Sekunden ändern.</translation>
    </message>
</context>
<context>
    <name>DateStripAccessible</name>
    <message>
        <source>Date display</source>
        <translation>Datumsanzeige</translation>
    </message>
</context>
<context>
    <name>DialogFrame</name>
    <message>
        <source>Quillbox - Lock</source>
        <translation>Quillbox - Sperre</translation>
    </message>
    <message>
        <source>Quillbox Properties</source>
        <translation>Quillbox-Eigenschaften</translation>
    </message>
    <message>
        <source>Quillbox Sound</source>
        <translation>Quillbox-Klänge</translation>
    </message>
    <message>
        <source>Quillbox Sound Dir</source>
        <translation>Quillbox-Klangordner</translation>
    </message>
    <message>
        <source>Quillbox Font</source>
        <translation>Quillbox-Schrift</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirms the dialog</source>
        <translation>Bestätigt den Dialog</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Closes the dialog without a change</source>
        <translation>Schließt den Dialog ohne Änderung</translation>
    </message>
    <message>
        <source>Quillbox Find</source>
        <translation>Quillbox-Suche</translation>
    </message>
</context>
<context>
    <name>DirectoryExposure</name>
    <message>
        <source>The data directory %1 can be read by other users (mode %2). Your notes themselves stay private, but their number and file names can be seen. Giving the directory mode 700 closes it to others.</source>
        <translation>Das Datenverzeichnis %1 ist für andere Benutzer lesbar (Modus %2). Ihre Notizen selbst bleiben privat, aber ihre Anzahl und Dateinamen sind sichtbar. Mit dem Modus 700 ist das Verzeichnis für andere geschlossen.</translation>
    </message>
</context>
<context>
    <name>EditorSpelling</name>
    <message>
        <source>No Suggestions</source>
        <translation>Keine Vorschläge</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Zum Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>Check Spelling</source>
        <translation>Rechtschreibung prüfen</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>The note file is a symbolic link; Quillbox does not follow links.</source>
        <translation>Die Notizdatei ist ein symbolischer Link; Quillbox folgt keinen Links.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; Quillbox does not follow links.</source>
        <translation>%1 ist ein symbolischer Link; Quillbox folgt keinen Links.</translation>
    </message>
</context>
<context>
    <name>FindForm</name>
    <message>
        <source>Find in every note:</source>
        <translation>In allen Notizen suchen:</translation>
    </message>
</context>
<context>
    <name>FindInNotes</name>
    <message>
        <source>Type words to find; a note is found when its subject or text holds them all.</source>
        <translation>Geben Sie Wörter ein; gefunden wird jede Notiz, deren Betreff oder Text sie alle enthält.</translation>
    </message>
    <message>
        <source>No note holds all these words.</source>
        <translation>Keine Notiz enthält alle diese Wörter.</translation>
    </message>
    <message>
        <source>Found in one note. F3 and Shift+F3 step through the places.</source>
        <translation>In einer Notiz gefunden. F3 und Umschalt+F3 gehen die Fundstellen durch.</translation>
    </message>
    <message>
        <source>Found in %1 notes. F3 and Shift+F3 step through the places.</source>
        <translation>In %1 Notizen gefunden. F3 und Umschalt+F3 gehen die Fundstellen durch.</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Quillbox: Options</source>
        <translation>Quillbox: Optionen</translation>
    </message>
    <message>
        <source>More than 300 fonts are installed on your system. For performance reason, only 300 fonts are displayed.  If you&apos;d like to use the font that is not shown here, you can still type it in.</source>
        <translation>Auf Ihrem System sind mehr als 300 Schriften installiert. Aus Geschwindigkeitsgründen werden nur 300 angezeigt.  Eine Schrift, die hier fehlt, können Sie trotzdem von Hand eingeben.</translation>
    </message>
    <message>
        <source>Quillbox: Font</source>
        <translation>Quillbox: Schrift</translation>
    </message>
    <message>
        <source>Do you want Quillbox to set all three fonts back to the original factory settings?</source>
        <translation>Soll Quillbox alle drei Schriften auf die ursprünglichen Werkseinstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>Auto assign is now complete.</source>
        <translation>Die automatische Zuweisung ist abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>FontForm</name>
    <message>
        <source>Font for Note List:</source>
        <translation>Schrift der Notizliste:</translation>
    </message>
    <message>
        <source>Font for Note Content:</source>
        <translation>Schrift des Notizinhalts:</translation>
    </message>
    <message>
        <source>Font for Printing:</source>
        <translation>Schrift für den Druck:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Sizes</source>
        <translation>Größen</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quillbox emblem</source>
        <translation>Quillbox-Emblem</translation>
    </message>
    <message>
        <source>Drag to move the window; double click to close the program</source>
        <translation>Ziehen verschiebt das Fenster; ein Doppelklick beendet das Programm</translation>
    </message>
    <message>
        <source>Quillbox title</source>
        <translation>Quillbox-Titel</translation>
    </message>
    <message>
        <source>While the notes are hidden, shows another animation; double click to switch the scan line</source>
        <translation>Zeigt bei ausgeblendeten Notizen eine andere Animation; ein Doppelklick schaltet die Abtastlinie um</translation>
    </message>
    <message>
        <source>View notes</source>
        <translation>Notizen einblenden</translation>
    </message>
    <message>
        <source>Shows the notes again</source>
        <translation>Zeigt die Notizen wieder an</translation>
    </message>
    <message>
        <source>Hide notes</source>
        <translation>Notizen ausblenden</translation>
    </message>
    <message>
        <source>Covers the notes and plays an animation</source>
        <translation>Verdeckt die Notizen und spielt eine Animation ab</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Opens the options; right click opens the desktop settings</source>
        <translation>Öffnet die Optionen; ein Rechtsklick öffnet die Systemeinstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Shows the quick help; right click opens your home folder</source>
        <translation>Zeigt die Kurzhilfe; ein Rechtsklick öffnet Ihren persönlichen Ordner</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Shows the about text; right click opens the desktop folder</source>
        <translation>Zeigt die Programminfo; ein Rechtsklick öffnet den Schreibtischordner</translation>
    </message>
    <message>
        <source>Date display</source>
        <translation>Datumsanzeige</translation>
    </message>
    <message>
        <source>Steps the date display to its next mode</source>
        <translation>Schaltet die Datumsanzeige in die nächste Darstellung</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Minimizes the window; right click starts the screen saver</source>
        <translation>Minimiert das Fenster; ein Rechtsklick startet den Bildschirmschoner</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Closes the program</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Adds a new note</source>
        <translation>Fügt eine neue Notiz hinzu</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Notiz bearbeiten</translation>
    </message>
    <message>
        <source>Edits the selected note</source>
        <translation>Bearbeitet die gewählte Notiz</translation>
    </message>
    <message>
        <source>Delete note</source>
        <translation>Notiz löschen</translation>
    </message>
    <message>
        <source>Deletes the selected note</source>
        <translation>Löscht die gewählte Notiz</translation>
    </message>
    <message>
        <source>Note content</source>
        <translation>Notizinhalt</translation>
    </message>
    <message>
        <source>Shows the properties of the selected note; right click opens the notes&apos; folder</source>
        <translation>Zeigt die Eigenschaften der gewählten Notiz; ein Rechtsklick öffnet den Notizordner</translation>
    </message>
    <message>
        <source>Lock note</source>
        <translation>Notiz sperren</translation>
    </message>
    <message>
        <source>Locks, unlocks or changes the password of the selected note</source>
        <translation>Sperrt oder entsperrt die gewählte Notiz oder ändert ihr Passwort</translation>
    </message>
    <message>
        <source>Print note</source>
        <translation>Notiz drucken</translation>
    </message>
    <message>
        <source>Prints the selected note on the default printer</source>
        <translation>Druckt die gewählte Notiz auf dem Standarddrucker</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Ready to delete...</source>
        <translation>Bereit zum Löschen ...</translation>
    </message>
    <message>
        <source>Sorry you cannot add more notes, the maximum number of notes has reached</source>
        <translation>Leider keine weiteren Notizen möglich, die Höchstzahl an Notizen ist erreicht</translation>
    </message>
    <message>
        <source>Please select a note</source>
        <translation>Bitte eine Notiz wählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirms</source>
        <translation>Bestätigt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Goes back without a change</source>
        <translation>Kehrt ohne Änderung zurück</translation>
    </message>
    <message>
        <source>Screen Display / Sound</source>
        <translation>Anzeige / Klang</translation>
    </message>
    <message>
        <source>Note Fonts</source>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>Window Border</source>
        <translation>Fensterrahmen</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>ListMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Verschieben</translation>
    </message>
    <message>
        <source>&amp;Up         (Alt+UpArrow)</source>
        <translation>nach &amp;oben         (Alt+Pfeil hoch)</translation>
    </message>
    <message>
        <source>&amp;Down    (Alt+DownArrow)</source>
        <translation>nach &amp;unten    (Alt+Pfeil runter)</translation>
    </message>
    <message>
        <source>to &amp;First   (Alt+Home)</source>
        <translation>an den &amp;Anfang   (Alt+Pos1)</translation>
    </message>
    <message>
        <source>to &amp;Last   (Alt+End)</source>
        <translation>ans &amp;Ende   (Alt+Ende)</translation>
    </message>
    <message>
        <source>Searc&amp;h Subject</source>
        <translation>Betreff s&amp;uchen</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
</context>
<context>
    <name>ListOrdering</name>
    <message>
        <source>Note list menu</source>
        <translation>Menü der Notizliste</translation>
    </message>
</context>
<context>
    <name>MainKeyHandler</name>
    <message>
        <source>Quillbox: Help</source>
        <translation>Quillbox: Hilfe</translation>
    </message>
    <message>
        <source>The Quillbox manual is not installed. It belongs here:
%1

A manual named quillbox.html beside the program file is found as well.</source>
        <translation>Das Quillbox-Handbuch ist nicht installiert. Es gehört hierher:
%1

Ein Handbuch namens quillbox.html neben der Programmdatei wird ebenfalls gefunden.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>NoteDrafts</name>
    <message>
        <source>Quillbox ended while a new note was being written.

Do you want to bring back the text you typed?</source>
        <translation>Quillbox wurde beendet, während eine neue Notiz geschrieben wurde.

Möchten Sie den eingegebenen Text zurückholen?</translation>
    </message>
    <message>
        <source>Quillbox ended while a note was being edited.

Do you want to bring back the text you typed?</source>
        <translation>Quillbox wurde beendet, während eine Notiz bearbeitet wurde.

Möchten Sie den eingegebenen Text zurückholen?</translation>
    </message>
    <message>
        <source>Quillbox</source>
        <translation>Quillbox</translation>
    </message>
</context>
<context>
    <name>NoteForm</name>
    <message>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Erstellt:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Protection:</source>
        <translation>Schutz:</translation>
    </message>
</context>
<context>
    <name>NoteListRows</name>
    <message>
        <source>%1 [conflict copy]</source>
        <translation>%1 [Konfliktkopie]</translation>
    </message>
</context>
<context>
    <name>NoteMessages</name>
    <message>
        <source>Access denied.  This note is password protected.  Please unlock it first before deletion.</source>
        <translation>Zugriff verweigert.  Diese Notiz ist durch ein Passwort geschützt.  Bitte entsperren Sie sie vor dem Löschen.</translation>
    </message>
    <message>
        <source>Quillbox: Edit</source>
        <translation>Quillbox: Bearbeiten</translation>
    </message>
    <message>
        <source>Access denied.  This note is password protected.  Please unlock it first before editing.</source>
        <translation>Zugriff verweigert.  Diese Notiz ist durch ein Passwort geschützt.  Bitte entsperren Sie sie vor dem Bearbeiten.</translation>
    </message>
    <message>
        <source>Quillbox: Deleting</source>
        <translation>Quillbox: Löschen</translation>
    </message>
    <message>
        <source>If you forget the password, you can still delete it manually.  Each note is stored in one file with extension *.nte.  To get the full file location of a note, open the note&apos;s properties (access log) window by right clicking on the note.  Please quit Quillbox program before this manual deletion.</source>
        <translation>Wenn Sie das Passwort vergessen haben, können Sie die Notiz trotzdem von Hand löschen.  Jede Notiz liegt in einer eigenen Datei mit der Endung *.nte.  Den vollständigen Speicherort einer Notiz zeigt ihr Eigenschaftenfenster (Zugriffsprotokoll), das ein Rechtsklick auf die Notiz öffnet.  Bitte beenden Sie Quillbox, bevor Sie die Datei von Hand löschen.</translation>
    </message>
    <message>
        <source>Click YES if you want this manual deletion info to be displayed in the future.
Click NO, only ACCESS DENIED message will be displayed in the future.</source>
        <translation>Klicken Sie auf JA, wenn dieser Hinweis zum Löschen von Hand weiterhin erscheinen soll.
Klicken Sie auf NEIN, erscheint künftig nur die Meldung ZUGRIFF VERWEIGERT.</translation>
    </message>
</context>
<context>
    <name>NotePage</name>
    <message>
        <source>subject: </source>
        <translation>Betreff: </translation>
    </message>
    <message>
        <source>note created time: </source>
        <translation>Notiz erstellt: </translation>
    </message>
    <message>
        <source>last modified time: </source>
        <translation>zuletzt geändert: </translation>
    </message>
    <message>
        <source>printed time: </source>
        <translation>gedruckt: </translation>
    </message>
</context>
<context>
    <name>NotePrinting</name>
    <message>
        <source>Quillbox: Print</source>
        <translation>Quillbox: Drucken</translation>
    </message>
    <message>
        <source>Access denied.  This note is password protected.  Please unlock it first before printing.</source>
        <translation>Zugriff verweigert.  Diese Notiz ist durch ein Passwort geschützt.  Bitte entsperren Sie sie vor dem Drucken.</translation>
    </message>
    <message>
        <source>Are you ready to print the selected note on your system&apos;s current default printer?</source>
        <translation>Soll die gewählte Notiz jetzt auf dem Standarddrucker Ihres Systems gedruckt werden?</translation>
    </message>
    <message>
        <source>Quillbox: Error: fail to print</source>
        <translation>Quillbox: Fehler: Drucken fehlgeschlagen</translation>
    </message>
    <message>
        <source>Quillbox has finished sending the note to your system&apos;s current default printer.</source>
        <translation>Quillbox hat die Notiz an den Standarddrucker Ihres Systems gesendet.</translation>
    </message>
</context>
<context>
    <name>NoteRecord</name>
    <message>
        <source>-- no subject --</source>
        <translation>-- kein Betreff --</translation>
    </message>
</context>
<context>
    <name>NoteStore</name>
    <message>
        <source>This is not a note file; it was left unchanged.</source>
        <translation>Dies ist keine Notizdatei; sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>The note file is corrupted.</source>
        <translation>Die Notizdatei ist beschädigt.</translation>
    </message>
    <message>
        <source>The maximum number of notes has been reached.</source>
        <translation>Die Höchstzahl an Notizen ist erreicht.</translation>
    </message>
    <message>
        <source>Every note file name is taken in the data directory.</source>
        <translation>Im Datenverzeichnis ist jeder Name für Notizdateien bereits vergeben.</translation>
    </message>
    <message>
        <source>ACCESS DENIED<byte value="xd"/>
<byte value="xd"/>
This note is password protected.  If you know the password, you can click on the LOCK button on the left.</source>
        <translation>ZUGRIFF VERWEIGERT<byte value="xd"/>
<byte value="xd"/>
Diese Notiz ist durch ein Passwort geschützt.  Wenn Sie das Passwort kennen, klicken Sie links auf die Schaltfläche SPERRE.</translation>
    </message>
    <message>
        <source>W A R N I N G<byte value="xd"/>
<byte value="xd"/>
This note is corrupted or missing.  You should try to delete it.</source>
        <translation>W A R N U N G<byte value="xd"/>
<byte value="xd"/>
Diese Notiz ist beschädigt oder fehlt.  Versuchen Sie, sie zu löschen.</translation>
    </message>
    <message>
        <source>T O O   L A R G E<byte value="xd"/>
<byte value="xd"/>
This note is larger than 4 MB, too large to show or edit here.  Its file is kept as it is: locking, unlocking and deleting it keep or remove it whole.</source>
        <translation>Z U   G R O S S<byte value="xd"/>
<byte value="xd"/>
Diese Notiz ist größer als 4 MB und zu groß, um sie hier anzuzeigen oder zu bearbeiten.  Ihre Datei bleibt, wie sie ist: Sperren und Entsperren behalten sie ganz, Löschen entfernt sie ganz.</translation>
    </message>
    <message>
        <source>%1.nte: not a note (binary file)</source>
        <translation>%1.nte: keine Notiz (Binärdatei)</translation>
    </message>
    <message>
        <source>%1 (conflict copy)</source>
        <translation>%1 (Konfliktkopie)</translation>
    </message>
    <message>
        <source>Another program changed this note, and every note file name is taken for a copy of your text.</source>
        <translation>Ein anderes Programm hat diese Notiz geändert, und für eine Kopie Ihres Textes ist kein Notizdateiname mehr frei.</translation>
    </message>
</context>
<context>
    <name>NoteWorkflow</name>
    <message>
        <source>Quillbox: Edit</source>
        <translation>Quillbox: Bearbeiten</translation>
    </message>
    <message>
        <source>Quillbox: Deleting</source>
        <translation>Quillbox: Löschen</translation>
    </message>
    <message>
        <source>RETRIEVING DATA<byte value="xd"/>
<byte value="xd"/>
Please wait . . .</source>
        <translation>DATEN WERDEN GELESEN<byte value="xd"/>
<byte value="xd"/>
Bitte warten . . .</translation>
    </message>
    <message>
        <source>This note is too large to edit here.</source>
        <translation>Diese Notiz ist zu groß, um sie hier zu bearbeiten.</translation>
    </message>
    <message>
        <source>This note has a line too long to edit here.</source>
        <translation>Diese Notiz hat eine Zeile, die zu lang ist, um sie hier zu bearbeiten.</translation>
    </message>
    <message>
        <source>This new note has not been saved.
Are you sure you want to disregard this note?</source>
        <translation>Diese neue Notiz wurde nicht gespeichert.
Möchten Sie sie wirklich verwerfen?</translation>
    </message>
    <message>
        <source>Changes you made to this note have not been saved.
Do you still want to disregard the changes?</source>
        <translation>Ihre Änderungen an dieser Notiz wurden nicht gespeichert.
Möchten Sie die Änderungen trotzdem verwerfen?</translation>
    </message>
    <message>
        <source>The settings file could not be saved:
%1</source>
        <translation>Die Einstellungsdatei konnte nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>The note could not be saved:
%1</source>
        <translation>Die Notiz konnte nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>The note could not be deleted:
%1</source>
        <translation>Die Notiz konnte nicht gelöscht werden:
%1</translation>
    </message>
    <message>
        <source>Another program changed this note since it was shown; it shows the new version now.
Do you still want to delete it?</source>
        <translation>Ein anderes Programm hat diese Notiz geändert, seit sie angezeigt wurde; jetzt wird die neue Fassung angezeigt.
Möchten Sie sie trotzdem löschen?</translation>
    </message>
</context>
<context>
    <name>OptionControls</name>
    <message>
        <source>Animation Effect</source>
        <translation>Animationen</translation>
    </message>
    <message>
        <source>Hide-Notes Animation</source>
        <translation>Ausblend-Animation</translation>
    </message>
    <message>
        <source>Hide Notes when Started</source>
        <translation>Beim Start ausblenden</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Ins Tray minimieren</translation>
    </message>
    <message>
        <source>Minimized when Started</source>
        <translation>Minimiert starten</translation>
    </message>
    <message>
        <source>Sound Effect</source>
        <translation>Klangeffekte</translation>
    </message>
    <message>
        <source>Full Screen Mode</source>
        <translation>Vollbildmodus</translation>
    </message>
    <message>
        <source>Drag on Background</source>
        <translation>Am Hintergrund ziehen</translation>
    </message>
    <message>
        <source>Recall Last Location</source>
        <translation>Letzte Position merken</translation>
    </message>
    <message>
        <source>Note &amp;List</source>
        <translation>Notiz&amp;liste</translation>
    </message>
    <message>
        <source>Note Co&amp;ntent</source>
        <translation>Notizi&amp;nhalt</translation>
    </message>
    <message>
        <source>&amp;Printing</source>
        <translation>Dr&amp;uck</translation>
    </message>
    <message>
        <source>C&amp;hange Sounds</source>
        <translation>Klänge wä&amp;hlen</translation>
    </message>
    <message>
        <source>&amp;reset all...</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>OptionsPanel</name>
    <message>
        <source>Quillbox: Options</source>
        <translation>Quillbox: Optionen</translation>
    </message>
    <message>
        <source>Change to Full Screen Mode will not take effect until you restart Quillbox program.

Do you want this message to be displayed in the future?</source>
        <translation>Die Änderung des Vollbildmodus wirkt erst nach einem Neustart von Quillbox.

Soll dieser Hinweis weiterhin erscheinen?</translation>
    </message>
    <message>
        <source>The settings file could not be saved:
%1</source>
        <translation>Die Einstellungsdatei konnte nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>This desktop has no notification area (system tray) to put the Quillbox icon in. Quillbox will minimize to the taskbar instead.</source>
        <translation>Dieser Desktop hat keinen Infobereich (System-Tray) für das Quillbox-Symbol. Quillbox wird stattdessen in die Taskleiste minimiert.</translation>
    </message>
</context>
<context>
    <name>OutsideChanges</name>
    <message>
        <source>arrived: %1</source>
        <translation>hinzugekommen: %1</translation>
    </message>
    <message>
        <source>changed: %1</source>
        <translation>geändert: %1</translation>
    </message>
    <message>
        <source>removed: %1</source>
        <translation>entfernt: %1</translation>
    </message>
    <message>
        <source>Notes changed by another program (%1).</source>
        <translation>Notizen von einem anderen Programm geändert (%1).</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Notes found in the notes folder joined the list: %1.</source>
        <translation>Im Notizordner gefundene Notizen wurden in die Liste aufgenommen: %1.</translation>
    </message>
    <message>
        <source>Another program removed this note meanwhile; your text is saved as &quot;%1&quot;.</source>
        <translation>Ein anderes Programm hat diese Notiz inzwischen entfernt; Ihr Text ist als „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>Another program changed this note meanwhile; your text is saved as &quot;%1&quot;, beside the other version.</source>
        <translation>Ein anderes Programm hat diese Notiz inzwischen geändert; Ihr Text ist als „%1“ neben der anderen Fassung gespeichert.</translation>
    </message>
</context>
<context>
    <name>PictureAnimations</name>
    <message>
        <source>Quillbox by Ivo Marsh</source>
        <translation>Quillbox von Ivo Marsh</translation>
    </message>
</context>
<context>
    <name>Plugins</name>
    <message>
        <source>%1 was not found in %2.</source>
        <translation>%1 wurde in %2 nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 does not hold %2.</source>
        <translation>%1 enthält %2 nicht.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Quillbox note</source>
        <translation>Quillbox-Notiz</translation>
    </message>
    <message>
        <source>The default printer %1 cannot be used.</source>
        <translation>Der Standarddrucker %1 kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The default printer %1 cannot start a document.</source>
        <translation>Der Standarddrucker %1 kann kein Dokument beginnen.</translation>
    </message>
    <message>
        <source>The printer %1 cannot start a new page.</source>
        <translation>Der Drucker %1 kann keine neue Seite beginnen.</translation>
    </message>
    <message>
        <source>The printer %1 stopped the document.</source>
        <translation>Der Drucker %1 hat das Dokument abgebrochen.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the document.</source>
        <translation>Der Drucker %1 hat das Dokument nicht angenommen.</translation>
    </message>
    <message>
        <source>The print system refused the document for %1: %2</source>
        <translation>Das Drucksystem hat das Dokument für %1 abgelehnt: %2</translation>
    </message>
    <message>
        <source>The default printer %1 is stopped%2.</source>
        <translation>Der Standarddrucker %1 ist angehalten%2.</translation>
    </message>
    <message>
        <source>The default printer %1 does not accept jobs%2.</source>
        <translation>Der Standarddrucker %1 nimmt keine Aufträge an%2.</translation>
    </message>
    <message>
        <source>There is no default printer: set one up in the desktop&apos;s printer settings.</source>
        <translation>Es gibt keinen Standarddrucker: Richten Sie einen in den Druckereinstellungen des Systems ein.</translation>
    </message>
    <message>
        <source>Printing support could not be loaded: %1</source>
        <translation>Die Druckunterstützung konnte nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Quillbox program is already running.

If you want to run another copy of Quillbox, you can start it on a separate directory with quillbox --dir DIRECTORY.</source>
        <translation>Quillbox läuft bereits.

Um Quillbox ein weiteres Mal zu starten, geben Sie ihm ein eigenes Verzeichnis: quillbox --dir VERZEICHNIS.</translation>
    </message>
    <message>
        <source>Quillbox cannot use the data directory %1</source>
        <translation>Quillbox kann das Datenverzeichnis nicht verwenden: %1</translation>
    </message>
    <message>
        <source>The settings file %1quillbox.ini cannot be read:
%2

Quillbox stops so that the list of your notes it holds is not lost.</source>
        <translation>Die Einstellungsdatei %1quillbox.ini kann nicht gelesen werden:
%2

Quillbox wird beendet, damit die darin gespeicherte Liste Ihrer Notizen nicht verloren geht.</translation>
    </message>
    <message>
        <source>The settings file %1quillbox.ini cannot be created:
%2

Notes and options cannot be saved in this directory.</source>
        <translation>Die Einstellungsdatei %1quillbox.ini kann nicht angelegt werden:
%2

Notizen und Optionen können in diesem Verzeichnis nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>Properties</name>
    <message>
        <source>Properties of the current selected note.
 (current number of notes: %1 / %2)</source>
        <translation>Eigenschaften der gewählten Notiz.
 (aktuelle Anzahl der Notizen: %1 / %2)</translation>
    </message>
    <message>
        <source>This note is password protected.</source>
        <translation>Diese Notiz ist durch ein Passwort geschützt.</translation>
    </message>
    <message>
        <source>This note is NOT password protected.</source>
        <translation>Diese Notiz ist NICHT durch ein Passwort geschützt.</translation>
    </message>
</context>
<context>
    <name>ProtectionDecision</name>
    <message>
        <source>Quillbox: Lock</source>
        <translation>Quillbox: Sperre</translation>
    </message>
    <message>
        <source>Passwords you entered do not match.  Please try again.</source>
        <translation>Die eingegebenen Passwörter stimmen nicht überein.  Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Invalid password.  Please try again.</source>
        <translation>Ungültiges Passwort.  Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Incorrect password.  Please try again.</source>
        <translation>Falsches Passwort.  Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>New passwords you entered do not match.  Please try again.</source>
        <translation>Die neuen Passwörter stimmen nicht überein.  Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Incorrect old password.  Please try again.</source>
        <translation>Falsches altes Passwort.  Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Are you sure you want to disable the password protection
of current selected note?</source>
        <translation>Möchten Sie den Passwortschutz der gewählten Notiz
wirklich aufheben?</translation>
    </message>
</context>
<context>
    <name>ProtectionDialog</name>
    <message>
        <source>Quillbox: Lock</source>
        <translation>Quillbox: Sperre</translation>
    </message>
    <message>
        <source>The note could not be saved, so its protection is unchanged:
%1</source>
        <translation>Die Notiz konnte nicht gespeichert werden; ihr Schutz bleibt unverändert:
%1</translation>
    </message>
    <message>
        <source>The settings file could not be saved:
%1</source>
        <translation>Die Einstellungsdatei konnte nicht gespeichert werden:
%1</translation>
    </message>
</context>
<context>
    <name>ProtectionForm</name>
    <message>
        <source>password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>retype to confirm:</source>
        <translation>zur Bestätigung wiederholen:</translation>
    </message>
    <message>
        <source>Quillbox - Lock</source>
        <translation>Quillbox - Sperre</translation>
    </message>
    <message>
        <source>&amp;Auto pop-up this window when a locked note is selected</source>
        <translation>Bei gesperrter Notiz &amp;automatisch öffnen</translation>
    </message>
    <message>
        <source>Type a word or phrase and then click on OK.
Quillbox will search all notes&apos; subject lines for the text.</source>
        <translation>Geben Sie ein Wort oder einen Ausdruck ein und klicken Sie auf OK.
Quillbox sucht den Text in den Betreffzeilen aller Notizen.</translation>
    </message>
    <message>
        <source>&amp;Search from the first note</source>
        <translation>Ab der er&amp;sten Notiz suchen</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>To protect the current selected note, enter your password below.
Your password is case sensitive, and it cannot have more than 6 characters.
Warning: The lock/unlock processing time of a note is proportional to the size of content in that note.</source>
        <translation>Um die gewählte Notiz zu schützen, geben Sie unten Ihr Passwort ein.
Das Passwort unterscheidet Groß- und Kleinschreibung und hat höchstens 6 Zeichen.
Hinweis: Sperren und Entsperren dauern umso länger, je größer die Notiz ist.</translation>
    </message>
    <message>
        <source>The current selected note is protected.
To unlock it, type the correct password in the box below.  Please note, your password is case sensitive.</source>
        <translation>Die gewählte Notiz ist geschützt.
Um sie zu entsperren, geben Sie unten das richtige Passwort ein.  Das Passwort unterscheidet Groß- und Kleinschreibung.</translation>
    </message>
    <message>
        <source>&amp;Unlock permanently</source>
        <translation>Dauerhaft &amp;entsperren</translation>
    </message>
    <message>
        <source>To change your password, please enter your old password first, then your new password.  Your new password should not exceed 6 characters. If you want to disable current password protection, please leave the new password as blank.</source>
        <translation>Um Ihr Passwort zu ändern, geben Sie zuerst das alte und dann das neue Passwort ein.  Das neue Passwort hat höchstens 6 Zeichen. Um den Passwortschutz aufzuheben, lassen Sie das neue Passwort leer.</translation>
    </message>
    <message>
        <source>old password:</source>
        <translation>altes Passwort:</translation>
    </message>
    <message>
        <source>new password:</source>
        <translation>neues Passwort:</translation>
    </message>
    <message>
        <source>Quillbox - Search</source>
        <translation>Quillbox - Suche</translation>
    </message>
    <message>
        <source>Quillbox - Unlock</source>
        <translation>Quillbox - Entsperren</translation>
    </message>
    <message>
        <source>Quillbox - Change Password</source>
        <translation>Quillbox - Passwort ändern</translation>
    </message>
</context>
<context>
    <name>QuickHelp</name>
    <message>
        <source>add a note: </source>
        <translation>Notiz hinzufügen: </translation>
    </message>
    <message>
        <source>ALT+A</source>
        <translation>ALT+A</translation>
    </message>
    <message>
        <source>edit a note: </source>
        <translation>Notiz bearbeiten: </translation>
    </message>
    <message>
        <source>ALT+E</source>
        <translation>ALT+E</translation>
    </message>
    <message>
        <source>delete a note: </source>
        <translation>Notiz löschen: </translation>
    </message>
    <message>
        <source>ALT+D or DEL</source>
        <translation>ALT+D oder ENTF</translation>
    </message>
    <message>
        <source>select a note: </source>
        <translation>Notiz wählen: </translation>
    </message>
    <message>
        <source>ALT+I then ARROW keys</source>
        <translation>ALT+I, dann PFEILTASTEN</translation>
    </message>
    <message>
        <source>(un)lock a note: </source>
        <translation>Notiz (ent)sperren: </translation>
    </message>
    <message>
        <source>ALT+L</source>
        <translation>ALT+L</translation>
    </message>
    <message>
        <source>print a note: </source>
        <translation>Notiz drucken: </translation>
    </message>
    <message>
        <source>ALT+P</source>
        <translation>ALT+P</translation>
    </message>
    <message>
        <source>search a note: </source>
        <translation>Notiz suchen: </translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>sort notes: </source>
        <translation>Notizen sortieren: </translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>move a note: </source>
        <translation>Notiz verschieben: </translation>
    </message>
    <message>
        <source>ALT+Arrow keys or F2</source>
        <translation>ALT+Pfeiltasten oder F2</translation>
    </message>
    <message>
        <source>properties: </source>
        <translation>Eigenschaften: </translation>
    </message>
    <message>
        <source>ALT+Enter key or F4</source>
        <translation>ALT+Eingabetaste oder F4</translation>
    </message>
    <message>
        <source>hide/view notes: </source>
        <translation>Notizen aus-/einblenden: </translation>
    </message>
    <message>
        <source>ALT+N or F5</source>
        <translation>ALT+N oder F5</translation>
    </message>
    <message>
        <source>option button: </source>
        <translation>Schaltfläche Optionen: </translation>
    </message>
    <message>
        <source>ALT+O</source>
        <translation>ALT+O</translation>
    </message>
    <message>
        <source>help button: </source>
        <translation>Schaltfläche Hilfe: </translation>
    </message>
    <message>
        <source>ALT+H</source>
        <translation>ALT+H</translation>
    </message>
    <message>
        <source>help file: </source>
        <translation>Handbuch: </translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>about button: </source>
        <translation>Schaltfläche Über: </translation>
    </message>
    <message>
        <source>ALT+B</source>
        <translation>ALT+B</translation>
    </message>
    <message>
        <source>date button: </source>
        <translation>Schaltfläche Datum: </translation>
    </message>
    <message>
        <source>ALT+S</source>
        <translation>ALT+S</translation>
    </message>
    <message>
        <source>minimize button: </source>
        <translation>Schaltfläche Minimieren: </translation>
    </message>
    <message>
        <source>ALT+M</source>
        <translation>ALT+M</translation>
    </message>
    <message>
        <source>end button: </source>
        <translation>Schaltfläche Ende: </translation>
    </message>
    <message>
        <source>ALT+F4 or ALT+X or ALT+G</source>
        <translation>ALT+F4 oder ALT+X oder ALT+G</translation>
    </message>
    <message>
        <source>ok button: </source>
        <translation>Schaltfläche OK: </translation>
    </message>
    <message>
        <source>ALT+K or F9 or RETURN (sometimes)</source>
        <translation>ALT+K oder F9 oder EINGABE (manchmal)</translation>
    </message>
    <message>
        <source>cancel button: </source>
        <translation>Schaltfläche Abbrechen: </translation>
    </message>
    <message>
        <source>ALT+C or F12 or ESC</source>
        <translation>ALT+C oder F12 oder ESC</translation>
    </message>
    <message>
        <source>QUILLBOX for Linux</source>
        <translation>QUILLBOX für Linux</translation>
    </message>
    <message>
        <source>* This is the Quick Help.  Press the F1 key on your keyboard for the complete Quillbox help file.</source>
        <translation>* Dies ist die Kurzhilfe.  Mit der Taste F1 öffnen Sie das vollständige Quillbox-Handbuch.</translation>
    </message>
    <message>
        <source>The program will create an initialization file (quillbox.ini) in the same directory that the program is stored.  Please do not delete and/or modify any file directly by yourself.  Doing so might cause unexpected loss of data in your notes.</source>
        <translation>Das Programm legt eine Einstellungsdatei (quillbox.ini) im selben Verzeichnis an, in dem es gespeichert ist.  Bitte löschen oder ändern Sie keine seiner Dateien von Hand.  Das könnte unerwartet Daten in Ihren Notizen zerstören.</translation>
    </message>
    <message>
        <source>To enable sound effect, assign sound files, and various Quillbox options, click the orange OPTIONS button to customize them.</source>
        <translation>Klangeffekte, Klangdateien und die übrigen Einstellungen von Quillbox passen Sie über die orange Schaltfläche OPTIONEN an.</translation>
    </message>
    <message>
        <source>To password-protect a note, select a note that you want to lock first, then click the purple LOCK button.  To view, edit, delete, or print a password-protected note, you have to unlock the note first by clicking the LOCK button.  To disable the password-protection of a note permanently, select the &quot;unlock permanently&quot; option while you are unlocking the note.</source>
        <translation>Um eine Notiz mit einem Passwort zu schützen, wählen Sie sie aus und klicken dann auf die violette Schaltfläche SPERRE.  Um eine geschützte Notiz anzusehen, zu bearbeiten, zu löschen oder zu drucken, entsperren Sie sie zuerst mit der Schaltfläche SPERRE.  Um den Passwortschutz einer Notiz ganz aufzuheben, wählen Sie beim Entsperren „Dauerhaft entsperren“.</translation>
    </message>
    <message>
        <source>To view a note&apos;s properties (creation and modification dates), after selecting a note, click on the &quot;Note Content&quot; words that are right above the LOCK button.</source>
        <translation>Die Eigenschaften einer Notiz (Erstell- und Änderungsdatum) sehen Sie, wenn Sie die Notiz wählen und auf die Worte „Notiz Inhalt“ direkt über der Schaltfläche SPERRE klicken.</translation>
    </message>
    <message>
        <source>To search, sort, or change order of notes, right-click on the note list to bring up the pop-up menu.</source>
        <translation>Zum Suchen, Sortieren oder Umordnen der Notizen öffnen Sie mit einem Rechtsklick auf die Notizliste das Kontextmenü.</translation>
    </message>
    <message>
        <source>In hide-note mode, you can press the F6 key to change the animation or the F7 key to cycle through all animations.</source>
        <translation>Bei ausgeblendeten Notizen wechselt die Taste F6 die Animation, und die Taste F7 zeigt alle Animationen nacheinander.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts are implemented.</source>
        <translation>Tastenkürzel:</translation>
    </message>
    <message>
        <source>To uninstall this program or other help, press the F1 key to bring up the complete Quillbox help file.</source>
        <translation>Wie Sie das Programm deinstallieren und weitere Hilfe finden Sie im vollständigen Quillbox-Handbuch, das die Taste F1 öffnet.</translation>
    </message>
    <message>
        <source>version 1.00.0721</source>
        <translation>Version 1.00.0721</translation>
    </message>
    <message>
        <source>find in every note: </source>
        <translation>in allen Notizen suchen: </translation>
    </message>
    <message>
        <source>CTRL+F</source>
        <translation>STRG+F</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine normale Datei</translation>
    </message>
</context>
<context>
    <name>Shutdown</name>
    <message>
        <source>Change to the options has not been saved.  Do you still want to close Quillbox program?</source>
        <translation>Die Änderungen an den Optionen wurden nicht gespeichert.  Möchten Sie Quillbox trotzdem beenden?</translation>
    </message>
    <message>
        <source>You are still in an accessing mode of a note.  Change of this note has not been saved.
Do you still want to close Quillbox program?</source>
        <translation>Sie bearbeiten gerade eine Notiz.  Die Änderungen an dieser Notiz wurden nicht gespeichert.
Möchten Sie Quillbox trotzdem beenden?</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>the lock file cannot be made</source>
        <translation>die Sperrdatei kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>SkinCaptions</name>
    <message>
        <source>ABOUT</source>
        <translation>ÜBER</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>NEU</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>NOTIZ</translation>
    </message>
    <message>
        <source>CONTENT</source>
        <translation>INHALT</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>ÄNDERN</translation>
    </message>
    <message>
        <source>END</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HILFE</translation>
    </message>
    <message>
        <source>HIDE NOTES</source>
        <translation>AUSBLENDEN</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>SPERRE</translation>
    </message>
    <message>
        <source>MINIMIZE</source>
        <translation>MINIMIEREN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>DRUCKEN</translation>
    </message>
    <message>
        <source>SUBJECT</source>
        <translation>BETREFF</translation>
    </message>
    <message>
        <source>VIEW NOTES</source>
        <translation>EINBLENDEN</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>SUCHE</translation>
    </message>
    <message>
        <source>SOUND</source>
        <translation>KLANG</translation>
    </message>
    <message>
        <source>SOUND DIR</source>
        <translation>KLANGORDNER</translation>
    </message>
    <message>
        <source>FONT</source>
        <translation>FONT</translation>
    </message>
    <message>
        <source>PROPERTIES</source>
        <translation>EIGENSCHAFTEN</translation>
    </message>
    <message>
        <source>READY TO DELETE...</source>
        <translation>BEREIT ZUM LÖSCHEN...</translation>
    </message>
    <message>
        <source>SORRY YOU CANNOT ADD MORE NOTES</source>
        <translation>LEIDER KEINE WEITEREN NOTIZEN MÖGLICH</translation>
    </message>
    <message>
        <source>THE MAXIMUM NUMBER OF NOTES HAS REACHED</source>
        <translation>DIE HÖCHSTZAHL AN NOTIZEN IST ERREICHT</translation>
    </message>
    <message>
        <source>PLEASE SELECT A NOTE</source>
        <translation>BITTE EINE NOTIZ WÄHLEN</translation>
    </message>
</context>
<context>
    <name>SndForm</name>
    <message>
        <source>Event:</source>
        <translation>Ereignis:</translation>
    </message>
    <message>
        <source>Sound File:</source>
        <translation>Klangdatei:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Halt</translation>
    </message>
    <message>
        <source>&amp;Browse ...</source>
        <translation>&amp;Wählen ...</translation>
    </message>
    <message>
        <source>&amp;Auto assign ...</source>
        <translation>&amp;Zuweisen ...</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Klangdatei</translation>
    </message>
</context>
<context>
    <name>SndForm2</name>
    <message>
        <source>Sounds (%1)</source>
        <translation>Klänge (%1)</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Halt</translation>
    </message>
    <message>
        <source>Sound File:</source>
        <translation>Klangdatei:</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Klangdateien</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Dateitypen</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Orte</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Klangdatei</translation>
    </message>
</context>
<context>
    <name>SortOrders</name>
    <message>
        <source>by S&amp;ubject - Ascending</source>
        <translation>nach &amp;Betreff - aufsteigend</translation>
    </message>
    <message>
        <source>by Su&amp;bject - Descending</source>
        <translation>nach Betre&amp;ff - absteigend</translation>
    </message>
    <message>
        <source>by &amp;Creation Date - Ascending</source>
        <translation>nach &amp;Erstelldatum - aufsteigend</translation>
    </message>
    <message>
        <source>by Cre&amp;ation Date - Descending</source>
        <translation>nach Erstell&amp;datum - absteigend</translation>
    </message>
    <message>
        <source>by &amp;Last Modification Date - Ascending</source>
        <translation>nach &amp;letzter Änderung - aufsteigend</translation>
    </message>
    <message>
        <source>by Las&amp;t Modification Date - Descending</source>
        <translation>nach le&amp;tzter Änderung - absteigend</translation>
    </message>
</context>
<context>
    <name>SoundDialog</name>
    <message>
        <source>Quillbox: Sound</source>
        <translation>Quillbox: Klänge</translation>
    </message>
    <message>
        <source>Quillbox can automatically assign some sound files that are currently used for your desktop sound theme.  This can save you time from assigning all Quillbox sound events by yourself. However, this will have no effect if your desktop sound theme has no sound files for these events.</source>
        <translation>Quillbox kann einige Klangdateien Ihres Desktop-Klangthemas automatisch zuweisen.  Das erspart Ihnen, alle Quillbox-Ereignisse selbst mit Klängen zu belegen. Es bewirkt allerdings nichts, wenn Ihr Klangthema für diese Ereignisse keine Klangdateien hat.</translation>
    </message>
    <message>
        <source>

Do you want Quillbox to do this?</source>
        <translation>

Soll Quillbox das tun?</translation>
    </message>
    <message>
        <source>Auto assign is now complete.</source>
        <translation>Die automatische Zuweisung ist abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>SoundEvents</name>
    <message>
        <source>Hide Note</source>
        <translation>Notizen ausblenden</translation>
    </message>
    <message>
        <source>View Note</source>
        <translation>Notizen einblenden</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Edit Note</source>
        <translation>Notiz bearbeiten</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>Notiz löschen</translation>
    </message>
    <message>
        <source>Lock Note</source>
        <translation>Notiz sperren</translation>
    </message>
    <message>
        <source>Print Note</source>
        <translation>Notiz drucken</translation>
    </message>
    <message>
        <source>Tray Icon</source>
        <translation>Symbol im Infobereich</translation>
    </message>
    <message>
        <source>Ok Button</source>
        <translation>Schaltfläche OK</translation>
    </message>
    <message>
        <source>Cancel Button</source>
        <translation>Schaltfläche Abbrechen</translation>
    </message>
    <message>
        <source>Start Quillbox</source>
        <translation>Quillbox starten</translation>
    </message>
    <message>
        <source>Exit Quillbox</source>
        <translation>Quillbox beenden</translation>
    </message>
</context>
<context>
    <name>StampText</name>
    <message>
        <source>(unknown)</source>
        <translation>(unbekannt)</translation>
    </message>
</context>
<context>
    <name>StartForm</name>
    <message>
        <source>Quillbox starting</source>
        <translation>Quillbox startet</translation>
    </message>
    <message>
        <source>Version 1.00.0721
A private note keeper for Linux</source>
        <translation>Version 1.00.0721
Private Notizen für Linux</translation>
    </message>
    <message>
        <source>initiating startup sequence </source>
        <translation>Startsequenz läuft </translation>
    </message>
</context>
<context>
    <name>StartupReport</name>
    <message>
        <source>
  ... and %1 more</source>
        <translation>
  ... und %1 weitere</translation>
    </message>
    <message>
        <source>Some notes could not be loaded:</source>
        <translation>Einige Notizen konnten nicht geladen werden:</translation>
    </message>
</context>
<context>
    <name>SubjectSearch</name>
    <message>
        <source>Quillbox: Search</source>
        <translation>Quillbox: Suche</translation>
    </message>
    <message>
        <source>The word you entered is empty.  Please enter again.</source>
        <translation>Der Suchbegriff ist leer.  Bitte geben Sie ihn erneut ein.</translation>
    </message>
    <message>
        <source>Quillbox has finished searching all notes&apos; subject lines.
No match is found.</source>
        <translation>Quillbox hat die Betreffzeilen aller Notizen durchsucht.
Es wurde kein Treffer gefunden.</translation>
    </message>
</context>
</TS>
