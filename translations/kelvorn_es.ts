<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutTexts</name>
    <message>
        <source>Kelvorn, the code-breaking game of coloured pegs.</source>
        <translation>Kelvorn, el juego de descifrar combinaciones de fichas de colores.</translation>
    </message>
    <message>
        <source>Idea, design and programming: %1.</source>
        <extracomment>%1 is the maker&apos;s name.</extracomment>
        <translation>Idea, diseño y programación: %1.</translation>
    </message>
    <message>
        <source>Find the hidden colours in twelve tries, alone or racing your friends over the local network.</source>
        <translation>Encuentra los colores ocultos en doce intentos, solo o compitiendo con tus amigos en la red local.</translation>
    </message>
    <message>
        <source>New skins and updated versions: %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>Temas nuevos y versiones actualizadas: %1</translation>
    </message>
    <message>
        <source>Thanks to everyone who played the first versions, tested the network game and sent ideas and skins.</source>
        <translation>Gracias a todos los que jugaron las primeras versiones, probaron la partida en red y enviaron ideas y temas.</translation>
    </message>
    <message>
        <source>Pictures and music of the Base skin were made for Kelvorn.</source>
        <translation>Las imágenes y la música del tema Base se crearon para Kelvorn.</translation>
    </message>
    <message>
        <source>The windows are drawn with Qt; the music plays through SDL_mixer.</source>
        <translation>Las ventanas se dibujan con Qt; la música suena a través de SDL_mixer.</translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>Not enough memory for the picture.</source>
        <translation>No hay memoria suficiente para la imagen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a readable bitmap: %2.</source>
        <translation>«%1» no es un mapa de bits legible: %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>No se puede abrir el archivo «%1».</translation>
    </message>
    <message>
        <source>its picture data cannot be decoded</source>
        <translation>sus datos de imagen no se pueden descodificar</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <source>aqua</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>lima</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fucsia</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>azul marino</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>granate</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>- &apos;New Game&apos; </source>
        <translation>- &apos;Nueva partida&apos; </translation>
    </message>
    <message>
        <source>Inizia una nuova partita.</source>
        <translation>Empieza una partida nueva.</translation>
    </message>
    <message>
        <source>- &apos;Colors&apos; e &apos;Pegs&apos;  
</source>
        <translation>- &apos;Colores&apos; y &apos;Fichas&apos;
</translation>
    </message>
    <message>
        <source>Modifica rispettivamente il numero di colori e il numero di 
cerchi (Ogni modifica comporta l&apos;inizio di una nuova partita).</source>
        <translation>Cambian, respectivamente, el número de colores y el número de 
fichas (cada cambio empieza una partida nueva).</translation>
    </message>
    <message>
        <source>- &apos;WITH Duplicates&apos;      
 </source>
        <translation>- &apos;CON repeticiones&apos;
</translation>
    </message>
    <message>
        <source>Decide se il computer nel determinare la combinazione può 
o non può ripetere i colori.</source>
        <translation>Decide si el ordenador, al elegir la combinación, puede 
repetir colores o no.</translation>
    </message>
    <message>
        <source>- &apos;Skins&apos;                       
</source>
        <translation>- &apos;Temas&apos;
</translation>
    </message>
    <message>
        <source>Modifica le impostazioni grafiche con lo skin desiderato 
(Default: Base)</source>
        <translation>Cambia el aspecto del juego por el del tema elegido 
(predeterminado: Base).</translation>
    </message>
    <message>
        <source>- &apos;Background...&apos;        
</source>
        <translation>- &apos;Imagen de fondo...&apos;
</translation>
    </message>
    <message>
        <source>Modifica lo sfondo della finestra indipendentemente dallo 
skin selezionato.</source>
        <translation>Cambia el fondo de la ventana, sea cual sea el tema 
elegido.</translation>
    </message>
    <message>
        <source>- &apos;Sound OFF/ON&apos;        </source>
        <translation>- &apos;Desactivar sonido&apos;
  &apos;Activar sonido&apos;</translation>
    </message>
    <message>
        <source>Disattiva/attiva la musica di sottofondo.</source>
        <translation>Desactiva la música de fondo.
La vuelve a activar.</translation>
    </message>
    <message>
        <source>- &apos;Sound Selection...&apos;     
</source>
        <translation>- &apos;Elegir música...&apos;
</translation>
    </message>
    <message>
        <source>Modifica la musica di fondo indipendentemente dallo skin 
attivo.</source>
        <translation>Cambia la música de fondo, sea cual sea el tema 
activo.</translation>
    </message>
    <message>
        <source>- &apos;Help&apos;     </source>
        <translation>- &apos;Ayuda&apos;</translation>
    </message>
    <message>
        <source>Visualizza questo Help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>- &apos;About&apos;                    </source>
        <translation>- &apos;Acerca de...&apos;
</translation>
    </message>
    <message>
        <source>Informazioni su Kelvorn, i suoi ideatori e come reperire skins 
e versioni aggiornate.</source>
        <translation>Información sobre Kelvorn, sus autores y dónde conseguir temas 
y versiones actualizadas.</translation>
    </message>
    <message>
        <source>Lo scopo del gioco Kelvorn è di determinare la sequenza di colori che il computer ha 
casualmente generato.

Per far questo, potete effettuare 12 tentativi, per ognuno dei quali il computer vi segnala 
quanto vi siete avvicinati alla soluzione.

Il computer valuta il vostro tentativo e restituisce i seguenti valori:
 - Un pallino nero per ogni colore indovinato nella sua posizione esatta.
 - Un pallino rosso per ogni colore indovinato ma in posizione errata.
Attenzione: la posizione dei pallini che restituisce il computer NON indica la posizione 
del colore indicato.

Cliccando sul tasto in alto a destra o con il tasto destro sulla finestra avrete a 
disposizione le seguenti voci di menu:</source>
        <translation>El objetivo de Kelvorn es descubrir la secuencia de colores que el ordenador ha generado 
al azar.

Para ello tienes 12 intentos; después de cada uno, el ordenador te indica cuánto te has 
acercado a la solución.

El ordenador evalúa tu intento y te responde así:
 - Una clavija negra por cada color acertado en su posición exacta.
 - Una clavija roja por cada color acertado pero en una posición equivocada.
