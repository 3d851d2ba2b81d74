<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ClassCsv</name>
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
    <message>
        <source>it does not exist</source>
        <translation>sie existiert nicht</translation>
    </message>
    <message>
        <source>it is not a class list</source>
        <translation>sie ist keine Klassenliste</translation>
    </message>
    <message>
        <source>it is shared by the school (in %1) and only IT can change it</source>
        <translation>sie wird von der Schule geteilt (in %1), und nur die IT kann sie ändern</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: sorvan [-d] [--port PORT]
The teacher&apos;s console of a language laboratory. It finds the laboratory&apos;s control unit on a
serial port by itself and shows the unit&apos;s keys and lamps.

  -d, /d         debug option: the traffic in the status bar; Connect opens the port dialog
  --port PORT    try this port first in this run (a device such as ttyUSB0, or a path);
                 it is remembered when the unit answers there
  -h, --help     show this text and exit
  -v, --version  show the version and exit

The port in use is remembered in sorvan.ini beside the program when that file exists or its
folder may be written; otherwise in $XDG_CONFIG_HOME/sorvan/sorvan.ini (~/.config), which
starts from an administrator&apos;s $XDG_CONFIG_DIRS/sorvan/sorvan.ini (/etc/xdg) when present.
</source>
        <translation>Aufruf: sorvan [-d] [--port PORT]
Das Lehrerpult eines Sprachlabors. Es findet das Steuergerät des Labors selbst an einem
seriellen Port und zeigt dessen Tasten und Lampen.

  -d, /d         Debug-Option: der Datenverkehr in der Statusleiste; Verbinden öffnet den Port-Dialog
  --port PORT    diesen Port in diesem Lauf zuerst versuchen (ein Gerät wie ttyUSB0 oder ein Pfad);
                 er wird gespeichert, wenn das Gerät dort antwortet
  -h, --help     diesen Text zeigen und beenden
  -v, --version  die Version zeigen und beenden

Der benutzte Port wird in sorvan.ini neben dem Programm gespeichert, wenn diese Datei existiert oder
ihr Ordner beschreibbar ist; sonst in $XDG_CONFIG_HOME/sorvan/sorvan.ini (~/.config), die mit der
Vorgabe eines Administrators in $XDG_CONFIG_DIRS/sorvan/sorvan.ini (/etc/xdg) beginnt, wenn es sie gibt.
</translation>
    </message>
    <message>
        <source>Try &apos;sorvan --help&apos; for more information.</source>
        <translation>Mehr dazu mit &apos;sorvan --help&apos;.</translation>
    </message>
    <message>
        <source>The port to try first.</source>
        <translation>Der Port, der zuerst versucht wird.</translation>
    </message>
    <message>
        <source>--port is given more than once.</source>
        <translation>--port ist mehr als einmal angegeben.</translation>
    </message>
    <message>
        <source>--port needs a port name.</source>
        <translation>--port braucht einen Portnamen.</translation>
    </message>
    <message>
        <source>Not an option of this program, ignored: %1</source>
        <translation>Keine Option dieses Programms, übergangen: %1</translation>
    </message>
</context>
<context>
    <name>ConsoleWindow</name>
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
        <translation>aufnehmen</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>abspielen</translation>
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
    <name>KeySpokenName</name>
    <message>
        <source>Whole class</source>
        <translation>Ganze Klasse</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>Gruppe 1</translation>
    </message>
    <message>
        <source>Group 2</source>
        <translation>Gruppe 2</translation>
    </message>
    <message>
        <source>Tape 1 recorder</source>
        <translation>Kassettenrekorder 1</translation>
    </message>
    <message>
        <source>Tape 2 recorder</source>
        <translation>Kassettenrekorder 2</translation>
    </message>
    <message>
        <source>PC recorder</source>
        <translation>PC-Aufnahme</translation>
    </message>
    <message>
        <source>Recording on or off</source>
        <translation>Aufnahme ein oder aus</translation>
    </message>
    <message>
        <source>Tape 1 player</source>
        <translation>Kassettenspieler 1</translation>
    </message>
    <message>
        <source>Tape 2 player</source>
        <translation>Kassettenspieler 2</translation>
    </message>
    <message>
        <source>CD player</source>
        <translation>CD-Spieler</translation>
    </message>
    <message>
        <source>TV/video player</source>
        <translation>Fernseh- und Videospieler</translation>
    </message>
    <message>
        <source>PC player</source>
        <translation>PC-Wiedergabe</translation>
    </message>
    <message>
        <source>Playing on or off</source>
        <translation>Wiedergabe ein oder aus</translation>
    </message>
    <message>
        <source>Pair mode</source>
        <translation>Partnerarbeit</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Mithören</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Signalton</translation>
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
    <message>
        <source>Switch the control unit on and check its cable. Sorvan reconnects by itself.</source>
        <translation>Schalten Sie das Steuergerät ein und prüfen Sie sein Kabel. Sorvan verbindet sich von selbst wieder.</translation>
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
    <name>PortList</name>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
