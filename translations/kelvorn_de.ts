<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutTexts</name>
    <message>
        <source>Kelvorn, the code-breaking game of coloured pegs.</source>
        <translation>Kelvorn, das Codeknacker-Spiel mit bunten Stiften.</translation>
    </message>
    <message>
        <source>Idea, design and programming: %1.</source>
        <extracomment>%1 is the maker&apos;s name.</extracomment>
        <translation>Idee, Design und Programmierung: %1.</translation>
    </message>
    <message>
        <source>Find the hidden colours in twelve tries, alone or racing your friends over the local network.</source>
        <translation>Finde die versteckten Farben in zwölf Versuchen, allein oder im Wettlauf mit deinen Freunden im lokalen Netzwerk.</translation>
    </message>
    <message>
        <source>New skins and updated versions: %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>Neue Skins und aktuelle Versionen: %1</translation>
    </message>
    <message>
        <source>Thanks to everyone who played the first versions, tested the network game and sent ideas and skins.</source>
        <translation>Danke an alle, die die ersten Versionen gespielt, das Netzwerkspiel getestet und Ideen und Skins geschickt haben.</translation>
    </message>
    <message>
        <source>Pictures and music of the Base skin were made for Kelvorn.</source>
        <translation>Bilder und Musik des Skins „Base“ wurden eigens für Kelvorn erstellt.</translation>
    </message>
    <message>
        <source>The windows are drawn with Qt; the music plays through SDL_mixer.</source>
        <translation>Die Fenster werden mit Qt gezeichnet, die Musik läuft über SDL_mixer.</translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>Not enough memory for the picture.</source>
        <translation>Nicht genug Speicher für das Bild.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a readable bitmap: %2.</source>
        <translation>„%1“ ist keine lesbare Bitmap-Datei: %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>its picture data cannot be decoded</source>
        <translation>ihre Bilddaten lassen sich nicht dekodieren</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <source>aqua</source>
        <translation>türkis</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>hellgrün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>marineblau</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>petrol</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>dunkelrot</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>- &apos;New Game&apos; </source>
        <translation>- &apos;Neues Spiel&apos; </translation>
    </message>
    <message>
        <source>Inizia una nuova partita.</source>
        <translation>Startet ein neues Spiel.</translation>
    </message>
    <message>
        <source>- &apos;Colors&apos; e &apos;Pegs&apos;  
</source>
        <translation>- &apos;Farben&apos; und &apos;Stifte&apos;</translation>
    </message>
    <message>
        <source>Modifica rispettivamente il numero di colori e il numero di 
cerchi (Ogni modifica comporta l&apos;inizio di una nuova partita).</source>
        <translation>Ändert die Anzahl der Farben bzw. der Stifte in einer Reihe
(jede Änderung startet ein neues Spiel).</translation>
    </message>
    <message>
        <source>- &apos;WITH Duplicates&apos;      
 </source>
        <translation>- &apos;MIT doppelten Farben&apos;</translation>
    </message>
    <message>
        <source>Decide se il computer nel determinare la combinazione può 
o non può ripetere i colori.</source>
        <translation>Legt fest, ob der Computer in seiner Kombination Farben
wiederholen darf oder nicht.</translation>
    </message>
    <message>
        <source>- &apos;Skins&apos;                       
</source>
        <translation>- &apos;Skins&apos;</translation>
    </message>
    <message>
        <source>Modifica le impostazioni grafiche con lo skin desiderato 
(Default: Base)</source>
        <translation>Wechselt das Aussehen zum gewünschten Skin
(Standard: Base).</translation>
    </message>
    <message>
        <source>- &apos;Background...&apos;        
</source>
        <translation>- &apos;Hintergrund...&apos;</translation>
    </message>
    <message>
        <source>Modifica lo sfondo della finestra indipendentemente dallo 
skin selezionato.</source>
        <translation>Ändert den Hintergrund des Fensters unabhängig vom
gewählten Skin.</translation>
    </message>
    <message>
        <source>- &apos;Sound OFF/ON&apos;        </source>
        <translation>- &apos;Musik aus/ein&apos;</translation>
    </message>
    <message>
        <source>Disattiva/attiva la musica di sottofondo.</source>
        <translation>Schaltet die Hintergrundmusik aus bzw. ein.</translation>
    </message>
    <message>
        <source>- &apos;Sound Selection...&apos;     
</source>
        <translation>- &apos;Musikauswahl...&apos;</translation>
    </message>
    <message>
        <source>Modifica la musica di fondo indipendentemente dallo skin 
attivo.</source>
        <translation>Ändert die Hintergrundmusik unabhängig vom
aktiven Skin.</translation>
    </message>
    <message>
        <source>- &apos;Help&apos;     </source>
        <translation>- &apos;Hilfe&apos;</translation>
    </message>
    <message>
        <source>Visualizza questo Help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>- &apos;About&apos;                    </source>
        <translation>- &apos;Über...&apos;</translation>
    </message>
    <message>
        <source>Informazioni su Kelvorn, i suoi ideatori e come reperire skins 
e versioni aggiornate.</source>
        <translation>Informationen über Kelvorn, seine Macher und wo es Skins
und neue Versionen gibt.</translation>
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
        <translation>Ziel des Spiels Kelvorn ist es, die Farbfolge herauszufinden, die der Computer zufällig
erzeugt hat.

Dazu hast du 12 Versuche; nach jedem zeigt dir der Computer, wie nah du der Lösung
gekommen bist.

Der Computer bewertet deinen Versuch und gibt Folgendes zurück:
 - Einen schwarzen Wertungsstift für jede erratene Farbe an ihrer genauen Position.
 - Einen roten Wertungsstift für jede erratene Farbe, die an der falschen Position steht.
Achtung: Die Position der Wertungsstifte, die der Computer zurückgibt, verrät NICHT die
Position der jeweiligen Farbe.

Mit der Schaltfläche oben rechts oder einem Rechtsklick auf das Fenster erreichst du
die folgenden Menüpunkte:</translation>
    </message>
</context>
<context>
    <name>KelvornApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>The network library &quot;%1&quot; could not be loaded: %2</source>
        <translation>Die Netzwerkbibliothek &quot;%1&quot; konnte nicht geladen werden: %2</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Eingabetaste</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter (Ziffernblock)</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Strg+Z</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Strg+Q</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Shift+F10</source>
        <translation>Umschalt+F10</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menütaste</translation>
    </message>
