<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ClassCsv</name>
    <message>
        <source>the text is not UTF-8</source>
        <translation>il testo non è in UTF-8</translation>
    </message>
    <message>
        <source>a quotation mark is not closed</source>
        <translation>una virgoletta non è chiusa</translation>
    </message>
    <message>
        <source>the line has no seat number</source>
        <translation>la riga non ha un numero di posto</translation>
    </message>
    <message>
        <source>seat %1 is not between 1 and 24</source>
        <translation>il posto %1 non è tra 1 e 24</translation>
    </message>
    <message>
        <source>the class has only 24 seats</source>
        <translation>la classe ha solo 24 posti</translation>
    </message>
    <message>
        <source>seat %1 was given already on line %2</source>
        <translation>il posto %1 è già stato assegnato alla riga %2</translation>
    </message>
</context>
<context>
    <name>ClassStore</name>
    <message>
        <source>A class needs a name.</source>
        <translation>Una classe ha bisogno di un nome.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Non si può creare la cartella %1.</translation>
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
        <translation>Uso: sorvan [-d]
La console del docente di un laboratorio linguistico. Trova da sola l&apos;unità di controllo del
laboratorio su una porta seriale e ne mostra tasti e spie.

  -d, /d     opzione di debug: il traffico nella barra di stato; Connetti apre la finestra delle porte
  --help     mostra questo testo ed esce
  --version  mostra la versione ed esce

La porta in uso è ricordata in sorvan.ini accanto al programma se quel file esiste o se la sua
cartella è scrivibile; altrimenti in $XDG_CONFIG_HOME/sorvan/sorvan.ini (~/.config), che parte
dal $XDG_CONFIG_DIRS/sorvan/sorvan.ini (/etc/xdg) di un amministratore, se c&apos;è.
</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>the value cannot stand on one line of the file</source>
        <translation>il valore non sta in una riga del file</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Lingua di sistema</translation>
    </message>
</context>
<context>
    <name>LinkController</name>
    <message>
        <source> -&gt; error</source>
        <translation> -&gt; errore</translation>
    </message>
    <message>
        <source> -&gt; closed error</source>
        <translation> -&gt; errore in chiusura</translation>
    </message>
    <message>
        <source> -&gt; opening</source>
        <translation> -&gt; apertura</translation>
    </message>
    <message>
        <source> -&gt; open error</source>
        <translation> -&gt; errore in apertura</translation>
    </message>
    <message>
        <source> -&gt; connected and tested</source>
        <translation> -&gt; connesso e verificato</translation>
    </message>
    <message>
        <source> -&gt; failed</source>
        <translation> -&gt; non riuscito</translation>
    </message>
    <message>
        <source>Error:No active ports!!!</source>
        <translation>Errore: nessuna porta attiva!</translation>
    </message>
    <message>
        <source> -&gt; not supported</source>
        <translation> -&gt; non supportato</translation>
    </message>
    <message>
        <source> -&gt; testing</source>
        <translation> -&gt; verifica in corso</translation>
    </message>
    <message>
        <source> -&gt; connected</source>
        <translation> -&gt; connesso</translation>
    </message>
</context>
<context>
    <name>LinkDownVeil</name>
    <message>
        <source>No connection to the control unit</source>
        <translation>Nessun collegamento con l&apos;unità di controllo</translation>
    </message>
</context>
<context>
    <name>MainCaption</name>
    <message>
        <source>debug option</source>
        <translation>opzione di debug</translation>
    </message>
</context>
<context>
    <name>PortRefusal</name>
    <message>
        <source>You may not use %1: ask for your account to be added to the &apos;dialout&apos; group, then log in again.</source>
        <translation>Non può usare %1: chieda che il suo account sia aggiunto al gruppo &apos;dialout&apos;, poi rientri nella sessione.</translation>
    </message>
    <message>
        <source>%1 is in use by another program or was left locked (%2): close that program; if none runs, ask for the lock file to be deleted.</source>
        <translation>%1 è usata da un altro programma o è rimasta bloccata (%2): chiuda quel programma; se non ce n&apos;è nessuno, chieda di cancellare il file di blocco.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close it, then connect again.</source>
        <translation>%1 è usata da un altro programma: lo chiuda, poi si colleghi di nuovo.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>è una pipe, non un file</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>è un dispositivo, non un file</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>supera %1 byte</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Errore di lettura</translation>
    </message>
    <message>
        <source>Ini File Read Error</source>
        <translation>Il file delle impostazioni non si può leggere</translation>
    </message>
    <message>
        <source>Write Error</source>
        <translation>Errore di scrittura</translation>
    </message>
    <message>
        <source>Ini File Write Error</source>
        <translation>Il file delle impostazioni non si può scrivere</translation>
    </message>
    <message>
        <source>The port in use, %1, could not be saved in %2: %3.</source>
        <translation>La porta in uso, %1, non si è potuta salvare in %2: %3.</translation>
    </message>