</context>
<context>
    <name>PortRefusal</name>
    <message>
        <source>%1 is in use by another program or was left locked (%2): close that program; if none runs, ask for the lock file to be deleted.</source>
        <translation>%1 wird von einem anderen Programm benutzt oder blieb gesperrt (%2): Schließen Sie dieses Programm; läuft keines, bitten Sie darum, die Sperrdatei zu löschen.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close it, then connect again.</source>
        <translation>%1 wird von einem anderen Programm benutzt: Schließen Sie es und verbinden Sie dann neu.</translation>
    </message>
    <message>
        <source>You may not use %1: ask for your account to be added to the group &apos;%2&apos;, then log in again.</source>
        <translation>Sie dürfen %1 nicht benutzen: Bitten Sie darum, Ihr Konto in die Gruppe &apos;%2&apos; aufzunehmen, und melden Sie sich dann neu an.</translation>
    </message>
    <message>
        <source>You may not use %1: ask for access to it, then log in again.</source>
        <translation>Sie dürfen %1 nicht benutzen: Bitten Sie um Zugriff darauf und melden Sie sich dann neu an.</translation>
    </message>
    <message>
        <source>You may not use %1 yet: your account joined the group &apos;%2&apos; after you logged in. Log out and in again.</source>
        <translation>Sie dürfen %1 noch nicht benutzen: Ihr Konto kam nach Ihrer Anmeldung in die Gruppe &apos;%2&apos;. Melden Sie sich ab und wieder an.</translation>
    </message>
    <message>
        <source>You may not use %1, although you are in its group &apos;%2&apos;: ask for the device&apos;s permissions to be checked.</source>
        <translation>Sie dürfen %1 nicht benutzen, obwohl Sie in seiner Gruppe &apos;%2&apos; sind: Bitten Sie darum, die Rechte des Geräts zu prüfen.</translation>
    </message>
    <message>
        <source>Sorvan is already running and uses %1: use that window, or close it and connect again.</source>
        <translation>Sorvan läuft schon und benutzt %1: Nehmen Sie dieses Fenster oder schließen Sie es und verbinden Sie neu.</translation>
    </message>
    <message>
        <source>%1 is in use by %2 (process %3): close that program, then connect again.</source>
        <translation>%1 wird von %2 benutzt (Prozess %3): Schließen Sie dieses Programm und verbinden Sie dann neu.</translation>
    </message>
    <message>
        <source>%1 is in use by process %2: close that program, then connect again.</source>
        <translation>%1 wird von Prozess %2 benutzt: Schließen Sie dieses Programm und verbinden Sie dann neu.</translation>
    </message>
    <message>
        <source>%1 is not there (unplugged?).</source>
        <translation>%1 ist nicht da (ausgesteckt?).</translation>
    </message>
    <message>
        <source>%1 is open to no group of accounts: ask IT to install the udev rule described in %2.</source>
        <translation>%1 ist für keine Gruppe von Konten freigegeben: Bitten Sie die IT, die in %2 beschriebene udev-Regel einzurichten.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>it is not a text file</source>
        <translation>sie ist keine Textdatei</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a valid value for %3; it is left out.</source>
        <translation>%1: „%2“ ist kein gültiger Wert für %3; er wird ausgelassen.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>ihr Ordner kann nicht angelegt werden</translation>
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
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>RemoteTls</name>
    <message>
        <source>this computer&apos;s Qt has no TLS library for HTTPS</source>
        <translation>das Qt dieses Computers hat keine TLS-Bibliothek für HTTPS</translation>
    </message>
    <message>
        <source>HTTPS needs both CertificateFile and KeyFile in the administrator&apos;s settings</source>
        <translation>HTTPS braucht CertificateFile und KeyFile in den Einstellungen des Administrators</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>it holds no PEM certificate</source>
        <translation>sie enthält kein PEM-Zertifikat</translation>
    </message>
    <message>
        <source>it holds no PEM private key that is not encrypted</source>
        <translation>sie enthält keinen unverschlüsselten privaten PEM-Schlüssel</translation>
    </message>
    <message>
        <source>the key file %1 can be read by every user of this computer</source>
        <translation>die Schlüsseldatei %1 kann von jedem Benutzer dieses Computers gelesen werden</translation>
    </message>
    <message>
        <source>the certificate could not be checked in time</source>
        <translation>das Zertifikat konnte nicht rechtzeitig geprüft werden</translation>
    </message>
