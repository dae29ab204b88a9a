<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ru">
<context>
    <name>TForm1</name>
    <message>
        <source>Linux-версия, 2026</source>
        <comment>Label2</comment>
        <extracomment>Form1.Label2, TLabel of 159 x 19 pixels: the text must fit it</extracomment>
        <translation>Version Linux, 2026</translation>
    </message>
    <message>
        <source>на Qt и C++</source>
        <comment>Label4</comment>
        <extracomment>Form1.Label4, TLabel of 88 x 13 pixels: the text must fit it</extracomment>
        <translation>en Qt et C++</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Игровое поле</source>
        <translation>Grille de jeu</translation>
    </message>
    <message>
        <source>Строка %1, столбец %2: %3</source>
        <extracomment>a cell of the board: %1 its row, %2 its column, %3 its mark or &quot;пусто&quot;</extracomment>
        <translation>Ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>Компьютер: %1, строка %2, столбец %3</source>
        <extracomment>the computer&apos;s move: %1 its mark, %2 the row, %3 the column</extracomment>
        <translation>Ordinateur : %1, ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>Ваш знак: %1, ваш ход</source>
        <extracomment>when the board opens on a game in play: %1 the person&apos;s mark</extracomment>
        <translation>Votre symbole : %1, à vous de jouer</translation>
    </message>
    <message>
        <source>Ваш знак: %1</source>
        <extracomment>when the board opens on a finished game: %1 the person&apos;s mark; its result follows</extracomment>
        <translation>Votre symbole : %1</translation>
    </message>
    <message>
        <source>крестик</source>
        <translation>croix</translation>
    </message>
    <message>
        <source>нолик</source>
        <translation>rond</translation>
    </message>
    <message>
        <source>пусто</source>
        <extracomment>a free cell</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>ПОЗДРАВЛЯЮ, ВЫ ВЫИГРАЛИ!!!</source>
        <translation>BRAVO, VOUS AVEZ GAGNÉ !!!</translation>
    </message>
    <message>
        <source>ИЗВИНИТЕ, Я ВЫИГРАЛА!</source>
        <translation>DÉSOLÉE, J’AI GAGNÉ !</translation>
    </message>
    <message>
        <source>НИЧЬЯ!</source>
        <translation>MATCH NUL !</translation>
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

     C’est un jeu très simple, dont tout le monde connaît les règles.
Avec la souris, placez des croix ou des ronds dans les cases vides
de la grille de façon à aligner trois croix ou trois ronds.
 
     Comment jouer. Appuyez sur OK : la grille s’ouvre. Cliquez sur
les cases vides ; l’ordinateur répond aussitôt. Les croix
commencent : dans la première partie, l’ordinateur les joue, et
après chaque NEXT les camps s’échangent. Quand le résultat
s’affiche, appuyez sur NEXT.

     Touches. Entrée appuie sur le bouton qui a le focus et, dans ce
texte, commence une nouvelle ligne. Échap appuie sur Cancel et ne
fait rien dans le texte. Espace appuie sur le bouton qui a le
focus, Tab et Maj+Tab déplacent le focus. Sur l’écran titre, la
touche H, avec ou sans Alt, ouvre ces règles quelle que soit la
disposition du clavier. Sur la grille, les chiffres 1-9 jouent
une case comme sur le pavé numérique : 7 8 9 est la ligne du
haut. Tab après NEXT donne le focus à la grille : les flèches
déplacent le cadre, Espace et Entrée jouent la case encadrée.

     Pour quitter. Cancel sur l’écran titre ou fermeture de sa
fenêtre : code 0. Cancel sur la grille : code 2. Cancel sur cet
écran : code 3. OK ou la fermeture de cette fenêtre ramène à
l’écran titre.

     Ce texte peut être modifié : ce que vous écrivez reste ici
jusqu’à la fin du programme, mais n’est enregistré nulle part.

     Le programme ne lit ni n’écrit aucun fichier et ne retient
rien d’un lancement à l’autre. Les coups au hasard de
l’ordinateur se répètent à chaque lancement.

     L’ordinateur joue de sorte que personne ne puisse aligner
trois symboles : chaque partie se termine par sa victoire ou par
un match nul. Essayez d’obtenir le match nul le plus souvent
possible.

     Bonne chance !












</translation>
    </message>
</context>
</TS>