</context>
<context>
    <name>LookController</name>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmap-Bilder (*.bmp)</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>The audio libraries cannot be loaded: %1</source>
        <translation>Die Audio-Bibliotheken lassen sich nicht laden: %1</translation>
    </message>
    <message>
        <source>The audio libraries cannot be loaded: no %1</source>
        <translation>Die Audio-Bibliotheken lassen sich nicht laden: %1 fehlt</translation>
    </message>
    <message>
        <source>No General MIDI soundfont is installed to play MIDI files</source>
        <translation>Zum Abspielen von MIDI-Dateien ist kein General-MIDI-Soundfont installiert</translation>
    </message>
    <message>
        <source>The MIDI synthesiser cannot be started</source>
        <translation>Der MIDI-Synthesizer lässt sich nicht starten</translation>
    </message>
    <message>
        <source>The soundfont %1 cannot be loaded</source>
        <translation>Der Soundfont %1 lässt sich nicht laden</translation>
    </message>
    <message>
        <source>The MIDI synthesiser cannot play this tune</source>
        <translation>Der MIDI-Synthesizer kann dieses Stück nicht abspielen</translation>
    </message>
    <message>
        <source>Cannot play &apos;%1&apos; as MIDI: %2</source>
        <translation>„%1“ lässt sich nicht als MIDI abspielen: %2</translation>
    </message>
    <message>
        <source>No MIDI output device is installed to play MIDI files</source>
        <translation>Zum Abspielen von MIDI-Dateien ist kein MIDI-Ausgabegerät installiert</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Kein MCI-Gerät geöffnet</translation>
    </message>
</context>
<context>
    <name>MusicController</name>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Wave-Dateien (*.wav)</translation>
    </message>
    <message>
        <source>Midi Files (*.mid)</source>
        <translation>MIDI-Dateien (*.mid)</translation>
    </message>
</context>
<context>
    <name>PlayController</name>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 pegs, %2 colours%3</source>
        <translation>%1 Stifte, %2 Farben%3</translation>
    </message>
    <message>
        <source>, no repeats</source>
        <translation>, ohne Wiederholung</translation>
    </message>
</context>
<context>
    <name>SaidText</name>
    <message>
        <source>You Win!!</source>
        <translation>Du hast gewonnen!!</translation>
    </message>
    <message>
        <source>You Lose!!</source>
        <translation>Du hast verloren!!</translation>
    </message>
    <message>
        <source>The computer found your combination.</source>
        <translation>Der Computer hat deine Kombination gefunden.</translation>
    </message>
    <message>
        <source>The computer did not find your combination in twelve rows.</source>
        <translation>Der Computer hat deine Kombination in zwölf Reihen nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 is the Winner!!</source>
        <extracomment>A network player&apos;s win; %1 is the nick.</extracomment>
        <translation>%1 hat gewonnen!!</translation>
    </message>
    <message>
        <source>%1 has Lost!!</source>
        <extracomment>A network player&apos;s loss; %1 is the nick.</extracomment>
        <translation>%1 hat verloren!!</translation>
    </message>
    <message>
        <source>SYSTEM: -- NEW Game Started!! --</source>
        <translation>SYSTEM: -- NEUES Spiel gestartet!! --</translation>
    </message>
    <message>
        <source>New Client connection: %1</source>
        <translation>Neue Client-Verbindung: %1</translation>
    </message>
    <message>
        <source>Select New Game to Start Network Game!!</source>
        <translation>Wähle Neues Spiel, um das Netzwerkspiel zu starten!!</translation>
    </message>
    <message>
        <source>Client Disconnected: %1</source>
        <translation>Client getrennt: %1</translation>
    </message>
    <message>
        <source>%1 was too slow and has been disconnected</source>
        <translation>%1 war zu langsam und wurde getrennt</translation>
    </message>
    <message>
        <source>%1 was refused: the game is full</source>
        <translation>%1 wurde abgewiesen: Das Spiel ist voll</translation>
    </message>
    <message>
        <source>Connected to: %1</source>
        <extracomment>%1 is the host&apos;s name or address.</extracomment>
        <translation>Verbunden mit: %1</translation>
    </message>
    <message>
        <source>Waiting for Start...</source>
        <translation>Warte auf den Start...</translation>
    </message>
    <message>
        <source>SYSTEM: Error connecting to %1</source>
        <translation>SYSTEM: Fehler beim Verbinden mit %1</translation>
    </message>
    <message>
        <source>SYSTEM: Ignored a malformed combination: %1</source>
        <extracomment>%1 is the start of the text received.</extracomment>
        <translation>SYSTEM: Fehlerhafte Kombination ignoriert: %1</translation>
    </message>
    <message>
        <source>WARNING: Server Disconnected!</source>
        <translation>WARNUNG: Verbindung zum Server getrennt!</translation>
    </message>
    <message>
        <source>SYSTEM: Sorry, this game is full.</source>
        <translation>SYSTEM: Dieses Spiel ist leider voll.</translation>
    </message>
    <message>
        <source>SYSTEM: Cannot start the server on port %1: %2</source>
        <translation>SYSTEM: Der Server lässt sich auf Port %1 nicht starten: %2</translation>
    </message>
    <message>
        <source>Cannot start the server on port %1: %2
Close the program that uses this port, then choose Network Game again.</source>
        <translation>Der Server lässt sich auf Port %1 nicht starten: %2