</context>
<context>
    <name>RouteMonitor</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The whole class</source>
        <translation>Die ganze Klasse</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>Gruppe 1</translation>
    </message>
    <message>
        <source>Group 2</source>
        <translation>Gruppe 2</translation>
    </message>
    <message>
        <source>Student %1 talks with student %2</source>
        <translation>Schüler %1 spricht mit Schüler %2</translation>
    </message>
    <message>
        <source>The teacher talks with students %1 and %2</source>
        <translation>Der Lehrer spricht mit den Schülern %1 und %2</translation>
    </message>
    <message>
        <source>The teacher listens to students %1 and %2</source>
        <translation>Der Lehrer hört den Schülern %1 und %2 zu</translation>
    </message>
    <message>
        <source>The teacher talks with student %1</source>
        <translation>Der Lehrer spricht mit Schüler %1</translation>
    </message>
    <message>
        <source>The teacher listens to student %1</source>
        <translation>Der Lehrer hört Schüler %1 zu</translation>
    </message>
    <message>
        <source>The teacher speaks</source>
        <translation>Der Lehrer spricht</translation>
    </message>
    <message>
        <source>%1 hears the teacher</source>
        <translation>%1 hört den Lehrer</translation>
    </message>
    <message>
        <source>tape %1</source>
        <translation>Kassette %1</translation>
    </message>
    <message>
        <source>the CD player</source>
        <translation>CD-Spieler</translation>
    </message>
    <message>
        <source>the TV/video player</source>
        <translation>Fernseh- und Videospieler</translation>
    </message>
    <message>
        <source>the PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Playing from %1</source>
        <translation>Wiedergabe: %1</translation>
    </message>
    <message>
        <source>%1 hears %2</source>
        <translation>%1 hört: %2</translation>
    </message>
    <message>
        <source>Chosen to play: %1, stopped</source>
        <translation>Zur Wiedergabe gewählt: %1, angehalten</translation>
    </message>
    <message>
        <source>The teacher listens to the players</source>
        <translation>Der Lehrer hört die Wiedergabe mit</translation>
    </message>
    <message>
        <source>students %1 and %2</source>
        <translation>Schüler %1 und %2</translation>
    </message>
    <message>
        <source>student %1</source>
        <translation>Schüler %1</translation>
    </message>
    <message>
        <source>Chosen to record: %1, stopped</source>
        <translation>Zur Aufnahme gewählt: %1, angehalten</translation>
    </message>
    <message>
        <source>Recording on %1</source>
        <translation>Aufnahme: %1</translation>
    </message>
    <message>
        <source>Recording %1 on %2</source>
        <translation>Aufnahme (%2): %1</translation>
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
        <source>Ini File Write Error</source>
        <translation>Die Einstellungsdatei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1: the port in use, %2, could not be saved in %3.</source>
        <translation>%1: Der benutzte Port, %2, konnte nicht in %3 gespeichert werden.</translation>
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
    <message>
        <source>it does not exist</source>
        <translation>sie existiert nicht</translation>
    </message>
    <message>
        <source>it is not a set-up</source>
        <translation>sie ist keine Voreinstellung</translation>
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
    <name>WholeFileSave</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>sorvan::AboutDialog</name>
    <message>
        <source>About..</source>
        <translation>Über..</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>Freie Software unter der GNU GPL, Version 3 oder später</translation>
    </message>
