<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutTexts</name>
    <message>
        <source>Kelvorn, the code-breaking game of coloured pegs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idea, design and programming: %1.</source>
        <extracomment>%1 is the maker&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the hidden colours in twelve tries, alone or racing your friends over the local network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New skins and updated versions: %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks to everyone who played the first versions, tested the network game and sent ideas and skins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures and music of the Base skin were made for Kelvorn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The windows are drawn with Qt; the music plays through SDL_mixer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>Not enough memory for the picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a readable bitmap: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its picture data cannot be decoded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <source>aqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>navy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>- &apos;New Game&apos; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inizia una nuova partita.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- &apos;Colors&apos; e &apos;Pegs&apos;  
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica rispettivamente il numero di colori e il numero di 
cerchi (Ogni modifica comporta l&apos;inizio di una nuova partita).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- &apos;WITH Duplicates&apos;      
 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decide se il computer nel determinare la combinazione può 
o non può ripetere i colori.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- &apos;Skins&apos;                       
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica le impostazioni grafiche con lo skin desiderato 
(Default: Base)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- &apos;Background...&apos;        
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica lo sfondo della finestra indipendentemente dallo 
skin selezionato.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- &apos;Sound OFF/ON&apos;        </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disattiva/attiva la musica di sottofondo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- &apos;Sound Selection...&apos;     
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica la musica di fondo indipendentemente dallo skin 
attivo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- &apos;Help&apos;     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualizza questo Help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- &apos;About&apos;                    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informazioni su Kelvorn, i suoi ideatori e come reperire skins 
e versioni aggiornate.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KelvornApplication</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+F10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LookController</name>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>The audio libraries cannot be loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audio libraries cannot be loaded: no %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No General MIDI soundfont is installed to play MIDI files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MIDI synthesiser cannot be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The soundfont %1 cannot be loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MIDI synthesiser cannot play this tune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot play &apos;%1&apos; as MIDI: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No MIDI output device is installed to play MIDI files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicController</name>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midi Files (*.mid)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayController</name>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 pegs, %2 colours%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, no repeats</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaidText</name>
    <message>
        <source>You Win!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Lose!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer found your combination.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer did not find your combination in twelve rows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the Winner!!</source>
        <extracomment>A network player&apos;s win; %1 is the nick.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has Lost!!</source>
        <extracomment>A network player&apos;s loss; %1 is the nick.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYSTEM: -- NEW Game Started!! --</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Client connection: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select New Game to Start Network Game!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Disconnected: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was too slow and has been disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was refused: the game is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to: %1</source>
        <extracomment>%1 is the host&apos;s name or address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for Start...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYSTEM: Error connecting to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYSTEM: Ignored a malformed combination: %1</source>
        <extracomment>%1 is the start of the text received.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: Server Disconnected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYSTEM: Sorry, this game is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYSTEM: Cannot start the server on port %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start the server on port %1: %2
