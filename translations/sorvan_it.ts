<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ClassCsv</name>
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
    <message>
        <source>it does not exist</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <source>it is not a class list</source>
        <translation>non è un elenco di classe</translation>
    </message>
    <message>
        <source>it is shared by the school (in %1) and only IT can change it</source>
        <translation>è condivisa dalla scuola (in %1) e solo il servizio informatico può cambiarla</translation>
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
        <translation>Uso: sorvan [-d] [--port PORTA]
La console del docente di un laboratorio linguistico. Trova da sola l&apos;unità di controllo del
laboratorio su una porta seriale e ne mostra tasti e spie.

  -d, /d         opzione di debug: il traffico nella barra di stato; Connetti apre la finestra delle porte
  --port PORTA   prova prima questa porta in questa sessione (un dispositivo come ttyUSB0, o un percorso);
                 viene ricordata se l&apos;unità risponde lì
  -h, --help     mostra questo testo ed esce
  -v, --version  mostra la versione ed esce

La porta in uso è ricordata in sorvan.ini accanto al programma se quel file esiste o se la sua
cartella è scrivibile; altrimenti in $XDG_CONFIG_HOME/sorvan/sorvan.ini (~/.config), che parte
dal $XDG_CONFIG_DIRS/sorvan/sorvan.ini (/etc/xdg) di un amministratore, se c&apos;è.
</translation>
    </message>
    <message>
        <source>Try &apos;sorvan --help&apos; for more information.</source>
        <translation>Provi &apos;sorvan --help&apos; per saperne di più.</translation>
    </message>
    <message>
        <source>The port to try first.</source>
        <translation>La porta da provare per prima.</translation>
    </message>
    <message>
        <source>--port is given more than once.</source>
        <translation>--port è dato più di una volta.</translation>
    </message>
    <message>
        <source>--port needs a port name.</source>
        <translation>--port richiede il nome di una porta.</translation>
    </message>
    <message>
        <source>Not an option of this program, ignored: %1</source>
        <translation>Non è un&apos;opzione di questo programma, ignorato: %1</translation>
    </message>