Beende das Programm, das diesen Port belegt, und wähle dann erneut Netzwerkspiel.</translation>
    </message>
    <message>
        <source>%1: Visit us at %2</source>
        <extracomment>%1 is the maker&apos;s name, %2 its web address.</extracomment>
        <translation>%1: Besuche uns auf %2</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>New game (Ctrl+N)</source>
        <translation>Neues Spiel (Strg+N)</translation>
    </message>
    <message>
        <source>Won in 1 row, %1</source>
        <translation>In 1 Reihe gewonnen, %1</translation>
    </message>
    <message>
        <source>Won in %1 rows, %2</source>
        <translation>In %1 Reihen gewonnen, %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Lost — the combination is shown</source>
        <translation>Verloren – Kombination aufgedeckt</translation>
    </message>
    <message>
        <source>Solved by the computer</source>
        <translation>Vom Computer gelöst</translation>
    </message>
    <message>
        <source>Your last game goes on</source>
        <translation>Letztes Spiel geht weiter</translation>
    </message>
    <message>
        <source>The kept game could not be read: a new game</source>
        <translation>Gespeichertes Spiel unlesbar: neues Spiel</translation>
    </message>
    <message>
        <source>The kept game comes from a later version: a new game</source>
        <translation>Gespeichertes Spiel aus neuerer Version: neues Spiel</translation>
    </message>
    <message>
        <source>The kept game does not fit the rules: a new game</source>
        <translation>Gespeichertes Spiel regelwidrig: neues Spiel</translation>
    </message>
    <message>
        <source>This game could not be kept for the next start</source>
        <translation>Speichern für den nächsten Start fehlgeschlagen</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Zeit %1</translation>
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
        <translation>Aktuelle Reihe</translation>
    </message>
    <message>
        <source>Current row&apos;s score</source>
        <translation>Wertung der aktuellen Reihe</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <extracomment>A palette disc: its colour, and the key that picks it.</extracomment>
        <translation>%1 (Taste %2)</translation>
    </message>
    <message>
        <source>This row has empty holes.
Score it as it is?</source>
        <translation>Diese Reihe hat leere Löcher.
Trotzdem so bewerten?</translation>
    </message>
    <message>
        <source>A game is in progress.
Leave it?</source>
        <translation>Ein Spiel läuft gerade.
Willst du es verlassen?</translation>
    </message>
</context>
<context>
    <name>kelvorn::ClientSocket</name>
    <message>
        <source>&quot;%1&quot; is not a dotted IPv4 address (four numbers from 0 to 255, such as 192.168.0.2).</source>
        <translation>„%1“ ist keine IPv4-Adresse in Punktschreibweise (vier Zahlen von 0 bis 255, etwa 192.168.0.2).</translation>
    </message>
