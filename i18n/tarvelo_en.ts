<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it_IT">
<context>
    <name>Avvio</name>
    <message>
        <source>tarvelo: nessuno schermo disponibile: imposta DISPLAY o WAYLAND_DISPLAY (oppure QT_QPA_PLATFORM=offscreen) per aprire le finestre.
</source>
        <translation>tarvelo: no screen available: set DISPLAY or WAYLAND_DISPLAY (or QT_QPA_PLATFORM=offscreen) to open the windows.
</translation>
    </message>
</context>
<context>
    <name>Campi</name>
    <message>
        <source>Raggio:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Massa:</source>
        <translation>Mass:</translation>
    </message>
    <message>
        <source>Intensità posizione:</source>
        <translation>Position magnitude:</translation>
    </message>
    <message>
        <source>Angolo posizione:</source>
        <translation>Position angle:</translation>
    </message>
    <message>
        <source>Intensità Velocità:</source>
        <translation>Velocity magnitude:</translation>
    </message>
    <message>
        <source>Angolo Velocità:</source>
        <translation>Velocity angle:</translation>
    </message>
    <message>
        <source>Intensità accelerazione:</source>
        <translation>Acceleration magnitude:</translation>
    </message>
    <message>
        <source>Angolo accelerazione:</source>
        <translation>Acceleration angle:</translation>
    </message>
    <message>
        <source>Coefficente elastico:</source>
        <translation>Elastic coefficient:</translation>
    </message>
    <message>
        <source>Attrito viscoso:</source>
        <translation>Viscous friction:</translation>
    </message>
    <message>
        <source>Intensità accelerazione verso oggetto 2:</source>
        <translation>Acceleration toward Object 2:</translation>
    </message>
    <message>
        <source>Intensità accelerazione verso oggetto 1:</source>
        <translation>Acceleration toward Object 1:</translation>
    </message>
    <message>
        <source>Interazione a molla</source>
        <translation>Spring interaction</translation>
    </message>
    <message>
        <source>Lunghezza molla scarica:</source>
        <translation>Spring rest length:</translation>
    </message>
    <message>
        <source>Costante della molla:</source>
        <translation>Spring constant:</translation>
    </message>
    <message>
        <source>%1 (Oggetto %2)</source>
        <extracomment>A settings field&apos;s name and the object it belongs to: &quot;Massa (Oggetto 2)&quot;.</extracomment>
        <translation>%1 (Object %2)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è accettabile: %3.</source>
        <extracomment>The field, the text the user gave it, and what it needs: &quot;Massa (Oggetto 2): &quot;-3&quot; non è accettabile: serve una massa maggiore di 0.&quot;</extracomment>
        <translation>%1: &quot;%2&quot; is not acceptable: %3.</translation>
    </message>
    <message>
        <source>Raggio del disco</source>
        <translation>Radius of the disc</translation>
    </message>
    <message>
        <source>Massa del disco</source>
        <translation>Mass of the disc</translation>
    </message>
    <message>
        <source>Distanza iniziale del centro dal centro della scatola</source>
        <translation>Initial distance of the centre from the centre of the box</translation>
    </message>
    <message>
        <source>Direzione della posizione iniziale, in senso orario da +x</source>
        <translation>Direction of the initial position, clockwise from +x</translation>
    </message>
    <message>
        <source>Intensità della velocità iniziale</source>
        <translation>Magnitude of the initial velocity</translation>
    </message>
    <message>
        <source>Direzione della velocità iniziale, in senso orario da +x</source>
        <translation>Direction of the initial velocity, clockwise from +x</translation>
    </message>
    <message>
        <source>Intensità dell&apos;accelerazione costante propria</source>
        <translation>Magnitude of the body&apos;s own constant acceleration</translation>
    </message>
    <message>
        <source>Direzione dell&apos;accelerazione propria, in senso orario da +x</source>
        <translation>Direction of the body&apos;s own acceleration, clockwise from +x</translation>
    </message>
    <message>
        <source>Negli urti fra i dischi vale la media dei due coefficienti: 1 urto elastico, 0 urto perfettamente anelastico</source>
        <translation>In collisions between the discs the mean of the two coefficients applies: 1 elastic collision, 0 perfectly inelastic collision</translation>
    </message>
    <message>
        <source>Attrito viscoso c: ogni passo di 0,01 s toglie la frazione c/10 della velocità</source>
        <translation>Viscous friction c: every 0.01 s step takes away the fraction c/10 of the velocity</translation>
    </message>
    <message>
        <source>Accelerazione costante dell&apos;Oggetto 1 verso l&apos;Oggetto 2</source>
        <translation>Constant acceleration of Object 1 toward Object 2</translation>
    </message>
    <message>
        <source>Accelerazione costante dell&apos;Oggetto 2 verso l&apos;Oggetto 1</source>
        <translation>Constant acceleration of Object 2 toward Object 1</translation>
    </message>
    <message>
        <source>Unisce i due dischi con una molla fra i centri</source>
        <translation>Joins the two discs with a spring between their centres</translation>
    </message>
    <message>
        <source>Lunghezza a riposo della molla</source>
        <translation>Rest length of the spring</translation>
    </message>
    <message>
        <source>Costante k della molla: su ciascun disco agisce k × (distanza − lunghezza a riposo), divisa per la sua massa</source>
        <translation>Spring constant k: each disc is acted on by k × (distance − rest length), divided by its mass</translation>
    </message>
    <message>
        <source>Coefficiente elastico delle pareti:</source>
        <translation>Elastic coefficient of the walls:</translation>
    </message>
    <message>
        <source>Frazione della velocità perpendicolare alla parete che resta dopo ogni rimbalzo: 1 pareti elastiche, 0 il disco resta fermo contro la parete</source>
        <translation>Fraction of the velocity perpendicular to the wall that remains after each bounce: 1 elastic walls, 0 the disc stays at rest against the wall</translation>
    </message>
</context>
<context>
    <name>CampiImposta</name>
    <message>
        <source>%1: il campo è vuoto.</source>
        <translation>%1: the field is empty.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è un numero valido; usa la virgola come separatore decimale.</source>
        <translation>%1: &quot;%2&quot; is not a valid number; use a comma as the decimal separator.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è un numero valido; usa il punto come separatore decimale.</source>
        <translation>%1: &quot;%2&quot; is not a valid number; use a point as the decimal separator.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è accettabile: il punto separa le migliaia, che nei campi non si scrivono; scrivi %3.</source>
        <translation>%1: &quot;%2&quot; is not acceptable: the point separates thousands, which the fields do not take; write %3.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è accettabile: la virgola separa le migliaia, che nei campi non si scrivono; scrivi %3.</source>
        <translation>%1: &quot;%2&quot; is not acceptable: the comma separates thousands, which the fields do not take; write %3.</translation>
    </message>
    <message>
        <source>Se il punto voleva dire la virgola dei decimali, scrivi %1.</source>
        <translation>If the point meant the decimal comma, write %1.</translation>
    </message>
    <message>
        <source>Se la virgola voleva dire il punto dei decimali, scrivi %1.</source>
        <translation>If the comma meant the decimal point, write %1.</translation>
    </message>
</context>
<context>
    <name>ColonneCsv</name>
    <message>
        <source>posizione dell&apos;oggetto 1, x (verso destra, dal centro della scatola)</source>
        <translation>position of object 1, x (rightward, from the centre of the box)</translation>
    </message>
    <message>
        <source>posizione dell&apos;oggetto 1, y (verso il basso)</source>
        <translation>position of object 1, y (downward)</translation>
    </message>
    <message>
        <source>velocità dell&apos;oggetto 1, intensità</source>
        <translation>velocity of object 1, magnitude</translation>
    </message>
    <message>
        <source>velocità dell&apos;oggetto 1, angolo</source>
        <translation>velocity of object 1, angle</translation>
    </message>
    <message>
        <source>accelerazione dell&apos;oggetto 1 con l&apos;interazione, intensità</source>
        <translation>acceleration of object 1 with the interaction, magnitude</translation>
    </message>
    <message>
        <source>accelerazione dell&apos;oggetto 1 con l&apos;interazione, angolo</source>
        <translation>acceleration of object 1 with the interaction, angle</translation>
    </message>
    <message>
        <source>posizione dell&apos;oggetto 2, x</source>
        <translation>position of object 2, x</translation>
    </message>
    <message>
        <source>posizione dell&apos;oggetto 2, y</source>
        <translation>position of object 2, y</translation>
    </message>
    <message>
        <source>velocità dell&apos;oggetto 2, intensità</source>
        <translation>velocity of object 2, magnitude</translation>
    </message>
    <message>
        <source>velocità dell&apos;oggetto 2, angolo</source>
        <translation>velocity of object 2, angle</translation>
    </message>
    <message>
        <source>accelerazione dell&apos;oggetto 2 con l&apos;interazione, intensità</source>
        <translation>acceleration of object 2 with the interaction, magnitude</translation>
    </message>
    <message>
        <source>accelerazione dell&apos;oggetto 2 con l&apos;interazione, angolo</source>
        <translation>acceleration of object 2 with the interaction, angle</translation>
    </message>
    <message>
        <source>centro di massa, x</source>
        <translation>centre of mass, x</translation>
    </message>
    <message>
        <source>centro di massa, y</source>
        <translation>centre of mass, y</translation>
    </message>
    <message>
        <source>velocità del centro di massa, intensità</source>
        <translation>velocity of the centre of mass, magnitude</translation>
    </message>
    <message>
        <source>velocità del centro di massa, angolo</source>
        <translation>velocity of the centre of mass, angle</translation>
    </message>
    <message>
        <source>energia cinetica totale</source>
        <translation>total kinetic energy</translation>
    </message>
    <message>
        <source>energia cinetica dell&apos;oggetto 1</source>
        <translation>kinetic energy of object 1</translation>
    </message>
    <message>
        <source>energia cinetica dell&apos;oggetto 2</source>
        <translation>kinetic energy of object 2</translation>
    </message>
    <message>
        <source>energia potenziale della molla (0 senza molla)</source>
        <translation>potential energy of the spring (0 without the spring)</translation>
    </message>
    <message>
        <source>energia meccanica: cinetica più molla</source>
        <translation>mechanical energy: kinetic plus spring</translation>
    </message>
    <message>
        <source>quantità di moto totale, intensità</source>
        <translation>total momentum, magnitude</translation>
    </message>
    <message>
        <source>quantità di moto totale, angolo</source>
        <translation>total momentum, angle</translation>
    </message>
    <message>
        <source>quantità di moto dell&apos;oggetto 1, intensità</source>
        <translation>momentum of object 1, magnitude</translation>
    </message>
    <message>
        <source>quantità di moto dell&apos;oggetto 1, angolo</source>
        <translation>momentum of object 1, angle</translation>
    </message>
    <message>
        <source>quantità di moto dell&apos;oggetto 2, intensità</source>
        <translation>momentum of object 2, magnitude</translation>
    </message>
    <message>
        <source>quantità di moto dell&apos;oggetto 2, angolo</source>
        <translation>momentum of object 2, angle</translation>
    </message>
    <message>
        <source>tempo simulato dall&apos;Avvia della corsa</source>
        <translation>simulated time since the run&apos;s Start</translation>
    </message>
</context>
<context>
    <name>Controlli</name>
    <message>
        <source>serve un numero finito</source>
        <translation>a finite number is needed</translation>
    </message>
    <message>
        <source>serve una massa maggiore di 0</source>
        <translation>a mass greater than 0 is needed</translation>
    </message>
    <message>
        <source>serve un raggio maggiore di 0 e minore di %1 px, perché l&apos;oggetto stia nella scatola</source>
        <translation>a radius greater than 0 and less than %1 px is needed for the object to fit in the box</translation>
    </message>
    <message>
        <source>serve un raggio minore di %1 px, perché con l&apos;oggetto 1 (raggio %2 px) i due dischi possano stare separati nella scatola</source>
        <translation>a radius less than %1 px is needed for the two discs to fit apart in the box beside object 1 (radius %2 px)</translation>
    </message>
    <message>
        <source>serve una posizione con il disco dentro la scatola (|x| + raggio ≤ %1 e |y| + raggio ≤ %2): con intensità %3 il centro è in x = %4, y = %5 e il raggio è %6</source>
        <translation>a position with the disc inside the box is needed (|x| + radius ≤ %1 and |y| + radius ≤ %2): with magnitude %3 the centre is at x = %4, y = %5 and the radius is %6</translation>
    </message>
    <message>
        <source>serve una posizione con il disco separato dall&apos;oggetto 1 (può toccarlo): i centri distano %1 px, meno della somma dei raggi, %2 px</source>
        <translation>a position with the disc apart from object 1 is needed (it may touch it): the centres are %1 px apart, less than the sum of the radii, %2 px</translation>
    </message>
    <message>
        <source>serve un attrito maggiore o uguale a 0</source>
        <translation>a friction greater than or equal to 0 is needed</translation>
    </message>
    <message>
        <source>serve un coefficiente da 0 a 1</source>
        <translation>a coefficient from 0 to 1 is needed</translation>
    </message>
    <message>
        <source>serve una lunghezza maggiore o uguale a 0</source>
        <translation>a length greater than or equal to 0 is needed</translation>
    </message>
    <message>
        <source>serve una costante maggiore o uguale a 0</source>
        <translation>a constant greater than or equal to 0 is needed</translation>
    </message>
    <message>
        <source>la molla è troppo rigida per il passo di %1 ms: con queste masse serve una costante minore di %2</source>
        <translation>the spring is too stiff for the %1 ms step: with these masses a constant less than %2 is needed</translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <extracomment>The last two of a list: &quot;A, B e C&quot;.</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>fuori intervallo: insieme a %1 dà un&apos;energia o una quantità di moto che non si può calcolare</source>
        <translation>out of range: together with %1 it gives an energy or a momentum that cannot be computed</translation>
    </message>
