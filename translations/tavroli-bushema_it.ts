<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="ru">
<context>
    <name>TForm1</name>
    <message>
        <source>Linux-версия, 2026</source>
        <comment>Label2</comment>
        <extracomment>Form1.Label2, TLabel of 159 x 19 pixels: the text must fit it</extracomment>
        <translation>Versione Linux, 2026</translation>
    </message>
    <message>
        <source>на Qt и C++</source>
        <comment>Label4</comment>
        <extracomment>Form1.Label4, TLabel of 88 x 13 pixels: the text must fit it</extracomment>
        <translation>in Qt e C++</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Игровое поле</source>
        <translation>Griglia di gioco</translation>
    </message>
    <message>
        <source>Строка %1, столбец %2: %3</source>
        <extracomment>a cell of the board: %1 its row, %2 its column, %3 its mark or &quot;пусто&quot;</extracomment>
        <translation>Riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <source>Компьютер: %1, строка %2, столбец %3</source>
        <extracomment>the computer&apos;s move: %1 its mark, %2 the row, %3 the column</extracomment>
        <translation>Computer: %1, riga %2, colonna %3</translation>
    </message>
    <message>
        <source>Ваш знак: %1, ваш ход</source>
        <extracomment>when the board opens on a game in play: %1 the person&apos;s mark</extracomment>
        <translation>Il tuo segno: %1, tocca a te</translation>
    </message>
    <message>
        <source>Ваш знак: %1</source>
        <extracomment>when the board opens on a finished game: %1 the person&apos;s mark; its result follows</extracomment>
        <translation>Il tuo segno: %1</translation>
    </message>
    <message>
        <source>крестик</source>
        <translation>croce</translation>
    </message>
    <message>
        <source>нолик</source>
        <translation>cerchio</translation>
    </message>
    <message>
        <source>пусто</source>
        <extracomment>a free cell</extracomment>
        <translation>vuota</translation>
    </message>
    <message>
        <source>ПОЗДРАВЛЯЮ, ВЫ ВЫИГРАЛИ!!!</source>
        <translation>COMPLIMENTI, HAI VINTO!!!</translation>
    </message>
    <message>
        <source>ИЗВИНИТЕ, Я ВЫИГРАЛА!</source>
        <translation>MI DISPIACE, HO VINTO IO!</translation>
    </message>
    <message>
        <source>НИЧЬЯ!</source>
        <translation>PAREGGIO!</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>                             ТАВРОЛИ-БУШЕМА

     Это очень простая игра, правила которой знает каждый. Мышью
ставьте крестики или нолики в пустые клетки поля так, чтобы три
крестика или три нолика встали в один ряд.
 
     Как играть. Нажмите OK: откроется поле. Щёлкайте мышью по
пустым клеткам; компьютер отвечает сразу. Крестики ходят
первыми: в первой игре ими играет компьютер, после каждой
NEXT стороны меняются. Когда появится итог, нажмите NEXT.

     Клавиши. Enter нажимает кнопку с фокусом, а в этом тексте
начинает новую строку. Esc нажимает Cancel, а в тексте ничего
не делает. Пробел нажимает кнопку с фокусом, Tab и Shift+Tab
переводят фокус. На титульном экране клавиша H, с Alt или без,
в любой раскладке открывает эти правила. На поле цифры 1-9
ставят знак, как на цифровой клавиатуре: 7 8 9 — верхний ряд.
Tab после NEXT переводит фокус на поле: стрелки двигают рамку,
пробел и Enter ставят знак в клетку с рамкой.

     Как выйти. Cancel на титульном экране или закрытие его окна:
код 0. Cancel на поле: код 2. Cancel на этом экране: код 3.
OK или закрытие этого окна возвращает на титульный экран.

     Этот текст можно править: всё, что вы напишете, останется
здесь до конца работы программы, но нигде не сохраняется.

     Программа не читает и не пишет файлов и ничего не помнит
между запусками. Случайные ходы компьютера повторяются от
запуска к запуску.

     Компьютер играет так, что человек не может собрать ряд:
каждая игра заканчивается победой компьютера или ничьей.
Попробуйте добиваться ничьей как можно чаще.

     Удачи!












</source>
        <comment>Memo1</comment>
        <extracomment>Form3.Memo1, TMemo of 561 x 553 pixels: lines broken by hand, none wider than the box, as here</extracomment>
        <translation>                             ТАВРОЛИ-БУШЕМА

     È un gioco molto semplice, di cui tutti conoscono le regole.
Con il mouse metti croci o cerchi nelle caselle vuote della
griglia in modo che tre croci o tre cerchi siano in fila.
 
     Come si gioca. Premi OK: si apre la griglia. Fai clic sulle
caselle vuote; il computer risponde subito. Le croci muovono per
prime: nella prima partita le gioca il computer, e dopo ogni
NEXT le parti si scambiano. Quando compare il risultato, premi
NEXT.

     Tasti. Invio preme il pulsante che ha il focus e, in questo
testo, inizia una nuova riga. Esc preme Cancel e nel testo non fa
nulla. Spazio preme il pulsante che ha il focus, Tab e Maiusc+Tab
spostano il focus. Nella schermata del titolo il tasto H, con o
senza Alt, apre queste regole con qualsiasi layout di tastiera.
Sulla griglia le cifre 1-9 mettono un segno come sul tastierino
numerico: 7 8 9 è la riga in alto. Tab dopo NEXT porta il focus
sulla griglia: le frecce spostano la cornice, Spazio e Invio
mettono un segno nella casella incorniciata.

     Come uscire. Cancel nella schermata del titolo o chiudere la
sua finestra: codice 0. Cancel sulla griglia: codice 2. Cancel in
questa schermata: codice 3. OK o chiudere questa finestra
riporta alla schermata del titolo.

     Questo testo si può modificare: ciò che scrivi resta qui fino
alla chiusura del programma, ma non viene salvato da nessuna
parte.

     Il programma non legge né scrive file e non ricorda nulla tra
un avvio e l’altro. Le mosse casuali del computer si ripetono a
ogni avvio.

     Il computer gioca in modo che nessuno possa completare una
fila: ogni partita finisce con la sua vittoria o in pareggio.
Prova a ottenere il pareggio il più spesso possibile.

     Buona fortuna!












</translation>
    </message>
</context>
</TS>
