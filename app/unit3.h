// The rules screen.
#pragma once

#include "forms.h"

class TForm3 : public TForm
{
public:
    explicit TForm3(TComponent *Owner);

    TMemo *Memo1 = nullptr;
    TBitBtn *BitBtn1 = nullptr;
    TBitBtn *BitBtn2 = nullptr;

    void BitBtn2Click(TObject *Sender);
};

extern TForm3 *Form3;