</context>
<context>
    <name>Conversione</name>
    <message>
        <source>&quot;%1&quot; non è un numero valido</source>
        <translation>&quot;%1&quot; is not a valid number</translation>
    </message>
</context>
<context>
    <name>DidascaliaGrafici</name>
    <message>
        <source>Oggetto %1: massa %2, velocità %3 px/s a %4°, coefficiente elastico %5</source>
        <extracomment>The settings of a body on a saved graph: &quot;Oggetto 1: massa 50, velocità 150 px/s a 0°, coefficiente elastico 1&quot;</extracomment>
        <translation>Object %1: mass %2, velocity %3 px/s at %4°, elastic coefficient %5</translation>
    </message>
    <message>
        <source>, accelerazione %1 px/s² a %2°</source>
        <translation>, acceleration %1 px/s² at %2°</translation>
    </message>
    <message>
        <source>, attrito viscoso %1</source>
        <translation>, viscous friction %1</translation>
    </message>
    <message>
        <source>Urto: restituzione e = %1</source>
        <translation>Collision: restitution e = %1</translation>
    </message>
    <message>
        <source>; accelerazione verso l&apos;altro: Oggetto 1 %1 px/s², Oggetto 2 %2 px/s²</source>
        <translation>; acceleration toward the other: Object 1 %1 px/s², Object 2 %2 px/s²</translation>
    </message>
    <message>
        <source>; molla: costante %1, lunghezza a riposo %2 px</source>
        <translation>; spring: constant %1, rest length %2 px</translation>
    </message>
    <message>
        <source>; pareti: coefficiente elastico %1</source>
        <translation>; walls: elastic coefficient %1</translation>
    </message>
</context>
<context>
    <name>Disposizione</name>
    <message>
        <source>Oggetto %1, posizione: %2 px, %3°</source>
        <translation>Object %1, position: %2 px, %3°</translation>
    </message>
    <message>
        <source>Oggetto %1, velocità: %2 px/s, %3°</source>
        <translation>Object %1, velocity: %2 px/s, %3°</translation>
    </message>
    <message>
        <source>Oggetto %1, accelerazione: %2 px/s², %3°</source>
        <translation>Object %1, acceleration: %2 px/s², %3°</translation>
    </message>
    <message>
        <source>Trascina per estrarre la velocità dell&apos;oggetto %1 (Maiusc: passi di 10 px/s e 15°; Esc annulla)</source>
        <translation>Drag to pull out object %1&apos;s velocity (Shift: steps of 10 px/s and 15°; Esc cancels)</translation>
    </message>
    <message>
        <source>Trascina per estrarre l&apos;accelerazione dell&apos;oggetto %1 (Maiusc: passi di 10 px/s² e 15°; Esc annulla)</source>
        <translation>Drag to pull out object %1&apos;s acceleration (Shift: steps of 10 px/s² and 15°; Esc cancels)</translation>
    </message>
    <message>
        <source>Trascina per spostare la posizione iniziale dell&apos;oggetto %1 (Maiusc: passi di 10 px e 15°; Esc annulla)</source>
        <translation>Drag to move the start position of object %1 (Shift: steps of 10 px and 15°; Esc cancels)</translation>
    </message>
    <message>
        <source>Trascina la punta per cambiare intensità e angolo della velocità dell&apos;oggetto %1 (Maiusc: passi di 10 px/s e 15°; Esc annulla)</source>
        <translation>Drag the tip to change the magnitude and angle of object %1&apos;s velocity (Shift: steps of 10 px/s and 15°; Esc cancels)</translation>
    </message>
    <message>
        <source>Trascina la punta per cambiare intensità e angolo dell&apos;accelerazione dell&apos;oggetto %1 (Maiusc: passi di 10 px/s² e 15°; Esc annulla)</source>
        <translation>Drag the tip to change the magnitude and angle of object %1&apos;s acceleration (Shift: steps of 10 px/s² and 15°; Esc cancels)</translation>
    </message>
</context>
<context>
    <name>ErroreSistema</name>
    <message>
        <source>il file o la cartella non esiste</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>permesso negato</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>è una cartella</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>una parte del percorso non è una cartella</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>il disco è in sola lettura</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>il disco è pieno</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>lo spazio concesso su questo disco è esaurito</source>
        <translation>your disk quota is used up</translation>
    </message>
    <message>
        <source>il file supera la dimensione massima consentita</source>
        <translation>the file exceeds the largest size allowed</translation>
    </message>
    <message>
        <source>il nome è troppo lungo</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>errore di lettura o scrittura sul dispositivo</source>
        <translation>input/output error on the device</translation>
    </message>
    <message>
        <source>troppi file aperti</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>troppi collegamenti simbolici nel percorso</source>
        <translation>too many symbolic links in the path</translation>
    </message>
    <message>
        <source>il file è in uso</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>il file non si può spostare su un altro disco</source>
        <translation>the file cannot be moved to another disk</translation>
    </message>
    <message>
        <source>il dispositivo non è disponibile</source>
        <translation>the device is not available</translation>
    </message>
    <message>
        <source>il file non ammette questa operazione</source>
        <translation>the file does not allow this operation</translation>
    </message>
    <message>
        <source>errore sconosciuto</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>errore di sistema %1</source>
        <translation>system error %1</translation>
    </message>
</context>
<context>
    <name>Errori</name>
    <message>
        <source>Errore sconosciuto</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>Esempi</name>
    <message>
        <source>Attrazione reciproca: azione e reazione</source>
        <translation>Mutual attraction: action and reaction</translation>
    </message>
    <message>
        <source>Ogni disco è attratto dall&apos;altro; il più leggero con accelerazione doppia.
Le forze sono uguali e opposte: mentre i dischi si avvicinano, il centro di massa resta fermo.</source>
        <translation>Each disc is pulled toward the other; the lighter one with twice the acceleration.
The forces are equal and opposite: as the discs come closer, the centre of mass stays still.</translation>
    </message>
    <message>
        <source>Un disco leggero urta un disco pesante fermo</source>
        <translation>A light disc hits a heavy disc at rest</translation>
    </message>
    <message>
        <source>Un disco colpisce un disco venti volte più pesante, fermo.
Il leggero torna indietro quasi con la stessa velocità; il pesante si muove appena.</source>
        <translation>A disc hits a disc twenty times heavier, at rest.
The light one bounces back at almost the same speed; the heavy one barely moves.</translation>
    </message>
    <message>
        <source>Oscillazioni smorzate dall&apos;attrito</source>
        <translation>Oscillations damped by friction</translation>
    </message>
    <message>
        <source>Come l&apos;oscillatore a molla, ma ogni disco è frenato dall&apos;attrito viscoso.
L&apos;ampiezza cala a ogni oscillazione, finché i dischi si fermano con la molla scarica (centri a 150 px).</source>
        <translation>Like the spring oscillator, but each disc is slowed by viscous friction.
The amplitude shrinks with every oscillation, until the discs stop with the spring at rest (centres 150 px apart).</translation>
    </message>
    <message>
        <source>Due dischi in orbita</source>
        <translation>Two discs in orbit</translation>
    </message>
    <message>
        <source>Due dischi uguali si attraggono e girano uno attorno all&apos;altro.
L&apos;attrazione fa da forza centripeta: la distanza e le velocità restano costanti.</source>
        <translation>Two equal discs attract each other and circle around one another.
The attraction is the centripetal force: the distance and the speeds stay constant.</translation>
    </message>
    <message>
        <source>Oscillatore a molla</source>
        <translation>Spring oscillator</translation>
    </message>
    <message>
        <source>Una molla allungata lega i due dischi, fermi all&apos;inizio.
Oscillano avanti e indietro con periodo costante, mentre il centro di massa resta fermo.</source>
        <translation>A stretched spring joins the two discs, at rest at the start.
They oscillate back and forth with a constant period, while the centre of mass stays still.</translation>
    </message>
    <message>
        <source>Caduta e rimbalzo sul pavimento</source>
        <translation>Falling and bouncing on the floor</translation>
    </message>
    <message>
        <source>Due palle di massa diversa cadono con la stessa accelerazione (90°, verso il basso) e toccano terra insieme.
Le pareti sono elastiche: rimbalzano sempre alla stessa altezza; la velocità cresce scendendo e cala salendo.</source>
        <translation>Two balls of different mass fall with the same acceleration (90°, downward) and reach the floor together.
The walls are elastic: they always bounce back to the same height; the speed grows on the way down and shrinks on the way up.</translation>
    </message>
    <message>
        <source>Un disco pesante urta un disco leggero fermo</source>
        <translation>A heavy disc hits a light disc at rest</translation>
    </message>
    <message>
        <source>Un disco colpisce un disco venti volte più leggero, fermo.
Il pesante prosegue quasi senza rallentare; il leggero parte con quasi il doppio della velocità del pesante.</source>
        <translation>A disc hits a disc twenty times lighter, at rest.
The heavy one goes on almost without slowing down; the light one leaves with almost twice the speed of the heavy one.</translation>
    </message>
    <message>
        <source>Urto perfettamente anelastico</source>
        <translation>Perfectly inelastic collision</translation>
    </message>
    <message>
        <source>I due dischi hanno coefficiente elastico 0: dopo l&apos;urto proseguono insieme.
La quantità di moto si conserva, mentre metà dell&apos;energia cinetica va perduta.</source>
        <translation>Both discs have elastic coefficient 0: after the collision they move on together.
Momentum is conserved, while half of the kinetic energy is lost.</translation>
    </message>
    <message>
        <source>Urto frontale fra masse uguali</source>
        <translation>Head-on collision of equal masses</translation>
    </message>
    <message>
        <source>Due dischi di massa uguale si vengono incontro, uno più veloce dell&apos;altro.
Dopo l&apos;urto si scambiano le velocità: confronta i valori prima e dopo nella finestra dei dati.</source>
        <translation>Two discs of equal mass move toward each other, one faster than the other.
In the collision they exchange velocities: compare the values before and after in the data window.</translation>
    </message>
    <message>
        <source>Urto obliquo fra masse uguali</source>
        <translation>Oblique collision of equal masses</translation>
    </message>
    <message>
        <source>Un disco colpisce di striscio un disco uguale, fermo.
Dopo l&apos;urto i due si allontanano lungo direzioni ad angolo retto: guarda gli angoli delle velocità.</source>
        <translation>A disc strikes an equal disc at rest a glancing blow.
After the collision the two move apart at right angles: look at the angles of the velocities.</translation>
    </message>
    <message>
        <source>Non c&apos;è nessun esempio &quot;%1&quot;</source>
        <translation>There is no example &quot;%1&quot;</translation>
    </message>
    <message>
        <source>esempio %1</source>
        <translation>example %1</translation>
    </message>
    <message>
        <source>Rimbalzi che si smorzano</source>
        <translation>Bounces that die down</translation>
    </message>
    <message>
        <source>Una palla lasciata ferma cade verso il basso; le pareti hanno coefficiente elastico E = 0,8.
A ogni rimbalzo risale a un&apos;altezza E² = 0,64 volte la precedente: in ogni urto con il pavimento la velocità scende a 0,8 volte e l&apos;energia cinetica al 64%, il 36% va perduto.</source>
        <translation>A ball released at rest falls downward; the walls have elastic coefficient E = 0.8.
At each bounce it rises to a height E² = 0.64 times the previous one: at each hit on the floor the speed drops to 0.8 times and the kinetic energy to 64%, 36% is lost.</translation>
    </message>
