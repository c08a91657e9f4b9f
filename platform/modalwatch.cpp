/*
 * Counts running modal loops through Running objects on one shared instance, and emits allEnded
 * when the count drops back to zero.
 */
#include "platform/modalwatch.h"

ModalWatch &ModalWatch::instance()
{
    static ModalWatch watch;
    return watch;
}

ModalWatch::Running::Running()
{
    ++instance().m_running;
}

ModalWatch::Running::~Running()
{
    ModalWatch &watch = instance();
    if (--watch.m_running == 0)
        emit watch.allEnded();
}
