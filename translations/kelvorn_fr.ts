<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutTexts</name>
    <message>
        <source>Kelvorn, the code-breaking game of coloured pegs.</source>
        <translation>Kelvorn, le jeu de déchiffrage aux pions de couleur.</translation>
    </message>
    <message>
        <source>Idea, design and programming: %1.</source>
        <extracomment>%1 is the maker&apos;s name.</extracomment>
        <translation>Idée, conception et programmation&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Find the hidden colours in twelve tries, alone or racing your friends over the local network.</source>
        <translation>Trouvez les couleurs cachées en douze essais, seul ou contre vos amis sur le réseau local.</translation>
    </message>
    <message>
        <source>New skins and updated versions: %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>Nouveaux skins et mises à jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Thanks to everyone who played the first versions, tested the network game and sent ideas and skins.</source>
        <translation>Merci à tous ceux qui ont joué aux premières versions, testé la partie en réseau et envoyé des idées et des skins.</translation>
    </message>
    <message>
        <source>Pictures and music of the Base skin were made for Kelvorn.</source>
        <translation>Les images et la musique du skin Base ont été créées pour Kelvorn.</translation>
    </message>
    <message>
        <source>The windows are drawn with Qt; the music plays through SDL_mixer.</source>
        <translation>Les fenêtres sont dessinées avec Qt&#xa0;; la musique est jouée par SDL_mixer.</translation>
    </message>
</context>
<context>
    <name>BitmapFile</name>
    <message>
        <source>Not enough memory for the picture.</source>
        <translation>Mémoire insuffisante pour l&apos;image.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a readable bitmap: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une image bitmap lisible&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>its picture data cannot be decoded</source>
        <translation>ses données d&apos;image ne peuvent pas être décodées</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <source>aqua</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>vert citron</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>bleu marine</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>bleu canard</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>bordeaux</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>- &apos;New Game&apos; </source>
        <translation>- &apos;Nouvelle partie&apos;</translation>
    </message>
    <message>
        <source>Inizia una nuova partita.</source>
        <translation>Commence une nouvelle partie.</translation>
    </message>
    <message>
        <source>- &apos;Colors&apos; e &apos;Pegs&apos;  
</source>
        <translation>- &apos;Couleurs&apos; et &apos;Pions&apos;</translation>
    </message>
    <message>
        <source>Modifica rispettivamente il numero di colori e il numero di 
cerchi (Ogni modifica comporta l&apos;inizio di una nuova partita).</source>
        <translation>Change respectivement le nombre de couleurs et le nombre de 
pions (tout changement fait commencer une nouvelle partie).</translation>
    </message>
    <message>
        <source>- &apos;WITH Duplicates&apos;      
 </source>
        <translation>- &apos;AVEC doublons&apos;</translation>
    </message>
    <message>
        <source>Decide se il computer nel determinare la combinazione può 
o non può ripetere i colori.</source>
        <translation>Décide si l&apos;ordinateur, en choisissant la combinaison, peut 
ou non répéter les couleurs.</translation>
    </message>
    <message>
        <source>- &apos;Skins&apos;                       
</source>
        <translation>- &apos;Skins&apos;</translation>
    </message>
    <message>
        <source>Modifica le impostazioni grafiche con lo skin desiderato 
(Default: Base)</source>
        <translation>Change l&apos;apparence graphique selon le skin voulu 