</context>
<context>
    <name>ConsoleWindow</name>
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
    <name>KeySpokenName</name>
    <message>
        <source>Whole class</source>
        <translation>Tutta la classe</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>Gruppo 1</translation>
    </message>
    <message>
        <source>Group 2</source>
        <translation>Gruppo 2</translation>
    </message>
    <message>
        <source>Tape 1 recorder</source>
        <translation>Registratore a cassette 1</translation>
    </message>
    <message>
        <source>Tape 2 recorder</source>
        <translation>Registratore a cassette 2</translation>
    </message>
    <message>
        <source>PC recorder</source>
        <translation>Registrazione sul PC</translation>
    </message>
    <message>
        <source>Recording on or off</source>
        <translation>Registrazione accesa o spenta</translation>
    </message>
    <message>
        <source>Tape 1 player</source>
        <translation>Lettore cassette 1</translation>
    </message>
    <message>
        <source>Tape 2 player</source>
        <translation>Lettore cassette 2</translation>
    </message>
    <message>
        <source>CD player</source>
        <translation>Lettore CD</translation>
    </message>
    <message>
        <source>TV/video player</source>
        <translation>Lettore TV/video</translation>
    </message>
    <message>
        <source>PC player</source>
        <translation>Riproduzione dal PC</translation>
    </message>
    <message>
        <source>Playing on or off</source>
        <translation>Riproduzione accesa o spenta</translation>
    </message>
    <message>
        <source>Pair mode</source>
        <translation>Lavoro a coppie</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ascolto</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Segnale acustico</translation>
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
    <message>
        <source>Switch the control unit on and check its cable. Sorvan reconnects by itself.</source>
        <translation>Accenda l&apos;unità di controllo e controlli il cavo. Sorvan si ricollega da solo.</translation>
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
        <translation>%1 è usata da un altro programma o è rimasta bloccata (%2): chiuda quel programma; se non ce n&apos;è nessuno, chieda di cancellare il file di blocco.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close it, then connect again.</source>
        <translation>%1 è usata da un altro programma: lo chiuda, poi si colleghi di nuovo.</translation>
    </message>
    <message>
        <source>You may not use %1: ask for your account to be added to the group &apos;%2&apos;, then log in again.</source>
        <translation>Non può usare %1: chieda che il suo account sia aggiunto al gruppo &apos;%2&apos;, poi rientri nella sessione.</translation>
    </message>
    <message>
        <source>You may not use %1: ask for access to it, then log in again.</source>
        <translation>Non può usare %1: ne chieda l&apos;accesso, poi rientri nella sessione.</translation>
    </message>
    <message>
        <source>You may not use %1 yet: your account joined the group &apos;%2&apos; after you logged in. Log out and in again.</source>
        <translation>Non può ancora usare %1: il suo account è entrato nel gruppo &apos;%2&apos; dopo l&apos;accesso. Esca dalla sessione e rientri.</translation>
    </message>
    <message>
        <source>You may not use %1, although you are in its group &apos;%2&apos;: ask for the device&apos;s permissions to be checked.</source>
        <translation>Non può usare %1, anche se è nel suo gruppo &apos;%2&apos;: chieda che vengano controllati i permessi del dispositivo.</translation>
    </message>
    <message>
        <source>Sorvan is already running and uses %1: use that window, or close it and connect again.</source>
        <translation>Sorvan è già aperto e usa %1: usi quella finestra, oppure la chiuda e si colleghi di nuovo.</translation>
    </message>
    <message>
        <source>%1 is in use by %2 (process %3): close that program, then connect again.</source>
        <translation>%1 è in uso da %2 (processo %3): chiuda quel programma, poi si colleghi di nuovo.</translation>
    </message>
    <message>
        <source>%1 is in use by process %2: close that program, then connect again.</source>
        <translation>%1 è in uso dal processo %2: chiuda quel programma, poi si colleghi di nuovo.</translation>
    </message>
    <message>
        <source>%1 is not there (unplugged?).</source>
        <translation>%1 non c&apos;è (scollegato?).</translation>
    </message>
    <message>
        <source>%1 is open to no group of accounts: ask IT to install the udev rule described in %2.</source>
        <translation>%1 non è aperto ad alcun gruppo di account: chieda all&apos;assistenza informatica di installare la regola udev descritta in %2.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>it is not a text file</source>
        <translation>non è un file di testo</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a valid value for %3; it is left out.</source>
        <translation>%1: «%2» non è un valore valido per %3; viene tralasciato.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>Impossibile salvare %1: %2</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>non si può creare la sua cartella</translation>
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
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
</context>
<context>
    <name>RemoteTls</name>
    <message>
        <source>this computer&apos;s Qt has no TLS library for HTTPS</source>
        <translation>il Qt di questo computer non ha una libreria TLS per HTTPS</translation>
    </message>
    <message>
        <source>HTTPS needs both CertificateFile and KeyFile in the administrator&apos;s settings</source>
        <translation>HTTPS richiede CertificateFile e KeyFile nelle impostazioni dell&apos;amministratore</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it holds no PEM certificate</source>
        <translation>non contiene alcun certificato PEM</translation>
    </message>
    <message>
        <source>it holds no PEM private key that is not encrypted</source>
        <translation>non contiene alcuna chiave privata PEM non cifrata</translation>
    </message>
    <message>
        <source>the key file %1 can be read by every user of this computer</source>
        <translation>il file della chiave %1 può essere letto da ogni utente di questo computer</translation>
    </message>
    <message>
        <source>the certificate could not be checked in time</source>
        <translation>non è stato possibile verificare il certificato in tempo</translation>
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
        <translation>Tutta la classe</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>Gruppo 1</translation>
    </message>
    <message>
        <source>Group 2</source>
        <translation>Gruppo 2</translation>
    </message>
    <message>
        <source>Student %1 talks with student %2</source>
        <translation>Lo studente %1 parla con lo studente %2</translation>
    </message>
    <message>
        <source>The teacher talks with students %1 and %2</source>
        <translation>Il docente parla con gli studenti %1 e %2</translation>
    </message>
    <message>
        <source>The teacher listens to students %1 and %2</source>
        <translation>Il docente ascolta gli studenti %1 e %2</translation>
    </message>
    <message>
        <source>The teacher talks with student %1</source>
        <translation>Il docente parla con lo studente %1</translation>
    </message>
    <message>
        <source>The teacher listens to student %1</source>
        <translation>Il docente ascolta lo studente %1</translation>
    </message>
    <message>
        <source>The teacher speaks</source>
        <translation>Il docente parla</translation>
    </message>
    <message>
        <source>%1 hears the teacher</source>
        <translation>%1 ascolta il docente</translation>
    </message>
    <message>
        <source>tape %1</source>
        <translation>la cassetta %1</translation>
    </message>
    <message>
        <source>the CD player</source>
        <translation>il lettore CD</translation>
    </message>
    <message>
        <source>the TV/video player</source>
        <translation>il lettore TV/video</translation>
    </message>
    <message>
        <source>the PC</source>
        <translation>il PC</translation>
    </message>
    <message>
        <source>Playing from %1</source>
        <translation>Riproduzione: %1</translation>
    </message>
    <message>
        <source>%1 hears %2</source>
        <translation>%1 ascolta %2</translation>
    </message>
    <message>
        <source>Chosen to play: %1, stopped</source>
        <translation>Scelto per la riproduzione: %1, fermo</translation>
    </message>
    <message>
        <source>The teacher listens to the players</source>
        <translation>Il docente ascolta i lettori</translation>
    </message>
    <message>
        <source>students %1 and %2</source>
        <translation>gli studenti %1 e %2</translation>
    </message>
    <message>
        <source>student %1</source>
        <translation>lo studente %1</translation>
    </message>
    <message>
        <source>Chosen to record: %1, stopped</source>
        <translation>Scelto per la registrazione: %1, fermo</translation>
    </message>
    <message>
        <source>Recording on %1</source>
        <translation>Registrazione: %1</translation>
    </message>
    <message>
        <source>Recording %1 on %2</source>
        <translation>Registrazione (%2): %1</translation>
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
        <source>Ini File Write Error</source>
        <translation>Il file delle impostazioni non si può scrivere</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>%1: the port in use, %2, could not be saved in %3.</source>
        <translation>%1: non è stato possibile salvare la porta in uso, %2, in %3.</translation>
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
    <message>
        <source>it does not exist</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <source>it is not a set-up</source>
        <translation>non è un&apos;impostazione</translation>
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
    <name>WholeFileSave</name>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
