<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ClassCsv</name>
    <message>
        <source>a quotation mark is not closed</source>
        <translation>un guillemet n&apos;est pas fermé</translation>
    </message>
    <message>
        <source>the line has no seat number</source>
        <translation>la ligne n&apos;a pas de numéro de place</translation>
    </message>
    <message>
        <source>seat %1 is not between 1 and 24</source>
        <translation>la place %1 n&apos;est pas entre 1 et 24</translation>
    </message>
    <message>
        <source>the class has only 24 seats</source>
        <translation>la classe n&apos;a que 24 places</translation>
    </message>
    <message>
        <source>seat %1 was given already on line %2</source>
        <translation>la place %1 a déjà été donnée à la ligne %2</translation>
    </message>
</context>
<context>
    <name>ClassStore</name>
    <message>
        <source>A class needs a name.</source>
        <translation>Une classe a besoin d&apos;un nom.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>il n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is not a class list</source>
        <translation>ce n&apos;est pas une liste de classe</translation>
    </message>
    <message>
        <source>it is shared by the school (in %1) and only IT can change it</source>
        <translation>elle est partagée par l&apos;école (dans %1) et seul le service informatique peut la modifier</translation>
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
        <translation>Usage : sorvan [-d] [--port PORT]
Le pupitre du professeur d&apos;un laboratoire de langues. Il trouve seul l&apos;unité de commande du
laboratoire sur un port série et affiche ses touches et ses voyants.

  -d, /d         option de débogage : le trafic dans la barre d&apos;état ; Connecter ouvre le dialogue des ports
  --port PORT    essayer d&apos;abord ce port pendant cette session (un appareil comme ttyUSB0, ou un chemin) ;
                 il est retenu si l&apos;unité y répond
  -h, --help     afficher ce texte et quitter
  -v, --version  afficher la version et quitter

Le port utilisé est retenu dans sorvan.ini à côté du programme si ce fichier existe ou si son
dossier est accessible en écriture ; sinon dans $XDG_CONFIG_HOME/sorvan/sorvan.ini (~/.config), qui
part du $XDG_CONFIG_DIRS/sorvan/sorvan.ini (/etc/xdg) d&apos;un administrateur s&apos;il existe.
</translation>
    </message>
    <message>
        <source>Try &apos;sorvan --help&apos; for more information.</source>
        <translation>Essayez &apos;sorvan --help&apos; pour en savoir plus.</translation>
    </message>
    <message>
        <source>The port to try first.</source>
        <translation>Le port à essayer d&apos;abord.</translation>
    </message>
    <message>
        <source>--port is given more than once.</source>
        <translation>--port est donné plus d&apos;une fois.</translation>
    </message>
    <message>
        <source>--port needs a port name.</source>
        <translation>--port demande un nom de port.</translation>
    </message>
    <message>
        <source>Not an option of this program, ignored: %1</source>
        <translation>Pas une option de ce programme, ignoré : %1</translation>
    </message>
