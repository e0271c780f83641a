#pragma once
#include <QTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <stop_token>
#include <thread>

#include "gui/kit/BackgroundWork.h"

namespace morvik::test {

// Waits until no window awaits a background computation any more (at most `ms`); true when none does.
inline bool WaitForWork(int ms = 120000)
{
    return QTest::qWaitFor([] { return BackgroundWork::Awaited() == 0; }, ms);
}

// Holds every background computation started while it lives at its start, until Release or until the
// computation is asked to stop, so that a test can act while one runs. Destroying it releases them.
class WorkHold {
public:
    WorkHold()
    {
        BackgroundWork::SetTestPause([released = released_](const std::stop_token& stop) {
            while (!*released && !stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    }
    ~WorkHold()
    {
        Release();
        BackgroundWork::SetTestPause({});
    }
    WorkHold(const WorkHold&) = delete;
    WorkHold& operator=(const WorkHold&) = delete;
    void Release() { *released_ = true; }

private:
    std::shared_ptr<std::atomic<bool>> released_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace morvik::test
