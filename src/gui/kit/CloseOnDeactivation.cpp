/*
 * Closes a window once it stops being the active window. It uses an event filter whose QObject
 * parent is that window, so the filter is deleted along with the window.
 */
#include "gui/kit/CloseOnDeactivation.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace morvik {
namespace {

class DeactivationWatch : public QObject {
public:
    explicit DeactivationWatch(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::WindowDeactivate) {
            // The activation has moved on only once the event is over: look then.
            QTimer::singleShot(0, this, [this] {
                // The close is skipped when the window has been deleted, is hidden or is active
                // again, and also while any modal widget is active, so a dialog opened over it
                // does not close it.
                if (window_ && window_->isVisible() && !window_->isActiveWindow() && !QApplication::activeModalWidget())
                    window_->close();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> window_;
};

}  // namespace

void CloseOnDeactivation(QWidget* window) { window->installEventFilter(new DeactivationWatch(window)); }

}  // namespace morvik