</context>
<context>
    <name>ConsoleWindow</name>
    <message>
        <source>Student %1</source>
        <translation>Élève %1</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Set Group All</source>
        <translation>Toute la classe</translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>Set Group G1</source>
        <translation>Groupe G1</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>Set Group G2</source>
        <translation>Groupe G2</translation>
    </message>
    <message>
        <source>MEDIA REC</source>
        <translation>ENREG.</translation>
    </message>
    <message>
        <source>PC Recorder</source>
        <translation>Enregistreur PC</translation>
    </message>
    <message>
        <source>Tape Recorder 2</source>
        <translation>Magnétophone 2</translation>
    </message>
    <message>
        <source>Tape Recorder 1</source>
        <translation>Magnétophone 1</translation>
    </message>
    <message>
        <source>ON/OFF Selected Recorder</source>
        <translation>Enregistreur choisi marche/arrêt</translation>
    </message>
    <message>
        <source>MEDIA PLAY</source>
        <translation>LECTURE</translation>
    </message>
    <message>
        <source>PC Player</source>
        <translation>Lecteur PC</translation>
    </message>
    <message>
        <source>CD Player</source>
        <translation>Lecteur CD</translation>
    </message>
    <message>
        <source>TV/Video Player</source>
        <translation>Lecteur TV/vidéo</translation>
    </message>
    <message>
        <source>Tape Player 2</source>
        <translation>Lecteur cassette 2</translation>
    </message>
    <message>
        <source>Tape Player 1</source>
        <translation>Lecteur cassette 1</translation>
    </message>
    <message>
        <source>ON/OFF Selected Player</source>
        <translation>Lecteur choisi marche/arrêt</translation>
    </message>
    <message>
        <source>Make Pair</source>
        <translation>Former des paires</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Set Pair</source>
        <translation>Travail en paires marche/arrêt</translation>
    </message>
    <message>
        <source>Speak to Students</source>
        <translation>Parler aux élèves</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Professeur</translation>
    </message>
    <message>
        <source>Beep OFF</source>
        <translation>Bip arrêté</translation>
    </message>
    <message>
        <source>Play Media only Teatcher</source>
        <translation>Médias pour le professeur seul</translation>
    </message>
    <message>
        <source>Beep ON</source>
        <translation>Bip en marche</translation>
    </message>
    <message>
        <source>Mic ON/OFF Teacher</source>
        <translation>Micro du professeur marche/arrêt</translation>
    </message>
    <message>
        <source>Play Media only Teacher</source>
        <translation>Médias pour le professeur seul</translation>
    </message>
    <message>
        <source>Beep Key for Teacher</source>
        <translation>Touche bip du professeur</translation>
    </message>
    <message>
        <source>Conect Monitor</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enreg.</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Médias</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Connecter</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>À &amp;propos..</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the value cannot stand on one line of the file</source>
        <translation>la valeur ne tient pas sur une ligne du fichier</translation>
    </message>
</context>
<context>
    <name>KeySpokenName</name>
    <message>
        <source>Whole class</source>
        <translation>Toute la classe</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>Groupe 1</translation>
    </message>
    <message>
        <source>Group 2</source>
        <translation>Groupe 2</translation>
    </message>
    <message>
        <source>Tape 1 recorder</source>
        <translation>Enregistreur cassette 1</translation>
    </message>
    <message>
        <source>Tape 2 recorder</source>
        <translation>Enregistreur cassette 2</translation>
    </message>
    <message>
        <source>PC recorder</source>
        <translation>Enregistrement sur PC</translation>
    </message>
    <message>
        <source>Recording on or off</source>
        <translation>Enregistrement marche ou arrêt</translation>
    </message>
    <message>
        <source>Tape 1 player</source>
        <translation>Lecteur cassette 1</translation>
    </message>
    <message>
        <source>Tape 2 player</source>
        <translation>Lecteur cassette 2</translation>
    </message>
    <message>
        <source>CD player</source>
        <translation>Lecteur CD</translation>
    </message>
    <message>
        <source>TV/video player</source>
        <translation>Lecteur TV/vidéo</translation>
    </message>
    <message>
        <source>PC player</source>
        <translation>Lecture sur PC</translation>
    </message>
    <message>
        <source>Playing on or off</source>
        <translation>Lecture marche ou arrêt</translation>
    </message>
    <message>
        <source>Pair mode</source>
        <translation>Travail en binômes</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Écoute</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Bip</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Langue du système</translation>
    </message>
</context>
<context>
    <name>LinkController</name>
    <message>
        <source> -&gt; error</source>
        <translation> -&gt; erreur</translation>
    </message>
    <message>
        <source> -&gt; closed error</source>
        <translation> -&gt; erreur à la fermeture</translation>
    </message>
    <message>
        <source> -&gt; opening</source>
        <translation> -&gt; ouverture</translation>
    </message>
    <message>
        <source> -&gt; open error</source>
        <translation> -&gt; erreur à l&apos;ouverture</translation>
    </message>
    <message>
        <source> -&gt; connected and tested</source>
        <translation> -&gt; connecté et vérifié</translation>
    </message>
    <message>
        <source> -&gt; failed</source>
        <translation> -&gt; échec</translation>
    </message>
    <message>
        <source>Error:No active ports!!!</source>
        <translation>Erreur : aucun port actif !</translation>
    </message>
    <message>
        <source> -&gt; not supported</source>
        <translation> -&gt; non pris en charge</translation>
    </message>
    <message>
        <source> -&gt; testing</source>
        <translation> -&gt; test en cours</translation>
    </message>
    <message>
        <source> -&gt; connected</source>
        <translation> -&gt; connecté</translation>
    </message>