Atención: la posición de las clavijas que pone el ordenador NO indica la posición 
del color al que se refieren.

Haciendo clic en el botón de arriba a la derecha, o con el botón derecho sobre la ventana, 
tendrás a tu disposición las siguientes opciones del menú:</translation>
    </message>
</context>
<context>
    <name>KelvornApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>The network library &quot;%1&quot; could not be loaded: %2</source>
        <translation>No se pudo cargar la biblioteca de red &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Left</source>
        <translation>Flecha izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Flecha derecha</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro (teclado numérico)</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Shift+F10</source>
        <translation>Mayús+F10</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
</context>
<context>
    <name>LookController</name>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Mapas de bits (*.bmp)</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>The audio libraries cannot be loaded: %1</source>
        <translation>No se pueden cargar las bibliotecas de audio: %1</translation>
    </message>
    <message>
        <source>The audio libraries cannot be loaded: no %1</source>
        <translation>No se pueden cargar las bibliotecas de audio: falta %1</translation>
    </message>
    <message>
        <source>No General MIDI soundfont is installed to play MIDI files</source>
        <translation>No hay ningún banco de sonidos General MIDI instalado para reproducir archivos MIDI</translation>
    </message>
    <message>
        <source>The MIDI synthesiser cannot be started</source>
        <translation>No se puede iniciar el sintetizador MIDI</translation>
    </message>
    <message>
        <source>The soundfont %1 cannot be loaded</source>
        <translation>No se puede cargar el banco de sonidos %1</translation>
    </message>
    <message>
        <source>The MIDI synthesiser cannot play this tune</source>
        <translation>El sintetizador MIDI no puede reproducir esta melodía</translation>
    </message>
    <message>
        <source>Cannot play &apos;%1&apos; as MIDI: %2</source>
        <translation>No se puede reproducir «%1» como MIDI: %2</translation>
    </message>
    <message>
        <source>No MIDI output device is installed to play MIDI files</source>
        <translation>No hay ningún dispositivo de salida MIDI instalado para reproducir archivos MIDI</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>No hay ningún dispositivo MCI abierto</translation>
    </message>
</context>
<context>
    <name>MusicController</name>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Archivos Wave (*.wav)</translation>
    </message>
    <message>
        <source>Midi Files (*.mid)</source>
        <translation>Archivos MIDI (*.mid)</translation>
    </message>
</context>
<context>
    <name>PlayController</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 pegs, %2 colours%3</source>
        <translation>%1 fichas, %2 colores%3</translation>
    </message>
    <message>
        <source>, no repeats</source>
        <translation>, sin repetir</translation>
    </message>
</context>
<context>
    <name>SaidText</name>
    <message>
        <source>You Win!!</source>
        <translation>¡¡Has ganado!!</translation>
    </message>
    <message>
        <source>You Lose!!</source>
        <translation>¡¡Has perdido!!</translation>
    </message>
    <message>
        <source>The computer found your combination.</source>
        <translation>El ordenador ha encontrado tu combinación.</translation>
    </message>
    <message>
        <source>The computer did not find your combination in twelve rows.</source>
        <translation>El ordenador no ha encontrado tu combinación en doce filas.</translation>
    </message>
    <message>
        <source>%1 is the Winner!!</source>
        <extracomment>A network player&apos;s win; %1 is the nick.</extracomment>
        <translation>¡¡%1 ha ganado!!</translation>
    </message>
    <message>
        <source>%1 has Lost!!</source>
        <extracomment>A network player&apos;s loss; %1 is the nick.</extracomment>
        <translation>¡¡%1 ha perdido!!</translation>
    </message>
    <message>
        <source>SYSTEM: -- NEW Game Started!! --</source>
        <translation>SISTEMA: -- ¡¡NUEVA partida iniciada!! --</translation>
    </message>
    <message>
        <source>New Client connection: %1</source>
        <translation>Nuevo cliente conectado: %1</translation>
    </message>
    <message>
        <source>Select New Game to Start Network Game!!</source>
        <translation>¡¡Elige Nueva partida para empezar la partida en red!!</translation>
    </message>
    <message>
        <source>Client Disconnected: %1</source>
        <translation>Cliente desconectado: %1</translation>
    </message>
    <message>
        <source>%1 was too slow and has been disconnected</source>
        <translation>%1 ha tardado demasiado y ha sido desconectado</translation>
    </message>
    <message>
        <source>%1 was refused: the game is full</source>
        <translation>%1 ha sido rechazado: la partida está completa</translation>
    </message>
    <message>
        <source>Connected to: %1</source>
        <extracomment>%1 is the host&apos;s name or address.</extracomment>
        <translation>Conectado a: %1</translation>
    </message>
    <message>
        <source>Waiting for Start...</source>
        <translation>Esperando el inicio...</translation>
    </message>
    <message>
        <source>SYSTEM: Error connecting to %1</source>
        <translation>SISTEMA: Error al conectar con %1</translation>
    </message>
    <message>
        <source>SYSTEM: Ignored a malformed combination: %1</source>
        <extracomment>%1 is the start of the text received.</extracomment>
        <translation>SISTEMA: Se ha ignorado una combinación mal formada: %1</translation>
    </message>
    <message>
        <source>WARNING: Server Disconnected!</source>
        <translation>AVISO: ¡Servidor desconectado!</translation>
    </message>
    <message>
        <source>SYSTEM: Sorry, this game is full.</source>
        <translation>SISTEMA: Lo siento, esta partida está completa.</translation>
    </message>
    <message>
        <source>SYSTEM: Cannot start the server on port %1: %2</source>
        <translation>SISTEMA: No se puede iniciar el servidor en el puerto %1: %2</translation>
    </message>
    <message>
        <source>Cannot start the server on port %1: %2
Close the program that uses this port, then choose Network Game again.</source>
        <translation>No se puede iniciar el servidor en el puerto %1: %2
