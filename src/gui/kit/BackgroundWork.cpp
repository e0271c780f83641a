/*
 * Runs one job at a time on a fresh QThread per launch. Each launch gets a serial and a stop
 * source; only a finished thread whose serial still equals current_ delivers its result, so
 * replaced or cancelled jobs finish unseen. While busy the program shows the busy cursor, and
 * after CancelOfferMs a centred Cancel button and the Escape shortcut appear. Threads stay in
 * threads_ until they finish; the destructor stops and waits for those left.
 */
#include "gui/kit/BackgroundWork.h"

#include <QApplication>
#include <QPushButton>
#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "core/localization/MessageNumbers.h"
#include "core/localization/TextCis.h"
#include "gui/kit/QtText.h"

namespace morvik {
namespace {

// How long a computation runs before Cancel is offered: shorter ones end before the user could reach it.
constexpr int CancelOfferMs = 200;

// The number of instances busy at once across the program; SetBusy changes it by one on each
// transition.
int awaited = 0;
// When set, the pause runs on the worker thread before the job and gets the launch's stop token.
std::function<void(const std::stop_token&)> testPause;

}  // namespace

BackgroundWork::BackgroundWork(QWidget* window) : QObject(window), window_(window)
{
    cancelButton_ = new QPushButton(window);
    cancelButton_->setObjectName("CancelWork");
    cancelButton_->setVisible(false);
    connect(cancelButton_, &QPushButton::clicked, this, &BackgroundWork::Cancel);
    escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape_->setContext(Qt::WidgetWithChildrenShortcut);
    escape_->setEnabled(false);
    connect(escape_, &QShortcut::activated, this, &BackgroundWork::Cancel);
    offerCancel_ = new QTimer(this);
    offerCancel_->setSingleShot(true);
    offerCancel_->setInterval(CancelOfferMs);
    connect(offerCancel_, &QTimer::timeout, this, [this] {
        if (!window_) return;
        cancelButton_->setText(ToQString(TextCis(msg::CancelComputation)));
        cancelButton_->adjustSize();
        // Centring: a window of 800 by 600 and a button of 120 by 30 put the button at 340, 285.
        cancelButton_->move((window_->width() - cancelButton_->width()) / 2,
                            (window_->height() - cancelButton_->height()) / 2);
        cancelButton_->raise();
        cancelButton_->setVisible(true);
        escape_->setEnabled(true);
    });
}

BackgroundWork::~BackgroundWork()
{
    Drop();
    // Each thread still running is asked to stop and waited for before it is deleted, so none
    // outlives this object.
    for (auto& [thread, stop] : threads_) {
        stop->request_stop();
        thread->wait();
        delete thread;
    }
}

int BackgroundWork::Awaited() { return awaited; }

void BackgroundWork::SetTestPause(std::function<void(const std::stop_token&)> pause) { testPause = std::move(pause); }

void BackgroundWork::Launch(Job job)
{
    // The previous job is only asked to stop, not waited for; its result is dropped because its
    // serial is no longer current.
    if (stop_) stop_->request_stop();
    // Serials start at 1, so current_ of 0, as Drop sets it, matches no launch.
    const unsigned long long serial = ++serial_;
    current_ = serial;
    stop_ = std::make_shared<std::stop_source>();
    SetBusy(true);

    // The worker stores the job's returned function here, and the GUI thread runs it once the
    // thread has finished.
    auto delivery = std::make_shared<std::function<void()>>();
    QPointer<BackgroundWork> self(this);
    // Progress is posted to this object's thread and dropped if the object is gone or a newer
    // launch has replaced this one.
    WorkTicket ticket{stop_->get_token(), [self, serial](int value) {
                          QMetaObject::invokeMethod(
                              self,
                              [self, serial, value] {
                                  if (self && self->current_ == serial) emit self->progress(value);
                              },
                              Qt::QueuedConnection);
                      }};
    QThread* thread =
        QThread::create([job = std::move(job), ticket = std::move(ticket), delivery, pause = testPause]() mutable {
            if (pause) pause(ticket.stop);
            *delivery = job(ticket);
        });
    threads_.emplace_back(thread, stop_);
    // With this as context, the handler runs in this object's thread, not the worker's.
    connect(thread, &QThread::finished, this, [this, thread, serial, delivery] {
        threads_.erase(std::remove_if(threads_.begin(), threads_.end(),
                                      [thread](const auto& entry) { return entry.first == thread; }),
                       threads_.end());
        thread->deleteLater();
        if (serial != current_) return;  // replaced, cancelled or abandoned meanwhile
        // Drop comes before the delivery, so the busy state is cleared and a Launch made from
        // within the delivery starts fresh.
        Drop();
        (*delivery)();
        emit delivered();
    });
    thread->start();
}

void BackgroundWork::Drop()
{
    if (stop_) stop_->request_stop();
    stop_.reset();
    current_ = 0;
    SetBusy(false);
}

void BackgroundWork::Cancel()
{
    // With nothing running no cancelled signal is emitted.
    if (!Running()) return;
    Drop();
    emit cancelled();
}

// Abandon drops the job like Cancel but emits no cancelled signal.
void BackgroundWork::Abandon() { Drop(); }

void BackgroundWork::SetBusy(bool busy)
{
    // Only changes count, so a relaunch while busy neither sets the cursor twice nor counts twice.
    if (busy == busy_) return;
    busy_ = busy;
    if (busy) {
        ++awaited;
        QApplication::setOverrideCursor(Qt::BusyCursor);
        offerCancel_->start();
    } else {
        --awaited;
        QApplication::restoreOverrideCursor();
        offerCancel_->stop();
        cancelButton_->setVisible(false);
        escape_->setEnabled(false);
    }
}

}  // namespace morvik