</context>
<context>
    <name>sorvan::AboutDialog</name>
    <message>
        <source>About..</source>
        <translation>Informazioni..</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>Software libero sotto la GNU GPL, versione 3 o successiva</translation>
    </message>
</context>
<context>
    <name>sorvan::ClassEditor</name>
    <message>
        <source>Class list</source>
        <translation>Elenco della classe</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Classe:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Import a class list</source>
        <translation>Importa un elenco della classe</translation>
    </message>
    <message>
        <source>Class lists (*.csv *.txt);;All files (*)</source>
        <translation>Elenchi della classe (*.csv *.txt);;Tutti i file (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) read. Nothing is kept until you save.</source>
        <translation>
            <numerusform>%n nome letto. Niente è tenuto finché non salva.</numerusform>
            <numerusform>%n nomi letti. Niente è tenuto finché non salva.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>Give the class a name first.</source>
        <translation>Prima dia un nome alla classe.</translation>
    </message>
    <message>
        <source>A class named “%1” exists already.</source>
        <translation>Esiste già una classe di nome «%1».</translation>
    </message>
    <message>
        <source>The class could not be saved: %1</source>
        <translation>Non è stato possibile salvare la classe: %1</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <source>it is not a class list</source>
        <translation>non è un elenco di classe</translation>
    </message>
    <message>
        <source>The list was read as %1 text.</source>
        <translation>L&apos;elenco è stato letto come testo %1.</translation>
    </message>
    <message>
        <source>Columns left out: %1</source>
        <translation>Colonne tralasciate: %1</translation>
    </message>
    <message>
        <source>Save the list from the spreadsheet as CSV, with a first line that names the columns (for example Seat;Name or Last name;First name), or with one name a line.</source>
        <translation>Salvate l&apos;elenco dal foglio di calcolo come CSV, con una prima riga che nomina le colonne (per esempio Posto;Nome o Cognome;Nome), oppure con un nome per riga.</translation>
    </message>
    <message>
        <source>&amp;Import CSV…</source>
        <translation>&amp;Importa CSV…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>The names of this class are not saved. Save them?</source>
        <translation>I nomi di questa classe non sono salvati. Salvarli?</translation>
    </message>
    <message>
        <source>Type or import the students&apos; names first.</source>
        <translation>Scriva o importi prima i nomi degli studenti.</translation>
    </message>
    <message>
        <source>“%1” is a class the school shares. Saving keeps your own copy of it; the school&apos;s list stays as it is.</source>
        <translation>«%1» è una classe condivisa dalla scuola. Salvandola si tiene una copia propria; l&apos;elenco della scuola resta com&apos;è.</translation>
    </message>