Cierra el programa que usa este puerto y vuelve a elegir Partida en red.</translation>
    </message>
    <message>
        <source>%1: Visit us at %2</source>
        <extracomment>%1 is the maker&apos;s name, %2 its web address.</extracomment>
        <translation>%1: Visítanos en %2</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>New game (Ctrl+N)</source>
        <translation>Nueva partida (Ctrl+N)</translation>
    </message>
    <message>
        <source>Won in 1 row, %1</source>
        <translation>Ganada en 1 fila, %1</translation>
    </message>
    <message>
        <source>Won in %1 rows, %2</source>
        <translation>Ganada en %1 filas, %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Lost — the combination is shown</source>
        <translation>Perdida — combinación descubierta</translation>
    </message>
    <message>
        <source>Solved by the computer</source>
        <translation>Resuelta por el ordenador</translation>
    </message>
    <message>
        <source>Your last game goes on</source>
        <translation>Sigue tu última partida</translation>
    </message>
    <message>
        <source>The kept game could not be read: a new game</source>
        <translation>Partida guardada ilegible: nueva partida</translation>
    </message>
    <message>
        <source>The kept game comes from a later version: a new game</source>
        <translation>Partida guardada de una versión posterior: nueva partida</translation>
    </message>
    <message>
        <source>The kept game does not fit the rules: a new game</source>
        <translation>Partida guardada fuera de las reglas: nueva partida</translation>
    </message>
    <message>
        <source>This game could not be kept for the next start</source>
        <translation>No se pudo guardar la partida para la próxima vez</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tiempo %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>ViewController</name>
    <message>
        <source>Current row</source>
        <translation>Fila actual</translation>
    </message>
    <message>
        <source>Current row&apos;s score</source>
        <translation>Puntuación de la fila actual</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <extracomment>A palette disc: its colour, and the key that picks it.</extracomment>
        <translation>%1 (tecla %2)</translation>
    </message>
    <message>
        <source>This row has empty holes.
Score it as it is?</source>
        <translation>Esta fila tiene huecos vacíos.
¿Puntuarla tal como está?</translation>
    </message>
    <message>
        <source>A game is in progress.
Leave it?</source>
        <translation>Hay una partida en curso.
¿Abandonarla?</translation>
    </message>
</context>
<context>
    <name>kelvorn::ClientSocket</name>
    <message>
        <source>&quot;%1&quot; is not a dotted IPv4 address (four numbers from 0 to 255, such as 192.168.0.2).</source>
        <translation>«%1» no es una dirección IPv4 con puntos (cuatro números del 0 al 255, como 192.168.0.2).</translation>
    </message>
