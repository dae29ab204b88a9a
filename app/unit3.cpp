/*
 * Makes the rules screen on demand, and lets one of its buttons end the whole program.
 */
#include "unit3.h"

#include "application.h"
#include "exitcodes.h"

#include <string_view>

extern const std::string_view Unit3Layout;

TForm3 *Form3 = nullptr;

TForm3 *RulesScreen()
{
    // CreateForm fills in Form3, so later calls skip this and return the same form.
    if (!Form3)
        Application->CreateForm(Form3);
    return Form3;
}

TForm3::TForm3(TComponent *Owner)
    : TForm(Owner)
{
    LoadLayout(Unit3Layout,
        { Field("Memo1", Memo1), Field("BitBtn1", BitBtn1), Field("BitBtn2", BitBtn2) },
        { Handler("BitBtn2Click", this, &TForm3::BitBtn2Click) });
}

void TForm3::BitBtn2Click(TObject *)
{
    // Exits with 3, where the title screen's BitBtn2 gives 0.
    Halt(ExitFromRules);
}
