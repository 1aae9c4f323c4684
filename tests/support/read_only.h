// Read-only files and folders for one test, also when the tests run as root:
// the write permissions are taken away, and while the guard lives this
// thread's effective capabilities that pass over file permissions are
// dropped, so the system meets a refusal as an ordinary user would.  Both
// come back when the guard ends.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class ReadOnly {
public:
    explicit ReadOnly(std::vector<std::string> paths) : m_paths(std::move(paths))
    {
        namespace fs = std::filesystem;
        for (const auto& p : m_paths) {
            std::error_code ec;
            const fs::perms before = fs::status(p, ec).permissions();
            m_modes.push_back(before);
            fs::permissions(p, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove, ec);
        }
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (syscall(SYS_capget, &header, m_saved) != 0) return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        header = {_LINUX_CAPABILITY_VERSION_3, 0};
        m_dropped = syscall(SYS_capset, &header, reduced) == 0;
    }
    ~ReadOnly()
    {
        if (m_dropped) {
            __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
            syscall(SYS_capset, &header, m_saved);
        }
        for (std::size_t i = 0; i < m_paths.size(); ++i) {
            std::error_code ec;
            std::filesystem::permissions(m_paths[i], m_modes[i], ec);
        }
    }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;

private:
    std::vector<std::string> m_paths;
    std::vector<std::filesystem::perms> m_modes;
    __user_cap_data_struct m_saved[2]{};
    bool m_dropped = false;
};

}   // namespace testsupport