</context>
<context>
    <name>FinestraGrafici</name>
    <message>
        <source>Ek Oggetto 1</source>
        <translation>Ek Object 1</translation>
    </message>
    <message>
        <source>Ek Oggetto 2</source>
        <translation>Ek Object 2</translation>
    </message>
    <message>
        <source>Ek totale</source>
        <translation>Total Ek</translation>
    </message>
    <message>
        <source>energia della molla</source>
        <translation>spring energy</translation>
    </message>
    <message>
        <source>energia meccanica</source>
        <translation>mechanical energy</translation>
    </message>
    <message>
        <source>px Oggetto 1</source>
        <translation>px Object 1</translation>
    </message>
    <message>
        <source>py Oggetto 1</source>
        <translation>py Object 1</translation>
    </message>
    <message>
        <source>px Oggetto 2</source>
        <translation>px Object 2</translation>
    </message>
    <message>
        <source>py Oggetto 2</source>
        <translation>py Object 2</translation>
    </message>
    <message>
        <source>px totale</source>
        <translation>Total px</translation>
    </message>
    <message>
        <source>py totale</source>
        <translation>Total py</translation>
    </message>
    <message>
        <source>vx Oggetto 1</source>
        <translation>vx Object 1</translation>
    </message>
    <message>
        <source>vy Oggetto 1</source>
        <translation>vy Object 1</translation>
    </message>
    <message>
        <source>vx Oggetto 2</source>
        <translation>vx Object 2</translation>
    </message>
    <message>
        <source>vy Oggetto 2</source>
        <translation>vy Object 2</translation>
    </message>
    <message>
        <source>|v| Oggetto 1</source>
        <translation>|v| Object 1</translation>
    </message>
    <message>
        <source>|v| Oggetto 2</source>
        <translation>|v| Object 2</translation>
    </message>
    <message>
        <source>x Oggetto 1</source>
        <translation>x Object 1</translation>
    </message>
    <message>
        <source>y Oggetto 1</source>
        <translation>y Object 1</translation>
    </message>
    <message>
        <source>x Oggetto 2</source>
        <translation>x Object 2</translation>
    </message>
    <message>
        <source>y Oggetto 2</source>
        <translation>y Object 2</translation>
    </message>
    <message>
        <source>x centro di massa</source>
        <translation>x centre of mass</translation>
    </message>
    <message>
        <source>y centro di massa</source>
        <translation>y centre of mass</translation>
    </message>
    <message>
        <source>Energia (u.m. = unità di massa)</source>
        <translation>Energy (m.u. = mass unit)</translation>
    </message>
    <message>
        <source>Energia</source>
        <translation>Energy</translation>
    </message>
    <message>
        <source>E (u.m.·px²/s²)</source>
        <translation>E (m.u.·px²/s²)</translation>
    </message>
    <message>
        <source>u.m.·px²/s²</source>
        <translation>m.u.·px²/s²</translation>
    </message>
    <message>
        <source>Quantità di moto (u.m. = unità di massa)</source>
        <translation>Momentum (m.u. = mass unit)</translation>
    </message>
    <message>
        <source>Quantità di moto</source>
        <translation>Momentum</translation>
    </message>
    <message>
        <source>p (u.m.·px/s)</source>
        <translation>p (m.u.·px/s)</translation>
    </message>
    <message>
        <source>u.m.·px/s</source>
        <translation>m.u.·px/s</translation>
    </message>
    <message>
        <source>Velocità dei due oggetti</source>
        <translation>Velocity of the two objects</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Posizione (dal centro della scatola)</source>
        <translation>Position (from the centre of the box)</translation>
    </message>
    <message>
        <source>Posizione</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Grafici</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>Salva &amp;immagine…</source>
        <translation>Save &amp;image…</translation>
    </message>
    <message>
        <source>Salva i tre grafici come immagine PNG o SVG, con il titolo della lezione e le impostazioni</source>
        <translation>Saves the three charts as a PNG or SVG picture, with the lesson&apos;s title and the settings</translation>
    </message>
    <message>
        <source>tempo (s)</source>
        <translation>time (s)</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Sceglie le grandezze di questo grafico</source>
        <translation>Chooses the quantities this chart plots</translation>
    </message>
    <message>
        <source>Nessuna serie scelta</source>
        <translation>No series chosen</translation>
    </message>
    <message>
        <source>t = %1 s</source>
        <translation>t = %1 s</translation>
    </message>
    <message>
        <source>Salva immagine</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>Immagine PNG (*.png);;Disegno SVG (*.svg)</source>
        <translation>PNG image (*.png);;SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>(sistema del centro di massa; le curve: scatola)</source>
        <translation>(centre-of-mass frame; the curves: box)</translation>
    </message>
