<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ClassCsv</name>
    <message>
        <source>a quotation mark is not closed</source>
        <translation>unas comillas no están cerradas</translation>
    </message>
    <message>
        <source>the line has no seat number</source>
        <translation>la línea no tiene número de puesto</translation>
    </message>
    <message>
        <source>seat %1 is not between 1 and 24</source>
        <translation>el puesto %1 no está entre 1 y 24</translation>
    </message>
    <message>
        <source>the class has only 24 seats</source>
        <translation>la clase solo tiene 24 puestos</translation>
    </message>
    <message>
        <source>seat %1 was given already on line %2</source>
        <translation>el puesto %1 ya se asignó en la línea %2</translation>
    </message>
</context>
<context>
    <name>ClassStore</name>
    <message>
        <source>A class needs a name.</source>
        <translation>Una clase necesita un nombre.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>it is not a class list</source>
        <translation>no es una lista de clase</translation>
    </message>
    <message>
        <source>it is shared by the school (in %1) and only IT can change it</source>
        <translation>la comparte la escuela (en %1) y solo el servicio informático puede cambiarla</translation>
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
        <translation>Uso: sorvan [-d] [--port PUERTO]
La consola del profesor de un laboratorio de idiomas. Encuentra por sí misma la unidad de control
del laboratorio en un puerto serie y muestra sus teclas y pilotos.

  -d, /d          opción de depuración: el tráfico en la barra de estado; Conectar abre el diálogo de puertos
  --port PUERTO   probar primero este puerto en esta sesión (un dispositivo como ttyUSB0, o una ruta);
                  se guarda cuando la unidad responde en él
  -h, --help      mostrar este texto y salir
  -v, --version   mostrar la versión y salir

El puerto en uso se guarda en sorvan.ini junto al programa si ese archivo existe o se puede
escribir en su carpeta; si no, en $XDG_CONFIG_HOME/sorvan/sorvan.ini (~/.config), que parte
del $XDG_CONFIG_DIRS/sorvan/sorvan.ini (/etc/xdg) de un administrador si existe.
</translation>
    </message>
    <message>
        <source>Try &apos;sorvan --help&apos; for more information.</source>
        <translation>Pruebe &apos;sorvan --help&apos; para saber más.</translation>
    </message>
    <message>
        <source>The port to try first.</source>
        <translation>El puerto que se prueba primero.</translation>
    </message>
    <message>
        <source>--port is given more than once.</source>
        <translation>--port se da más de una vez.</translation>
    </message>
    <message>
        <source>--port needs a port name.</source>
        <translation>--port necesita un nombre de puerto.</translation>
    </message>
    <message>
        <source>Not an option of this program, ignored: %1</source>
        <translation>No es una opción de este programa, se ignora: %1</translation>
    </message>
