<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ru">
<context>
    <name>TForm1</name>
    <message>
        <source>Linux-версия, 2026</source>
        <comment>Label2</comment>
        <extracomment>Form1.Label2, TLabel of 159 x 19 pixels: the text must fit it</extracomment>
        <translation>Versión Linux, 2026</translation>
    </message>
    <message>
        <source>на Qt и C++</source>
        <comment>Label4</comment>
        <extracomment>Form1.Label4, TLabel of 88 x 13 pixels: the text must fit it</extracomment>
        <translation>en Qt y C++</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Игровое поле</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Строка %1, столбец %2: %3</source>
        <extracomment>a cell of the board: %1 its row, %2 its column, %3 its mark or &quot;пусто&quot;</extracomment>
        <translation>Fila %1, columna %2: %3</translation>
    </message>
    <message>
        <source>Компьютер: %1, строка %2, столбец %3</source>
        <extracomment>the computer&apos;s move: %1 its mark, %2 the row, %3 the column</extracomment>
        <translation>Ordenador: %1, fila %2, columna %3</translation>
    </message>
    <message>
        <source>Ваш знак: %1, ваш ход</source>
        <extracomment>when the board opens on a game in play: %1 the person&apos;s mark</extracomment>
        <translation>Su ficha: %1, le toca jugar</translation>
    </message>
    <message>
        <source>Ваш знак: %1</source>
        <extracomment>when the board opens on a finished game: %1 the person&apos;s mark; its result follows</extracomment>
        <translation>Su ficha: %1</translation>
    </message>
    <message>
        <source>крестик</source>
        <translation>cruz</translation>
    </message>
    <message>
        <source>нолик</source>
        <translation>círculo</translation>
    </message>
    <message>
        <source>пусто</source>
        <extracomment>a free cell</extracomment>
        <translation>vacía</translation>
    </message>
    <message>
        <source>ПОЗДРАВЛЯЮ, ВЫ ВЫИГРАЛИ!!!</source>
        <translation>¡ENHORABUENA, HA GANADO!!!</translation>
    </message>
    <message>
        <source>ИЗВИНИТЕ, Я ВЫИГРАЛА!</source>
        <translation>¡LO SIENTO, HE GANADO YO!</translation>
    </message>
    <message>
        <source>НИЧЬЯ!</source>
        <translation>¡EMPATE!</translation>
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

     Es un juego muy sencillo cuyas reglas conoce todo el mundo.
Con el ratón, ponga cruces o círculos en las casillas vacías del
tablero de modo que tres cruces o tres círculos queden en línea.
 
     Cómo jugar. Pulse OK: se abre el tablero. Haga clic en las
casillas vacías; el ordenador responde al instante. Empiezan las
cruces: en la primera partida las lleva el ordenador, y tras
cada NEXT se cambian los bandos. Cuando aparezca el resultado,
pulse NEXT.

     Teclas. Intro pulsa el botón que tiene el foco y, en este texto,
empieza una línea nueva. Esc pulsa Cancel y en el texto no hace
nada. Espacio pulsa el botón que tiene el foco; Tab y Mayús+Tab
mueven el foco. En la pantalla de título, la tecla H, con Alt o
sin él, abre estas reglas con cualquier distribución de teclado.
En el tablero, las cifras 1-9 ponen una ficha como en el teclado
numérico: 7 8 9 es la fila de arriba. Tab después de NEXT lleva
el foco al tablero: las flechas mueven el marco, y Espacio e
Intro ponen una ficha en la casilla enmarcada.

     Cómo salir. Cancel en la pantalla de título o cerrar su
ventana: código 0. Cancel en el tablero: código 2. Cancel en esta
pantalla: código 3. OK o cerrar esta ventana vuelve a la
pantalla de título.

     Este texto se puede editar: lo que escriba se queda aquí hasta
que se cierre el programa, pero no se guarda en ningún sitio.

     El programa no lee ni escribe archivos y no recuerda nada de
una vez para otra. Las jugadas al azar del ordenador se repiten
cada vez que se abre.

     El ordenador juega de forma que nadie pueda completar una
línea: cada partida acaba con su victoria o en empate. Intente
conseguir el empate tantas veces como pueda.

     ¡Suerte!












</translation>
    </message>
</context>
</TS>