</context>
<context>
    <name>LinkDownVeil</name>
    <message>
        <source>No connection to the control unit</source>
        <translation>Pas de connexion avec l&apos;unité de commande</translation>
    </message>
    <message>
        <source>Switch the control unit on and check its cable. Sorvan reconnects by itself.</source>
        <translation>Allumez l&apos;unité de commande et vérifiez son câble. Sorvan se reconnecte tout seul.</translation>
    </message>
</context>
<context>
    <name>MainCaption</name>
    <message>
        <source>debug option</source>
        <translation>option de débogage</translation>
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
        <translation>%1 est utilisé par un autre programme ou est resté verrouillé (%2) : fermez ce programme ; si aucun ne tourne, demandez que le fichier de verrou soit supprimé.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close it, then connect again.</source>
        <translation>%1 est utilisé par un autre programme : fermez-le, puis connectez à nouveau.</translation>
    </message>
    <message>
        <source>You may not use %1: ask for your account to be added to the group &apos;%2&apos;, then log in again.</source>
        <translation>Vous n&apos;avez pas le droit d&apos;utiliser %1 : demandez que votre compte soit ajouté au groupe &apos;%2&apos;, puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>You may not use %1: ask for access to it, then log in again.</source>
        <translation>Vous n&apos;avez pas le droit d&apos;utiliser %1 : demandez-en l&apos;accès, puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>You may not use %1 yet: your account joined the group &apos;%2&apos; after you logged in. Log out and in again.</source>
        <translation>Vous ne pouvez pas encore utiliser %1 : votre compte a rejoint le groupe &apos;%2&apos; après votre connexion. Déconnectez-vous et reconnectez-vous.</translation>
    </message>
    <message>
        <source>You may not use %1, although you are in its group &apos;%2&apos;: ask for the device&apos;s permissions to be checked.</source>
        <translation>Vous n&apos;avez pas le droit d&apos;utiliser %1, bien que vous soyez dans son groupe &apos;%2&apos; : demandez que les droits du périphérique soient vérifiés.</translation>
    </message>
    <message>
        <source>Sorvan is already running and uses %1: use that window, or close it and connect again.</source>
        <translation>Sorvan est déjà ouvert et utilise %1 : servez-vous de cette fenêtre, ou fermez-la et connectez à nouveau.</translation>
    </message>
    <message>
        <source>%1 is in use by %2 (process %3): close that program, then connect again.</source>
        <translation>%1 est utilisé par %2 (processus %3) : fermez ce programme, puis connectez à nouveau.</translation>
    </message>
    <message>
        <source>%1 is in use by process %2: close that program, then connect again.</source>
        <translation>%1 est utilisé par le processus %2 : fermez ce programme, puis connectez à nouveau.</translation>
    </message>
    <message>
        <source>%1 is not there (unplugged?).</source>
        <translation>%1 est absent (débranché ?).</translation>
    </message>
    <message>
        <source>%1 is open to no group of accounts: ask IT to install the udev rule described in %2.</source>
        <translation>%1 n&apos;est ouvert à aucun groupe de comptes : demandez au service informatique d&apos;installer la règle udev décrite dans %2.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>it is not a text file</source>
        <translation>ce n&apos;est pas un fichier texte</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a valid value for %3; it is left out.</source>
        <translation>%1 : « %2 » n&apos;est pas une valeur valable pour %3 ; elle est ignorée.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1 n&apos;a pas pu être enregistré : %2</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>c&apos;est un tube, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c&apos;est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>il dépasse %1 octets</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