</context>
<context>
    <name>ConsoleWindow</name>
    <message>
        <source>Student %1</source>
        <translation>Alumno %1</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Set Group All</source>
        <translation>Toda la clase</translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>Set Group G1</source>
        <translation>Grupo G1</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>Set Group G2</source>
        <translation>Grupo G2</translation>
    </message>
    <message>
        <source>MEDIA REC</source>
        <translation>GRABAR</translation>
    </message>
    <message>
        <source>PC Recorder</source>
        <translation>Grabador PC</translation>
    </message>
    <message>
        <source>Tape Recorder 2</source>
        <translation>Grabador de casete 2</translation>
    </message>
    <message>
        <source>Tape Recorder 1</source>
        <translation>Grabador de casete 1</translation>
    </message>
    <message>
        <source>ON/OFF Selected Recorder</source>
        <translation>Grabador elegido sí/no</translation>
    </message>
    <message>
        <source>MEDIA PLAY</source>
        <translation>REPRODUCIR</translation>
    </message>
    <message>
        <source>PC Player</source>
        <translation>Reproductor PC</translation>
    </message>
    <message>
        <source>CD Player</source>
        <translation>Reproductor de CD</translation>
    </message>
    <message>
        <source>TV/Video Player</source>
        <translation>Reproductor de TV/vídeo</translation>
    </message>
    <message>
        <source>Tape Player 2</source>
        <translation>Reproductor de casete 2</translation>
    </message>
    <message>
        <source>Tape Player 1</source>
        <translation>Reproductor de casete 1</translation>
    </message>
    <message>
        <source>ON/OFF Selected Player</source>
        <translation>Reproductor elegido sí/no</translation>
    </message>
    <message>
        <source>Make Pair</source>
        <translation>Formar parejas</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Pareja</translation>
    </message>
    <message>
        <source>Set Pair</source>
        <translation>Trabajo en parejas sí/no</translation>
    </message>
    <message>
        <source>Speak to Students</source>
        <translation>Hablar a los alumnos</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Profesor</translation>
    </message>
    <message>
        <source>Beep OFF</source>
        <translation>Pitido apagado</translation>
    </message>
    <message>
        <source>Play Media only Teatcher</source>
        <translation>Medios solo para el profesor</translation>
    </message>
    <message>
        <source>Beep ON</source>
        <translation>Pitido encendido</translation>
    </message>
    <message>
        <source>Mic ON/OFF Teacher</source>
        <translation>Micrófono del profesor sí/no</translation>
    </message>
    <message>
        <source>Play Media only Teacher</source>
        <translation>Medios solo para el profesor</translation>
    </message>
    <message>
        <source>Beep Key for Teacher</source>
        <translation>Tecla de pitido del profesor</translation>
    </message>
    <message>
        <source>Conect Monitor</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medios</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reprod.</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menú</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>&amp;Acerca de..</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the value cannot stand on one line of the file</source>
        <translation>el valor no cabe en una línea del archivo</translation>
    </message>
</context>
<context>
    <name>KeySpokenName</name>
    <message>
        <source>Whole class</source>
        <translation>Toda la clase</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>Grupo 1</translation>
    </message>
    <message>
        <source>Group 2</source>
        <translation>Grupo 2</translation>
    </message>
    <message>
        <source>Tape 1 recorder</source>
        <translation>Grabadora de casete 1</translation>
    </message>
    <message>
        <source>Tape 2 recorder</source>
        <translation>Grabadora de casete 2</translation>
    </message>
    <message>
        <source>PC recorder</source>
        <translation>Grabación en el PC</translation>
    </message>
    <message>
        <source>Recording on or off</source>
        <translation>Grabación encendida o apagada</translation>
    </message>
    <message>
        <source>Tape 1 player</source>
        <translation>Reproductor de casete 1</translation>
    </message>
    <message>
        <source>Tape 2 player</source>
        <translation>Reproductor de casete 2</translation>
    </message>
    <message>
        <source>CD player</source>
        <translation>Reproductor de CD</translation>
    </message>
    <message>
        <source>TV/video player</source>
        <translation>Reproductor de TV/vídeo</translation>
    </message>
    <message>
        <source>PC player</source>
        <translation>Reproducción desde el PC</translation>
    </message>
    <message>
        <source>Playing on or off</source>
        <translation>Reproducción encendida o apagada</translation>
    </message>
    <message>
        <source>Pair mode</source>
        <translation>Trabajo en parejas</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Pitido</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Idioma del sistema</translation>
    </message>
</context>
<context>
    <name>LinkController</name>
    <message>
        <source> -&gt; error</source>
        <translation> -&gt; error</translation>
    </message>
    <message>
        <source> -&gt; closed error</source>
        <translation> -&gt; error al cerrar</translation>
    </message>
    <message>
        <source> -&gt; opening</source>
        <translation> -&gt; abriendo</translation>
    </message>
    <message>
        <source> -&gt; open error</source>
        <translation> -&gt; error al abrir</translation>
    </message>
    <message>
        <source> -&gt; connected and tested</source>
        <translation> -&gt; conectado y comprobado</translation>
    </message>
    <message>
        <source> -&gt; failed</source>
        <translation> -&gt; falló</translation>
    </message>
    <message>
        <source>Error:No active ports!!!</source>
        <translation>Error: ¡no hay puertos activos!</translation>
    </message>
    <message>
        <source> -&gt; not supported</source>
        <translation> -&gt; no admitido</translation>
    </message>
    <message>
        <source> -&gt; testing</source>
        <translation> -&gt; probando</translation>
    </message>
    <message>
        <source> -&gt; connected</source>
        <translation> -&gt; conectado</translation>
    </message>