</context>
<context>
    <name>SetupFile</name>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>il testo non è in UTF-8</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not of the form name=value</source>
        <translation>&quot;%1&quot; non ha la forma nome=valore</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a function of the console</source>
        <translation>&quot;%1&quot; non è una funzione della console</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a %2</source>
        <translation>&quot;%1&quot; non è un %2</translation>
    </message>
    <message>
        <source>player</source>
        <translation>lettore</translation>
    </message>
    <message>
        <source>recorder</source>
        <translation>registratore</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not known</source>
        <translation>&quot;%1&quot; è sconosciuto</translation>
    </message>
    <message>
        <source>A set-up needs a name.</source>
        <translation>Una configurazione ha bisogno di un nome.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Non si può creare la cartella %1.</translation>
    </message>
</context>
<context>
    <name>SorvanApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>TProgram</name>
    <message>
        <source>Student %1</source>
        <translation>Studente %1</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Set Group All</source>
        <translation>Tutta la classe</translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>Set Group G1</source>
        <translation>Gruppo G1</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>Set Group G2</source>
        <translation>Gruppo G2</translation>
    </message>
    <message>
        <source>MEDIA REC</source>
        <translation>REGISTRA</translation>
    </message>
    <message>
        <source>PC Recorder</source>
        <translation>Registratore PC</translation>
    </message>
    <message>
        <source>Tape Recorder 2</source>
        <translation>Registratore a cassette 2</translation>
    </message>
    <message>
        <source>Tape Recorder 1</source>
        <translation>Registratore a cassette 1</translation>
    </message>
    <message>
        <source>ON/OFF Selected Recorder</source>
        <translation>Registratore scelto acceso/spento</translation>
    </message>
    <message>
        <source>MEDIA PLAY</source>
        <translation>RIPRODUCI</translation>
    </message>
    <message>
        <source>PC Player</source>
        <translation>Lettore PC</translation>
    </message>
    <message>
        <source>CD Player</source>
        <translation>Lettore CD</translation>
    </message>
    <message>
        <source>TV/Video Player</source>
        <translation>Lettore TV/video</translation>
    </message>
    <message>
        <source>Tape Player 2</source>
        <translation>Lettore cassette 2</translation>
    </message>
    <message>
        <source>Tape Player 1</source>
        <translation>Lettore cassette 1</translation>
    </message>
    <message>
        <source>ON/OFF Selected Player</source>
        <translation>Lettore scelto acceso/spento</translation>
    </message>
    <message>
        <source>Make Pair</source>
        <translation>Formare coppie</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Coppia</translation>
    </message>
    <message>
        <source>Set Pair</source>
        <translation>Lavoro a coppie acceso/spento</translation>
    </message>
    <message>
        <source>Speak to Students</source>
        <translation>Parlare agli studenti</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Docente</translation>
    </message>
    <message>
        <source>Beep OFF</source>
        <translation>Bip spento</translation>
    </message>
    <message>
        <source>Play Media only Teatcher</source>
        <translation>Media solo per il docente</translation>
    </message>
    <message>
        <source>Beep ON</source>
        <translation>Bip acceso</translation>
    </message>
    <message>
        <source>Mic ON/OFF Teacher</source>
        <translation>Microfono del docente acceso/spento</translation>
    </message>
    <message>
        <source>Play Media only Teacher</source>
        <translation>Media solo per il docente</translation>
    </message>
    <message>
        <source>Beep Key for Teacher</source>
        <translation>Tasto bip del docente</translation>
    </message>
    <message>
        <source>Conect Monitor</source>
        <translation>Collegamenti</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riprod.</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Connetti</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>&amp;Informazioni..</translation>
    </message>
</context>
<context>
    <name>sorvan::TAbout</name>
    <message>
        <source>About..</source>
        <translation>Informazioni..</translation>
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
        <translation>Errore COM</translation>
    </message>
    <message>
        <source>Error COM Port</source>
        <translation>Errore porta COM</translation>
    </message>
    <message>
        <source>COM not open</source>
        <translation>COM non aperta</translation>
    </message>
    <message>
        <source>Select Port</source>
        <translation>Scegli la porta</translation>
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
        <translation>Scelta della porta</translation>
    </message>
    <message>
        <source> Auto Search </source>
        <translation> Ricerca automatica </translation>
    </message>
    <message>
        <source>Search Port</source>
        <translation>Cerca la porta</translation>
    </message>
    <message>
        <source> Choose Manual </source>
        <translation> Scelta manuale </translation>
    </message>
    <message>
        <source>All available serial ports with additional description</source>
        <translation>Tutte le porte seriali, con la loro descrizione</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>Apri la porta scelta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
</TS>