</context>
<context>
    <name>kelvorn::TCombinationForm</name>
    <message>
        <source>I am &amp;ready to set it</source>
        <translation>&amp;Ya puedo ponerla</translation>
    </message>
    <message>
        <source>Peg %1</source>
        <translation>Ficha %1</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>&amp;Al azar</translation>
    </message>
    <message>
        <source>No colour may come twice on this board.</source>
        <translation>En este tablero no se puede repetir ningún color.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>kelvorn::TEnglishHelpForm</name>
    <message>
        <source>moves the cursor one hole to the left</source>
        <translation>mueve el cursor un hueco a la izquierda</translation>
    </message>
    <message>
        <source>moves the cursor one hole to the right</source>
        <translation>mueve el cursor un hueco a la derecha</translation>
    </message>
    <message>
        <source>moves the cursor to the first hole of the row</source>
        <translation>lleva el cursor al primer hueco de la fila</translation>
    </message>
    <message>
        <source>moves the cursor to the last hole of the row</source>
        <translation>lleva el cursor al último hueco de la fila</translation>
    </message>
    <message>
        <source>puts the picked colour in the cursor hole and moves on</source>
        <translation>pone el color elegido en el hueco del cursor y avanza</translation>
    </message>
    <message>
        <source>empties the cursor hole; on an empty hole, the hole before it</source>
        <translation>vacía el hueco del cursor; si ya está vacío, el hueco anterior</translation>
    </message>
    <message>
        <source>empties the cursor hole</source>
        <translation>vacía el hueco del cursor</translation>
    </message>
    <message>
        <source>scores the row, as the OK button does</source>
        <translation>puntúa la fila, como el botón OK</translation>
    </message>
    <message>
        <source>starts a new game</source>
        <translation>empieza una partida nueva</translation>
    </message>
    <message>
        <source>opens the Italian Help window</source>
        <translation>abre la ventana de Ayuda, con las reglas</translation>
    </message>
    <message>
        <source>opens the menu below the menu button</source>
        <translation>abre el menú debajo del botón del menú</translation>
    </message>
    <message>
        <source>takes back the last peg placed or emptied in the row, again and again</source>
        <translation>retira la última ficha puesta o quitada en la fila, una y otra vez</translation>
    </message>
    <message>
        <source>closes the game</source>
        <translation>cierra el juego</translation>
    </message>
    <message>
        <source>pick colours 1 to 12 (only those in play), put the colour in the cursor hole and move the cursor on</source>
        <translation>eligen los colores del 1 al 12 (solo los que están en juego), ponen el color en el hueco del cursor y avanzan el cursor</translation>
    </message>
    <message>
        <source>key &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>tecla &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>always in play</source>
        <translation>siempre en juego</translation>
    </message>
    <message>
        <source>with %1 colours or more</source>
        <translation>con %1 colores o más</translation>
    </message>
    <message>
        <source>The computer hides a row of coloured pegs. Find it in 12 rows: after each row you try, the key pegs tell you how close you came.</source>
        <translation>El ordenador oculta una fila de fichas de colores. Encuéntrala en 12 filas: después de cada intento, las clavijas te dicen cuánto te has acercado.</translation>
    </message>
    <message>
        <source>Placing pegs with the mouse</source>
        <translation>Poner fichas con el ratón</translation>
    </message>
    <message>
        <source>Press on a colour disc of the palette (bottom left) to pick its colour; the small box at the bottom right shows the colour picked. Hover over a disc to see its name and its key.</source>
        <translation>Pulsa en un disco de color de la paleta (abajo a la izquierda) para elegir su color; el recuadro pequeño de abajo a la derecha muestra el color elegido. Pasa el ratón por encima de un disco para ver su nombre y su tecla.</translation>
    </message>
    <message>
        <source>Press on a hole to put the picked colour in it, or drag across several holes to fill them all.</source>
        <translation>Pulsa en un hueco para poner en él el color elegido, o arrastra por encima de varios huecos para llenarlos todos.</translation>
    </message>
    <message>
        <source>Pressing on a hole of a row already scored picks its colour, so earlier rows work as a second palette.</source>
        <translation>Al pulsar en un hueco de una fila ya puntuada se elige su color, así que las filas anteriores sirven de segunda paleta.</translation>
    </message>
    <message>
        <source>Rows above the current one can be filled in advance; they are scored as they stand when their turn comes.</source>
        <translation>Las filas por encima de la actual se pueden llenar por adelantado; se puntúan tal como estén cuando les llegue el turno.</translation>
    </message>
    <message>
        <source>To empty a hole of the current row, click it with the middle button, or double-click it.</source>
        <translation>Para vaciar un hueco de la fila actual, haz clic en él con el botón central o haz doble clic en él.</translation>
    </message>
    <message>
        <source>Placing pegs with the keys</source>
        <translation>Poner fichas con el teclado</translation>
    </message>
    <message>
        <source>The keys work on the current row, which carries a frame. Once a key has been used, a ring marks the cursor hole, where the next colour goes.</source>
        <translation>Las teclas actúan sobre la fila actual, que lleva un marco. En cuanto se usa una tecla, un anillo señala el hueco del cursor, donde irá el siguiente color.</translation>
    </message>
    <message>
        <source>The keys do nothing while a box is open. When the game is over only the keys for a new game, the help and the menu work.</source>
        <translation>Las teclas no hacen nada mientras haya un cuadro de diálogo abierto. Cuando la partida termina, solo funcionan las teclas de partida nueva, de ayuda y del menú.</translation>
    </message>
    <message>
        <source>The colours</source>
        <translation>Los colores</translation>
    </message>
    <message>
        <source>Scoring a row</source>
        <translation>Puntuar una fila</translation>
    </message>
    <message>
        <source>Click the OK button beside the current row (or press Return). The row may be incomplete: empty holes score nothing.</source>
        <translation>Haz clic en el botón OK junto a la fila actual (o pulsa Intro). La fila puede estar incompleta: los huecos vacíos no puntúan.</translation>
    </message>
    <message>
        <source>A &lt;b&gt;black&lt;/b&gt; key peg means a peg of the right colour in the right place.</source>
        <translation>Una clavija &lt;b&gt;negra&lt;/b&gt; indica una ficha del color correcto en el lugar correcto.</translation>
    </message>
    <message>
        <source>A &lt;b&gt;red&lt;/b&gt; key peg means a peg of the right colour in the wrong place.</source>
        <translation>Una clavija &lt;b&gt;roja&lt;/b&gt; indica una ficha del color correcto en el lugar equivocado.</translation>
    </message>
    <message>
        <source>The key pegs tell how many, never which: their order says nothing about the positions.</source>
        <translation>Las clavijas dicen cuántas, nunca cuáles: su orden no dice nada de las posiciones.</translation>
    </message>
    <message>
        <source>A row with no key peg at all is marked scored by a short dash in each of its key holes.</source>
        <translation>Una fila sin ninguna clavija se marca como puntuada con un guion corto en cada uno de sus huecos de puntuación.</translation>
    </message>
    <message>
        <source>All black key pegs win the game. If the twelfth row does not win, the game is lost. Either way the hidden row is shown at the top.</source>
        <translation>Con todas las clavijas negras ganas la partida. Si la duodécima fila no gana, la partida se pierde. En ambos casos, la fila oculta se muestra arriba.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>El menú</translation>
    </message>
    <message>
        <source>Click the menu button at the top right, or right-click anywhere on the board.</source>
        <translation>Haz clic en el botón del menú, arriba a la derecha, o con el botón derecho en cualquier punto del tablero.</translation>
    </message>
    <message>
        <source>&lt;b&gt;New Game&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nueva partida&lt;/b&gt;</translation>
    </message>
    <message>
        <source>starts a new game.</source>
        <translation>empieza una partida nueva.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Undo&lt;/b&gt;</source>
        <translation>&lt;b&gt;Deshacer&lt;/b&gt;</translation>
    </message>
    <message>
        <source>takes back the last peg placed or emptied in the current row, again and again back to the row&apos;s start; a scored row stays as it is.</source>
        <translation>retira la última ficha puesta o quitada en la fila actual, una y otra vez hasta el principio de la fila; una fila ya puntuada se queda como está.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Network Game&lt;/b&gt;</source>
        <translation>&lt;b&gt;Partida en red&lt;/b&gt;</translation>
    </message>
    <message>
        <source>hosts a game on the local network, or joins one: every player plays the same hidden row, and the first to find it wins.</source>
        <translation>crea una partida en la red local o se une a una: todos los jugadores juegan con la misma fila oculta y gana el primero que la encuentre.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pegs&lt;/b&gt;, &lt;b&gt;Colors&lt;/b&gt;</source>
        <translation>&lt;b&gt;Fichas&lt;/b&gt;, &lt;b&gt;Colores&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the pegs in a row (4 to 8) and the colours in play (6 to 12); a change starts a new game.</source>
        <translation>las fichas de una fila (de 4 a 8) y los colores en juego (de 6 a 12); cada cambio empieza una partida nueva.</translation>
    </message>
    <message>
        <source>&lt;b&gt;WITH Duplicates&lt;/b&gt;</source>
        <translation>&lt;b&gt;CON repeticiones&lt;/b&gt;</translation>
    </message>
    <message>
        <source>whether the hidden row may repeat a colour; a change starts a new game.</source>
        <translation>si la fila oculta puede repetir algún color; cada cambio empieza una partida nueva.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Skins&lt;/b&gt;</source>
        <translation>&lt;b&gt;Temas&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the look: background, buttons, window size and music.</source>
        <translation>el aspecto: fondo, botones, tamaño de la ventana y música.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Imagen de fondo...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a picture of your own behind the board.</source>
        <translation>una imagen tuya detrás del tablero.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Reset window size&lt;/b&gt;</source>
        <translation>&lt;b&gt;Restablecer tamaño de ventana&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the window back to the size of its background picture.</source>
        <translation>devuelve la ventana al tamaño de su imagen de fondo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound OFF&lt;/b&gt; / &lt;b&gt;Sound ON&lt;/b&gt;</source>
        <translation>&lt;b&gt;Desactivar sonido&lt;/b&gt; / &lt;b&gt;Activar sonido&lt;/b&gt;</translation>
    </message>
    <message>
        <source>stops or starts the music.</source>
        <translation>detiene o pone en marcha la música.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound Selection...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Elegir música...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>music of your own (a wave or MIDI file).</source>
        <translation>una música tuya (un archivo wave o MIDI).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ayuda&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the rules and the menu in Italian.</source>
        <translation>las reglas y el menú, en español.</translation>
    </message>
    <message>
        <source>&lt;b&gt;About...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Acerca de...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>who made Kelvorn.</source>
        <translation>quién ha hecho Kelvorn.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mode&lt;/b&gt;</source>
        <translation>&lt;b&gt;Modo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the way to play, kept in section VIEW of Kelvorn.ini (key MODE): &lt;b&gt;Classic&lt;/b&gt; (the computer hides, you guess); &lt;b&gt;Game of the day&lt;/b&gt; (one combination per board size and day, UTC, the same for everyone; once played, its result stays on the board until the next day, and &lt;b&gt;Copy result&lt;/b&gt; puts the date, the size, the rows and the key pegs, never the colours, on the clipboard as emoji squares, or as plain text B, R and -); &lt;b&gt;You hide, the computer guesses&lt;/b&gt; (set your combination on the reveal row with the picked colour or the colour keys and press OK; the computer plays a row about every 700 ms, and you press that row&apos;s key holes (black, red, empty; or the keys B, R and Backspace) and OK, or let the program score it: &lt;b&gt;Let the program score this row&lt;/b&gt;, key P; scores that contradict each other are said with the rows named, and those rows&apos; key holes take key pegs again until they agree; the check items &lt;b&gt;Show my combination on the reveal row&lt;/b&gt;, &lt;b&gt;Keep my combination in mind&lt;/b&gt; and &lt;b&gt;Let the program score every row&lt;/b&gt; choose how the next combination is hidden); &lt;b&gt;Two players&lt;/b&gt; (one sets the combination while the other looks away, then the other guesses; the roles swap after each round, and each player&apos;s rows are added up, 13 for a combination not found). Statistics... shows the streak of days with a game of the day won.</source>
        <translation>la forma de jugar, guardada en la sección VIEW de Kelvorn.ini (clave MODE): &lt;b&gt;Clásico&lt;/b&gt; (el ordenador oculta y tú adivinas); &lt;b&gt;Partida del día&lt;/b&gt; (una combinación por tamaño de tablero y por día, en UTC, la misma para todos; una vez jugada, su resultado se queda en el tablero hasta el día siguiente, y &lt;b&gt;Copiar resultado&lt;/b&gt; copia en el portapapeles la fecha, el tamaño, las filas y las clavijas, nunca los colores, como cuadrados emoji, o, con &lt;b&gt;Copiar resultado como texto sin formato&lt;/b&gt;, como texto con B, R y -); &lt;b&gt;Tú ocultas, el ordenador adivina&lt;/b&gt; (pon tu combinación en la fila de la solución con el color elegido o con las teclas de color y pulsa OK; el ordenador juega una fila cada 700 ms más o menos, y tú pulsas los huecos de puntuación de esa fila (negra, roja, vacío; o las teclas B, R y Retroceso) y OK, o dejas que la puntúe el programa: &lt;b&gt;Dejar que el programa puntúe esta fila&lt;/b&gt;, tecla P; cuando hay puntuaciones que se contradicen, se avisa indicando las filas, y los huecos de puntuación de esas filas vuelven a admitir clavijas hasta que concuerden; las casillas &lt;b&gt;Mostrar mi combinación en la fila de la solución&lt;/b&gt;, &lt;b&gt;Recordar mi combinación de memoria&lt;/b&gt; y &lt;b&gt;Dejar que el programa puntúe cada fila&lt;/b&gt; deciden cómo se oculta la siguiente combinación); &lt;b&gt;Dos jugadores&lt;/b&gt; (uno pone la combinación mientras el otro no mira y luego el otro adivina; los papeles se intercambian tras cada ronda y se suman las filas de cada jugador, 13 por una combinación no encontrada). Estadísticas... muestra la racha de días con la partida del día ganada.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hints&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pistas&lt;/b&gt;</translation>
    </message>
    <message>
        <source>help in a game of your own: Suggest a guess, Codes still possible, Reveal one peg, Let the computer finish (any key or click stops it), Give up, and Statistics... In a network game only the statistics.</source>
        <translation>ayuda en una partida propia: Sugerir un intento, Combinaciones aún posibles, Descubrir una ficha, Dejar que el ordenador termine (cualquier tecla o clic lo detiene), Rendirse y Estadísticas... En una partida en red, solo las estadísticas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;View&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ver&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the options below, and this window.</source>
        <translation>las opciones de abajo y esta ventana.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quit&lt;/b&gt;</source>
        <translation>&lt;b&gt;Salir&lt;/b&gt;</translation>
    </message>
    <message>
        <source>closes Kelvorn. A game of your own is kept and goes on at the next start, with its rows and its time.</source>
        <translation>cierra Kelvorn. Una partida propia se guarda y continúa en el siguiente inicio, con sus filas y su tiempo.</translation>
    </message>
    <message>
        <source>The View menu</source>
        <translation>El menú Ver</translation>
    </message>
    <message>
        <source>Each option is remembered in section VIEW of the settings file Kelvorn.ini; all but Sound effects and Animations are off at first.</source>
        <translation>Cada opción se recuerda en la sección VIEW del archivo de configuración Kelvorn.ini; todas, salvo Efectos de sonido y Animaciones, están desactivadas al principio.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Peg symbols&lt;/b&gt;</source>
        <translation>&lt;b&gt;Símbolos en las fichas&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a symbol on every peg colour, on the palette, the holes and the hidden row once shown, so colours are told apart without their hue; a light dot on black key pegs and a dark ring on red ones.</source>
        <translation>un símbolo en cada color de ficha, en la paleta, en los huecos y en la fila oculta una vez mostrada, para distinguir los colores sin depender del tono; un punto claro en las clavijas negras y un anillo oscuro en las rojas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;High contrast&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alto contraste&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a light ring around dark pegs and around the key pegs, so they stand out from the board.</source>
        <translation>un anillo claro alrededor de las fichas oscuras y de las clavijas, para que destaquen sobre el tablero.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ask before scoring an incomplete row&lt;/b&gt;</source>
        <translation>&lt;b&gt;Preguntar antes de puntuar una fila incompleta&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a question first when the row to score has an empty hole.</source>
        <translation>primero una pregunta cuando la fila que se va a puntuar tiene un hueco vacío.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ask before leaving a game in progress&lt;/b&gt;</source>
        <translation>&lt;b&gt;Preguntar antes de dejar una partida en curso&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a question first when a command would drop a game that has begun (New Game, Pegs, Colors, WITH Duplicates, Give up).</source>
        <translation>primero una pregunta cuando una orden abandonaría una partida ya empezada (Nueva partida, Fichas, Colores, CON repeticiones, Rendirse).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound effects&lt;/b&gt;</source>
        <translation>&lt;b&gt;Efectos de sonido&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the game&apos;s own sounds: a peg placed, a row scored, a win and a loss. On at first.</source>
        <translation>los sonidos propios del juego: una ficha puesta, una fila puntuada, una victoria y una derrota. Activados al principio.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Animations&lt;/b&gt;</source>
        <translation>&lt;b&gt;Animaciones&lt;/b&gt;</translation>
    </message>
    <message>
        <source>key pegs that appear one by one and a combination revealed with a short fade; any command finishes them at once. On at first.</source>
        <translation>clavijas que aparecen una a una y una combinación que se revela con un breve fundido; cualquier orden las termina al instante. Activadas al principio.</translation>
    </message>
    <message>
        <source>&lt;b&gt;English help&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ayuda completa&lt;/b&gt;</translation>
    </message>
    <message>
        <source>this window.</source>
        <translation>esta ventana.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Language&lt;/b&gt;</source>
        <translation>&lt;b&gt;Idioma&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Siempre activos</translation>
    </message>
    <message>
        <source>A frame around the current row&apos;s holes and key holes.</source>
        <translation>Un marco alrededor de los huecos y los huecos de puntuación de la fila actual.</translation>
    </message>
    <message>
        <source>The dash in the empty key holes of a scored row.</source>
        <translation>El guion en los huecos de puntuación vacíos de una fila puntuada.</translation>
    </message>
    <message>
        <source>Tooltips on the OK button, the menu button and the palette discs.</source>
        <translation>Descripciones emergentes en el botón OK, el botón del menú y los discos de la paleta.</translation>
    </message>
    <message>
        <source>English Help - Kelvorn</source>
        <translation>Ayuda completa - Kelvorn</translation>
    </message>
    <message>
        <source>the language of the windows and of this help: &lt;b&gt;System&lt;/b&gt; follows the desktop&apos;s; English, Italiano, Deutsch, Français and Español choose one. It is kept in section VIEW (key LANGUAGE) and applied at once.</source>
        <translation>el idioma de las ventanas y de esta ayuda: &lt;b&gt;Sistema&lt;/b&gt; sigue el del escritorio; English, Italiano, Deutsch, Français y Español eligen uno. Se guarda en la sección VIEW (clave LANGUAGE) y se aplica al instante.</translation>
    </message>
