<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>TForm1</name>
    <message>
        <source>Linux-версия, 2026</source>
        <comment>Label2</comment>
        <extracomment>Form1.Label2, TLabel of 159 x 19 pixels: the text must fit it</extracomment>
        <translation>Linux-версія, 2026</translation>
    </message>
    <message>
        <source>на Qt и C++</source>
        <comment>Label4</comment>
        <extracomment>Form1.Label4, TLabel of 88 x 13 pixels: the text must fit it</extracomment>
        <translation>на Qt і C++</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Игровое поле</source>
        <translation>Ігрове поле</translation>
    </message>
    <message>
        <source>Строка %1, столбец %2: %3</source>
        <extracomment>a cell of the board: %1 its row, %2 its column, %3 its mark or &quot;пусто&quot;</extracomment>
        <translation>Рядок %1, стовпець %2: %3</translation>
    </message>
    <message>
        <source>Компьютер: %1, строка %2, столбец %3</source>
        <extracomment>the computer&apos;s move: %1 its mark, %2 the row, %3 the column</extracomment>
        <translation>Комп’ютер: %1, рядок %2, стовпець %3</translation>
    </message>
    <message>
        <source>Ваш знак: %1, ваш ход</source>
        <extracomment>when the board opens on a game in play: %1 the person&apos;s mark</extracomment>
        <translation>Ваш знак: %1, ваш хід</translation>
    </message>
    <message>
        <source>Ваш знак: %1</source>
        <extracomment>when the board opens on a finished game: %1 the person&apos;s mark; its result follows</extracomment>
        <translation>Ваш знак: %1</translation>
    </message>
    <message>
        <source>крестик</source>
        <translation>хрестик</translation>
    </message>
    <message>
        <source>нолик</source>
        <translation>нулик</translation>
    </message>
    <message>
        <source>пусто</source>
        <extracomment>a free cell</extracomment>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>ПОЗДРАВЛЯЮ, ВЫ ВЫИГРАЛИ!!!</source>
        <translation>ВІТАЮ, ВИ ВИГРАЛИ!!!</translation>
    </message>
    <message>
        <source>ИЗВИНИТЕ, Я ВЫИГРАЛА!</source>
        <translation>ВИБАЧТЕ, Я ВИГРАЛА!</translation>
    </message>
    <message>
        <source>НИЧЬЯ!</source>
        <translation>НІЧИЯ!</translation>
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

     Це дуже проста гра, правила якої знає кожен. Мишею ставте
хрестики або нулики в порожні клітинки поля так, щоб три
хрестики або три нулики стали в один ряд.
 
     Як грати. Натисніть OK: відкриється поле. Клацайте мишею
по порожніх клітинках; комп’ютер відповідає одразу. Хрестики
ходять першими: у першій грі ними грає комп’ютер, після
кожного NEXT сторони міняються. Коли з’явиться підсумок,
натисніть NEXT.

     Клавіші. Enter натискає кнопку з фокусом, а в цьому тексті
починає новий рядок. Esc натискає Cancel, а в тексті нічого
не робить. Пробіл натискає кнопку з фокусом, Tab і Shift+Tab
переводять фокус. На титульному екрані клавіша H, з Alt чи без,
у будь-якій розкладці відкриває ці правила. На полі цифри 1-9
ставлять знак, як на цифровій клавіатурі: 7 8 9 — верхній ряд.
Tab після NEXT переводить фокус на поле: стрілки рухають рамку,
пробіл і Enter ставлять знак у клітинку з рамкою.

     Як вийти. Cancel на титульному екрані або закриття його
вікна: код 0. Cancel на полі: код 2. Cancel на цьому екрані:
код 3. OK або закриття цього вікна повертає на титульний екран.

     Цей текст можна редагувати: усе, що ви напишете, залишиться
тут до кінця роботи програми, але ніде не зберігається.

     Програма не читає і не записує файлів і нічого не пам’ятає
між запусками. Випадкові ходи комп’ютера повторюються від
запуску до запуску.

     Комп’ютер грає так, що людина не може зібрати ряд: кожна
гра закінчується перемогою комп’ютера або нічиєю. Намагайтеся
якомога частіше досягати нічиєї.

     Щасти!












</translation>
    </message>
</context>
</TS>
