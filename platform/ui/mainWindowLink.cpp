#include "platform/ui/mainWindowLink.h"

namespace mainWindowLink {

Services& services()
{
    static Services s;
    return s;
}

namespace {
const Services& g_hooks = services();
}   // namespace

QWidget* window()
{
    return g_hooks.window ? g_hooks.window() : nullptr;
}

bool addChild(QWidget* widget)
{
    if (!g_hooks.addChild || !window()) return false;
    g_hooks.addChild(widget);
    return true;
}

void setTimer1Enabled(bool on)
{
    if (g_hooks.setTimer1Enabled) g_hooks.setTimer1Enabled(on);
}

void setToolbarEnabled(bool on)
{
    if (g_hooks.setToolbarEnabled) g_hooks.setToolbarEnabled(on);
}

void setHourglass(bool on)
{
    if (g_hooks.setHourglass) g_hooks.setHourglass(on);
}

void severalProjectsSelected(bool several)
{
    if (g_hooks.severalProjectsSelected) g_hooks.severalProjectsSelected(several);
}

bool startShutdown()
{
    if (!g_hooks.startShutdown || !window()) return false;
    g_hooks.startShutdown();
    return true;
}

}   // namespace mainWindowLink