</context>
<context>
    <name>sorvan::ErrorDialog</name>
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
    <name>sorvan::LessonMenus</name>
    <message>
        <source>&amp;Class</source>
        <translation>&amp;Classe</translation>
    </message>
    <message>
        <source>&amp;Set-ups</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>No class</source>
        <translation>Nessuna classe</translation>
    </message>
    <message>
        <source>&amp;New class…</source>
        <translation>&amp;Nuova classe…</translation>
    </message>
    <message>
        <source>&amp;Edit class…</source>
        <translation>&amp;Modifica classe…</translation>
    </message>
    <message>
        <source>&amp;Delete class…</source>
        <translation>&amp;Elimina classe…</translation>
    </message>
    <message>
        <source>Delete class</source>
        <translation>Elimina classe</translation>
    </message>
    <message>
        <source>Delete the class “%1” and its list of names?</source>
        <translation>Eliminare la classe «%1» e il suo elenco di nomi?</translation>
    </message>
    <message>
        <source>The class “%1” could not be deleted: %2</source>
        <translation>Non è stato possibile eliminare la classe «%1»: %2</translation>
    </message>
    <message>
        <source>No set-ups saved yet</source>
        <translation>Nessuna impostazione salvata</translation>
    </message>
    <message>
        <source>Apply for some &amp;minutes</source>
        <translation>Applica per qualche &amp;minuto</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Timed set-up</source>
        <translation>Impostazione a tempo</translation>
    </message>
    <message>
        <source>How many minutes for “%1”?</source>
        <translation>Quanti minuti per «%1»?</translation>
    </message>
    <message>
        <source>&amp;Cancel set-up</source>
        <translation>&amp;Annulla impostazione</translation>
    </message>
    <message>
        <source>&amp;Save the state as a set-up…</source>
        <translation>&amp;Salva lo stato come impostazione…</translation>
    </message>
    <message>
        <source>Save set-up</source>
        <translation>Salva impostazione</translation>
    </message>
    <message>
        <source>Name of the set-up:</source>
        <translation>Nome dell&apos;impostazione:</translation>
    </message>
    <message>
        <source>Replace the set-up “%1”?</source>
        <translation>Sostituire l&apos;impostazione «%1»?</translation>
    </message>
    <message>
        <source>The set-up “%1” could not be saved: %2</source>
        <translation>Non è stato possibile salvare l&apos;impostazione «%1»: %2</translation>
    </message>
    <message>
        <source>The set-up “%1” was saved.</source>
        <translation>L&apos;impostazione «%1» è salvata.</translation>
    </message>
    <message>
        <source>The set-up “%1” has lines that were left out: %2</source>
        <translation>L&apos;impostazione «%1» ha righe tralasciate: %2</translation>
    </message>
    <message>
        <source>Delete set-up</source>
        <translation>Elimina impostazione</translation>
    </message>
    <message>
        <source>Delete the set-up “%1”?</source>
        <translation>Eliminare l&apos;impostazione «%1»?</translation>
    </message>
    <message>
        <source>The set-up “%1” could not be deleted: %2</source>
        <translation>Non è stato possibile eliminare l&apos;impostazione «%1»: %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>The class “%1” has lines that were left out: %2</source>
        <translation>La classe «%1» ha righe tralasciate: %2</translation>
    </message>
    <message>
        <source>There is no connection to the control unit, so the lamps may not show its state. Save them as a set-up all the same?</source>
        <translation>Non c&apos;è collegamento con l&apos;unità di controllo, quindi le spie potrebbero non mostrarne lo stato. Salvarle comunque come impostazione?</translation>
    </message>
    <message>
        <source>Shared by the school:</source>
        <translation>Condivise dalla scuola:</translation>
    </message>
    <message>
        <source>&amp;First names only</source>
        <translation>&amp;Solo i nomi</translation>
    </message>