</context>
<context>
    <name>kelvorn::TCombinationForm</name>
    <message>
        <source>I am &amp;ready to set it</source>
        <translation>Ich bin &amp;bereit, sie festzulegen</translation>
    </message>
    <message>
        <source>Peg %1</source>
        <translation>Stift %1</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>&amp;Zufällig</translation>
    </message>
    <message>
        <source>No colour may come twice on this board.</source>
        <translation>Auf diesem Brett darf keine Farbe zweimal vorkommen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>kelvorn::TEnglishHelpForm</name>
    <message>
        <source>moves the cursor one hole to the left</source>
        <translation>bewegt den Cursor ein Loch nach links</translation>
    </message>
    <message>
        <source>moves the cursor one hole to the right</source>
        <translation>bewegt den Cursor ein Loch nach rechts</translation>
    </message>
    <message>
        <source>moves the cursor to the first hole of the row</source>
        <translation>bewegt den Cursor zum ersten Loch der Reihe</translation>
    </message>
    <message>
        <source>moves the cursor to the last hole of the row</source>
        <translation>bewegt den Cursor zum letzten Loch der Reihe</translation>
    </message>
    <message>
        <source>puts the picked colour in the cursor hole and moves on</source>
        <translation>setzt die gewählte Farbe in das Cursorloch und rückt weiter</translation>
    </message>
    <message>
        <source>empties the cursor hole; on an empty hole, the hole before it</source>
        <translation>leert das Cursorloch; ist es schon leer, das Loch davor</translation>
    </message>
    <message>
        <source>empties the cursor hole</source>
        <translation>leert das Cursorloch</translation>
    </message>
    <message>
        <source>scores the row, as the OK button does</source>
        <translation>bewertet die Reihe wie die OK-Schaltfläche</translation>
    </message>
    <message>
        <source>starts a new game</source>
        <translation>startet ein neues Spiel</translation>
    </message>
    <message>
        <source>opens the Italian Help window</source>
        <translation>öffnet die Hilfe mit den Spielregeln</translation>
    </message>
    <message>
        <source>opens the menu below the menu button</source>
        <translation>öffnet das Menü unter der Menü-Schaltfläche</translation>
    </message>
    <message>
        <source>takes back the last peg placed or emptied in the row, again and again</source>
        <translation>nimmt den zuletzt gesetzten oder geleerten Stift der Reihe zurück, immer wieder</translation>
    </message>
    <message>
        <source>closes the game</source>
        <translation>beendet das Spiel</translation>
    </message>
    <message>
        <source>pick colours 1 to 12 (only those in play), put the colour in the cursor hole and move the cursor on</source>
        <translation>wählen die Farben 1 bis 12 (nur die im Spiel), setzen die Farbe in das Cursorloch und rücken den Cursor weiter</translation>
    </message>
    <message>
        <source>key &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Taste &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>always in play</source>
        <translation>immer im Spiel</translation>
    </message>
    <message>
        <source>with %1 colours or more</source>
        <translation>ab %1 Farben</translation>
    </message>
    <message>
        <source>The computer hides a row of coloured pegs. Find it in 12 rows: after each row you try, the key pegs tell you how close you came.</source>
        <translation>Der Computer versteckt eine Reihe bunter Stifte. Finde sie in 12 Reihen: Nach jeder Reihe, die du versuchst, zeigen dir die Wertungsstifte, wie nah du dran bist.</translation>
    </message>
    <message>
        <source>Placing pegs with the mouse</source>
        <translation>Stifte mit der Maus setzen</translation>
    </message>
    <message>
        <source>Press on a colour disc of the palette (bottom left) to pick its colour; the small box at the bottom right shows the colour picked. Hover over a disc to see its name and its key.</source>
        <translation>Klicke auf eine Farbscheibe der Palette (unten links), um ihre Farbe zu wählen; das kleine Feld unten rechts zeigt die gewählte Farbe. Halte die Maus über eine Scheibe, um ihren Namen und ihre Taste zu sehen.</translation>
    </message>
    <message>
        <source>Press on a hole to put the picked colour in it, or drag across several holes to fill them all.</source>
        <translation>Klicke auf ein Loch, um die gewählte Farbe hineinzusetzen, oder ziehe über mehrere Löcher, um sie alle zu füllen.</translation>
    </message>
    <message>
        <source>Pressing on a hole of a row already scored picks its colour, so earlier rows work as a second palette.</source>
        <translation>Ein Klick auf ein Loch einer schon bewerteten Reihe wählt seine Farbe; so dienen frühere Reihen als zweite Palette.</translation>
    </message>
    <message>
        <source>Rows above the current one can be filled in advance; they are scored as they stand when their turn comes.</source>
        <translation>Reihen über der aktuellen lassen sich im Voraus füllen; sie werden so bewertet, wie sie stehen, wenn sie an der Reihe sind.</translation>
    </message>
    <message>
        <source>To empty a hole of the current row, click it with the middle button, or double-click it.</source>
        <translation>Um ein Loch der aktuellen Reihe zu leeren, klicke es mit der mittleren Maustaste an oder doppelklicke darauf.</translation>
    </message>
    <message>
        <source>Placing pegs with the keys</source>
        <translation>Stifte mit der Tastatur setzen</translation>
    </message>
    <message>
        <source>The keys work on the current row, which carries a frame. Once a key has been used, a ring marks the cursor hole, where the next colour goes.</source>
        <translation>Die Tasten wirken auf die aktuelle Reihe, die von einem Rahmen umgeben ist. Sobald eine Taste benutzt wurde, markiert ein Ring das Cursorloch, in das die nächste Farbe kommt.</translation>
    </message>
    <message>
        <source>The keys do nothing while a box is open. When the game is over only the keys for a new game, the help and the menu work.</source>
        <translation>Solange ein Dialog offen ist, bewirken die Tasten nichts. Ist das Spiel vorbei, funktionieren nur noch die Tasten für ein neues Spiel, die Hilfe und das Menü.</translation>
    </message>
    <message>
        <source>The colours</source>
        <translation>Die Farben</translation>
    </message>
    <message>
        <source>Scoring a row</source>
        <translation>Eine Reihe bewerten</translation>
    </message>
    <message>
        <source>Click the OK button beside the current row (or press Return). The row may be incomplete: empty holes score nothing.</source>
        <translation>Klicke auf die OK-Schaltfläche neben der aktuellen Reihe (oder drücke die Eingabetaste). Die Reihe darf unvollständig sein: Leere Löcher werden nicht gewertet.</translation>
    </message>
    <message>
        <source>A &lt;b&gt;black&lt;/b&gt; key peg means a peg of the right colour in the right place.</source>
        <translation>Ein &lt;b&gt;schwarzer&lt;/b&gt; Wertungsstift bedeutet: ein Stift der richtigen Farbe an der richtigen Stelle.</translation>
    </message>
    <message>
        <source>A &lt;b&gt;red&lt;/b&gt; key peg means a peg of the right colour in the wrong place.</source>
        <translation>Ein &lt;b&gt;roter&lt;/b&gt; Wertungsstift bedeutet: ein Stift der richtigen Farbe an der falschen Stelle.</translation>
    </message>
    <message>
        <source>The key pegs tell how many, never which: their order says nothing about the positions.</source>
        <translation>Die Wertungsstifte sagen nur, wie viele, nie welche: Ihre Reihenfolge verrät nichts über die Positionen.</translation>
    </message>
    <message>
        <source>A row with no key peg at all is marked scored by a short dash in each of its key holes.</source>
        <translation>Eine Reihe ganz ohne Wertungsstift wird durch einen kurzen Strich in jedem ihrer Wertungslöcher als bewertet markiert.</translation>
    </message>
    <message>
        <source>All black key pegs win the game. If the twelfth row does not win, the game is lost. Either way the hidden row is shown at the top.</source>
        <translation>Lauter schwarze Wertungsstifte gewinnen das Spiel. Gewinnt die zwölfte Reihe nicht, ist das Spiel verloren. In beiden Fällen wird die versteckte Reihe oben aufgedeckt.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Das Menü</translation>
    </message>
    <message>
        <source>Click the menu button at the top right, or right-click anywhere on the board.</source>
        <translation>Klicke auf die Menü-Schaltfläche oben rechts oder mit der rechten Maustaste irgendwo auf das Spielbrett.</translation>
    </message>
    <message>
        <source>&lt;b&gt;New Game&lt;/b&gt;</source>
        <translation>&lt;b&gt;Neues Spiel&lt;/b&gt;</translation>
    </message>
    <message>
        <source>starts a new game.</source>
        <translation>startet ein neues Spiel.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Undo&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rückgängig&lt;/b&gt;</translation>
    </message>
    <message>
        <source>takes back the last peg placed or emptied in the current row, again and again back to the row&apos;s start; a scored row stays as it is.</source>
        <translation>nimmt den zuletzt gesetzten oder geleerten Stift der aktuellen Reihe zurück, immer wieder bis zum Anfang der Reihe; eine bewertete Reihe bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Network Game&lt;/b&gt;</source>
        <translation>&lt;b&gt;Netzwerkspiel&lt;/b&gt;</translation>
    </message>
    <message>
        <source>hosts a game on the local network, or joins one: every player plays the same hidden row, and the first to find it wins.</source>
        <translation>eröffnet ein Spiel im lokalen Netzwerk oder tritt einem bei: Alle raten dieselbe versteckte Reihe, und wer sie zuerst findet, gewinnt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pegs&lt;/b&gt;, &lt;b&gt;Colors&lt;/b&gt;</source>
        <translation>&lt;b&gt;Stifte&lt;/b&gt;, &lt;b&gt;Farben&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the pegs in a row (4 to 8) and the colours in play (6 to 12); a change starts a new game.</source>
        <translation>die Stifte einer Reihe (4 bis 8) und die Farben im Spiel (6 bis 12); eine Änderung startet ein neues Spiel.</translation>
    </message>
    <message>
        <source>&lt;b&gt;WITH Duplicates&lt;/b&gt;</source>
        <translation>&lt;b&gt;MIT doppelten Farben&lt;/b&gt;</translation>
    </message>
    <message>
        <source>whether the hidden row may repeat a colour; a change starts a new game.</source>
        <translation>ob die versteckte Reihe eine Farbe wiederholen darf; eine Änderung startet ein neues Spiel.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Skins&lt;/b&gt;</source>
        <translation>&lt;b&gt;Skins&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the look: background, buttons, window size and music.</source>
        <translation>das Aussehen: Hintergrund, Schaltflächen, Fenstergröße und Musik.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Hintergrund...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a picture of your own behind the board.</source>
        <translation>ein eigenes Bild hinter dem Spielbrett.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Reset window size&lt;/b&gt;</source>
        <translation>&lt;b&gt;Fenstergröße zurücksetzen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the window back to the size of its background picture.</source>
        <translation>bringt das Fenster zurück auf die Größe seines Hintergrundbilds.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound OFF&lt;/b&gt; / &lt;b&gt;Sound ON&lt;/b&gt;</source>
        <translation>&lt;b&gt;Musik aus&lt;/b&gt; / &lt;b&gt;Musik ein&lt;/b&gt;</translation>
    </message>
    <message>
        <source>stops or starts the music.</source>
        <translation>stoppt oder startet die Musik.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound Selection...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Musikauswahl...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>music of your own (a wave or MIDI file).</source>
        <translation>eigene Musik (eine Wave- oder MIDI-Datei).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt;</source>
        <translation>&lt;b&gt;Hilfe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the rules and the menu in Italian.</source>
        <translation>die Spielregeln und das Menü in Kürze.</translation>
    </message>
    <message>
        <source>&lt;b&gt;About...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Über...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>who made Kelvorn.</source>
        <translation>wer Kelvorn gemacht hat.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mode&lt;/b&gt;</source>
        <translation>&lt;b&gt;Modus&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the way to play, kept in section VIEW of Kelvorn.ini (key MODE): &lt;b&gt;Classic&lt;/b&gt; (the computer hides, you guess); &lt;b&gt;Game of the day&lt;/b&gt; (one combination per board size and day, UTC, the same for everyone; once played, its result stays on the board until the next day, and &lt;b&gt;Copy result&lt;/b&gt; puts the date, the size, the rows and the key pegs, never the colours, on the clipboard as emoji squares, or as plain text B, R and -); &lt;b&gt;You hide, the computer guesses&lt;/b&gt; (set your combination on the reveal row with the picked colour or the colour keys and press OK; the computer plays a row about every 700 ms, and you press that row&apos;s key holes (black, red, empty; or the keys B, R and Backspace) and OK, or let the program score it: &lt;b&gt;Let the program score this row&lt;/b&gt;, key P; scores that contradict each other are said with the rows named, and those rows&apos; key holes take key pegs again until they agree; the check items &lt;b&gt;Show my combination on the reveal row&lt;/b&gt;, &lt;b&gt;Keep my combination in mind&lt;/b&gt; and &lt;b&gt;Let the program score every row&lt;/b&gt; choose how the next combination is hidden); &lt;b&gt;Two players&lt;/b&gt; (one sets the combination while the other looks away, then the other guesses; the roles swap after each round, and each player&apos;s rows are added up, 13 for a combination not found). Statistics... shows the streak of days with a game of the day won.</source>
        <translation>die Spielweise, gespeichert im Abschnitt VIEW von Kelvorn.ini (Schlüssel MODE): &lt;b&gt;Klassisch&lt;/b&gt; (der Computer versteckt, du rätst); &lt;b&gt;Spiel des Tages&lt;/b&gt; (eine Kombination pro Brettgröße und Tag, UTC, für alle gleich; ist es gespielt, bleibt sein Ergebnis bis zum nächsten Tag auf dem Brett, und &lt;b&gt;Ergebnis kopieren&lt;/b&gt; legt Datum, Größe, Reihen und Wertungsstifte, nie die Farben, als Emoji-Quadrate in die Zwischenablage, &lt;b&gt;Ergebnis als reinen Text kopieren&lt;/b&gt; als Text aus B, R und -); &lt;b&gt;Du versteckst, der Computer rät&lt;/b&gt; (setze deine Kombination mit der gewählten Farbe oder den Farbtasten in die Lösungsreihe und drücke OK; der Computer spielt etwa alle 700 ms eine Reihe, und du klickst die Wertungslöcher dieser Reihe an (schwarz, rot, leer; oder die Tasten B, R und Rücktaste) und dann OK, oder du lässt das Programm sie bewerten: &lt;b&gt;Diese Reihe vom Programm bewerten lassen&lt;/b&gt;, Taste P; Wertungen, die einander widersprechen, werden mit den betroffenen Reihen gemeldet, und die Wertungslöcher dieser Reihen nehmen wieder Wertungsstifte an, bis alles zusammenpasst; die Schalter &lt;b&gt;Meine Kombination in der Lösungsreihe zeigen&lt;/b&gt;, &lt;b&gt;Meine Kombination im Kopf behalten&lt;/b&gt; und &lt;b&gt;Jede Reihe vom Programm bewerten lassen&lt;/b&gt; bestimmen, wie die nächste Kombination versteckt wird); &lt;b&gt;Zwei Spieler&lt;/b&gt; (einer legt die Kombination fest, während der andere wegschaut, dann rät der andere; nach jeder Runde werden die Rollen getauscht, und die Reihen jedes Spielers werden zusammengezählt, 13 für eine nicht gefundene Kombination). Statistik... zeigt die Serie der Tage, an denen das Spiel des Tages gewonnen wurde.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hints&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tipps&lt;/b&gt;</translation>
    </message>
    <message>
        <source>help in a game of your own: Suggest a guess, Codes still possible, Reveal one peg, Let the computer finish (any key or click stops it), Give up, and Statistics... In a network game only the statistics.</source>
        <translation>Hilfen in einem eigenen Spiel: Versuch vorschlagen, Noch mögliche Codes, Einen Stift aufdecken, Den Computer zu Ende spielen lassen (jede Taste und jeder Klick hält ihn an), Aufgeben und Statistik... Im Netzwerkspiel nur die Statistik.</translation>
    </message>
    <message>
        <source>&lt;b&gt;View&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ansicht&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the options below, and this window.</source>
        <translation>die Optionen unten und dieses Fenster.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quit&lt;/b&gt;</source>
        <translation>&lt;b&gt;Beenden&lt;/b&gt;</translation>
    </message>
    <message>
        <source>closes Kelvorn. A game of your own is kept and goes on at the next start, with its rows and its time.</source>
        <translation>schließt Kelvorn. Ein eigenes Spiel wird aufbewahrt und geht beim nächsten Start weiter, mit seinen Reihen und seiner Zeit.</translation>
    </message>
    <message>
        <source>The View menu</source>
        <translation>Das Menü Ansicht</translation>
    </message>
    <message>
        <source>Each option is remembered in section VIEW of the settings file Kelvorn.ini; all but Sound effects and Animations are off at first.</source>
        <translation>Jede Option wird im Abschnitt VIEW der Einstellungsdatei Kelvorn.ini gespeichert; alle außer Soundeffekte und Animationen sind anfangs aus.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Peg symbols&lt;/b&gt;</source>
        <translation>&lt;b&gt;Stiftsymbole&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a symbol on every peg colour, on the palette, the holes and the hidden row once shown, so colours are told apart without their hue; a light dot on black key pegs and a dark ring on red ones.</source>
        <translation>ein Symbol auf jeder Stiftfarbe, auf der Palette, in den Löchern und in der versteckten Reihe, sobald sie aufgedeckt ist, sodass sich die Farben auch ohne ihren Farbton unterscheiden lassen; ein heller Punkt auf schwarzen Wertungsstiften und ein dunkler Ring auf roten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;High contrast&lt;/b&gt;</source>
        <translation>&lt;b&gt;Hoher Kontrast&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a light ring around dark pegs and around the key pegs, so they stand out from the board.</source>
        <translation>ein heller Ring um dunkle Stifte und um die Wertungsstifte, damit sie sich vom Spielbrett abheben.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ask before scoring an incomplete row&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vor dem Bewerten einer unvollständigen Reihe fragen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a question first when the row to score has an empty hole.</source>
        <translation>erst eine Rückfrage, wenn die zu bewertende Reihe ein leeres Loch hat.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ask before leaving a game in progress&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vor dem Verlassen eines laufenden Spiels fragen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a question first when a command would drop a game that has begun (New Game, Pegs, Colors, WITH Duplicates, Give up).</source>
        <translation>erst eine Rückfrage, wenn ein Befehl ein begonnenes Spiel abbrechen würde (Neues Spiel, Stifte, Farben, MIT doppelten Farben, Aufgeben).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound effects&lt;/b&gt;</source>
        <translation>&lt;b&gt;Soundeffekte&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the game&apos;s own sounds: a peg placed, a row scored, a win and a loss. On at first.</source>
        <translation>die eigenen Klänge des Spiels: ein gesetzter Stift, eine bewertete Reihe, ein Sieg und eine Niederlage. Anfangs an.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Animations&lt;/b&gt;</source>
        <translation>&lt;b&gt;Animationen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>key pegs that appear one by one and a combination revealed with a short fade; any command finishes them at once. On at first.</source>
        <translation>Wertungsstifte, die einer nach dem anderen erscheinen, und eine Kombination, die mit kurzem Überblenden aufgedeckt wird; jeder Befehl bringt sie sofort zu Ende. Anfangs an.</translation>
    </message>
    <message>
        <source>&lt;b&gt;English help&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ausführliche Hilfe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>this window.</source>
        <translation>dieses Fenster.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Language&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sprache&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Immer an</translation>
    </message>
    <message>
        <source>A frame around the current row&apos;s holes and key holes.</source>
        <translation>Ein Rahmen um die Löcher und Wertungslöcher der aktuellen Reihe.</translation>
    </message>
    <message>
        <source>The dash in the empty key holes of a scored row.</source>
        <translation>Der Strich in den leeren Wertungslöchern einer bewerteten Reihe.</translation>
    </message>
    <message>
        <source>Tooltips on the OK button, the menu button and the palette discs.</source>
        <translation>Tooltips an der OK-Schaltfläche, der Menü-Schaltfläche und den Farbscheiben der Palette.</translation>
    </message>
    <message>
        <source>English Help - Kelvorn</source>
        <translation>Ausführliche Hilfe - Kelvorn</translation>
    </message>
    <message>
        <source>the language of the windows and of this help: &lt;b&gt;System&lt;/b&gt; follows the desktop&apos;s; English, Italiano, Deutsch, Français and Español choose one. It is kept in section VIEW (key LANGUAGE) and applied at once.</source>
        <translation>die Sprache der Fenster und dieser Hilfe: &lt;b&gt;System&lt;/b&gt; folgt der des Desktops; English, Italiano, Deutsch, Français und Español wählen eine fest. Sie wird im Abschnitt VIEW (Schlüssel LANGUAGE) gespeichert und sofort angewendet.</translation>
    </message>
