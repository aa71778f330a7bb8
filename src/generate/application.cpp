// SPDX-License-Identifier: GPL-3.0-or-later
#include "generate/application.h"

namespace generate {

// Routes event delivery through notify, whose catch-all hands a failure to the installed handler;
// argc must outlive the object, as QApplication keeps the reference.
GenerateApplication::GenerateApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{ }

void GenerateApplication::setOnException(ExceptionHandler handler)
{
    m_onException = handler;
}

bool GenerateApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (!m_onException)
            throw;
        m_onException(std::current_exception());
        // Reports the interrupted event as not handled.
        return false;
    }
}

} // namespace generate
