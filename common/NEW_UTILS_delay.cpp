#include "common/NEW_UTILS.h"

#include "platform/ui/ui.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace NEW_UTILS {

void DELAY(double seconds)
{
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    const auto begin = std::chrono::steady_clock::now();
    const std::chrono::duration<double> wait(seconds);
    while (std::chrono::steady_clock::now() - begin < wait) {
        ui::pumpEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}   // namespace NEW_UTILS