</context>
<context>
    <name>RemoteTls</name>
    <message>
        <source>this computer&apos;s Qt has no TLS library for HTTPS</source>
        <translation>le Qt de cet ordinateur n&apos;a pas de bibliothèque TLS pour HTTPS</translation>
    </message>
    <message>
        <source>HTTPS needs both CertificateFile and KeyFile in the administrator&apos;s settings</source>
        <translation>HTTPS demande CertificateFile et KeyFile dans les réglages de l&apos;administrateur</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>it holds no PEM certificate</source>
        <translation>il ne contient aucun certificat PEM</translation>
    </message>
    <message>
        <source>it holds no PEM private key that is not encrypted</source>
        <translation>il ne contient aucune clé privée PEM non chiffrée</translation>
    </message>
    <message>
        <source>the key file %1 can be read by every user of this computer</source>
        <translation>le fichier de clé %1 peut être lu par tous les utilisateurs de cet ordinateur</translation>
    </message>
    <message>
        <source>the certificate could not be checked in time</source>
        <translation>le certificat n&apos;a pas pu être vérifié à temps</translation>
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
        <translation>Toute la classe</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>Groupe 1</translation>
    </message>
    <message>
        <source>Group 2</source>
        <translation>Groupe 2</translation>
    </message>
    <message>
        <source>Student %1 talks with student %2</source>
        <translation>L&apos;élève %1 parle avec l&apos;élève %2</translation>
    </message>
    <message>
        <source>The teacher talks with students %1 and %2</source>
        <translation>Le professeur parle avec les élèves %1 et %2</translation>
    </message>
    <message>
        <source>The teacher listens to students %1 and %2</source>
        <translation>Le professeur écoute les élèves %1 et %2</translation>
    </message>
    <message>
        <source>The teacher talks with student %1</source>
        <translation>Le professeur parle avec l&apos;élève %1</translation>
    </message>
    <message>
        <source>The teacher listens to student %1</source>
        <translation>Le professeur écoute l&apos;élève %1</translation>
    </message>
    <message>
        <source>The teacher speaks</source>
        <translation>Le professeur parle</translation>
    </message>
    <message>
        <source>%1 hears the teacher</source>
        <translation>%1 entend le professeur</translation>
    </message>
    <message>
        <source>tape %1</source>
        <translation>la cassette %1</translation>
    </message>
    <message>
        <source>the CD player</source>
        <translation>le lecteur CD</translation>
    </message>
    <message>
        <source>the TV/video player</source>
        <translation>le lecteur TV/vidéo</translation>
    </message>
    <message>
        <source>the PC</source>
        <translation>le PC</translation>
    </message>
    <message>
        <source>Playing from %1</source>
        <translation>Lecture : %1</translation>
    </message>
    <message>
        <source>%1 hears %2</source>
        <translation>%1 entend %2</translation>
    </message>
    <message>
        <source>Chosen to play: %1, stopped</source>
        <translation>Choisi pour la lecture : %1, arrêté</translation>
    </message>
    <message>
        <source>The teacher listens to the players</source>
        <translation>Le professeur écoute les lecteurs</translation>
    </message>
    <message>
        <source>students %1 and %2</source>
        <translation>les élèves %1 et %2</translation>
    </message>
    <message>
        <source>student %1</source>
        <translation>l&apos;élève %1</translation>
    </message>
    <message>
        <source>Chosen to record: %1, stopped</source>
        <translation>Choisi pour l&apos;enregistrement : %1, arrêté</translation>
    </message>
    <message>
        <source>Recording on %1</source>
        <translation>Enregistrement : %1</translation>
    </message>
    <message>
        <source>Recording %1 on %2</source>
        <translation>Enregistrement (%2) : %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Erreur de lecture</translation>
    </message>
    <message>
        <source>Ini File Read Error</source>
        <translation>Le fichier de réglages ne peut pas être lu</translation>
    </message>
    <message>
        <source>Ini File Write Error</source>
        <translation>Le fichier de réglages ne peut pas être écrit</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>%1: the port in use, %2, could not be saved in %3.</source>
        <translation>%1 : le port utilisé, %2, n&apos;a pas pu être enregistré dans %3.</translation>
    </message>
</context>
<context>
    <name>SetupFile</name>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>le texte n&apos;est pas en UTF-8</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not of the form name=value</source>
        <translation>« %1 » n&apos;a pas la forme nom=valeur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a function of the console</source>
        <translation>« %1 » n&apos;est pas une fonction du pupitre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a %2</source>
        <translation>« %1 » n&apos;est pas un %2</translation>
    </message>
    <message>
        <source>player</source>
        <translation>lecteur</translation>
    </message>
    <message>
        <source>recorder</source>
        <translation>enregistreur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not known</source>
        <translation>« %1 » est inconnu</translation>
    </message>
    <message>
        <source>A set-up needs a name.</source>
        <translation>Une configuration a besoin d&apos;un nom.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>il n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is not a set-up</source>
        <translation>ce n&apos;est pas un réglage</translation>
    </message>