</context>
<context>
    <name>kelvorn::TForm1</name>
    <message>
        <source>Score this row</source>
        <translation>Puntuar esta fila</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Se vuoi gli Skins collegati al sito:<byte value="xd"/> %1</source>
        <extracomment>Italian is this notice&apos;s own language; %1 is the maker&apos;s web address.</extracomment>
        <translation>Si quieres más temas, visita el sitio:<byte value="xd"/> %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Won in 1 row</source>
        <translation>Ganada en 1 fila</translation>
    </message>
    <message>
        <source>Won in %1 rows</source>
        <translation>Ganada en %1 filas</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdida</translation>
    </message>
    <message>
        <source>Tip: the right mouse button opens the menu</source>
        <translation>Consejo: el botón derecho del ratón abre el menú</translation>
    </message>
    <message>
        <source>Row %1 of %2 · %3 pegs, %4 colours</source>
        <translation>Fila %1 de %2 · %3 fichas, %4 colores</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Palette: %1, key %2</source>
        <translation>Paleta: %1, tecla %2</translation>
    </message>
    <message>
        <source>, picked</source>
        <translation>, elegido</translation>
    </message>
    <message>
        <source>Row %1, hole %2: %3</source>
        <translation>Fila %1, hueco %2: %3</translation>
    </message>
    <message>
        <source>Row %1 score: not scored</source>
        <translation>Puntuación de la fila %1: sin puntuar</translation>
    </message>
    <message>
        <source>Row %1 score: %2 black, %3 red</source>
        <translation>Puntuación de la fila %1: %2 negras, %3 rojas</translation>
    </message>
    <message>
        <source>black</source>
        <translation>clavija negra</translation>
    </message>
    <message>
        <source>red</source>
        <translation>clavija roja</translation>
    </message>
    <message>
        <source>Row %1, key peg %2: %3; press to set it black, red or empty</source>
        <translation>Fila %1, hueco de puntuación %2: %3; pulsa para poner una clavija negra o roja, o dejarlo vacío</translation>
    </message>
    <message>
        <source>Row %1, key peg %2: %3</source>
        <translation>Fila %1, hueco de puntuación %2: %3</translation>
    </message>
    <message>
        <source>Your combination, peg %1: %2; press to set it to the picked colour</source>
        <translation>Tu combinación, hueco %1: %2; pulsa para ponerle el color elegido</translation>
    </message>
    <message>
        <source>Combination, peg %1: %2</source>
        <translation>Combinación, hueco %1: %2</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>oculto</translation>
    </message>
    <message>
        <source>Picked colour: %1</source>
        <translation>Color elegido: %1</translation>
    </message>
    <message>
        <source>Give up this game?
