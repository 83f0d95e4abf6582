<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutTexts</name>
    <message>
        <source>Kelvorn, the code-breaking game of coloured pegs.</source>
        <translation>Kelvorn, il gioco dei pioli colorati in cui si decifra un codice.</translation>
    </message>
    <message>
        <source>Idea, design and programming: %1.</source>
        <extracomment>%1 is the maker&apos;s name.</extracomment>
        <translation>Idea, progettazione e programmazione: %1.</translation>
    </message>
    <message>
        <source>Find the hidden colours in twelve tries, alone or racing your friends over the local network.</source>
        <translation>Trova i colori nascosti in dodici tentativi, in solitaria o sfidando gli amici sulla rete locale.</translation>
    </message>
    <message>
        <source>New skins and updated versions: %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>Nuovi skin e versioni aggiornate: %1</translation>
    </message>
    <message>
        <source>Thanks to everyone who played the first versions, tested the network game and sent ideas and skins.</source>
        <translation>Grazie a tutti coloro che hanno giocato le prime versioni, provato la partita in rete e inviato idee e skin.</translation>
    </message>
    <message>
        <source>Pictures and music of the Base skin were made for Kelvorn.</source>
        <translation>Le immagini e la musica dello skin Base sono state create per Kelvorn.</translation>
    </message>
    <message>
        <source>The windows are drawn with Qt; the music plays through SDL_mixer.</source>
        <translation>Le finestre sono disegnate con Qt; la musica è riprodotta con SDL_mixer.</translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>Not enough memory for the picture.</source>
        <translation>Memoria insufficiente per l&apos;immagine.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a readable bitmap: %2.</source>
        <translation>&quot;%1&quot; non è una bitmap leggibile: %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Impossibile aprire il file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>its picture data cannot be decoded</source>
        <translation>impossibile decodificare i dati dell&apos;immagine</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <source>aqua</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>verde lime</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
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
        <translation>blu marino</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde petrolio</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>bordeaux</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nero</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>- &apos;New Game&apos; </source>
        <translation>- &apos;Nuova partita&apos; </translation>
    </message>
    <message>
        <source>Inizia una nuova partita.</source>
        <translation>Inizia una nuova partita.</translation>
    </message>
    <message>
        <source>- &apos;Colors&apos; e &apos;Pegs&apos;  
</source>
        <translation>- &apos;Colori&apos; e &apos;Pioli&apos;  
</translation>
    </message>
    <message>
        <source>Modifica rispettivamente il numero di colori e il numero di 
cerchi (Ogni modifica comporta l&apos;inizio di una nuova partita).</source>
        <translation>Modifica rispettivamente il numero di colori e il numero di 
cerchi (Ogni modifica comporta l&apos;inizio di una nuova partita).</translation>
    </message>
    <message>
        <source>- &apos;WITH Duplicates&apos;      
 </source>
        <translation>- &apos;CON ripetizioni&apos;      
 </translation>
    </message>
    <message>
        <source>Decide se il computer nel determinare la combinazione può 
o non può ripetere i colori.</source>
        <translation>Decide se il computer nel determinare la combinazione può 
o non può ripetere i colori.</translation>
    </message>
    <message>
        <source>- &apos;Skins&apos;                       
</source>
        <translation>- &apos;Skin&apos;                       
</translation>
    </message>
    <message>
        <source>Modifica le impostazioni grafiche con lo skin desiderato 
(Default: Base)</source>
        <translation>Modifica le impostazioni grafiche con lo skin desiderato 
(Default: Base)</translation>
    </message>
    <message>
        <source>- &apos;Background...&apos;        
</source>
        <translation>- &apos;Sfondo...&apos;        
</translation>
    </message>
    <message>
        <source>Modifica lo sfondo della finestra indipendentemente dallo 
skin selezionato.</source>
        <translation>Modifica lo sfondo della finestra indipendentemente dallo 
skin selezionato.</translation>
    </message>
    <message>
        <source>- &apos;Sound OFF/ON&apos;        </source>
        <translation>- &apos;Musica OFF/ON&apos;        </translation>
    </message>
    <message>
        <source>Disattiva/attiva la musica di sottofondo.</source>
        <translation>Disattiva/attiva la musica di sottofondo.</translation>
    </message>
    <message>
        <source>- &apos;Sound Selection...&apos;     
</source>
        <translation>- &apos;Scegli musica...&apos;     
</translation>
    </message>
    <message>
        <source>Modifica la musica di fondo indipendentemente dallo skin 
attivo.</source>
        <translation>Modifica la musica di fondo indipendentemente dallo skin 
attivo.</translation>
    </message>
    <message>
        <source>- &apos;Help&apos;     </source>
        <translation>- &apos;Guida&apos;     </translation>
    </message>
    <message>
        <source>Visualizza questo Help.</source>
        <translation>Visualizza questa guida.</translation>
    </message>
    <message>
        <source>- &apos;About&apos;                    </source>
        <translation>- &apos;Informazioni...&apos;           </translation>
    </message>
    <message>
        <source>Informazioni su Kelvorn, i suoi ideatori e come reperire skins 
e versioni aggiornate.</source>
        <translation>Informazioni su Kelvorn, i suoi ideatori e come reperire skins 
e versioni aggiornate.</translation>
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
        <translation>Lo scopo del gioco Kelvorn è di determinare la sequenza di colori che il computer ha 
casualmente generato.

Per far questo, potete effettuare 12 tentativi, per ognuno dei quali il computer vi segnala 
quanto vi siete avvicinati alla soluzione.

Il computer valuta il vostro tentativo e restituisce i seguenti valori:
 - Un pallino nero per ogni colore indovinato nella sua posizione esatta.
 - Un pallino rosso per ogni colore indovinato ma in posizione errata.
Attenzione: la posizione dei pallini che restituisce il computer NON indica la posizione 
del colore indicato.

Cliccando sul tasto in alto a destra o con il tasto destro sulla finestra avrete a 
disposizione le seguenti voci di menu:</translation>
    </message>