</context>
<context>
    <name>sorvan::PortSettingsDialog</name>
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
        <translation>lo stato prima di %1</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n change(s) to go</source>
        <translation>
            <numerusform>«%1»: manca %n modifica</numerusform>
            <numerusform>«%1»: mancano %n modifiche</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” for %2:%3 more</source>
        <translation>«%1» ancora per %2:%3</translation>
    </message>
    <message>
        <source>Set-up “%1” was already in place.</source>
        <translation>L&apos;impostazione «%1» era già attiva.</translation>
    </message>
    <message>
        <source>Set-up “%1” is in place.</source>
        <translation>L&apos;impostazione «%1» è attiva.</translation>
    </message>
    <message>
        <source>Set-up “%1” was cancelled.</source>
        <translation>L&apos;impostazione «%1» è stata annullata.</translation>
    </message>
    <message>
        <source>Set-up “%1” stopped: the control unit was changed in a way no key explains (someone at the unit?).</source>
        <translation>Impostazione «%1» fermata: l&apos;unità di controllo è cambiata in un modo che nessun tasto spiega (qualcuno all&apos;unità?).</translation>
    </message>
    <message>
        <source>Set-up “%1” stopped: no connection to the control unit.</source>
        <translation>Impostazione «%1» fermata: nessun collegamento con l&apos;unità di controllo.</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n change(s) to go; %2 left as you set it</source>
        <translation>
            <numerusform>«%1»: manca %n modifica; %2 lasciato come l&apos;ha impostato Lei</numerusform>
            <numerusform>«%1»: mancano %n modifiche; %2 lasciato come l&apos;ha impostato Lei</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1”: waiting for the control unit to be connected again</source>
        <translation>«%1»: in attesa che l&apos;unità di controllo sia di nuovo collegata</translation>
    </message>
    <message>
        <source>Set-up “%1” is in place, except %2, left as you set it.</source>
        <translation>L&apos;impostazione «%1» è attiva, tranne %2, lasciato come l&apos;ha impostato Lei.</translation>
    </message>
    <message>
        <source>Set-up “%1” stopped: the control unit answered the key %2 but did not switch it.</source>
        <translation>Impostazione «%1» fermata: l&apos;unità di controllo ha risposto al tasto %2 ma non l&apos;ha commutato.</translation>
    </message>
    <message>
        <source>Set-up “%1” stopped: the control unit did not answer the key %2 (waited %3 s).</source>
        <translation>Impostazione «%1» fermata: l&apos;unità di controllo non ha risposto al tasto %2 (atteso %3 s).</translation>
    </message>
    <message>
        <source>Set-up “%1” stopped: the key %2 got no answer in time, so the link sent it again, and the control unit acted on it twice.</source>
        <translation>Impostazione «%1» fermata: il tasto %2 non ha avuto risposta in tempo, quindi il collegamento l&apos;ha inviato di nuovo, e l&apos;unità di controllo l&apos;ha eseguito due volte.</translation>
    </message>
