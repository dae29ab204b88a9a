// A form of a fixed single border keeps its designed size against edge drags that window
// managers allow anyway.
#include "forms.h"
#include "windowsystem.h"

using vcl::pointerButtonHeld;

void TForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    followPointer(); // the window changed under the pointer
    // A fixed single border: a window manager that cannot forbid dragging the edges without also
    // forbidding maximizing gets the designed size back once the drag is over. Asked for in the
    // middle of a drag, it would be overridden by the next step of the drag.
    if (m_borderStyle == bsSingle && isVisible() && !m_clientSize.isEmpty() && isRestored()
        && size() != m_clientSize)
        m_sizeKeeper.start();
}

void TForm::keepDesignedSize()
{
    if (!isRestored() || size() == m_clientSize)
        return;
    // The window manager may still hold the drag, the pointer held still: ask once it is over.
    if (pointerButtonHeld())
        m_sizeKeeper.start();
    else
        resize(m_clientSize);
}

bool TForm::isRestored() const
{
    return !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}