</context>
<context>
    <name>KelvornApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>The network library &quot;%1&quot; could not be loaded: %2</source>
        <translation>Non è stato possibile caricare la libreria di rete &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Left</source>
        <translation>Freccia sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Freccia destra</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Barra spaziatrice</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Canc</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio (tastierino)</translation>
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
        <translation>Maiusc+F10</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>LookController</name>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>The audio libraries cannot be loaded: %1</source>
        <translation>Impossibile caricare le librerie audio: %1</translation>
    </message>
    <message>
        <source>The audio libraries cannot be loaded: no %1</source>
        <translation>Impossibile caricare le librerie audio: manca %1</translation>
    </message>
    <message>
        <source>No General MIDI soundfont is installed to play MIDI files</source>
        <translation>Nessun soundfont General MIDI installato per riprodurre i file MIDI</translation>
    </message>
    <message>
        <source>The MIDI synthesiser cannot be started</source>
        <translation>Impossibile avviare il sintetizzatore MIDI</translation>
    </message>
    <message>
        <source>The soundfont %1 cannot be loaded</source>
        <translation>Impossibile caricare il soundfont %1</translation>
    </message>
    <message>
        <source>The MIDI synthesiser cannot play this tune</source>
        <translation>Il sintetizzatore MIDI non riesce a riprodurre questo brano</translation>
    </message>
    <message>
        <source>Cannot play &apos;%1&apos; as MIDI: %2</source>
        <translation>Impossibile riprodurre &apos;%1&apos; come MIDI: %2</translation>
    </message>
    <message>
        <source>No MIDI output device is installed to play MIDI files</source>
        <translation>Nessun dispositivo di uscita MIDI installato per riprodurre i file MIDI</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Nessun dispositivo MCI aperto</translation>
    </message>
</context>
<context>
    <name>MusicController</name>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>File Wave (*.wav)</translation>
    </message>
    <message>
        <source>Midi Files (*.mid)</source>
        <translation>File MIDI (*.mid)</translation>
    </message>
</context>
<context>
    <name>PlayController</name>
    <message>
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 pegs, %2 colours%3</source>
        <translation>%1 pioli, %2 colori%3</translation>
    </message>
    <message>
        <source>, no repeats</source>
        <translation>, senza ripetizioni</translation>
    </message>
</context>
<context>
    <name>SaidText</name>
    <message>
        <source>You Win!!</source>
        <translation>Hai vinto!!</translation>
    </message>
    <message>
        <source>You Lose!!</source>
        <translation>Hai perso!!</translation>
    </message>
    <message>
        <source>The computer found your combination.</source>
        <translation>Il computer ha trovato la tua combinazione.</translation>
    </message>
    <message>
        <source>The computer did not find your combination in twelve rows.</source>
        <translation>Il computer non ha trovato la tua combinazione in dodici righe.</translation>
    </message>
    <message>
        <source>%1 is the Winner!!</source>
        <extracomment>A network player&apos;s win; %1 is the nick.</extracomment>
        <translation>%1 ha vinto!!</translation>
    </message>
    <message>
        <source>%1 has Lost!!</source>
        <extracomment>A network player&apos;s loss; %1 is the nick.</extracomment>
        <translation>%1 ha perso!!</translation>
    </message>
    <message>
        <source>SYSTEM: -- NEW Game Started!! --</source>
        <translation>SISTEMA: -- NUOVA partita iniziata!! --</translation>
    </message>
    <message>
        <source>New Client connection: %1</source>
        <translation>Nuovo client connesso: %1</translation>
    </message>
    <message>
        <source>Select New Game to Start Network Game!!</source>
        <translation>Scegli Nuova partita per avviare la partita in rete!!</translation>
    </message>
    <message>
        <source>Client Disconnected: %1</source>
        <translation>Client disconnesso: %1</translation>
    </message>
    <message>
        <source>%1 was too slow and has been disconnected</source>
        <translation>%1 non ha risposto in tempo ed è stato disconnesso</translation>
    </message>
    <message>
        <source>%1 was refused: the game is full</source>
        <translation>%1 è stato rifiutato: la partita è al completo</translation>
    </message>
    <message>
        <source>Connected to: %1</source>
        <extracomment>%1 is the host&apos;s name or address.</extracomment>
        <translation>Connesso a: %1</translation>
    </message>
    <message>
        <source>Waiting for Start...</source>
        <translation>In attesa dell&apos;inizio...</translation>
    </message>
    <message>
        <source>SYSTEM: Error connecting to %1</source>
        <translation>SISTEMA: errore di connessione a %1</translation>
    </message>
    <message>
        <source>SYSTEM: Ignored a malformed combination: %1</source>
        <extracomment>%1 is the start of the text received.</extracomment>
        <translation>SISTEMA: ignorata una combinazione non valida: %1</translation>
    </message>
    <message>
        <source>WARNING: Server Disconnected!</source>
        <translation>ATTENZIONE: server disconnesso!</translation>
    </message>
    <message>
        <source>SYSTEM: Sorry, this game is full.</source>
        <translation>SISTEMA: spiacenti, questa partita è al completo.</translation>
    </message>
    <message>
        <source>SYSTEM: Cannot start the server on port %1: %2</source>
        <translation>SISTEMA: impossibile avviare il server sulla porta %1: %2</translation>
    </message>
    <message>
        <source>Cannot start the server on port %1: %2
Close the program that uses this port, then choose Network Game again.</source>
        <translation>Impossibile avviare il server sulla porta %1: %2
