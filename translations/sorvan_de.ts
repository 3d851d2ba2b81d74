<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ClassCsv</name>
    <message>
        <source>the text is not UTF-8</source>
        <translation>der Text ist kein UTF-8</translation>
    </message>
    <message>
        <source>a quotation mark is not closed</source>
        <translation>ein Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>the line has no seat number</source>
        <translation>die Zeile hat keine Platznummer</translation>
    </message>
    <message>
        <source>seat %1 is not between 1 and 24</source>
        <translation>Platz %1 liegt nicht zwischen 1 und 24</translation>
    </message>
    <message>
        <source>the class has only 24 seats</source>
        <translation>die Klasse hat nur 24 Plätze</translation>
    </message>
    <message>
        <source>seat %1 was given already on line %2</source>
        <translation>Platz %1 wurde schon in Zeile %2 vergeben</translation>
    </message>
</context>
<context>
    <name>ClassStore</name>
    <message>
        <source>A class needs a name.</source>
        <translation>Eine Klasse braucht einen Namen.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: sorvan [-d]
The teacher&apos;s console of a language laboratory. It finds the laboratory&apos;s control unit on a
serial port by itself and shows the unit&apos;s keys and lamps.

  -d, /d     debug option: the traffic in the status bar; Connect opens the port dialog
  --help     show this text and exit
  --version  show the version and exit

The port in use is remembered in sorvan.ini beside the program when that file exists or its
folder may be written; otherwise in $XDG_CONFIG_HOME/sorvan/sorvan.ini (~/.config), which
starts from an administrator&apos;s $XDG_CONFIG_DIRS/sorvan/sorvan.ini (/etc/xdg) when present.
</source>
        <translation>Aufruf: sorvan [-d]
Das Lehrerpult eines Sprachlabors. Es findet das Steuergerät des Labors selbst an einem
seriellen Port und zeigt dessen Tasten und Lampen.

  -d, /d     Debug-Option: der Datenverkehr in der Statusleiste; Verbinden öffnet den Port-Dialog
  --help     diesen Text zeigen und beenden
  --version  die Version zeigen und beenden

Der benutzte Port wird in sorvan.ini neben dem Programm gespeichert, wenn diese Datei existiert oder
ihr Ordner beschreibbar ist; sonst in $XDG_CONFIG_HOME/sorvan/sorvan.ini (~/.config), die mit der
Vorgabe eines Administrators in $XDG_CONFIG_DIRS/sorvan/sorvan.ini (/etc/xdg) beginnt, wenn es sie gibt.
</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the value cannot stand on one line of the file</source>
        <translation>der Wert passt nicht in eine Zeile der Datei</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Systemsprache</translation>
    </message>
</context>
<context>
    <name>LinkController</name>
    <message>
        <source> -&gt; error</source>
        <translation> -&gt; Fehler</translation>
    </message>
    <message>
        <source> -&gt; closed error</source>
        <translation> -&gt; Fehler beim Schließen</translation>
    </message>
    <message>
        <source> -&gt; opening</source>
        <translation> -&gt; wird geöffnet</translation>
    </message>
    <message>
        <source> -&gt; open error</source>
        <translation> -&gt; Fehler beim Öffnen</translation>
    </message>
    <message>
        <source> -&gt; connected and tested</source>
        <translation> -&gt; verbunden und geprüft</translation>
    </message>
    <message>
        <source> -&gt; failed</source>
        <translation> -&gt; fehlgeschlagen</translation>
    </message>
    <message>
        <source>Error:No active ports!!!</source>
        <translation>Fehler: keine aktiven Ports!</translation>
    </message>
    <message>
        <source> -&gt; not supported</source>
        <translation> -&gt; nicht unterstützt</translation>
    </message>
    <message>
        <source> -&gt; testing</source>
        <translation> -&gt; wird geprüft</translation>
    </message>
    <message>
        <source> -&gt; connected</source>
        <translation> -&gt; verbunden</translation>
    </message>
</context>
<context>
    <name>LinkDownVeil</name>
    <message>
        <source>No connection to the control unit</source>
        <translation>Keine Verbindung zum Steuergerät</translation>
    </message>
</context>
<context>
    <name>MainCaption</name>
    <message>
        <source>debug option</source>
        <translation>Debug-Option</translation>
    </message>
</context>
<context>
    <name>PortRefusal</name>
    <message>
        <source>You may not use %1: ask for your account to be added to the &apos;dialout&apos; group, then log in again.</source>
        <translation>Sie dürfen %1 nicht benutzen: Bitten Sie darum, Ihr Konto in die Gruppe &apos;dialout&apos; aufzunehmen, und melden Sie sich dann neu an.</translation>
    </message>
    <message>
        <source>%1 is in use by another program or was left locked (%2): close that program; if none runs, ask for the lock file to be deleted.</source>
        <translation>%1 wird von einem anderen Programm benutzt oder blieb gesperrt (%2): Schließen Sie dieses Programm; läuft keines, bitten Sie darum, die Sperrdatei zu löschen.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close it, then connect again.</source>
        <translation>%1 wird von einem anderen Programm benutzt: Schließen Sie es und verbinden Sie dann neu.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>es ist eine Pipe, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>die Datei ist größer als %1 Bytes</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>Ini File Read Error</source>
        <translation>Die Einstellungsdatei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Write Error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>Ini File Write Error</source>
        <translation>Die Einstellungsdatei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The port in use, %1, could not be saved in %2: %3.</source>
        <translation>Der benutzte Port, %1, konnte nicht in %2 gespeichert werden: %3.</translation>
    </message>
