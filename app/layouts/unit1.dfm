object Form1: TForm1
  Left = 192
  Top = 107
  BorderStyle = bsSingle
  Caption = '“¿¬–ŒÀ»-¡”ÿ≈Ã¿'
  ClientHeight = 553
  ClientWidth = 800
  Color = $000CDCF3
  Font.Charset = RUSSIAN_CHARSET
  Font.Color = clBlack
  Font.Height = -11
  Font.Name = 'Arial Black'
  Font.Style = [fsBold]
  Position = poDefault
  WindowState = wsMaximized
  object Label1: TLabel
    Left = 10
    Top = 42
    Width = 631
    Height = 137
    Caption = '“¿¬–ŒÀ»-'
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = clRed
    Font.Height = -97
    Font.Name = 'Arial Black'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Label2: TLabel
    Left = 211
    Top = 349
    Width = 159
    Height = 19
    Caption = 'Linux-‚ÂÒËˇ, 2026'
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = clGreen
    Font.Height = -16
    Font.Name = 'NTHelvetica/Cyrillic'
    Font.Style = [fsItalic]
    ParentFont = False
  end
  object Label4: TLabel
    Left = 254
    Top = 400
    Width = 88
    Height = 13
    Caption = 'Ì‡ Qt Ë C++'
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = clBlue
    Font.Height = -11
    Font.Name = 'Times New Roman Cyr'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Label5: TLabel
    Left = 49
    Top = 191
    Width = 480
    Height = 137
    Caption = '¡”ÿ≈Ã¿'
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = clRed
    Font.Height = -97
    Font.Name = 'Arial Black'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object BitBtn1: TBitBtn
    Left = 544
    Top = 187
    Width = 63
    Height = 22
    TabOrder = 0
    OnClick = BitBtn1Click
    Kind = bkOK
  end
  object BitBtn2: TBitBtn
    Left = 544
    Top = 252
    Width = 81
    Height = 22
    TabOrder = 1
    OnClick = BitBtn2Click
    Kind = bkCancel
  end
  object BitBtn3: TBitBtn
    Left = 544
    Top = 317
    Width = 63
    Height = 22
    TabOrder = 2
    OnClick = BitBtn3Click
    Kind = bkHelp
  end
end
