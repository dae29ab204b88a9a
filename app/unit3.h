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

// Null until the rules screen is first asked for.
extern TForm3 *Form3;

// The rules screen, made the first time it is asked for: most runs never open it, and its editor
// with the rules text would be most of what the program holds at start-up beyond a bare window.
// Once made it lives for the rest of the run, with whatever the person typed into the rules.
TForm3 *RulesScreen();