</context>
<context>
    <name>SorvanApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>WholeFileSave</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>sorvan::AboutDialog</name>
    <message>
        <source>About..</source>
        <translation>À propos..</translation>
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
        <translation>Logiciel libre sous GNU GPL, version 3 ou ultérieure</translation>
    </message>
</context>
<context>
    <name>sorvan::ClassEditor</name>
    <message>
        <source>Class list</source>
        <translation>Liste de la classe</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Classe :</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Import a class list</source>
        <translation>Importer une liste de classe</translation>
    </message>
    <message>
        <source>Class lists (*.csv *.txt);;All files (*)</source>
        <translation>Listes de classe (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) read. Nothing is kept until you save.</source>
        <translation>
            <numerusform>%n nom lu. Rien n&apos;est gardé avant l&apos;enregistrement.</numerusform>
            <numerusform>%n noms lus. Rien n&apos;est gardé avant l&apos;enregistrement.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>Give the class a name first.</source>
        <translation>Donnez d&apos;abord un nom à la classe.</translation>
    </message>
    <message>
        <source>A class named “%1” exists already.</source>
        <translation>Une classe nommée « %1 » existe déjà.</translation>
    </message>
    <message>
        <source>The class could not be saved: %1</source>
        <translation>La classe n&apos;a pas pu être enregistrée : %1</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>il n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is not a class list</source>
        <translation>ce n&apos;est pas une liste de classe</translation>
    </message>
    <message>
        <source>The list was read as %1 text.</source>
        <translation>La liste a été lue comme texte %1.</translation>
    </message>
    <message>
        <source>Columns left out: %1</source>
        <translation>Colonnes ignorées : %1</translation>
    </message>
    <message>
        <source>Save the list from the spreadsheet as CSV, with a first line that names the columns (for example Seat;Name or Last name;First name), or with one name a line.</source>
        <translation>Enregistrez la liste depuis le tableur au format CSV, avec une première ligne qui nomme les colonnes (par exemple Place;Nom ou Nom;Prénom), ou avec un nom par ligne.</translation>
    </message>
    <message>
        <source>&amp;Import CSV…</source>
        <translation>&amp;Importer un CSV…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The names of this class are not saved. Save them?</source>
        <translation>Les noms de cette classe ne sont pas enregistrés. Les enregistrer ?</translation>
    </message>
    <message>
        <source>Type or import the students&apos; names first.</source>
        <translation>Saisissez ou importez d&apos;abord les noms des élèves.</translation>
    </message>
    <message>
        <source>“%1” is a class the school shares. Saving keeps your own copy of it; the school&apos;s list stays as it is.</source>
        <translation>« %1 » est une classe partagée par l&apos;école. L&apos;enregistrer en garde votre propre copie ; la liste de l&apos;école reste telle quelle.</translation>
    </message>