Chiudi il programma che usa questa porta, poi scegli di nuovo Partita in rete.</translation>
    </message>
    <message>
        <source>%1: Visit us at %2</source>
        <extracomment>%1 is the maker&apos;s name, %2 its web address.</extracomment>
        <translation>%1: visitaci su %2</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>New game (Ctrl+N)</source>
        <translation>Nuova partita (Ctrl+N)</translation>
    </message>
    <message>
        <source>Won in 1 row, %1</source>
        <translation>Vinta in 1 riga, %1</translation>
    </message>
    <message>
        <source>Won in %1 rows, %2</source>
        <translation>Vinta in %1 righe, %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Lost — the combination is shown</source>
        <translation>Persa — ecco la combinazione</translation>
    </message>
    <message>
        <source>Solved by the computer</source>
        <translation>Risolta dal computer</translation>
    </message>
    <message>
        <source>Your last game goes on</source>
        <translation>Riprende la tua ultima partita</translation>
    </message>
    <message>
        <source>The kept game could not be read: a new game</source>
        <translation>Partita salvata illeggibile: nuova partita</translation>
    </message>
    <message>
        <source>The kept game comes from a later version: a new game</source>
        <translation>Partita salvata da una versione più recente: nuova partita</translation>
    </message>
    <message>
        <source>The kept game does not fit the rules: a new game</source>
        <translation>Partita salvata non valida: nuova partita</translation>
    </message>
    <message>
        <source>This game could not be kept for the next start</source>
        <translation>Impossibile salvare la partita per il prossimo avvio</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tempo %1</translation>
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
        <translation>Riga corrente</translation>
    </message>
    <message>
        <source>Current row&apos;s score</source>
        <translation>Valutazione della riga corrente</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <extracomment>A palette disc: its colour, and the key that picks it.</extracomment>
        <translation>%1 (tasto %2)</translation>
    </message>
    <message>
        <source>This row has empty holes.
Score it as it is?</source>
        <translation>Questa riga ha dei fori vuoti.
Valutarla così com&apos;è?</translation>
    </message>
    <message>
        <source>A game is in progress.
Leave it?</source>
        <translation>C&apos;è una partita in corso.
Abbandonarla?</translation>
    </message>
</context>
<context>
    <name>kelvorn::ClientSocket</name>
    <message>
        <source>&quot;%1&quot; is not a dotted IPv4 address (four numbers from 0 to 255, such as 192.168.0.2).</source>
        <translation>&quot;%1&quot; non è un indirizzo IPv4 in notazione puntata (quattro numeri da 0 a 255, come 192.168.0.2).</translation>
    </message>