</context>
<context>
    <name>LinkDownVeil</name>
    <message>
        <source>No connection to the control unit</source>
        <translation>Sin conexión con la unidad de control</translation>
    </message>
    <message>
        <source>Switch the control unit on and check its cable. Sorvan reconnects by itself.</source>
        <translation>Encienda la unidad de control y revise su cable. Sorvan se vuelve a conectar solo.</translation>
    </message>
</context>
<context>
    <name>MainCaption</name>
    <message>
        <source>debug option</source>
        <translation>opción de depuración</translation>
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
        <translation>%1 está en uso por otro programa o quedó bloqueado (%2): cierre ese programa; si no hay ninguno, pida que borren el archivo de bloqueo.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close it, then connect again.</source>
        <translation>%1 está en uso por otro programa: ciérrelo y vuelva a conectar.</translation>
    </message>
    <message>
        <source>You may not use %1: ask for your account to be added to the group &apos;%2&apos;, then log in again.</source>
        <translation>No puede usar %1: pida que añadan su cuenta al grupo &apos;%2&apos; y vuelva a iniciar la sesión.</translation>
    </message>
    <message>
        <source>You may not use %1: ask for access to it, then log in again.</source>
        <translation>No puede usar %1: pida acceso a él y vuelva a iniciar la sesión.</translation>
    </message>
    <message>
        <source>You may not use %1 yet: your account joined the group &apos;%2&apos; after you logged in. Log out and in again.</source>
        <translation>Aún no puede usar %1: su cuenta entró en el grupo &apos;%2&apos; después de iniciar la sesión. Cierre la sesión y vuelva a entrar.</translation>
    </message>
    <message>
        <source>You may not use %1, although you are in its group &apos;%2&apos;: ask for the device&apos;s permissions to be checked.</source>
        <translation>No puede usar %1, aunque está en su grupo &apos;%2&apos;: pida que revisen los permisos del dispositivo.</translation>
    </message>
    <message>
        <source>Sorvan is already running and uses %1: use that window, or close it and connect again.</source>
        <translation>Sorvan ya está abierto y usa %1: use esa ventana, o ciérrela y vuelva a conectar.</translation>
    </message>
    <message>
        <source>%1 is in use by %2 (process %3): close that program, then connect again.</source>
        <translation>%1 está en uso por %2 (proceso %3): cierre ese programa y vuelva a conectar.</translation>
    </message>
    <message>
        <source>%1 is in use by process %2: close that program, then connect again.</source>
        <translation>%1 está en uso por el proceso %2: cierre ese programa y vuelva a conectar.</translation>
    </message>
    <message>
        <source>%1 is not there (unplugged?).</source>
        <translation>%1 no está (¿desenchufado?).</translation>
    </message>
    <message>
        <source>%1 is open to no group of accounts: ask IT to install the udev rule described in %2.</source>
        <translation>%1 no está abierto a ningún grupo de cuentas: pida a informática que instale la regla udev descrita en %2.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>it is not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a valid value for %3; it is left out.</source>
        <translation>%1: «%2» no es un valor válido para %3; se omite.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>no se puede crear su carpeta</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>es una tubería, no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