</context>
<context>
    <name>sorvan::ErrorDialog</name>
    <message>
        <source>Error COM</source>
        <translation>Erreur COM</translation>
    </message>
    <message>
        <source>Error COM Port</source>
        <translation>Erreur du port COM</translation>
    </message>
    <message>
        <source>COM not open</source>
        <translation>COM non ouvert</translation>
    </message>
    <message>
        <source>Select Port</source>
        <translation>Choisir le port</translation>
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
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>No class</source>
        <translation>Aucune classe</translation>
    </message>
    <message>
        <source>&amp;New class…</source>
        <translation>&amp;Nouvelle classe…</translation>
    </message>
    <message>
        <source>&amp;Edit class…</source>
        <translation>&amp;Modifier la classe…</translation>
    </message>
    <message>
        <source>&amp;Delete class…</source>
        <translation>&amp;Supprimer la classe…</translation>
    </message>
    <message>
        <source>Delete class</source>
        <translation>Supprimer la classe</translation>
    </message>
    <message>
        <source>Delete the class “%1” and its list of names?</source>
        <translation>Supprimer la classe « %1 » et sa liste de noms ?</translation>
    </message>
    <message>
        <source>The class “%1” could not be deleted: %2</source>
        <translation>La classe « %1 » n&apos;a pas pu être supprimée : %2</translation>
    </message>
    <message>
        <source>No set-ups saved yet</source>
        <translation>Aucun réglage enregistré</translation>
    </message>
    <message>
        <source>Apply for some &amp;minutes</source>
        <translation>Appliquer quelques &amp;minutes</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Timed set-up</source>
        <translation>Réglage minuté</translation>
    </message>
    <message>
        <source>How many minutes for “%1”?</source>
        <translation>Combien de minutes pour « %1 » ?</translation>
    </message>
    <message>
        <source>&amp;Cancel set-up</source>
        <translation>&amp;Annuler le réglage</translation>
    </message>
    <message>
        <source>&amp;Save the state as a set-up…</source>
        <translation>&amp;Enregistrer l&apos;état comme réglage…</translation>
    </message>
    <message>
        <source>Save set-up</source>
        <translation>Enregistrer le réglage</translation>
    </message>
    <message>
        <source>Name of the set-up:</source>
        <translation>Nom du réglage :</translation>
    </message>
    <message>
        <source>Replace the set-up “%1”?</source>
        <translation>Remplacer le réglage « %1 » ?</translation>
    </message>
    <message>
        <source>The set-up “%1” could not be saved: %2</source>
        <translation>Le réglage « %1 » n&apos;a pas pu être enregistré : %2</translation>
    </message>
    <message>
        <source>The set-up “%1” was saved.</source>
        <translation>Le réglage « %1 » est enregistré.</translation>
    </message>
    <message>
        <source>The set-up “%1” has lines that were left out: %2</source>
        <translation>Le réglage « %1 » a des lignes ignorées : %2</translation>
    </message>
    <message>
        <source>Delete set-up</source>
        <translation>Supprimer le réglage</translation>
    </message>
    <message>
        <source>Delete the set-up “%1”?</source>
        <translation>Supprimer le réglage « %1 » ?</translation>
    </message>
    <message>
        <source>The set-up “%1” could not be deleted: %2</source>
        <translation>Le réglage « %1 » n&apos;a pas pu être supprimé : %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>The class “%1” has lines that were left out: %2</source>
        <translation>La classe « %1 » a des lignes ignorées : %2</translation>
    </message>
    <message>
        <source>There is no connection to the control unit, so the lamps may not show its state. Save them as a set-up all the same?</source>
        <translation>Il n&apos;y a pas de connexion avec l&apos;unité de commande : les voyants peuvent ne pas montrer son état. Les enregistrer quand même comme réglage ?</translation>
    </message>
    <message>
        <source>Shared by the school:</source>
        <translation>Partagées par l&apos;école :</translation>
    </message>
    <message>
        <source>&amp;First names only</source>
        <translation>&amp;Prénoms seulement</translation>
    </message>
</context>
<context>
    <name>sorvan::PortSettingsDialog</name>
    <message>
        <source>Set Ports</source>
        <translation>Choix du port</translation>
    </message>
    <message>
        <source> Auto Search </source>
        <translation> Recherche automatique </translation>
    </message>
    <message>
        <source>Search Port</source>
        <translation>Chercher le port</translation>
    </message>
    <message>
        <source> Choose Manual </source>
        <translation> Choix manuel </translation>
    </message>
    <message>
        <source>All available serial ports with additional description</source>
        <translation>Tous les ports série, avec leur description</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>Ouvrir le port choisi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>l&apos;état avant %1</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n change(s) to go</source>
        <translation>
            <numerusform>« %1 » : encore %n changement</numerusform>
            <numerusform>« %1 » : encore %n changements</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” for %2:%3 more</source>
        <translation>« %1 » encore %2:%3</translation>
    </message>
    <message>
        <source>Set-up “%1” was already in place.</source>
        <translation>Le réglage « %1 » était déjà en place.</translation>
    </message>
    <message>
        <source>Set-up “%1” is in place.</source>
        <translation>Le réglage « %1 » est en place.</translation>
    </message>
    <message>
        <source>Set-up “%1” was cancelled.</source>
        <translation>Le réglage « %1 » a été annulé.</translation>
    </message>
    <message>
        <source>Set-up “%1” stopped: the control unit was changed in a way no key explains (someone at the unit?).</source>
        <translation>Réglage « %1 » arrêté : l&apos;unité de commande a changé sans qu&apos;une touche l&apos;explique (quelqu&apos;un à l&apos;unité ?).</translation>
    </message>
    <message>
        <source>Set-up “%1” stopped: no connection to the control unit.</source>
        <translation>Réglage « %1 » arrêté : pas de connexion avec l&apos;unité de commande.</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n change(s) to go; %2 left as you set it</source>
        <translation>
            <numerusform>« %1 » : encore %n changement ; %2 laissé comme vous l&apos;avez réglé</numerusform>
            <numerusform>« %1 » : encore %n changements ; %2 laissé comme vous l&apos;avez réglé</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1”: waiting for the control unit to be connected again</source>
        <translation>« %1 » : en attente de la reconnexion de l&apos;unité de commande</translation>
    </message>
    <message>
        <source>Set-up “%1” is in place, except %2, left as you set it.</source>
        <translation>Le réglage « %1 » est en place, sauf %2, laissé comme vous l&apos;avez réglé.</translation>
    </message>
    <message>
        <source>Set-up “%1” stopped: the control unit answered the key %2 but did not switch it.</source>
        <translation>Réglage « %1 » arrêté : l&apos;unité de commande a répondu à la touche %2 sans la commuter.</translation>
    </message>
    <message>
        <source>Set-up “%1” stopped: the control unit did not answer the key %2 (waited %3 s).</source>
        <translation>Réglage « %1 » arrêté : l&apos;unité de commande n&apos;a pas répondu à la touche %2 (attendu %3 s).</translation>
    </message>
    <message>
        <source>Set-up “%1” stopped: the key %2 got no answer in time, so the link sent it again, and the control unit acted on it twice.</source>
        <translation>Réglage « %1 » arrêté : la touche %2 n&apos;a pas eu de réponse à temps, la liaison l&apos;a donc renvoyée, et l&apos;unité de commande l&apos;a exécutée deux fois.</translation>
    </message>
