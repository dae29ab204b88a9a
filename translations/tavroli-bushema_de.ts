<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ru">
<context>
    <name>TForm1</name>
    <message>
        <source>Linux-версия, 2026</source>
        <comment>Label2</comment>
        <extracomment>Form1.Label2, TLabel of 159 x 19 pixels: the text must fit it</extracomment>
        <translation>Linux-Version, 2026</translation>
    </message>
    <message>
        <source>на Qt и C++</source>
        <comment>Label4</comment>
        <extracomment>Form1.Label4, TLabel of 88 x 13 pixels: the text must fit it</extracomment>
        <translation>mit Qt und C++</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Игровое поле</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Строка %1, столбец %2: %3</source>
        <extracomment>a cell of the board: %1 its row, %2 its column, %3 its mark or &quot;пусто&quot;</extracomment>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>Компьютер: %1, строка %2, столбец %3</source>
        <extracomment>the computer&apos;s move: %1 its mark, %2 the row, %3 the column</extracomment>
        <translation>Computer: %1, Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>Ваш знак: %1, ваш ход</source>
        <extracomment>when the board opens on a game in play: %1 the person&apos;s mark</extracomment>
        <translation>Ihr Zeichen: %1, Sie sind am Zug</translation>
    </message>
    <message>
        <source>Ваш знак: %1</source>
        <extracomment>when the board opens on a finished game: %1 the person&apos;s mark; its result follows</extracomment>
        <translation>Ihr Zeichen: %1</translation>
    </message>
    <message>
        <source>крестик</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>нолик</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>пусто</source>
        <extracomment>a free cell</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>ПОЗДРАВЛЯЮ, ВЫ ВЫИГРАЛИ!!!</source>
        <translation>SIE HABEN GEWONNEN!!!</translation>
    </message>
    <message>
        <source>ИЗВИНИТЕ, Я ВЫИГРАЛА!</source>
        <translation>LEIDER HABE ICH GEWONNEN!</translation>
    </message>
    <message>
        <source>НИЧЬЯ!</source>
        <translation>UNENTSCHIEDEN!</translation>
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

     Dies ist ein sehr einfaches Spiel, dessen Regeln jeder kennt.
Setzen Sie mit der Maus Kreuze oder Kreise so in die freien
Felder, dass drei Kreuze oder drei Kreise in einer Reihe stehen.
 
     So wird gespielt. Drücken Sie OK: Das Spielfeld öffnet sich.
Klicken Sie auf die freien Felder; der Computer antwortet sofort.
Kreuz beginnt: Im ersten Spiel hat der Computer die Kreuze, nach
jedem NEXT werden die Seiten getauscht. Erscheint das Ergebnis,
drücken Sie NEXT.

     Tasten. Enter drückt die Schaltfläche mit dem Fokus und beginnt
in diesem Text eine neue Zeile. Esc drückt Cancel und tut im Text
nichts. Die Leertaste drückt die Schaltfläche mit dem Fokus, Tab
und Umschalt+Tab bewegen den Fokus. Auf dem Startbildschirm
öffnet die Taste H, mit oder ohne Alt, in jeder Tastaturbelegung
diese Regeln. Auf dem Spielfeld setzen die Ziffern 1-9 ein Zeichen
wie auf dem Ziffernblock: 7 8 9 ist die obere Reihe. Tab nach
NEXT bringt den Fokus auf das Spielfeld: Die Pfeiltasten bewegen
den Rahmen, Leertaste und Enter setzen ein Zeichen in das Feld
im Rahmen.

     Beenden. Cancel auf dem Startbildschirm oder Schließen seines
Fensters: Code 0. Cancel auf dem Spielfeld: Code 2. Cancel hier:
Code 3. OK oder Schließen dieses Fensters führt zurück zum
Startbildschirm.

     Dieser Text lässt sich bearbeiten: Was Sie schreiben, bleibt
hier, bis das Programm endet, wird aber nirgends gespeichert.

     Das Programm liest und schreibt keine Dateien und merkt sich
nichts von einem Start zum nächsten. Die Zufallszüge des
Computers wiederholen sich bei jedem Start.

     Der Computer spielt so, dass kein Mensch eine Reihe vollenden
kann: Jedes Spiel endet mit seinem Sieg oder einem Unentschieden.
Versuchen Sie, so oft wie möglich ein Unentschieden zu erreichen.

     Viel Glück!












</translation>
    </message>
</context>
</TS>
