// The application object: the forms it creates and keeps, the event loop, the program's end.
#include "application.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <utility>

// Never destroyed: the toolkit must outlive everything that runs at the process's exit.
TApplication *Application = new TApplication;

TApplication::TApplication() = default;

TApplication::~TApplication() = default;

void TApplication::Run()
{
    if (TForm *main = MainForm()) {
        main->showAsMainWindow();
        QApplication::exec();
    }
}

void TApplication::Terminate()
{
    QCoreApplication::exit(0); // not quit(), which asks every window to close first
}

TForm *TApplication::ModalForm() const
{
    TForm *modal = nullptr;
    for (const CreatedForm &created : m_forms) {
        if (created.form->isShowingModal())
            modal = created.form.get();
    }
    return modal;
}

void TApplication::DestroyForms()
{
    while (!m_forms.empty()) {
        const std::function<void()> forget = std::move(m_forms.back().forget);
        m_forms.pop_back();
        forget();
    }
}

void Halt(int ExitCode)
{
    Application->DestroyForms();
    std::fflush(nullptr);
    std::exit(ExitCode);
}