</context>
<context>
    <name>kelvorn::TCombinationForm</name>
    <message>
        <source>I am &amp;ready to set it</source>
        <translation>&amp;Inserisco la combinazione</translation>
    </message>
    <message>
        <source>Peg %1</source>
        <translation>Piolo %1</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>&amp;Casuale</translation>
    </message>
    <message>
        <source>No colour may come twice on this board.</source>
        <translation>Con questa configurazione nessun colore può ripetersi.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>kelvorn::TEnglishHelpForm</name>
    <message>
        <source>moves the cursor one hole to the left</source>
        <translation>sposta il cursore di un foro a sinistra</translation>
    </message>
    <message>
        <source>moves the cursor one hole to the right</source>
        <translation>sposta il cursore di un foro a destra</translation>
    </message>
    <message>
        <source>moves the cursor to the first hole of the row</source>
        <translation>porta il cursore al primo foro della riga</translation>
    </message>
    <message>
        <source>moves the cursor to the last hole of the row</source>
        <translation>porta il cursore all&apos;ultimo foro della riga</translation>
    </message>
    <message>
        <source>puts the picked colour in the cursor hole and moves on</source>
        <translation>mette il colore scelto nel foro del cursore e va avanti</translation>
    </message>
    <message>
        <source>empties the cursor hole; on an empty hole, the hole before it</source>
        <translation>svuota il foro del cursore; se è già vuoto, svuota quello precedente</translation>
    </message>
    <message>
        <source>empties the cursor hole</source>
        <translation>svuota il foro del cursore</translation>
    </message>
    <message>
        <source>scores the row, as the OK button does</source>
        <translation>valuta la riga, come il pulsante OK</translation>
    </message>
    <message>
        <source>starts a new game</source>
        <translation>inizia una nuova partita</translation>
    </message>
    <message>
        <source>opens the Italian Help window</source>
        <translation>apre la finestra Guida</translation>
    </message>
    <message>
        <source>opens the menu below the menu button</source>
        <translation>apre il menu sotto il pulsante del menu</translation>
    </message>
    <message>
        <source>takes back the last peg placed or emptied in the row, again and again</source>
        <translation>annulla l&apos;ultimo piolo messo o tolto nella riga, anche più volte di seguito</translation>
    </message>
    <message>
        <source>closes the game</source>
        <translation>chiude il gioco</translation>
    </message>
    <message>
        <source>pick colours 1 to 12 (only those in play), put the colour in the cursor hole and move the cursor on</source>
        <translation>scelgono i colori da 1 a 12 (solo quelli in gioco), mettono il colore nel foro del cursore e spostano avanti il cursore</translation>
    </message>
    <message>
        <source>key &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>tasto &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>always in play</source>
        <translation>sempre in gioco</translation>
    </message>
    <message>
        <source>with %1 colours or more</source>
        <translation>con %1 colori o più</translation>
    </message>
    <message>
        <source>The computer hides a row of coloured pegs. Find it in 12 rows: after each row you try, the key pegs tell you how close you came.</source>
        <translation>Il computer nasconde una combinazione di pioli colorati. Trovala in 12 righe: dopo ogni riga che provi, i pallini ti dicono quanto manca alla soluzione.</translation>
    </message>
    <message>
        <source>Placing pegs with the mouse</source>
        <translation>Mettere i pioli con il mouse</translation>
    </message>
    <message>
        <source>Press on a colour disc of the palette (bottom left) to pick its colour; the small box at the bottom right shows the colour picked. Hover over a disc to see its name and its key.</source>
        <translation>Premi su un disco colorato della tavolozza (in basso a sinistra) per sceglierne il colore; il riquadro in basso a destra mostra il colore scelto. Passa con il mouse su un disco per vederne il nome e il tasto.</translation>
    </message>
    <message>
        <source>Press on a hole to put the picked colour in it, or drag across several holes to fill them all.</source>
        <translation>Premi su un foro per mettervi il colore scelto, oppure trascina su più fori per riempirli tutti.</translation>
    </message>
    <message>
        <source>Pressing on a hole of a row already scored picks its colour, so earlier rows work as a second palette.</source>
        <translation>Premendo su un foro di una riga già valutata ne scegli il colore: così le righe precedenti fanno da seconda tavolozza.</translation>
    </message>
    <message>
        <source>Rows above the current one can be filled in advance; they are scored as they stand when their turn comes.</source>
        <translation>Le righe sopra quella corrente si possono riempire in anticipo; quando arriva il loro turno vengono valutate così come sono.</translation>
    </message>
    <message>
        <source>To empty a hole of the current row, click it with the middle button, or double-click it.</source>
        <translation>Per svuotare un foro della riga corrente, cliccalo con il tasto centrale del mouse oppure fai doppio clic su di esso.</translation>
    </message>
    <message>
        <source>Placing pegs with the keys</source>
        <translation>Mettere i pioli con la tastiera</translation>
    </message>
    <message>
        <source>The keys work on the current row, which carries a frame. Once a key has been used, a ring marks the cursor hole, where the next colour goes.</source>
        <translation>I tasti agiscono sulla riga corrente, che è incorniciata. Appena usi un tasto, un anello segna il foro del cursore, dove andrà il prossimo colore.</translation>
    </message>
    <message>
        <source>The keys do nothing while a box is open. When the game is over only the keys for a new game, the help and the menu work.</source>
        <translation>I tasti non hanno effetto mentre è aperta una finestra di dialogo. A partita finita funzionano solo i tasti per una nuova partita, la guida e il menu.</translation>
    </message>
    <message>
        <source>The colours</source>
        <translation>I colori</translation>
    </message>
    <message>
        <source>Scoring a row</source>
        <translation>Valutare una riga</translation>
    </message>
    <message>
        <source>Click the OK button beside the current row (or press Return). The row may be incomplete: empty holes score nothing.</source>
        <translation>Clicca il pulsante OK accanto alla riga corrente (o premi Invio). La riga può essere incompleta: i fori vuoti non contano.</translation>
    </message>
    <message>
        <source>A &lt;b&gt;black&lt;/b&gt; key peg means a peg of the right colour in the right place.</source>
        <translation>Un pallino &lt;b&gt;nero&lt;/b&gt; indica un piolo del colore giusto al posto giusto.</translation>
    </message>
    <message>
        <source>A &lt;b&gt;red&lt;/b&gt; key peg means a peg of the right colour in the wrong place.</source>
        <translation>Un pallino &lt;b&gt;rosso&lt;/b&gt; indica un piolo del colore giusto al posto sbagliato.</translation>
    </message>
    <message>
        <source>The key pegs tell how many, never which: their order says nothing about the positions.</source>
        <translation>I pallini dicono quanti, mai quali: il loro ordine non dice nulla sulle posizioni.</translation>
    </message>
    <message>
        <source>A row with no key peg at all is marked scored by a short dash in each of its key holes.</source>
        <translation>Una riga senza alcun pallino è segnata come valutata da un breve trattino in ciascuno dei fori dei suoi pallini.</translation>
    </message>
    <message>
        <source>All black key pegs win the game. If the twelfth row does not win, the game is lost. Either way the hidden row is shown at the top.</source>
        <translation>Con tutti i pallini neri vinci la partita. Se nemmeno la dodicesima riga vince, la partita è persa. In entrambi i casi la combinazione nascosta viene mostrata in alto.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Il menu</translation>
    </message>
    <message>
        <source>Click the menu button at the top right, or right-click anywhere on the board.</source>
        <translation>Clicca il pulsante del menu in alto a destra, oppure fai clic con il tasto destro in un punto qualsiasi del tabellone.</translation>
    </message>
    <message>
        <source>&lt;b&gt;New Game&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nuova partita&lt;/b&gt;</translation>
    </message>
    <message>
        <source>starts a new game.</source>
        <translation>inizia una nuova partita.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Undo&lt;/b&gt;</source>
        <translation>&lt;b&gt;Annulla&lt;/b&gt;</translation>
    </message>
    <message>
        <source>takes back the last peg placed or emptied in the current row, again and again back to the row&apos;s start; a scored row stays as it is.</source>
        <translation>annulla l&apos;ultimo piolo messo o tolto nella riga corrente, anche più volte, fino all&apos;inizio della riga; una riga già valutata resta com&apos;è.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Network Game&lt;/b&gt;</source>
        <translation>&lt;b&gt;Partita in rete&lt;/b&gt;</translation>
    </message>
    <message>
        <source>hosts a game on the local network, or joins one: every player plays the same hidden row, and the first to find it wins.</source>
        <translation>ospita una partita sulla rete locale, o partecipa a una: tutti i giocatori cercano la stessa combinazione nascosta, e vince chi la trova per primo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pegs&lt;/b&gt;, &lt;b&gt;Colors&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pioli&lt;/b&gt;, &lt;b&gt;Colori&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the pegs in a row (4 to 8) and the colours in play (6 to 12); a change starts a new game.</source>
        <translation>i pioli di una riga (da 4 a 8) e i colori in gioco (da 6 a 12); ogni modifica inizia una nuova partita.</translation>
    </message>
    <message>
        <source>&lt;b&gt;WITH Duplicates&lt;/b&gt;</source>
        <translation>&lt;b&gt;CON ripetizioni&lt;/b&gt;</translation>
    </message>
    <message>
        <source>whether the hidden row may repeat a colour; a change starts a new game.</source>
        <translation>se la combinazione nascosta può ripetere un colore; ogni modifica inizia una nuova partita.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Skins&lt;/b&gt;</source>
        <translation>&lt;b&gt;Skin&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the look: background, buttons, window size and music.</source>
        <translation>l&apos;aspetto: sfondo, pulsanti, dimensioni della finestra e musica.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sfondo...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a picture of your own behind the board.</source>
        <translation>un&apos;immagine a tua scelta dietro il tabellone.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Reset window size&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ripristina dimensioni della finestra&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the window back to the size of its background picture.</source>
        <translation>riporta la finestra alle dimensioni della sua immagine di sfondo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound OFF&lt;/b&gt; / &lt;b&gt;Sound ON&lt;/b&gt;</source>
        <translation>&lt;b&gt;Musica OFF&lt;/b&gt; / &lt;b&gt;Musica ON&lt;/b&gt;</translation>
    </message>
    <message>
        <source>stops or starts the music.</source>
        <translation>ferma o avvia la musica.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound Selection...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Scegli musica...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>music of your own (a wave or MIDI file).</source>
        <translation>una musica a tua scelta (un file wave o MIDI).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt;</source>
        <translation>&lt;b&gt;Guida&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the rules and the menu in Italian.</source>
        <translation>le regole e il menu, in breve.</translation>
    </message>
    <message>
        <source>&lt;b&gt;About...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Informazioni...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>who made Kelvorn.</source>
        <translation>chi ha creato Kelvorn.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mode&lt;/b&gt;</source>
        <translation>&lt;b&gt;Modalità&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the way to play, kept in section VIEW of Kelvorn.ini (key MODE): &lt;b&gt;Classic&lt;/b&gt; (the computer hides, you guess); &lt;b&gt;Game of the day&lt;/b&gt; (one combination per board size and day, UTC, the same for everyone; once played, its result stays on the board until the next day, and &lt;b&gt;Copy result&lt;/b&gt; puts the date, the size, the rows and the key pegs, never the colours, on the clipboard as emoji squares, or as plain text B, R and -); &lt;b&gt;You hide, the computer guesses&lt;/b&gt; (set your combination on the reveal row with the picked colour or the colour keys and press OK; the computer plays a row about every 700 ms, and you press that row&apos;s key holes (black, red, empty; or the keys B, R and Backspace) and OK, or let the program score it: &lt;b&gt;Let the program score this row&lt;/b&gt;, key P; scores that contradict each other are said with the rows named, and those rows&apos; key holes take key pegs again until they agree; the check items &lt;b&gt;Show my combination on the reveal row&lt;/b&gt;, &lt;b&gt;Keep my combination in mind&lt;/b&gt; and &lt;b&gt;Let the program score every row&lt;/b&gt; choose how the next combination is hidden); &lt;b&gt;Two players&lt;/b&gt; (one sets the combination while the other looks away, then the other guesses; the roles swap after each round, and each player&apos;s rows are added up, 13 for a combination not found). Statistics... shows the streak of days with a game of the day won.</source>
        <translation>il modo di giocare, conservato nella sezione VIEW di Kelvorn.ini (chiave MODE): &lt;b&gt;Classica&lt;/b&gt; (il computer nasconde, tu indovini); &lt;b&gt;Partita del giorno&lt;/b&gt; (una combinazione per configurazione e per giorno, UTC, uguale per tutti; una volta giocata, il suo risultato resta sul tabellone fino al giorno dopo, e &lt;b&gt;Copia risultato&lt;/b&gt; copia negli appunti la data, la configurazione, le righe e i pallini, mai i colori, come quadratini emoji, oppure, con &lt;b&gt;Copia risultato come testo semplice&lt;/b&gt;, come testo con B, R e -); &lt;b&gt;Tu nascondi, il computer indovina&lt;/b&gt; (metti la tua combinazione nella riga della soluzione con il colore scelto o con i tasti dei colori e premi OK; il computer gioca una riga circa ogni 700 ms, e tu premi i fori dei pallini di quella riga (nero, rosso, vuoto; oppure i tasti B, R e Backspace) e OK, oppure la fai valutare al programma: &lt;b&gt;Fai valutare al programma questa riga&lt;/b&gt;, tasto P; le valutazioni che si contraddicono vengono segnalate indicando le righe, e i fori dei pallini di quelle righe tornano a ricevere pallini finché non sono coerenti; le voci a spunta &lt;b&gt;Mostra la mia combinazione nella riga della soluzione&lt;/b&gt;, &lt;b&gt;Tengo a mente la mia combinazione&lt;/b&gt; e &lt;b&gt;Fai valutare al programma ogni riga&lt;/b&gt; scelgono come viene nascosta la prossima combinazione); &lt;b&gt;Due giocatori&lt;/b&gt; (uno inserisce la combinazione mentre l&apos;altro non guarda, poi l&apos;altro indovina; i ruoli si scambiano dopo ogni turno, e le righe di ciascun giocatore si sommano, 13 per una combinazione non trovata). Statistiche... mostra la serie di giorni con la partita del giorno vinta.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hints&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aiuti&lt;/b&gt;</translation>
    </message>
    <message>
        <source>help in a game of your own: Suggest a guess, Codes still possible, Reveal one peg, Let the computer finish (any key or click stops it), Give up, and Statistics... In a network game only the statistics.</source>
        <translation>aiuti in una partita tua: Suggerisci un tentativo, Combinazioni ancora possibili, Rivela un piolo, Lascia finire il computer (un tasto o un clic qualsiasi lo ferma), Arrenditi e Statistiche... In una partita in rete solo le statistiche.</translation>
    </message>
    <message>
        <source>&lt;b&gt;View&lt;/b&gt;</source>
        <translation>&lt;b&gt;Visualizza&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the options below, and this window.</source>
        <translation>le opzioni qui sotto e questa finestra.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quit&lt;/b&gt;</source>
        <translation>&lt;b&gt;Esci&lt;/b&gt;</translation>
    </message>
    <message>
        <source>closes Kelvorn. A game of your own is kept and goes on at the next start, with its rows and its time.</source>
        <translation>chiude Kelvorn. Una partita tua viene conservata e riprende al prossimo avvio, con le sue righe e il suo tempo.</translation>
    </message>
    <message>
        <source>The View menu</source>
        <translation>Il menu Visualizza</translation>
    </message>
    <message>
        <source>Each option is remembered in section VIEW of the settings file Kelvorn.ini; all but Sound effects and Animations are off at first.</source>
        <translation>Ogni opzione viene ricordata nella sezione VIEW del file delle impostazioni Kelvorn.ini; all&apos;inizio sono tutte disattivate, tranne Effetti sonori e Animazioni.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Peg symbols&lt;/b&gt;</source>
        <translation>&lt;b&gt;Simboli sui pioli&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a symbol on every peg colour, on the palette, the holes and the hidden row once shown, so colours are told apart without their hue; a light dot on black key pegs and a dark ring on red ones.</source>
        <translation>un simbolo per ogni colore dei pioli, nella tavolozza, nei fori e nella combinazione nascosta quando viene mostrata, così i colori si distinguono anche senza la tinta; un punto chiaro sui pallini neri e un anello scuro su quelli rossi.</translation>
    </message>
    <message>
        <source>&lt;b&gt;High contrast&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alto contrasto&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a light ring around dark pegs and around the key pegs, so they stand out from the board.</source>
        <translation>un anello chiaro attorno ai pioli scuri e ai pallini, perché risaltino sul tabellone.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ask before scoring an incomplete row&lt;/b&gt;</source>
        <translation>&lt;b&gt;Chiedi prima di valutare una riga incompleta&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a question first when the row to score has an empty hole.</source>
        <translation>una domanda di conferma quando la riga da valutare ha un foro vuoto.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ask before leaving a game in progress&lt;/b&gt;</source>
        <translation>&lt;b&gt;Chiedi prima di abbandonare una partita in corso&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a question first when a command would drop a game that has begun (New Game, Pegs, Colors, WITH Duplicates, Give up).</source>
        <translation>una domanda di conferma quando un comando abbandonerebbe una partita già iniziata (Nuova partita, Pioli, Colori, CON ripetizioni, Arrenditi).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound effects&lt;/b&gt;</source>
        <translation>&lt;b&gt;Effetti sonori&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the game&apos;s own sounds: a peg placed, a row scored, a win and a loss. On at first.</source>
        <translation>i suoni del gioco: un piolo messo, una riga valutata, una vittoria e una sconfitta. Attivi all&apos;inizio.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Animations&lt;/b&gt;</source>
        <translation>&lt;b&gt;Animazioni&lt;/b&gt;</translation>
    </message>
    <message>
        <source>key pegs that appear one by one and a combination revealed with a short fade; any command finishes them at once. On at first.</source>
        <translation>pallini che compaiono uno alla volta e combinazione svelata con una breve dissolvenza; qualsiasi comando le completa subito. Attive all&apos;inizio.</translation>
    </message>
    <message>
        <source>&lt;b&gt;English help&lt;/b&gt;</source>
        <translation>&lt;b&gt;Guida completa&lt;/b&gt;</translation>
    </message>
    <message>
        <source>this window.</source>
        <translation>questa finestra.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Language&lt;/b&gt;</source>
        <translation>&lt;b&gt;Lingua&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Sempre attivi</translation>
    </message>
    <message>
        <source>A frame around the current row&apos;s holes and key holes.</source>
        <translation>Una cornice attorno ai fori della riga corrente e ai fori dei suoi pallini.</translation>
    </message>
    <message>
        <source>The dash in the empty key holes of a scored row.</source>
        <translation>Il trattino nei fori vuoti dei pallini di una riga valutata.</translation>
    </message>
    <message>
        <source>Tooltips on the OK button, the menu button and the palette discs.</source>
        <translation>I suggerimenti a comparsa sul pulsante OK, sul pulsante del menu e sui dischi della tavolozza.</translation>
    </message>
    <message>
        <source>English Help - Kelvorn</source>
        <translation>Guida completa - Kelvorn</translation>
    </message>
    <message>
        <source>the language of the windows and of this help: &lt;b&gt;System&lt;/b&gt; follows the desktop&apos;s; English, Italiano, Deutsch, Français and Español choose one. It is kept in section VIEW (key LANGUAGE) and applied at once.</source>
        <translation>la lingua delle finestre e di questa guida: &lt;b&gt;Sistema&lt;/b&gt; segue quella del desktop; English, Italiano, Deutsch, Français ed Español ne scelgono una. È conservata nella sezione VIEW (chiave LANGUAGE) e applicata subito.</translation>
    </message>