</context>
<context>
    <name>GuidaRapida</name>
    <message>
        <source>Guida rapida</source>
        <translation>Quick guide</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Informazioni su Tarvelo</source>
        <translation>About Tarvelo</translation>
    </message>
    <message>
        <source>Simulazione in tempo reale di due dischi in una scatola: pareti, urti, attrito viscoso, attrazione reciproca e molla, con le guide, le scie e i grafici delle energie e della quantità di moto. Per studenti e insegnanti di fisica.</source>
        <translation>Real-time simulation of two discs in a box: walls, collisions, viscous friction, mutual attraction and a spring, with guides, trails and graphs of the energies and the momentum. For physics students and teachers.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Il riferimento&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Le lunghezze sono in &lt;b&gt;px&lt;/b&gt; (pixel della scatola, 500 × 400 px); i tempi in secondi.&lt;/li&gt;&lt;li&gt;L&apos;origine è nel &lt;b&gt;centro della scatola&lt;/b&gt;; x cresce verso destra, &lt;b&gt;y cresce verso il basso&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;Gli angoli sono in &lt;b&gt;gradi&lt;/b&gt;, misurati da +x in &lt;b&gt;senso orario&lt;/b&gt; sullo schermo: 0° verso destra, 90° verso il basso.&lt;/li&gt;&lt;li&gt;Ogni vettore si imposta con intensità e angolo.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;The frame&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Lengths are in &lt;b&gt;px&lt;/b&gt; (pixels of the box, 500 × 400 px); times in seconds.&lt;/li&gt;&lt;li&gt;The origin is at the &lt;b&gt;centre of the box&lt;/b&gt;; x grows to the right, &lt;b&gt;y grows downward&lt;/b&gt;.&lt;/li&gt;&lt;li&gt;Angles are in &lt;b&gt;degrees&lt;/b&gt;, measured from +x &lt;b&gt;clockwise&lt;/b&gt; on the screen: 0° to the right, 90° downward.&lt;/li&gt;&lt;li&gt;Every vector is set by its magnitude and angle.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;I campi&lt;/h3&gt;&lt;table cellpadding=&apos;3&apos;&gt;&lt;tr&gt;&lt;th align=&apos;left&apos;&gt;Campo&lt;/th&gt;&lt;th align=&apos;left&apos;&gt;Significato&lt;/th&gt;&lt;th align=&apos;left&apos;&gt;Unità&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;h3&gt;The fields&lt;/h3&gt;&lt;table cellpadding=&apos;3&apos;&gt;&lt;tr&gt;&lt;th align=&apos;left&apos;&gt;Field&lt;/th&gt;&lt;th align=&apos;left&apos;&gt;Meaning&lt;/th&gt;&lt;th align=&apos;left&apos;&gt;Unit&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;I campi dell&apos;Oggetto 2 hanno lo stesso significato per il secondo disco.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The fields of Object 2 mean the same for the second disc.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Licenza: GNU General Public License, versione 3 o successiva (GPL-3.0-or-later). Tarvelo è software libero e non ha alcuna garanzia.</source>
        <translation>Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later). Tarvelo is free software and comes with no warranty at all.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Durante la lezione&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Avvia/Arresta&lt;/b&gt; (F5): parte dai valori dei campi / ferma la corsa.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pausa/Riprendi&lt;/b&gt; (F6): ferma il tempo e lo riprende da dove era.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Passo avanti&lt;/b&gt; (F7, in pausa): avanza di 0,1 s esatti.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Passo indietro&lt;/b&gt; (Maiusc+F7, in pausa): torna indietro di 0,1 s. In pausa il cursore del tempo, sotto il disegno, mostra la corsa in qualunque momento; &lt;b&gt;Riprendi&lt;/b&gt; o &lt;b&gt;Passo avanti&lt;/b&gt; proseguono da lì, e ciò che veniva dopo si perde.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Velocità&lt;/b&gt;: da 0,25× a 4×; il passo della fisica resta 0,01 s.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Guide&lt;/b&gt;: frecce di posizione (punteggiata), velocità (continua) e accelerazione (tratteggiata) di ogni corpo, in verde e in blu; in rosso il centro di massa. La velocità è disegnata lunga quanto lo spazio percorso in 1 s. Il sottomenu &lt;b&gt;Visualizza ▸ Guide&lt;/b&gt; sceglie quali disegnare: posizioni, velocità, accelerazioni, linea fra gli oggetti, centro di massa e sua velocità.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Scie&lt;/b&gt;: il percorso degli ultimi secondi. &lt;b&gt;Grafici&lt;/b&gt;: energie, quantità di moto e velocità nel tempo.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Schermo intero&lt;/b&gt; (F11): per il proiettore.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Registra dati…&lt;/b&gt; (Ctrl+R): scrive una riga CSV ogni 0,1 s, con le colonne e il tempo di tarvelo-sim, fino ad Arresta; scelto prima di una corsa, parte con l&apos;Avvia. La barra di stato conta le righe.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;During the lesson&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Start/Stop&lt;/b&gt; (F5): starts from the values of the fields / stops the run.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pause/Resume&lt;/b&gt; (F6): stops time and resumes it from where it was.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Step forward&lt;/b&gt; (F7, while paused): advances exactly 0.1 s.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Step back&lt;/b&gt; (Shift+F7, while paused): goes back 0.1 s. While paused, the time slider below the drawing shows the run at any moment; &lt;b&gt;Resume&lt;/b&gt; or &lt;b&gt;Step forward&lt;/b&gt; go on from there, and what came after is lost.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Speed&lt;/b&gt;: from 0.25× to 4×; the physics step stays 0.01 s.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Guides&lt;/b&gt;: arrows of position (dotted), velocity (solid) and acceleration (dashed) of each body, in green and in blue; the centre of mass in red. The velocity is drawn as long as the distance covered in 1 s. The submenu &lt;b&gt;View ▸ Guides&lt;/b&gt; chooses which are drawn: positions, velocities, accelerations, the line between the objects, the centre of mass and its velocity.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Trails&lt;/b&gt;: the path of the last seconds. &lt;b&gt;Graphs&lt;/b&gt;: energies, momentum and speed over time.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Full screen&lt;/b&gt; (F11): for the projector.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Record data…&lt;/b&gt; (Ctrl+R): writes a CSV row every 0.1 s, with the columns and the time of tarvelo-sim, until Stop; chosen before a run, it starts with Start. The status bar counts the rows.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;I due tempi&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;t (corsa)&lt;/b&gt;, accanto al cursore del tempo e nel pannello dei valori: il tempo della corsa, che riparte da 0 a ogni Avvia, come nei grafici e nelle righe di tarvelo-sim.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Tempo trascorso&lt;/b&gt;, nella barra di stato di ogni finestra: somma tutte le corse dall&apos;avvio del programma e non riparte con l&apos;Avvia. La barra si aggiorna a ogni decimo di secondo di corsa, con l&apos;energia cinetica (Ek); prima della prima corsa legge «Tempo trascorso (sec): 0» ed «Ek : 0».&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;The two times&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;t (run)&lt;/b&gt;, beside the time slider and in the readout: the time of the run, which starts again from 0 at every Start, as in the graphs and in the rows of tarvelo-sim.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Elapsed time&lt;/b&gt;, in the status bar of every window: it adds up every run since the program started and does not start again with Start. The bar is updated at every tenth of a second of run, with the kinetic energy (Ek); before the first run it reads «Elapsed time (s): 0» and «Total Ek: 0».&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Sul disegno&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Prima dell&apos;Avvia il disegno mostra la &lt;b&gt;disposizione iniziale&lt;/b&gt;: trascina un disco (da qualunque punto al suo interno) per spostarlo, la punta di una freccia per cambiare la velocità o l&apos;accelerazione; una freccia nulla o nascosta dal disco si estrae dalla piccola maniglia accanto al bordo (Maiusc: passi di 10 px e 15°; Esc annulla). Con il disegno attivo, Tab sceglie un disco o una punta e i tasti freccia la spostano.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Modifica ▸ Annulla&lt;/b&gt; (Ctrl+Z) e &lt;b&gt;Ripeti&lt;/b&gt; (Ctrl+Maiusc+Z): i cambiamenti della disposizione, fatti nei campi o sul disegno.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Valori&lt;/b&gt;: accanto a ogni freccia delle guide, il suo valore con l&apos;unità. &lt;b&gt;Pannello dei valori&lt;/b&gt;: tempo, velocità, quantità di moto ed energie in grande, leggibili dal fondo dell&apos;aula; sta accanto alla scatola se la finestra ne lascia lo spazio, altrimenti in un angolo libero, e non copre mai dischi, frecce o valori. Le masse sono in unità di massa (u.m.).&lt;/li&gt;&lt;li&gt;Una freccia più lunga della scatola si ferma al bordo con una doppia punta.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Che cosa osservare&lt;/b&gt;: la descrizione della lezione aperta, accanto al disegno e sopra i campi; ciascuna si chiude con ✕ e torna con la lezione seguente.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Grafici&lt;/b&gt;: il pulsante &lt;b&gt;Serie&lt;/b&gt; di ogni grafico sceglie che cosa disegna (componenti della velocità e della quantità di moto, posizioni, energie); il cursore segue il mouse e legge ogni valore; &lt;b&gt;Salva immagine…&lt;/b&gt; scrive anche il titolo della lezione e le impostazioni.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;On the picture&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Before Start the picture shows the &lt;b&gt;initial set-up&lt;/b&gt;: drag a disc (from anywhere inside it) to move it, or the tip of an arrow to change the velocity or the acceleration; an arrow of zero length, or hidden by its disc, is pulled out of the small handle beside the rim (Shift: steps of 10 px and 15°; Esc cancels). With the picture focused, Tab chooses a disc or a tip and the arrow keys move it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Edit ▸ Undo&lt;/b&gt; (Ctrl+Z) and &lt;b&gt;Redo&lt;/b&gt; (Ctrl+Shift+Z): the changes of the set-up, made in the fields or on the picture.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Values&lt;/b&gt;: beside each guide arrow, its value with its unit. &lt;b&gt;Values panel&lt;/b&gt;: time, velocities, momentum and energies in large type, readable from the back of the room; it stands beside the box where the window leaves room, otherwise in a free corner, and never covers a disc, an arrow or a value. Masses are in mass units (m.u.).&lt;/li&gt;&lt;li&gt;An arrow longer than the box stops at the edge with a double head.&lt;/li&gt;&lt;li&gt;&lt;b&gt;What to observe&lt;/b&gt;: the description of the lesson opened, beside the picture and above the fields; ✕ closes each one, and both come back with the next lesson.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Graphs&lt;/b&gt;: each chart&apos;s &lt;b&gt;Series&lt;/b&gt; button chooses what it plots (velocity and momentum components, positions, energies); the cursor follows the mouse and reads every value; &lt;b&gt;Save image…&lt;/b&gt; also writes the lesson&apos;s title and the settings.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Gli urti&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Simulazione ▸ Registro degli urti&lt;/b&gt;: una riga per ogni urto fra i dischi e per ogni parete, con le velocità, la quantità di moto e l&apos;energia cinetica subito prima e subito dopo, quanto sono cambiate (|Δp|, ΔEc) e, per un urto, la restituzione efficace e. Segue la corsa; un doppio clic su una riga mette in pausa al momento che precede l&apos;evento. &lt;b&gt;Copia come CSV&lt;/b&gt; e &lt;b&gt;Salva come CSV…&lt;/b&gt; danno le righe di tarvelo-sim --urti.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Simulazione ▸ Velocità ▸ Rallenta agli urti&lt;/b&gt;: dopo ogni urto fra i dischi, mezzo secondo di corsa a 0,25×, poi la velocità scelta; il disegno scrive «Rallentato all&apos;urto».&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Collisions&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Simulation ▸ Collision log&lt;/b&gt;: one row for every collision of the discs and every wall, with the velocities, the momentum and the kinetic energy just before and just after, how much they changed (|Δp|, ΔKE) and, for a collision, the effective restitution e. It follows the run; a double click on a row pauses at the moment before the event. &lt;b&gt;Copy as CSV&lt;/b&gt; and &lt;b&gt;Save as CSV…&lt;/b&gt; give the rows of tarvelo-sim --urti.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Simulation ▸ Speed ▸ Slow down at collisions&lt;/b&gt;: after every collision of the discs, half a second of run at 0.25×, then the chosen speed; the picture says «Slowed at the collision».&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sistema del centro di massa&lt;/b&gt;: il moto visto da chi si muove con il centro di massa, che resta fermo dov&apos;era quando la voce è stata scelta; la scatola si sposta. Frecce, scie, valori e pannello sono relativi al centro di massa: le quantità di moto si annullano a vicenda e in un urto elastico frontale le velocità si invertono. Le curve dei grafici e i dati restano nel sistema della scatola; il cursore dei grafici legge i valori relativi e lo dice.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;&lt;b&gt;Centre-of-mass frame&lt;/b&gt;: the motion as seen by someone moving with the centre of mass, which stays where it was when the item was chosen; the box moves. Arrows, trails, values and panel are relative to the centre of mass: the momenta cancel each other, and in a head-on elastic collision the velocities reverse. The graphs&apos; curves and the data stay in the box&apos;s frame; the graphs&apos; cursor reads the relative values and says so.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quantità di moto ed energia&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Visualizza ▸ Diagramma delle quantità di moto&lt;/b&gt;: accanto al disegno, p₁ e p₂ in coda l&apos;uno all&apos;altro e la loro somma p dalla stessa origine, in una scala fissata all&apos;Avvia. Dopo un urto fra i dischi il diagramma di subito prima resta accanto, sbiadito: p è la stessa freccia.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Barre dell&apos;energia&lt;/b&gt;: energia cinetica di ogni corpo, della molla, totale e quanto è cambiata dall&apos;Avvia (negativa se si è persa energia).&lt;/li&gt;&lt;li&gt;Seguono la corsa, i passi e il cursore del tempo.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Visualizza ▸ Guide ▸ Quantità di moto&lt;/b&gt;: su ogni disco una fascia larga e chiara, lunga p diviso la massa media dei due corpi.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Momentum and energy&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;View ▸ Momentum diagram&lt;/b&gt;: beside the picture, p₁ and p₂ head to tail and their sum p from the same origin, on a scale fixed at Start. After a collision between the discs the diagram from just before it stays beside, faint: p is the same arrow.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Energy bars&lt;/b&gt;: the kinetic energy of each body, the spring&apos;s energy, the total and how much it has changed since Start (negative when energy was lost).&lt;/li&gt;&lt;li&gt;They follow the run, the steps and the time slider.&lt;/li&gt;&lt;li&gt;&lt;b&gt;View ▸ Guides ▸ Momenta&lt;/b&gt;: on each disc a wide faint band, as long as p divided by the mean mass of the two bodies.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Il modello&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Ogni corpo avanza a passi di 0,01 s (Eulero semi-implicito): prima la velocità cresce di accelerazione × 0,01 s, poi la posizione cresce di velocità × 0,01 s.&lt;/li&gt;&lt;li&gt;L&apos;attrito viscoso di coefficiente c toglie a ogni passo la frazione c/10 della velocità.&lt;/li&gt;&lt;li&gt;Pareti: il coefficiente elastico delle pareti E (da 0 a 1, di solito 1) è la frazione della velocità perpendicolare alla parete che resta dopo il rimbalzo; con E minore di 1 un disco lasciato cadere risale ogni volta a un&apos;altezza E² volte la precedente.&lt;/li&gt;&lt;li&gt;I dischi si toccano quando la distanza fra i centri è minore della somma dei raggi; nell&apos;urto il coefficiente di restituzione è la media dei due coefficienti elastici (1 elastico, 0 perfettamente anelastico).&lt;/li&gt;&lt;li&gt;Attrazione: ciascun corpo ha un&apos;accelerazione costante verso l&apos;altro.&lt;/li&gt;&lt;li&gt;Molla: su ciascun corpo agisce k × (distanza − lunghezza a riposo), divisa per la sua massa.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;The model&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Each body advances in steps of 0.01 s (semi-implicit Euler): first the velocity grows by acceleration × 0.01 s, then the position grows by velocity × 0.01 s.&lt;/li&gt;&lt;li&gt;Viscous friction with coefficient c takes away the fraction c/10 of the velocity at every step.&lt;/li&gt;&lt;li&gt;Walls: the elastic coefficient of the walls E (from 0 to 1, usually 1) is the fraction of the velocity perpendicular to the wall that remains after the bounce; with E less than 1 a dropped disc rises each time to a height E² times the previous one.&lt;/li&gt;&lt;li&gt;The discs touch when the distance between their centres is less than the sum of their radii; in a collision the coefficient of restitution is the mean of the two elastic coefficients (1 elastic, 0 perfectly inelastic).&lt;/li&gt;&lt;li&gt;Attraction: each body has a constant acceleration toward the other.&lt;/li&gt;&lt;li&gt;Spring: each body is acted on by k × (distance − rest length), divided by its mass.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Preparare una lezione&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;File ▸ Salva&lt;/b&gt; (Ctrl+S) conserva tutti i campi in uno scenario (&lt;tt&gt;.tarvelo&lt;/tt&gt;); &lt;b&gt;Apri…&lt;/b&gt; (Ctrl+O) e &lt;b&gt;Apri recenti&lt;/b&gt; li riempiono di nuovo, senza far partire la corsa.&lt;/li&gt;&lt;li&gt;&lt;b&gt;File ▸ Titolo e descrizione…&lt;/b&gt;: il nome della lezione e che cosa osservare, salvati con lo scenario.&lt;/li&gt;&lt;li&gt;&lt;b&gt;File ▸ Esempi&lt;/b&gt;: undici lezioni pronte, dagli urti alla molla.&lt;/li&gt;&lt;li&gt;Un asterisco nel titolo della finestra dice che i campi sono cambiati dall&apos;ultimo salvataggio; chiudendo, il programma chiede se salvarli.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Preparing a lesson&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;File ▸ Save&lt;/b&gt; (Ctrl+S) keeps all the fields in a scenario (&lt;tt&gt;.tarvelo&lt;/tt&gt;); &lt;b&gt;Open…&lt;/b&gt; (Ctrl+O) and &lt;b&gt;Open recent&lt;/b&gt; fill them in again, without starting the run.&lt;/li&gt;&lt;li&gt;&lt;b&gt;File ▸ Title and description…&lt;/b&gt;: the name of the lesson and what to observe, saved with the scenario.&lt;/li&gt;&lt;li&gt;&lt;b&gt;File ▸ Examples&lt;/b&gt;: eleven ready lessons, from collisions to the spring.&lt;/li&gt;&lt;li&gt;An asterisk in the window&apos;s title says that the fields have changed since they were last saved; on closing, the program asks whether to save them.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>Registratore</name>
    <message>
        <source>La registrazione in &quot;%1&quot; non può cominciare: %2</source>
        <translation>Recording into &quot;%1&quot; cannot start: %2</translation>
    </message>
    <message>
        <source>La registrazione in &quot;%1&quot; si è interrotta dopo %2 riga: %3</source>
        <translation>Recording into &quot;%1&quot; stopped after %2 row: %3</translation>
    </message>
    <message>
        <source>La registrazione in &quot;%1&quot; si è interrotta dopo %2 righe: %3</source>
        <translation>Recording into &quot;%1&quot; stopped after %2 rows: %3</translation>
    </message>