</context>
<context>
    <name>sorvan::remote::PageTexts</name>
    <message>
        <source>Pair with the console</source>
        <translation>Associer au pupitre</translation>
    </message>
    <message>
        <source>On the console, choose &quot;Pair a phone or tablet…&quot;, then scan its code or type its six digits here.</source>
        <translation>Sur le pupitre, choisissez « Associer un téléphone ou une tablette… », puis scannez le code ou saisissez ici ses six chiffres.</translation>
    </message>
    <message>
        <source>This device&apos;s name</source>
        <translation>Nom de cet appareil</translation>
    </message>
    <message>
        <source>Six-digit code</source>
        <translation>Code à six chiffres</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Associer</translation>
    </message>
    <message>
        <source>Asking the console…</source>
        <translation>Demande au pupitre…</translation>
    </message>
    <message>
        <source>Check code %1: the console shows the same code. Waiting for the teacher…</source>
        <translation>Code de contrôle %1 : le pupitre affiche le même code. En attente de l&apos;enseignant…</translation>
    </message>
    <message>
        <source>Not paired. Ask the teacher to open pairing on the console, then try again.</source>
        <translation>Non associé. Demandez à l&apos;enseignant d&apos;ouvrir l&apos;association sur le pupitre, puis réessayez.</translation>
    </message>
    <message>
        <source>This device is no longer paired with the console.</source>
        <translation>Cet appareil n&apos;est plus associé au pupitre.</translation>
    </message>
    <message>
        <source>Not current: the console is not connected</source>
        <translation>Pas à jour : le pupitre n&apos;est pas connecté</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Media and set-ups</source>
        <translation>Médias et réglages</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Lecteurs</translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation>Enregistreurs</translation>
    </message>
    <message>
        <source>Set-ups</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Cancel set-up</source>
        <translation>Annuler le réglage</translation>
    </message>
    <message>
        <source>Student %1</source>
        <translation>Élève %1</translation>
    </message>
    <message>
        <source>Whole class</source>
        <translation>Toute la classe</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>Groupe 1</translation>
    </message>
    <message>
        <source>Group 2</source>
        <translation>Groupe 2</translation>
    </message>
    <message>
        <source>Pair mode</source>
        <translation>Travail en binômes</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Écoute</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Bip</translation>
    </message>
    <message>
        <source>Tape 1 player</source>
        <translation>Lecteur cassette 1</translation>
    </message>
    <message>
        <source>CD player</source>
        <translation>Lecteur CD</translation>
    </message>
    <message>
        <source>PC player</source>
        <translation>Lecture sur PC</translation>
    </message>
    <message>
        <source>Tape 2 player</source>
        <translation>Lecteur cassette 2</translation>
    </message>
    <message>
        <source>TV/video player</source>
        <translation>Lecteur TV/vidéo</translation>
    </message>
    <message>
        <source>Playing on or off</source>
        <translation>Lecture marche ou arrêt</translation>
    </message>
    <message>
        <source>Tape 1 recorder</source>
        <translation>Enregistreur cassette 1</translation>
    </message>
    <message>
        <source>PC recorder</source>
        <translation>Enregistrement sur PC</translation>
    </message>
    <message>
        <source>Tape 2 recorder</source>
        <translation>Enregistreur cassette 2</translation>
    </message>
    <message>
        <source>Recording on or off</source>
        <translation>Enregistrement marche ou arrêt</translation>
    </message>