</context>
<context>
    <name>kelvorn::TForm1</name>
    <message>
        <source>Score this row</source>
        <translation>Diese Reihe bewerten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Se vuoi gli Skins collegati al sito:<byte value="xd"/> %1</source>
        <extracomment>Italian is this notice&apos;s own language; %1 is the maker&apos;s web address.</extracomment>
        <translation>Wenn du Skins möchtest, besuche die Website:<byte value="xd"/> %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Won in 1 row</source>
        <translation>In 1 Reihe gewonnen</translation>
    </message>
    <message>
        <source>Won in %1 rows</source>
        <translation>In %1 Reihen gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Tip: the right mouse button opens the menu</source>
        <translation>Tipp: Die rechte Maustaste öffnet das Menü</translation>
    </message>
    <message>
        <source>Row %1 of %2 · %3 pegs, %4 colours</source>
        <translation>Reihe %1 von %2 · %3 Stifte, %4 Farben</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Palette: %1, key %2</source>
        <translation>Palette: %1, Taste %2</translation>
    </message>
    <message>
        <source>, picked</source>
        <translation>, gewählt</translation>
    </message>
    <message>
        <source>Row %1, hole %2: %3</source>
        <translation>Reihe %1, Loch %2: %3</translation>
    </message>
    <message>
        <source>Row %1 score: not scored</source>
        <translation>Wertung von Reihe %1: nicht bewertet</translation>
    </message>
    <message>
        <source>Row %1 score: %2 black, %3 red</source>
        <translation>Wertung von Reihe %1: %2 schwarz, %3 rot</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>Row %1, key peg %2: %3; press to set it black, red or empty</source>
        <translation>Reihe %1, Wertungsstift %2: %3; klicken für schwarz, rot oder leer</translation>
    </message>
    <message>
        <source>Row %1, key peg %2: %3</source>
        <translation>Reihe %1, Wertungsstift %2: %3</translation>
    </message>
    <message>
        <source>Your combination, peg %1: %2; press to set it to the picked colour</source>
        <translation>Deine Kombination, Stift %1: %2; klicken für die gewählte Farbe</translation>
    </message>
    <message>
        <source>Combination, peg %1: %2</source>
        <translation>Kombination, Stift %1: %2</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>Picked colour: %1</source>
        <translation>Gewählte Farbe: %1</translation>
    </message>
    <message>
        <source>Give up this game?
