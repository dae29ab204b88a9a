// Start-up: the three screens, created hidden, the title screen first.
#pragma once

// Sets up the application object and creates the forms; without a display the program ends here.
void StartUp(int &argc, char **argv);

// Shows the title screen and handles events until it is closed; then ends the program with 0.
[[noreturn]] void RunProgram();