The combination is shown and the game counts as lost.</source>
        <translation>¿Rendirte en esta partida?
Se mostrará la combinación y la partida contará como perdida.</translation>
    </message>
    <message>
        <source>Set every peg of your combination on the reveal row first.</source>
        <translation>Primero pon todas las fichas de tu combinación en la fila de la solución.</translation>
    </message>
    <message>
        <source>Without duplicates, each colour may stand only once in your combination.</source>
        <translation>Sin repeticiones, cada color solo puede aparecer una vez en tu combinación.</translation>
    </message>
    <message>
        <source>No row can be scored with %1 black and %2 red key pegs.</source>
        <translation>Ninguna fila puede puntuarse con %1 clavijas negras y %2 rojas.</translation>
    </message>
    <message>
        <source>These scores still cannot all be right: change the key pegs of row %1.</source>
        <translation>Estas puntuaciones no pueden ser todas correctas: cambia las clavijas de la fila %1.</translation>
    </message>
    <message>
        <source>No combination can score row %1 so. Correct its key pegs, then OK.</source>
        <translation>Ninguna combinación da esa puntuación en la fila %1. Corrige sus clavijas y pulsa OK.</translation>
    </message>
    <message>
        <source>Row %1 cannot be right: no combination scores it so together with row %2. Correct the key pegs of the row that is wrong, then OK.</source>
        <translation>La fila %1 no puede ser correcta: ninguna combinación da esa puntuación junto con la fila %2. Corrige las clavijas de la fila que esté mal y pulsa OK.</translation>
    </message>
    <message>
        <source>The program cannot score a combination kept in mind.</source>
        <translation>El programa no puede puntuar una combinación que recuerdas de memoria.</translation>
    </message>
    <message>
        <source>Set your combination on the reveal row, then OK</source>
        <translation>Pon tu combinación en la fila de la solución y pulsa OK</translation>
    </message>
    <message>
        <source>Score row %1 on its key holes (B black, R red), then OK</source>
        <translation>Puntúa la fila %1 en sus huecos (B negra, R roja) y pulsa OK</translation>
    </message>
    <message>
        <source>Correct the key pegs of row %1, then OK</source>
        <translation>Corrige las clavijas de la fila %1 y pulsa OK</translation>
    </message>
    <message>
        <source>Sound &amp;OFF</source>
        <translation>Desactivar s&amp;onido</translation>
    </message>
    <message>
        <source>Sound &amp;ON</source>
        <translation>Activar s&amp;onido</translation>
    </message>
    <message>
        <source>Codes still possible: %1</source>
        <translation>Combinaciones aún posibles: %1</translation>
    </message>
    <message>
        <source>Today&apos;s game of the day on this board is won, in %1 rows. The next one comes tomorrow (UTC).</source>
        <translation>La partida del día de hoy en este tablero ya está ganada, en %1 filas. La próxima llega mañana (UTC).</translation>
    </message>
    <message>
        <source>Today&apos;s game of the day on this board is played. The next one comes tomorrow (UTC).</source>
        <translation>La partida del día de hoy en este tablero ya se ha jugado. La próxima llega mañana (UTC).</translation>
    </message>
    <message>
        <source>Play today&apos;s game of the day first.</source>
        <translation>Juega primero la partida del día de hoy.</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Dos jugadores</translation>
    </message>
    <message>
        <source>Look away, Player %1!