The combination is shown and the game counts as lost.</source>
        <translation>Dieses Spiel aufgeben?
Die Kombination wird aufgedeckt und das Spiel zählt als verloren.</translation>
    </message>
    <message>
        <source>Set every peg of your combination on the reveal row first.</source>
        <translation>Setze zuerst jeden Stift deiner Kombination in die Lösungsreihe.</translation>
    </message>
    <message>
        <source>Without duplicates, each colour may stand only once in your combination.</source>
        <translation>Ohne doppelte Farben darf jede Farbe nur einmal in deiner Kombination vorkommen.</translation>
    </message>
    <message>
        <source>No row can be scored with %1 black and %2 red key pegs.</source>
        <translation>Keine Reihe kann mit %1 schwarzen und %2 roten Wertungsstiften bewertet werden.</translation>
    </message>
    <message>
        <source>These scores still cannot all be right: change the key pegs of row %1.</source>
        <translation>Diese Wertungen können noch nicht alle stimmen: Ändere die Wertungsstifte von Reihe %1.</translation>
    </message>
    <message>
        <source>No combination can score row %1 so. Correct its key pegs, then OK.</source>
        <translation>Keine Kombination ergibt diese Wertung für Reihe %1. Korrigiere ihre Wertungsstifte, dann OK.</translation>
    </message>
    <message>
        <source>Row %1 cannot be right: no combination scores it so together with row %2. Correct the key pegs of the row that is wrong, then OK.</source>
        <translation>Reihe %1 kann nicht stimmen: Keine Kombination ergibt ihre Wertung zusammen mit der von Reihe %2. Korrigiere die Wertungsstifte der falschen Reihe, dann OK.</translation>
    </message>
    <message>
        <source>The program cannot score a combination kept in mind.</source>
        <translation>Eine Kombination, die du nur im Kopf hast, kann das Programm nicht bewerten.</translation>
    </message>
    <message>
        <source>Set your combination on the reveal row, then OK</source>
        <translation>Kombination in die Lösungsreihe setzen, dann OK</translation>
    </message>
    <message>
        <source>Score row %1 on its key holes (B black, R red), then OK</source>
        <translation>Reihe %1 bewerten (B schwarz, R rot), dann OK</translation>
    </message>
    <message>
        <source>Correct the key pegs of row %1, then OK</source>
        <translation>Wertung von Reihe %1 korrigieren, dann OK</translation>
    </message>
    <message>
        <source>Sound &amp;OFF</source>
        <translation>Musi&amp;k aus</translation>
    </message>
    <message>
        <source>Sound &amp;ON</source>
        <translation>Musi&amp;k ein</translation>
    </message>
    <message>
        <source>Codes still possible: %1</source>
        <translation>Noch mögliche Codes: %1</translation>
    </message>
    <message>
        <source>Today&apos;s game of the day on this board is won, in %1 rows. The next one comes tomorrow (UTC).</source>
        <translation>Das heutige Spiel des Tages auf diesem Brett ist gewonnen, in %1 Reihen. Das nächste gibt es morgen (UTC).</translation>
    </message>
    <message>
        <source>Today&apos;s game of the day on this board is played. The next one comes tomorrow (UTC).</source>
        <translation>Das heutige Spiel des Tages auf diesem Brett ist gespielt. Das nächste gibt es morgen (UTC).</translation>
    </message>
    <message>
        <source>Play today&apos;s game of the day first.</source>
        <translation>Spiele zuerst das heutige Spiel des Tages.</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Zwei Spieler</translation>
    </message>
    <message>
        <source>Look away, Player %1!