</context>
<context>
    <name>kelvorn::TForm1</name>
    <message>
        <source>Score this row</source>
        <translation>Valuta questa riga</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Se vuoi gli Skins collegati al sito:<byte value="xd"/> %1</source>
        <extracomment>Italian is this notice&apos;s own language; %1 is the maker&apos;s web address.</extracomment>
        <translation>Se vuoi gli Skins collegati al sito:<byte value="xd"/> %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Won in 1 row</source>
        <translation>Vinta in 1 riga</translation>
    </message>
    <message>
        <source>Won in %1 rows</source>
        <translation>Vinta in %1 righe</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Persa</translation>
    </message>
    <message>
        <source>Tip: the right mouse button opens the menu</source>
        <translation>Consiglio: il tasto destro apre il menu</translation>
    </message>
    <message>
        <source>Row %1 of %2 · %3 pegs, %4 colours</source>
        <translation>Riga %1 di %2 · %3 pioli, %4 colori</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>Palette: %1, key %2</source>
        <translation>Tavolozza: %1, tasto %2</translation>
    </message>
    <message>
        <source>, picked</source>
        <translation>, scelto</translation>
    </message>
    <message>
        <source>Row %1, hole %2: %3</source>
        <translation>Riga %1, foro %2: %3</translation>
    </message>
    <message>
        <source>Row %1 score: not scored</source>
        <translation>Valutazione riga %1: non valutata</translation>
    </message>
    <message>
        <source>Row %1 score: %2 black, %3 red</source>
        <translation>Valutazione riga %1: neri %2, rossi %3</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>Row %1, key peg %2: %3; press to set it black, red or empty</source>
        <translation>Riga %1, pallino %2: %3; premi per renderlo nero, rosso o vuoto</translation>
    </message>
    <message>
        <source>Row %1, key peg %2: %3</source>
        <translation>Riga %1, pallino %2: %3</translation>
    </message>
    <message>
        <source>Your combination, peg %1: %2; press to set it to the picked colour</source>
        <translation>La tua combinazione, piolo %1: %2; premi per dargli il colore scelto</translation>
    </message>
    <message>
        <source>Combination, peg %1: %2</source>
        <translation>Combinazione, piolo %1: %2</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>nascosto</translation>
    </message>
    <message>
        <source>Picked colour: %1</source>
        <translation>Colore scelto: %1</translation>
    </message>
    <message>
        <source>Give up this game?
