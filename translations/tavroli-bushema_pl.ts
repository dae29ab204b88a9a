<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="ru">
<context>
    <name>TForm1</name>
    <message>
        <source>Linux-версия, 2026</source>
        <comment>Label2</comment>
        <extracomment>Form1.Label2, TLabel of 159 x 19 pixels: the text must fit it</extracomment>
        <translation>Wersja Linux, 2026</translation>
    </message>
    <message>
        <source>на Qt и C++</source>
        <comment>Label4</comment>
        <extracomment>Form1.Label4, TLabel of 88 x 13 pixels: the text must fit it</extracomment>
        <translation>w Qt i C++</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Игровое поле</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Строка %1, столбец %2: %3</source>
        <extracomment>a cell of the board: %1 its row, %2 its column, %3 its mark or &quot;пусто&quot;</extracomment>
        <translation>Wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>Компьютер: %1, строка %2, столбец %3</source>
        <extracomment>the computer&apos;s move: %1 its mark, %2 the row, %3 the column</extracomment>
        <translation>Komputer: %1, wiersz %2, kolumna %3</translation>
    </message>
    <message>
        <source>Ваш знак: %1, ваш ход</source>
        <extracomment>when the board opens on a game in play: %1 the person&apos;s mark</extracomment>
        <translation>Twój znak: %1, twój ruch</translation>
    </message>
    <message>
        <source>Ваш знак: %1</source>
        <extracomment>when the board opens on a finished game: %1 the person&apos;s mark; its result follows</extracomment>
        <translation>Twój znak: %1</translation>
    </message>
    <message>
        <source>крестик</source>
        <translation>krzyżyk</translation>
    </message>
    <message>
        <source>нолик</source>
        <translation>kółko</translation>
    </message>
    <message>
        <source>пусто</source>
        <extracomment>a free cell</extracomment>
        <translation>puste</translation>
    </message>
    <message>
        <source>ПОЗДРАВЛЯЮ, ВЫ ВЫИГРАЛИ!!!</source>
        <translation>GRATULACJE, WYGRANA!!!</translation>
    </message>
    <message>
        <source>ИЗВИНИТЕ, Я ВЫИГРАЛА!</source>
        <translation>PRZYKRO MI, WYGRAŁAM!</translation>
    </message>
    <message>
        <source>НИЧЬЯ!</source>
        <translation>REMIS!</translation>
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

     To bardzo prosta gra, której zasady zna każdy. Stawiaj myszą
krzyżyki lub kółka na wolnych polach planszy tak, aby trzy
krzyżyki albo trzy kółka stanęły w jednym rzędzie.
 
     Jak grać. Naciśnij OK: otworzy się plansza. Klikaj wolne pola;
komputer odpowiada od razu. Krzyżyki zaczynają: w pierwszej grze
gra nimi komputer, a po każdym NEXT strony się zamieniają. Gdy
pojawi się wynik, naciśnij NEXT.

     Klawisze. Enter naciska przycisk z fokusem, a w tym tekście
zaczyna nowy wiersz. Esc naciska Cancel, a w tekście nic nie
robi. Spacja naciska przycisk z fokusem, Tab i Shift+Tab
przenoszą fokus. Na ekranie tytułowym klawisz H, z Alt lub bez,
otwiera te zasady w każdym układzie klawiatury. Na planszy cyfry
1-9 stawiają znak jak na klawiaturze numerycznej: 7 8 9 to górny
rząd. Tab po NEXT przenosi fokus na planszę: strzałki przesuwają
ramkę, a Spacja i Enter stawiają znak w polu z ramką.

     Jak wyjść. Cancel na ekranie tytułowym lub zamknięcie jego
okna: kod 0. Cancel na planszy: kod 2. Cancel na tym ekranie:
kod 3. OK lub zamknięcie tego okna wraca do ekranu tytułowego.

     Ten tekst można edytować: to, co napiszesz, zostanie tu do
końca działania programu, ale nigdzie nie zostanie zapisane.

     Program nie czyta ani nie zapisuje plików i niczego nie
pamięta między uruchomieniami. Losowe ruchy komputera
powtarzają się przy każdym uruchomieniu.

     Komputer gra tak, że człowiek nie może ułożyć rzędu: każda
gra kończy się jego wygraną albo remisem. Spróbuj jak
najczęściej doprowadzić do remisu.

     Powodzenia!












</translation>
    </message>
</context>
</TS>