Player %2 hides a combination.</source>
        <translation>Schau weg, Spieler %1!
Spieler %2 versteckt eine Kombination.</translation>
    </message>
    <message>
        <source>Player %1: set the combination for Player %2 to find.</source>
        <translation>Spieler %1: Lege die Kombination fest, die Spieler %2 finden soll.</translation>
    </message>
    <message>
        <source>Player %1: your turn to guess.</source>
        <translation>Spieler %1: Du bist mit Raten dran.</translation>
    </message>
    <message>
        <source>Rows so far: Player 1 %1, Player 2 %2.</source>
        <translation>Reihen bisher: Spieler 1 %1, Spieler 2 %2.</translation>
    </message>
    <message>
        <source>Player %1 leads.</source>
        <translation>Spieler %1 führt.</translation>
    </message>
    <message>
        <source>Now Player %1 hides and Player %2 guesses.</source>
        <translation>Jetzt versteckt Spieler %1 und Spieler %2 rät.</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Network &amp;Game</source>
        <translation>Netz&amp;werkspiel</translation>
    </message>
    <message>
        <source>&amp;Pegs</source>
        <translation>&amp;Stifte</translation>
    </message>
    <message>
        <source>&amp;4 Pegs</source>
        <translation>&amp;4 Stifte</translation>
    </message>
    <message>
        <source>&amp;5 Pegs</source>
        <translation>&amp;5 Stifte</translation>
    </message>
    <message>
        <source>&amp;6 Pegs</source>
        <translation>&amp;6 Stifte</translation>
    </message>
    <message>
        <source>&amp;7 Pegs</source>
        <translation>&amp;7 Stifte</translation>
    </message>
    <message>
        <source>&amp;8 Pegs</source>
        <translation>&amp;8 Stifte</translation>
    </message>
    <message>
        <source>&amp;Colors</source>
        <translation>&amp;Farben</translation>
    </message>
    <message>
        <source>&amp;6 Colors</source>
        <translation>&amp;6 Farben</translation>
    </message>
    <message>
        <source>&amp;8 Colors</source>
        <translation>&amp;8 Farben</translation>
    </message>
    <message>
        <source>&amp;10 Colors</source>
        <translation>&amp;10 Farben</translation>
    </message>
    <message>
        <source>1&amp;2 Colors</source>
        <translation>1&amp;2 Farben</translation>
    </message>
    <message>
        <source>WITH &amp;Duplicates</source>
        <translation>MIT &amp;doppelten Farben</translation>
    </message>
    <message>
        <source>S&amp;kins</source>
        <translation>Sk&amp;ins</translation>
    </message>
    <message>
        <source>&amp;Background...</source>
        <translation>Hinter&amp;grund...</translation>
    </message>
    <message>
        <source>&amp;Sound Selection...</source>
        <translation>M&amp;usikauswahl...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modus</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>K&amp;lassisch</translation>
    </message>
    <message>
        <source>Game of the &amp;day</source>
        <translation>Spiel des &amp;Tages</translation>
    </message>
    <message>
        <source>&amp;You hide, the computer guesses</source>
        <translation>&amp;Du versteckst, der Computer rät</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Zwei Spieler</translation>
    </message>
    <message>
        <source>Copy &amp;result</source>
        <translation>&amp;Ergebnis kopieren</translation>
    </message>
    <message>
        <source>Copy result as &amp;plain text</source>
        <translation>Ergebnis als &amp;reinen Text kopieren</translation>
    </message>
    <message>
        <source>Show &amp;my combination on the reveal row</source>
        <translation>&amp;Meine Kombination in der Lösungsreihe zeigen</translation>
    </message>
    <message>
        <source>&amp;Keep my combination in mind</source>
        <translation>Meine Kombination im &amp;Kopf behalten</translation>
    </message>
    <message>
        <source>Let the program score &amp;every row</source>
        <translation>&amp;Jede Reihe vom Programm bewerten lassen</translation>
    </message>
    <message>
        <source>Let the program &amp;score this row	P</source>
        <translation>Diese Reihe vom Programm &amp;bewerten lassen	P</translation>
    </message>
    <message>
        <source>Hin&amp;ts</source>
        <translation>&amp;Tipps</translation>
    </message>
    <message>
        <source>&amp;Suggest a guess</source>
        <translation>&amp;Versuch vorschlagen</translation>
    </message>
    <message>
        <source>Codes still possible</source>
        <translation>Noch mögliche Codes</translation>
    </message>
    <message>
        <source>&amp;Reveal one peg</source>
        <translation>Einen &amp;Stift aufdecken</translation>
    </message>
    <message>
        <source>Let the computer &amp;finish</source>
        <translation>Den Computer &amp;zu Ende spielen lassen</translation>
    </message>
    <message>
        <source>&amp;Give up</source>
        <translation>&amp;Aufgeben</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatistik...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Peg &amp;symbols</source>
        <translation>Stift&amp;symbole</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Hoher Kontrast</translation>
    </message>
    <message>
        <source>&amp;Ask before scoring an incomplete row</source>
        <translation>Vor dem Bewerten einer unvollständigen Reihe &amp;fragen</translation>
    </message>
    <message>
        <source>Ask before &amp;leaving a game in progress</source>
        <translation>Vor dem &amp;Verlassen eines laufenden Spiels fragen</translation>
    </message>
    <message>
        <source>A&amp;nimations</source>
        <translation>A&amp;nimationen</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>Sound&amp;effekte</translation>
    </message>
    <message>
        <source>Reset &amp;window size</source>
        <translation>Fenstergröße &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;English help</source>
        <translation>&amp;Ausführliche Hilfe</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>Sp&amp;rache</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>kelvorn::TForm2</name>
    <message>
        <source>Kelvorn - About</source>
        <translation>Über Kelvorn</translation>
    </message>
    <message>
        <source>E-MAIL: </source>
        <translation>E-MAIL: </translation>
    </message>
    <message>
        <source>WEB SITE:</source>
        <translation>WEBSITE:</translation>
    </message>