</context>
<context>
    <name>RemoteTls</name>
    <message>
        <source>this computer&apos;s Qt has no TLS library for HTTPS</source>
        <translation>el Qt de este ordenador no tiene biblioteca TLS para HTTPS</translation>
    </message>
    <message>
        <source>HTTPS needs both CertificateFile and KeyFile in the administrator&apos;s settings</source>
        <translation>HTTPS necesita CertificateFile y KeyFile en los ajustes del administrador</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ese archivo no existe</translation>
    </message>
    <message>
        <source>it holds no PEM certificate</source>
        <translation>no contiene ningún certificado PEM</translation>
    </message>
    <message>
        <source>it holds no PEM private key that is not encrypted</source>
        <translation>no contiene ninguna clave privada PEM sin cifrar</translation>
    </message>
    <message>
        <source>the key file %1 can be read by every user of this computer</source>
        <translation>cualquier usuario de este ordenador puede leer el archivo de clave %1</translation>
    </message>
    <message>
        <source>the certificate could not be checked in time</source>
        <translation>no se pudo comprobar el certificado a tiempo</translation>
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
        <translation>Toda la clase</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>Grupo 1</translation>
    </message>
    <message>
        <source>Group 2</source>
        <translation>Grupo 2</translation>
    </message>
    <message>
        <source>Student %1 talks with student %2</source>
        <translation>El alumno %1 habla con el alumno %2</translation>
    </message>
    <message>
        <source>The teacher talks with students %1 and %2</source>
        <translation>El profesor habla con los alumnos %1 y %2</translation>
    </message>
    <message>
        <source>The teacher listens to students %1 and %2</source>
        <translation>El profesor escucha a los alumnos %1 y %2</translation>
    </message>
    <message>
        <source>The teacher talks with student %1</source>
        <translation>El profesor habla con el alumno %1</translation>
    </message>
    <message>
        <source>The teacher listens to student %1</source>
        <translation>El profesor escucha al alumno %1</translation>
    </message>
    <message>
        <source>The teacher speaks</source>
        <translation>El profesor habla</translation>
    </message>
    <message>
        <source>%1 hears the teacher</source>
        <translation>%1 escucha al profesor</translation>
    </message>
    <message>
        <source>tape %1</source>
        <translation>el casete %1</translation>
    </message>
    <message>
        <source>the CD player</source>
        <translation>el reproductor de CD</translation>
    </message>
    <message>
        <source>the TV/video player</source>
        <translation>el reproductor de TV/vídeo</translation>
    </message>
    <message>
        <source>the PC</source>
        <translation>el PC</translation>
    </message>
    <message>
        <source>Playing from %1</source>
        <translation>Reproducción: %1</translation>
    </message>
    <message>
        <source>%1 hears %2</source>
        <translation>%1 escucha %2</translation>
    </message>
    <message>
        <source>Chosen to play: %1, stopped</source>
        <translation>Elegido para reproducir: %1, parado</translation>
    </message>
    <message>
        <source>The teacher listens to the players</source>
        <translation>El profesor escucha los reproductores</translation>
    </message>
    <message>
        <source>students %1 and %2</source>
        <translation>los alumnos %1 y %2</translation>
    </message>
    <message>
        <source>student %1</source>
        <translation>el alumno %1</translation>
    </message>
    <message>
        <source>Chosen to record: %1, stopped</source>
        <translation>Elegido para grabar: %1, parado</translation>
    </message>
    <message>
        <source>Recording on %1</source>
        <translation>Grabación: %1</translation>
    </message>
    <message>
        <source>Recording %1 on %2</source>
        <translation>Grabación (%2): %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Error de lectura</translation>
    </message>
    <message>
        <source>Ini File Read Error</source>
        <translation>No se puede leer el archivo de ajustes</translation>
    </message>
    <message>
        <source>Ini File Write Error</source>
        <translation>No se puede escribir el archivo de ajustes</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1: the port in use, %2, could not be saved in %3.</source>
        <translation>%1: el puerto en uso, %2, no se pudo guardar en %3.</translation>
    </message>
</context>
<context>
    <name>SetupFile</name>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>el texto no está en UTF-8</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not of the form name=value</source>
        <translation>«%1» no tiene la forma nombre=valor</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a function of the console</source>
        <translation>«%1» no es una función de la consola</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a %2</source>
        <translation>«%1» no es un %2</translation>
    </message>
    <message>
        <source>player</source>
        <translation>reproductor</translation>
    </message>
    <message>
        <source>recorder</source>
        <translation>grabador</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not known</source>
        <translation>«%1» es desconocido</translation>
    </message>
    <message>
        <source>A set-up needs a name.</source>
        <translation>Una configuración necesita un nombre.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>it is not a set-up</source>
        <translation>no es un preajuste</translation>
    </message>
</context>
<context>
    <name>SorvanApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>WholeFileSave</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>sorvan::AboutDialog</name>
    <message>
        <source>About..</source>
        <translation>Acerca de..</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>Software libre bajo la GNU GPL, versión 3 o posterior</translation>
    </message>