The combination is shown and the game counts as lost.</source>
        <translation>Vuoi arrenderti?
La combinazione verrà mostrata e la partita conterà come persa.</translation>
    </message>
    <message>
        <source>Set every peg of your combination on the reveal row first.</source>
        <translation>Prima metti tutti i pioli della tua combinazione nella riga della soluzione.</translation>
    </message>
    <message>
        <source>Without duplicates, each colour may stand only once in your combination.</source>
        <translation>Senza ripetizioni, ogni colore può comparire una sola volta nella tua combinazione.</translation>
    </message>
    <message>
        <source>No row can be scored with %1 black and %2 red key pegs.</source>
        <translation>Nessuna riga può essere valutata con %1 pallini neri e %2 rossi.</translation>
    </message>
    <message>
        <source>These scores still cannot all be right: change the key pegs of row %1.</source>
        <translation>Queste valutazioni non possono ancora essere tutte giuste: cambia i pallini della riga %1.</translation>
    </message>
    <message>
        <source>No combination can score row %1 so. Correct its key pegs, then OK.</source>
        <translation>Nessuna combinazione darebbe questa valutazione alla riga %1. Correggi i suoi pallini, poi OK.</translation>
    </message>
    <message>
        <source>Row %1 cannot be right: no combination scores it so together with row %2. Correct the key pegs of the row that is wrong, then OK.</source>
        <translation>La riga %1 non può essere giusta: nessuna combinazione le darebbe questa valutazione insieme alla riga %2. Correggi i pallini della riga sbagliata, poi OK.</translation>
    </message>
    <message>
        <source>The program cannot score a combination kept in mind.</source>
        <translation>Il programma non può valutare una combinazione tenuta a mente.</translation>
    </message>
    <message>
        <source>Set your combination on the reveal row, then OK</source>
        <translation>Metti la combinazione nella riga della soluzione, poi OK</translation>
    </message>
    <message>
        <source>Score row %1 on its key holes (B black, R red), then OK</source>
        <translation>Valuta la riga %1 sui suoi fori (B nero, R rosso), poi OK</translation>
    </message>
    <message>
        <source>Correct the key pegs of row %1, then OK</source>
        <translation>Correggi i pallini della riga %1, poi OK</translation>
    </message>
    <message>
        <source>Sound &amp;OFF</source>
        <translation>Musica &amp;OFF</translation>
    </message>
    <message>
        <source>Sound &amp;ON</source>
        <translation>Musica &amp;ON</translation>
    </message>
    <message>
        <source>Codes still possible: %1</source>
        <translation>Combinazioni ancora possibili: %1</translation>
    </message>
    <message>
        <source>Today&apos;s game of the day on this board is won, in %1 rows. The next one comes tomorrow (UTC).</source>
        <translation>Hai vinto la partita del giorno di oggi con questa configurazione, in %1 righe. La prossima sarà disponibile domani (UTC).</translation>
    </message>
    <message>
        <source>Today&apos;s game of the day on this board is played. The next one comes tomorrow (UTC).</source>
        <translation>Hai già giocato la partita del giorno di oggi con questa configurazione. La prossima sarà disponibile domani (UTC).</translation>
    </message>
    <message>
        <source>Play today&apos;s game of the day first.</source>
        <translation>Prima gioca la partita del giorno di oggi.</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Due giocatori</translation>
    </message>
    <message>
        <source>Look away, Player %1!
