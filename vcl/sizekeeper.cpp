// A form's size as the window system sets it, to its size policy (showingfollower.cpp).
#include "forms.h"

void TForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    followPointer(); // the window changed under the pointer
    if (isVisible())
        sizeHappened({ vcl::windows::SizeHappening::Resized, { width(), height() } });
}

bool TForm::isRestored() const
{
    return !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}