</context>
<context>
    <name>sorvan::ClassEditor</name>
    <message>
        <source>Class list</source>
        <translation>Lista de la clase</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Clase:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Import a class list</source>
        <translation>Importar una lista de clase</translation>
    </message>
    <message>
        <source>Class lists (*.csv *.txt);;All files (*)</source>
        <translation>Listas de clase (*.csv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) read. Nothing is kept until you save.</source>
        <translation>
            <numerusform>%n nombre leído. No se guarda nada hasta que pulse Guardar.</numerusform>
            <numerusform>%n nombres leídos. No se guarda nada hasta que pulse Guardar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Give the class a name first.</source>
        <translation>Primero dé un nombre a la clase.</translation>
    </message>
    <message>
        <source>A class named “%1” exists already.</source>
        <translation>Ya existe una clase llamada «%1».</translation>
    </message>
    <message>
        <source>The class could not be saved: %1</source>
        <translation>No se pudo guardar la clase: %1</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>it is not a class list</source>
        <translation>no es una lista de clase</translation>
    </message>
    <message>
        <source>The list was read as %1 text.</source>
        <translation>La lista se leyó como texto %1.</translation>
    </message>
    <message>
        <source>Columns left out: %1</source>
        <translation>Columnas omitidas: %1</translation>
    </message>
    <message>
        <source>Save the list from the spreadsheet as CSV, with a first line that names the columns (for example Seat;Name or Last name;First name), or with one name a line.</source>
        <translation>Guarde la lista desde la hoja de cálculo como CSV, con una primera línea que nombre las columnas (por ejemplo Puesto;Nombre o Apellidos;Nombre), o con un nombre por línea.</translation>
    </message>
    <message>
        <source>&amp;Import CSV…</source>
        <translation>&amp;Importar CSV…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>The names of this class are not saved. Save them?</source>
        <translation>Los nombres de esta clase no están guardados. ¿Guardarlos?</translation>
    </message>
    <message>
        <source>Type or import the students&apos; names first.</source>
        <translation>Escriba o importe primero los nombres de los alumnos.</translation>
    </message>
    <message>
        <source>“%1” is a class the school shares. Saving keeps your own copy of it; the school&apos;s list stays as it is.</source>
        <translation>«%1» es una clase que comparte la escuela. Al guardarla se guarda su propia copia; la lista de la escuela queda como está.</translation>
    </message>
