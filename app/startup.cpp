#include "startup.h"

#include "application.h"
#include "exitcodes.h"
#include "translation.h"
#include "unit1.h"
#include "unitv2.h"

#include <span>
#include <string_view>

extern const std::string_view MainIcon;
extern const std::span<const vcl::IconPicture> LargeIcons;

void StartUp(int &argc, char **argv)
{
    Application->Initialize(argc, argv);
    Application->SetIcon(MainIcon, LargeIcons);
    Application->SetDesktopEntry(TAVROLI_APP_ID);
    // Before the forms, whose layouts' texts it translates.
    vcl::loadTranslation(TAVROLI_TRANSLATIONS, "tavroli-bushema");
    Application->CreateForm(Form1); // the first form becomes the main window
    Application->CreateForm(Form2);
    // The rules screen is made at its first showing (RulesScreen).
}

void RunProgram()
{
    Application->Run();
    Halt(ExitNormally);
}