</context>
<context>
    <name>SetupFile</name>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>der Text ist kein UTF-8</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not of the form name=value</source>
        <translation>„%1“ hat nicht die Form Name=Wert</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a function of the console</source>
        <translation>„%1“ ist keine Funktion des Pults</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a %2</source>
        <translation>„%1“ ist kein %2</translation>
    </message>
    <message>
        <source>player</source>
        <translation>Abspielgerät</translation>
    </message>
    <message>
        <source>recorder</source>
        <translation>Aufnahmegerät</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not known</source>
        <translation>„%1“ ist unbekannt</translation>
    </message>
    <message>
        <source>A set-up needs a name.</source>
        <translation>Eine Voreinstellung braucht einen Namen.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>SorvanApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>TProgram</name>
    <message>
        <source>Student %1</source>
        <translation>Schüler %1</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Set Group All</source>
        <translation>Ganze Klasse</translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>Set Group G1</source>
        <translation>Gruppe G1</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>Set Group G2</source>
        <translation>Gruppe G2</translation>
    </message>
    <message>
        <source>MEDIA REC</source>
        <translation>AUFNAHME</translation>
    </message>
    <message>
        <source>PC Recorder</source>
        <translation>PC-Aufnahme</translation>
    </message>
    <message>
        <source>Tape Recorder 2</source>
        <translation>Kassettenrecorder 2</translation>
    </message>
    <message>
        <source>Tape Recorder 1</source>
        <translation>Kassettenrecorder 1</translation>
    </message>
    <message>
        <source>ON/OFF Selected Recorder</source>
        <translation>Gewähltes Aufnahmegerät ein/aus</translation>
    </message>
    <message>
        <source>MEDIA PLAY</source>
        <translation>WIEDERGABE</translation>
    </message>
    <message>
        <source>PC Player</source>
        <translation>PC-Wiedergabe</translation>
    </message>
    <message>
        <source>CD Player</source>
        <translation>CD-Spieler</translation>
    </message>
    <message>
        <source>TV/Video Player</source>
        <translation>Fernseher/Video</translation>
    </message>
    <message>
        <source>Tape Player 2</source>
        <translation>Kassettenspieler 2</translation>
    </message>
    <message>
        <source>Tape Player 1</source>
        <translation>Kassettenspieler 1</translation>
    </message>
    <message>
        <source>ON/OFF Selected Player</source>
        <translation>Gewähltes Abspielgerät ein/aus</translation>
    </message>
    <message>
        <source>Make Pair</source>
        <translation>Paare bilden</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Paar</translation>
    </message>
    <message>
        <source>Set Pair</source>
        <translation>Partnerarbeit ein/aus</translation>
    </message>
    <message>
        <source>Speak to Students</source>
        <translation>Zu den Schülern sprechen</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Lehrer</translation>
    </message>
    <message>
        <source>Beep OFF</source>
        <translation>Signalton aus</translation>
    </message>
    <message>
        <source>Play Media only Teatcher</source>
        <translation>Medien nur für den Lehrer</translation>
    </message>
    <message>
        <source>Beep ON</source>
        <translation>Signalton an</translation>
    </message>
    <message>
        <source>Mic ON/OFF Teacher</source>
        <translation>Lehrermikrofon ein/aus</translation>
    </message>
    <message>
        <source>Play Media only Teacher</source>
        <translation>Medien nur für den Lehrer</translation>
    </message>
    <message>
        <source>Beep Key for Teacher</source>
        <translation>Signaltaste des Lehrers</translation>
    </message>
    <message>
        <source>Conect Monitor</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>spielen</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menü</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>Ü&amp;ber..</translation>
    </message>
</context>
<context>
    <name>sorvan::TAbout</name>
    <message>
        <source>About..</source>
        <translation>Über..</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>sorvan::TError</name>
    <message>
        <source>Error COM</source>
        <translation>COM-Fehler</translation>
    </message>
    <message>
        <source>Error COM Port</source>
        <translation>COM-Port-Fehler</translation>
    </message>
    <message>
        <source>COM not open</source>
        <translation>COM nicht offen</translation>
    </message>
    <message>
        <source>Select Port</source>
        <translation>Port wählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>sorvan::T_ComSettings</name>
    <message>
        <source>Set Ports</source>
        <translation>Ports einstellen</translation>
    </message>
    <message>
        <source> Auto Search </source>
        <translation> Automatisch suchen </translation>
    </message>
    <message>
        <source>Search Port</source>
        <translation>Port suchen</translation>
    </message>
    <message>
        <source> Choose Manual </source>
        <translation> Von Hand wählen </translation>
    </message>
    <message>
        <source>All available serial ports with additional description</source>
        <translation>Alle seriellen Ports, mit Beschreibung</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>Gewählten öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
