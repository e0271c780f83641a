#pragma once
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <stop_token>
#include <utility>
#include <vector>

class QPushButton;
class QShortcut;
class QThread;
class QTimer;
class QWidget;

namespace morvik {

// What a computation running on another thread may use: whether it should stop early (its result would be
// dropped), and a way to report how far it has come.
struct WorkTicket {
    std::stop_token stop;
    std::function<void(int)> progress;  // safe from the computing thread
};

// Runs a window's long computation on another thread, so that the window stays responsive, and hands the result
// back to the GUI thread. The computation must be pure: it reads only the copies it captured, never the window
// or its model. While it runs the window shows the busy cursor; after 200 ms a Cancel button (and Esc) is
// offered. A new computation replaces a running one, whose result is then dropped.
class BackgroundWork : public QObject {
    Q_OBJECT
public:
    // The Cancel button is laid over the middle of `window`.
    explicit BackgroundWork(QWidget* window);
    // Asks every computation still running to stop and waits for it; no result is delivered any more.
    ~BackgroundWork() override;

    // Starts `compute`(WorkTicket&) on another thread; its result goes to `done` on the GUI thread, unless another
    // Start, Cancel or Abandon came meanwhile. `compute` must capture copies only.
    template <typename Compute, typename Done>
    void Start(Compute compute, Done done)
    {
        Launch([compute = std::move(compute), done = std::move(done)](WorkTicket& ticket) mutable {
            auto result = std::make_shared<decltype(compute(ticket))>(compute(ticket));
            return std::function<void()>([done, result]() mutable { done(std::move(*result)); });
        });
    }

    bool Running() const { return current_ != 0; }
    // The user's Cancel (the button or Esc): the computation is dropped and `cancelled` is emitted, so that the
    // window can put back what it showed before the request.
    void Cancel();
    // Drops the running computation without a signal: a command has made its result useless.
    void Abandon();

    // Computations whose results are awaited, in every window (tests wait until there are none).
    static int Awaited();
    // For tests: runs on the computing thread before every computation, to make one take as long as a test needs.
    static void SetTestPause(std::function<void(const std::stop_token&)> pause);

signals:
    void cancelled();
    void progress(int value);
    // The result has been handed over (after `done` returned).
    void delivered();

private:
    using Job = std::function<std::function<void()>(WorkTicket&)>;
    void Launch(Job job);
    void Drop();
    void SetBusy(bool busy);

    QPointer<QWidget> window_;
    QPushButton* cancelButton_ = nullptr;
    QShortcut* escape_ = nullptr;
    QTimer* offerCancel_ = nullptr;
    unsigned long long current_ = 0;  // the serial of the computation whose result is awaited, 0: none
    unsigned long long serial_ = 0;
    std::shared_ptr<std::stop_source> stop_;
    std::vector<std::pair<QThread*, std::shared_ptr<std::stop_source>>> threads_;
    bool busy_ = false;
};

}  // namespace morvik