Close the program that uses this port, then choose Network Game again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Visit us at %2</source>
        <extracomment>%1 is the maker&apos;s name, %2 its web address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>New game (Ctrl+N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won in 1 row, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won in %1 rows, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost — the combination is shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved by the computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your last game goes on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kept game could not be read: a new game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kept game comes from a later version: a new game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kept game does not fit the rules: a new game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game could not be kept for the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewController</name>
    <message>
        <source>Current row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current row&apos;s score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <extracomment>A palette disc: its colour, and the key that picks it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This row has empty holes.
Score it as it is?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A game is in progress.
Leave it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvorn::ClientSocket</name>
    <message>
        <source>&quot;%1&quot; is not a dotted IPv4 address (four numbers from 0 to 255, such as 192.168.0.2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvorn::TCombinationForm</name>
    <message>
        <source>I am &amp;ready to set it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peg %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No colour may come twice on this board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvorn::TEnglishHelpForm</name>
    <message>
        <source>moves the cursor one hole to the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moves the cursor one hole to the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moves the cursor to the first hole of the row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moves the cursor to the last hole of the row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>puts the picked colour in the cursor hole and moves on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empties the cursor hole; on an empty hole, the hole before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empties the cursor hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scores the row, as the OK button does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starts a new game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opens the Italian Help window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opens the menu below the menu button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>takes back the last peg placed or emptied in the row, again and again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closes the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pick colours 1 to 12 (only those in play), put the colour in the cursor hole and move the cursor on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key &lt;b&gt;%1&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>always in play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with %1 colours or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer hides a row of coloured pegs. Find it in 12 rows: after each row you try, the key pegs tell you how close you came.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placing pegs with the mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press on a colour disc of the palette (bottom left) to pick its colour; the small box at the bottom right shows the colour picked. Hover over a disc to see its name and its key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press on a hole to put the picked colour in it, or drag across several holes to fill them all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressing on a hole of a row already scored picks its colour, so earlier rows work as a second palette.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows above the current one can be filled in advance; they are scored as they stand when their turn comes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To empty a hole of the current row, click it with the middle button, or double-click it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placing pegs with the keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keys work on the current row, which carries a frame. Once a key has been used, a ring marks the cursor hole, where the next colour goes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keys do nothing while a box is open. When the game is over only the keys for a new game, the help and the menu work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoring a row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the OK button beside the current row (or press Return). The row may be incomplete: empty holes score nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A &lt;b&gt;black&lt;/b&gt; key peg means a peg of the right colour in the right place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A &lt;b&gt;red&lt;/b&gt; key peg means a peg of the right colour in the wrong place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key pegs tell how many, never which: their order says nothing about the positions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A row with no key peg at all is marked scored by a short dash in each of its key holes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All black key pegs win the game. If the twelfth row does not win, the game is lost. Either way the hidden row is shown at the top.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the menu button at the top right, or right-click anywhere on the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;New Game&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starts a new game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Undo&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>takes back the last peg placed or emptied in the current row, again and again back to the row&apos;s start; a scored row stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Network Game&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hosts a game on the local network, or joins one: every player plays the same hidden row, and the first to find it wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Pegs&lt;/b&gt;, &lt;b&gt;Colors&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the pegs in a row (4 to 8) and the colours in play (6 to 12); a change starts a new game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;WITH Duplicates&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>whether the hidden row may repeat a colour; a change starts a new game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Skins&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the look: background, buttons, window size and music.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Background...&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a picture of your own behind the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Reset window size&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the window back to the size of its background picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound OFF&lt;/b&gt; / &lt;b&gt;Sound ON&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stops or starts the music.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound Selection...&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>music of your own (a wave or MIDI file).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rules and the menu in Italian.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;About...&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>who made Kelvorn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Mode&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the way to play, kept in section VIEW of Kelvorn.ini (key MODE): &lt;b&gt;Classic&lt;/b&gt; (the computer hides, you guess); &lt;b&gt;Game of the day&lt;/b&gt; (one combination per board size and day, UTC, the same for everyone; once played, its result stays on the board until the next day, and &lt;b&gt;Copy result&lt;/b&gt; puts the date, the size, the rows and the key pegs, never the colours, on the clipboard as emoji squares, or as plain text B, R and -); &lt;b&gt;You hide, the computer guesses&lt;/b&gt; (set your combination on the reveal row with the picked colour or the colour keys and press OK; the computer plays a row about every 700 ms, and you press that row&apos;s key holes (black, red, empty; or the keys B, R and Backspace) and OK, or let the program score it: &lt;b&gt;Let the program score this row&lt;/b&gt;, key P; scores that contradict each other are said with the rows named, and those rows&apos; key holes take key pegs again until they agree; the check items &lt;b&gt;Show my combination on the reveal row&lt;/b&gt;, &lt;b&gt;Keep my combination in mind&lt;/b&gt; and &lt;b&gt;Let the program score every row&lt;/b&gt; choose how the next combination is hidden); &lt;b&gt;Two players&lt;/b&gt; (one sets the combination while the other looks away, then the other guesses; the roles swap after each round, and each player&apos;s rows are added up, 13 for a combination not found). Statistics... shows the streak of days with a game of the day won.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Hints&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>help in a game of your own: Suggest a guess, Codes still possible, Reveal one peg, Let the computer finish (any key or click stops it), Give up, and Statistics... In a network game only the statistics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;View&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the options below, and this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Quit&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closes Kelvorn. A game of your own is kept and goes on at the next start, with its rows and its time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The View menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each option is remembered in section VIEW of the settings file Kelvorn.ini; all but Sound effects and Animations are off at first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Peg symbols&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a symbol on every peg colour, on the palette, the holes and the hidden row once shown, so colours are told apart without their hue; a light dot on black key pegs and a dark ring on red ones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;High contrast&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a light ring around dark pegs and around the key pegs, so they stand out from the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Ask before scoring an incomplete row&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a question first when the row to score has an empty hole.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Ask before leaving a game in progress&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a question first when a command would drop a game that has begun (New Game, Pegs, Colors, WITH Duplicates, Give up).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound effects&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game&apos;s own sounds: a peg placed, a row scored, a win and a loss. On at first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Animations&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key pegs that appear one by one and a combination revealed with a short fade; any command finishes them at once. On at first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;English help&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Language&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the language of the windows and of this help: &lt;b&gt;System&lt;/b&gt; follows the desktop&apos;s; English, Italiano, Deutsch, Fran๺is and Español choose one. It is kept in section VIEW (key LANGUAGE) and applied at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A frame around the current row&apos;s holes and key holes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dash in the empty key holes of a scored row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltips on the OK button, the menu button and the palette discs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English Help - Kelvorn</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvorn::TForm1</name>
    <message>
        <source>Score this row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se vuoi gli Skins collegati al sito:<byte value="xd"/> %1</source>
        <extracomment>Italian is this notice&apos;s own language; %1 is the maker&apos;s web address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won in 1 row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won in %1 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip: the right mouse button opens the menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 of %2 · %3 pegs, %4 colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette: %1, key %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, picked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, hole %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 score: not scored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 score: %2 black, %3 red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, key peg %2: %3; press to set it black, red or empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, key peg %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your combination, peg %1: %2; press to set it to the picked colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combination, peg %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picked colour: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give up this game?
The combination is shown and the game counts as lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set every peg of your combination on the reveal row first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without duplicates, each colour may stand only once in your combination.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No row can be scored with %1 black and %2 red key pegs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These scores still cannot all be right: change the key pegs of row %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No combination can score row %1 so. Correct its key pegs, then OK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 cannot be right: no combination scores it so together with row %2. Correct the key pegs of the row that is wrong, then OK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program cannot score a combination kept in mind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set your combination on the reveal row, then OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score row %1 on its key holes (B black, R red), then OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct the key pegs of row %1, then OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound &amp;OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound &amp;ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codes still possible: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s game of the day on this board is won, in %1 rows. The next one comes tomorrow (UTC).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s game of the day on this board is played. The next one comes tomorrow (UTC).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play today&apos;s game of the day first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look away, Player %1!
Player %2 hides a combination.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1: set the combination for Player %2 to find.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1: your turn to guess.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows so far: Player 1 %1, Player 2 %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1 leads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now Player %1 hides and Player %2 guesses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network &amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pegs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;4 Pegs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;5 Pegs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;6 Pegs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;7 Pegs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;8 Pegs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;6 Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;8 Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;10 Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1&amp;2 Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WITH &amp;Duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;kins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Background...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sound Selection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game of the &amp;day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;You hide, the computer guesses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy result as &amp;plain text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;my combination on the reveal row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep my combination in mind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let the program score &amp;every row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let the program &amp;score this row	P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hin&amp;ts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suggest a guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codes still possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reveal one peg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let the computer &amp;finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Give up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peg &amp;symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ask before scoring an incomplete row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask before &amp;leaving a game in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;nimations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset &amp;window size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;English help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvorn::TForm2</name>
    <message>
        <source>Kelvorn - About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-MAIL: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEB SITE:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvorn::TForm3</name>
    <message>
        <source>Help - Kelvorn</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvorn::TMessForm</name>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvorn::TNetForm</name>
    <message>
        <source>Network Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server to Connect to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games on the local network:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A nick name cannot hold &quot;|&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A nick name cannot hold control characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A nick name has at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2, 1 guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2, %3 guests</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvorn::TStatsForm</name>
    <message>
        <source>with</source>
        <extracomment>Whether the board&apos;s combinations may repeat a colour.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>without</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No games finished yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games in which a hint was used are counted apart, under Assisted.
Network games, and games left for a new one, are not counted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game of the day: %1 days in a row won (best %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the statistics of every board size?
This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pegs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assisted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best streak</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
