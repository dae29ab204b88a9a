object Form2: TForm2
  Left = 196
  Top = 109
  BorderStyle = bsSingle
  Caption = 'ТАВРОЛИ-БУШЕМА'
  ClientHeight = 339
  ClientWidth = 398
  Color = $000CDCF3
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -10
  Font.Name = 'MS Sans Serif'
  Font.Style = [fsBold]
  Position = poDefault
  ShowHint = False
  WindowState = wsMaximized
  object PaintBox1: TPaintBox
    Left = -7
    Top = -13
    Width = 664
    Height = 482
    Color = 15325281
    ParentShowHint = False
    ShowHint = True
    OnClick = PaintBox1Click
    OnMouseMove = PaintBox1MouseMove
    OnPaint = PaintBx1Paint
  end
  object Label1: TLabel
    Left = 137
    Top = 238
    Width = 94
    Height = 36
    Caption = 'Label1'
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = clRed
    Font.Height = -32
    Font.Name = 'Times New Roman Cyr'
    Font.Style = [fsBold]
    ParentFont = False
    Transparent = True
    Visible = False
  end
  object BitBtn2: TBitBtn
    Left = 570
    Top = 31
    Width = 63
    Height = 22
    Hint = 'Выход из игры'
    TabOrder = 0
    OnClick = BitBtn2Click
    Kind = bkCancel
  end
  object Button1: TButton
    Left = 572
    Top = 72
    Width = 66
    Height = 26
    Hint = 'Следующая игра'
    Caption = 'NEXT'
    TabOrder = 1
    OnClick = Button1Click
  end
end