</context>
<context>
    <name>sorvan::ClassEditor</name>
    <message>
        <source>Class list</source>
        <translation>Klassenliste</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Klasse:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Import a class list</source>
        <translation>Klassenliste importieren</translation>
    </message>
    <message>
        <source>Class lists (*.csv *.txt);;All files (*)</source>
        <translation>Klassenlisten (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) read. Nothing is kept until you save.</source>
        <translation>
            <numerusform>%n Name gelesen. Nichts wird behalten, bis Sie speichern.</numerusform>
            <numerusform>%n Namen gelesen. Nichts wird behalten, bis Sie speichern.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Give the class a name first.</source>
        <translation>Geben Sie der Klasse zuerst einen Namen.</translation>
    </message>
    <message>
        <source>A class named “%1” exists already.</source>
        <translation>Eine Klasse namens „%1“ gibt es schon.</translation>
    </message>
    <message>
        <source>The class could not be saved: %1</source>
        <translation>Die Klasse konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>sie existiert nicht</translation>
    </message>
    <message>
        <source>it is not a class list</source>
        <translation>sie ist keine Klassenliste</translation>
    </message>
    <message>
        <source>The list was read as %1 text.</source>
        <translation>Die Liste wurde als %1-Text gelesen.</translation>
    </message>
    <message>
        <source>Columns left out: %1</source>
        <translation>Ausgelassene Spalten: %1</translation>
    </message>
    <message>
        <source>Save the list from the spreadsheet as CSV, with a first line that names the columns (for example Seat;Name or Last name;First name), or with one name a line.</source>
        <translation>Speichern Sie die Liste in der Tabellenkalkulation als CSV, mit einer ersten Zeile, die die Spalten benennt (zum Beispiel Platz;Name oder Nachname;Vorname), oder mit einem Namen pro Zeile.</translation>
    </message>
    <message>
        <source>&amp;Import CSV…</source>
        <translation>CSV &amp;importieren…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>The names of this class are not saved. Save them?</source>
        <translation>Die Namen dieser Klasse sind nicht gespeichert. Jetzt speichern?</translation>
    </message>
    <message>
        <source>Type or import the students&apos; names first.</source>
        <translation>Geben Sie zuerst die Namen der Schüler ein oder importieren Sie sie.</translation>
    </message>
    <message>
        <source>“%1” is a class the school shares. Saving keeps your own copy of it; the school&apos;s list stays as it is.</source>
        <translation>„%1“ ist eine Klasse, die die Schule teilt. Beim Speichern entsteht Ihre eigene Kopie; die Liste der Schule bleibt, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>sorvan::ErrorDialog</name>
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
    <name>sorvan::LessonMenus</name>
    <message>
        <source>&amp;Class</source>
        <translation>&amp;Klasse</translation>
    </message>
    <message>
        <source>&amp;Set-ups</source>
        <translation>&amp;Voreinstellungen</translation>
    </message>
    <message>
        <source>No class</source>
        <translation>Keine Klasse</translation>
    </message>
    <message>
        <source>&amp;New class…</source>
        <translation>&amp;Neue Klasse…</translation>
    </message>
    <message>
        <source>&amp;Edit class…</source>
        <translation>Klasse &amp;bearbeiten…</translation>
    </message>
    <message>
        <source>&amp;Delete class…</source>
        <translation>Klasse &amp;löschen…</translation>
    </message>
    <message>
        <source>Delete class</source>
        <translation>Klasse löschen</translation>
    </message>
    <message>
        <source>Delete the class “%1” and its list of names?</source>
        <translation>Die Klasse „%1“ und ihre Namensliste löschen?</translation>
    </message>
    <message>
        <source>The class “%1” could not be deleted: %2</source>
        <translation>Die Klasse „%1“ konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>No set-ups saved yet</source>
        <translation>Noch keine Voreinstellungen gespeichert</translation>
    </message>
    <message>
        <source>Apply for some &amp;minutes</source>
        <translation>Für einige &amp;Minuten anwenden</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Timed set-up</source>
        <translation>Voreinstellung auf Zeit</translation>
    </message>
    <message>
        <source>How many minutes for “%1”?</source>
        <translation>Wie viele Minuten für „%1“?</translation>
    </message>
    <message>
        <source>&amp;Cancel set-up</source>
        <translation>Voreinstellung &amp;abbrechen</translation>
    </message>
    <message>
        <source>&amp;Save the state as a set-up…</source>
        <translation>Stand als Voreinstellung &amp;speichern…</translation>
    </message>
    <message>
        <source>Save set-up</source>
        <translation>Voreinstellung speichern</translation>
    </message>
    <message>
        <source>Name of the set-up:</source>
        <translation>Name der Voreinstellung:</translation>
    </message>
    <message>
        <source>Replace the set-up “%1”?</source>
        <translation>Die Voreinstellung „%1“ ersetzen?</translation>
    </message>
    <message>
        <source>The set-up “%1” could not be saved: %2</source>
        <translation>Die Voreinstellung „%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The set-up “%1” was saved.</source>
        <translation>Die Voreinstellung „%1“ ist gespeichert.</translation>
    </message>
    <message>
        <source>The set-up “%1” has lines that were left out: %2</source>
        <translation>Die Voreinstellung „%1“ hat Zeilen, die ausgelassen wurden: %2</translation>
    </message>
    <message>
        <source>Delete set-up</source>
        <translation>Voreinstellung löschen</translation>
    </message>
    <message>
        <source>Delete the set-up “%1”?</source>
        <translation>Die Voreinstellung „%1“ löschen?</translation>
    </message>
    <message>
        <source>The set-up “%1” could not be deleted: %2</source>
        <translation>Die Voreinstellung „%1“ konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>The class “%1” has lines that were left out: %2</source>
        <translation>Die Klasse „%1“ hat Zeilen, die ausgelassen wurden: %2</translation>
    </message>
    <message>
        <source>There is no connection to the control unit, so the lamps may not show its state. Save them as a set-up all the same?</source>
        <translation>Es besteht keine Verbindung zum Steuergerät, die Lampen zeigen also womöglich nicht seinen Zustand. Trotzdem als Voreinstellung speichern?</translation>
    </message>
    <message>
        <source>Shared by the school:</source>
        <translation>Von der Schule geteilt:</translation>
    </message>
    <message>
        <source>&amp;First names only</source>
        <translation>Nur &amp;Vornamen</translation>
    </message>