</context>
<context>
    <name>Scenario</name>
    <message>
        <source>Lo scenario &quot;%1&quot; non si può aprire: %2</source>
        <translation>The scenario &quot;%1&quot; cannot be opened: %2</translation>
    </message>
    <message>
        <source>riga %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>riga %1, colonna %2</source>
        <translation>line %1, column %2</translation>
    </message>
    <message>
        <source>NaN e Infinity non sono numeri ammessi in uno scenario (trovato %1): serve un numero finito</source>
        <translation>NaN and Infinity are not numbers a scenario allows (found %1): a finite number is needed</translation>
    </message>
    <message>
        <source>il numero %1 è fuori dall&apos;intervallo dei numeri a 64 bit</source>
        <translation>the number %1 is outside the range of 64-bit numbers</translation>
    </message>
    <message>
        <source>il file finisce a metà (è stato troncato?)</source>
        <translation>the file ends halfway (was it cut short?)</translation>
    </message>
    <message>
        <source>manca una virgola tra due chiavi, o la graffa } che chiude l&apos;oggetto</source>
        <translation>a comma between two keys is missing, or the brace } that closes the object</translation>
    </message>
    <message>
        <source>mancano i due punti : dopo il nome di una chiave</source>
        <translation>the colon : after the name of a key is missing</translation>
    </message>
    <message>
        <source>manca una virgola tra due valori, o la parentesi ] che chiude l&apos;elenco</source>
        <translation>a comma between two values is missing, or the bracket ] that closes the list</translation>
    </message>
    <message>
        <source>manca una virgola tra due valori</source>
        <translation>a comma between two values is missing</translation>
    </message>
    <message>
        <source>valore non valido</source>
        <translation>invalid value</translation>
    </message>
    <message>
        <source>valore non valido: %1</source>
        <translation>invalid value: %1</translation>
    </message>
    <message>
        <source>sequenza con \ non valida in un testo</source>
        <translation>invalid sequence with \ in a text</translation>
    </message>
    <message>
        <source>testo non in UTF-8 valido</source>
        <translation>text that is not valid UTF-8</translation>
    </message>
    <message>
        <source>un testo tra virgolette non è chiuso</source>
        <translation>a text in quotes is not closed</translation>
    </message>
    <message>
        <source>serve un oggetto JSON tra graffe { }</source>
        <translation>a JSON object in braces { } is needed</translation>
    </message>
    <message>
        <source>troppi livelli di graffe o parentesi uno dentro l&apos;altro</source>
        <translation>too many levels of braces or brackets one inside another</translation>
    </message>
    <message>
        <source>il documento è troppo grande</source>
        <translation>the document is too large</translation>
    </message>
    <message>
        <source>c&apos;è altro testo dopo la graffa } che chiude lo scenario</source>
        <translation>there is more text after the brace } that closes the scenario</translation>
    </message>
    <message>
        <source>un testo tra virgolette non ammette caratteri di controllo (un a capo si scrive \n)</source>
        <translation>a text in quotes allows no control characters (a line break is written \n)</translation>
    </message>
    <message>
        <source>la chiave &quot;%1&quot; compare due volte</source>
        <translation>the key &quot;%1&quot; appears twice</translation>
    </message>
    <message>
        <source>numero scritto in un modo che JSON non ammette: %1</source>
        <translation>a number written in a way JSON does not allow: %1</translation>
    </message>
    <message>
        <source>un numero</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>un testo</source>
        <translation>a text</translation>
    </message>
    <message>
        <source>un oggetto { }</source>
        <translation>an object { }</translation>
    </message>
    <message>
        <source>true o false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>%1: %2, non %3</source>
        <extracomment>A value a run would refuse: where it is, what is needed, the value: &quot;chiave &quot;oggetto1.massa&quot; (riga 9): serve una massa maggiore di 0, non -3&quot;</extracomment>
        <translation>%1: %2, not %3</translation>
    </message>
    <message>
        <source>un elenco [ ]</source>
        <translation>a list [ ]</translation>
    </message>
    <message>
        <source>niente</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>il titolo va su una riga sola, senza caratteri di controllo</source>
        <translation>the title goes on a single line, without control characters</translation>
    </message>
    <message>
        <source>la descrizione ammette a capo e tabulazioni, ma nessun altro carattere di controllo</source>
        <translation>the description allows line breaks and tabs, but no other control character</translation>
    </message>
    <message>
        <source>il file supera 1 MB, troppo per uno scenario</source>
        <translation>the file is larger than 1 MB, too large for a scenario</translation>
    </message>
    <message>
        <source>il file è vuoto</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>il file comincia con il segno BOM, che uno scenario non ammette: salvalo come UTF-8 senza BOM</source>
        <translation>the file starts with a byte order mark, which a scenario does not allow: save it as UTF-8 without BOM</translation>
    </message>
    <message>
        <source>il file è in UTF-16: salvalo come UTF-8 senza BOM</source>
        <translation>the file is in UTF-16: save it as UTF-8 without BOM</translation>
    </message>
    <message>
        <source>il testo non è UTF-8 valido</source>
        <translation>the text is not valid UTF-8</translation>
    </message>
    <message>
        <source>serve un oggetto JSON tra graffe { }, non un elenco</source>
        <translation>a JSON object in braces { } is needed, not a list</translation>
    </message>
    <message>
        <source>chiave &quot;%1&quot; (%2)</source>
        <translation>key &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>chiave &quot;%1&quot;</source>
        <translation>key &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: serve %2, non %3</source>
        <extracomment>Where, what the key must hold, what it holds: &quot;chiave &quot;versione&quot; (riga 3): serve un numero, non un testo&quot;</extracomment>
        <translation>%1: %2 is needed, not %3</translation>
    </message>
    <message>
        <source> (togli le virgolette intorno a %1)</source>
        <translation> (remove the quotes around %1)</translation>
    </message>
    <message>
        <source>manca la chiave &quot;formato&quot;: non è uno scenario di Tarvelo</source>
        <translation>the key &quot;formato&quot; is missing: this is not a Tarvelo scenario</translation>
    </message>
    <message>
        <source>%1: non è uno scenario di Tarvelo (serve &quot;%2&quot;)</source>
        <translation>%1: this is not a Tarvelo scenario (&quot;%2&quot; is needed)</translation>
    </message>
    <message>
        <source>manca la chiave &quot;versione&quot;</source>
        <translation>the key &quot;versione&quot; is missing</translation>
    </message>
    <message>
        <source>%1: serve un numero intero da 1 in su, non %2</source>
        <translation>%1: a whole number from 1 up is needed, not %2</translation>
    </message>
    <message>
        <source>è nella versione %1 del formato, più recente di questo Tarvelo, che legge fino alla %2: aggiorna Tarvelo per aprirlo</source>
        <translation>it is in version %1 of the format, newer than this Tarvelo, which reads up to version %2: update Tarvelo to open it</translation>
    </message>
    <message>
        <source>chiave sconosciuta</source>
        <translation>unknown key</translation>
    </message>
    <message>
        <source>è una cartella, non un file</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>il file non esiste</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>errore di lettura: %1</source>
        <translation>read error: %1</translation>
    </message>
    <message>
        <source>il file esistente è protetto in scrittura</source>
        <translation>the existing file is write-protected</translation>
    </message>
    <message>
        <source>la cartella &quot;%1&quot; non accetta nuovi file</source>
        <translation>the folder &quot;%1&quot; does not accept new files</translation>
    </message>
    <message>
        <source>la cartella &quot;%1&quot; non esiste</source>
        <translation>the folder &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>una parte del percorso &quot;%1&quot; non è una cartella</source>
        <translation>a part of the path &quot;%1&quot; is not a folder</translation>
    </message>
    <message>
        <source>non hai il permesso di scrivere nella cartella &quot;%1&quot;</source>
        <translation>you do not have permission to write in the folder &quot;%1&quot;</translation>
    </message>
    <message>
        <source>la cartella &quot;%1&quot; è su un disco in sola lettura</source>
        <translation>the folder &quot;%1&quot; is on a read-only disk</translation>
    </message>
    <message>
        <source>Lo scenario &quot;%1&quot; non si può salvare: %2</source>
        <translation>The scenario &quot;%1&quot; cannot be saved: %2</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è una cartella</source>
        <translation>a folder is in its place</translation>
    </message>
    <message>
        <source>al suo posto c&apos;è un file speciale (un dispositivo, una coda), non un file normale</source>
        <translation>a special file (a device, a pipe) is in its place, not a regular file</translation>
    </message>
    <message>
        <source>il file vecchio non si è potuto sostituire: %1</source>
        <translation>the old file could not be replaced: %1</translation>
    </message>
    <message>
        <source>serve un elenco [ ] che per ciascuno dei %1 grafici tenga l&apos;elenco dei nomi delle sue serie</source>
        <translation>needs a list [ ] that holds, for each of the %1 charts, the list of its series&apos; names</translation>
    </message>
    <message>
        <source>la serie &quot;%1&quot; non esiste</source>
        <translation>the series &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>la serie &quot;%1&quot; compare due volte nello stesso grafico</source>
        <translation>the series &quot;%1&quot; appears twice in the same chart</translation>
    </message>
    <message>
        <source>serve un elenco [ ] dei nomi delle guide da disegnare</source>
        <translation>a list [ ] of the names of the guides to draw is needed</translation>
    </message>
    <message>
        <source>la guida &quot;%1&quot; non esiste</source>
        <translation>the guide &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>la guida &quot;%1&quot; compare due volte</source>
        <translation>the guide &quot;%1&quot; appears twice</translation>
    </message>
</context>
<context>
    <name>Sim</name>
    <message>
        <source>I,A</source>
        <extracomment>The metavariable of a vector in the usage: its intensity (magnitude) and its angle.</extracomment>
        <translation>M,A</translation>
    </message>
    <message>
        <source>massa dell&apos;oggetto 1</source>
        <translation>mass of object 1</translation>
    </message>
    <message>
        <source>massa dell&apos;oggetto 2</source>
        <translation>mass of object 2</translation>
    </message>
    <message>
        <source>raggio dell&apos;oggetto 1, in pixel</source>
        <translation>radius of object 1, in pixels</translation>
    </message>
    <message>
        <source>raggio dell&apos;oggetto 2, in pixel</source>
        <translation>radius of object 2, in pixels</translation>
    </message>
    <message>
        <source>attrito viscoso dell&apos;oggetto 1</source>
        <translation>viscous friction of object 1</translation>
    </message>
    <message>
        <source>attrito viscoso dell&apos;oggetto 2</source>
        <translation>viscous friction of object 2</translation>
    </message>
    <message>
        <source>coefficiente elastico dell&apos;oggetto 1</source>
        <translation>elastic coefficient of object 1</translation>
    </message>
    <message>
        <source>coefficiente elastico dell&apos;oggetto 2</source>
        <translation>elastic coefficient of object 2</translation>
    </message>
    <message>
        <source>posizione dell&apos;oggetto 1 dal centro della scatola</source>
        <translation>position of object 1 from the centre of the box</translation>
    </message>
    <message>
        <source>posizione dell&apos;oggetto 2 dal centro della scatola</source>
        <translation>position of object 2 from the centre of the box</translation>
    </message>
    <message>
        <source>velocità dell&apos;oggetto 1, in pixel al secondo</source>
        <translation>velocity of object 1, in pixels per second</translation>
    </message>
    <message>
        <source>velocità dell&apos;oggetto 2, in pixel al secondo</source>
        <translation>velocity of object 2, in pixels per second</translation>
    </message>
    <message>
        <source>accelerazione dell&apos;oggetto 1</source>
        <translation>acceleration of object 1</translation>
    </message>
    <message>
        <source>accelerazione dell&apos;oggetto 2</source>
        <translation>acceleration of object 2</translation>
    </message>
    <message>
        <source>accelerazione dell&apos;oggetto 1 verso l&apos;oggetto 2</source>
        <translation>acceleration of object 1 toward object 2</translation>
    </message>
    <message>
        <source>accelerazione dell&apos;oggetto 2 verso l&apos;oggetto 1</source>
        <translation>acceleration of object 2 toward object 1</translation>
    </message>
    <message>
        <source>attiva l&apos;interazione a molla</source>
        <translation>joins the objects with the spring</translation>
    </message>
    <message>
        <source>la spegne (dopo uno scenario che la attiva)</source>
        <translation>removes the spring (after a scenario that has it)</translation>
    </message>
    <message>
        <source>costante della molla</source>
        <translation>spring constant</translation>
    </message>
    <message>
        <source>lunghezza della molla scarica, in pixel</source>
        <translation>rest length of the spring, in pixels</translation>
    </message>
    <message>
        <source>secondi simulati: una riga ogni 0.1 s, round(T / 0.1) righe</source>
        <translation>simulated seconds: one row every 0.1 s, round(T / 0.1) rows</translation>
    </message>
    <message>
        <source>legge tutte le impostazioni da uno scenario .tarvelo</source>
        <translation>reads every setting from a .tarvelo scenario</translation>
    </message>
    <message>
        <source>Scenari. Le opzioni delle impostazioni vanno dopo --scenario o --esempio,
e ne cambiano i valori:</source>
        <translation>Scenarios. The options of the settings go after --scenario or --esempio,
