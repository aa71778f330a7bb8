// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

#include <exception>

namespace generate {

// The application object of the main edition: a failure thrown while an event
// is handled ends that event's handling and goes to one handler, so the event
// loop carries on with the next event.
class GenerateApplication final : public QApplication
{
    Q_OBJECT

public:
    using ExceptionHandler = void (*)(std::exception_ptr failure);

    GenerateApplication(int &argc, char **argv);

    // Until a handler is installed, failures are not caught at all.
    void setOnException(ExceptionHandler handler);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    ExceptionHandler m_onException = nullptr;
};

} // namespace generate
