object Form3: TForm3
  Left = 200
  Top = 110
  BorderStyle = bsSingle
  Caption = 'ТАВРОЛИ-БУШЕМА'
  ClientHeight = 553
  ClientWidth = 800
  Color = $000CDCF3
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -10
  Font.Name = 'MS Sans Serif'
  Font.Style = [fsBold]
  Position = poScreenCenter
  WindowState = wsMaximized
  object Memo1: TMemo
    Left = 0
    Top = 0
    Width = 561
    Height = 553
    Color = $000CDCF3
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = clNavy
    Font.Height = -19
    Font.Name = 'Times New Roman'
    Font.Style = []
    Lines.Strings = (
      '                             ТАВРОЛИ-БУШЕМА'
      ''
      '     Это очень простая игра, правила которой знает каждый. Мышью'
      'ставьте крестики или нолики в пустые клетки поля так, чтобы три'
      'крестика или три нолика встали в один ряд.'
      ' '
      '     Как играть. Нажмите OK: откроется поле. Щёлкайте мышью по'
      'пустым клеткам; компьютер отвечает сразу. Крестики ходят'
      'первыми: в первой игре ими играет компьютер, после каждой'
      'NEXT стороны меняются. Когда появится итог, нажмите NEXT.'
      ''
      '     Клавиши. Enter нажимает кнопку с фокусом, а в этом тексте'
      'начинает новую строку. Esc нажимает Cancel, а в тексте ничего'
      'не делает. Пробел нажимает кнопку с фокусом, Tab и Shift+Tab'
      'переводят фокус. На титульном экране клавиша H, с Alt или без,'
      'в любой раскладке открывает эти правила. На поле цифры 1-9'
      'ставят знак, как на цифровой клавиатуре: 7 8 9 — верхний ряд.'
      'Tab после NEXT переводит фокус на поле: стрелки двигают рамку,'
      'пробел и Enter ставят знак в клетку с рамкой.'
      ''
      '     Как выйти. Cancel на титульном экране или закрытие его окна:'
      'код 0. Cancel на поле: код 2. Cancel на этом экране: код 3.'
      'OK или закрытие этого окна возвращает на титульный экран.'
      ''
      '     Этот текст можно править: всё, что вы напишете, останется'
      'здесь до конца работы программы, но нигде не сохраняется.'
      ''
      '     Программа не читает и не пишет файлов и ничего не помнит'
      'между запусками. Случайные ходы компьютера повторяются от'
      'запуска к запуску.'
      ''
      '     Компьютер играет так, что человек не может собрать ряд:'
      'каждая игра заканчивается победой компьютера или ничьей.'
      'Попробуйте добиваться ничьей как можно чаще.'
      ''
      '     Удачи!'
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      ''
      '')
    ParentFont = False
    ScrollBars = ssNone
    TabOrder = 2
    WantReturns = True
    WordWrap = True
  end
  object BitBtn1: TBitBtn
    Left = 570
    Top = 24
    Width = 63
    Height = 22
    TabOrder = 0
    Kind = bkOK
  end
  object BitBtn2: TBitBtn
    Left = 570
    Top = 63
    Width = 63
    Height = 22
    TabOrder = 1
    OnClick = BitBtn2Click
    Kind = bkCancel
  end
end
