/*
 * Binds the title screen's layout to its fields and handlers; its buttons lead to the board, out
 * of the program or to the rules.
 */
#include "unit1.h"

#include "exitcodes.h"
#include "unit3.h"
#include "unitv2.h"

#include <string_view>

extern const std::string_view Unit1Layout;

TForm1 *Form1 = nullptr;

TForm1::TForm1(TComponent *Owner)
    : TForm(Owner)
{
    LoadLayout(Unit1Layout,
        { Field("Label1", Label1), Field("Label2", Label2), Field("Label4", Label4),
            Field("Label5", Label5), Field("BitBtn1", BitBtn1), Field("BitBtn2", BitBtn2),
            Field("BitBtn3", BitBtn3) },
        { Handler("BitBtn1Click", this, &TForm1::BitBtn1Click),
            Handler("BitBtn2Click", this, &TForm1::BitBtn2Click),
            Handler("BitBtn3Click", this, &TForm1::BitBtn3Click) });
}

void TForm1::BitBtn1Click(TObject *)
{
    // Form2 exists by now: StartUp creates both forms before Run handles events.
    Form2->ShowModal();
}

void TForm1::BitBtn2Click(TObject *)
{
    Halt(ExitNormally);
}

void TForm1::BitBtn3Click(TObject *)
{
    // Goes through the function, since Form3 is null until its first call.
    RulesScreen()->ShowModal();
}