</context>
<context>
    <name>kelvorn::TForm3</name>
    <message>
        <source>Help - Kelvorn</source>
        <translation>Hilfe - Kelvorn</translation>
    </message>
</context>
<context>
    <name>kelvorn::TMessForm</name>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
</context>
<context>
    <name>kelvorn::TNetForm</name>
    <message>
        <source>Network Game</source>
        <translation>Netzwerkspiel</translation>
    </message>
    <message>
        <source>Start As</source>
        <translation>Starten als</translation>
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
        <translation>Verbinden mit Server:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Games on the local network:</source>
        <translation>Spiele im lokalen Netzwerk:</translation>
    </message>
    <message>
        <source>A nick name cannot hold &quot;|&quot;.</source>
        <translation>Ein Nickname darf kein „|“ enthalten.</translation>
    </message>
    <message>
        <source>A nick name cannot hold control characters.</source>
        <translation>Ein Nickname darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>A nick name has at most %1 characters.</source>
        <translation>Ein Nickname hat höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>%1 at %2, 1 guest</source>
        <translation>%1 auf %2, 1 Gast</translation>
    </message>
    <message>
        <source>%1 at %2, %3 guests</source>
        <translation>%1 auf %2, %3 Gäste</translation>
    </message>
    <message>
        <source>Local IP Address:           </source>
        <translation>Lokale IP-Adresse:          </translation>
    </message>
</context>
<context>
    <name>kelvorn::TStatsForm</name>
    <message>
        <source>with</source>
        <extracomment>Whether the board&apos;s combinations may repeat a colour.</extracomment>
        <translation>mit</translation>
    </message>
    <message>
        <source>without</source>
        <translation>ohne</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>No games finished yet.</source>
        <translation>Noch keine Spiele beendet.</translation>
    </message>
    <message>
        <source>Games in which a hint was used are counted apart, under Assisted.
Network games, and games left for a new one, are not counted.</source>
        <translation>Spiele, in denen ein Tipp genutzt wurde, zählen getrennt unter „Mit Hilfe“.
Netzwerkspiele und für ein neues Spiel verlassene Spiele zählen nicht.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Game of the day: days won in a row: %1 (best %2)</source>
        <translation>Spiel des Tages: Tage in Folge gewonnen: %1 (Bestwert %2)</translation>
    </message>
    <message>
        <source>Reset the statistics of every board size?
This cannot be undone.</source>
        <translation>Die Statistik aller Brettgrößen zurücksetzen?
Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Pegs</source>
        <translation>Stifte</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Doppelte</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Siegquote</translation>
    </message>
    <message>
        <source>Average rows</source>
        <translation>Ø Reihen</translation>
    </message>
    <message>
        <source>Best rows</source>
        <translation>Beste Reihen</translation>
    </message>
    <message>
        <source>Assisted</source>
        <translation>Mit Hilfe</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Best streak</source>
        <translation>Beste Serie</translation>
    </message>
</context>
</TS>