</context>
<context>
    <name>sorvan::remote::PageTexts</name>
    <message>
        <source>Pair with the console</source>
        <translation>Associa alla console</translation>
    </message>
    <message>
        <source>On the console, choose &quot;Pair a phone or tablet…&quot;, then scan its code or type its six digits here.</source>
        <translation>Sulla console scegli «Associa un telefono o un tablet…», poi inquadra il codice o digita qui le sei cifre.</translation>
    </message>
    <message>
        <source>This device&apos;s name</source>
        <translation>Nome di questo dispositivo</translation>
    </message>
    <message>
        <source>Six-digit code</source>
        <translation>Codice di sei cifre</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Associa</translation>
    </message>
    <message>
        <source>Asking the console…</source>
        <translation>Richiesta alla console…</translation>
    </message>
    <message>
        <source>Check code %1: the console shows the same code. Waiting for the teacher…</source>
        <translation>Codice di controllo %1: la console mostra lo stesso codice. In attesa dell&apos;insegnante…</translation>
    </message>
    <message>
        <source>Not paired. Ask the teacher to open pairing on the console, then try again.</source>
        <translation>Non associato. Chiedi all&apos;insegnante di aprire l&apos;associazione sulla console, poi riprova.</translation>
    </message>
    <message>
        <source>This device is no longer paired with the console.</source>
        <translation>Questo dispositivo non è più associato alla console.</translation>
    </message>
    <message>
        <source>Not current: the console is not connected</source>
        <translation>Non aggiornato: la console non è collegata</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Postazioni</translation>
    </message>
    <message>
        <source>Media and set-ups</source>
        <translation>Media e impostazioni</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Lettori</translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation>Registratori</translation>
    </message>
    <message>
        <source>Set-ups</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Cancel set-up</source>
        <translation>Annulla impostazione</translation>
    </message>
    <message>
        <source>Student %1</source>
        <translation>Studente %1</translation>
    </message>
    <message>
        <source>Whole class</source>
        <translation>Tutta la classe</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>Gruppo 1</translation>
    </message>
    <message>
        <source>Group 2</source>
        <translation>Gruppo 2</translation>
    </message>
    <message>
        <source>Pair mode</source>
        <translation>Lavoro a coppie</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ascolto</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Segnale acustico</translation>
    </message>
    <message>
        <source>Tape 1 player</source>
        <translation>Lettore cassette 1</translation>
    </message>
    <message>
        <source>CD player</source>
        <translation>Lettore CD</translation>
    </message>
    <message>
        <source>PC player</source>
        <translation>Riproduzione dal PC</translation>
    </message>
    <message>
        <source>Tape 2 player</source>
        <translation>Lettore cassette 2</translation>
    </message>
    <message>
        <source>TV/video player</source>
        <translation>Lettore TV/video</translation>
    </message>
    <message>
        <source>Playing on or off</source>
        <translation>Riproduzione accesa o spenta</translation>
    </message>
    <message>
        <source>Tape 1 recorder</source>
        <translation>Registratore a cassette 1</translation>
    </message>
    <message>
        <source>PC recorder</source>
        <translation>Registrazione sul PC</translation>
    </message>
    <message>
        <source>Tape 2 recorder</source>
        <translation>Registratore a cassette 2</translation>
    </message>
    <message>
        <source>Recording on or off</source>
        <translation>Registrazione accesa o spenta</translation>
    </message>