(par défaut&#xa0;: Base).</translation>
    </message>
    <message>
        <source>- &apos;Background...&apos;        
</source>
        <translation>- &apos;Image de fond...&apos;</translation>
    </message>
    <message>
        <source>Modifica lo sfondo della finestra indipendentemente dallo 
skin selezionato.</source>
        <translation>Change le fond de la fenêtre, quel que soit le skin 
choisi.</translation>
    </message>
    <message>
        <source>- &apos;Sound OFF/ON&apos;        </source>
        <translation>- &apos;Couper/Activer le son&apos;</translation>
    </message>
    <message>
        <source>Disattiva/attiva la musica di sottofondo.</source>
        <translation>Coupe ou remet la musique de fond.</translation>
    </message>
    <message>
        <source>- &apos;Sound Selection...&apos;     
</source>
        <translation>- &apos;Choisir la musique...&apos;</translation>
    </message>
    <message>
        <source>Modifica la musica di fondo indipendentemente dallo skin 
attivo.</source>
        <translation>Change la musique de fond, quel que soit le skin 
actif.</translation>
    </message>
    <message>
        <source>- &apos;Help&apos;     </source>
        <translation>- &apos;Aide&apos;</translation>
    </message>
    <message>
        <source>Visualizza questo Help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>- &apos;About&apos;                    </source>
        <translation>- &apos;À propos...&apos;</translation>
    </message>
    <message>
        <source>Informazioni su Kelvorn, i suoi ideatori e come reperire skins 
e versioni aggiornate.</source>
        <translation>Informations sur Kelvorn, ses créateurs et où trouver des skins 
et des versions à jour.</translation>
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
        <translation>Le but du jeu Kelvorn est de découvrir la suite de couleurs que l&apos;ordinateur a tirée 
au hasard.

Pour cela, vous disposez de 12 essais&#xa0;; après chacun d&apos;eux, l&apos;ordinateur vous indique 
à quel point vous êtes proche de la solution.

L&apos;ordinateur évalue votre essai et renvoie les valeurs suivantes&#xa0;:
 - Une fiche noire pour chaque couleur trouvée à sa place exacte.
 - Une fiche rouge pour chaque couleur trouvée mais mal placée.
Attention&#xa0;: la position des fiches renvoyées par l&apos;ordinateur n&apos;indique PAS la position 
de la couleur concernée.

En cliquant sur le bouton en haut à droite, ou avec le bouton droit sur la fenêtre, vous 
accédez aux éléments de menu suivants&#xa0;:</translation>
    </message>
</context>
<context>
    <name>KelvornApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>The network library &quot;%1&quot; could not be loaded: %2</source>
        <translation>La bibliothèque réseau &quot;%1&quot; n&apos;a pas pu être chargée&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Left</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée (pavé num.)</translation>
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
        <translation>Maj+F10</translation>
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
        <translation>Images bitmap (*.bmp)</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>The audio libraries cannot be loaded: %1</source>
        <translation>Impossible de charger les bibliothèques audio&#xa0;: %1</translation>
    </message>
    <message>
        <source>The audio libraries cannot be loaded: no %1</source>
        <translation>Impossible de charger les bibliothèques audio&#xa0;: %1 introuvable</translation>
    </message>
    <message>
        <source>No General MIDI soundfont is installed to play MIDI files</source>
        <translation>Aucune banque de sons General MIDI n&apos;est installée pour jouer les fichiers MIDI</translation>
    </message>
    <message>
        <source>The MIDI synthesiser cannot be started</source>
        <translation>Impossible de démarrer le synthétiseur MIDI</translation>
    </message>
    <message>
        <source>The soundfont %1 cannot be loaded</source>
        <translation>Impossible de charger la banque de sons %1</translation>
    </message>
    <message>
        <source>The MIDI synthesiser cannot play this tune</source>
        <translation>Le synthétiseur MIDI ne peut pas jouer ce morceau</translation>
    </message>
    <message>
        <source>Cannot play &apos;%1&apos; as MIDI: %2</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;» en MIDI&#xa0;: %2</translation>
    </message>
    <message>
        <source>No MIDI output device is installed to play MIDI files</source>
        <translation>Aucun périphérique de sortie MIDI n&apos;est installé pour jouer les fichiers MIDI</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Aucun périphérique MCI ouvert</translation>
    </message>
</context>
<context>
    <name>MusicController</name>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Fichiers Wave (*.wav)</translation>
    </message>
    <message>
        <source>Midi Files (*.mid)</source>
        <translation>Fichiers MIDI (*.mid)</translation>
    </message>
</context>
<context>
    <name>PlayController</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 pegs, %2 colours%3</source>
        <translation>%1 pions, %2 couleurs%3</translation>
    </message>
    <message>
        <source>, no repeats</source>
        <translation>, sans doublons</translation>
    </message>
</context>
<context>
    <name>SaidText</name>
    <message>
        <source>You Win!!</source>
        <translation>Vous avez gagné&#xa0;!!</translation>
    </message>
    <message>
        <source>You Lose!!</source>
        <translation>Vous avez perdu&#xa0;!!</translation>
    </message>
    <message>
        <source>The computer found your combination.</source>
        <translation>L&apos;ordinateur a trouvé votre combinaison.</translation>
    </message>
    <message>
        <source>The computer did not find your combination in twelve rows.</source>
        <translation>L&apos;ordinateur n&apos;a pas trouvé votre combinaison en douze rangées.</translation>
    </message>
    <message>
        <source>%1 is the Winner!!</source>
        <extracomment>A network player&apos;s win; %1 is the nick.</extracomment>
        <translation>%1 a gagné&#xa0;!!</translation>
    </message>
    <message>
        <source>%1 has Lost!!</source>
        <extracomment>A network player&apos;s loss; %1 is the nick.</extracomment>
        <translation>%1 a perdu&#xa0;!!</translation>
    </message>
    <message>
        <source>SYSTEM: -- NEW Game Started!! --</source>
        <translation>SYSTÈME&#xa0;: -- NOUVELLE partie lancée&#xa0;!! --</translation>
    </message>
    <message>
        <source>New Client connection: %1</source>
        <translation>Nouveau client connecté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Select New Game to Start Network Game!!</source>
        <translation>Choisissez Nouvelle partie pour lancer la partie en réseau&#xa0;!!</translation>
    </message>
    <message>
        <source>Client Disconnected: %1</source>
        <translation>Client déconnecté&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 was too slow and has been disconnected</source>
        <translation>%1, trop lent, a été déconnecté</translation>
    </message>
    <message>
        <source>%1 was refused: the game is full</source>
        <translation>%1 a été refusé&#xa0;: la partie est complète</translation>
    </message>
    <message>
        <source>Connected to: %1</source>
        <extracomment>%1 is the host&apos;s name or address.</extracomment>
        <translation>Connecté à&#xa0;: %1</translation>
    </message>
    <message>
        <source>Waiting for Start...</source>
        <translation>En attente du lancement...</translation>
    </message>
    <message>
        <source>SYSTEM: Error connecting to %1</source>
        <translation>SYSTÈME&#xa0;: erreur de connexion à %1</translation>
    </message>
    <message>
        <source>SYSTEM: Ignored a malformed combination: %1</source>
        <extracomment>%1 is the start of the text received.</extracomment>
        <translation>SYSTÈME&#xa0;: combinaison mal formée ignorée&#xa0;: %1</translation>
    </message>
    <message>
        <source>WARNING: Server Disconnected!</source>
        <translation>ATTENTION&#xa0;: serveur déconnecté&#xa0;!</translation>
    </message>
    <message>
        <source>SYSTEM: Sorry, this game is full.</source>
        <translation>SYSTÈME&#xa0;: désolé, cette partie est complète.</translation>
    </message>
    <message>
        <source>SYSTEM: Cannot start the server on port %1: %2</source>
        <translation>SYSTÈME&#xa0;: impossible de démarrer le serveur sur le port %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot start the server on port %1: %2
Close the program that uses this port, then choose Network Game again.</source>
        <translation>Impossible de démarrer le serveur sur le port %1&#xa0;: %2
Fermez le programme qui utilise ce port, puis choisissez à nouveau Partie en réseau.</translation>
    </message>
    <message>
        <source>%1: Visit us at %2</source>
        <extracomment>%1 is the maker&apos;s name, %2 its web address.</extracomment>
        <translation>%1&#xa0;: rendez-nous visite sur %2</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>New game (Ctrl+N)</source>
        <translation>Nouvelle partie (Ctrl+N)</translation>
    </message>
    <message>
        <source>Won in 1 row, %1</source>
        <translation>Gagné en 1 rangée, %1</translation>
    </message>
    <message>
        <source>Won in %1 rows, %2</source>
        <translation>Gagné en %1 rangées, %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Lost — the combination is shown</source>
        <translation>Perdu — voici la combinaison</translation>
    </message>
    <message>
        <source>Solved by the computer</source>
        <translation>Résolu par l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Your last game goes on</source>
        <translation>Votre dernière partie reprend</translation>
    </message>
    <message>
        <source>The kept game could not be read: a new game</source>
        <translation>Sauvegarde illisible&#xa0;: nouvelle partie</translation>
    </message>
    <message>
        <source>The kept game comes from a later version: a new game</source>
        <translation>Sauvegarde d&apos;une version plus récente&#xa0;: nouvelle partie</translation>
    </message>
    <message>
        <source>The kept game does not fit the rules: a new game</source>
        <translation>Sauvegarde non conforme aux règles&#xa0;: nouvelle partie</translation>
    </message>
    <message>
        <source>This game could not be kept for the next start</source>
        <translation>Cette partie n&apos;a pas pu être sauvegardée</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Temps %1</translation>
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
        <translation>Rangée en cours</translation>
    </message>
    <message>
        <source>Current row&apos;s score</source>
        <translation>Évaluation de la rangée en cours</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <extracomment>A palette disc: its colour, and the key that picks it.</extracomment>
        <translation>%1 (touche %2)</translation>
    </message>
    <message>
        <source>This row has empty holes.
Score it as it is?</source>
        <translation>Cette rangée a des trous vides.
L&apos;évaluer telle quelle&#xa0;?</translation>
    </message>
    <message>
        <source>A game is in progress.
Leave it?</source>
        <translation>Une partie est en cours.
La quitter&#xa0;?</translation>
    </message>
</context>
<context>
    <name>kelvorn::ClientSocket</name>
    <message>
        <source>&quot;%1&quot; is not a dotted IPv4 address (four numbers from 0 to 255, such as 192.168.0.2).</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une adresse IPv4 pointée (quatre nombres de 0 à 255, par exemple 192.168.0.2).</translation>
    </message>
</context>
<context>
    <name>kelvorn::TCombinationForm</name>
    <message>
        <source>I am &amp;ready to set it</source>
        <translation>&amp;Placer la combinaison</translation>
    </message>
    <message>
        <source>Peg %1</source>
        <translation>Pion %1</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>&amp;Au hasard</translation>
    </message>
    <message>
        <source>No colour may come twice on this board.</source>
        <translation>Sur ce plateau, aucune couleur ne peut figurer deux fois.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>kelvorn::TEnglishHelpForm</name>
    <message>
        <source>moves the cursor one hole to the left</source>
        <translation>déplace le curseur d&apos;un trou vers la gauche</translation>
    </message>
    <message>
        <source>moves the cursor one hole to the right</source>
        <translation>déplace le curseur d&apos;un trou vers la droite</translation>
    </message>
    <message>
        <source>moves the cursor to the first hole of the row</source>
        <translation>place le curseur sur le premier trou de la rangée</translation>
    </message>
    <message>
        <source>moves the cursor to the last hole of the row</source>
        <translation>place le curseur sur le dernier trou de la rangée</translation>
    </message>
    <message>
        <source>puts the picked colour in the cursor hole and moves on</source>
        <translation>met la couleur choisie dans le trou du curseur et avance</translation>
    </message>
    <message>
        <source>empties the cursor hole; on an empty hole, the hole before it</source>
        <translation>vide le trou du curseur&#xa0;; sur un trou vide, le trou précédent</translation>
    </message>
    <message>
        <source>empties the cursor hole</source>
        <translation>vide le trou du curseur</translation>
    </message>
    <message>
        <source>scores the row, as the OK button does</source>
        <translation>évalue la rangée, comme le bouton OK</translation>
    </message>
    <message>
        <source>starts a new game</source>
        <translation>commence une nouvelle partie</translation>
    </message>
    <message>
        <source>opens the Italian Help window</source>
        <translation>ouvre la fenêtre Aide (les règles et le menu)</translation>
    </message>
    <message>
        <source>opens the menu below the menu button</source>
        <translation>ouvre le menu sous le bouton de menu</translation>
    </message>
    <message>
        <source>takes back the last peg placed or emptied in the row, again and again</source>
        <translation>annule le dernier pion placé ou retiré dans la rangée, autant de fois que voulu</translation>
    </message>
    <message>
        <source>closes the game</source>
        <translation>ferme le jeu</translation>
    </message>
    <message>
        <source>pick colours 1 to 12 (only those in play), put the colour in the cursor hole and move the cursor on</source>
        <translation>choisissent les couleurs 1 à 12 (seulement celles en jeu), les mettent dans le trou du curseur et avancent le curseur</translation>
    </message>
    <message>
        <source>key &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>touche &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>always in play</source>
        <translation>toujours en jeu</translation>
    </message>
    <message>
        <source>with %1 colours or more</source>
        <translation>à partir de %1 couleurs</translation>
    </message>
    <message>
        <source>The computer hides a row of coloured pegs. Find it in 12 rows: after each row you try, the key pegs tell you how close you came.</source>
        <translation>L&apos;ordinateur cache une rangée de pions de couleur. Trouvez-la en 12 rangées&#xa0;: après chaque rangée essayée, les fiches vous disent si vous en êtes proche.</translation>
    </message>
    <message>
        <source>Placing pegs with the mouse</source>
        <translation>Placer les pions à la souris</translation>
    </message>
    <message>
        <source>Press on a colour disc of the palette (bottom left) to pick its colour; the small box at the bottom right shows the colour picked. Hover over a disc to see its name and its key.</source>
        <translation>Appuyez sur un disque de couleur de la palette (en bas à gauche) pour choisir sa couleur&#xa0;; le petit carré en bas à droite montre la couleur choisie. Survolez un disque pour voir son nom et sa touche.</translation>
    </message>
    <message>
        <source>Press on a hole to put the picked colour in it, or drag across several holes to fill them all.</source>
        <translation>Appuyez sur un trou pour y mettre la couleur choisie, ou glissez sur plusieurs trous pour les remplir tous.</translation>
    </message>
    <message>
        <source>Pressing on a hole of a row already scored picks its colour, so earlier rows work as a second palette.</source>
        <translation>Appuyer sur un trou d&apos;une rangée déjà évaluée choisit sa couleur&#xa0;: les rangées précédentes servent ainsi de seconde palette.</translation>
    </message>
    <message>
        <source>Rows above the current one can be filled in advance; they are scored as they stand when their turn comes.</source>
        <translation>Les rangées au-dessus de la rangée en cours peuvent être remplies à l&apos;avance&#xa0;; elles sont évaluées telles quelles quand leur tour vient.</translation>
    </message>
    <message>
        <source>To empty a hole of the current row, click it with the middle button, or double-click it.</source>
        <translation>Pour vider un trou de la rangée en cours, cliquez dessus avec le bouton du milieu, ou double-cliquez dessus.</translation>
    </message>
    <message>
        <source>Placing pegs with the keys</source>
        <translation>Placer les pions au clavier</translation>
    </message>
    <message>
        <source>The keys work on the current row, which carries a frame. Once a key has been used, a ring marks the cursor hole, where the next colour goes.</source>
        <translation>Les touches agissent sur la rangée en cours, entourée d&apos;un cadre. Dès qu&apos;une touche a servi, un anneau marque le trou du curseur, où ira la prochaine couleur.</translation>
    </message>
    <message>
        <source>The keys do nothing while a box is open. When the game is over only the keys for a new game, the help and the menu work.</source>
        <translation>Les touches sont sans effet tant qu&apos;une boîte de dialogue est ouverte. Une fois la partie finie, seules les touches de nouvelle partie, d&apos;aide et de menu fonctionnent.</translation>
    </message>
    <message>
        <source>The colours</source>
        <translation>Les couleurs</translation>
    </message>
    <message>
        <source>Scoring a row</source>
        <translation>Évaluer une rangée</translation>
    </message>
    <message>
        <source>Click the OK button beside the current row (or press Return). The row may be incomplete: empty holes score nothing.</source>
        <translation>Cliquez sur le bouton OK à côté de la rangée en cours (ou appuyez sur Entrée). La rangée peut être incomplète&#xa0;: les trous vides ne rapportent rien.</translation>
    </message>
    <message>
        <source>A &lt;b&gt;black&lt;/b&gt; key peg means a peg of the right colour in the right place.</source>
        <translation>Une fiche &lt;b&gt;noire&lt;/b&gt; signale un pion de la bonne couleur à la bonne place.</translation>
    </message>
    <message>
        <source>A &lt;b&gt;red&lt;/b&gt; key peg means a peg of the right colour in the wrong place.</source>
        <translation>Une fiche &lt;b&gt;rouge&lt;/b&gt; signale un pion de la bonne couleur à la mauvaise place.</translation>
    </message>
    <message>
        <source>The key pegs tell how many, never which: their order says nothing about the positions.</source>
        <translation>Les fiches disent combien, jamais lesquels&#xa0;: leur ordre n&apos;indique rien sur les positions.</translation>
    </message>
    <message>
        <source>A row with no key peg at all is marked scored by a short dash in each of its key holes.</source>
        <translation>Une rangée évaluée sans aucune fiche est marquée d&apos;un petit tiret dans chacun de ses trous de fiche.</translation>
    </message>
    <message>
        <source>All black key pegs win the game. If the twelfth row does not win, the game is lost. Either way the hidden row is shown at the top.</source>
        <translation>Des fiches toutes noires gagnent la partie. Si la douzième rangée ne gagne pas, la partie est perdue. Dans les deux cas, la rangée cachée apparaît en haut.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Le menu</translation>
    </message>
    <message>
        <source>Click the menu button at the top right, or right-click anywhere on the board.</source>
        <translation>Cliquez sur le bouton de menu en haut à droite, ou faites un clic droit n&apos;importe où sur le plateau.</translation>
    </message>
    <message>
        <source>&lt;b&gt;New Game&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nouvelle partie&lt;/b&gt;</translation>
    </message>
    <message>
        <source>starts a new game.</source>
        <translation>commence une nouvelle partie.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Undo&lt;/b&gt;</source>
        <translation>&lt;b&gt;Annuler&lt;/b&gt;</translation>
    </message>
    <message>
        <source>takes back the last peg placed or emptied in the current row, again and again back to the row&apos;s start; a scored row stays as it is.</source>
        <translation>annule le dernier pion placé ou retiré dans la rangée en cours, autant de fois que voulu jusqu&apos;au début de la rangée&#xa0;; une rangée évaluée reste telle quelle.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Network Game&lt;/b&gt;</source>
        <translation>&lt;b&gt;Partie en réseau&lt;/b&gt;</translation>
    </message>
    <message>
        <source>hosts a game on the local network, or joins one: every player plays the same hidden row, and the first to find it wins.</source>
        <translation>crée une partie sur le réseau local, ou en rejoint une&#xa0;: tous les joueurs cherchent la même rangée cachée, et le premier qui la trouve gagne.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pegs&lt;/b&gt;, &lt;b&gt;Colors&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pions&lt;/b&gt;, &lt;b&gt;Couleurs&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the pegs in a row (4 to 8) and the colours in play (6 to 12); a change starts a new game.</source>
        <translation>le nombre de pions par rangée (4 à 8) et de couleurs en jeu (6 à 12)&#xa0;; tout changement commence une nouvelle partie.</translation>
    </message>
    <message>
        <source>&lt;b&gt;WITH Duplicates&lt;/b&gt;</source>
        <translation>&lt;b&gt;AVEC doublons&lt;/b&gt;</translation>
    </message>
    <message>
        <source>whether the hidden row may repeat a colour; a change starts a new game.</source>
        <translation>si la rangée cachée peut répéter une couleur&#xa0;; tout changement commence une nouvelle partie.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Skins&lt;/b&gt;</source>
        <translation>&lt;b&gt;Skins&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the look: background, buttons, window size and music.</source>
        <translation>l&apos;apparence&#xa0;: fond, boutons, taille de la fenêtre et musique.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Image de fond...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a picture of your own behind the board.</source>
        <translation>une image à vous derrière le plateau.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Reset window size&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rétablir la taille de la fenêtre&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the window back to the size of its background picture.</source>
        <translation>remet la fenêtre à la taille de son image de fond.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound OFF&lt;/b&gt; / &lt;b&gt;Sound ON&lt;/b&gt;</source>
        <translation>&lt;b&gt;Couper le son&lt;/b&gt; / &lt;b&gt;Activer le son&lt;/b&gt;</translation>
    </message>
    <message>
        <source>stops or starts the music.</source>
        <translation>arrête ou relance la musique.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound Selection...&lt;/b&gt;</source>
        <translation>&lt;b&gt;Choisir la musique...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>music of your own (a wave or MIDI file).</source>
        <translation>une musique à vous (un fichier wave ou MIDI).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aide&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the rules and the menu in Italian.</source>
        <translation>les règles et le menu en français.</translation>
    </message>
    <message>
        <source>&lt;b&gt;About...&lt;/b&gt;</source>
        <translation>&lt;b&gt;À propos...&lt;/b&gt;</translation>
    </message>
    <message>
        <source>who made Kelvorn.</source>
        <translation>qui a créé Kelvorn.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mode&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mode&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the way to play, kept in section VIEW of Kelvorn.ini (key MODE): &lt;b&gt;Classic&lt;/b&gt; (the computer hides, you guess); &lt;b&gt;Game of the day&lt;/b&gt; (one combination per board size and day, UTC, the same for everyone; once played, its result stays on the board until the next day, and &lt;b&gt;Copy result&lt;/b&gt; puts the date, the size, the rows and the key pegs, never the colours, on the clipboard as emoji squares, or as plain text B, R and -); &lt;b&gt;You hide, the computer guesses&lt;/b&gt; (set your combination on the reveal row with the picked colour or the colour keys and press OK; the computer plays a row about every 700 ms, and you press that row&apos;s key holes (black, red, empty; or the keys B, R and Backspace) and OK, or let the program score it: &lt;b&gt;Let the program score this row&lt;/b&gt;, key P; scores that contradict each other are said with the rows named, and those rows&apos; key holes take key pegs again until they agree; the check items &lt;b&gt;Show my combination on the reveal row&lt;/b&gt;, &lt;b&gt;Keep my combination in mind&lt;/b&gt; and &lt;b&gt;Let the program score every row&lt;/b&gt; choose how the next combination is hidden); &lt;b&gt;Two players&lt;/b&gt; (one sets the combination while the other looks away, then the other guesses; the roles swap after each round, and each player&apos;s rows are added up, 13 for a combination not found). Statistics... shows the streak of days with a game of the day won.</source>
        <translation>la façon de jouer, gardée dans la section VIEW de Kelvorn.ini (clé MODE)&#xa0;: &lt;b&gt;Classique&lt;/b&gt; (l&apos;ordinateur cache, vous devinez)&#xa0;; &lt;b&gt;Partie du jour&lt;/b&gt; (une combinaison par taille de plateau et par jour, UTC, la même pour tous&#xa0;; une fois jouée, son résultat reste sur le plateau jusqu&apos;au lendemain, et &lt;b&gt;Copier le résultat&lt;/b&gt; met la date, la taille, les rangées et les fiches, jamais les couleurs, dans le presse-papiers en carrés emoji, ou en texte brut B, R et -)&#xa0;; &lt;b&gt;Vous cachez, l&apos;ordinateur devine&lt;/b&gt; (placez votre combinaison sur la rangée du code avec la couleur choisie ou les touches de couleur et appuyez sur OK&#xa0;; l&apos;ordinateur joue une rangée toutes les 700 ms environ, et vous appuyez sur les trous de fiche de cette rangée (noire, rouge, vide&#xa0;; ou les touches B, R et Retour arrière) puis sur OK, ou laissez le programme l&apos;évaluer&#xa0;: &lt;b&gt;Laisser le programme évaluer cette rangée&lt;/b&gt;, touche P&#xa0;; des évaluations qui se contredisent sont signalées avec les rangées en cause, et les trous de fiche de ces rangées reprennent des fiches jusqu&apos;à ce qu&apos;elles concordent&#xa0;; les cases à cocher &lt;b&gt;Afficher ma combinaison sur la rangée du code&lt;/b&gt;, &lt;b&gt;Garder ma combinaison en tête&lt;/b&gt; et &lt;b&gt;Laisser le programme évaluer toutes les rangées&lt;/b&gt; choisissent comment la prochaine combinaison est cachée)&#xa0;; &lt;b&gt;Deux joueurs&lt;/b&gt; (l&apos;un place la combinaison pendant que l&apos;autre détourne les yeux, puis l&apos;autre devine&#xa0;; les rôles s&apos;inversent après chaque manche, et les rangées de chaque joueur s&apos;additionnent, 13 pour une combinaison non trouvée). Statistiques... montre la série de jours où la partie du jour a été gagnée.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hints&lt;/b&gt;</source>
        <translation>&lt;b&gt;Indices&lt;/b&gt;</translation>
    </message>
    <message>
        <source>help in a game of your own: Suggest a guess, Codes still possible, Reveal one peg, Let the computer finish (any key or click stops it), Give up, and Statistics... In a network game only the statistics.</source>
        <translation>de l&apos;aide dans une partie solo&#xa0;: Suggérer un essai, Codes encore possibles, Révéler un pion, Laisser l&apos;ordinateur finir (une touche ou un clic l&apos;arrête), Abandonner et Statistiques... En partie en réseau, seulement les statistiques.</translation>
    </message>
    <message>
        <source>&lt;b&gt;View&lt;/b&gt;</source>
        <translation>&lt;b&gt;Affichage&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the options below, and this window.</source>
        <translation>les options ci-dessous, et cette fenêtre.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quit&lt;/b&gt;</source>
        <translation>&lt;b&gt;Quitter&lt;/b&gt;</translation>
    </message>
    <message>
        <source>closes Kelvorn. A game of your own is kept and goes on at the next start, with its rows and its time.</source>
        <translation>ferme Kelvorn. Une partie solo est gardée et reprend au prochain démarrage, avec ses rangées et son temps.</translation>
    </message>
    <message>
        <source>The View menu</source>
        <translation>Le menu Affichage</translation>
    </message>
    <message>
        <source>Each option is remembered in section VIEW of the settings file Kelvorn.ini; all but Sound effects and Animations are off at first.</source>
        <translation>Chaque option est mémorisée dans la section VIEW du fichier de réglages Kelvorn.ini&#xa0;; toutes, sauf Effets sonores et Animations, sont désactivées au départ.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Peg symbols&lt;/b&gt;</source>
        <translation>&lt;b&gt;Symboles sur les pions&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a symbol on every peg colour, on the palette, the holes and the hidden row once shown, so colours are told apart without their hue; a light dot on black key pegs and a dark ring on red ones.</source>
        <translation>un symbole sur chaque couleur de pion, sur la palette, dans les trous et sur la rangée cachée une fois dévoilée, pour distinguer les couleurs sans leur teinte&#xa0;; un point clair sur les fiches noires et un anneau sombre sur les rouges.</translation>
    </message>
    <message>
        <source>&lt;b&gt;High contrast&lt;/b&gt;</source>
        <translation>&lt;b&gt;Contraste élevé&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a light ring around dark pegs and around the key pegs, so they stand out from the board.</source>
        <translation>un anneau clair autour des pions sombres et des fiches, pour qu&apos;ils ressortent sur le plateau.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ask before scoring an incomplete row&lt;/b&gt;</source>
        <translation>&lt;b&gt;Demander avant d&apos;évaluer une rangée incomplète&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a question first when the row to score has an empty hole.</source>
        <translation>une question d&apos;abord quand la rangée à évaluer a un trou vide.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ask before leaving a game in progress&lt;/b&gt;</source>
        <translation>&lt;b&gt;Demander avant de quitter une partie en cours&lt;/b&gt;</translation>
    </message>
    <message>
        <source>a question first when a command would drop a game that has begun (New Game, Pegs, Colors, WITH Duplicates, Give up).</source>
        <translation>une question d&apos;abord quand une commande abandonnerait une partie commencée (Nouvelle partie, Pions, Couleurs, AVEC doublons, Abandonner).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound effects&lt;/b&gt;</source>
        <translation>&lt;b&gt;Effets sonores&lt;/b&gt;</translation>
    </message>
    <message>
        <source>the game&apos;s own sounds: a peg placed, a row scored, a win and a loss. On at first.</source>
        <translation>les sons du jeu&#xa0;: un pion placé, une rangée évaluée, une victoire et une défaite. Activés au départ.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Animations&lt;/b&gt;</source>
        <translation>&lt;b&gt;Animations&lt;/b&gt;</translation>
    </message>
    <message>
        <source>key pegs that appear one by one and a combination revealed with a short fade; any command finishes them at once. On at first.</source>
        <translation>des fiches qui apparaissent une à une et une combinaison dévoilée en fondu&#xa0;; toute commande les termine aussitôt. Activées au départ.</translation>
    </message>
    <message>
        <source>&lt;b&gt;English help&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aide détaillée&lt;/b&gt;</translation>
    </message>
    <message>
        <source>this window.</source>
        <translation>cette fenêtre.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Language&lt;/b&gt;</source>
        <translation>&lt;b&gt;Langue&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Toujours actifs</translation>
    </message>
    <message>
        <source>A frame around the current row&apos;s holes and key holes.</source>
        <translation>Un cadre autour des trous et des trous de fiche de la rangée en cours.</translation>
    </message>
    <message>
        <source>The dash in the empty key holes of a scored row.</source>
        <translation>Le tiret dans les trous de fiche vides d&apos;une rangée évaluée.</translation>
    </message>
    <message>
        <source>Tooltips on the OK button, the menu button and the palette discs.</source>
        <translation>Les infobulles du bouton OK, du bouton de menu et des disques de la palette.</translation>
    </message>
    <message>
        <source>English Help - Kelvorn</source>
        <translation>Aide détaillée - Kelvorn</translation>
    </message>
    <message>
        <source>the language of the windows and of this help: &lt;b&gt;System&lt;/b&gt; follows the desktop&apos;s; English, Italiano, Deutsch, Français and Español choose one. It is kept in section VIEW (key LANGUAGE) and applied at once.</source>
        <translation>la langue des fenêtres et de cette aide&#xa0;: &lt;b&gt;Système&lt;/b&gt; suit celle du bureau&#xa0;; English, Italiano, Deutsch, Français et Español en choisissent une. Elle est gardée dans la section VIEW (clé LANGUAGE) et appliquée aussitôt.</translation>
    </message>
</context>
<context>
    <name>kelvorn::TForm1</name>
    <message>
        <source>Score this row</source>
        <translation>Évaluer cette rangée</translation>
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
        <translation>Pour d&apos;autres skins, rendez-vous sur le site&#xa0;:<byte value="xd"/> %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Won in 1 row</source>
        <translation>Gagné en 1 rangée</translation>
    </message>
    <message>
        <source>Won in %1 rows</source>
        <translation>Gagné en %1 rangées</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>Tip: the right mouse button opens the menu</source>
        <translation>Astuce&#xa0;: le clic droit ouvre le menu</translation>
    </message>
    <message>
        <source>Row %1 of %2 · %3 pegs, %4 colours</source>
        <translation>Rangée %1/%2 · %3 pions, %4 couleurs</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Palette: %1, key %2</source>
        <translation>Palette&#xa0;: %1, touche %2</translation>
    </message>
    <message>
        <source>, picked</source>
        <translation>, choisie</translation>
    </message>
    <message>
        <source>Row %1, hole %2: %3</source>
        <translation>Rangée %1, trou %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Row %1 score: not scored</source>
        <translation>Évaluation de la rangée %1&#xa0;: non évaluée</translation>
    </message>
    <message>
        <source>Row %1 score: %2 black, %3 red</source>
        <translation>Évaluation de la rangée %1&#xa0;: noires %2, rouges %3</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noire</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>Row %1, key peg %2: %3; press to set it black, red or empty</source>
        <translation>Rangée %1, fiche %2&#xa0;: %3&#xa0;; appuyez pour la rendre noire, rouge ou vide</translation>
    </message>
    <message>
        <source>Row %1, key peg %2: %3</source>
        <translation>Rangée %1, fiche %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Your combination, peg %1: %2; press to set it to the picked colour</source>
        <translation>Votre combinaison, pion %1&#xa0;: %2&#xa0;; appuyez pour lui donner la couleur choisie</translation>
    </message>
    <message>
        <source>Combination, peg %1: %2</source>
        <translation>Combinaison, pion %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>caché</translation>
    </message>
    <message>
        <source>Picked colour: %1</source>
        <translation>Couleur choisie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Give up this game?
The combination is shown and the game counts as lost.</source>
        <translation>Abandonner cette partie&#xa0;?
La combinaison sera dévoilée et la partie comptera comme perdue.</translation>
    </message>
    <message>
        <source>Set every peg of your combination on the reveal row first.</source>
        <translation>Placez d&apos;abord tous les pions de votre combinaison sur la rangée du code.</translation>
    </message>
    <message>
        <source>Without duplicates, each colour may stand only once in your combination.</source>
        <translation>Sans doublons, chaque couleur ne peut figurer qu&apos;une fois dans votre combinaison.</translation>
    </message>
    <message>
        <source>No row can be scored with %1 black and %2 red key pegs.</source>
        <translation>Aucune rangée ne peut recevoir ces fiches (noires&#xa0;: %1, rouges&#xa0;: %2).</translation>
    </message>
    <message>
        <source>These scores still cannot all be right: change the key pegs of row %1.</source>
        <translation>Ces évaluations ne peuvent toujours pas être toutes justes&#xa0;: changez les fiches de la rangée %1.</translation>
    </message>
    <message>
        <source>No combination can score row %1 so. Correct its key pegs, then OK.</source>
        <translation>Aucune combinaison ne donne cette évaluation à la rangée %1. Corrigez ses fiches, puis OK.</translation>
    </message>
    <message>
        <source>Row %1 cannot be right: no combination scores it so together with row %2. Correct the key pegs of the row that is wrong, then OK.</source>
        <translation>La rangée %1 ne peut pas être juste&#xa0;: aucune combinaison ne lui donne cette évaluation en même temps qu&apos;à la rangée %2. Corrigez les fiches de la rangée fausse, puis OK.</translation>
    </message>
    <message>
        <source>The program cannot score a combination kept in mind.</source>
        <translation>Le programme ne peut pas évaluer une combinaison gardée en tête.</translation>
    </message>
    <message>
        <source>Set your combination on the reveal row, then OK</source>
        <translation>Composez votre combinaison en haut, puis OK</translation>
    </message>
    <message>
        <source>Score row %1 on its key holes (B black, R red), then OK</source>
        <translation>Évaluez la rangée %1 (B noire, R rouge), puis OK</translation>
    </message>
    <message>
        <source>Correct the key pegs of row %1, then OK</source>
        <translation>Corrigez les fiches de la rangée %1, puis OK</translation>
    </message>
    <message>
        <source>Sound &amp;OFF</source>
        <translation>Couper le s&amp;on</translation>
    </message>
    <message>
        <source>Sound &amp;ON</source>
        <translation>Activer le s&amp;on</translation>
    </message>
    <message>
        <source>Codes still possible: %1</source>
        <translation>Codes encore possibles&#xa0;: %1</translation>
    </message>
    <message>
        <source>Today&apos;s game of the day on this board is won, in %1 rows. The next one comes tomorrow (UTC).</source>
        <translation>La partie du jour de ce plateau est déjà gagnée, en %1 rangées. La suivante arrive demain (UTC).</translation>
    </message>
    <message>
        <source>Today&apos;s game of the day on this board is played. The next one comes tomorrow (UTC).</source>
        <translation>La partie du jour de ce plateau est déjà jouée. La suivante arrive demain (UTC).</translation>
    </message>
    <message>
        <source>Play today&apos;s game of the day first.</source>
        <translation>Jouez d&apos;abord la partie du jour.</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Deux joueurs</translation>
    </message>
    <message>
        <source>Look away, Player %1!
Player %2 hides a combination.</source>
        <translation>Joueur %1, ne regardez pas&#xa0;!
Le joueur %2 cache une combinaison.</translation>
    </message>
    <message>
        <source>Player %1: set the combination for Player %2 to find.</source>
        <translation>Joueur %1&#xa0;: placez la combinaison que le joueur %2 devra trouver.</translation>
    </message>
    <message>
        <source>Player %1: your turn to guess.</source>
        <translation>Joueur %1&#xa0;: à vous de deviner.</translation>
    </message>
    <message>
        <source>Rows so far: Player 1 %1, Player 2 %2.</source>
        <translation>Rangées jusqu&apos;ici&#xa0;: joueur 1 %1, joueur 2 %2.</translation>
    </message>
    <message>
        <source>Player %1 leads.</source>
        <translation>Le joueur %1 mène.</translation>
    </message>
    <message>
        <source>Now Player %1 hides and Player %2 guesses.</source>
        <translation>Maintenant, le joueur %1 cache et le joueur %2 devine.</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Network &amp;Game</source>
        <translation>Partie en &amp;réseau</translation>
    </message>
    <message>
        <source>&amp;Pegs</source>
        <translation>&amp;Pions</translation>
    </message>
    <message>
        <source>&amp;4 Pegs</source>
        <translation>&amp;4 pions</translation>
    </message>
    <message>
        <source>&amp;5 Pegs</source>
        <translation>&amp;5 pions</translation>
    </message>
    <message>
        <source>&amp;6 Pegs</source>
        <translation>&amp;6 pions</translation>
    </message>
    <message>
        <source>&amp;7 Pegs</source>
        <translation>&amp;7 pions</translation>
    </message>
    <message>
        <source>&amp;8 Pegs</source>
        <translation>&amp;8 pions</translation>
    </message>
    <message>
        <source>&amp;Colors</source>
        <translation>&amp;Couleurs</translation>
    </message>
    <message>
        <source>&amp;6 Colors</source>
        <translation>&amp;6 couleurs</translation>
    </message>
    <message>
        <source>&amp;8 Colors</source>
        <translation>&amp;8 couleurs</translation>
    </message>
    <message>
        <source>&amp;10 Colors</source>
        <translation>&amp;10 couleurs</translation>
    </message>
    <message>
        <source>1&amp;2 Colors</source>
        <translation>1&amp;2 couleurs</translation>
    </message>
    <message>
        <source>WITH &amp;Duplicates</source>
        <translation>AVEC &amp;doublons</translation>
    </message>
    <message>
        <source>S&amp;kins</source>
        <translation>S&amp;kins</translation>
    </message>
    <message>
        <source>&amp;Background...</source>
        <translation>Image de &amp;fond...</translation>
    </message>
    <message>
        <source>&amp;Sound Selection...</source>
        <translation>Choisir la m&amp;usique...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À propo&amp;s...</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Mode</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classique</translation>
    </message>
    <message>
        <source>Game of the &amp;day</source>
        <translation>Partie du &amp;jour</translation>
    </message>
    <message>
        <source>&amp;You hide, the computer guesses</source>
        <translation>&amp;Vous cachez, l&apos;ordinateur devine</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Deux joueurs</translation>
    </message>
    <message>
        <source>Copy &amp;result</source>
        <translation>Copier le &amp;résultat</translation>
    </message>
    <message>
        <source>Copy result as &amp;plain text</source>
        <translation>Copier le résultat en texte &amp;brut</translation>
    </message>
    <message>
        <source>Show &amp;my combination on the reveal row</source>
        <translation>&amp;Afficher ma combinaison sur la rangée du code</translation>
    </message>
    <message>
        <source>&amp;Keep my combination in mind</source>
        <translation>&amp;Garder ma combinaison en tête</translation>
    </message>
    <message>
        <source>Let the program score &amp;every row</source>
        <translation>Laisser le programme évaluer &amp;toutes les rangées</translation>
    </message>
    <message>
        <source>Let the program &amp;score this row	P</source>
        <translation>Laisser le &amp;programme évaluer cette rangée	P</translation>
    </message>
    <message>
        <source>Hin&amp;ts</source>
        <translation>Indic&amp;es</translation>
    </message>
    <message>
        <source>&amp;Suggest a guess</source>
        <translation>&amp;Suggérer un essai</translation>
    </message>
    <message>
        <source>Codes still possible</source>
        <translation>Codes encore possibles</translation>
    </message>
    <message>
        <source>&amp;Reveal one peg</source>
        <translation>&amp;Révéler un pion</translation>
    </message>
    <message>
        <source>Let the computer &amp;finish</source>
        <translation>Laisser l&apos;ordinateur &amp;finir</translation>
    </message>
    <message>
        <source>&amp;Give up</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatistiques...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>Peg &amp;symbols</source>
        <translation>&amp;Symboles sur les pions</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Contraste élevé</translation>
    </message>
    <message>
        <source>&amp;Ask before scoring an incomplete row</source>
        <translation>&amp;Demander avant d&apos;évaluer une rangée incomplète</translation>
    </message>
    <message>
        <source>Ask before &amp;leaving a game in progress</source>
        <translation>Demander avant de &amp;quitter une partie en cours</translation>
    </message>
    <message>
        <source>A&amp;nimations</source>
        <translation>A&amp;nimations</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>&amp;Effets sonores</translation>
    </message>
    <message>
        <source>Reset &amp;window size</source>
        <translation>&amp;Rétablir la taille de la fenêtre</translation>
    </message>
    <message>
        <source>&amp;English help</source>
        <translation>&amp;Aide détaillée</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Système</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>kelvorn::TForm2</name>
    <message>
        <source>Kelvorn - About</source>
        <translation>Kelvorn - À propos</translation>
    </message>
    <message>
        <source>E-MAIL: </source>
        <translation>COURRIEL&#xa0;: </translation>
    </message>
    <message>
        <source>WEB SITE:</source>
        <translation>SITE WEB&#xa0;:</translation>
    </message>
</context>
<context>
    <name>kelvorn::TForm3</name>
    <message>
        <source>Help - Kelvorn</source>
        <translation>Aide - Kelvorn</translation>
    </message>
</context>
<context>
    <name>kelvorn::TMessForm</name>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
</context>
<context>
    <name>kelvorn::TNetForm</name>
    <message>
        <source>Network Game</source>
        <translation>Partie en réseau</translation>
    </message>
    <message>
        <source>Start As</source>
        <translation>Démarrer en tant que</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Pseudo&#xa0;:</translation>
    </message>
    <message>
        <source>Server to Connect to:</source>
        <translation>Serveur auquel se connecter&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Games on the local network:</source>
        <translation>Parties sur le réseau local&#xa0;:</translation>
    </message>
    <message>
        <source>A nick name cannot hold &quot;|&quot;.</source>
        <translation>Un pseudo ne peut pas contenir «&#xa0;|&#xa0;».</translation>
    </message>
    <message>
        <source>A nick name cannot hold control characters.</source>
        <translation>Un pseudo ne peut pas contenir de caractères de contrôle.</translation>
    </message>
    <message>
        <source>A nick name has at most %1 characters.</source>
        <translation>Un pseudo compte au plus %1 caractères.</translation>
    </message>
    <message>
        <source>%1 at %2, 1 guest</source>
        <translation>%1 sur %2, 1 invité</translation>
    </message>
    <message>
        <source>%1 at %2, %3 guests</source>
        <translation>%1 sur %2, %3 invités</translation>
    </message>
    <message>
        <source>Local IP Address:           </source>
        <translation>Adresse IP locale&#xa0;:         </translation>
    </message>
</context>
<context>
    <name>kelvorn::TStatsForm</name>
    <message>
        <source>with</source>
        <extracomment>Whether the board&apos;s combinations may repeat a colour.</extracomment>
        <translation>avec</translation>
    </message>
    <message>
        <source>without</source>
        <translation>sans</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>No games finished yet.</source>
        <translation>Aucune partie terminée pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Games in which a hint was used are counted apart, under Assisted.
Network games, and games left for a new one, are not counted.</source>
        <translation>Les parties où un indice a servi sont comptées à part, sous Assistées.
Les parties en réseau, et celles quittées pour une nouvelle, ne sont pas comptées.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Game of the day: days won in a row: %1 (best %2)</source>
        <translation>Partie du jour&#xa0;: jours gagnés d&apos;affilée&#xa0;: %1 (record %2)</translation>
    </message>
    <message>
        <source>Reset the statistics of every board size?
This cannot be undone.</source>
        <translation>Réinitialiser les statistiques de toutes les tailles de plateau&#xa0;?
Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Pegs</source>
        <translation>Pions</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Doublons</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jouées</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Average rows</source>
        <translation>Rangées moy.</translation>
    </message>
    <message>
        <source>Best rows</source>
        <translation>Rangées min.</translation>
    </message>
    <message>
        <source>Assisted</source>
        <translation>Assistées</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Best streak</source>
        <translation>Meilleure série</translation>
    </message>
</context>
</TS>
