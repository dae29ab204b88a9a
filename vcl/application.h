// The application object: creates the forms, runs the event loop, ends the program.
#pragma once

#include "forms.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class QApplication;

class TApplication : public QObject
{
public:
    TApplication();
    ~TApplication() override;

    // Sets up the toolkit. Returns false, having said why on standard error, when there is no
    // display to show the program on.
    bool Initialize(int &argc, char **argv);
    // The icon of every window, an XPM picture.
    void SetIcon(std::string_view xpm);

    // The form's variable holds it until DestroyForms, which sets it back to null.
    template <class T> void CreateForm(T *&reference)
    {
        reference = new T(this);
        m_forms.push_back(
            { std::unique_ptr<TForm>(reference), [&reference] { reference = nullptr; } });
    }

    // Shows the main window (the first form created) and handles events until it is closed.
    void Run();
    void Terminate();

    TForm *MainForm() const { return m_forms.empty() ? nullptr : m_forms.front().form.get(); }
    TForm *ModalForm() const;
    // Destroys the forms, last created first.
    void DestroyForms();

private:
    struct CreatedForm
    {
        std::unique_ptr<TForm> form;
        std::function<void()> forget; // sets the form's variable to null
    };

    std::unique_ptr<QApplication> m_app;
    std::vector<CreatedForm> m_forms;
    std::unique_ptr<QObject> m_keyboard;
};

extern TApplication *Application;

namespace vcl {
// True when a window system can be reached; Qt would abort otherwise.
bool displayAvailable();
} // namespace vcl
