<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ru">
<context>
    <name>TForm1</name>
    <message>
        <source>Linux-версия, 2026</source>
        <comment>Label2</comment>
        <extracomment>Form1.Label2, TLabel of 159 x 19 pixels: the text must fit it</extracomment>
        <translation>Versão Linux, 2026</translation>
    </message>
    <message>
        <source>на Qt и C++</source>
        <comment>Label4</comment>
        <extracomment>Form1.Label4, TLabel of 88 x 13 pixels: the text must fit it</extracomment>
        <translation>em Qt e C++</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Игровое поле</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Строка %1, столбец %2: %3</source>
        <extracomment>a cell of the board: %1 its row, %2 its column, %3 its mark or &quot;пусто&quot;</extracomment>
        <translation>Linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>Компьютер: %1, строка %2, столбец %3</source>
        <extracomment>the computer&apos;s move: %1 its mark, %2 the row, %3 the column</extracomment>
        <translation>Computador: %1, linha %2, coluna %3</translation>
    </message>
    <message>
        <source>Ваш знак: %1, ваш ход</source>
        <extracomment>when the board opens on a game in play: %1 the person&apos;s mark</extracomment>
        <translation>Seu símbolo: %1, sua vez</translation>
    </message>
    <message>
        <source>Ваш знак: %1</source>
        <extracomment>when the board opens on a finished game: %1 the person&apos;s mark; its result follows</extracomment>
        <translation>Seu símbolo: %1</translation>
    </message>
    <message>
        <source>крестик</source>
        <translation>xis</translation>
    </message>
    <message>
        <source>нолик</source>
        <translation>bola</translation>
    </message>
    <message>
        <source>пусто</source>
        <extracomment>a free cell</extracomment>
        <translation>vazia</translation>
    </message>
    <message>
        <source>ПОЗДРАВЛЯЮ, ВЫ ВЫИГРАЛИ!!!</source>
        <translation>PARABÉNS, VOCÊ VENCEU!!!</translation>
    </message>
    <message>
        <source>ИЗВИНИТЕ, Я ВЫИГРАЛА!</source>
        <translation>DESCULPE, EU VENCI!</translation>
    </message>
    <message>
        <source>НИЧЬЯ!</source>
        <translation>EMPATE!</translation>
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

     Este é um jogo muito simples, cujas regras todo mundo conhece.
Com o mouse, coloque xis ou bolas nas casas vazias do tabuleiro
de modo que três xis ou três bolas fiquem em linha.
 
     Como jogar. Pressione OK: o tabuleiro se abre. Clique nas
casas vazias; o computador responde na hora. O xis começa: na
primeira partida quem joga com ele é o computador, e a cada
NEXT os lados se invertem. Quando o resultado aparecer,
pressione NEXT.

     Teclas. Enter pressiona o botão que tem o foco e, neste texto,
começa uma nova linha. Esc pressiona Cancel e no texto não faz
nada. Espaço pressiona o botão que tem o foco; Tab e Shift+Tab
movem o foco. Na tela de título, a tecla H, com ou sem Alt, abre
estas regras em qualquer layout de teclado. No tabuleiro, os
números 1-9 jogam numa casa como no teclado numérico: 7 8 9 é a
linha de cima. Tab depois de NEXT leva o foco ao tabuleiro: as
setas movem a moldura, e Espaço e Enter jogam na casa com a
moldura.

     Como sair. Cancel na tela de título ou fechar a janela dela:
código 0. Cancel no tabuleiro: código 2. Cancel nesta tela:
código 3. OK ou fechar esta janela volta à tela de título.

     Este texto pode ser editado: o que você escrever fica aqui até
o programa terminar, mas não é salvo em lugar nenhum.

     O programa não lê nem grava arquivos e não guarda nada de
uma execução para outra. As jogadas aleatórias do computador se
repetem a cada execução.

     O computador joga de modo que ninguém consiga completar uma
linha: toda partida termina com a vitória dele ou em empate.
Tente conseguir o empate o maior número de vezes possível.

     Boa sorte!












</translation>
    </message>
</context>
</TS>