</context>
<context>
    <name>sorvan::ErrorDialog</name>
    <message>
        <source>Error COM</source>
        <translation>Error de COM</translation>
    </message>
    <message>
        <source>Error COM Port</source>
        <translation>Error del puerto COM</translation>
    </message>
    <message>
        <source>COM not open</source>
        <translation>COM no abierto</translation>
    </message>
    <message>
        <source>Select Port</source>
        <translation>Elegir puerto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>sorvan::LessonMenus</name>
    <message>
        <source>&amp;Class</source>
        <translation>C&amp;lase</translation>
    </message>
    <message>
        <source>&amp;Set-ups</source>
        <translation>&amp;Preajustes</translation>
    </message>
    <message>
        <source>No class</source>
        <translation>Ninguna clase</translation>
    </message>
    <message>
        <source>&amp;New class…</source>
        <translation>&amp;Nueva clase…</translation>
    </message>
    <message>
        <source>&amp;Edit class…</source>
        <translation>&amp;Editar clase…</translation>
    </message>
    <message>
        <source>&amp;Delete class…</source>
        <translation>&amp;Borrar clase…</translation>
    </message>
    <message>
        <source>Delete class</source>
        <translation>Borrar clase</translation>
    </message>
    <message>
        <source>Delete the class “%1” and its list of names?</source>
        <translation>¿Borrar la clase «%1» y su lista de nombres?</translation>
    </message>
    <message>
        <source>The class “%1” could not be deleted: %2</source>
        <translation>No se pudo borrar la clase «%1»: %2</translation>
    </message>
    <message>
        <source>No set-ups saved yet</source>
        <translation>Aún no hay preajustes guardados</translation>
    </message>
    <message>
        <source>Apply for some &amp;minutes</source>
        <translation>Aplicar unos &amp;minutos</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Timed set-up</source>
        <translation>Preajuste con tiempo</translation>
    </message>
    <message>
        <source>How many minutes for “%1”?</source>
        <translation>¿Cuántos minutos para «%1»?</translation>
    </message>
    <message>
        <source>&amp;Cancel set-up</source>
        <translation>&amp;Cancelar preajuste</translation>
    </message>
    <message>
        <source>&amp;Save the state as a set-up…</source>
        <translation>&amp;Guardar el estado como preajuste…</translation>
    </message>
    <message>
        <source>Save set-up</source>
        <translation>Guardar preajuste</translation>
    </message>
    <message>
        <source>Name of the set-up:</source>
        <translation>Nombre del preajuste:</translation>
    </message>
    <message>
        <source>Replace the set-up “%1”?</source>
        <translation>¿Reemplazar el preajuste «%1»?</translation>
    </message>
    <message>
        <source>The set-up “%1” could not be saved: %2</source>
        <translation>No se pudo guardar el preajuste «%1»: %2</translation>
    </message>
    <message>
        <source>The set-up “%1” was saved.</source>
        <translation>El preajuste «%1» se ha guardado.</translation>
    </message>
    <message>
        <source>The set-up “%1” has lines that were left out: %2</source>
        <translation>El preajuste «%1» tiene líneas que se omitieron: %2</translation>
    </message>
    <message>
        <source>Delete set-up</source>
        <translation>Borrar preajuste</translation>
    </message>
    <message>
        <source>Delete the set-up “%1”?</source>
        <translation>¿Borrar el preajuste «%1»?</translation>
    </message>
    <message>
        <source>The set-up “%1” could not be deleted: %2</source>
        <translation>No se pudo borrar el preajuste «%1»: %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>The class “%1” has lines that were left out: %2</source>
        <translation>La clase «%1» tiene líneas que se omitieron: %2</translation>
    </message>
    <message>
        <source>There is no connection to the control unit, so the lamps may not show its state. Save them as a set-up all the same?</source>
        <translation>No hay conexión con la unidad de control, así que las luces pueden no mostrar su estado. ¿Guardarlas igualmente como preajuste?</translation>
    </message>
    <message>
        <source>Shared by the school:</source>
        <translation>Compartidas por la escuela:</translation>
    </message>
    <message>
        <source>&amp;First names only</source>
        <translation>&amp;Solo nombres de pila</translation>
    </message>
</context>
<context>
    <name>sorvan::PortSettingsDialog</name>
    <message>
        <source>Set Ports</source>
        <translation>Elegir puerto</translation>
    </message>
    <message>
        <source> Auto Search </source>
        <translation> Búsqueda automática </translation>
    </message>
    <message>
        <source>Search Port</source>
        <translation>Buscar puerto</translation>
    </message>
    <message>
        <source> Choose Manual </source>
        <translation> Elegir a mano </translation>
    </message>
    <message>
        <source>All available serial ports with additional description</source>
        <translation>Todos los puertos serie, con su descripción</translation>
    </message>
    <message>
        <source>Open Selected</source>
        <translation>Abrir el elegido</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>el estado antes de %1</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n change(s) to go</source>
        <translation>
            <numerusform>«%1»: falta %n cambio</numerusform>
            <numerusform>«%1»: faltan %n cambios</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” for %2:%3 more</source>
        <translation>«%1» durante %2:%3 más</translation>
    </message>
    <message>
        <source>Set-up “%1” was already in place.</source>
        <translation>El preajuste «%1» ya estaba puesto.</translation>
    </message>
    <message>
        <source>Set-up “%1” is in place.</source>
        <translation>El preajuste «%1» está puesto.</translation>
    </message>
    <message>
        <source>Set-up “%1” was cancelled.</source>
        <translation>El preajuste «%1» se canceló.</translation>
    </message>
    <message>
        <source>Set-up “%1” stopped: the control unit was changed in a way no key explains (someone at the unit?).</source>
        <translation>Preajuste «%1» detenido: la unidad de control cambió de un modo que ninguna tecla explica (¿alguien en la unidad?).</translation>
    </message>
    <message>
        <source>Set-up “%1” stopped: no connection to the control unit.</source>
        <translation>Preajuste «%1» detenido: sin conexión con la unidad de control.</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n change(s) to go; %2 left as you set it</source>
        <translation>
            <numerusform>«%1»: falta %n cambio; %2 queda como lo puso usted</numerusform>
            <numerusform>«%1»: faltan %n cambios; %2 queda como lo puso usted</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1”: waiting for the control unit to be connected again</source>
        <translation>«%1»: esperando a que la unidad de control vuelva a estar conectada</translation>
    </message>
    <message>
        <source>Set-up “%1” is in place, except %2, left as you set it.</source>
        <translation>El preajuste «%1» está puesto, salvo %2, que queda como lo puso usted.</translation>
    </message>
    <message>
        <source>Set-up “%1” stopped: the control unit answered the key %2 but did not switch it.</source>
        <translation>Preajuste «%1» detenido: la unidad de control respondió a la tecla %2 pero no la conmutó.</translation>
    </message>
    <message>
        <source>Set-up “%1” stopped: the control unit did not answer the key %2 (waited %3 s).</source>
        <translation>Preajuste «%1» detenido: la unidad de control no respondió a la tecla %2 (esperó %3 s).</translation>
    </message>
    <message>
        <source>Set-up “%1” stopped: the key %2 got no answer in time, so the link sent it again, and the control unit acted on it twice.</source>
        <translation>Preajuste «%1» detenido: la tecla %2 no obtuvo respuesta a tiempo, así que el enlace la volvió a enviar, y la unidad de control la ejecutó dos veces.</translation>
    </message>