and change their values:</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>come --scenario, con uno degli esempi del programma</source>
        <translation>like --scenario, with one of the program&apos;s examples</translation>
    </message>
    <message>
        <source>elenca gli esempi, con il loro titolo, ed esce</source>
        <translation>lists the examples, with their titles, and exits</translation>
    </message>
    <message>
        <source>scrive le impostazioni in uno scenario, senza simulare</source>
        <translation>writes the settings to a scenario, without simulating</translation>
    </message>
    <message>
        <source>TESTO</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>titolo dello scenario salvato, su una riga</source>
        <translation>title of the saved scenario, on one line</translation>
    </message>
    <message>
        <source>descrizione dello scenario salvato: cosa osservare</source>
        <translation>description of the saved scenario: what to observe</translation>
    </message>
    <message>
        <source>mostra questo aiuto ed esce</source>
        <translation>shows this help and exits</translation>
    </message>
    <message>
        <source>Altro:</source>
        <translation>Other:</translation>
    </message>
    <message>
        <source>fuori intervallo: il numero è troppo grande o troppo vicino a zero per un double</source>
        <translation>out of range: the number is too large or too close to zero for a double</translation>
    </message>
    <message>
        <source>valore non valido per %1: %2 (%3)</source>
        <translation>invalid value for %1: %2 (%3)</translation>
    </message>
    <message>
        <source>serve un numero finito, con il punto come separatore decimale</source>
        <translation>a finite number is needed, with a point as decimal separator</translation>
    </message>
    <message>
        <source>non attiva</source>
        <translation>off</translation>
    </message>
    <message>
        <source>serve INTENSITA,ANGOLO: due numeri finiti separati da una virgola, con il punto come separatore decimale</source>
        <translation>MAGNITUDE,ANGLE is needed: two finite numbers separated by a comma, with a point as decimal separator</translation>
    </message>
    <message>
        <source>serve un numero di secondi da 0 a 1000000000000, con il punto come separatore decimale</source>
        <translation>a number of seconds from 0 to 1000000000000 is needed, with a point as decimal separator</translation>
    </message>
    <message>
        <source>esempio sconosciuto: %1 (l&apos;elenco degli esempi: tarvelo-sim --elenco-esempi)</source>
        <translation>unknown example: %1 (the list of examples: tarvelo-sim --elenco-esempi)</translation>
    </message>
    <message>
        <source>manca il nome del file di %1</source>
        <translation>the file name of %1 is missing</translation>
    </message>
    <message>
        <source>opzione sconosciuta: %1 (l&apos;elenco delle opzioni: tarvelo-sim --help)</source>
        <translation>unknown option: %1 (the list of options: tarvelo-sim --help)</translation>
    </message>
    <message>
        <source>argomento inatteso: %1 (l&apos;elenco delle opzioni: tarvelo-sim --help)</source>
        <translation>unexpected argument: %1 (the list of options: tarvelo-sim --help)</translation>
    </message>
    <message>
        <source>--scenario e --esempio leggono tutte le impostazioni: se ne può dare uno solo (%1 viene dopo %2)</source>
        <translation>--scenario and --esempio read every setting: only one of them may be given (%1 comes after %2)</translation>
    </message>
    <message>
        <source>l&apos;opzione %1 viene prima di %2, che ne prenderebbe il posto: mettila dopo</source>
        <translation>the option %1 comes before %2, which would replace it: put it after</translation>
    </message>
    <message>
        <source>l&apos;opzione %1 non vuole un valore: %2</source>
        <translation>the option %1 takes no value: %2</translation>
    </message>
    <message>
        <source>manca il valore dell&apos;opzione %1 (%1 %2)</source>
        <translation>the value of the option %1 is missing (%1 %2)</translation>
    </message>
    <message>
        <source>Uso: tarvelo-sim [OPZIONI] &gt; corsa.csv
     tarvelo-sim --scenario FILE [OPZIONI] &gt; corsa.csv
     tarvelo-sim [--scenario FILE] [OPZIONI] --salva-scenario FILE

Simula i due oggetti senza finestre, su un orologio virtuale più veloce del tempo
reale, e scrive su standard output una tabella CSV: l&apos;intestazione e una riga ogni
0.1 secondi simulati (tempo, posizioni, velocità e accelerazioni dei due oggetti,
centro di massa, energia cinetica).

I numeri usano il punto come separatore decimale, qualunque sia la lingua del
sistema. Un vettore si scrive INTENSITA,ANGOLO, con l&apos;angolo in gradi. Ogni opzione
vale anche nella forma --opzione=valore.

Opzioni (tra parentesi il valore predefinito):
</source>
        <translation>Usage: tarvelo-sim [OPTIONS] &gt; run.csv
       tarvelo-sim --scenario FILE [OPTIONS] &gt; run.csv
       tarvelo-sim [--scenario FILE] [OPTIONS] --salva-scenario FILE

Simulates the two objects without windows, on a virtual clock faster than real
time, and writes a CSV table to standard output: the header and one row every
0.1 simulated seconds (time, positions, velocities and accelerations of the two
objects, centre of mass, kinetic energy).

Numbers use a point as decimal separator, whatever the system&apos;s language. A
vector is written MAGNITUDE,ANGLE, with the angle in degrees. Every option also
works in the form --option=value.

Options (defaults in parentheses):
</translation>
    </message>
    <message>
        <source>non è stato possibile scrivere il CSV su standard output</source>
        <translation>the CSV could not be written to standard output</translation>
    </message>
    <message>
        <source>%1; lo scenario non è stato salvato</source>
        <translation>%1; the scenario was not saved</translation>
    </message>
    <message>
        <source>mostra il nome e la versione ed esce</source>
        <translation>shows the name and the version and exits</translation>
    </message>
    <message>
        <source>scrive anche il registro degli urti (CSV) in FILE</source>
        <translation>also writes the collision log (CSV) to FILE</translation>
    </message>
    <message>
        <source>
Stato di uscita: 0 se la corsa è riuscita; 2 se un&apos;opzione, uno scenario o un
valore non è valido (nessun CSV); 1 se il CSV, il registro degli urti o lo
scenario non si è potuto scrivere; 3 se la corsa si è fermata prima della fine
perché un passo avrebbe portato i valori oltre ciò che si può calcolare (le
righe fin lì restano).

Colonne del CSV (u.m. è l&apos;unità di massa scelta):
</source>
        <translation>
Exit status: 0 if the run succeeded; 2 if an option, a scenario or a value is
not valid (no CSV); 1 if the CSV, the collision log or the scenario could not be
written; 3 if the run stopped before its end because a step would have taken
the values beyond what can be computed (the rows up to then remain).

CSV columns (m.u. is the unit of mass you chose):
</translation>
    </message>
    <message>
        <source>
Il registro degli urti (--urti) ha una riga per ogni urto fra i dischi (tipo
urto) e per ogni parete incontrata (tipo parete), in ordine: tempo (s, la fine
del passo di 0.01 s dell&apos;evento), tipo, oggetto (1 o 2), le velocità dei due
oggetti prima e dopo (px/s, x e y), la quantità di moto totale prima e dopo
(u.m.·px/s, x e y) e l&apos;energia cinetica totale prima e dopo (u.m.·px²/s²).
</source>
        <translation>
The collision log (--urti) has one row for every contact of the discs (tipo
urto) and every wall met (tipo parete), in order: tempo (s, the end of the
event&apos;s 0.01 s step), tipo, oggetto (1 or 2), the velocities of both objects
before and after (px/s, x and y), the total momentum before and after (m.u.·px/s,
x and y) and the total kinetic energy before and after (m.u.·px²/s²).
</translation>
    </message>
    <message>
        <source>non è stato possibile scrivere il registro degli urti in &quot;%1&quot;</source>
        <translation>the collision log could not be written to &quot;%1&quot;</translation>
    </message>
    <message>
        <source>coefficiente elastico delle pareti, da 0 a 1</source>
        <translation>elastic coefficient of the walls, from 0 to 1</translation>
    </message>
</context>
<context>
    <name>Sistema</name>
    <message>
        <source>La simulazione si è fermata dopo %1 s: un passo dell&apos;oggetto %2 avrebbe portato i valori oltre ciò che si può calcolare. Gli oggetti restano nell&apos;ultimo stato valido; riduci i valori più estremi e riavvia.</source>
        <translation>The simulation stopped after %1 s: a step of object %2 would have taken the values beyond what can be computed. The objects stay in their last valid state; reduce the most extreme values and start again.</translation>
    </message>
</context>
<context>
    <name>TFormAnteprima</name>
    <message>
        <source>Evoluzione Grafica</source>
        <translation>Graphical view</translation>
    </message>
    <message>
        <source>Area di disegno</source>
        <translation>Drawing area</translation>
    </message>
    <message>
        <source>Tempo della corsa</source>
        <translation>Time of the run</translation>
    </message>
    <message>
        <source>In pausa, trascina per rivedere la corsa fino a quel momento; Riprendi o Passo avanti proseguono da lì.</source>
        <translation>While paused, drag to review the run up to that moment; Resume or Step forward go on from there.</translation>
    </message>
    <message>
        <source>Tempo della corsa mostrato, in s dall&apos;avvio</source>
        <translation>Time of the run shown, in s from the start</translation>
    </message>
    <message>
        <source>Vedi guide sistema</source>
        <translation>Show guides</translation>
    </message>
    <message>
        <source> Dati evoluzione</source>
        <translation>Data view</translation>
    </message>
    <message>
        <source>Imposta</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Barra di stato</source>
        <translation>Status bar</translation>
    </message>
</context>
<context>
    <name>TFormDati</name>
    <message>
        <source>Dati Evoluzione</source>
        <translation>Data view</translation>
    </message>
    <message>
        <source>Oggetto 1</source>
        <translation>Object 1</translation>
    </message>
    <message>
        <source>Posizione X:</source>
        <translation>Position x:</translation>
    </message>
    <message>
        <source>Posizione Y:</source>
        <translation>Position y:</translation>
    </message>
    <message>
        <source>Intensità Velocità:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Angolo Velocità:</source>
        <translation>Velocity angle:</translation>
    </message>
    <message>
        <source>Intensità acc.:</source>
        <translation>Acceleration:</translation>
    </message>
    <message>
        <source>Angolo acc.:</source>
        <translation>Acc. angle:</translation>
    </message>
    <message>
        <source>Massa:</source>
        <translation>Mass:</translation>
    </message>
    <message>
        <source>Raggio:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Attrito viscoso:</source>
        <translation>Friction:</translation>
    </message>
    <message>
        <source>Coeff. elastico:</source>
        <translation>Elastic coeff.:</translation>
    </message>
    <message>
        <source>Oggetto 2</source>
        <translation>Object 2</translation>
    </message>
    <message>
        <source>Centro di Massa del sistema</source>
        <translation>Centre of mass of the system</translation>
    </message>
    <message>
        <source>Evoluzione Grafica</source>
        <translation>Graphical view</translation>
    </message>
    <message>
        <source>Imposta</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Barra di stato</source>
        <translation>Status bar</translation>
    </message>
</context>
<context>
    <name>TFormImposta</name>
    <message>
        <source>Inserimento dati del sistema</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>Oggetto 1</source>
        <translation>Object 1</translation>
    </message>
    <message>
        <source>Massa:</source>
        <translation>Mass:</translation>
    </message>
    <message>
        <source>Raggio:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Attrito viscoso:</source>
        <translation>Viscous friction:</translation>
    </message>
    <message>
        <source>Coefficente elastico:</source>
        <translation>Elastic coefficient:</translation>
    </message>
    <message>
        <source>Vettore posizione</source>
        <translation>Position vector</translation>
    </message>
    <message>
        <source>Intensità posizione:</source>
        <translation>Position magnitude:</translation>
    </message>
    <message>
        <source>Angolo posizione:</source>
        <translation>Position angle:</translation>
    </message>
    <message>
        <source>Vettore velocità</source>
        <translation>Velocity vector</translation>
    </message>
    <message>
        <source>Intensità Velocità:</source>
        <translation>Velocity magnitude:</translation>
    </message>
    <message>
        <source>Angolo Velocità:</source>
        <translation>Velocity angle:</translation>
    </message>
    <message>
        <source>Vettore accelerazione</source>
        <translation>Acceleration vector</translation>
    </message>
    <message>
        <source>Intensità accelerazione:</source>
        <translation>Accel. magnitude:</translation>
    </message>
    <message>
        <source>Angolo accelerazione:</source>
        <translation>Acceleration angle:</translation>
    </message>
    <message>
        <source>Costanti di Interazione</source>
        <translation>Interaction constants</translation>
    </message>
    <message>
        <source>Intensità accelerazione verso oggetto 2:</source>
        <translation>Acceleration toward Object 2:</translation>
    </message>
    <message>
        <source>Interazione a molla</source>
        <translation>Spring interaction</translation>
    </message>
    <message>
        <source>Costante della molla:</source>
        <translation>Spring constant:</translation>
    </message>
    <message>
        <source>Lunghezza molla scarica:</source>
        <translation>Spring rest length:</translation>
    </message>
    <message>
        <source>Oggetto 2</source>
        <translation>Object 2</translation>
    </message>
    <message>
        <source>Intensità accelerazione verso oggetto 1:</source>
        <translation>Acceleration toward Object 1:</translation>
    </message>
    <message>
        <source>Avvia</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Evoluzione Dati</source>
        <translation>Data view</translation>
    </message>
    <message>
        <source>Evoluzione Grafica</source>
        <translation>Graphical view</translation>
    </message>
    <message>
        <source>Barra di stato</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Pareti</source>
        <translation>Walls</translation>
    </message>
    <message>
        <source>Coefficiente elastico delle pareti:</source>
        <translation>Elastic coefficient of the walls:</translation>
    </message>
