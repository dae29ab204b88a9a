// The application object: creates the forms, runs the event loop, ends the program.
#pragma once

#include "forms.h"

#include <memory>
#include <string_view>
#include <vector>

class QApplication;

class TApplication : public QObject
{
public:
    TApplication();
    ~TApplication() override;

    // Sets up the toolkit. When there is no display to show the program on, says why on
    // standard error and ends the program with ExitNoDisplay.
    void Initialize(int &argc, char **argv);
    // The icon of every window, an XPM picture.
    void SetIcon(std::string_view xpm);

    template <class T> void CreateForm(T *&reference)
    {
        reference = new T(this);
        m_forms.emplace_back(reference);
    }

    // Shows the main window (the first form created) and handles events until it is closed.
    void Run();
    void Terminate();

    TForm *MainForm() const { return m_forms.empty() ? nullptr : m_forms.front().get(); }
    TForm *ModalForm() const;
    // Destroys the forms, last created first.
    void DestroyForms();

private:
    void endWithTheSession();

    std::unique_ptr<QApplication> m_app;
    std::vector<std::unique_ptr<TForm>> m_forms;
    std::unique_ptr<QObject> m_keyboard;
    std::unique_ptr<QObject> m_sessionEnd;
};

extern TApplication *Application;

// The exit code of a program that found no display to show itself on.
constexpr int ExitNoDisplay = 4;