</context>
<context>
    <name>sorvan::remote::PageTexts</name>
    <message>
        <source>Pair with the console</source>
        <translation>Emparejar con la consola</translation>
    </message>
    <message>
        <source>On the console, choose &quot;Pair a phone or tablet…&quot;, then scan its code or type its six digits here.</source>
        <translation>En la consola, elija «Emparejar un teléfono o una tableta…» y escanee su código o escriba aquí sus seis dígitos.</translation>
    </message>
    <message>
        <source>This device&apos;s name</source>
        <translation>Nombre de este dispositivo</translation>
    </message>
    <message>
        <source>Six-digit code</source>
        <translation>Código de seis dígitos</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Emparejar</translation>
    </message>
    <message>
        <source>Asking the console…</source>
        <translation>Preguntando a la consola…</translation>
    </message>
    <message>
        <source>Check code %1: the console shows the same code. Waiting for the teacher…</source>
        <translation>Código de control %1: la consola muestra el mismo código. Esperando al docente…</translation>
    </message>
    <message>
        <source>Not paired. Ask the teacher to open pairing on the console, then try again.</source>
        <translation>No emparejado. Pida al docente que abra el emparejamiento en la consola y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>This device is no longer paired with the console.</source>
        <translation>Este dispositivo ya no está emparejado con la consola.</translation>
    </message>
    <message>
        <source>Not current: the console is not connected</source>
        <translation>No actual: la consola no está conectada</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Puestos</translation>
    </message>
    <message>
        <source>Media and set-ups</source>
        <translation>Medios y preajustes</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Reproductores</translation>
    </message>
    <message>
        <source>Recorders</source>
        <translation>Grabadores</translation>
    </message>
    <message>
        <source>Set-ups</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Cancel set-up</source>
        <translation>Cancelar preajuste</translation>
    </message>
    <message>
        <source>Student %1</source>
        <translation>Alumno %1</translation>
    </message>
    <message>
        <source>Whole class</source>
        <translation>Toda la clase</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>Grupo 1</translation>
    </message>
    <message>
        <source>Group 2</source>
        <translation>Grupo 2</translation>
    </message>
    <message>
        <source>Pair mode</source>
        <translation>Trabajo en parejas</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Pitido</translation>
    </message>
    <message>
        <source>Tape 1 player</source>
        <translation>Reproductor de casete 1</translation>
    </message>
    <message>
        <source>CD player</source>
        <translation>Reproductor de CD</translation>
    </message>
    <message>
        <source>PC player</source>
        <translation>Reproducción desde el PC</translation>
    </message>
    <message>
        <source>Tape 2 player</source>
        <translation>Reproductor de casete 2</translation>
    </message>
    <message>
        <source>TV/video player</source>
        <translation>Reproductor de TV/vídeo</translation>
    </message>
    <message>
        <source>Playing on or off</source>
        <translation>Reproducción encendida o apagada</translation>
    </message>
    <message>
        <source>Tape 1 recorder</source>
        <translation>Grabadora de casete 1</translation>
    </message>
    <message>
        <source>PC recorder</source>
        <translation>Grabación en el PC</translation>
    </message>
    <message>
        <source>Tape 2 recorder</source>
        <translation>Grabadora de casete 2</translation>
    </message>
    <message>
        <source>Recording on or off</source>
        <translation>Grabación encendida o apagada</translation>
    </message>
