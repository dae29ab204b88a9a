// The title screen, the program's main window.
#pragma once

#include "forms.h"

class TForm1 : public TForm
{
public:
    explicit TForm1(TComponent *Owner);

    // The controls start null; the constructor passes them to LoadLayout under these same names.
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label4 = nullptr;
    TLabel *Label5 = nullptr;
    TBitBtn *BitBtn1 = nullptr;
    TBitBtn *BitBtn2 = nullptr;
    TBitBtn *BitBtn3 = nullptr;

    void BitBtn1Click(TObject *Sender);
    void BitBtn2Click(TObject *Sender);
    void BitBtn3Click(TObject *Sender);
};

// Null until StartUp creates it, ahead of Form2 so that it becomes the main window.
extern TForm1 *Form1;