Player %2 hides a combination.</source>
        <translation>Giocatore %1, non guardare!
Il Giocatore %2 nasconde una combinazione.</translation>
    </message>
    <message>
        <source>Player %1: set the combination for Player %2 to find.</source>
        <translation>Giocatore %1: inserisci la combinazione che il Giocatore %2 dovrà trovare.</translation>
    </message>
    <message>
        <source>Player %1: your turn to guess.</source>
        <translation>Giocatore %1: tocca a te indovinare.</translation>
    </message>
    <message>
        <source>Rows so far: Player 1 %1, Player 2 %2.</source>
        <translation>Righe finora: Giocatore 1 %1, Giocatore 2 %2.</translation>
    </message>
    <message>
        <source>Player %1 leads.</source>
        <translation>In testa il Giocatore %1.</translation>
    </message>
    <message>
        <source>Now Player %1 hides and Player %2 guesses.</source>
        <translation>Ora il Giocatore %1 nasconde e il Giocatore %2 indovina.</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>Network &amp;Game</source>
        <translation>Partita in re&amp;te</translation>
    </message>
    <message>
        <source>&amp;Pegs</source>
        <translation>&amp;Pioli</translation>
    </message>
    <message>
        <source>&amp;4 Pegs</source>
        <translation>&amp;4 pioli</translation>
    </message>
    <message>
        <source>&amp;5 Pegs</source>
        <translation>&amp;5 pioli</translation>
    </message>
    <message>
        <source>&amp;6 Pegs</source>
        <translation>&amp;6 pioli</translation>
    </message>
    <message>
        <source>&amp;7 Pegs</source>
        <translation>&amp;7 pioli</translation>
    </message>
    <message>
        <source>&amp;8 Pegs</source>
        <translation>&amp;8 pioli</translation>
    </message>
    <message>
        <source>&amp;Colors</source>
        <translation>&amp;Colori</translation>
    </message>
    <message>
        <source>&amp;6 Colors</source>
        <translation>&amp;6 colori</translation>
    </message>
    <message>
        <source>&amp;8 Colors</source>
        <translation>&amp;8 colori</translation>
    </message>
    <message>
        <source>&amp;10 Colors</source>
        <translation>&amp;10 colori</translation>
    </message>
    <message>
        <source>1&amp;2 Colors</source>
        <translation>1&amp;2 colori</translation>
    </message>
    <message>
        <source>WITH &amp;Duplicates</source>
        <translation>CON &amp;ripetizioni</translation>
    </message>
    <message>
        <source>S&amp;kins</source>
        <translation>S&amp;kin</translation>
    </message>
    <message>
        <source>&amp;Background...</source>
        <translation>&amp;Sfondo...</translation>
    </message>
    <message>
        <source>&amp;Sound Selection...</source>
        <translation>Scegli &amp;musica...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>Mo&amp;dalità</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classica</translation>
    </message>
    <message>
        <source>Game of the &amp;day</source>
        <translation>Partita del &amp;giorno</translation>
    </message>
    <message>
        <source>&amp;You hide, the computer guesses</source>
        <translation>Tu &amp;nascondi, il computer indovina</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Due giocatori</translation>
    </message>
    <message>
        <source>Copy &amp;result</source>
        <translation>Copia &amp;risultato</translation>
    </message>
    <message>
        <source>Copy result as &amp;plain text</source>
        <translation>Copia risultato come testo &amp;semplice</translation>
    </message>
    <message>
        <source>Show &amp;my combination on the reveal row</source>
        <translation>&amp;Mostra la mia combinazione nella riga della soluzione</translation>
    </message>
    <message>
        <source>&amp;Keep my combination in mind</source>
        <translation>&amp;Tengo a mente la mia combinazione</translation>
    </message>
    <message>
        <source>Let the program score &amp;every row</source>
        <translation>Fai valutare al programma &amp;ogni riga</translation>
    </message>
    <message>
        <source>Let the program &amp;score this row	P</source>
        <translation>Fai valutare al programma &amp;questa riga	P</translation>
    </message>
    <message>
        <source>Hin&amp;ts</source>
        <translation>&amp;Aiuti</translation>
    </message>
    <message>
        <source>&amp;Suggest a guess</source>
        <translation>&amp;Suggerisci un tentativo</translation>
    </message>
    <message>
        <source>Codes still possible</source>
        <translation>Combinazioni ancora possibili</translation>
    </message>
    <message>
        <source>&amp;Reveal one peg</source>
        <translation>&amp;Rivela un piolo</translation>
    </message>
    <message>
        <source>Let the computer &amp;finish</source>
        <translation>Lascia &amp;finire il computer</translation>
    </message>
    <message>
        <source>&amp;Give up</source>
        <translation>&amp;Arrenditi</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatistiche...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Peg &amp;symbols</source>
        <translation>&amp;Simboli sui pioli</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Alto contrasto</translation>
    </message>
    <message>
        <source>&amp;Ask before scoring an incomplete row</source>
        <translation>Chiedi prima di valutare una riga &amp;incompleta</translation>
    </message>
    <message>
        <source>Ask before &amp;leaving a game in progress</source>
        <translation>Chiedi prima di abbandonare una partita in &amp;corso</translation>
    </message>
    <message>
        <source>A&amp;nimations</source>
        <translation>A&amp;nimazioni</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>&amp;Effetti sonori</translation>
    </message>
    <message>
        <source>Reset &amp;window size</source>
        <translation>&amp;Ripristina dimensioni della finestra</translation>
    </message>
    <message>
        <source>&amp;English help</source>
        <translation>&amp;Guida completa</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistema</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>kelvorn::TForm2</name>
    <message>
        <source>Kelvorn - About</source>
        <translation>Kelvorn - Informazioni</translation>
    </message>
    <message>
        <source>E-MAIL: </source>
        <translation>E-MAIL: </translation>
    </message>
    <message>
        <source>WEB SITE:</source>
        <translation>SITO WEB:</translation>
    </message>
