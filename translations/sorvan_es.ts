<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ClassCsv</name>
    <message>
        <source>the text is not UTF-8</source>
        <translation>el texto no está en UTF-8</translation>
    </message>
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
La consola del profesor de un laboratorio de idiomas. Encuentra por sí misma la unidad de control
del laboratorio en un puerto serie y muestra sus teclas y pilotos.

  -d, /d     opción de depuración: el tráfico en la barra de estado; Conectar abre el diálogo de puertos
  --help     mostrar este texto y salir
  --version  mostrar la versión y salir

El puerto en uso se guarda en sorvan.ini junto al programa si ese archivo existe o se puede
escribir en su carpeta; si no, en $XDG_CONFIG_HOME/sorvan/sorvan.ini (~/.config), que parte
del $XDG_CONFIG_DIRS/sorvan/sorvan.ini (/etc/xdg) de un administrador si existe.
</translation>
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
</context>
<context>
    <name>MainCaption</name>
    <message>
        <source>debug option</source>
        <translation>opción de depuración</translation>
    </message>
</context>
<context>
    <name>PortRefusal</name>
    <message>
        <source>You may not use %1: ask for your account to be added to the &apos;dialout&apos; group, then log in again.</source>
        <translation>No puede usar %1: pida que añadan su cuenta al grupo &apos;dialout&apos; y vuelva a iniciar la sesión.</translation>
    </message>
    <message>
        <source>%1 is in use by another program or was left locked (%2): close that program; if none runs, ask for the lock file to be deleted.</source>
        <translation>%1 está en uso por otro programa o quedó bloqueado (%2): cierre ese programa; si no hay ninguno, pida que borren el archivo de bloqueo.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close it, then connect again.</source>
        <translation>%1 está en uso por otro programa: ciérrelo y vuelva a conectar.</translation>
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
        <source>Write Error</source>
        <translation>Error de escritura</translation>
    </message>
    <message>
        <source>Ini File Write Error</source>
        <translation>No se puede escribir el archivo de ajustes</translation>
    </message>
    <message>
        <source>The port in use, %1, could not be saved in %2: %3.</source>
        <translation>El puerto en uso, %1, no se pudo guardar en %2: %3.</translation>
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
</context>
<context>
    <name>SorvanApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>TProgram</name>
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
    <name>sorvan::TAbout</name>
    <message>
        <source>About..</source>
        <translation>Acerca de..</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>sorvan::TError</name>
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
    <name>sorvan::T_ComSettings</name>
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
</TS>
