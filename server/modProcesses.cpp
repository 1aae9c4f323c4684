#include "server/modProcesses.h"

#include <QProcess>
#include <QStringList>

namespace modProcesses {

bool RunAndWait(const std::string& program, const std::vector<std::string>& arguments, int timeoutMs,
                bool /*waitForIdle*/, bool /*hidden*/, const std::string& workingFolder)
{
    QProcess process;
    QStringList args;
    for (const auto& a : arguments) args << QString::fromStdString(a);
    if (!workingFolder.empty()) process.setWorkingDirectory(QString::fromStdString(workingFolder));
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QString::fromStdString(program), args);
    if (!process.waitForStarted(10000)) return false;
    const int limit = timeoutMs > 0 ? timeoutMs : kLongestWaitMs;
    if (!process.waitForFinished(limit)) {
        process.kill();
        process.waitForFinished(5000);
        return false;
    }
    return true;
}

}   // namespace modProcesses