</context>
<context>
    <name>sorvan::PortSettingsDialog</name>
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
<context>
    <name>sorvan::SeatNames</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>sorvan::SetupController</name>
    <message>
        <source>the state before %1</source>
        <translation>der Stand vor %1</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n change(s) to go</source>
        <translation>
            <numerusform>„%1“: noch %n Änderung</numerusform>
            <numerusform>„%1“: noch %n Änderungen</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” for %2:%3 more</source>
        <translation>„%1“ noch %2:%3</translation>
    </message>
    <message>
        <source>Set-up “%1” was already in place.</source>
        <translation>Die Voreinstellung „%1“ war schon da.</translation>
    </message>
    <message>
        <source>Set-up “%1” is in place.</source>
        <translation>Die Voreinstellung „%1“ ist da.</translation>
    </message>
    <message>
        <source>Set-up “%1” was cancelled.</source>
        <translation>Die Voreinstellung „%1“ wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Set-up “%1” stopped: the control unit was changed in a way no key explains (someone at the unit?).</source>
        <translation>Voreinstellung „%1“ angehalten: Das Steuergerät hat sich so geändert, wie es keine Taste erklärt (jemand am Gerät?).</translation>
    </message>
    <message>
        <source>Set-up “%1” stopped: no connection to the control unit.</source>
        <translation>Voreinstellung „%1“ angehalten: keine Verbindung zum Steuergerät.</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n change(s) to go; %2 left as you set it</source>
        <translation>
            <numerusform>„%1“: noch %n Änderung; %2 so gelassen, wie Sie es gestellt haben</numerusform>
            <numerusform>„%1“: noch %n Änderungen; %2 so gelassen, wie Sie es gestellt haben</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1”: waiting for the control unit to be connected again</source>
        <translation>„%1“: wartet, bis das Steuergerät wieder verbunden ist</translation>
    </message>
    <message>
        <source>Set-up “%1” is in place, except %2, left as you set it.</source>
        <translation>Die Voreinstellung „%1“ ist da, außer %2, so gelassen, wie Sie es gestellt haben.</translation>
    </message>
    <message>
        <source>Set-up “%1” stopped: the control unit answered the key %2 but did not switch it.</source>
        <translation>Voreinstellung „%1“ angehalten: Das Steuergerät hat auf die Taste %2 geantwortet, sie aber nicht geschaltet.</translation>
    </message>
    <message>
        <source>Set-up “%1” stopped: the control unit did not answer the key %2 (waited %3 s).</source>
        <translation>Voreinstellung „%1“ angehalten: Das Steuergerät hat auf die Taste %2 nicht geantwortet (%3 s gewartet).</translation>
    </message>
    <message>
        <source>Set-up “%1” stopped: the key %2 got no answer in time, so the link sent it again, and the control unit acted on it twice.</source>
        <translation>Voreinstellung „%1“ angehalten: Die Taste %2 bekam nicht rechtzeitig eine Antwort, die Verbindung hat sie deshalb noch einmal gesendet, und das Steuergerät hat sie zweimal ausgeführt.</translation>
    </message>