Player %2 hides a combination.</source>
        <translation>¡No mires, jugador %1!
El jugador %2 oculta una combinación.</translation>
    </message>
    <message>
        <source>Player %1: set the combination for Player %2 to find.</source>
        <translation>Jugador %1: pon la combinación que debe encontrar el jugador %2.</translation>
    </message>
    <message>
        <source>Player %1: your turn to guess.</source>
        <translation>Jugador %1: te toca adivinar.</translation>
    </message>
    <message>
        <source>Rows so far: Player 1 %1, Player 2 %2.</source>
        <translation>Filas hasta ahora: jugador 1, %1; jugador 2, %2.</translation>
    </message>
    <message>
        <source>Player %1 leads.</source>
        <translation>Va ganando el jugador %1.</translation>
    </message>
    <message>
        <source>Now Player %1 hides and Player %2 guesses.</source>
        <translation>Ahora el jugador %1 oculta y el jugador %2 adivina.</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Network &amp;Game</source>
        <translation>Partida en &amp;red</translation>
    </message>
    <message>
        <source>&amp;Pegs</source>
        <translation>&amp;Fichas</translation>
    </message>
    <message>
        <source>&amp;4 Pegs</source>
        <translation>&amp;4 fichas</translation>
    </message>
    <message>
        <source>&amp;5 Pegs</source>
        <translation>&amp;5 fichas</translation>
    </message>
    <message>
        <source>&amp;6 Pegs</source>
        <translation>&amp;6 fichas</translation>
    </message>
    <message>
        <source>&amp;7 Pegs</source>
        <translation>&amp;7 fichas</translation>
    </message>
    <message>
        <source>&amp;8 Pegs</source>
        <translation>&amp;8 fichas</translation>
    </message>
    <message>
        <source>&amp;Colors</source>
        <translation>&amp;Colores</translation>
    </message>
    <message>
        <source>&amp;6 Colors</source>
        <translation>&amp;6 colores</translation>
    </message>
    <message>
        <source>&amp;8 Colors</source>
        <translation>&amp;8 colores</translation>
    </message>
    <message>
        <source>&amp;10 Colors</source>
        <translation>&amp;10 colores</translation>
    </message>
    <message>
        <source>1&amp;2 Colors</source>
        <translation>1&amp;2 colores</translation>
    </message>
    <message>
        <source>WITH &amp;Duplicates</source>
        <translation>CON r&amp;epeticiones</translation>
    </message>
    <message>
        <source>S&amp;kins</source>
        <translation>&amp;Temas</translation>
    </message>
    <message>
        <source>&amp;Background...</source>
        <translation>&amp;Imagen de fondo...</translation>
    </message>
    <message>
        <source>&amp;Sound Selection...</source>
        <translation>E&amp;legir música...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modo</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clásico</translation>
    </message>
    <message>
        <source>Game of the &amp;day</source>
        <translation>Partida del &amp;día</translation>
    </message>
    <message>
        <source>&amp;You hide, the computer guesses</source>
        <translation>&amp;Tú ocultas, el ordenador adivina</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>Dos &amp;jugadores</translation>
    </message>
    <message>
        <source>Copy &amp;result</source>
        <translation>Copiar &amp;resultado</translation>
    </message>
    <message>
        <source>Copy result as &amp;plain text</source>
        <translation>Copiar resultado como texto &amp;sin formato</translation>
    </message>
    <message>
        <source>Show &amp;my combination on the reveal row</source>
        <translation>&amp;Mostrar mi combinación en la fila de la solución</translation>
    </message>
    <message>
        <source>&amp;Keep my combination in mind</source>
        <translation>R&amp;ecordar mi combinación de memoria</translation>
    </message>
    <message>
        <source>Let the program score &amp;every row</source>
        <translation>Dejar que el programa puntúe cada &amp;fila</translation>
    </message>
    <message>
        <source>Let the program &amp;score this row	P</source>
        <translation>Dejar que el programa &amp;puntúe esta fila	P</translation>
    </message>
    <message>
        <source>Hin&amp;ts</source>
        <translation>&amp;Pistas</translation>
    </message>
    <message>
        <source>&amp;Suggest a guess</source>
        <translation>&amp;Sugerir un intento</translation>
    </message>
    <message>
        <source>Codes still possible</source>
        <translation>Combinaciones aún posibles</translation>
    </message>
    <message>
        <source>&amp;Reveal one peg</source>
        <translation>&amp;Descubrir una ficha</translation>
    </message>
    <message>
        <source>Let the computer &amp;finish</source>
        <translation>Dejar que el ordenador &amp;termine</translation>
    </message>
    <message>
        <source>&amp;Give up</source>
        <translation>&amp;Rendirse</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>&amp;Estadísticas...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Peg &amp;symbols</source>
        <translation>&amp;Símbolos en las fichas</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Alto contraste</translation>
    </message>
    <message>
        <source>&amp;Ask before scoring an incomplete row</source>
        <translation>&amp;Preguntar antes de puntuar una fila incompleta</translation>
    </message>
    <message>
        <source>Ask before &amp;leaving a game in progress</source>
        <translation>Preguntar antes de &amp;dejar una partida en curso</translation>
    </message>
    <message>
        <source>A&amp;nimations</source>
        <translation>A&amp;nimaciones</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>&amp;Efectos de sonido</translation>
    </message>
    <message>
        <source>Reset &amp;window size</source>
        <translation>Restablecer &amp;tamaño de ventana</translation>
    </message>
    <message>
        <source>&amp;English help</source>
        <translation>Ayuda &amp;completa</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistema</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>kelvorn::TForm2</name>
    <message>
        <source>Kelvorn - About</source>
        <translation>Kelvorn - Acerca de</translation>
    </message>
    <message>
        <source>E-MAIL: </source>
        <translation>CORREO: </translation>
    </message>
    <message>
        <source>WEB SITE:</source>
        <translation>SITIO WEB:</translation>
    </message>
