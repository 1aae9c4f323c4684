#include "platform/cabinet/cabinet.h"

#include "platform/vb/vb.h"

#include <QProcess>
#include <QStringList>

#include <filesystem>

namespace cabinet {

namespace fs = std::filesystem;

std::string& packerProgram()
{
    static std::string program = "gcab";
    return program;
}

namespace {

// Runs the packer with the arguments and returns what it wrote; raises
// vb::Error with that text when it cannot start, runs too long or fails.
std::string run(const QStringList& arguments, const std::string& what)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QString::fromStdString(packerProgram()), arguments);
    if (!process.waitForStarted(10000))
        throw vb::Error(vb::ErrFileNotFound, "The cabinet packer \"" + packerProgram() + "\" cannot be started.");
    if (!process.waitForFinished(kPackerWaitMs)) {
        process.kill();
        process.waitForFinished(5000);
        throw vb::Error(vb::ErrPathFileAccess, "The cabinet packer did not finish " + what + ".");
    }
    const std::string output = vb::Trim(vb::fromQString(QString::fromLocal8Bit(process.readAll())));
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw vb::Error(vb::ErrPathFileAccess,
                        "The cabinet packer failed " + what + (output.empty() ? "." : ": " + output));
    return output;
}

}   // namespace

void Pack(const std::string& cabinetPath, const std::vector<std::string>& files)
{
    std::error_code ec;
    fs::remove(cabinetPath, ec);
    QStringList arguments{"--create", "--nopath", "--", QString::fromStdString(cabinetPath)};
    for (const std::string& file : files) arguments << QString::fromStdString(file);
    const std::string what = "packing " + fs::path(cabinetPath).filename().string();
    try {
        run(arguments, what);
    } catch (...) {
        fs::remove(cabinetPath, ec);
        throw;
    }
    if (!fs::is_regular_file(cabinetPath, ec) || fs::file_size(cabinetPath, ec) == 0) {
        fs::remove(cabinetPath, ec);
        throw vb::Error(vb::ErrPathFileAccess, "The cabinet packer wrote no cabinet " + what + ".");
    }
}

std::vector<std::string> List(const std::string& cabinetPath)
{
    const std::string output = run({"--list", "--", QString::fromStdString(cabinetPath)},
                                   "listing " + fs::path(cabinetPath).filename().string());
    std::vector<std::string> names;
    for (const QString& line : vb::toQString(output).split('\n', Qt::SkipEmptyParts))
        names.push_back(vb::fromQString(line.trimmed()));
    return names;
}

}   // namespace cabinet