</context>
<context>
    <name>sorvan::remote::PageTexts</name>
    <message>
        <source>Pair with the console</source>
        <translation>Mit dem Pult koppeln</translation>
    </message>
    <message>
        <source>On the console, choose &quot;Pair a phone or tablet…&quot;, then scan its code or type its six digits here.</source>
        <translation>Wählen Sie am Pult „Telefon oder Tablet koppeln…“, dann scannen Sie den Code oder geben Sie hier die sechs Ziffern ein.</translation>
    </message>
    <message>
        <source>This device&apos;s name</source>
        <translation>Name dieses Geräts</translation>
    </message>
    <message>
        <source>Six-digit code</source>
        <translation>Sechsstelliger Code</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Koppeln</translation>
    </message>
    <message>
        <source>Asking the console…</source>
        <translation>Das Pult wird gefragt…</translation>
    </message>
    <message>
        <source>Check code %1: the console shows the same code. Waiting for the teacher…</source>
        <translation>Prüfcode %1: Das Pult zeigt denselben Code. Warten auf die Lehrkraft…</translation>
    </message>
    <message>
        <source>Not paired. Ask the teacher to open pairing on the console, then try again.</source>
        <translation>Nicht gekoppelt. Bitten Sie die Lehrkraft, am Pult das Koppeln zu öffnen, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>This device is no longer paired with the console.</source>
        <translation>Dieses Gerät ist nicht mehr mit dem Pult gekoppelt.</translation>
    </message>
    <message>
        <source>Not current: the console is not connected</source>
        <translation>Nicht aktuell: Das Pult ist nicht verbunden</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Plätze</translation>
    </message>
    <message>
        <source>Media and set-ups</source>
        <translation>Medien und Voreinstellungen</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Set-ups</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Cancel set-up</source>
        <translation>Voreinstellung abbrechen</translation>
    </message>
    <message>
        <source>Student %1</source>
        <translation>Schüler %1</translation>
    </message>
    <message>
        <source>Whole class</source>
        <translation>Ganze Klasse</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>Gruppe 1</translation>
    </message>
    <message>
        <source>Group 2</source>
        <translation>Gruppe 2</translation>
    </message>
    <message>
        <source>Pair mode</source>
        <translation>Partnerarbeit</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Mithören</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Signalton</translation>
    </message>
    <message>
        <source>Tape 1 player</source>
        <translation>Kassettenspieler 1</translation>
    </message>
    <message>
        <source>CD player</source>
        <translation>CD-Spieler</translation>
    </message>
    <message>
        <source>PC player</source>
        <translation>PC-Wiedergabe</translation>
    </message>
    <message>
        <source>Tape 2 player</source>
        <translation>Kassettenspieler 2</translation>
    </message>
    <message>
        <source>TV/video player</source>
        <translation>Fernseh- und Videospieler</translation>
    </message>
    <message>
        <source>Playing on or off</source>
        <translation>Wiedergabe ein oder aus</translation>
    </message>
    <message>
        <source>Tape 1 recorder</source>
        <translation>Kassettenrekorder 1</translation>
    </message>
    <message>
        <source>PC recorder</source>
        <translation>PC-Aufnahme</translation>
    </message>
    <message>
        <source>Tape 2 recorder</source>
        <translation>Kassettenrekorder 2</translation>
    </message>
    <message>
        <source>Recording on or off</source>
        <translation>Aufnahme ein oder aus</translation>
    </message>