</context>
<context>
    <name>kelvorn::TForm3</name>
    <message>
        <source>Help - Kelvorn</source>
        <translation>Guida - Kelvorn</translation>
    </message>
</context>
<context>
    <name>kelvorn::TMessForm</name>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
</context>
<context>
    <name>kelvorn::TNetForm</name>
    <message>
        <source>Network Game</source>
        <translation>Partita in rete</translation>
    </message>
    <message>
        <source>Start As</source>
        <translation>Avvia come</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Nickname:</translation>
    </message>
    <message>
        <source>Server to Connect to:</source>
        <translation>Server a cui connettersi:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Games on the local network:</source>
        <translation>Partite sulla rete locale:</translation>
    </message>
    <message>
        <source>A nick name cannot hold &quot;|&quot;.</source>
        <translation>Un nickname non può contenere &quot;|&quot;.</translation>
    </message>
    <message>
        <source>A nick name cannot hold control characters.</source>
        <translation>Un nickname non può contenere caratteri di controllo.</translation>
    </message>
    <message>
        <source>A nick name has at most %1 characters.</source>
        <translation>Un nickname può avere al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>%1 at %2, 1 guest</source>
        <translation>%1 su %2, 1 ospite</translation>
    </message>
    <message>
        <source>%1 at %2, %3 guests</source>
        <translation>%1 su %2, %3 ospiti</translation>
    </message>
    <message>
        <source>Local IP Address:           </source>
        <translation>Indirizzo IP locale:        </translation>
    </message>
</context>
<context>
    <name>kelvorn::TStatsForm</name>
    <message>
        <source>with</source>
        <extracomment>Whether the board&apos;s combinations may repeat a colour.</extracomment>
        <translation>con</translation>
    </message>
    <message>
        <source>without</source>
        <translation>senza</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>No games finished yet.</source>
        <translation>Ancora nessuna partita conclusa.</translation>
    </message>
    <message>
        <source>Games in which a hint was used are counted apart, under Assisted.
Network games, and games left for a new one, are not counted.</source>
        <translation>Le partite in cui hai usato un aiuto sono contate a parte, nella colonna Con aiuti.
Le partite in rete e quelle abbandonate per iniziarne una nuova non sono contate.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Azzera</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Game of the day: days won in a row: %1 (best %2)</source>
        <translation>Partita del giorno: giorni vinti di fila: %1 (record %2)</translation>
    </message>
    <message>
        <source>Reset the statistics of every board size?
This cannot be undone.</source>
        <translation>Azzerare le statistiche di tutte le configurazioni?
L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Pegs</source>
        <translation>Pioli</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Ripetizioni</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Giocate</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vinte</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>% vittorie</translation>
    </message>
    <message>
        <source>Average rows</source>
        <translation>Righe medie</translation>
    </message>
    <message>
        <source>Best rows</source>
        <translation>Meno righe</translation>
    </message>
    <message>
        <source>Assisted</source>
        <translation>Con aiuti</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Miglior tempo</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Best streak</source>
        <translation>Miglior serie</translation>
    </message>
</context>
</TS>