</context>
<context>
    <name>sorvan::remote::PairedDevicesDialog</name>
    <message>
        <source>Paired devices</source>
        <translation>Appareils associés</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Associé</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Dernière utilisation</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Révoquer</translation>
    </message>
    <message>
        <source>Forget all</source>
        <translation>Tout oublier</translation>
    </message>
    <message>
        <source>Forget every paired device? Each must be paired again.</source>
        <translation>Oublier tous les appareils associés ? Chacun devra être associé de nouveau.</translation>
    </message>
</context>
<context>
    <name>sorvan::remote::PairingDialog</name>
    <message>
        <source>Pair a phone or tablet</source>
        <translation>Associer un téléphone ou une tablette</translation>
    </message>
    <message>
        <source>Scan the code with the phone or tablet, or open the address below in its browser and type the six digits. The console then asks you to allow it.</source>
        <translation>Scannez le code avec le téléphone ou la tablette, ou ouvrez l&apos;adresse ci-dessous dans son navigateur et saisissez les six chiffres. Le pupitre vous demande ensuite de l&apos;autoriser.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Adresse : %1</translation>
    </message>
    <message>
        <source>%1 is paired.</source>
        <translation>%1 est associé.</translation>
    </message>
    <message>
        <source>QR code of the page&apos;s address</source>
        <translation>Code QR de l&apos;adresse de la page</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Code : %1</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot; at %2 to use the console? Check code %3: the phone or tablet shows the same.</source>
        <translation>Autoriser « %1 » à %2 à utiliser le pupitre ? Code de contrôle %3 : le téléphone ou la tablette affiche le même.</translation>
    </message>
    <message>
        <source>Refused.</source>
        <translation>Refusé.</translation>
    </message>
</context>
<context>
    <name>sorvan::remote::RemoteControl</name>
    <message>
        <source>&amp;Remote control</source>
        <translation>&amp;Télécommande</translation>
    </message>
    <message>
        <source>Remote control on</source>
        <translation>Télécommande activée</translation>
    </message>
    <message>
        <source>Pair a phone or tablet…</source>
        <translation>Associer un téléphone ou une tablette…</translation>
    </message>
    <message>
        <source>Paired devices…</source>
        <translation>Appareils associés…</translation>
    </message>
    <message>
        <source>The administrator has turned the remote off on this computer.</source>
        <translation>L&apos;administrateur a désactivé la télécommande sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Remote control could not start: %1</source>
        <translation>La télécommande n&apos;a pas pu démarrer : %1</translation>
    </message>
    <message>
        <source>Remote: %1</source>
        <translation>Télécommande : %1</translation>
    </message>
    <message>
        <source>the key file can be read by every user of this computer</source>
        <translation>le fichier de clé peut être lu par tous les utilisateurs de cet ordinateur</translation>
    </message>
    <message>
        <source>its module %1 is in none of these folders: %2</source>
        <translation>son module %1 ne se trouve dans aucun de ces dossiers : %2</translation>
    </message>
    <message>
        <source>its module %1 could not be loaded (%2)</source>
        <translation>son module %1 n&apos;a pas pu être chargé (%2)</translation>
    </message>
    <message>
        <source>its module %1 belongs to another version of the program</source>
        <translation>son module %1 appartient à une autre version du programme</translation>
    </message>
    <message>
        <source>its module %1 failed to start</source>
        <translation>son module %1 n&apos;a pas réussi à démarrer</translation>
    </message>
</context>
<context>
    <name>sorvan::remote::RemoteServer</name>
    <message>
        <source>Unnamed device</source>
        <translation>Appareil sans nom</translation>
    </message>
</context>
</TS>
