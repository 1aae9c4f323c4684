#include "catalog/generator/developer_windows.h"

#include <map>

namespace generator {

namespace {
std::map<std::string, std::function<void(const std::string&)>>& actions()
{
    static std::map<std::string, std::function<void(const std::string&)>> a;
    return a;
}
}  // namespace

void registerDeveloperAction(const std::string& name, std::function<void(const std::string&)> action)
{
    actions()[name] = std::move(action);
}

bool runDeveloperAction(const std::string& name, const std::string& argument)
{
    const auto it = actions().find(name);
    if (it == actions().end() || !it->second) return false;
    it->second(argument);
    return true;
}

void clearDeveloperActions() { actions().clear(); }

}  // namespace generator