</context>
<context>
    <name>Unita</name>
    <message>
        <source>gradi</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>Posizione X dell&apos;Oggetto 1</source>
        <translation>Position x of Object 1</translation>
    </message>
    <message>
        <source>Posizione Y dell&apos;Oggetto 1</source>
        <translation>Position y of Object 1</translation>
    </message>
    <message>
        <source>Intensità della velocità dell&apos;Oggetto 1</source>
        <translation>Speed of Object 1</translation>
    </message>
    <message>
        <source>Angolo della velocità dell&apos;Oggetto 1</source>
        <translation>Angle of the velocity of Object 1</translation>
    </message>
    <message>
        <source>Intensità dell&apos;accelerazione dell&apos;Oggetto 1, interazione compresa</source>
        <translation>Magnitude of the acceleration of Object 1, interaction included</translation>
    </message>
    <message>
        <source>Angolo dell&apos;accelerazione dell&apos;Oggetto 1</source>
        <translation>Angle of the acceleration of Object 1</translation>
    </message>
    <message>
        <source>Massa dell&apos;Oggetto 1</source>
        <translation>Mass of Object 1</translation>
    </message>
    <message>
        <source>unità di massa</source>
        <translation>mass units</translation>
    </message>
    <message>
        <source>Raggio dell&apos;Oggetto 1</source>
        <translation>Radius of Object 1</translation>
    </message>
    <message>
        <source>Coefficiente di attrito viscoso dell&apos;Oggetto 1</source>
        <translation>Viscous friction coefficient of Object 1</translation>
    </message>
    <message>
        <source>numero puro</source>
        <translation>pure number</translation>
    </message>
    <message>
        <source>Coefficiente elastico dell&apos;Oggetto 1</source>
        <translation>Elastic coefficient of Object 1</translation>
    </message>
    <message>
        <source>Posizione X dell&apos;Oggetto 2</source>
        <translation>Position x of Object 2</translation>
    </message>
    <message>
        <source>Posizione Y dell&apos;Oggetto 2</source>
        <translation>Position y of Object 2</translation>
    </message>
    <message>
        <source>Intensità della velocità dell&apos;Oggetto 2</source>
        <translation>Speed of Object 2</translation>
    </message>
    <message>
        <source>Angolo della velocità dell&apos;Oggetto 2</source>
        <translation>Angle of the velocity of Object 2</translation>
    </message>
    <message>
        <source>Intensità dell&apos;accelerazione dell&apos;Oggetto 2, interazione compresa</source>
        <translation>Magnitude of the acceleration of Object 2, interaction included</translation>
    </message>
    <message>
        <source>Angolo dell&apos;accelerazione dell&apos;Oggetto 2</source>
        <translation>Angle of the acceleration of Object 2</translation>
    </message>
    <message>
        <source>Massa dell&apos;Oggetto 2</source>
        <translation>Mass of Object 2</translation>
    </message>
    <message>
        <source>Raggio dell&apos;Oggetto 2</source>
        <translation>Radius of Object 2</translation>
    </message>
    <message>
        <source>Coefficiente di attrito viscoso dell&apos;Oggetto 2</source>
        <translation>Viscous friction coefficient of Object 2</translation>
    </message>
    <message>
        <source>Coefficiente elastico dell&apos;Oggetto 2</source>
        <translation>Elastic coefficient of Object 2</translation>
    </message>
    <message>
        <source>Posizione X del centro di massa</source>
        <translation>Position x of the centre of mass</translation>
    </message>
    <message>
        <source>Posizione Y del centro di massa</source>
        <translation>Position y of the centre of mass</translation>
    </message>
    <message>
        <source>Intensità della velocità del centro di massa</source>
        <translation>Speed of the centre of mass</translation>
    </message>
    <message>
        <source>Angolo della velocità del centro di massa</source>
        <translation>Angle of the velocity of the centre of mass</translation>
    </message>
    <message>
        <source>unità di massa/s²</source>
        <translation>mass units/s²</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <extracomment>What a field or a value is, and its unit: &quot;Raggio del disco (Oggetto 1), in px&quot;.</extracomment>
        <translation>%1, in %2</translation>
    </message>
    <message>
        <source>u.m.·px²/s²</source>
        <translation>m.u.·px²/s²</translation>
    </message>
    <message>
        <source>u.m.·px/s</source>
        <translation>m.u.·px/s</translation>
    </message>
</context>
<context>
    <name>Vista</name>
    <message>
        <source>velocità</source>
        <translation>velocity</translation>
    </message>
    <message>
        <source>accelerazione</source>
        <translation>acceleration</translation>
    </message>
    <message>
        <source>posizione</source>
        <translation>position</translation>
    </message>
    <message>
        <source>Oggetto 1</source>
        <translation>Object 1</translation>
    </message>
    <message>
        <source>Oggetto 2</source>
        <translation>Object 2</translation>
    </message>
    <message>
        <source>fra gli oggetti</source>
        <translation>between objects</translation>
    </message>
    <message>
        <source>centro di massa</source>
        <translation>centre of mass</translation>
    </message>
    <message>
        <source>In pausa</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Velocità %1</source>
        <translation>Speed %1</translation>
    </message>
    <message>
        <source>Disposizione iniziale</source>
        <translation>Initial set-up</translation>
    </message>
    <message>
        <source>Ec</source>
        <translation>KE</translation>
    </message>
    <message>
        <source>Em</source>
        <translation>ME</translation>
    </message>
    <message>
        <source>molla</source>
        <translation>spring</translation>
    </message>
    <message>
        <source>interazione</source>
        <translation>interaction</translation>
    </message>
    <message>
        <source>attrazione</source>
        <translation>attraction</translation>
    </message>
    <message>
        <source>repulsione</source>
        <translation>repulsion</translation>
    </message>
    <message>
        <source>distanza</source>
        <translation>distance</translation>
    </message>
    <message>
        <source>u.m.·px²/s²</source>
        <translation>m.u.·px²/s²</translation>
    </message>
    <message>
        <source>u.m.·px/s</source>
        <translation>m.u.·px/s</translation>
    </message>
    <message>
        <source>t (corsa)</source>
        <translation>t (run)</translation>
    </message>
    <message>
        <source>Rallentato all&apos;urto (%1)</source>
        <translation>Slowed at the collision (%1)</translation>
    </message>
    <message>
        <source>Sistema del centro di massa</source>
        <translation>Centre-of-mass frame</translation>
    </message>
    <message>
        <source>Ec₁</source>
        <translation>KE₁</translation>
    </message>
    <message>
        <source>Ec₂</source>
        <translation>KE₂</translation>
    </message>
    <message>
        <source>ΔEm</source>
        <translation>ΔME</translation>
    </message>
    <message>
        <source>Energia</source>
        <translation>Energy</translation>
    </message>
    <message>
        <source>Quantità di moto</source>
        <translation>Momentum</translation>
    </message>
    <message>
        <source>prima</source>
        <translation>before</translation>
    </message>
    <message>
        <source>dopo</source>
        <translation>after</translation>
    </message>
    <message>
        <source>quantità di moto</source>
        <translation>momentum</translation>
    </message>
    <message>
        <source>Energia nel CM</source>
        <translation>Energy in the CM frame</translation>
    </message>
    <message>
        <source>Quantità di moto nel CM</source>
        <translation>Momentum in the CM frame</translation>
    </message>
</context>
<context>
    <name>tarvelo::TAzioniLezione</name>
    <message>
        <source>0,2&amp;5×</source>
        <translation>0.2&amp;5×</translation>
    </message>
    <message>
        <source>0,&amp;5×</source>
        <translation>0.&amp;5×</translation>
    </message>
    <message>
        <source>&amp;1×</source>
        <translation>&amp;1×</translation>
    </message>
    <message>
        <source>&amp;2×</source>
        <translation>&amp;2×</translation>
    </message>
    <message>
        <source>&amp;4×</source>
        <translation>&amp;4×</translation>
    </message>
    <message>
        <source>&amp;Avvia</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Pausa</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Passo a&amp;vanti</source>
        <translation>Step &amp;forward</translation>
    </message>
    <message>
        <source>Passo &amp;indietro</source>
        <translation>Step &amp;back</translation>
    </message>
    <message>
        <source>&amp;Imposta</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>Evoluzione &amp;grafica</source>
        <translation>&amp;Graphical view</translation>
    </message>
    <message>
        <source>Evoluzione &amp;dati</source>
        <translation>&amp;Data view</translation>
    </message>
    <message>
        <source>G&amp;rafici</source>
        <translation>G&amp;raphs</translation>
    </message>
    <message>
        <source>G&amp;uide</source>
        <translation>G&amp;uides</translation>
    </message>
    <message>
        <source>&amp;Scie</source>
        <translation>&amp;Trails</translation>
    </message>
    <message>
        <source>Schermo i&amp;ntero</source>
        <translation>&amp;Full screen</translation>
    </message>
    <message>
        <source>&amp;Guida rapida</source>
        <translation>&amp;Quick guide</translation>
    </message>
    <message>
        <source>&amp;Informazioni</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Barra dei menu</source>
        <translation>Menu bar</translation>
    </message>
    <message>
        <source>&amp;Simulazione</source>
        <translation>&amp;Simulation</translation>
    </message>
    <message>
        <source>V&amp;elocità</source>
        <translation>Sp&amp;eed</translation>
    </message>
    <message>
        <source>&amp;Visualizza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Aiuto</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Lingua</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>A&amp;rresta</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>&amp;Riprendi</source>
        <translation>&amp;Resume</translation>
    </message>
    <message>
        <source>&amp;Valori</source>
        <translation>&amp;Values</translation>
    </message>
    <message>
        <source>Scrive accanto a ogni freccia delle guide il suo valore con l&apos;unità</source>
        <translation>Writes each guide arrow&apos;s value, with its unit, beside it</translation>
    </message>
    <message>
        <source>&amp;Pannello dei valori</source>
        <translation>Values &amp;panel</translation>
    </message>
    <message>
        <source>Mostra sul disegno il tempo, le velocità, la quantità di moto e le energie, in grande</source>
        <translation>Shows the time, the velocities, the momentum and the energies on the picture, in large type</translation>
    </message>
    <message>
        <source>&amp;Mostra le guide</source>
        <translation>&amp;Show the guides</translation>
    </message>
    <message>
        <source>Mostra o toglie tutte le guide scelte qui sotto, come il pulsante &quot;Vedi guide sistema&quot;</source>
        <translation>Shows or hides all the guides chosen below, as the &quot;Show guides&quot; button does</translation>
    </message>
    <message>
        <source>&amp;Posizioni</source>
        <translation>&amp;Positions</translation>
    </message>
    <message>
        <source>La freccia punteggiata dal centro della scatola a ogni corpo</source>
        <translation>The dotted arrow from the centre of the box to each body</translation>
    </message>
    <message>
        <source>&amp;Velocità</source>
        <translation>&amp;Velocities</translation>
    </message>
    <message>
        <source>La freccia continua della velocità di ogni corpo</source>
        <translation>The solid arrow of each body&apos;s velocity</translation>
    </message>
    <message>
        <source>&amp;Accelerazioni</source>
        <translation>&amp;Accelerations</translation>
    </message>
    <message>
        <source>La freccia tratteggiata dell&apos;accelerazione di ogni corpo</source>
        <translation>The dashed arrow of each body&apos;s acceleration</translation>
    </message>
    <message>
        <source>&amp;Linea fra gli oggetti</source>
        <translation>&amp;Line between the objects</translation>
    </message>
    <message>
        <source>Il segmento che unisce i centri dei due corpi</source>
        <translation>The segment that joins the centres of the two bodies</translation>
    </message>
    <message>
        <source>&amp;Centro di massa e sua velocità</source>
        <translation>&amp;Centre of mass and its velocity</translation>
    </message>
    <message>
        <source>Il centro di massa, in rosso, con la freccia della sua velocità</source>
        <translation>The centre of mass, in red, with the arrow of its velocity</translation>
    </message>
    <message>
        <source>Registro degli &amp;urti</source>
        <translation>Collision &amp;log</translation>
    </message>
    <message>
        <source>Una riga per ogni urto e per ogni parete, con le velocità, la quantità di moto e l&apos;energia subito prima e subito dopo</source>
        <translation>One row for every collision and every wall, with the velocities, the momentum and the energy just before and just after</translation>
    </message>
    <message>
        <source>&amp;Rallenta agli urti</source>
        <translation>&amp;Slow down at collisions</translation>
    </message>
    <message>
        <source>Dopo ogni urto fra i dischi, mezzo secondo di corsa a 0,25×, poi la velocità scelta</source>
        <translation>After every collision of the discs, half a second of run at 0.25×, then the chosen speed</translation>
    </message>
    <message>
        <source>Sistema del &amp;centro di massa</source>
        <translation>&amp;Centre-of-mass frame</translation>
    </message>
    <message>
        <source>Mostra il moto visto da chi si muove con il centro di massa: il centro di massa resta fermo dov&apos;è ora, velocità e valori sono relativi a esso</source>
        <translation>Shows the motion as seen by someone moving with the centre of mass: the centre of mass stays where it is now, velocities and values are relative to it</translation>
    </message>
    <message>
        <source>Diagramma delle &amp;quantità di moto</source>
        <translation>&amp;Momentum diagram</translation>
    </message>
    <message>
        <source>Accanto al disegno, p₁ e p₂ in coda l&apos;uno all&apos;altro e la loro somma; dopo un urto anche il diagramma di prima, sbiadito</source>
        <translation>Beside the picture, p₁ and p₂ head to tail and their sum; after a collision also the diagram from before it, faint</translation>
    </message>
    <message>
        <source>&amp;Barre dell&apos;energia</source>
        <translation>&amp;Energy bars</translation>
    </message>
    <message>
        <source>Accanto al disegno, l&apos;energia cinetica di ogni corpo, quella della molla, il totale e quanto è cambiato dall&apos;avvio</source>
        <translation>Beside the picture, each body&apos;s kinetic energy, the spring&apos;s, the total and how much it has changed since the start</translation>
    </message>
    <message>
        <source>&amp;Quantità di moto</source>
        <translation>&amp;Momenta</translation>
    </message>
    <message>
        <source>La fascia larga della quantità di moto m·v di ogni corpo, in scala con la massa media</source>
        <translation>The wide band of each body&apos;s momentum m·v, scaled by the mean mass</translation>
    </message>