</context>
<context>
    <name>sorvan::remote::PairedDevicesDialog</name>
    <message>
        <source>Paired devices</source>
        <translation>Gekoppelte Geräte</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Gekoppelt</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Zuletzt benutzt</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Entziehen</translation>
    </message>
    <message>
        <source>Forget all</source>
        <translation>Alle vergessen</translation>
    </message>
    <message>
        <source>Forget every paired device? Each must be paired again.</source>
        <translation>Alle gekoppelten Geräte vergessen? Jedes muss neu gekoppelt werden.</translation>
    </message>
</context>
<context>
    <name>sorvan::remote::PairingDialog</name>
    <message>
        <source>Pair a phone or tablet</source>
        <translation>Telefon oder Tablet koppeln</translation>
    </message>
    <message>
        <source>Scan the code with the phone or tablet, or open the address below in its browser and type the six digits. The console then asks you to allow it.</source>
        <translation>Scannen Sie den Code mit dem Telefon oder Tablet, oder öffnen Sie die Adresse unten in seinem Browser und geben Sie die sechs Ziffern ein. Das Pult fragt Sie dann, ob Sie es zulassen.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Zulassen</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Adresse: %1</translation>
    </message>
    <message>
        <source>%1 is paired.</source>
        <translation>%1 ist gekoppelt.</translation>
    </message>
    <message>
        <source>QR code of the page&apos;s address</source>
        <translation>QR-Code der Adresse der Seite</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Code: %1</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot; at %2 to use the console? Check code %3: the phone or tablet shows the same.</source>
        <translation>„%1“ unter %2 das Pult bedienen lassen? Prüfcode %3: Das Telefon oder Tablet zeigt denselben.</translation>
    </message>
    <message>
        <source>Refused.</source>
        <translation>Abgelehnt.</translation>
    </message>
</context>
<context>
    <name>sorvan::remote::RemoteControl</name>
    <message>
        <source>&amp;Remote control</source>
        <translation>&amp;Fernbedienung</translation>
    </message>
    <message>
        <source>Remote control on</source>
        <translation>Fernbedienung an</translation>
    </message>
    <message>
        <source>Pair a phone or tablet…</source>
        <translation>Telefon oder Tablet koppeln…</translation>
    </message>
    <message>
        <source>Paired devices…</source>
        <translation>Gekoppelte Geräte…</translation>
    </message>
    <message>
        <source>The administrator has turned the remote off on this computer.</source>
        <translation>Die Administration hat die Fernbedienung auf diesem Computer abgeschaltet.</translation>
    </message>
    <message>
        <source>Remote control could not start: %1</source>
        <translation>Die Fernbedienung konnte nicht starten: %1</translation>
    </message>
    <message>
        <source>Remote: %1</source>
        <translation>Fernbedienung: %1</translation>
    </message>
    <message>
        <source>the key file can be read by every user of this computer</source>
        <translation>die Schlüsseldatei kann von jedem Benutzer dieses Computers gelesen werden</translation>
    </message>
    <message>
        <source>its module %1 is in none of these folders: %2</source>
        <translation>ihr Modul %1 liegt in keinem dieser Ordner: %2</translation>
    </message>
    <message>
        <source>its module %1 could not be loaded (%2)</source>
        <translation>ihr Modul %1 konnte nicht geladen werden (%2)</translation>
    </message>
    <message>
        <source>its module %1 belongs to another version of the program</source>
        <translation>ihr Modul %1 gehört zu einer anderen Version des Programms</translation>
    </message>
    <message>
        <source>its module %1 failed to start</source>
        <translation>ihr Modul %1 ist beim Start gescheitert</translation>
    </message>
</context>
<context>
    <name>sorvan::remote::RemoteServer</name>
    <message>
        <source>Unnamed device</source>
        <translation>Unbenanntes Gerät</translation>
    </message>
</context>
</TS>
