// The application object: creates the forms, runs the event loop, ends the program.
#pragma once

#include "forms.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

class QApplication;

namespace vcl {
// A square picture as the toolkit keeps it: premultiplied ARGB, one 32-bit word a pixel, row by
// row (made at build time by vcl/tools/icon_pictures).
struct IconPicture
{
    int size;
    const std::uint32_t *pixels;
};
} // namespace vcl

class TApplication : public QObject, public vcl::FormOwner
{
public:
    TApplication();
    ~TApplication() override;

    // Sets up the toolkit. When there is no display to show the program on, says why on
    // standard error and ends the program with ExitNoDisplay.
    void Initialize(int &argc, char **argv);
    // The icon of every window: an XPM picture, and the same icon in larger sizes for desktops
    // that show it large or at a high pixel density.
    void SetIcon(std::string_view xpm, std::span<const vcl::IconPicture> larger = {});
    // Ties the windows to the desktop entry with this id (the entry's file name less .desktop):
    // the Wayland app id and the class in the X window class name it, so that a desktop shows
    // the entry's name and icon for them.
    void SetDesktopEntry(std::string_view id);

    // The form's variable holds it until DestroyForms, which sets it back to null.
    template <class T> void CreateForm(T *&reference)
    {
        reference = new T(this);
        m_forms.push_back(
            { std::unique_ptr<TForm>(reference), [&reference] { reference = nullptr; } });
    }

    // Shows the main window (the first form created) and handles events until it is closed.
    void Run();
    void Terminate() override;

    TForm *MainForm() const override
    {
        return m_forms.empty() ? nullptr : m_forms.front().form.get();
    }
    TForm *ModalForm() const override;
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
    std::unique_ptr<QObject> m_libraryKeys;
    std::unique_ptr<QObject> m_cellDigits;
    std::unique_ptr<QObject> m_inputFilter;
    std::unique_ptr<QObject> m_sessionEnd;
};

extern TApplication *Application;

// The exit code of a program that found no display to show itself on.
constexpr int ExitNoDisplay = 4;