</context>
<context>
    <name>tarvelo::TCstmStatBarDgClock</name>
    <message>
        <source>Tempo trascorso (sec): </source>
        <translation>Elapsed time (s): </translation>
    </message>
    <message>
        <source>Ek Sistema: </source>
        <translation>Total Ek: </translation>
    </message>
    <message>
        <source>Tempo trascorso (sec): 0</source>
        <translation>Elapsed time (s): 0</translation>
    </message>
    <message>
        <source>Ek : 0</source>
        <translation>Total Ek: 0</translation>
    </message>
    <message>
        <source>Tempo simulato trascorso, in s</source>
        <translation>Simulated time elapsed, in s</translation>
    </message>
    <message>
        <source>Energia cinetica totale dei due oggetti, in unità di massa · px²/s²</source>
        <translation>Total kinetic energy of the two objects, in mass units · px²/s²</translation>
    </message>
</context>
<context>
    <name>tarvelo::TFileScenario</name>
    <message>
        <source>Scenari di Tarvelo (*.tarvelo);;Tutti i file (*)</source>
        <translation>Tarvelo scenarios (*.tarvelo);;All files (*)</translation>
    </message>
    <message>
        <source>&amp;Nuovo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Apri…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>&amp;Salva</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Salva &amp;con nome…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>&amp;Titolo e descrizione…</source>
        <translation>&amp;Title and description…</translation>
    </message>
    <message>
        <source>&amp;Esci</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Apri scenario</source>
        <translation>Open scenario</translation>
    </message>
    <message>
        <source>Salva scenario</source>
        <translation>Save scenario</translation>
    </message>
    <message>
        <source>Titolo e descrizione dello scenario</source>
        <translation>Title and description of the scenario</translation>
    </message>
    <message>
        <source>Titolo</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Che cosa osservare</source>
        <translation>What to observe</translation>
    </message>
    <message>
        <source>&amp;Titolo:</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <source>&amp;Che cosa osservare:</source>
        <translation>&amp;What to observe:</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Salvare le modifiche a &quot;%1&quot; prima di continuare?</source>
        <translation>Save the changes to &quot;%1&quot; before going on?</translation>
    </message>
    <message>
        <source>Se non le salvi, le modifiche andranno perse.</source>
        <translation>If you do not save them, the changes will be lost.</translation>
    </message>
    <message>
        <source>&amp;Non salvare</source>
        <translation>Do&amp;n&apos;t save</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>%1 (esempio)</source>
        <translation>%1 (example)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Apri &amp;recenti</source>
        <translation>Open &amp;recent</translation>
    </message>
    <message>
        <source>Ese&amp;mpi</source>
        <translation>Exa&amp;mples</translation>
    </message>
    <message>
        <source>Senza nome</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Nessun file recente</source>
        <translation>No recent files</translation>
    </message>
    <message>
        <source>&amp;Svuota elenco</source>
        <translation>&amp;Clear list</translation>
    </message>
</context>
<context>
    <name>tarvelo::TFinestraUrti</name>
    <message>
        <source>Registro degli urti</source>
        <translation>Collision log</translation>
    </message>
    <message>
        <source>Una riga per ogni urto fra i dischi e per ogni parete, con i valori subito prima e subito dopo. Doppio clic su una riga: la corsa va in pausa al momento che la precede.</source>
        <translation>One row for every collision of the discs and every wall, with the values just before and just after. Double-click a row: the run pauses at the moment before it.</translation>
    </message>
    <message>
        <source>&amp;Copia come CSV</source>
        <translation>&amp;Copy as CSV</translation>
    </message>
    <message>
        <source>&amp;Salva come CSV…</source>
        <translation>&amp;Save as CSV…</translation>
    </message>
    <message>
        <source>C&amp;hiudi</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Salva il registro degli urti</source>
        <translation>Save the collision log</translation>
    </message>
    <message>
        <source>urti.csv</source>
        <translation>collisions.csv</translation>
    </message>
    <message>
        <source>Tabelle CSV (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>Il registro degli urti non si può salvare in &quot;%1&quot;.</source>
        <translation>The collision log cannot be saved to &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>tarvelo::TFormAnteprima</name>
    <message>
        <source>Vedi guide sistema</source>
        <translation>Show guides</translation>
    </message>
    <message>
        <source>Togli guide sistema</source>
        <translation>Hide guides</translation>
    </message>
    <message>
        <source>t (corsa) = %1 s</source>
        <translation>t (run) = %1 s</translation>
    </message>
</context>
<context>
    <name>tarvelo::TFormImposta</name>
    <message>
        <source>Arresta</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Avvia</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>tarvelo::TGrafici</name>
    <message>
        <source>Il modulo dei grafici non è stato trovato.</source>
        <translation>The graphs module was not found.</translation>
    </message>
    <message>
        <source>Il modulo dei grafici non si carica: %1</source>
        <translation>The graphs module does not load: %1</translation>
    </message>
</context>
<context>
    <name>tarvelo::TModelloUrti</name>
    <message>
        <source>t</source>
        <translation>t</translation>
    </message>
    <message>
        <source>La fine del passo di 0,01 s in cui è avvenuto, dall&apos;Avvia</source>
        <translation>The end of the 0.01 s step in which it happened, from Start</translation>
    </message>
    <message>
        <source>Evento</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Urto fra i dischi, o parete incontrata da un disco</source>
        <translation>Collision of the discs, or a wall met by a disc</translation>
    </message>
    <message>
        <source>Oggetto</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Il disco che ha incontrato la parete o trovato il contatto</source>
        <translation>The disc that met the wall or found the contact</translation>
    </message>
    <message>
        <source>u.m.·px/s</source>
        <translation>m.u.·px/s</translation>
    </message>
    <message>
        <source>Quantità di moto totale m₁v₁ + m₂v₂</source>
        <translation>Total momentum m₁v₁ + m₂v₂</translation>
    </message>
    <message>
        <source>Ec prima</source>
        <translation>KE before</translation>
    </message>
    <message>
        <source>u.m.·px²/s²</source>
        <translation>m.u.·px²/s²</translation>
    </message>
    <message>
        <source>Energia cinetica totale ½m₁v₁² + ½m₂v₂²</source>
        <translation>Total kinetic energy ½m₁v₁² + ½m₂v₂²</translation>
    </message>
    <message>
        <source>Ec dopo</source>
        <translation>KE after</translation>
    </message>
    <message>
        <source>Quanto è cambiata la quantità di moto totale: |p dopo − p prima|, 0 quando si conserva</source>
        <translation>How much the total momentum changed: |p after − p before|, 0 when it is conserved</translation>
    </message>
    <message>
        <source>ΔEc</source>
        <translation>ΔKE</translation>
    </message>
    <message>
        <source>Ec dopo − Ec prima: negativa quando l&apos;urto perde energia</source>
        <translation>KE after − KE before: negative when the collision loses energy</translation>
    </message>
    <message>
        <source>Restituzione efficace di un urto fra i dischi: la velocità relativa lungo la linea dei centri dopo ÷ prima (1 elastico, 0 perfettamente anelastico)</source>
        <translation>Effective restitution of a collision of the discs: the relative speed along the line of the centres after ÷ before (1 elastic, 0 perfectly inelastic)</translation>
    </message>
    <message>
        <source>Urto</source>
        <translation>Collision</translation>
    </message>
    <message>
        <source>Parete</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>vx₁ prima</source>
        <translation>vx₁ before</translation>
    </message>
    <message>
        <source>vy₁ prima</source>
        <translation>vy₁ before</translation>
    </message>
    <message>
        <source>vx₂ prima</source>
        <translation>vx₂ before</translation>
    </message>
    <message>
        <source>vy₂ prima</source>
        <translation>vy₂ before</translation>
    </message>
    <message>
        <source>vx₁ dopo</source>
        <translation>vx₁ after</translation>
    </message>
    <message>
        <source>vy₁ dopo</source>
        <translation>vy₁ after</translation>
    </message>
    <message>
        <source>vx₂ dopo</source>
        <translation>vx₂ after</translation>
    </message>
    <message>
        <source>vy₂ dopo</source>
        <translation>vy₂ after</translation>
    </message>
    <message>
        <source>px prima</source>
        <translation>px before</translation>
    </message>
    <message>
        <source>py prima</source>
        <translation>py before</translation>
    </message>
    <message>
        <source>px dopo</source>
        <translation>px after</translation>
    </message>
    <message>
        <source>py dopo</source>
        <translation>py after</translation>
    </message>
</context>
<context>
    <name>tarvelo::TPannelloOsservare</name>
    <message>
        <source>Che cosa osservare</source>
        <translation>What to observe</translation>
    </message>
    <message>
        <source>Chiudi il pannello; torna con la prossima lezione aperta</source>
        <translation>Close the panel; it comes back with the next lesson opened</translation>
    </message>
    <message>
        <source>Chiudi «Che cosa osservare»</source>
        <translation>Close “What to observe”</translation>
    </message>
</context>
<context>
    <name>tarvelo::TPannelloQuantita</name>
    <message>
        <source>Quantità di moto ed energia</source>
        <translation>Momentum and energy</translation>
    </message>
</context>
<context>
    <name>tarvelo::TRegistrazione</name>
    <message>
        <source>Re&amp;gistra dati…</source>
        <translation>Re&amp;cord data…</translation>
    </message>
    <message>
        <source>Registra dati</source>
        <translation>Record data</translation>
    </message>
    <message>
        <source>corsa</source>
        <translation>run</translation>
    </message>
    <message>
        <source>Dati CSV (*.csv);;Tutti i file (*)</source>
        <translation>CSV data (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Ferma re&amp;gistrazione</source>
        <translation>Stop re&amp;cording</translation>
    </message>
    <message>
        <source>Annulla re&amp;gistrazione</source>
        <translation>Cancel re&amp;cording</translation>
    </message>
    <message>
        <source>○ Reg. all&apos;Avvia</source>
        <translation>○ Rec. at Start</translation>
    </message>
    <message>
        <source>Registrazione dei dati in %1: comincia al prossimo Avvia</source>
        <translation>Recording the data into %1: it begins at the next Start</translation>
    </message>
    <message>
        <source>● Reg.: %1 riga</source>
        <translation>● Rec.: %1 row</translation>
    </message>
    <message>
        <source>● Reg.: %1 righe</source>
        <translation>● Rec.: %1 rows</translation>
    </message>
    <message>
        <source>Registrazione dei dati in %1: %2 riga finora</source>
        <translation>Recording the data into %1: %2 row so far</translation>
    </message>
    <message>
        <source>Registrazione dei dati in %1: %2 righe finora</source>
        <translation>Recording the data into %1: %2 rows so far</translation>
    </message>
</context>
<context>
    <name>tarvelo::TStoriaDisposizione</name>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Ripeti</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Edit</translation>
    </message>
</context>
</TS>