</context>
<context>
    <name>kelvorn::TForm3</name>
    <message>
        <source>Help - Kelvorn</source>
        <translation>Ayuda - Kelvorn</translation>
    </message>
</context>
<context>
    <name>kelvorn::TMessForm</name>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
</context>
<context>
    <name>kelvorn::TNetForm</name>
    <message>
        <source>Network Game</source>
        <translation>Partida en red</translation>
    </message>
    <message>
        <source>Start As</source>
        <translation>Iniciar como</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Apodo:</translation>
    </message>
    <message>
        <source>Server to Connect to:</source>
        <translation>Servidor al que conectarse:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Games on the local network:</source>
        <translation>Partidas en la red local:</translation>
    </message>
    <message>
        <source>A nick name cannot hold &quot;|&quot;.</source>
        <translation>Un apodo no puede contener «|».</translation>
    </message>
    <message>
        <source>A nick name cannot hold control characters.</source>
        <translation>Un apodo no puede contener caracteres de control.</translation>
    </message>
    <message>
        <source>A nick name has at most %1 characters.</source>
        <translation>Un apodo tiene como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>%1 at %2, 1 guest</source>
        <translation>%1 en %2, 1 invitado</translation>
    </message>
    <message>
        <source>%1 at %2, %3 guests</source>
        <translation>%1 en %2, %3 invitados</translation>
    </message>
    <message>
        <source>Local IP Address:           </source>
        <translation>Dirección IP local:         </translation>
    </message>
</context>
<context>
    <name>kelvorn::TStatsForm</name>
    <message>
        <source>with</source>
        <extracomment>Whether the board&apos;s combinations may repeat a colour.</extracomment>
        <translation>sí</translation>
    </message>
    <message>
        <source>without</source>
        <translation>no</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>No games finished yet.</source>
        <translation>Aún no hay partidas terminadas.</translation>
    </message>
    <message>
        <source>Games in which a hint was used are counted apart, under Assisted.
Network games, and games left for a new one, are not counted.</source>
        <translation>Las partidas en las que se usó una pista se cuentan aparte, en «Con ayuda».
Las partidas en red y las abandonadas por una nueva no se cuentan.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Game of the day: days won in a row: %1 (best %2)</source>
        <translation>Partida del día: días seguidos ganados: %1 (mejor racha: %2)</translation>
    </message>
    <message>
        <source>Reset the statistics of every board size?
This cannot be undone.</source>
        <translation>¿Restablecer las estadísticas de todos los tamaños de tablero?
Esto no se puede deshacer.</translation>
    </message>
    <message>
        <source>Pegs</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Repetidos</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>% ganadas</translation>
    </message>
    <message>
        <source>Average rows</source>
        <translation>Filas (media)</translation>
    </message>
    <message>
        <source>Best rows</source>
        <translation>Filas (mejor)</translation>
    </message>
    <message>
        <source>Assisted</source>
        <translation>Con ayuda</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Racha</translation>
    </message>
    <message>
        <source>Best streak</source>
        <translation>Mejor racha</translation>
    </message>
</context>
</TS>