</context>
<context>
    <name>sorvan::remote::PairedDevicesDialog</name>
    <message>
        <source>Paired devices</source>
        <translation>Dispositivi associati</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Associato</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Ultimo uso</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Revoca</translation>
    </message>
    <message>
        <source>Forget all</source>
        <translation>Dimentica tutti</translation>
    </message>
    <message>
        <source>Forget every paired device? Each must be paired again.</source>
        <translation>Dimenticare tutti i dispositivi associati? Ognuno dovrà essere associato di nuovo.</translation>
    </message>
</context>
<context>
    <name>sorvan::remote::PairingDialog</name>
    <message>
        <source>Pair a phone or tablet</source>
        <translation>Associa un telefono o un tablet</translation>
    </message>
    <message>
        <source>Scan the code with the phone or tablet, or open the address below in its browser and type the six digits. The console then asks you to allow it.</source>
        <translation>Inquadra il codice con il telefono o il tablet, oppure apri l&apos;indirizzo qui sotto nel suo browser e digita le sei cifre. La console ti chiederà poi di consentirlo.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Indirizzo: %1</translation>
    </message>
    <message>
        <source>%1 is paired.</source>
        <translation>%1 è associato.</translation>
    </message>
    <message>
        <source>QR code of the page&apos;s address</source>
        <translation>Codice QR dell&apos;indirizzo della pagina</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Codice: %1</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot; at %2 to use the console? Check code %3: the phone or tablet shows the same.</source>
        <translation>Consentire a «%1» su %2 di usare la console? Codice di controllo %3: il telefono o il tablet mostra lo stesso.</translation>
    </message>
    <message>
        <source>Refused.</source>
        <translation>Rifiutato.</translation>
    </message>
</context>
<context>
    <name>sorvan::remote::RemoteControl</name>
    <message>
        <source>&amp;Remote control</source>
        <translation>Controllo &amp;remoto</translation>
    </message>
    <message>
        <source>Remote control on</source>
        <translation>Controllo remoto attivo</translation>
    </message>
    <message>
        <source>Pair a phone or tablet…</source>
        <translation>Associa un telefono o un tablet…</translation>
    </message>
    <message>
        <source>Paired devices…</source>
        <translation>Dispositivi associati…</translation>
    </message>
    <message>
        <source>The administrator has turned the remote off on this computer.</source>
        <translation>L&apos;amministratore ha disattivato il controllo remoto su questo computer.</translation>
    </message>
    <message>
        <source>Remote control could not start: %1</source>
        <translation>Il controllo remoto non è potuto partire: %1</translation>
    </message>
    <message>
        <source>Remote: %1</source>
        <translation>Controllo remoto: %1</translation>
    </message>
    <message>
        <source>the key file can be read by every user of this computer</source>
        <translation>il file della chiave può essere letto da ogni utente di questo computer</translation>
    </message>
    <message>
        <source>its module %1 is in none of these folders: %2</source>
        <translation>il suo modulo %1 non è in nessuna di queste cartelle: %2</translation>
    </message>
    <message>
        <source>its module %1 could not be loaded (%2)</source>
        <translation>non è stato possibile caricare il suo modulo %1 (%2)</translation>
    </message>
    <message>
        <source>its module %1 belongs to another version of the program</source>
        <translation>il suo modulo %1 appartiene a un&apos;altra versione del programma</translation>
    </message>
    <message>
        <source>its module %1 failed to start</source>
        <translation>il suo modulo %1 non è riuscito ad avviarsi</translation>
    </message>
</context>
<context>
    <name>sorvan::remote::RemoteServer</name>
    <message>
        <source>Unnamed device</source>
        <translation>Dispositivo senza nome</translation>
    </message>
</context>
</TS>