</context>
<context>
    <name>sorvan::remote::PairedDevicesDialog</name>
    <message>
        <source>Paired devices</source>
        <translation>Dispositivos emparejados</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Emparejado</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Último uso</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Revocar</translation>
    </message>
    <message>
        <source>Forget all</source>
        <translation>Olvidar todos</translation>
    </message>
    <message>
        <source>Forget every paired device? Each must be paired again.</source>
        <translation>¿Olvidar todos los dispositivos emparejados? Cada uno deberá emparejarse de nuevo.</translation>
    </message>
</context>
<context>
    <name>sorvan::remote::PairingDialog</name>
    <message>
        <source>Pair a phone or tablet</source>
        <translation>Emparejar un teléfono o una tableta</translation>
    </message>
    <message>
        <source>Scan the code with the phone or tablet, or open the address below in its browser and type the six digits. The console then asks you to allow it.</source>
        <translation>Escanee el código con el teléfono o la tableta, o abra la dirección de abajo en su navegador y escriba los seis dígitos. La consola le pedirá después que lo permita.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Dirección: %1</translation>
    </message>
    <message>
        <source>%1 is paired.</source>
        <translation>%1 está emparejado.</translation>
    </message>
    <message>
        <source>QR code of the page&apos;s address</source>
        <translation>Código QR de la dirección de la página</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Código: %1</translation>
    </message>
    <message>
        <source>Allow &quot;%1&quot; at %2 to use the console? Check code %3: the phone or tablet shows the same.</source>
        <translation>¿Permitir que «%1» en %2 use la consola? Código de control %3: el teléfono o la tableta muestra el mismo.</translation>
    </message>
    <message>
        <source>Refused.</source>
        <translation>Rechazado.</translation>
    </message>
</context>
<context>
    <name>sorvan::remote::RemoteControl</name>
    <message>
        <source>&amp;Remote control</source>
        <translation>Control &amp;remoto</translation>
    </message>
    <message>
        <source>Remote control on</source>
        <translation>Control remoto activado</translation>
    </message>
    <message>
        <source>Pair a phone or tablet…</source>
        <translation>Emparejar un teléfono o una tableta…</translation>
    </message>
    <message>
        <source>Paired devices…</source>
        <translation>Dispositivos emparejados…</translation>
    </message>
    <message>
        <source>The administrator has turned the remote off on this computer.</source>
        <translation>El administrador ha desactivado el control remoto en este ordenador.</translation>
    </message>
    <message>
        <source>Remote control could not start: %1</source>
        <translation>El control remoto no pudo iniciarse: %1</translation>
    </message>
    <message>
        <source>Remote: %1</source>
        <translation>Control remoto: %1</translation>
    </message>
    <message>
        <source>the key file can be read by every user of this computer</source>
        <translation>cualquier usuario de este ordenador puede leer el archivo de clave</translation>
    </message>
    <message>
        <source>its module %1 is in none of these folders: %2</source>
        <translation>su módulo %1 no está en ninguna de estas carpetas: %2</translation>
    </message>
    <message>
        <source>its module %1 could not be loaded (%2)</source>
        <translation>no se pudo cargar su módulo %1 (%2)</translation>
    </message>
    <message>
        <source>its module %1 belongs to another version of the program</source>
        <translation>su módulo %1 pertenece a otra versión del programa</translation>
    </message>
    <message>
        <source>its module %1 failed to start</source>
        <translation>su módulo %1 no logró arrancar</translation>
    </message>
</context>
<context>
    <name>sorvan::remote::RemoteServer</name>
    <message>
        <source>Unnamed device</source>
        <translation>Dispositivo sin nombre</translation>
    </message>
</context>
</TS>
