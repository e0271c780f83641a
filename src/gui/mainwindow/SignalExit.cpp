/*
 * Turns SIGTERM and SIGINT into a close of the given window. The signal handler only writes one
 * byte to a non-blocking pipe. A QSocketNotifier on the read end then calls OnSignal from the
 * event loop, which drains the pipe and closes the window. The destructor puts both signals back
 * to their default action.
 */
#include "gui/mainwindow/SignalExit.h"

#include <QSocketNotifier>
#include <QWidget>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace morvik {
namespace {

int signalPipe[2] = {-1, -1};

extern "C" void WriteSignalToPipe(int signalNumber)
{
    const char byte = static_cast<char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

}  // namespace

SignalExit::SignalExit(QWidget* window) : QObject(window), window_(window)
{
    // If the pipe cannot be made, no handler is installed and both signals keep their default
    // action.
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SignalExit::OnSignal);
    struct sigaction action {};
    action.sa_handler = WriteSignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

SignalExit::~SignalExit()
{
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}

void SignalExit::OnSignal()
{
    char byte = 0;
    // The non-blocking read stops once the pipe is empty, so several signals queued before the
    // notifier fired lead to one close.
    while (::read(signalPipe[0], &byte, 1) == 1) {}
    window_->close();
}

}  // namespace morvik
