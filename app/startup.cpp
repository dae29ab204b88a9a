#include "startup.h"

#include "application.h"
#include "unit1.h"
#include "unit3.h"
#include "unitv2.h"

#include <string_view>

extern const std::string_view MainIcon;

void StartUp(int &argc, char **argv)
{
    Application->Initialize(argc, argv);
    Application->SetIcon(MainIcon);
    Application->CreateForm(Form1); // the first form becomes the main window
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
}

void RunProgram()
{
    Application->Run();
    Halt(0);
}
