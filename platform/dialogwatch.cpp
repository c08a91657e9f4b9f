/*
 * Counts open dialogs through Showing objects on one shared instance, and emits allClosed when the
 * count drops back to zero.
 */
#include "platform/dialogwatch.h"

DialogWatch &DialogWatch::instance()
{
    static DialogWatch watch;
    return watch;
}

DialogWatch::Showing::Showing()
{
    ++instance().m_open;
}

DialogWatch::Showing::~Showing()
{
    DialogWatch &watch = instance();
    if (--watch.m_open == 0)
        emit watch.allClosed();
}
