// What the project folder needs of higher layers: the windows that open a
// project (the project item screen, the quick estimate) and the catalog screen
// of a customer or architect.  The higher side fills them in its
// registration; an empty entry is recorded in calls() instead, so that logic
// and tests run without the windows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace project {

struct Services {
    // The project item screen on the current project, modeless; the Quote /
    // Order choice steers its Reports menu.
    std::function<void(bool order)> showOrderDetails;
    // The quick estimate on the current project (ProjectDB open), with its customer.
    std::function<void(const std::string& customer)> showQuickEst;
    // modGblProcs.RecallDefaults: the record of a new catalog item; "ERROR" on failure.
    std::function<std::string(const std::string& table, const std::string& delimiter, std::int32_t address,
                              const std::string& name, const std::string& catalog, int mode)>
        recallDefaults;
    // modGblProcs.ShowScreen: opens the catalog screen on the item and returns
    // its record once the user closed it; cancelled and a new name come back.
    std::function<std::string(const std::string& screen, bool& cancelled, std::string& itemName)> showScreen;
};

Services& services();

// What went to an empty entry, one text per call ("RunMenuResponse <code> <keyword>").
std::vector<std::string>& calls();

// Replaces the services for a test and puts them back afterwards.
class ServicesGuard {
public:
    explicit ServicesGuard(Services replacement) : m_saved(services()) { services() = std::move(replacement); }
    ~ServicesGuard() { services() = m_saved; }
    ServicesGuard(const ServicesGuard&) = delete;
    ServicesGuard& operator=(const ServicesGuard&) = delete;

private:
    Services m_saved;
};

}  // namespace project
